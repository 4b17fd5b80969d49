// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small statistics of repeated measurements, for every benchmark.

#include <algorithm>
#include <cstddef>
#include <vector>

namespace bench {

// Reduces a list of measurements to median, p90, minimum and maximum by sorting its own copy; an
// empty list gives all zeros.
struct Stats {
    double median = 0, p90 = 0, min = 0, max = 0;
};

inline Stats Summarise(std::vector<double> values)
{
    Stats s;
    if (values.empty())
        return s;
    std::sort(values.begin(), values.end());
    // Nearest rank without interpolation: for 20 values, 0.5 * 19 + 0.5 picks index 10, and p90
    // truncates 17.6 to 17.
    auto at = [&](double q) {
        return values[std::min(values.size() - 1, std::size_t(q * double(values.size() - 1) + 0.5))];
    };
    s.median = at(0.5);
    s.p90 = at(0.9);
    s.min = values.front();
    s.max = values.back();
    return s;
}

}  // namespace bench
