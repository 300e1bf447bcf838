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

// What Season::advance returns when it names no fixture (all negative).
constexpr FixtureRef ADVANCE_FINISHED = NO_FIXTURE;   // no open round left; `finished` is set
constexpr FixtureRef ADVANCE_AWARD = -2;              // the year's best-player award was just held
constexpr FixtureRef ADVANCE_STUCK = -3;              // a round can never close; logged, season left as is

constexpr int ADVANCE_PASS_LIMIT = 2000000;           // guard of Season::advance

struct Season {
    std::vector<Competition> competitions;   // creation order: the tie-break of equal dates
    std::vector<int32_t> controlledTeams;    // sides whose matches the player plays himself
    double date = 0;                         // weeks from the first Monday on or after 1 August
    int32_t year = 2026;                     // calendar year in which the season starts
    uint8_t finished = 0;                    // set when no open round is left
    std::vector<std::string> news;           // oldest first
    int32_t spare = 0;                       // saved with the season; nothing reads it
    // A number of its own for every season made and every list of
    // competitions begun anew in one (renewList): what the calendar works out
    // from a season's fixtures is kept under it, never under the list's
    // address, which a later season's list can take again. Not saved.
    uint64_t serial = nextSeasonSerial();

    static uint64_t nextSeasonSerial();
    void renewList() { serial = nextSeasonSerial(); }
    bool isCareerSeason() const;             // this is g_career.season

    // Plays the calendar forward. simulateAll false: up to the player's next
    // match, returned as a fixture (the computer matches of its round that
    // kick off earlier are already played); true: every remaining match, the
    // player's included. Otherwise ADVANCE_FINISHED, ADVANCE_AWARD (call again
    // after the ceremony) or ADVANCE_STUCK. The date never moves backwards.
    FixtureRef advance(bool simulateAll);
    // The player's match in the earliest open round, or NO_FIXTURE; changes nothing.
    FixtureRef peekNext() const;
    // Book-keeping once a fixture has its result (played on the pitch or
    // simulated): career hooks, reserve news, bans and injuries served, match
    // load and, after a simulation under career rules, position learning.
    void recordResult(int competition, int match, bool playedLive);
    // Simulates the other matches of the fixture's round, except those of
    // controlled teams. Bad indices are ignored.
    void finishRoundOthers(int competition, int match);
    // Closes the competition's finished rounds and ends its finished stages
    // (and the competition), calling the career's hooks for its own season.
    void checkRound(int competition);
};

// Set by tests: after each stage end, Season::advance also works out every
// competition's earliest open round in full and adds to g_calendarMisses
// those whose change nobody noted (see noteCompetitionChange), mending its
// calendar and logging each.
extern bool g_calendarCheck;
extern long g_calendarMisses;

// The lowest level (largest tier index) at which the team's area has a pool
// of the pyramid; -1 when none.
int lowestLocalTier(const Pyramid& pyramid, int team);

// True when the team, or its parent club, plays its first season this year:
// an entry of the career's club-debut list has the running year and names it.
bool clubFirstSeason(int team);
