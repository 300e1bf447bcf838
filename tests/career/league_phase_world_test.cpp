// Five seasons of a club career on the real world with the league-phase
// European cups, every match simulated: each season the three cups run from
// their qualifying rounds to a winner through 36-club league phases, every
// route between them applies once, no club plays in two cups but by being
// sent down, and the holders and places move on at each change. The first
// season is saved and loaded while the Ligue Europa waits for its first
// clubs and again during the Champions League's league phase.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "career/career.h"
#include "career/international/league_phase.h"
#include "career/save/raw_save.h"
#include "competition/simulation.h"
#include "tests/support/world_fixture.h"
#include "tests/support/world_season.h"
#include "world/rng.h"

namespace {

// Every club that played a match of the cup.
std::set<int32_t> playersOf(const Competition& c) {
    std::set<int32_t> teams;
    for (const MatchRes& m : c.matches) teams.insert({m.home, m.away});
    teams.erase(-1);
    return teams;
}

const Stage* leaguePhaseOf(const Competition& c) {
    for (const Stage& s : c.stages)
        if (s.type == STAGE_LEAGUE_PHASE) return &s;
    return nullptr;
}

// Saves the running career and loads it back.
void saveAndLoad() {
    const std::string bytes = rawSaveBytes(g_career);
    ASSERT_FALSE(bytes.empty());
    ASSERT_TRUE(rawLoadBytes(g_career, bytes));
}

// Plays the season to its end; the player's matches are simulated as the
// others. `during` runs before each of them.
void playLeaguePhaseSeason(const std::function<void()>& during) {
    for (;;) {
        const FixtureRef r = g_career.season.advance(false);
        if (r == ADVANCE_AWARD) continue;
        ASSERT_NE(r, ADVANCE_STUCK);
        if (r < 0) return;
        during();
        Season& season = g_career.season;
        const int c = fixtureCompetition(r), m = fixtureMatch(r);
        simulateMatch(season.competitions[c].matches[m], &season.competitions[c]);
        season.recordResult(c, m, false);
        season.finishRoundOthers(c, m);
        season.checkRound(c);
    }
}

// The three cups of a finished season.
void checkCups(int season) {
    const Season& s = g_career.season;
    const int indices[3] = {g_career.uclComp, g_career.uelComp, g_career.ueclComp};
    std::set<int32_t> inLeaguePhases;
    for (int k = 0; k < 3; ++k) {
        ASSERT_GE(indices[k], 0);
        const Competition& cup = s.competitions[indices[k]];
        SCOPED_TRACE(cup.name);
        EXPECT_EQ(cup.format, FMT_LEAGUE_PHASE);
        EXPECT_TRUE(cup.finished);
        EXPECT_TRUE(g_world.validTeam(cup.winner));
        EXPECT_EQ(cup.finalOrder, std::vector<int32_t>{cup.winner});
        const Stage* phase = leaguePhaseOf(cup);
        ASSERT_NE(phase, nullptr);
        ASSERT_EQ(phase->groups.size(), 1u);
        EXPECT_EQ(phase->groups[0].size(), 36u);
        for (int32_t t : phase->groups[0]) EXPECT_TRUE(inLeaguePhases.insert(t).second) << g_world.teams[t].name;
        EXPECT_EQ(cup.stages.back().name, "Finale");
        EXPECT_EQ(cup.deferredStage, -1);

        // The clubs the reserve list gave.
        const int L = leagueStageNumber(cup);
        std::vector<std::string> called;
        for (int32_t t : phase->groups[0]) {
            bool entered = false;
            for (int st = 0; st <= L && st < (int)cup.entrants.size(); ++st) entered = entered || listed(cup.entrants[st], t);
            if (!entered) called.push_back(g_world.teams[t].name);
        }
        std::cout << "season " << season << ", " << cup.name << ": " << called.size() << " from the reserve list";
        for (const std::string& name : called) std::cout << " | " << name;
        std::cout << "\n";
    }
    // Every route applied, once.
    EXPECT_EQ(s.competitions[g_career.uelComp].readyStages, 0b111);
    EXPECT_EQ(s.competitions[g_career.ueclComp].readyStages, 0b11010);
    struct Route {
        int from, fromStage, to, toStage;
    };
    const Route routes[] = {{indices[0], 0, indices[2], 1}, {indices[0], 1, indices[1], 0},
                            {indices[0], 2, indices[1], 1}, {indices[0], 3, indices[1], 2},
                            {indices[1], 0, indices[2], 3}, {indices[1], 1, indices[2], 4}};
    for (const Route& r : routes) {
        const Competition& to = s.competitions[r.to];
        for (int32_t loser : newEuroLosers(s.competitions[r.from], r.fromStage))
            EXPECT_EQ(std::count(to.entrants.at(r.toStage).begin(), to.entrants.at(r.toStage).end(), loser), 1)
                << g_world.teams[loser].name;
    }
    // A club plays in a second cup only after a bigger one knocked it out
    // of a qualifying round.
    for (int big = 0; big < 3; ++big)
        for (int small = big + 1; small < 3; ++small) {
            const Competition& from = s.competitions[indices[big]];
            std::set<int32_t> sent;
            for (int st = 0; st < leagueStageNumber(from); ++st)
                for (int32_t t : newEuroLosers(from, st)) sent.insert(t);
            const std::set<int32_t> second = playersOf(s.competitions[indices[small]]);
            for (int32_t t : playersOf(from))
                if (second.count(t)) {
                    EXPECT_TRUE(sent.count(t)) << g_world.teams[t].name;
                }
        }
}

}  // namespace

