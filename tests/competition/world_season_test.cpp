#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "competition/comp_internal.h"
#include "competition/events.h"
#include "competition/kickoff.h"
#include "competition/season.h"
#include "competition/simulation.h"
#include "tests/support/world_fixture.h"
#include "tests/support/world_season.h"

namespace {

constexpr int64_t WEEK_MINUTES = 7 * 1440;

// Where a fixture shows on the calendar: minutes from Monday of week 0.
int64_t shownAt(int c, int m) {
    const Competition& comp = g_career.season.competitions[c];
    const RoundPos pos = roundPosOf(comp, m);
    const double date = comp.stages[pos.stage].rounds[pos.round].date;
    return (int64_t)std::floor(date) * WEEK_MINUTES + kickoffMinutes(c, m);
}

// A knock-out cup of the four strongest clubs of eight top divisions whose
// leagues play one round a week, on Tuesday and Wednesday nights. Its rounds
// are dated late in their weeks (x.95), after the league round of the week,
// but they show before that round's weekend; they keep out of the weeks of
// the league cup, the French cup's national phase and the European cups,
// whose midweek rounds these clubs also play.
int addNightCup(std::vector<int32_t>& clubs) {
    std::set<std::string> keys = {"ENG", "ESP", "ITA", "GER", "FRA", "POR", "NED", "BEL"};
    for (const Pyramid& pyramid : g_career.pyramids) {
        if (!keys.erase(pyramid.key)) continue;
        for (const Pool& pool : pyramid.pools) {
            if (pool.tier != 0) continue;
            std::vector<int32_t> teams = pool.teams;
            std::stable_sort(teams.begin(), teams.end(), [](int32_t a, int32_t b) {
                return g_world.teams[a].strength > g_world.teams[b].strength;
            });
            clubs.insert(clubs.end(), teams.begin(), teams.begin() + std::min<size_t>(4, teams.size()));
            break;
        }
    }
    Competition cup;
    cup.name = cup.shortName = "Coupe des nuits";
    cup.kind = 3;
    cup.format = FMT_CUP;
    cup.stageDates = {5.95, 10.95, 21.95, 27.95, 33.95};
    cup.cupRound(0, clubs);
    g_career.season.competitions.push_back(std::move(cup));
    return (int)g_career.season.competitions.size() - 1;
}

}  // namespace

