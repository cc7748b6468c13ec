#pragma once

#include "lessons/LabFigure.h"
#include "runtime/stage/AngleArc.h"
#include "runtime/stage/Arrow.h"
#include "runtime/stage/ComponentsView.h"
#include "runtime/stage/StageWindow.h"
#include "runtime/stage/Tables.h"

#include <QList>
#include <array>
#include <optional>
#include <vector>

class QPushButton;
class QRadioButton;

namespace quorvane {

class LabPointer;
class VectorHandle;

// "Vector Lab": the student takes hold of up to three vectors (Green, Blue, Yellow) on the
// multiple-vectors stage, drags their heads and shafts or steps them with the keys, and watches
// the red resultant and the vector table follow, shown head to tail, as a parallelogram or not
// at all. "Challenge" asks for a resultant to reach. Nothing here runs on the clock.
class VectorLab final : public StageWindow
{
    Q_OBJECT
public:
    static constexpr QPointF origin{5940, 4800};

    explicit VectorLab(Services &services, QWidget *parent = nullptr);

    const LabFigure &figure() const { return figure_; }
    Arrow &arrow(int index) { return arrows_.at(std::size_t(index)); }
    Arrow &resultant() { return resultant_; }
    LineRef completionLine(int which) const { return completion_.at(std::size_t(which)); }
    VectorHandle *handle(int index) const { return handles_.at(std::size_t(index)); }
    LabPointer *pointer() const { return pointer_; }
    // Each vector's direction from the 0 degree line at its tail, and the resultant's.
    const AngleArc &arc(int index) const { return arcs_.at(std::size_t(index)); }
    const AngleArc &resultantArc() const { return resultantArc_; }
    const ComponentsView &components() const { return components_; }
    // The resultant a challenge asks for, while one is open.
    std::optional<Polar> target() const { return target_; }

    // Whether `sum` reaches `target`: within 2 % of its magnitude and 2 degrees of its direction.
    static bool reaches(Polar sum, Polar target);

private:
    void choose(SumDisplay display);
    void step(int index, double magnitudeStep, double degreeStep);
    void startChallenge();
    // Brings the drawing, the table, the controls and the descriptions up to the figure,
    // touching only what changed so a drag repaints little.
    void refresh();
    void drawVectors();
    void drawSum();
    void placeHandles();
    // `again` places every arc anew, as when the components table comes or goes beneath them.
    void drawArcs(bool again = false);
    void showComponents();
    void writeTable();
    void updateControls();
    void checkChallenge();
    void tell(const QString &text);

    LabFigure figure_;
    VectorTable table_;
    std::array<Arrow, LabFigure::mostVectors> arrows_;
    Arrow resultant_;
    std::array<LineRef, 2> completion_;
    ComponentsView components_;
    std::vector<AngleArc> arcs_;
    // The short 0 degree line at each vector's tail that its arc turns from.
    std::array<LineRef, LabFigure::mostVectors> zeroLines_;
    AngleArc resultantArc_;
    // What each arrow last showed, so an arrow that did not change is not drawn again.
    std::array<std::optional<LabVector>, LabFigure::mostVectors> drawn_;
    std::optional<Polar> drawnSum_;
    LabPointer *pointer_ = nullptr;
    std::array<VectorHandle *, LabFigure::mostVectors> handles_{};
    QPushButton *add_ = nullptr;
    QPushButton *remove_ = nullptr;
    std::array<QRadioButton *, 3> displays_{};
    StageLabel *challenge_ = nullptr;
    std::optional<Polar> target_;
};

} // namespace quorvane
