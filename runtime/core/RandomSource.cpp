#include "runtime/core/RandomSource.h"

#include <QTime>
#include <algorithm>
#include <cmath>

namespace quorvane {

namespace {

constexpr std::uint64_t golden = 0x9E3779B97F4A7C15ULL;

// The splitmix64 finaliser: a bijection that spreads every input bit over the whole word.
std::uint64_t mix(std::uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

} // namespace

RandomSource::RandomSource(SecondsSource seconds, std::uint64_t seed)
    : seconds_(std::move(seconds)), state_(seed)
{}

double RandomSource::draw()
{
    state_ += golden;
    // The top 53 bits make every double in [0, 1) on a 2^-53 grid equally likely; 1 is never
    // reached, so floor(n * r + 1) stays within 1..n.
    return static_cast<double>(mix(state_) >> 11) * 0x1.0p-53;
}

int RandomSource::wholeNumber(int upper)
{
    const double r = draw();
    // A count of 0 (an empty table or file) still yields the first entry; a negative count is
    // treated the same so no caller ever gets an index below 1.
    if (upper < 1)
        return 1;
    // n * r + 1 can round up to n + 1 for counts near INT_MAX.
    return static_cast<int>(std::min(std::floor(upper * r + 1), static_cast<double>(upper)));
}

void RandomSource::reseed()
{
    // Folding the seconds into the running state, rather than replacing it, keeps two re-seeds
    // within the same second from replaying the same values. The mix is a bijection of the whole
    // state plus an offset, so back-to-back re-seeds never cancel out either.
    const auto seconds = static_cast<std::uint64_t>(static_cast<std::int64_t>(seconds_()));
    state_ = mix(state_ + golden * (seconds + 1));
}

int RandomSource::systemSeconds()
{
    return QTime::currentTime().second();
}

} // namespace quorvane
