#pragma once

#include "runtime/canvas/Arrow.h"
#include "runtime/canvas/Tables.h"
#include "runtime/canvas/ValueScale.h"
#include "runtime/core/Run.h"
#include "runtime/exercise/StageWindow.h"
#include "scenes/StageWords.h"

namespace quorvane {

// The stage shared by the same-direction lesson and its self test: blue A above green B, both
// from the scale's zero, and the red resultant below; A slides along to B's tip and down onto
// B's row.
class SameDirectionScene
{
public:
    static constexpr double rowA = 3000;
    static constexpr double rowB = 4000;
    static constexpr double rowResultant = 5000;
    // A self test draws the student's answer on a row of its own, just under the resultant.
    static constexpr double rowStudent = rowResultant + 500;
    static QPointF studentArrowTail() { return {zeroX(ScaleRange::ZeroToTwenty), rowStudent}; }

    explicit SameDirectionScene(StageWindow &window);

    Arrow &a() { return a_; }
    Arrow &b() { return b_; }
    Arrow &resultant() { return resultant_; }

    void hideAll();
    // Draws A, B and the (hidden) resultant for magnitudes a and b from x 960.
    void placeVectors(double magA, double magB);
    // Slides A right by B's length in 25 frames, then lowers it onto B's row in 25 more,
    // 0.1 s a frame with one 0.1 s pause between: 5.1 s.
    Task headToTail();

private:
    StageWindow &window_;
    Arrow a_;
    Arrow b_;
    Arrow resultant_;
};

// The direction column of the same-direction tables: both vectors point at 0 degrees; `last`
// is the resultant's row. Without `words`, in the language now in force.
QString sameDirectionColumn(const StageWords &words, const QString &last);
QString sameDirectionColumn(const QString &last);

} // namespace quorvane
