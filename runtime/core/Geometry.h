#pragma once

#include <QPointF>
#include <QString>

namespace quorvane {

// Degrees to radians with 3.14, the conversion every graded figure and the drawing of the graded
// windows were always made with: changing it changes the digits a student is graded against.
double GradedRadians(double degrees);
// Degrees to radians exactly, for what is only drawn or dragged.
double ExactRadians(double degrees);

// Where a vector `length` long pointing `radians` above +x ends, as an offset on a stage whose y
// grows downwards. Parts that are only rounding noise (cos 90 degrees) are dropped, so level and
// upright vectors stay exactly level and upright.
QPointF StageOffset(double length, double radians);

// A figure to two decimals, rounded, and never "-0.00".
QString TwoDecimals(double value);

} // namespace quorvane
