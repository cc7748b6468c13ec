#pragma once

#include "runtime/canvas/AngleArc.h"
#include "runtime/canvas/Arrow.h"
#include "runtime/canvas/ComponentsView.h"
#include "runtime/canvas/Tables.h"
#include "runtime/core/Grading.h"
#include "runtime/core/NumberRules.h"
#include "runtime/core/Run.h"
#include "runtime/exercise/StageWindow.h"
#include "runtime/program/Services.h"
#include "scenes/StageWords.h"

namespace quorvane {

// The construction of the four angle windows (the parallelogram and general-method lessons and
// their self tests): green B along 0 degrees and blue A at an angle from the angle table, both
// from one origin, and the red resultant drawn from what TwoVectorResultant computed, beside a
// three-row vector table. The parallelogram windows close the figure with two dotted lines; the
// general-method windows slide A onto B's tip instead.
class AngleScene
{
public:
    enum class Method
    {
        Parallelogram,
        General
    };

    static constexpr QPointF origin{5500, 3360};
    // Right of and under the origin, where no arrow of the construction goes, clear of the
    // tables and the scale: the components check box and table.
    static constexpr ComponentsLayout componentsPlace{{8640, 4860, 2760, 330},
                                                      {8640, 5220, 2760, 960}};

    // `table` places the vector table; its rules are Line3(9) to Line3(13).
    AngleScene(StageWindow &window, Services &services, const VectorTableLayout &table,
               Method method);

    Arrow &a() { return a_; }
    Arrow &b() { return b_; }
    Arrow &resultant() { return resultant_; }
    LineRef completionParallelToA() const { return parallelToA_; }
    LineRef completionParallelToB() const { return parallelToB_; }

    // Hides every line of the construction; the table's rules stay.
    void hideConstruction();
    // How the parallelogram windows open: a sketch of the figure at fixed places.
    void showSketch();

    // A new problem: magnitudes 2 to 6 and an angle from the table (two beeps), the previous
    // construction hidden, B and A drawn from the origin and their rows written in the table.
    void setUpProblem();
    // TwoVectorResultant on the problem, and the (hidden) red arrow drawn from its full values.
    void placeResultant();
    // The sides of the parallelogram that meet at the resultant's tip, hidden.
    void placeCompletionLines();
    void showCompletionLines();
    // Cuts answerMag and answerAngle down to `decimals` places; the drawing keeps full values.
    void cutAnswers(int decimals);
    // The problem as the graders take it.
    TwoVectorGivens givens() const { return {state_.magA, state_.magB, state_.angleIndex1}; }

    // The parallelogram problem ready to reveal: set up, resultant and completion lines placed
    // but hidden, the answers cut to tenths.
    void setUpParallelogram();
    // A slides without turning until its tail sits on B's tip: 50 frames of `frameSeconds`.
    Task slideAOntoB(double frameSeconds);
    // The general method from a new problem to the final table, answers cut to hundredths.
    Task headToTail(double frameSeconds);

    // The direction column at load shows `directionOfA` in A's row; no magnitudes yet.
    void writeTableAtLoad(const QString &directionOfA);
    // The rows of A and B, and the resultant's row as given.
    void writeTable(const QString &resultantMagnitude, const QString &resultantDirection);
    // The rows of A and B, and the answers as they are now.
    void writeFinalTable();
    // The solution is drawn: the final table, the resultant's angle from the 0 degree line and,
    // when asked for, the components of every vector.
    void showSolution();
    // The same with the answers as a check shows them.
    void showSolution(const Polar &shown);

    const AngleArc &blueArc() const { return blueArc_; }
    const AngleArc &resultantArc() const { return resultantArc_; }
    const ComponentsView &components() const { return components_; }

private:
    // Blue's angle from the 0 degree line, at Blue's tail wherever it is.
    void placeBlueArc();

    StageWindow &window_;
    Services &services_;
    // The window's words and how its figures are written, as the student's language was when
    // it opened.
    const StageWords words_;
    const NumberConvention convention_;
    LessonState &state_;
    VectorTable table_;
    Arrow a_;
    Arrow b_;
    Arrow resultant_;
    LineRef parallelToA_;
    LineRef parallelToB_;
    double theta_ = 0; // A's direction in degrees, as the table gave it
    AngleArc blueArc_;
    AngleArc resultantArc_;
    ComponentsView components_;
};

// Where the parallelogram lesson and its self test put their vector table.
extern const VectorTableLayout parallelogramTable;

} // namespace quorvane
