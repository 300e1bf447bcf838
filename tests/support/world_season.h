// The first season of a club career on the real world, as a player starts
// it: one league for every group of every pool of every pyramid, and every
// cup the season start makes. Used by the whole-season test and benchmark;
// the caller builds the world first.
#pragma once

#include "career/career.h"
#include "competition/competition.h"
#include "world/pyramid.h"

// The first club of the French top division, -1 when the world has none.
inline int firstFrenchClub() {
    for (const Pyramid& pyramid : g_basePyramids) {
        if (pyramid.key != "FRA" || pyramid.region >= 0) continue;
        const int q = pyramid.poolIndex(0, 0);
        if (q >= 0 && !pyramid.pools[q].teams.empty()) return pyramid.pools[q].teams[0];
    }
    return -1;
}

// Starts a running club career of the first French top-division club in
// g_career; returns the number of league competitions of its first season.
inline int startWorldCareer() {
    g_careerActive = true;
    g_career.newClubCareer(firstFrenchClub(), 2026);
    int leagues = 0;
    for (const Competition& c : g_career.season.competitions) leagues += c.kind == 1;
    return leagues;
}
