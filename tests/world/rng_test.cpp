/*
 * Pins the random generator's exact output and how many draws its helpers take. Several tests
 * start two generators from one seed, one using the helper and the other plain next() calls, so an
 * extra or missing draw puts the pair out of step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "world/rng.h"

TEST(Rng, SplitMix64ReferenceSequence) {
    Rng r(1234567);
    const uint64_t expected[] = {6457827717110365317ull, 3203168211198807973ull,
                                 9817491932198370423ull, 4593380528125082431ull,
                                 16408922859458223821ull};
    for (uint64_t e : expected) EXPECT_EQ(r.next(), e);
}

TEST(Rng, SeedZeroIsGoldenRatioSeed) {
    // SplitMix64 itself would run from state 0, so equal streams mean the constructor swaps a zero
    // seed for this constant.
    Rng a(0), b(0x9E3779B97F4A7C15ull);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.next(), b.next());
}

TEST(Rng, DrawAheadIsTheDrawAfterThatManyAndLeavesTheStream) {
    const Rng stream(1234567);
    Rng walked = stream;
    for (uint64_t earlier = 0; earlier < 5; ++earlier) EXPECT_EQ(stream.drawAhead(earlier), walked.next()) << earlier;
    EXPECT_EQ(stream.state, 1234567u);
}

// g_rng is set before any code runs, so this reads it before any test draws.
static const uint64_t g_rngAtLoad = g_rng.state;

TEST(Rng, GlobalStartsAtCoffee) {
    EXPECT_EQ(g_rngAtLoad, 12648430u);
}

TEST(Rng, UniformAndBelowDeriveFromNext) {
    Rng a(99), b(99);
    for (int i = 0; i < 100; ++i) {
        uint64_t n = b.next();
        float u = a.uniform();
        // The shift keeps the top 24 bits, which a float holds exactly; the largest result is
        // 16777215 / 16777216, still below 1.
        EXPECT_EQ(u, (float)(n >> 40) * (1.0f / 16777216.0f));
        EXPECT_GE(u, 0.0f);
        EXPECT_LT(u, 1.0f);
    }
    for (uint64_t n : {1ull, 2ull, 7ull, 1000ull}) {
        uint64_t raw = b.next();
        EXPECT_EQ(a.below(n), raw % n);
    }
}

// An empty range has nothing to draw from: 0, and the generator stays put.
TEST(Rng, BelowZeroIsZeroAndDrawsNothing) {
    Rng r(5);
    const uint64_t before = r.state;
    EXPECT_EQ(r.below(0), 0u);
    EXPECT_EQ(r.state, before);
}

TEST(Rng, ShuffleIsFisherYatesFromTheBack) {
    Rng a(7), b(7);
    std::vector<int> v = {0, 1, 2, 3, 4, 5};
    std::vector<int> expect = v;
    // Six elements take five draws, modulo 6, 5, 4, 3 and 2. Changing the direction or the modulus
    // would change seeded shuffles.
    for (size_t i = expect.size(); i >= 2; --i) std::swap(expect[i - 1], expect[b.next() % i]);
    a.shuffle(v);
    EXPECT_EQ(v, expect);
    EXPECT_TRUE(std::is_permutation(v.begin(), v.end(), std::vector<int>{0, 1, 2, 3, 4, 5}.begin()));
}

TEST(Rng, ShortShufflesDrawNothing) {
    for (std::vector<int> v : {std::vector<int>{}, std::vector<int>{5}}) {
        Rng r(42);
        uint64_t before = r.state;
        r.shuffle(v);
        EXPECT_EQ(r.state, before);
    }
}
