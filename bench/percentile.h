// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The figure below which a share `p` (0..1) of the samples lie, by the nearest rank; the value
// type's zero for no samples. Percentile(samples, 0.5) is the median.

#include <algorithm>
#include <cstddef>
#include <vector>

template<class T> T Percentile(std::vector<T> samples, double p) {
    if (samples.empty())
        return T{};
    std::sort(samples.begin(), samples.end());
    const auto at = static_cast<size_t>(p * static_cast<double>(samples.size() - 1) + 0.5);
    return samples[std::min(at, samples.size() - 1)];
}
