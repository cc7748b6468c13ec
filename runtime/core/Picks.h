#pragma once

#include "runtime/core/AngleTable.h"
#include "runtime/core/LessonState.h"
#include "runtime/core/RandomSource.h"

namespace quorvane {

// Random problems. Draw order and beep counts are fixed: PickSigns beeps once and draws two;
// PickMagnitudes re-seeds, beeps twice and draws nine; PickSetIndex re-seeds, beeps once and
// draws three; PickAngles re-seeds and draws three without a beep.
void PickSigns(LessonState &state, RandomSource &random, Beeper &beeper);
void PickMagnitudes(LessonState &state, RandomSource &random, Beeper &beeper);
void PickSetIndex(LessonState &state, RandomSource &random, Beeper &beeper);
void PickAngles(LessonState &state, RandomSource &random, const AngleTable &angles);

} // namespace quorvane
