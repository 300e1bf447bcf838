// A club career season played as the hub and the result path play it, with
// no action of the user: the calendar advances to the user's next match, the
// transfer press and the monthly cycle run, the user's match is simulated and
// recorded with its club money, and the round is checked, until the season is
// over. Each club-money call can be watched. Used by the club finances' world
// test and benchmark; the caller starts the career.
#pragma once

#include <functional>

#include "career/career.h"
#include "competition/events.h"
#include "competition/season.h"
#include "competition/simulation.h"

// Which club-money step a watcher is told about.
enum class ClubStep { Tick, AfterMatch };

// Plays the season to its end; `around` (when given) runs each club-money
// call between its own before and after work: around(step, call).
inline void driveClubSeason(const std::function<void(ClubStep, const std::function<void()>&)>& around = nullptr) {
    Career& career = g_career;
    Season& season = career.season;
    auto run = [&around](ClubStep step, const std::function<void()>& call) {
        if (around)
            around(step, call);
        else
            call();
    };
    for (int guard = 0; guard < 100000; ++guard) {
        const FixtureRef next = season.advance(false);
        career.mercatoPress();
        run(ClubStep::Tick, [&career] { career.mgrTick(); });
        if (next == ADVANCE_AWARD) continue;
        if (next < 0) return;
        const int c = fixtureCompetition(next), m = fixtureMatch(next);
        {
            Competition& comp = season.competitions[c];
            simulateMatch(comp.matches[m], &comp);
        }
        season.recordResult(c, m, false);
        genMatchEvents(season.competitions[c], m);
        season.finishRoundOthers(c, m);
        run(ClubStep::AfterMatch, [&career, c, m] { career.mgrAfterMatch(c, m); });
        season.checkRound(c);
    }
}