// The first season of a club career on the real world and a knock-out cup,
// played to the end as a player would see them: the cup's clubs are the
// player's, so each of their matches is handed out in turn by the schedule
// and played like the player's own. A fan checks that every competition ends
// with its winner (the regional rounds with their qualifiers), that goals per
// match look like football, that a club's kick-offs, in the order its matches
// are played, never go back and never fall twice on one day, and that nobody
// plays on in a cup he has left. The calendar checks after every stage end
// that it missed no competition the stage's end or the career changed.
TEST(WorldSeason, PlaysAsAFanExpects) {
    BuiltWorldFixture fixture;
    struct CalendarCheck {
        CalendarCheck() { g_calendarCheck = true, g_calendarMisses = 0; }
        ~CalendarCheck() { g_calendarCheck = false; }
    } calendarCheck;
    const int leagues = startWorldCareer();
    ASSERT_GT(leagues, 0);
    std::vector<int32_t> clubs;
    const int cupIndex = addNightCup(clubs);
    ASSERT_EQ(clubs.size(), 32u);

    Season& season = g_career.season;
    season.controlledTeams = clubs;
    std::map<int32_t, std::vector<int64_t>> playedAt;   // the player's clubs, in play order
    FixtureRef r;
    int handedOut = 0;
    while ((r = season.advance(false)) >= 0 || r == ADVANCE_AWARD) {
        if (r == ADVANCE_AWARD) continue;
        const int c = fixtureCompetition(r), m = fixtureMatch(r);
        const MatchRes& match = season.competitions[c].matches[m];
        for (int32_t team : {match.home, match.away})
            if (std::find(clubs.begin(), clubs.end(), team) != clubs.end()) playedAt[team].push_back(shownAt(c, m));
        simulateMatch(season.competitions[c].matches[m], &season.competitions[c]);
        season.recordResult(c, m, false);
        genMatchEvents(season.competitions[c], m);
        season.finishRoundOthers(c, m);
        season.checkRound(c);
        ASSERT_LT(++handedOut, 5000);
    }
    EXPECT_EQ(r, ADVANCE_FINISHED);
    EXPECT_TRUE(season.finished);
    EXPECT_EQ(g_calendarMisses, 0);

    long topMatches = 0, topGoals = 0;
    for (int c = 0; c < (int)season.competitions.size(); ++c) {
        const Competition& comp = season.competitions[c];
        // A cup that drew no fixture (an empty one of the editor's, say) is left out.
        if (comp.kind != 1 && comp.matches.empty()) continue;
        ASSERT_TRUE(comp.finished) << comp.name;
        for (const Stage& stage : comp.stages)
            for (const Round& round : stage.rounds) EXPECT_TRUE(round.closed) << comp.name;
        for (const MatchRes& m : comp.matches) ASSERT_TRUE(m.played) << comp.name;
        if (c == cupIndex) continue;
        if (comp.kind != 1) {
            // A cup of the season start ends with its winner; the regional
            // rounds of the French cup and of the U19 cup, and the U19
            // continental cup's preliminary round, stop at their qualifiers.
            const std::vector<int32_t>& regional = g_career.cdfRegionalComps;
            const std::vector<int32_t>& u19Regional = g_career.u19CupRegionalComps;
            if (std::find(regional.begin(), regional.end(), c) == regional.end() &&
                std::find(u19Regional.begin(), u19Regional.end(), c) == u19Regional.end() &&
                c != g_career.youthUclPrelimComp) {
                EXPECT_GE(comp.winner, 0) << comp.name;
            }
            continue;
        }
        EXPECT_GE(comp.winner, 0) << comp.name;
        EXPECT_EQ(comp.finalOrder.size(), comp.stages[0].groups[0].size()) << comp.name;
        if (compTier(c) == 0) {
            topMatches += (long)comp.matches.size();
            for (const MatchRes& m : comp.matches) topGoals += m.homeGoals + m.awayGoals;
        }

        // Within a league a club plays its rounds in order: they show in order,
        // each on a day of its own.
        std::map<int32_t, int64_t> last;
        for (const Round& round : comp.stages[0].rounds)
            for (int32_t m : round.matches)
                for (int32_t team : {comp.matches[m].home, comp.matches[m].away}) {
                    const int64_t at = shownAt(c, m);
                    auto it = last.find(team);
                    if (it != last.end()) {
                        ASSERT_GT(at / 1440, it->second / 1440)
                            << comp.name << ": " << g_world.teams[team].name << " twice on a day or backwards";
                    }
                    last[team] = at;
                }
    }
    ASSERT_GT(topMatches, 0);
    const double perMatch = (double)topGoals / (double)topMatches;
    EXPECT_GE(perMatch, 2.2);
    EXPECT_LE(perMatch, 3.3);

    // The player's clubs, league and cup together, in the order they played.
    for (const auto& [team, times] : playedAt)
        for (size_t i = 1; i < times.size(); ++i)
            ASSERT_GT(times[i] / 1440, times[i - 1] / 1440)
                << g_world.teams[team].name << ": match " << i << " shows before or on the day of the one played before it";

    // The cup: one winner, who won the final, and every round drawn from the
    // previous round's winners only.
    const Competition& cup = season.competitions[cupIndex];
    ASSERT_GE(cup.winner, 0);
    ASSERT_EQ(cup.stages.back().ties.size(), 1u);
    EXPECT_EQ(cup.stages.back().ties[0].winner, cup.winner);
    for (size_t s = 1; s < cup.stages.size(); ++s) {
        std::set<int32_t> through;
        for (const Tie& tie : cup.stages[s - 1].ties) through.insert(tie.winner);
        for (const Tie& tie : cup.stages[s].ties)
            for (int32_t team : {tie.teamA, tie.teamB})
                if (team >= 0) {
                    EXPECT_TRUE(through.count(team)) << cup.stages[s].name << ": a club that was out plays";
                }
    }
}
