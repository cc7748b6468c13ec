#pragma once

#include <cstdint>
#include <functional>

namespace quorvane {

// The program's one pseudo-random generator. Re-seeding mixes the seconds of the time of day
// into the running state, so two re-seeds within the same second still give new values.
class RandomSource
{
public:
    using SecondsSource = std::function<int()>; // seconds of the time of day, 0 to 59

    explicit RandomSource(SecondsSource seconds = systemSeconds,
                          std::uint64_t seed = 0x9E3779B97F4A7C15ULL);

    double draw();              // uniform, 0 <= r < 1
    int wholeNumber(int upper); // floor(upper * r + 1): 1 to upper
    void reseed();

    static int systemSeconds();

private:
    SecondsSource seconds_;
    std::uint64_t state_;
};

// The system beep, behind an interface so tests can count beeps.
class Beeper
{
public:
    virtual ~Beeper() = default;
    virtual void beep() = 0;
};

} // namespace quorvane
