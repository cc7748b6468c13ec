#pragma once

#include "runtime/canvas/Stage.h"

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

} // namespace quorvane
