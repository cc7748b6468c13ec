#pragma once

#include "lab/LabChallenge.h"
#include "lab/LabFigure.h"
#include "lab/LabTable.h"
#include "runtime/canvas/AngleArc.h"
#include "runtime/canvas/Arrow.h"
#include "runtime/canvas/ComponentsView.h"
#include "runtime/exercise/StageWindow.h"

#include <QList>
#include <array>
#include <bitset>
#include <optional>
#include <vector>

class QCheckBox;
class QPushButton;
class QRadioButton;
class QVariantAnimation;

namespace quorvane {

class LabValueBoxes;
class LabPointer;
class VectorHandle;

// "Vector Lab": the student takes hold of up to three vectors (Green, Blue, Yellow) on the
// multiple-vectors stage, drags their heads and shafts or steps them with the keys, and watches
// the red resultant and the vector table follow, shown head to tail, as a parallelogram or not
// at all; a vector can be made negative, so the sum shows a difference. The selected vector's
// values can be typed. "Challenge" asks for a resultant to reach from a fixed vector, counting
// the moves; "Reset" starts again. A hint line names the next thing to try. Nothing here runs on
// the lessons' clock: a change of arrangement slides the arrows into place on a short animation
// of their own, drawn only.
class VectorLab final : public StageWindow
{
    Q_OBJECT
public:
    static constexpr QPointF origin{4800, 3900};
    // Where the vectors, their arcs and their labels are drawn: below the row of buttons, above
    // the value scale and left of the column of controls, so nothing drawn ever covers a control
    // or the table.
    static constexpr QRectF drawingArea{120, 720, 8400, 5760};
    // The column of controls and tables down the right side, its face included.
    static constexpr QRectF controlPanel{8520, 720, 3360, 5460};

    explicit VectorLab(Services &services, QWidget *parent = nullptr);

    const LabFigure &figure() const { return figure_; }
    Arrow &arrow(int index) { return arrows_.at(std::size_t(index)); }
    Arrow &resultant() { return resultant_; }
    const LabTable &table() const { return table_; }
    LineRef completionLine(int which) const { return completion_.at(std::size_t(which)); }
    VectorHandle *handle(int index) const { return handles_.at(std::size_t(index)); }
    LabPointer *pointer() const { return pointer_; }
    // Each vector's direction from the 0 degree line at its tail, and the resultant's.
    const AngleArc &arc(int index) const { return arcs_.at(std::size_t(index)); }
    const AngleArc &resultantArc() const { return resultantArc_; }
    const ComponentsView &components() const { return components_; }
    // The resultant a challenge asks for, while one is open.
    std::optional<Polar> target() const
    {
        return round_ ? std::optional(round_->target) : std::nullopt;
    }
    Arrow &targetArrow() { return targetArrow_; }
    // The moves made in the open round: each drag, key step, typed value or sign change.
    int moves() const { return moves_; }
    LabValueBoxes &valueBoxes() const { return *valueBoxes_; }
    StageLabel *hint() const { return hint_; }
    // Where the arrows are drawn from while a change of arrangement slides them into place.
    QPointF shownTail(int index) const;
    // Ends a slide at once, as if its time had run out.
    void finishSlide();

private:
    void choose(SumDisplay display);
    void step(int index, double magnitudeStep, double degreeStep);
    void typeValue(int index, Polar drawn);
    void negate(int index, bool negated);
    void select(int index);
    void startChallenge();
    void reset();
    // A change the student made: counted in a round, and it may move the hint along.
    void moved(int hintDone);
    void slideFrom(const std::vector<QPointF> &tails);
    // Brings the drawing, the table, the controls and the descriptions up to the figure; what
    // is set to what it already shows repaints nothing.
    void refresh();
    void drawVectors();
    void drawSum();
    void placeHandles();
    void drawArcs();
    void showComponents();
    void writeTable();
    void updateControls();
    void drawTarget();
    void checkChallenge();
    void showHint();
    void tell(const QString &text);
    QString figure(double value) const;

    // Taken once, when the lab opens: a drag writes figures every frame.
    NumberConvention numbers_;
    QString red_;
    QString targetPattern_;
    LabFigure figure_;
    LabTable table_;
    std::array<Arrow, LabFigure::mostVectors> arrows_;
    // The same arrows dashed, drawn instead while a vector is negative.
    std::array<Arrow, LabFigure::mostVectors> negatives_;
    Arrow resultant_;
    std::array<LineRef, 2> completion_;
    ComponentsView components_;
    std::vector<AngleArc> arcs_;
    // The short 0 degree line at each vector's tail that its arc turns from.
    std::array<LineRef, LabFigure::mostVectors> zeroLines_;
    AngleArc resultantArc_;
    LabPointer *pointer_ = nullptr;
    std::array<VectorHandle *, LabFigure::mostVectors> handles_{};
    QPushButton *add_ = nullptr;
    QPushButton *remove_ = nullptr;
    std::array<QRadioButton *, 3> displays_{};
    QPushButton *challengeButton_ = nullptr;
    StageLabel *challenge_ = nullptr;
    std::optional<ChallengeRound> round_;
    int rounds_ = 0;
    int moves_ = 0;
    bool draggedSinceGrab_ = false;
    Arrow targetArrow_;
    StageLabel *targetLabel_ = nullptr;
    LabValueBoxes *valueBoxes_ = nullptr;
    int selected_ = 0;
    StageLabel *hint_ = nullptr;
    QCheckBox *showHints_ = nullptr;
    std::bitset<8> hintsDone_;
    QVariantAnimation *slide_ = nullptr;
    std::vector<QPointF> slideFrom_;
};

} // namespace quorvane
