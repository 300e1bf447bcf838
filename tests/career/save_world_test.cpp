// The career save on the real world: a club career saved and loaded again
// (from the default world) after its first and third seasons saves again byte
// for byte, and plays on exactly as the career that was never saved: its
// seasons leave the same digests as the five-season run of the season change
// (tests/career/data/season_change_hashes.txt).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "career/save/raw_save.h"
#include "competition/season.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/tree_paths.h"
#include "tests/support/world_fixture.h"
#include "tests/support/world_season.h"
#include "world/rng.h"
#include "world/text.h"

namespace {

std::string expectedHashes() {
    std::ifstream in(std::string(ZV_SOURCE_DIR) + "/tests/career/data/season_change_hashes.txt");
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

TEST(SaveWorld, ACareerSavedAfterSeasonsOneAndThreePlaysOnAsIfNeverSaved) {
    BuiltWorldFixture fixture;
    const Rng savedRng = g_rng;
    g_rng = Rng(0xC0FFEE);
    ASSERT_GT(startWorldCareer(), 0);
    ScratchDir dir;
    const std::string path = dir.file("auto.sav");
    std::string hashes;
    for (int season = 1; season <= 4; ++season) {
        SCOPED_TRACE(season);
        FixtureRef r = g_career.season.advance(true);
        while (r == ADVANCE_AWARD) r = g_career.season.advance(true);
        ASSERT_EQ(r, ADVANCE_FINISHED);
        ASSERT_NE(reserveBestProspect(), 0);   // as the five seasons of season_change_world_test do
        g_career.endSeason();
        if (season == 1 || season == 3) {
            ASSERT_TRUE(g_career.save(path));
            const std::string saved = rawSaveBytes(g_career);
            const size_t teams = g_world.teams.size();
            // Another world and career in between: the load starts from the default ones.
            g_world.teams.resize(10);
            g_career = Career();
            ASSERT_TRUE(g_career.load(path));
            EXPECT_EQ(g_world.teams.size(), teams);
            EXPECT_EQ(rawSaveBytes(g_career), saved);
            EXPECT_LT(teamLevel(g_career.userTeam), 99);
        }
        hashes += fmt("season %d: %08x\n", season, seasonChangeHash());
    }
    EXPECT_EQ(hashes, expectedHashes().substr(0, hashes.size()));
    g_rng = savedRng;
}

// A load builds its default world on a thread of its own into a world aside,
// while the sections are read into g_world: the build must not read g_world.
// Built aside while g_world holds other teams, it is the world built in place,
// down to the groups its pools are split into.
TEST(SaveWorld, TheDefaultWorldBuiltAsideIsTheWorldBuiltInPlace) {
    BuiltWorldFixture fixture;
    const World inPlace = g_world;
    const std::vector<Pyramid> pyramids = g_basePyramids;
    g_world = World();
    for (int i = 0; i < 3; ++i) fixture.addTeam("BRA", 0);
    g_world.teams[1].parent = 2;
    World aside;
    aside.build();
    ASSERT_EQ(aside.teams.size(), inPlace.teams.size());
    for (size_t i = 0; i < aside.teams.size(); ++i) {
        const Team& a = aside.teams[i];
        const Team& b = inPlace.teams[i];
        ASSERT_TRUE(a.name == b.name && a.kind == b.kind && a.nation == b.nation && a.parent == b.parent &&
                    a.department == b.department && a.district == b.district && a.id == b.id)
            << i << " " << a.name;
    }
    EXPECT_EQ(aside.firstClub, inPlace.firstClub);
    EXPECT_EQ(aside.builtinCount, inPlace.builtinCount);
    EXPECT_TRUE(aside.leagueClubs == inPlace.leagueClubs && aside.extLeagueClubs == inPlace.extLeagueClubs);
    EXPECT_TRUE(aside.euroPool == inPlace.euroPool && aside.worldPool == inPlace.worldPool);
    EXPECT_TRUE(aside.womenParent == inPlace.womenParent && aside.clubWomen == inPlace.clubWomen);
    EXPECT_TRUE(aside.countryClubs == inPlace.countryClubs);
    ASSERT_EQ(g_basePyramids.size(), pyramids.size());
    for (size_t p = 0; p < pyramids.size(); ++p) {
        ASSERT_EQ(g_basePyramids[p].pools.size(), pyramids[p].pools.size()) << pyramids[p].name;
        for (size_t q = 0; q < pyramids[p].pools.size(); ++q) {
            const Pool &a = g_basePyramids[p].pools[q], &b = pyramids[p].pools[q];
            EXPECT_TRUE(a.teams == b.teams) << pyramids[p].name << " pool " << q;
            EXPECT_TRUE(a.groups == b.groups && a.fixedGroups == b.fixedGroups) << pyramids[p].name << " pool " << q;
        }
    }
    EXPECT_EQ(g_world.teams.size(), 3u);  // g_world untouched
}
