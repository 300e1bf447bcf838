// A French club career on the real world played through its whole first
// season headless, as the hub plays it: advance, monthly awards, then the
// user's match simulated, until the season is over.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/career_screens/hub.h"
#include "app/career_screens/hub_checks.h"
#include "app/career_screens/user_matches.h"
#include "app/confirm.h"
#include "app/shell.h"
#include "career/career.h"
#include "competition/season.h"
#include "tests/support/world_fixture.h"
#include "tests/support/world_season.h"
#include "world/rng.h"

namespace {

TEST(CareerSeason, AFrenchClubCareerPlaysItsWholeSeasonThroughTheHubsSteps) {
    WorldFixture guard;
    const Rng savedRng = g_rng;
    const int savedScreen = g_screen;
    g_world.build();
    g_rng = Rng(0xC0FFEE);
    ASSERT_GT(startWorldCareer(), 0);
    ++g_lvlStampCounter;
    const int user = g_career.userTeam;
    Season& season = g_career.season;

    std::set<std::pair<int, int>> simulated;
    int awards = 0;
    bool finished = false;
    for (int step = 0; step < 1000 && !finished; ++step) {
        const FixtureRef next = season.advance(false);
        ASSERT_NE(next, ADVANCE_STUCK) << "at week " << season.date;
        const size_t lines = season.news.size();
        monthlyAwards();
        awards += (int)(season.news.size() - lines);
        if (next == ADVANCE_AWARD) continue;
        if (next == ADVANCE_FINISHED) {
            finished = true;
            break;
        }
        g_pending = {fixtureCompetition(next), fixtureMatch(next)};
        ASSERT_TRUE(simulated.insert(g_pending).second) << "a fixture offered twice";
        const auto [c, m] = g_pending;
        simulateUserMatch();
        ASSERT_TRUE(season.competitions[c].matches[m].played);
        ASSERT_EQ(g_pending, (std::pair<int, int>{-1, -1}));
        ASSERT_TRUE(g_needAdvance);
        g_needAdvance = false;
    }
    ASSERT_TRUE(finished);
    EXPECT_TRUE(season.finished);

    // Every fixture of the user's club was offered once and is played.
    const std::vector<std::pair<int, int>> mine = userMatches(false);
    const std::set<std::pair<int, int>> listed(mine.begin(), mine.end());
    EXPECT_EQ(listed, simulated);
    EXPECT_EQ(userMatches(true), mine);
    EXPECT_GE(mine.size(), 34u);
    for (const auto& [c, m] : mine) {
        const MatchRes& r = season.competitions[c].matches[m];
        EXPECT_TRUE(r.home == user || r.away == user);
    }
    // Monthly awards went out over the season, and the last period is this season's.
    EXPECT_GT(awards, 0);
    EXPECT_EQ(g_career.monthly.awardYear, g_career.year);
    EXPECT_EQ(g_career.monthly.awardTeam, user);

    g_pending = {-1, -1};
    g_needAdvance = false;
    g_toast.clear();
    g_toastT = 0;
    g_screen = savedScreen;
    g_rng = savedRng;
}

}  // namespace
