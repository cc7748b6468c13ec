#pragma once

#include "runtime/canvas/Stage.h"

#include <vector>

namespace quorvane {

// One number label under a number line: Label1(index), or the name given. The layout places it
// in a box that ends at its tick; it is shown centred under that tick, whatever the face's widths.
struct NumberLineLabel
{
    int index = 0;
    double left = 0;
    double width = 0;
    QString caption;
    QString name = {};
};

// Where a window puts a number line of its own, apart from the value scale's place.
struct NumberLineLayout
{
    double axisY = 0;    // the axis and the feet of the ticks
    double labelTop = 0; // the number labels
    double labelHeight = 495;
    FontSpec labelFont;
    std::vector<NumberLineLabel> labels;
};

// A number line: the axis Line1 from x 1005 to 11005, the 24 ticks Line2 standing on it (tick
// 21 a stray segment off the stage; 21 distinct ticks from 960 to 11040, about 500 apart), and
// the number labels under it, which shrink together where they must. Everything is visible until
// the window hides it. The value scale is one of these.
class NumberLine
{
public:
    NumberLine() = default;
    NumberLine(Stage &stage, const NumberLineLayout &layout);

    LineRef axis() const { return axis_; }
    LineRef tick(int index) const { return ticks_.at(std::size_t(index)); }
    StageLabel *label(int index) const;

    void setTicksVisible(bool visible);
    void setLabelsVisible(bool visible);

private:
    LineRef axis_;
    std::vector<LineRef> ticks_;
    std::vector<std::pair<int, StageLabel *>> labels_;
};

} // namespace quorvane
