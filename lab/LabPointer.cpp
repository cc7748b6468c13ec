/*
 * Turns mouse events into changes of the figure. A left press looks up the vector part under the
 * pointer and opens a drag; while drag_ is set, moves ask the figure for a new value or place, and
 * the left button's release ends it. Hits are measured in stage pixels, so the reach does not
 * change with the stage's scale, while the figure is driven in twips. The figure may refuse a
 * change, and moved is emitted only when it was made.
 */
#include "lab/LabPointer.h"

#include "lab/LabFigure.h"
#include "runtime/canvas/Stage.h"

#include <QMouseEvent>
#include <QResizeEvent>
#include <cmath>

namespace quorvane {

namespace {

// How far from a head or a shaft, in pixels, the pointer still takes hold of it.
constexpr double headReach = 10;
constexpr double shaftReach = 6;

// Projects the point on the segment and clamps to its ends: from (0, 0) to (10, 0), the point (13,
// 4) gives t = 1.3, clamped to 1, and a distance of 5. A vector of no length keeps t at 0, which
// avoids dividing by zero.
double distanceToSegment(QPointF point, QPointF from, QPointF to)
{
    const QPointF along = to - from;
    const double lengthSquared = QPointF::dotProduct(along, along);
    double t = lengthSquared > 0 ? QPointF::dotProduct(point - from, along) / lengthSquared : 0;
    t = std::clamp(t, 0.0, 1.0);
    const QPointF nearest = from + t * along;
    return std::hypot(point.x() - nearest.x(), point.y() - nearest.y());
}

} // namespace

LabPointer::LabPointer(Stage &stage, LabFigure &figure)
    : QWidget(&stage), stage_(stage), figure_(figure)
{
    setObjectName(QStringLiteral("labPointer"));
    setAttribute(Qt::WA_NoSystemBackground);
    // Without tracking, Qt sends moves only while a button is down, and the open hand would never
    // show.
    setMouseTracking(true);
}

QPointF LabPointer::toTwips(QPointF pixels) const
{
    const PixelGrid &grid = stage_.grid();
    return (mapTo(&stage_, pixels) - QPointF(grid.offset())) / grid.pixelsPerTwip();
}

std::optional<LabPointer::Hit> LabPointer::hitAt(QPointF pixels) const
{
    const QPointF at = mapTo(&stage_, pixels);
    const auto &vectors = figure_.vectors();
    for (int index = figure_.count() - 1; index >= 0; --index) {
        const QPointF tip = stage_.toPixels(figure_.tip(index));
        if (std::hypot(at.x() - tip.x(), at.y() - tip.y()) <= headReach)
            return Hit{index, Part::Head};
    }
    // A loop of its own, so a head lying under another vector's shaft can still be taken hold of.
    for (int index = figure_.count() - 1; index >= 0; --index) {
        const QPointF tail = stage_.toPixels(vectors[std::size_t(index)].tail);
        if (distanceToSegment(at, tail, stage_.toPixels(figure_.tip(index))) <= shaftReach)
            return Hit{index, Part::Shaft};
    }
    return std::nullopt;
}

void LabPointer::mousePressEvent(QMouseEvent *event)
{
    const auto hit = event->button() == Qt::LeftButton ? hitAt(event->position()) : std::nullopt;
    if (!hit) {
        QWidget::mousePressEvent(event);
        return;
    }
    // The tail is kept as it stood at the press, and moves are measured from there. Adding each
    // small move to an already snapped tail would lose it to the snapping.
    drag_ = Drag{*hit, toTwips(event->position()), figure_.vectors()[std::size_t(hit->index)].tail};
    lastPart_ = hit->part;
    setCursor(Qt::ClosedHandCursor);
    emit grabbed(hit->index);
    event->accept();
}

void LabPointer::mouseMoveEvent(QMouseEvent *event)
{
    if (!drag_) {
        // Over a vector the pointer shows that it can take hold.
        if (hitAt(event->position()))
            setCursor(Qt::OpenHandCursor);
        else
            unsetCursor();
        return;
    }
    const bool free = event->modifiers() & Qt::ShiftModifier;
    const QPointF at = toTwips(event->position());
    const int index = drag_->hit.index;
    const bool changed =
        drag_->hit.part == Part::Head
            ? figure_.reachFor(index, at, free)
            : figure_.dragTail(index, drag_->tailAtGrab + at - drag_->grabTwips, free);
    if (changed)
        emit moved(index);
    event->accept();
}

void LabPointer::mouseReleaseEvent(QMouseEvent *event)
{
    if (!drag_ || event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const int index = drag_->hit.index;
    // The index was copied first because this clears it; the drag is over before any slot hears of
    // the release.
    drag_.reset();
    setCursor(Qt::OpenHandCursor);
    emit released(index);
    event->accept();
}

void LabPointer::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    emit resized();
}

} // namespace quorvane