TEST(LeaguePhaseWorld, FiveSeasonsOfTheLeaguePhaseCups) {
    BuiltWorldFixture fixture;
    RngGuard rng;
    g_rng = Rng(0xC0FFEE);
    g_career.opts[OPT_LEAGUE_PHASE] = 1;
    ASSERT_GT(startWorldCareer(), 0);
    ASSERT_EQ(g_career.opts[OPT_LEAGUE_PHASE], 1);
    EXPECT_EQ(g_career.newEuroSpots.lists[4].size(), 29u);
    EXPECT_EQ(g_career.ueclHolder, -1);

    // Saved while the Ligue Europa waits for the Champions League's clubs.
    ASSERT_EQ(g_career.season.competitions.at(g_career.uelComp).deferredStage, 0);
    saveAndLoad();
    ASSERT_EQ(g_career.season.competitions.at(g_career.uelComp).deferredStage, 0);

    for (int season = 1; season <= 5; ++season) {
        SCOPED_TRACE(season);
        bool savedInLeaguePhase = season != 1;
        playLeaguePhaseSeason([&] {
            const Competition& c1 = g_career.season.competitions[g_career.uclComp];
            if (savedInLeaguePhase || c1.stages.empty() || c1.stages[c1.currentStage].type != STAGE_LEAGUE_PHASE)
                return;
            savedInLeaguePhase = true;
            saveAndLoad();
        });
        if (season == 1) {
            EXPECT_TRUE(savedInLeaguePhase);
        }
        checkCups(season);
        // The Ligue Europa's paused first round was drawn once.
        const Competition& c3 = g_career.season.competitions[g_career.uelComp];
        EXPECT_EQ(std::count_if(c3.stages.begin(), c3.stages.end(),
                                [](const Stage& st) { return st.name == "3e tour de qualification"; }),
                  1);

        const int32_t winners[3] = {g_career.season.competitions[g_career.uclComp].winner,
                                    c3.winner, g_career.season.competitions[g_career.ueclComp].winner};
        const NewEuroSpots before = g_career.newEuroSpots;
        g_career.endSeason();
        EXPECT_EQ(g_career.uclHolder, winners[0]);
        EXPECT_EQ(g_career.uelHolder, winners[1]);
        EXPECT_EQ(g_career.ueclHolder, winners[2]);
        EXPECT_NE(g_career.newEuroSpots.lists[4], before.lists[4]);
        EXPECT_EQ(g_career.newEuroSpots.lists[4].at(0), winners[0]);
    }
}
