#include "runtime/core/Diagnosis.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace quorvane {

namespace {

constexpr double magnitudeTolerance = 0.02; // of the magnitude compared with
constexpr double directionTolerance = 2;    // degrees

// The feedback texts, one for each mistake a check can name.
constexpr std::array<std::pair<Mistake, const char *>, 6> feedback = {{
    {Mistake::Correct, "Correct."},
    {Mistake::SupplementaryDirection,
     "Your direction is the supplement of the right one: check which side of the vertical the "
     "resultant points to."},
    {Mistake::AddedOppositeMagnitudes,
     "You added the magnitudes; for opposite directions take their difference."},
    {Mistake::SubtractedSameMagnitudes,
     "You subtracted the magnitudes; for the same direction add them."},
    {Mistake::SummedLengthsAtAnAngle,
     "A + B is only the sum of the lengths; at an angle the resultant is shorter."},
    {Mistake::RadiansForDegrees, "Your direction looks like radians; the answer is in degrees."},
}};

bool sameMagnitude(double typed, double expected)
{
    return std::isfinite(typed) &&
           std::abs(typed - expected) <= magnitudeTolerance * std::abs(expected);
}

bool sameDirection(double typed, double expected, double tolerance = directionTolerance)
{
    return std::isfinite(typed) && std::abs(typed - expected) <= tolerance;
}

} // namespace

Mistake Diagnose(const CheckFacts &facts)
{
    const double answer = facts.answerMagnitude;
    const bool magnitudeRight = sameMagnitude(facts.typedMagnitude, answer);
    const bool directionRight = sameDirection(facts.typedDirection, facts.answerDirection);
    if (magnitudeRight && directionRight)
        return Mistake::Correct;
    if (magnitudeRight && (sameDirection(facts.typedDirection, 180 - facts.answerDirection) ||
                           sameDirection(facts.typedDirection, facts.answerDirection - 180)))
        return Mistake::SupplementaryDirection;
    const bool typedTheSum = sameMagnitude(facts.typedMagnitude, facts.sumOfMagnitudes);
    if (facts.kind == ProblemKind::OppositeDirection && typedTheSum)
        return Mistake::AddedOppositeMagnitudes;
    if (facts.kind == ProblemKind::SameDirection &&
        sameMagnitude(facts.typedMagnitude, facts.differenceOfMagnitudes))
        return Mistake::SubtractedSameMagnitudes;
    if (facts.kind == ProblemKind::AtAnAngle && typedTheSum)
        return Mistake::SummedLengthsAtAnAngle;
    constexpr double radiansPerDegree = std::numbers::pi / 180;
    if (!directionRight &&
        sameDirection(facts.typedDirection, facts.answerDirection * radiansPerDegree,
                      directionTolerance * radiansPerDegree))
        return Mistake::RadiansForDegrees;
    return Mistake::None;
}

QString FeedbackText(Mistake mistake)
{
    for (const auto &[which, text] : feedback) {
        if (which == mistake)
            return QString::fromUtf8(text);
    }
    return {};
}

} // namespace quorvane
