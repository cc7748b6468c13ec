#pragma once

#include "runtime/core/NumberConvention.h"

#include <QString>
#include <optional>

namespace quorvane {

// What kind of problem a self test sets, as far as the likely mistakes go.
enum class ProblemKind
{
    SameDirection,
    OppositeDirection,
    AtAnAngle // two or three vectors at angles
};

// What a check knows: the student's typed values, the answer they were graded against and the
// given magnitudes' plain sum and difference.
struct CheckFacts
{
    ProblemKind kind = ProblemKind::AtAnAngle;
    double typedMagnitude = 0;
    double typedDirection = 0; // degrees
    double answerMagnitude = 0;
    double answerDirection = 0;        // degrees
    double sumOfMagnitudes = 0;        // A + B (+ C)
    double differenceOfMagnitudes = 0; // |A - B|
    int vectorCount = 2;               // how many vectors the problem adds
    // The percent errors as graded: an answer graded 100 or more off is never praised.
    double magnitudeError = 0;
    double directionError = 0;
    // The right direction as the answer table shows it, when that is not answerDirection.
    std::optional<double> shownDirection = std::nullopt;
};

// The likely mistakes a check can name, in the order the rules are tried.
enum class Mistake
{
    None,
    Correct,
    CalculatorDirection,
    SupplementaryDirection,
    AddedOppositeMagnitudes,
    SubtractedSameMagnitudes,
    SummedLengthsAtAnAngle,
    RadiansForDegrees,
    // The right direction give or take whole turns, where the angle is graded as typed.
    WholeTurnsOff
};

// The first rule that fits. "Correct" only for what was graded right: a magnitude within 2 % of
// the graded answer and a direction within 2 degrees of it as typed, neither graded 100 % or
// more off, so rounded and cut answers pass but 360 for 0 does not. Explaining *why* an answer
// is off compares directions modulo 360.
Mistake Diagnose(const CheckFacts &facts);

// The feedback lines below are the ones the results keep: English, with full stops, whatever the
// student's language. ShownFeedback words the same facts for the student.

// The fixed line of feedback for `mistake`, naming the vectors by the colours the screen shows
// them in (`vectorCount` of them: Blue, Green, Yellow); empty for the mistakes whose line is made
// from the figures (None, WholeTurnsOff).
QString FeedbackText(Mistake mistake, int vectorCount = 2);
// The line shown under the answer table after a check. Where no rule names the mistake it says
// what is off against Red, the resultant, so no wrong answer goes without a word.
QString FeedbackText(const CheckFacts &facts);
// FeedbackText(facts) as the student is shown it: in the student's language, its figures with
// the separator of `numbers` and kept whole among right-to-left words.
QString ShownFeedback(const CheckFacts &facts, const NumberConvention &numbers);
// A line the results keep, worded for the student as ShownFeedback words the facts it was made
// from: each of its sentences is one of the lines above, whose figures it carries. A line that is
// none of them (kept by an older program, or empty) is given back as it is.
QString ShownKeptFeedback(const QString &kept, const NumberConvention &numbers);

} // namespace quorvane
