/*
 * Slides a window of at most `trendSpan` places along the list and takes the median of the values
 * present in it.
 */
#include "results/ResultsTrend.h"

#include <algorithm>

namespace quorvane {

std::vector<std::optional<double>> TrailingMedians(const std::vector<std::optional<double>> &values)
{
    std::vector<std::optional<double>> medians;
    medians.reserve(values.size());
    std::vector<double> window;
    for (size_t at = 0; at < values.size(); ++at) {
        window.clear();
        // At place 6 the window starts at 6 + 1 - 5 = 2. Comparing before subtracting keeps the
        // unsigned index from wrapping at the first places.
        const size_t first = at + 1 >= trendSpan ? at + 1 - trendSpan : 0;
        for (size_t n = first; n <= at; ++n) {
            if (values[n])
                window.push_back(*values[n]);
        }
        if (window.empty()) {
            medians.emplace_back();
            continue;
        }
        std::sort(window.begin(), window.end());
        const size_t middle = window.size() / 2;
        medians.emplace_back(window.size() % 2 == 1 ? window[middle]
                                                    : (window[middle - 1] + window[middle]) / 2);
    }
    return medians;
}

} // namespace quorvane
