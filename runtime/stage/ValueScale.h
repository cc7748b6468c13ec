#pragma once

#include "runtime/stage/Stage.h"

namespace quorvane {

// The "Relative Value Scale" under every vector stage: the axis, 24 tick lines and the number
// labels, 0 to 20 or (opposite directions) -10 to 10.
enum class ScaleRange
{
    ZeroToTwenty,
    MinusTenToTen
};

void addValueScale(Stage &stage, ScaleRange range);

// x of the scale's zero: where the tails of the vectors stand.
constexpr double zeroX(ScaleRange range)
{
    return range == ScaleRange::ZeroToTwenty ? 960 : 6000;
}

// x of the scale's tick Line2(index), 0 to 23. Tick 21 is the stray segment that lies off the
// stage, so it has no place on the axis.
double scaleTickX(int index);

} // namespace quorvane
