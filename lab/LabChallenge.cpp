#include "lab/LabChallenge.h"

#include "lab/LabFigure.h"
#include "runtime/core/AngleTable.h"
#include "runtime/core/RandomSource.h"

#include <array>
#include <cmath>

namespace quorvane {

namespace {

// Targets of 3 to 10 units: long enough to be seen beside the arrows that reach them.
constexpr int targetShortest = 3;
constexpr int targetLargest = 10;
constexpr int fixedLargest = 6;
constexpr int draws = 100;

Polar drawPolar(RandomSource &random, const AngleTable &angles, int shortest, int largest)
{
    const int index = random.wholeNumber(std::max(1, angles.angleCount));
    return {double(shortest - 1 + random.wholeNumber(largest - shortest + 1)),
            normalDegrees(angles(index))};
}

// What is left for the student's vectors to make: the target less Green.
Polar remainder(Polar target, Polar fixed)
{
    const std::array<Polar, 2> parts{target, Polar{fixed.magnitude, fixed.degrees + 180}};
    return SumOf(parts);
}

} // namespace

bool Reaches(Polar sum, Polar target)
{
    return std::abs(sum.magnitude - target.magnitude) <= 0.02 * target.magnitude &&
           std::abs(normalDegrees(sum.degrees - target.degrees)) <= 2;
}

ChallengeRound DrawRound(RandomSource &random, const AngleTable &angles, int roundNumber,
                         const std::function<bool(Polar target, Polar fixed)> &fits)
{
    ChallengeRound round;
    round.vectors = roundNumber % 2 == 0 ? 2 : 3;
    for (int draw = 0; draw < draws; ++draw) {
        round.target = drawPolar(random, angles, targetShortest, targetLargest);
        round.fixed = drawPolar(random, angles, 1, fixedLargest);
        if (remainder(round.target, round.fixed).magnitude >= 1 && fits(round.target, round.fixed))
            return round;
    }
    // A stage too small for any drawn round still gets one that can be made.
    return {{3, 90}, round.vectors, {2, 0}};
}

} // namespace quorvane
