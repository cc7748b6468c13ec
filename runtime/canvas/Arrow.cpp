/*
 * Keeps an arrow's two stage lines joined. Each change to the shaft ends in placeHead, which reads
 * the shaft's stored end and radians_, so both must be up to date before it runs.
 */
#include "runtime/canvas/Arrow.h"

#include "runtime/core/Geometry.h"

#include <cmath>

namespace quorvane {

QPointF shaftEnd(QPointF tail, double magnitude, double radians)
{
    // Magnitude 3 gives a shaft of 1250 twips, and the head's 250 bring the tip to 1500.
    return tail + StageOffset(twipsPerUnit * (magnitude - 0.5), radians);
}

QPointF arrowTip(QPointF tail, double magnitude, double radians)
{
    return shaftEnd(tail, magnitude, radians) + StageOffset(headLength, radians);
}

void Arrow::place(QPointF tail, double magnitude, double radians)
{
    radians_ = radians;
    shaft_.setEnds(tail, shaftEnd(tail, magnitude, radians));
    placeHead();
}

void Arrow::setShaft(QPointF from, QPointF to)
{
    // Coinciding ends have no direction, so the last one stays.
    if (from != to)
        radians_ = std::atan2(-(to.y() - from.y()), to.x() - from.x());
    shaft_.setEnds(from, to);
    placeHead();
}

void Arrow::placeHead()
{
    const QPointF end = shaft_.p2();
    head_.setEnds(end, end + StageOffset(headLength, radians_));
}

void Arrow::moveBy(double dx, double dy)
{
    const QPointF delta(dx, dy);
    shaft_.setEnds(shaft_.p1() + delta, shaft_.p2() + delta);
    placeHead();
}

void Arrow::show()
{
    shaft_.show();
    head_.show();
}

void Arrow::hide()
{
    shaft_.hide();
    head_.hide();
}

} // namespace quorvane
