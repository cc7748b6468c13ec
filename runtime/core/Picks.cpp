#include "runtime/core/Picks.h"

#include <cmath>

namespace quorvane {

namespace {

// 1 when r < 0.5, else 2.
int coinPick(RandomSource &random)
{
    return static_cast<int>(std::floor(random.draw() + 1.5));
}

} // namespace

void PickSigns(LessonState &state, RandomSource &random, Beeper &beeper)
{
    beeper.beep();
    state.signA = 0;
    state.signB = 0;
    const int first = coinPick(random);
    const int second = coinPick(random);
    state.signA = first == 1 ? 1 : -1;
    state.signB = second == 2 ? -1 : 1;
}

void PickMagnitudes(LessonState &state, RandomSource &random, Beeper &beeper)
{
    random.reseed();
    PickSigns(state, random, beeper);
    PickSigns(state, random, beeper);
    // The signed magnitudes are overwritten at once, but their two draws stay: every call
    // consumes nine draws, so the sequence of problems does not depend on what a window shows.
    state.randA = random.wholeNumber(state.randomMax) * state.signA;
    state.randB = random.wholeNumber(state.randomMax) * state.signB;
    state.randA = random.wholeNumber(state.randomMax);
    state.randB = random.wholeNumber(state.randomMax);
    state.randC = random.wholeNumber(state.randomMax);
}

void PickSetIndex(LessonState &state, RandomSource &random, Beeper &beeper)
{
    random.reseed();
    PickSigns(state, random, beeper);
    state.setIndex = random.wholeNumber(state.setCount);
}

void PickAngles(LessonState &state, RandomSource &random, const AngleTable &angles)
{
    random.reseed();
    state.angleIndex1 = random.wholeNumber(angles.angleCount);
    state.angleIndex2 = random.wholeNumber(angles.angleCount);
    // A third pick nobody uses; drawn so the sequence stays the same as it always was.
    random.wholeNumber(angles.angleCount);
}

} // namespace quorvane
