/*
 * Finds where a student's answer runs over things that must stay readable on a stage. Readable
 * widgets and the ruler are gathered as pixel rectangles, those the resultant itself enters are
 * dropped, and the visible StudentArrow lines are tested against the rest. The stage must be shown
 * first, since widgets that are not visible are not gathered.
 */
#include "support/DrawingAreas.h"

#include "runtime/canvas/TextPlacement.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <cmath>

namespace quorvane::testing {

// Walks the line's centre in steps of at most one pixel and tests each point against the box grown
// by half the drawn width, plus one pixel if the line needs a dark edge. A line from (0, 0) to (3,
// 4) is 5 long and gives 6 points; a width of 3 with an edge grows the box by 2.5.
bool lineEnters(const Stage &stage, const StageLine &line, const QRect &box)
{
    const PixelGrid &grid = stage.grid();
    const QPointF from = grid.centre(line.p1);
    const QPointF to = grid.centre(line.p2);
    const double reach = grid.lineWidth(line.width) / 2.0 + (needsDarkEdge(line.colour) ? 1 : 0);
    // At least one step, so that a line of no length does not divide by zero.
    const int steps = std::max(1, int(std::ceil(std::hypot(to.x() - from.x(), to.y() - from.y()))));
    const QRectF inside = QRectF(box).adjusted(-reach, -reach, reach, reach);
    for (int step = 0; step <= steps; ++step) {
        if (inside.contains(from + (to - from) * (double(step) / steps)))
            return true;
    }
    return false;
}

bool isReadable(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return !label->text().trimmed().isEmpty() || label->autoFillBackground() ||
               !label->pixmap().isNull();
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QAbstractButton *>(widget);
}

std::vector<std::pair<QString, QRect>> outsideTheDrawing(Stage &stage)
{
    std::vector<std::pair<QString, QRect>> outside;
    // Only a direct child has its geometry() in the stage's own coordinates.
    for (const QWidget *widget : stage.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (widget->isVisible() && isReadable(widget) && !stage.texts().isRequested(widget))
            outside.emplace_back(widget->objectName(), widget->geometry());
    }
    // The value scale's ticks are its upright lines.
    QRectF ruler;
    for (int index = 0; stage.hasLine(QStringLiteral("Line2"), index); ++index) {
        const LineRef tick = stage.line(QStringLiteral("Line2"), index);
        // An upright tick has no width but is not a null rectangle, so the union keeps it;
        // normalized() turns one drawn upwards.
        if (tick.visible() && tick.x1() == tick.x2())
            ruler |= QRectF(stage.toPixels(tick.p1()), stage.toPixels(tick.p2())).normalized();
    }
    if (!ruler.isNull())
        outside.emplace_back(QStringLiteral("the ruler"), ruler.toAlignedRect());
    return outside;
}

namespace {

// The red resultant's shaft and the head that continues it.
std::vector<StageLine> resultantLines(Stage &stage)
{
    std::vector<StageLine> lines;
    const auto names = stage.lineNames();
    for (const auto &[name, index] : names) {
        const StageLine &line = stage.line(name, index).get();
        if (line.visible && line.colour == colours::red &&
            paintLayer(line) == StageLayer::Construction && !name.endsWith(QLatin1String("Arc")))
            lines.push_back(line);
    }
    // Heads are sought once all shafts are known. Only red lines count as shafts, so an added head
    // does not pull in a line that starts at its own tip.
    for (const auto &[name, index] : names) {
        const StageLine &line = stage.line(name, index).get();
        const bool head = std::any_of(lines.begin(), lines.end(), [&line](const StageLine &shaft) {
            return shaft.p2 == line.p1 && shaft.colour == colours::red;
        });
        if (line.visible && head && line.colour != colours::red)
            lines.push_back(line);
    }
    return lines;
}

} // namespace

QStringList answerOutsideTheDrawing(Stage &stage)
{
    QStringList found;
    auto outside = outsideTheDrawing(stage);
    // Where the resultant itself runs, the answer that lies on it may run too.
    const std::vector<StageLine> resultant = resultantLines(stage);
    // An area the resultant enters anywhere is excused whole, not just where the two meet.
    std::erase_if(outside, [&](const auto &area) {
        return std::any_of(resultant.begin(), resultant.end(), [&](const StageLine &line) {
            return lineEnters(stage, line, area.second);
        });
    });
    for (int index = 0; stage.hasLine(QStringLiteral("StudentArrow"), index); ++index) {
        const StageLine &line = stage.line(QStringLiteral("StudentArrow"), index).get();
        if (!line.visible)
            continue;
        for (const auto &[name, box] : outside) {
            if (lineEnters(stage, line, box))
                found << QStringLiteral("the answer over %1").arg(name);
        }
    }
    return found;
}

} // namespace quorvane::testing
