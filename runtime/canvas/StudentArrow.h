#pragma once

#include "runtime/canvas/Stage.h"
#include "runtime/core/NumberRules.h"
#include "runtime/core/VectorMath.h"

#include <QPointF>
#include <array>

class QWidget;

namespace quorvane {

// The student's own answer drawn beside the solution: a grey, dashed arrow from the resultant's
// tail with the typed magnitude and direction, beneath the red resultant. An answer that would
// leave the drawing, however long, stops at its edge under a double head, its shaft broken, and
// its label names the figure with an arrow ("Your answer 25 →"): it never runs over a table, a
// heading, a button or the value scale. Where the resultant's own tip comes near one of them, the
// answer may go as far as the resultant does: a right answer is always drawn whole. A magnitude
// that is not a positive number draws nothing.
class StudentArrow
{
public:
    explicit StudentArrow(Stage &stage);
    ~StudentArrow();
    StudentArrow(const StudentArrow &) = delete;
    StudentArrow &operator=(const StudentArrow &) = delete;

    // The typed `answer` from `tail`, 500 twips a unit like every arrow, beside the resultant
    // the solution draws (`solution`, as graded).
    void show(QPointF tail, Polar answer, Polar solution);
    void hide();
    // The convention its figures are shown in from the next `show`; English until set.
    void setNumbers(const NumberConvention &convention) { numbers_ = convention; }

    bool visible() const { return shaft().visible(); }
    bool clipped() const { return clipped_; }
    // Where the arrow's tip is drawn (at the drawing's edge when clipped).
    QPointF drawnTip() const { return tip_; }
    LineRef shaft() const { return lines_[0]; }
    // "Your answer", written in the arrow's grey beyond its head.
    StageLabel *label() const { return label_; }

private:
    // Cuts the shown answer at the drawing's edge as the stage is laid out now.
    void draw();

    Stage &stage_;
    QPointF tail_;
    Polar answer_;
    Polar solution_;
    bool shown_ = false;
    // The shaft (up to its break when clipped), the head, and for an arrow too long for the
    // drawing: the second head, the shaft beyond the break, and the break's two strokes.
    std::array<LineRef, 8> lines_;
    QPointF tip_;
    QWidget *description_ = nullptr;
    StageLabel *label_ = nullptr;
    NumberConvention numbers_;
    bool clipped_ = false;
};

} // namespace quorvane
