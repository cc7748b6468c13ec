#pragma once

#include "runtime/core/AngleTable.h"
#include "runtime/core/LessonState.h"

namespace quorvane {

// The correct answers and the grading. Degrees become radians with 3.14 and radians become
// degrees with 3.14159265358979: the shown answers depend on these exact constants.
void TwoVectorResultant(LessonState &state, const AngleTable &angles);
void ThreeVectorResultant(LessonState &state);
void ArcSine(LessonState &state);
void PercentErrors(LessonState &state);
void PercentErrorsSameDirection(LessonState &state);

// floor((answer - measured) * 1000 / answer) / 10; for a zero answer 0 when measured is 0 too,
// else 100.
double PercentError(double answer, double measured);

} // namespace quorvane
