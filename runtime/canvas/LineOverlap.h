#pragma once

#include "runtime/canvas/Stage.h"

#include <optional>
#include <vector>

namespace quorvane {

// Whether `later` lies along `earlier` on one line, over more than a touch at their ends, so
// that painted over it, it would hide it.
bool liesAlong(const StageLine &later, const StageLine &earlier);

// Where two arrows lie on one line, the one painted later is drawn thinner, so the colour of
// the earlier shows on both sides of it: the width to paint `lines[index]` at, or nothing where
// it hides no earlier line of another colour on its layer.
std::optional<double> widthOverEarlier(const std::vector<StageLine> &lines, std::size_t index);

} // namespace quorvane
