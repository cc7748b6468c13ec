#pragma once

#include "runtime/core/AngleTable.h"
#include "runtime/core/LessonState.h"

#include <span>

namespace quorvane {

// A vector or a sum by its magnitude and its direction in degrees above +x.
struct Polar
{
    double magnitude = 0;
    double degrees = 0;
};

// The correct answers and the grading. Degrees become radians with 3.14 and radians become
// degrees with 3.14159265358979: the shown answers depend on these exact constants.
void TwoVectorResultant(LessonState &state, const AngleTable &angles);
void ThreeVectorResultant(LessonState &state);
// The sum with components (x, y) by its length and its true direction, -180 to 180 degrees, as
// the resultants are computed (the arcsine, turned into the left half-plane where x < 0). A zero
// sum points along 0.
Polar ResultantOf(double x, double y);
// The sum of vectors whose directions are exact degrees (not 3.14-radians), by ResultantOf.
Polar SumOf(std::span<const Polar> vectors);
void ArcSine(LessonState &state);
void PercentErrors(LessonState &state);
void PercentErrorsSameDirection(LessonState &state);

// floor((answer - measured) * 1000 / answer) / 10; for a zero answer 0 when measured is 0 too,
// else 100.
double PercentError(double answer, double measured);

} // namespace quorvane
