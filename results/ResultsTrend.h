#pragma once

#include <optional>
#include <vector>

namespace quorvane {

// How many attempts the trend of the results takes together, and the summary's medians too.
constexpr int trendSpan = 5;

// For each value, the median of it and the ones just before it, `trendSpan` places in all,
// leaving out the places without a value (an answer whose error could not be read); nothing
// where none of them has one. A single wild answer moves the median little, so a run of
// attempts reads as a trend rather than as spikes.
std::vector<std::optional<double>>
TrailingMedians(const std::vector<std::optional<double>> &values);

} // namespace quorvane
