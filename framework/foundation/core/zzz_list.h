// framework/foundation/core/zzz_list.h - list helpers.
//
//   ZzzList::Shuffle(spawnPoints);   // Fisher-Yates from the end, engine random numbers
#pragma once

#include <utility>
#include <vector>

#include "engine/core/random.h"

namespace Veskor::Framework {

class ZzzList {
public:
    ZzzList() = delete;

    // Draws no number for fewer than two entries.
    template <class T> static void Shuffle(std::vector<T>& _list) {
        int n = static_cast<int>(_list.size());
        while (n > 1) {
            const int k = engine::Random::Range(0, n);
            --n;
            using std::swap;
            swap(_list[static_cast<size_t>(k)], _list[static_cast<size_t>(n)]);
        }
    }
};

} // namespace Veskor::Framework
