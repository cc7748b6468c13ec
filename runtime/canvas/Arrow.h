#pragma once

#include "runtime/canvas/Stage.h"

namespace quorvane {

constexpr double twipsPerUnit = 500; // one relative unit of magnitude
constexpr double headLength = 250;

// Where an arrow of magnitude m with its tail at `tail`, pointing `radians` above the +x
// direction, has its shaft end and its tip: the shaft covers 500 * (m - 0.5) twips and the
// magenta head the last 250.
QPointF shaftEnd(QPointF tail, double magnitude, double radians);
QPointF arrowTip(QPointF tail, double magnitude, double radians);

// A vector drawn as a coloured shaft followed by a magenta head; both are lines of the stage.
// The head always continues the shaft from its end, 250 twips in the arrow's direction.
class Arrow
{
public:
    Arrow() = default;
    Arrow(LineRef shaft, LineRef head) : shaft_(shaft), head_(head) {}

    LineRef shaft() const { return shaft_; }
    LineRef head() const { return head_; }

    // Draws the whole arrow from its tail.
    void place(QPointF tail, double magnitude, double radians);
    // Sets the shaft's ends as given; the head follows the shaft's direction.
    void setShaft(QPointF from, QPointF to);
    // Re-places the head from the shaft's end, 250 twips in the arrow's direction.
    void placeHead();
    // One step of a slide: both shaft ends move, the head is re-placed.
    void moveBy(double dx, double dy);

    void show();
    void hide();
    void setDirection(double radians) { radians_ = radians; }
    double direction() const { return radians_; }

private:
    LineRef shaft_;
    LineRef head_;
    double radians_ = 0;
};

} // namespace quorvane
