/*
 * Pure functions that convert angles, turn a vector into a stage offset and format figures.
 */
#include "runtime/core/Geometry.h"

#include <cmath>
#include <numbers>

namespace quorvane {

double GradedRadians(double degrees)
{
    return 3.14 * degrees / 180;
}

double ExactRadians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

QPointF StageOffset(double length, double radians)
{
    // A level or upright vector would otherwise carry a stray part near 6e-17 times its length.
    const auto clean = [](double part) { return std::abs(part) < 1e-9 ? 0.0 : part; };
    return {clean(length * std::cos(radians)), clean(-length * std::sin(radians))};
}

QString TwoDecimals(double value)
{
    // For -0.004 this gives -0.0, whose sign the test against 0 removes.
    const double rounded = std::round(value * 100) / 100;
    return QString::number(rounded == 0 ? 0.0 : rounded, 'f', 2);
}

} // namespace quorvane
