// The match generators.
#include "match/match.h"

MatchRng g_matchRng;

// R and R2 get two different states mixed from the seed, so a benchmark or a
// test that seeds them starts from a known place whatever ran before.
void seedMatchRng(uint64_t seed) {
    Rng mix(seed);
    g_matchRng.R = Rng(mix.next());
    g_matchRng.R2 = Rng(mix.next());
    g_matchRng.offsideHalfStep = 0;
}
