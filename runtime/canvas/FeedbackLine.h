#pragma once

#include "runtime/canvas/Stage.h"

namespace quorvane {

// Twips between the feedback box and the answer table's last row above it, and between the box
// and whatever it must stop short of below.
inline constexpr double feedbackGap = 45;

// The line under an answer table that names the likely mistake after a check. Every self test
// puts it in the same place relative to its table: `place` gives its left edge, top and width
// (the table's frame's left and width, just under the last row). It is a box of its own, face
// and thin dark border, lying above the drawing, so it reads as one thing whether it lands in the
// frame's empty bottom strip, over the panel's margin or below the panel. Its height follows its
// caption: what the text needs at its full size, as far down as the stage leaves room.
StageLabel *addFeedbackLine(Stage &stage, const TwipRect &place);

// Tells a right answer from a wrong one by more than its words: praise in a dark green that no
// vector is drawn in (7 : 1 on the line's face), anything else in black.
void ShowVerdict(StageLabel &line, bool praised);

} // namespace quorvane
