// The running career: g_career.
//
// Only the fields the world, the competitions and the schedule read are here
// so far; the career's season cycle adds the rest. The Season is the first
// member: the schedule tells the career's season apart by that identity.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "competition/season.h"
#include "world/pyramid.h"

// A country's coefficient record: five seasons of points, oldest first.
struct UefaCountry {
    std::string code;
    float seasons[5] = {};
};

// One held edition of the annual best-player award.
struct BallonEdition {
    int32_t year = 0;
};

enum CareerMode : int32_t { MODE_CLUB = 0, MODE_NATIONAL = 1, MODE_CUSTOM = 2 };

struct Career {
    Season season;                   // the season schedule; must stay the first member

    // Mode ---------------------------------------------------------------------
    int32_t mode = MODE_CLUB;        // 0 club, 1 national team, 2 custom competition
    bool coachMode = false;          // national-team coach career
    bool euroCupsOnly = false;       // European-cups-only career
    bool careerRulesOff = false;     // setting: plain rules even in a club career
    bool sportingCareer = false;     // the sporting-director career is active
    int32_t userClub = -1;           // team index, -1 none
    int32_t tournamentType = 0;      // national-team career: 7 and 11 are Olympic
    int32_t trainingIntensity = 1;   // 0 light, 1 normal, 2 intense
    int32_t year = 2026;             // the running season's first year

    // Options: 0 league cup, 1 away goals in European ties, 2 national-cup extra
    // time by the country's rules, 3 league-phase European format, 4 league mode
    // without management, 5 manager's private life, 6 referee bribes, 7 unused.
    uint8_t opts[8] = {1, 1, 1, 0, 0, 0, 0, 0};

    // World state of the career ---------------------------------------------------
    std::vector<Pyramid> pyramids;           // the career's copy of the base pyramids
    std::vector<int32_t> nationalCups;       // registered national cups outside France
    std::vector<UefaCountry> uefaCountries;  // country coefficients
    std::vector<std::pair<int32_t, int32_t>> clubDebuts;  // (club, season year)
    std::vector<BallonEdition> ballonEditions;

    // Not saved: rebuilt at every season start and load.
    std::vector<int32_t> levelCache;         // league level per team, 99 none

    // Club management (club/) ------------------------------------------------------------
    int staffLevel(int role) const;          // best level 1..5 of the staff holding the role, 0 vacant

    // Career extensions (club/extensions/): per-fixture hooks, each a no-op for a
    // fixture it has already seen and outside a plain club career.
    void museumMatch(int competition, int match);             // both clubs' museums record the fixture
    void museumEvents(int competition, int match);            // museum player entries from its events
    void supportersPrepareMatch(int competition, int match, int side);  // home atmosphere, once
    void supportersOnMatchEnd(int competition, int match);    // supporters' mood after the result
    void personalityMatchEnd(int competition, int match);     // players' relations after the result
    void sportingMatch(int competition, int match);           // sporting-director career's result hook
    void sportingPrepare(int team);                           // computer coach's line-up before a simulation

    // Best-player award (career/save/ballon) ---------------------------------------------
    bool ballonEnabled() const;              // the award runs in this career
    bool ballonTick();                       // holds this year's edition when due; true when just held

    // Club debuts (competition/season) ------------------------------------------------------
    void markClubDebut(int club, int year);  // records a club's first season once
};

extern Career g_career;
// A career is running: set when one is started or loaded, cleared when the
// player leaves it for the main menu. Outside a career (friendlies from the
// main menu) every match plays by the plain rules.
extern bool g_careerActive;

// League level of a team in the career's pyramids: 0 top division, larger is
// lower; 99 for no team, an index past the cache or a team in no pyramid.
int teamLevel(int team);
