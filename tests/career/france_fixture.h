// A hand-made French senior pyramid for the tests of the French cups: the
// sixteen divisions with their scopes, and clubs placed by region and district.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "competition/competition.h"
#include "tests/career/pyramid_fixture.h"

constexpr int FR_LIGUE1 = 0, FR_LIGUE2 = 1, FR_LIGUE3 = 2, FR_NATIONAL1 = 3, FR_NATIONAL2 = 4;
constexpr int FR_R1 = 5, FR_R2 = 6, FR_R3 = 7, FR_D1 = 8, FR_D2 = 9, FR_D3 = 10, FR_D4 = 11;

// Ligue 1 to National 2 national, Régional 1 to 3 regional, Départemental 1
// to 8 by district.
inline Pyramid makeFrance() {
    Pyramid p = makePyramid("FRA", 16);
    p.name = "France";
    p.officialFrance = 1;
    for (int t = 0; t < 16; ++t)
        p.tiers[t].scope = t <= FR_NATIONAL2 ? SCOPE_NATIONAL : t <= FR_R3 ? SCOPE_REGIONAL : SCOPE_DISTRICT;
    return p;
}

// A French first team of that region and district, rated `strength`, with a
// stadium named after its index.
inline int frenchClub(WorldFixture& world, int region, float strength = 50, int district = -1) {
    const int t = world.addTeam("FRA");
    Team& team = g_world.teams[t];
    team.region = region;
    team.district = district;
    team.strength = strength;
    team.stadium = "Stade " + std::to_string(t);
    team.town = "Ville " + std::to_string(t);
    return t;
}

inline std::vector<int32_t> frenchClubs(WorldFixture& world, int count, int region, float strength = 50,
                                        int district = -1) {
    std::vector<int32_t> clubs;
    for (int i = 0; i < count; ++i) clubs.push_back(frenchClub(world, region, strength, district));
    return clubs;
}

// A reserve side of the club, of the same place.
inline int reserveSide(WorldFixture& world, int club, float strength = 40) {
    const Team parent = g_world.teams[club];
    const int t = frenchClub(world, parent.region, strength, parent.district);
    g_world.teams[t].parent = club;
    g_world.teams[t].reserveRank = 1;
    return t;
}

// The pool's clubs split into groups of two (small leagues keep the season
// start quick).
inline int addPairedPool(Pyramid& p, int tier, int key, const std::vector<int32_t>& teams) {
    std::vector<std::vector<int32_t>> groups;
    for (size_t i = 0; i < teams.size(); i += 2)
        groups.push_back(std::vector<int32_t>(teams.begin() + i, teams.begin() + std::min(i + 2, teams.size())));
    return addPool(p, tier, key, groups);
}

// True when any per-round entry list of the competition names the team.
inline bool listsTeam(const Competition& comp, int team) {
    for (const auto& round : comp.entrants)
        for (int32_t t : round)
            if (t == team) return true;
    return false;
}
