// The season schedule: every competition of the current season and the
// calendar that plays them, plus the small career functions that share its unit.
//
// The career's own season is g_career.season (the first member of Career); the
// schedule recognises it by its address and runs the career hooks only for it.
// Any other Season (a test, a headless run) is played without them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "competition/competition.h"

struct Pyramid;

// A fixture named by one value: the match index in the high 32 bits, the
// competition index in the low 32 bits; -1 none.
using FixtureRef = int64_t;
constexpr FixtureRef NO_FIXTURE = -1;

inline FixtureRef makeFixtureRef(int competition, int match) {
    return (FixtureRef)(((uint64_t)(uint32_t)match << 32) | (uint32_t)competition);
}
inline int fixtureCompetition(FixtureRef ref) { return (int32_t)(uint32_t)((uint64_t)ref & 0xFFFFFFFFu); }
inline int fixtureMatch(FixtureRef ref) { return (int32_t)(uint32_t)((uint64_t)ref >> 32); }

struct Season {
    std::vector<Competition> competitions;   // creation order: the tie-break of equal dates
    std::vector<int32_t> controlledTeams;    // sides whose matches the player plays himself
    double date = 0;                         // weeks from the first Monday on or after 1 August
    int32_t year = 2026;                     // calendar year in which the season starts
    uint8_t finished = 0;                    // set when no open round is left
    std::vector<std::string> news;           // oldest first
    int32_t spare = 0;                       // saved with the season; nothing reads it

    bool isCareerSeason() const;             // this is g_career.season
};

// True when the team, or its parent club, plays its first season this year:
// an entry of the career's club-debut list has the running year and names it.
bool clubFirstSeason(int team);
