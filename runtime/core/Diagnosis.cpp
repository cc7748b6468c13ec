#include "runtime/core/Diagnosis.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace quorvane {

namespace {

constexpr double magnitudeTolerance = 0.02; // of the magnitude compared with
constexpr double directionTolerance = 2;    // degrees

// The feedback texts, one for each mistake a check can name; %1 stands for the vectors added,
// by the colours the screen shows them in.
constexpr std::array<std::pair<Mistake, const char *>, 7> feedback = {{
    {Mistake::Correct, "Correct."},
    {Mistake::CalculatorDirection,
     "Your direction is 180° from the right one: a calculator's arctangent gives that when the "
     "horizontal sum is negative, and then the resultant points left."},
    {Mistake::SupplementaryDirection,
     "Your direction is the supplement of the right one: check which side of the vertical the "
     "resultant points to."},
    {Mistake::AddedOppositeMagnitudes,
     "You added the magnitudes; for opposite directions take their difference."},
    {Mistake::SubtractedSameMagnitudes,
     "You subtracted the magnitudes; for the same direction add them."},
    {Mistake::SummedLengthsAtAnAngle,
     "%1 is only the sum of the lengths; at an angle the resultant is shorter."},
    {Mistake::RadiansForDegrees, "Your direction looks like radians; the answer is in degrees."},
}};

// The vectors in the order the vector tables list them.
constexpr std::array<const char *, 3> vectorColours = {"Blue", "Green", "Yellow"};

bool sameMagnitude(double typed, double expected)
{
    return std::isfinite(typed) &&
           std::abs(typed - expected) <= magnitudeTolerance * std::abs(expected);
}

// How far apart two directions are, the short way round: 0 to 180 degrees.
double turnBetween(double degrees, double otherDegrees)
{
    const double apart = std::fmod(std::abs(degrees - otherDegrees), 360.0);
    return std::min(apart, 360 - apart);
}

bool sameDirection(double typed, double expected)
{
    return std::isfinite(typed) && std::isfinite(expected) &&
           turnBetween(typed, expected) <= directionTolerance;
}

// Radians are compared as plain numbers: 6.28 is no turn of 0.

} // namespace

Mistake Diagnose(const CheckFacts &facts)
{
    const double answer = facts.answerMagnitude;
    const bool magnitudeRight = sameMagnitude(facts.typedMagnitude, answer);
    const bool directionRight = sameDirection(facts.typedDirection, facts.answerDirection);
    if (magnitudeRight && directionRight)
        return Mistake::Correct;
    // An arctangent of y / x only knows the right half-plane: for a resultant pointing left it
    // gives the opposite direction. Vectors along one line need no arctangent.
    const bool answerPointsLeft = std::cos(facts.answerDirection * std::numbers::pi / 180) < 0;
    if (facts.kind == ProblemKind::AtAnAngle && magnitudeRight && answerPointsLeft &&
        sameDirection(facts.typedDirection, facts.answerDirection + 180))
        return Mistake::CalculatorDirection;
    if (magnitudeRight && sameDirection(facts.typedDirection, 180 - facts.answerDirection))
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
    if (!directionRight && std::isfinite(facts.typedDirection) &&
        std::abs(facts.typedDirection - facts.answerDirection * radiansPerDegree) <=
            directionTolerance * radiansPerDegree)
        return Mistake::RadiansForDegrees;
    return Mistake::None;
}

QString FeedbackText(Mistake mistake, int vectorCount)
{
    QStringList added;
    for (int index = 0; index < std::clamp(vectorCount, 1, int(vectorColours.size())); ++index)
        added.append(QString::fromLatin1(vectorColours[std::size_t(index)]));
    for (const auto &[which, text] : feedback) {
        if (which != mistake)
            continue;
        const QString line = QString::fromUtf8(text);
        return line.contains(QLatin1String("%1")) ? line.arg(added.join(QStringLiteral(" + ")))
                                                  : line;
    }
    return {};
}

QString FeedbackText(const CheckFacts &facts)
{
    return FeedbackText(Diagnose(facts), facts.vectorCount);
}

} // namespace quorvane
