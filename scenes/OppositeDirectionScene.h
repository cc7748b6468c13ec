#pragma once

#include "runtime/canvas/Arrow.h"
#include "runtime/canvas/Tables.h"
#include "runtime/canvas/ValueScale.h"
#include "runtime/core/NumberRules.h"
#include "runtime/core/Run.h"
#include "runtime/exercise/StageWindow.h"
#include "runtime/program/Services.h"
#include "scenes/StageWords.h"

namespace quorvane {

// The stage shared by the opposite-direction lesson and its self test: the -10 to 10 scale with
// a dotted marker at value 0, blue A pointing right above green B pointing left, both from value
// 0, and the red resultant A - B on a row of its own. A slides left until its tail sits on B's
// tip, then drops onto B's row.
class OppositeDirectionScene
{
public:
    static constexpr double rowA = 3500;
    static constexpr double rowB = 4000;
    static constexpr double rowResultant = 5000;
    // A self test draws the student's answer on a row of its own, just under the resultant.
    static constexpr double rowStudent = rowResultant + 500;
    static QPointF studentArrowTail() { return {zeroX(ScaleRange::MinusTenToTen), rowStudent}; }

    // `table` places the vector table; its rules include the column rules Line3(3) and Line3(7).
    OppositeDirectionScene(StageWindow &window, Services &services, const VectorTableLayout &table);

    Arrow &a() { return a_; }
    Arrow &b() { return b_; }
    Arrow &resultant() { return resultant_; }
    const VectorTable &table() const { return table_; }

    // How the window opens: an empty table, and of Line3 only the table's column rules.
    void showEmptyTable();
    void hideArrows();

    // A fresh pair of unequal magnitudes drawn as A and B, the zero marker shown, the resultant
    // hidden and the magnitudes in the table. Beeps twice for each pick.
    void setUpProblem();
    // A slides left by B's length: 25 frames of 0.1 s.
    Task slideLeft();
    // A drops onto B's row: 25 frames of 0.1 s.
    Task slideDown();
    // The red resultant from value 0 to value A - B, and its magnitude and direction in the table.
    void showResultant();

private:
    void pickUnequalMagnitudes();
    void showMagnitudes(const QString &last);

    StageWindow &window_;
    Services &services_;
    // The window's words and how its figures are written, as the student's language was when
    // it opened.
    const StageWords words_;
    const NumberConvention convention_;
    VectorTable table_;
    Arrow a_;
    Arrow b_;
    Arrow resultant_;
};

} // namespace quorvane
