// The value below which AFraccao of the values lie (nearest rank), for the benchmarks' tables.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace ombrix {

inline double Percentil(std::vector<double> AValores, double AFraccao) {
    std::sort(AValores.begin(), AValores.end());
    const auto i =
        static_cast<std::size_t>(AFraccao * static_cast<double>(AValores.size() - 1) + 0.5);
    return AValores[std::min(i, AValores.size() - 1)];
}

} // namespace ombrix
