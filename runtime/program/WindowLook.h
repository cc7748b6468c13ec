#pragma once

namespace quorvane {

// The layouts name the classic Windows faces; map them once, at start, to installed metric
// twins so no window needs to know which faces this machine has.
void installFontSubstitutions();

} // namespace quorvane
