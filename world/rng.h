// The program's random generator: a 64-bit SplitMix64.
//
// g_rng is the shared instance (competition draws, quick simulations, youth
// intakes); per-team and per-player choices build their own Rng from a seed
// derived from an identifier so that the world comes out the same every time.
#pragma once

#include <cstdint>
#include <vector>

struct Rng {
    uint64_t state = 0x9E3779B97F4A7C15ull;

    constexpr Rng() = default;
    constexpr explicit Rng(uint64_t seed) : state(seed ? seed : 0x9E3779B97F4A7C15ull) {}

    uint64_t next();               // inline below: simulations draw it constantly
    // The draw next() gives after `earlier` other draws, without moving the
    // state: draws far apart in a stream made side by side.
    uint64_t drawAhead(uint64_t earlier) const;
    float uniform();               // [0, 1), 24 bits of resolution
    uint64_t below(uint64_t n);    // [0, n); 0 for n = 0, drawing nothing
    void shuffle(std::vector<int>& v);  // Fisher-Yates from the back
};

// Shared generator; starts at 0xC0FFEE (set before any code runs). Not saved
// with a career.
extern Rng g_rng;

inline uint64_t Rng::next() {
    state += 0x9E3779B97F4A7C15ull;   // each draw's step
    uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

inline uint64_t Rng::drawAhead(uint64_t earlier) const {
    Rng at;
    at.state = state + earlier * 0x9E3779B97F4A7C15ull;   // `earlier` steps on
    return at.next();
}

inline float Rng::uniform() {
    return static_cast<float>(next() >> 40) * (1.0f / 16777216.0f);
}
