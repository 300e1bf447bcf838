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
