/*
 * Grades a typed answer to a vector addition problem and returns a Check with the facts, the
 * figures to show, the named mistake and its feedback line. Each grader works out the right
 * answer, reads the typed text with TypedValue, fills in the percent errors and ends in diagnosed.
 * Problems at an angle pass through GradeAtAnAngle, which takes the graded and the shown answer
 * separately because they can differ. The LessonState objects made here are scratch space;
 * KeepGraded alone writes to a caller's state.
 */
#include "runtime/core/Grading.h"

#include "runtime/core/NumberRules.h"

#include <cmath>

namespace quorvane {

namespace {

// The percent errors must be filled in before this call: left at 0, they could not stop Diagnose
// from answering Correct. shownDirection is set first because the whole-turns line quotes it in
// place of the graded direction.
Check diagnosed(CheckFacts facts, const TypedAnswer &typed, Polar shown, std::vector<Polar> givens)
{
    facts.shownDirection = shown.degrees;
    return {facts, typed, shown, Diagnose(facts), FeedbackText(facts), std::move(givens)};
}

Polar cutDown(Polar answer, int decimals)
{
    return {CutDown(answer.magnitude, decimals), CutDown(answer.degrees, decimals)};
}

Polar twoVectorAnswer(const TwoVectorGivens &givens, const AngleTable &angles)
{
    LessonState state;
    state.magA = givens.magA;
    state.magB = givens.magB;
    state.angleIndex1 = givens.angleIndex;
    TwoVectorResultant(state, angles);
    return {state.answerMag, state.answerAngle};
}

// Whatever the answer is graded against, the table shows it cut to hundredths.
Check gradeTwoVectors(const TwoVectorGivens &givens, const AngleTable &angles, Polar graded,
                      const TypedAnswer &typed)
{
    // B is the reference vector along 0 degrees, so only A's direction is looked up in the table.
    return GradeAtAnAngle(graded, cutDown(graded, 2), givens.magA + givens.magB,
                          std::abs(givens.magA - givens.magB),
                          {{givens.magA, angles(givens.angleIndex)}, {givens.magB, 0}}, typed);
}

// The prepared problems' directions are degrees turned into radians with 3.14.
double roughRadians(double degrees)
{
    return degrees * 3.14 / 180;
}

} // namespace

Check GradeSameDirection(double magA, double magB, const TypedAnswer &typed)
{
    LessonState graded;
    graded.measuredMag = TypedValue(typed.magnitude, typed.numbers);
    graded.measuredAngle = TypedValue(typed.direction, typed.numbers);
    graded.answerMag = magA + magB;
    graded.answerAngle = 0;
    // The typed and the right figures must be in the state by now; the errors are read back from
    // it below.
    PercentErrorsSameDirection(graded);
    CheckFacts facts{ProblemKind::SameDirection, graded.measuredMag, graded.measuredAngle,
                     graded.answerMag,           graded.answerAngle, magA + magB,
                     std::abs(magA - magB)};
    facts.magnitudeError = graded.magError;
    facts.directionError = graded.angleError;
    // Floor cuts rather than rounds, so 7.129 is shown as 7.12, while the facts keep the uncut
    // sum.
    return diagnosed(
        facts, typed,
        {std::floor(graded.answerMag * 100) / 100, std::floor(graded.answerAngle * 100) / 100},
        {{magA, 0}, {magB, 0}});
}

Check GradeOppositeDirection(double magA, double magB, const TypedAnswer &typed)
{
    // A points along 0 and B along 180, so the sign picks the direction: 3 and 5 give -2, a
    // resultant of 2 at 180. Equal lengths give 0 at 0. The direction must match exactly: 179
    // typed for 180 gets an error of 100, which keeps Diagnose from calling it right despite its 2
    // degree tolerance.
    const double difference = magA - magB;
    const Polar answer{std::abs(difference), difference < 0 ? 180.0 : 0.0};
    CheckFacts facts{ProblemKind::OppositeDirection,
                     TypedValue(typed.magnitude, typed.numbers),
                     TypedValue(typed.direction, typed.numbers),
                     answer.magnitude,
                     answer.degrees,
                     magA + magB,
                     answer.magnitude};
    facts.magnitudeError = PercentError(answer.magnitude, facts.typedMagnitude);
    // Along one line a direction is either right or reversed.
    facts.directionError = facts.typedDirection == answer.degrees ? 0 : 100;
    // The table lists both lengths as positive, A along 0 and B along 180.
    return diagnosed(facts, typed, answer, {{std::abs(magA), 0}, {std::abs(magB), 180}});
}

Check GradeAtAnAngle(Polar graded, Polar shown, double sumOfMagnitudes,
                     double differenceOfMagnitudes, std::vector<Polar> givens,
                     const TypedAnswer &typed)
{
    // The size of givens becomes vectorCount, which decides how many colours the feedback names,
    // so it needs one entry for each vector added.
    CheckFacts facts{ProblemKind::AtAnAngle,
                     TypedValue(typed.magnitude, typed.numbers),
                     TypedValue(typed.direction, typed.numbers),
                     graded.magnitude,
                     graded.degrees,
                     sumOfMagnitudes,
                     differenceOfMagnitudes,
                     int(givens.size())};
    facts.magnitudeError = PercentError(graded.magnitude, facts.typedMagnitude);
    facts.directionError = PercentError(graded.degrees, facts.typedDirection);
    return diagnosed(facts, typed, shown, std::move(givens));
}

Check GradeParallelogram(const TwoVectorGivens &givens, const AngleTable &angles,
                         const TypedAnswer &typed)
{
    // Cut to one decimal before grading, so the student is graded against the shortened figure,
    // not the full result.
    return gradeTwoVectors(givens, angles, cutDown(twoVectorAnswer(givens, angles), 1), typed);
}

Check GradeGeneralMethod(const TwoVectorGivens &givens, const AngleTable &angles,
                         const TypedAnswer &typed)
{
    // Graded against the uncut result; only the shown figures are shortened.
    return gradeTwoVectors(givens, angles, twoVectorAnswer(givens, angles), typed);
}

Check GradeMultipleVectors(const ThreeVectorGivens &givens, const TypedAnswer &typed)
{
    LessonState state;
    state.magA = givens.magA;
    state.magB = givens.magB;
    state.magC = givens.magC;
    state.angleB = roughRadians(givens.angleB);
    // turnC is measured from B, not from A: with B at 30 and a turn of 40, C points at 70.
    state.angleC = roughRadians(givens.angleB + givens.turnC);
    ThreeVectorResultant(state);
    // The same tenths are graded and shown: 12.37 becomes 12.3.
    const Polar answer{std::floor(state.answerMag * 10) / 10,
                       std::floor(state.answerAngle * 10) / 10};
    // Diagnose uses the difference only for vectors in the same direction, so 0 does no harm here.
    // The givens go in the order B, A, C, with C's angle still as its turn from B.
    return GradeAtAnAngle(
        answer, answer, givens.magA + givens.magB + givens.magC, 0,
        {{givens.magB, givens.angleB}, {givens.magA, 0}, {givens.magC, givens.turnC}}, typed);
}

// Copies only the typed figures and their errors; the state's own answer fields stay as they were.
void KeepGraded(const Check &check, LessonState &state)
{
    state.measuredMag = check.facts.typedMagnitude;
    state.measuredAngle = check.facts.typedDirection;
    state.magError = check.facts.magnitudeError;
    state.angleError = check.facts.directionError;
}

} // namespace quorvane
