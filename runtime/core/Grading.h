#pragma once

#include "runtime/core/Diagnosis.h"
#include "runtime/core/VectorMath.h"

#include <QString>
#include <utility>
#include <vector>

namespace quorvane {

// The student's two boxes as they read at the press of Check Answer, and the convention they
// are read in: the window's, so "3,7" is 3.7 in German.
struct TypedAnswer
{
    TypedAnswer() = default;
    TypedAnswer(QString typedMagnitude, QString typedDirection, NumberConvention convention = {})
        : magnitude(std::move(typedMagnitude)), direction(std::move(typedDirection)),
          numbers(std::move(convention))
    {}

    QString magnitude;
    QString direction;
    NumberConvention numbers;
};

// One graded check, all a self test shows and keeps of it: the givens, what was typed, the
// answer graded against and as shown, both percent errors (in facts), the verdict and the
// feedback line.
struct Check
{
    CheckFacts facts;
    TypedAnswer typed;
    Polar shown; // the right answer as the answer table shows it
    Mistake mistake = Mistake::None;
    QString feedback;
    // The vectors added, as the vector table lists them (above the resultant's row).
    std::vector<Polar> givens;
};

// The graders, one per kind of problem. Each reads the typed text as every typed number is read
// in its convention (TypedValue) and grades it with the window's own arithmetic.

// A + B along 0 degrees: the magnitude against A + B, the angle right only at 0; shown cut to
// hundredths.
Check GradeSameDirection(double magA, double magB, const TypedAnswer &typed);
// A along 0 and B along 180: the magnitude against |A - B|, the angle right only at exactly the
// direction of A - B (0 or 180), no partial credit.
Check GradeOppositeDirection(double magA, double magB, const TypedAnswer &typed);
// Vectors at angles: both figures against `graded` with PercentError; `shown` is the answer as
// the table shows it. `sumOfMagnitudes` and `differenceOfMagnitudes` serve the diagnosis.
Check GradeAtAnAngle(Polar graded, Polar shown, double sumOfMagnitudes,
                     double differenceOfMagnitudes, std::vector<Polar> givens,
                     const TypedAnswer &typed);

// Two vectors at an angle, as the angle windows set them: green B along 0 degrees and blue A at
// entry `angleIndex` of the angle table.
struct TwoVectorGivens
{
    double magA = 0;
    double magB = 0;
    int angleIndex = 1;
};

// Three vectors as the multiple-vectors windows set them: green A along 0 degrees, blue B at
// `angleB` degrees and yellow C turned `turnC` degrees on from B.
struct ThreeVectorGivens
{
    double magA = 0;
    double magB = 0;
    double magC = 0;
    double angleB = 0;
    double turnC = 0;
};

// The answer by TwoVectorResultant, cut to tenths, graded as cut; shown cut to hundredths.
Check GradeParallelogram(const TwoVectorGivens &givens, const AngleTable &angles,
                         const TypedAnswer &typed);
// The answer by TwoVectorResultant, graded in full; shown cut to hundredths.
Check GradeGeneralMethod(const TwoVectorGivens &givens, const AngleTable &angles,
                         const TypedAnswer &typed);
// The answer by ThreeVectorResultant (directions turned into radians with 3.14), both figures
// floored to tenths: graded and shown alike.
Check GradeMultipleVectors(const ThreeVectorGivens &givens, const TypedAnswer &typed);

// The window's own values follow the check: measuredMag, measuredAngle, magError, angleError.
void KeepGraded(const Check &check, LessonState &state);

} // namespace quorvane
