#pragma once

#include "runtime/stage/Stage.h"

namespace quorvane {

// Places `label` (a label of `stage` in `font`, sized to its caption) beside `anchor`, on the
// side `degrees` (above +x) points to, and moves it further that way, a step at a time, until
// it covers no other text shown on the stage. It never leaves the stage.
void PlaceClearOfText(Stage &stage, StageLabel &label, const FontSpec &font, QPointF anchor,
                      double degrees);

} // namespace quorvane
