#include "runtime/canvas/Arrow.h"

#include <cmath>

namespace quorvane {

namespace {
QPointF along(double length, double radians)
{
    // y grows downwards on the stage, so "up" is a negative y offset. Components that are only
    // rounding noise (cos 90 degrees) are dropped so vertical and horizontal arrows stay straight.
    const auto clean = [](double value) { return std::abs(value) < 1e-9 ? 0.0 : value; };
    return {clean(length * std::cos(radians)), clean(-length * std::sin(radians))};
}
} // namespace

QPointF shaftEnd(QPointF tail, double magnitude, double radians)
{
    return tail + along(twipsPerUnit * (magnitude - 0.5), radians);
}

QPointF arrowTip(QPointF tail, double magnitude, double radians)
{
    return shaftEnd(tail, magnitude, radians) + along(headLength, radians);
}

void Arrow::place(QPointF tail, double magnitude, double radians)
{
    radians_ = radians;
    shaft_.setEnds(tail, shaftEnd(tail, magnitude, radians));
    placeHead();
}

void Arrow::setShaft(QPointF from, QPointF to)
{
    if (from != to)
        radians_ = std::atan2(-(to.y() - from.y()), to.x() - from.x());
    shaft_.setEnds(from, to);
    placeHead();
}

void Arrow::placeHead()
{
    const QPointF end = shaft_.p2();
    head_.setEnds(end, end + along(headLength, radians_));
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
