#pragma once

#include "runtime/canvas/PixelGrid.h"
#include "runtime/canvas/Stage.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <cmath>

namespace quorvane::testing {

// What the stage shows as it lies in pixels, found by walking the pixels rather than with the
// placement's own arithmetic, so a test of the placement does not repeat its faults.

// Whether a drawn line, as its pixels lie (its width and any dark edge round it), enters `box`.
inline bool lineEnters(const Stage &stage, const StageLine &line, const QRect &box)
{
    const PixelGrid &grid = stage.grid();
    const QPointF from = grid.centre(line.p1);
    const QPointF to = grid.centre(line.p2);
    const double reach = grid.lineWidth(line.width) / 2.0 + (needsDarkEdge(line.colour) ? 1 : 0);
    const QRectF inside = QRectF(box).adjusted(-reach, -reach, reach, reach);
    if (!QRectF(from, to).normalized().adjusted(-1, -1, 1, 1).intersects(inside))
        return false;
    const int steps = std::max(1, int(std::ceil(std::hypot(to.x() - from.x(), to.y() - from.y()))));
    for (int step = 0; step <= steps; ++step) {
        if (inside.contains(from + (to - from) * (double(step) / steps)))
            return true;
    }
    return false;
}

// How far `point` lies from `box`, in pixels; 0 inside it.
inline double distanceTo(const QRectF &box, QPointF point)
{
    const double dx = std::max({box.left() - point.x(), 0.0, point.x() - box.right()});
    const double dy = std::max({box.top() - point.y(), 0.0, point.y() - box.bottom()});
    return std::hypot(dx, dy);
}

// A text, table, heading, caption, button or box: a shown widget with words, a face or a
// picture on it.
inline bool isReadable(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return !label->text().trimmed().isEmpty() || label->autoFillBackground() ||
               !label->pixmap().isNull();
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QAbstractButton *>(widget);
}

} // namespace quorvane::testing
