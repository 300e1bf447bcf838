// Small hand-made pyramids for the career tests, built on a WorldFixture's
// hand-made world.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/world_fixture.h"
#include "world/pyramid.h"

// A pyramid of `tierCount` divisions of national scope named "Division 1"...
inline Pyramid makePyramid(const char* key, int tierCount, int region = -1) {
    Pyramid p;
    p.key = key;
    p.name = key;
    p.region = region;
    for (int t = 0; t < tierCount; ++t) {
        TierConf tier;
        tier.name = "Division " + std::to_string(t + 1);
        p.tiers.push_back(tier);
    }
    return p;
}

// Appends a pool of `tier` and geographic `key` holding those groups (its team
// list is the groups' teams in order); returns its index.
inline int addPool(Pyramid& p, int tier, int key, std::vector<std::vector<int32_t>> groups) {
    Pool pool;
    pool.tier = tier;
    pool.key = key;
    for (const auto& group : groups) pool.teams.insert(pool.teams.end(), group.begin(), group.end());
    pool.groups = std::move(groups);
    pool.groupCount = std::max<int>(1, (int)pool.groups.size());
    p.pools.push_back(std::move(pool));
    return (int)p.pools.size() - 1;
}

// `count` new clubs of that nation code.
inline std::vector<int32_t> addClubs(WorldFixture& world, int count, const char* nation = "FRA") {
    std::vector<int32_t> clubs;
    for (int i = 0; i < count; ++i) clubs.push_back(world.addTeam(nation));
    return clubs;
}

// The leagues among the season's competitions (the season start adds cups).
inline size_t leagueCount(const Season& season) {
    size_t n = 0;
    for (const Competition& c : season.competitions) n += c.kind == 1;   // kind 1: a league of a pyramid
    return n;
}

// Plays the current stage of a competition of the career's season, the
// first-named side of every tie winning (2-0 in a first leg or single match,
// 0-0 in a second leg), and lets the schedule close it, hooks included.
inline void playCurrentStage(int index) {
    Competition& c = g_career.season.competitions.at(index);
    for (const Round& round : c.stages[c.currentStage].rounds)
        for (int32_t m : round.matches) {
            c.matches[m].homeGoals = c.matches[m].leg == 0 ? 2 : 0;
            c.matches[m].awayGoals = 0;
            c.matches[m].played = 1;
        }
    g_career.season.checkRound(index);
}
