/*
 * Bounded draws and shuffling on top of next(); both advance the generator's state.
 */
#include "world/rng.h"

#include <cstddef>
#include <utility>

constinit Rng g_rng(0xC0FFEE);

uint64_t Rng::below(uint64_t n) {
    if (n == 0) return 0;   // an empty range: nothing to draw
    return next() % n;
}

void Rng::shuffle(std::vector<int>& v) {
    // Vectors of fewer than two items draw nothing.
    for (std::size_t i = v.size(); i >= 2; --i) {
        std::size_t j = next() % i;
        std::swap(v[i - 1], v[j]);
    }
}
