#include "world/rng.h"

#include <cstddef>
#include <utility>

Rng g_rng(0xC0FFEE);

uint64_t Rng::next() {
    state += 0x9E3779B97F4A7C15ull;
    uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

float Rng::uniform() {
    return static_cast<float>(next() >> 40) * (1.0f / 16777216.0f);
}

uint64_t Rng::below(uint64_t n) {
    return next() % n;
}

void Rng::shuffle(std::vector<int>& v) {
    for (std::size_t i = v.size(); i >= 2; --i) {
        std::size_t j = next() % i;
        std::swap(v[i - 1], v[j]);
    }
}
