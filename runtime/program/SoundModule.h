#pragma once

#include "runtime/program/Narration.h"

#include <QtPlugin>
#include <memory>

namespace quorvane {

// The entry point of the sound module, which the program loads with the first clip it plays:
// the audio libraries then stay out of its start, and out of a run that plays nothing.
class SoundModule
{
public:
    virtual ~SoundModule() = default;
    virtual std::unique_ptr<ClipPlayer> makePlayer() = 0;
};

} // namespace quorvane

#define QUORVANE_SOUND_MODULE_IID "example.tolvenbrook.Quorvane.SoundModule/1"
Q_DECLARE_INTERFACE(quorvane::SoundModule, QUORVANE_SOUND_MODULE_IID)
