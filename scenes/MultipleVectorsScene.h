#pragma once

#include "runtime/canvas/AngleArc.h"
#include "runtime/canvas/Arrow.h"
#include "runtime/canvas/ComponentsView.h"
#include "runtime/canvas/Tables.h"
#include "runtime/core/Grading.h"
#include "runtime/core/NumberRules.h"
#include "runtime/core/ProblemSetFile.h"
#include "runtime/core/Run.h"
#include "runtime/exercise/StageWindow.h"
#include "scenes/StageWords.h"

#include <array>
#include <vector>

class QLineEdit;

namespace quorvane {

// Where a multiple-vectors window keeps the hidden boxes that hold its last run for the
// maintenance button that records it: Text1 .. Text8 with their first texts.
struct RecordBoxesLayout
{
    std::array<TwipRect, 8> places;
    std::array<const char *, 8> texts;
};

// The stage shared by the multiple-vectors lesson and its self test: three vectors from one
// origin (A light green along +x, B blue, C yellow, each with a magenta head) with their four
// dotted guides; B slides to A's tip, C rises to the height of B's tip and moves across onto
// it; the red resultant is drawn from the origin. Also the four-row vector table and the good.dat
// records the problems come from.
class MultipleVectorsScene
{
public:
    static constexpr QPointF origin{5520, 3360};
    static constexpr int frames = 50;
    // Where the lesson puts the four-row vector table, left of the construction.
    static const VectorTableLayout &lessonTable();

    // `components` places the components check box and table.
    MultipleVectorsScene(StageWindow &window, Services &services, const VectorTableLayout &table,
                         const RecordBoxesLayout &recordBoxes, const ComponentsLayout &components);

    Arrow &a() { return a_; }
    Arrow &b() { return b_; }
    Arrow &c() { return c_; }
    Arrow &resultant() { return resultant_; }

    // The records of good.dat, for a window that is opening: throws DataFileError naming the
    // file and the line at fault.
    int countProblemSets() const;
    // good.dat read whole when a button is pressed. A file that fails is shown in a message box
    // (naming the file and the line) and gives false; click handlers only.
    bool readProblemSets(std::vector<ProblemSet> &sets);
    // setCount from `sets`, one beep and a random record into the set* fields.
    void chooseProblem(const std::vector<ProblemSet> &sets);
    // A random problem instead of a record (the hidden maintenance runs): magnitudes 1 to 4,
    // B's direction and C's turn from the angle table, put in the set* fields.
    void pickRandomProblem();

    void hideAll();
    // The set* fields as magA .. angleC, the three vectors and their guides placed and shown.
    // The resultant stays hidden, its head too unless `withResultantHead`.
    void placeConstruction(bool withResultantHead = false);

    // A problem from `sets` or (the hidden maintenance runs) a random one, placed and shown in
    // the table.
    void setUpProblem(const std::vector<ProblemSet> &sets);
    void setUpRandomProblem();

    // The lesson's solution: the slides, the resultant drawn at its uncut direction, the table's
    // last row and the hidden boxes filled. The self test grades before it draws instead.
    Task solve(double frameSeconds);

    // One pause, B to A's tip, C up to the height of B's tip, C across onto it, one pause:
    // 152 pauses of `frameSeconds`.
    Task headToTail(double frameSeconds);

    // The problem as its grader takes it.
    ThreeVectorGivens givens() const;
    // The resultant from ThreeVectorResultant: answerMag cut to tenths (as it is drawn and
    // shown); returns the direction cut to tenths, answerAngle keeping the uncut degrees.
    double computeResultant();
    // The red resultant from the origin, answerMag long, at `degrees`; answerAngle becomes
    // those degrees.
    void drawResultant(double degrees);

    void showBlankTable();
    void showProblemTable();
    // The resultant's row filled with answerMag and `shownAngle`, its angle drawn from the 0
    // degree line and, when asked for, the components of every vector.
    void showAnswerTable(double shownAngle);

    const AngleArc &blueArc() const { return blueArc_; }
    const AngleArc &yellowArc() const { return yellowArc_; }
    const AngleArc &resultantArc() const { return resultantArc_; }
    const ComponentsView &components() const { return components_; }

    // The run's figures kept for Record, and shown in the hidden boxes; Record appends them to
    // good.dat as one record (a message box when it cannot be written; click handlers only).
    void keepForRecord(double shownAngle);
    void recordProblem();
    QLineEdit *recordBox(int number) const { return recordBoxes_[number - 1]; }

private:
    // Blue's angle from the 0 degree line and Yellow's turn from Blue, at their tails.
    void placeArcs();
    void writeTable(const QString &resultantMagnitude, const QString &resultantDirection,
                    bool withProblem);

    StageWindow &window_;
    Services &services_;
    // The window's words and how its figures are written, as the student's language was when
    // it opened.
    const StageWords words_;
    const NumberConvention convention_;
    const QString fromBlue_;                   // Yellow's arc label, "%1 from Blue"
    const std::array<QString, 2> vectorHeads_; // the vector column's heads
    VectorTable table_;
    Arrow a_;
    Arrow b_;
    Arrow c_;
    Arrow resultant_;
    LineRef alongA_;  // Line3(5): A's direction continued
    LineRef bAtATip_; // Line3(2): where B's shaft will lie
    LineRef alongB_;  // Line3(6): B's direction continued past its tip
    LineRef cAtBTip_; // Line3(7): C's direction laid off at B's tip
    std::array<QLineEdit *, 8> recordBoxes_{};
    // What Record appends: the last solved problem's set* fields, the layout's figures before.
    LessonState kept_;
    AngleArc blueArc_;
    AngleArc yellowArc_;
    AngleArc resultantArc_;
    ComponentsView components_;
};

} // namespace quorvane
