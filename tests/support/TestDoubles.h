#pragma once

#include "runtime/core/Clock.h"
#include "runtime/core/RandomSource.h"
#include "runtime/program/Narration.h"

#include <QString>
#include <vector>

namespace quorvane::testing {

// A clip as a player was asked to play it, and when by its clock.
struct PlayedClip
{
    QString path;
    double at;
};

// Plays nothing; logs each clip it is given, and counts the stops.
class RecordingPlayer final : public ClipPlayer
{
public:
    RecordingPlayer(std::vector<PlayedClip> &log, const Clock &clock) : log_(log), clock_(clock) {}
    void play(const QString &path) override { log_.push_back({path, clock_.now()}); }
    void stop() override { ++stops; }
    int stops = 0;

private:
    std::vector<PlayedClip> &log_;
    const Clock &clock_;
};

// Beeps in silence, counting.
class CountingBeeper final : public Beeper
{
public:
    void beep() override { ++count; }
    int count = 0;
};

} // namespace quorvane::testing
