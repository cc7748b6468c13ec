#pragma once

#include <QString>

namespace quorvane {

// What kind of problem a self test sets, as far as the likely mistakes go.
enum class ProblemKind
{
    SameDirection,
    OppositeDirection,
    AtAnAngle // two or three vectors at angles
};

// What a check knows: the student's typed values, the true answer (not cut) and the given
// magnitudes' plain sum and difference.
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
    RadiansForDegrees
};

// The first rule that fits: a magnitude within 2 % of the one compared with, and a direction
// within 2 degrees (modulo 360), count as the same, so rounded and cut answers never suggest a
// wrong diagnosis.
Mistake Diagnose(const CheckFacts &facts);

// The line of feedback shown under the answer table, naming the vectors by the colours the
// screen shows them in (`vectorCount` of them: Blue, Green, Yellow); empty for Mistake::None.
QString FeedbackText(Mistake mistake, int vectorCount = 2);
QString FeedbackText(const CheckFacts &facts);

} // namespace quorvane
