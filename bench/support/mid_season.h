// The real world in the middle of a club career's first season, for the
// benchmarks of the career screens.
#pragma once

#include <cstddef>
#include <utility>

#include "app/career_screens/hub.h"
#include "app/career_screens/hub_checks.h"
#include "app/career_screens/user_matches.h"
#include "app/shell.h"
#include "app/test_blocks.h"
#include "bench/support/kept_globals.h"
#include "career/career.h"
#include "competition/season.h"
#include "tests/support/world_season.h"
#include "world/rng.h"
#include "world/world.h"

// The real world and a French club career played as the hub plays it up to
// week 20 (December), the user's matches simulated: the career of the club
// named `club`, else of the first French club. Restores the world and the
// career it replaced when it goes.
struct MidSeason {
    KeptGlobals kept;

    explicit MidSeason(const char* club = nullptr) {
        if (club) {
            freshWorld();
            g_careerActive = true;
            g_career.newClubCareer(requireTeam(club), 2026);
        } else {
            freshWorldCareer();
        }
        while (g_career.season.date < 20) {
            const FixtureRef next = g_career.season.advance(false);
            if (next == ADVANCE_AWARD) continue;
            if (next < 0) break;
            g_pending = {fixtureCompetition(next), fixtureMatch(next)};
            simulateUserMatch();
            monthlyAwards();
        }
        g_pending = {-1, -1};
        g_needAdvance = false;
        ++g_lvlStampCounter;
    }
    ~MidSeason() { ++g_lvlStampCounter; }   // the labels are made again for the world given back
    static size_t fixtures() {
        size_t n = 0;
        for (const Competition& c : g_career.season.competitions) n += c.matches.size();
        return n;
    }
};
