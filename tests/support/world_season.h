// The first season of a club career on the real world, as a player starts
// it: one league for every group of every pool of every pyramid, and every
// cup the season start makes. Used by the whole-season test and benchmark;
// the caller builds the world first.
#pragma once

#include <cstdint>
#include <cstring>

#include "career/career.h"
#include "competition/competition.h"
#include "world/pyramid.h"
#include "world/rng.h"
#include "world/world.h"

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

// A 32-bit digest of everything a season leaves behind: every fixture's
// result, every event, every competition's outcome, every generated player's
// condition, morale, position knowledge and counters, each team's last match
// and the shared generator. A change meant only to make the season faster
// must leave it as it was. (32 bits, so that a benchmark counter shows it exactly.)
inline uint32_t seasonHash() {
    uint64_t h = 0xCBF29CE484222325ull;
    auto mix = [&h](const void* data, size_t size) {
        const unsigned char* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) h = (h ^ bytes[i]) * 0x100000001B3ull;
    };
    auto value = [&mix](auto v) { mix(&v, sizeof v); };
    for (const Competition& c : g_career.season.competitions) {
        for (const MatchRes& m : c.matches) {
            value(m.home), value(m.away), value(m.homeGoals), value(m.awayGoals);
            value(m.homePens), value(m.awayPens), value(m.extraTime), value(m.played);
        }
        for (const MEv& e : c.events) mix(&e, sizeof e);
        value(c.winner), value(c.finished);
        for (int32_t t : c.finalOrder) value(t);
    }
    for (const Team& t : g_world.teams) {
        if (!t.squadReady) continue;
        value(t.lastMatchDate);
        for (const Player& p : t.squad) {
            value(p.id), value(p.condition), value(p.morale), value(p.naturalPos), value(p.foot);
            mix(p.familiarity, sizeof p.familiarity);
            mix(p.learnPoints, sizeof p.learnPoints);
            value(p.apps), value(p.goals), value(p.assists), value(p.yellows), value(p.suspension);
            value(p.injury), value(p.yellowsOfSeason), value(p.redsOfSeason);
        }
    }
    value(g_rng.state);
    return (uint32_t)(h ^ (h >> 32));
}
