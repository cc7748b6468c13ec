#pragma once

#include "runtime/canvas/Stage.h"

#include <initializer_list>

namespace quorvane {

// Moves both ends of each line by (dx, dy) twips: one frame of a slide of lines that are not
// an Arrow (a guide line travelling with its arrow, a head of its own length).
void shiftLines(std::initializer_list<LineRef> lines, double dx, double dy);

// Puts `copy` on the end points of `original`; its look and visibility stay its own.
void copyEnds(LineRef copy, LineRef original);

} // namespace quorvane
