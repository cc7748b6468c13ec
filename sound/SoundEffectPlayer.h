#pragma once

#include "runtime/program/Narration.h"

#include <memory>

namespace quorvane {

// The real player: Qt Multimedia's sound effect, which starts a WAV file at once. A missing or
// unplayable file simply stays silent.
std::unique_ptr<ClipPlayer> makeSoundEffectPlayer();

} // namespace quorvane
