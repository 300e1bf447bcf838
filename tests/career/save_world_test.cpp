// The career save on the real world: a club career after one simulated
// season saves, loads from the default world and saves again byte for byte,
// and the loaded career plays on.
#include <gtest/gtest.h>

#include <string>

#include "career/save/raw_save.h"
#include "competition/season.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/world_fixture.h"
#include "tests/support/world_season.h"

TEST(SaveWorld, AClubCareerAfterOneSeasonRoundTripsAndPlaysOn) {
    BuiltWorldFixture fixture;
    ASSERT_GT(startWorldCareer(), 0);
    Season& season = g_career.season;
    FixtureRef r;
    int rounds = 0;
    while ((r = season.advance(true)) == ADVANCE_AWARD) ASSERT_LT(++rounds, 100);
    ASSERT_EQ(r, ADVANCE_FINISHED);
    const uint32_t played = seasonHash();

    ScratchDir dir;
    const std::string path = dir.file("partie1.sav");
    ASSERT_TRUE(g_career.save(path));
    const std::string first = rawSaveBytes(g_career);
    const size_t teams = g_world.teams.size();

    // A different world and career in between: the load starts from the default ones.
    g_world.teams.resize(10);
    g_career = Career();
    ASSERT_TRUE(g_career.load(path));
    EXPECT_EQ(g_world.teams.size(), teams);
    EXPECT_EQ(seasonHash(), played);
    EXPECT_EQ(rawSaveBytes(g_career), first);

    // The loaded career plays on: the next season starts and its first round is played.
    g_career.year += 1;
    g_career.startSeason();
    const FixtureRef next = g_career.season.advance(false);
    EXPECT_TRUE(next >= 0 || next == ADVANCE_FINISHED);
    EXPECT_GT(g_career.season.competitions.size(), 100u);
    EXPECT_LT(teamLevel(g_career.userTeam), 99);
}
