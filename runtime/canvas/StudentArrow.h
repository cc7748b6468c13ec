#pragma once

#include "runtime/canvas/Stage.h"
#include "runtime/core/NumberRules.h"

#include <QPointF>
#include <array>

class QWidget;

namespace quorvane {

// The student's own answer drawn beside the solution: a grey, dashed arrow from the resultant's
// tail with the typed magnitude and direction, beneath the red resultant. An answer too long for
// the stage, however long, stops at its edge under a double head, its shaft broken, and its
// label names the figure with an arrow ("Your answer 25 →"). A magnitude that is not a positive
// number draws nothing.
class StudentArrow
{
public:
    explicit StudentArrow(Stage &stage);

    // `degrees` above the +x direction, from `tail`, 500 twips a unit like every arrow.
    void show(QPointF tail, double magnitude, double degrees);
    void hide();
    // The convention its figures are shown in from the next `show`; English until set.
    void setNumbers(const NumberConvention &convention) { numbers_ = convention; }

    bool visible() const { return shaft().visible(); }
    bool clipped() const { return clipped_; }
    // Where the arrow's tip is drawn (at the stage's edge when clipped).
    QPointF drawnTip() const { return tip_; }
    LineRef shaft() const { return lines_[0]; }
    // "Your answer", written in the arrow's grey beyond its head.
    StageLabel *label() const { return label_; }

private:
    Stage &stage_;
    // The shaft (up to its break when clipped), the head, and for an arrow too long for the
    // stage: the second head, the shaft beyond the break, and the break's two strokes.
    std::array<LineRef, 8> lines_;
    QPointF tip_;
    QWidget *description_ = nullptr;
    StageLabel *label_ = nullptr;
    NumberConvention numbers_;
    bool clipped_ = false;
};

} // namespace quorvane
