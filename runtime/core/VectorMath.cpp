#include "runtime/core/VectorMath.h"

#include "runtime/core/Geometry.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace quorvane {

namespace {

// The constants the shown answers were always computed with; changing either changes the
// digits a student is graded against.
constexpr double longPi = 3.14159265358979; // radians to degrees

// An arcsine only knows the right half-plane; a resultant pointing left gets its true
// direction, the same side of the axis as the arcsine said.
double leftHalfPlane(double arcsineDegrees)
{
    return arcsineDegrees >= 0 ? 180 - arcsineDegrees : -180 - arcsineDegrees;
}

// The arcsine in degrees; straight up or down where rounding pushed the ratio a hair past ±1,
// and 0 for a ratio that is not a number.
double arcSineDegrees(double ratio)
{
    if (std::isnan(ratio))
        return 0;
    const double d = 1 - ratio * ratio;
    if (d <= 0)
        return ratio > 0 ? 90 : -90;
    const double t = std::atan(ratio / std::pow(d, 0.5));
    return 180 * t / longPi;
}

} // namespace

void TwoVectorResultant(LessonState &state, const AngleTable &angles)
{
    const double theta = angles(state.angleIndex1);
    state.angleB = GradedRadians(180 - theta);
    const double squared = state.magA * state.magA + state.magB * state.magB -
                           std::cos(state.angleB) * 2 * state.magA * state.magB;
    // Equal and opposite vectors cancel; rounding can leave the square a hair below zero.
    state.resultant = squared > 0 ? std::pow(squared, 0.5) : 0;
    if (state.resultant == 0) {
        state.sineRatio = 0;
        state.answerAngle = 0;
        state.answerMag = 0;
        return;
    }
    state.sineRatio = std::sin(state.angleB) * state.magA / state.resultant;
    ArcSine(state);
    // Which side the sum points to is decided with the exact π: with 3.14 a vertical sum such
    // as 2 at 120° plus 1 would tip over to the left.
    if (state.magB + state.magA * std::cos(ExactRadians(theta)) < 0)
        state.answerAngle = leftHalfPlane(state.answerAngle);
    state.answerMag = state.resultant;
}

void ThreeVectorResultant(LessonState &state)
{
    const double x =
        state.magA + std::cos(state.angleB) * state.magB + std::cos(state.angleC) * state.magC;
    const double y = std::sin(state.angleB) * state.magB + std::sin(state.angleC) * state.magC;
    const Polar sum = ResultantOf(x, y);
    state.answerMag = sum.magnitude;
    state.sineRatio = sum.magnitude == 0 ? 0 : y / sum.magnitude;
    state.answerAngle = sum.degrees;
}

Polar ResultantOf(double x, double y)
{
    const double length = std::pow(x * x + y * y, 0.5);
    if (length == 0)
        return {};
    const double degrees = arcSineDegrees(y / length);
    return {length, x < 0 ? leftHalfPlane(degrees) : degrees};
}

Polar SumOf(std::span<const Polar> vectors)
{
    double x = 0;
    double y = 0;
    for (const Polar &vector : vectors) {
        const double radians = ExactRadians(vector.degrees);
        x += vector.magnitude * std::cos(radians);
        y += vector.magnitude * std::sin(radians);
    }
    // Equal and opposite vectors cancel exactly: what sin 180 degrees leaves is rounding noise,
    // and it would give a zero sum a direction.
    const auto clean = [](double part) { return std::abs(part) < 1e-9 ? 0.0 : part; };
    return ResultantOf(clean(x), clean(y));
}

void ArcSine(LessonState &state)
{
    state.answerAngle = arcSineDegrees(state.sineRatio);
}

double PercentError(double answer, double measured)
{
    if (answer == 0)
        return measured == 0 ? 0 : 100;
    // A typed value of 0 (also what an empty or unreadable box reads as) is wholly wrong: 100.
    // The formula can land a hair below 1000 before the cut (an answer of 4.9 would give 99.9).
    if (measured == 0)
        return 100;
    double scaled = (answer - measured) * 1000 / answer;
    // A wildly large typed value must still give an error that can be shown.
    if (std::isinf(scaled))
        scaled = std::copysign(std::numeric_limits<double>::max(), scaled);
    return std::floor(scaled) / 10;
}

void PercentErrors(LessonState &state)
{
    state.magError = PercentError(state.answerMag, state.measuredMag);
    state.angleError = PercentError(state.answerAngle, state.measuredAngle);
}

void PercentErrorsSameDirection(LessonState &state)
{
    state.magError = PercentError(state.answerMag, state.measuredMag);
    state.angleError = state.measuredAngle == 0 ? 0 : 100;
}

} // namespace quorvane
