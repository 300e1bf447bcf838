// The pyramid operations of the competition editor on a small pyramid of
// three divisions and ten clubs, in a nation with two regions of the player,
// each followed by the checks every edited pyramid must pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "editor/geo_names.h"
#include "editor/pyramid_edit.h"
#include "tests/editor/comp_edits_guard.h"
#include "tests/support/world_fixture.h"

namespace {

// Clubs 0 to 3 start in the top division, 4 to 6 in the second and 7 to 9 in the bottom one. Even
// clubs belong to region 0, odd ones to region 1. The tests change both p and the teams in
// g_world, so going back to an earlier state within a test needs a copy of each part that matters.
struct PyramidEdits : ::testing::Test {
    WorldFixture world;
    CompEditsGuard edits;
    Pyramid p;
    std::vector<int> clubs;

    void SetUp() override {
        g_regions["GER"] = {{0, "Nord"}, {1, "Süd"}};
        // Each district id maps to its region and name: 0 and 1 lie in region 0, 2 lies in region
        // 1.
        g_districts["GER"] = {{0, {0, "Küste"}}, {1, {0, "Heide"}}, {2, {1, "Alpen"}}};
        p.key = "GER";
        p.name = "Allemagne";
        for (int t = 0; t < 3; ++t) {
            TierConf conf;
            conf.name = fmt("Liga %d", t + 1);
            conf.groupSize = 4;
            // Neighbours exchange one club, while the outer ends stay closed: nobody goes up from
            // the top or down from the bottom.
            conf.promoted = t > 0 ? 1 : 0;
            conf.relegated = t < 2 ? 1 : 0;
            p.tiers.push_back(conf);
            Pool pool;
            pool.tier = t;
            pool.groupSize = 4;
            p.pools.push_back(pool);
        }
        for (int c = 0; c < 10; ++c) {
            const int team = world.addTeam("GER");
            g_world.teams[team].name = fmt("Verein %c", 'A' + c);
            g_world.teams[team].region = c % 2;
            clubs.push_back(team);
            p.pools[c < 4 ? 0 : c < 7 ? 1 : 2].teams.push_back(team);
        }
        refreshPools(p);
    }

    // The checks of an edited pyramid.
    void expectSound() const {
        // A pool is identified by its division and its area key. Pools must be in strictly
        // ascending order of that pair, a club may stand in one pool only, and its baseTier must
        // agree with the pool it stands in.
        std::set<std::pair<int, int>> areas;
        std::set<int> seen;
        for (size_t i = 0; i < p.pools.size(); ++i) {
            const Pool& pool = p.pools[i];
            EXPECT_TRUE(p.validTier(pool.tier)) << "pool " << i;
            EXPECT_TRUE(areas.insert({pool.tier, pool.key}).second) << "pool " << pool.tier << "/" << pool.key;
            if (i > 0) { EXPECT_LT(std::make_pair(p.pools[i - 1].tier, p.pools[i - 1].key), std::make_pair(pool.tier, pool.key)); }
            for (int t : pool.teams) {
                EXPECT_TRUE(seen.insert(t).second) << "club " << t << " in two pools";
                EXPECT_EQ(g_world.teams[t].baseTier, pool.tier);
            }
        }
        // Stops here on an empty pyramid, as front() and back() need at least one division. An
        // ASSERT leaves only this function; the calling test goes on.
        ASSERT_FALSE(p.tiers.empty());
        EXPECT_EQ(p.tiers.front().promoted, 0);
        EXPECT_EQ(p.tiers.front().playoffPlaces, 0);
        EXPECT_EQ(p.tiers.back().relegated, 0);
    }

    std::vector<const Pool*> poolsOf(int tier) const {
        std::vector<const Pool*> out;
        for (const Pool& pool : p.pools)
            if (pool.tier == tier) out.push_back(&pool);
        return out;
    }
    int clubCount() const {
        int n = 0;
        for (const Pool& pool : p.pools) n += (int)pool.teams.size();
        return n;
    }
};

TEST_F(PyramidEdits, ARegionalDivisionWithoutRegionsIsOnePoolOfKeyZero) {
    // Regions were set up for GER only. Club 5 comes from region 1, so its region has to be reset
    // to 0 to match the single pool.
    p.key = "AUT";
    pyrSetTierScope(p, 1, SCOPE_REGIONAL);
    expectSound();
    const auto pools = poolsOf(1);
    ASSERT_EQ(pools.size(), 1u);
    EXPECT_EQ(pools[0]->key, 0);
    EXPECT_EQ(pools[0]->teams.size(), 3u);
    for (int t : pools[0]->teams) EXPECT_EQ(g_world.teams[t].region, 0);
    EXPECT_EQ(clubCount(), 10);
}

TEST_F(PyramidEdits, ARegionalDivisionHasAPoolPerRegionAndClubsKeepTheirs) {
    pyrSetTierScope(p, 2, SCOPE_REGIONAL);
    expectSound();
    const auto pools = poolsOf(2);
    ASSERT_EQ(pools.size(), 2u);
    for (const Pool* pool : pools)
        for (int t : pool->teams) EXPECT_EQ(g_world.teams[t].region, pool->key);
    // Club 8 is alone in region 0, clubs 7 and 9 share region 1.
    EXPECT_EQ(pools[0]->teams.size() + pools[1]->teams.size(), 3u);
}

TEST_F(PyramidEdits, ADistrictDivisionPlacesAClubByItsNameInADistrictOfItsRegion) {
    const int club = clubs[8];   // region 0, no district
    // Changing the scope writes districts into the teams as well, so the second run needs both the
    // pyramid and the world as they were.
    const Pyramid built = p;
    const World before = g_world;
    pyrSetTierScope(p, 2, SCOPE_DISTRICT);
    expectSound();
    // One pool for each district of the nation, even where no club lands: three clubs cannot fill
    // all three, as region 1 has one district for two of them.
    EXPECT_EQ(poolsOf(2).size(), 3u);
    const int district = g_world.teams[club].district;
    EXPECT_TRUE(district == 0 || district == 1) << district;   // the districts of region 0
    EXPECT_EQ(p.pools[p.poolIndex(2, district)].teams.size(),
              (size_t)std::count_if(clubs.begin() + 7, clubs.end(),
                                    [&](int t) { return g_world.teams[t].district == district; }));

    // The same name lands in the same district every time; a club whose
    // district has a pool keeps it.
    p = built;
    g_world = before;
    // Club 9 is of region 1, so district 2 is a valid one for it and must survive the change.
    g_world.teams[clubs[9]].district = 2;
    pyrSetTierScope(p, 2, SCOPE_DISTRICT);
    EXPECT_EQ(g_world.teams[club].district, district);
    EXPECT_EQ(g_world.teams[clubs[9]].district, 2);
}

TEST_F(PyramidEdits, AScopeOutsideItsRangeIsBroughtIntoIt) {
    pyrSetTierScope(p, 1, 5);
    EXPECT_EQ(p.tiers[1].scope, SCOPE_DISTRICT);
    // Going back to national scope must also merge the district pools into one.
    pyrSetTierScope(p, 1, -1);
    EXPECT_EQ(p.tiers[1].scope, SCOPE_NATIONAL);
    EXPECT_EQ(poolsOf(1).size(), 1u);
    expectSound();
    const Pyramid before = p;
    pyrSetTierScope(p, 3, SCOPE_REGIONAL);   // no such division
    EXPECT_EQ(pyramidText(p), pyramidText(before));
}

TEST_F(PyramidEdits, AddingADivisionLinksItsNeighbours) {
    // The index names the division above the new one; a negative one such as -7 inserts at the
    // top. The new division starts with one empty pool, groups of 16 and two clubs exchanged with
    // its neighbour.
    pyrAddTier(p, -7, "Oberliga");
    expectSound();
    ASSERT_EQ(p.tiers.size(), 4u);
    EXPECT_EQ(p.tiers[0].name, "Oberliga");
    EXPECT_EQ(p.tiers[0].groupSize, 16);
    EXPECT_EQ(p.tiers[1].name, "Liga 1");
    EXPECT_EQ(p.tiers[1].promoted, 2);   // the old top division now goes up
    EXPECT_EQ(p.tiers[0].relegated, 2);
    ASSERT_EQ(poolsOf(0).size(), 1u);
    EXPECT_TRUE(poolsOf(0)[0]->teams.empty());
    EXPECT_EQ(poolsOf(1)[0]->teams.size(), 4u);

    // Under the bottom division, which relegated nobody.
    pyrAddTier(p, 3, "Kreisliga");
    expectSound();
    ASSERT_EQ(p.tiers.size(), 5u);
    EXPECT_EQ(p.tiers[3].relegated, 2);
    EXPECT_EQ(p.tiers[4].promoted, 2);
    EXPECT_EQ(clubCount(), 10);
}

TEST_F(PyramidEdits, DeletingADivisionKeepsItsClubs) {
    Pyramid single;
    single.key = "AUT";
    single.tiers.resize(1);
    single.pools.resize(1);
    const std::string alone = pyramidText(single);
    // The last remaining division cannot be deleted, nor one that does not exist. A refusal must
    // leave the pyramid untouched.
    EXPECT_FALSE(pyrDeleteTier(single, 0));
    EXPECT_EQ(pyramidText(single), alone);
    EXPECT_FALSE(pyrDeleteTier(p, 3));

    // The clubs of the bottom division move up: 3 + 3 = 6.
    ASSERT_TRUE(pyrDeleteTier(p, 2));
    expectSound();
    ASSERT_EQ(p.tiers.size(), 2u);
    EXPECT_EQ(poolsOf(1)[0]->teams.size(), 6u);
    EXPECT_EQ(clubCount(), 10);

    // The top division has nothing above it, so its clubs move down: 4 + 6 = 10.
    ASSERT_TRUE(pyrDeleteTier(p, 0));
    expectSound();
    EXPECT_EQ(p.tiers[0].name, "Liga 2");
    EXPECT_EQ(poolsOf(0)[0]->teams.size(), 10u);
}

// The extra cups of the pyramid's nation admit after an inserted or a
// deleted division the divisions they admitted before: an inserted division
// among them joins them, a range reaching the bottom ("99") still does. A cup
// whose every division is deleted admits none (its range lies past the
// pyramid's last division) and is logged. A cup of another nation is left as
// it was.
TEST_F(PyramidEdits, ExtraCupsAdmitTheDivisionsTheyDidAroundAnInsertedOrDeletedOne) {
    // Ranges are division indexes, top being 0. Inserting under index 0 turns the range 0 to 1
    // into 0 to 2, because Liga 2 moves to index 2 and the new division lies between. Deleting
    // index 1 turns 1 to 2 into 1 to 1, because Liga 3 takes the free index. A cup left without a
    // division gets 2 to 2, just past the two divisions that remain.
    struct Case {
        const char* what;
        bool insert;
        int at;              // the division above the inserted one, or the division deleted
        int top, bottom;     // the cup's range before
        int wantTop, wantBottom;
        bool none;           // the cup admits no division any more
    } cases[] = {
        {"inserted under Liga 1, cup of Liga 1 and 2", true, 0, 0, 1, 0, 2, false},
        {"inserted at the top, cup of Liga 1 and 2", true, -1, 0, 1, 1, 2, false},
        {"inserted under the bottom, cup of Liga 2 and 3", true, 2, 1, 2, 1, 2, false},
        {"inserted under Liga 2, cup of Liga 3", true, 1, 2, 2, 3, 3, false},
        {"inserted under Liga 2, cup of Liga 1", true, 1, 0, 0, 0, 0, false},
        {"inserted under Liga 1, cup down to the bottom", true, 0, 0, 99, 0, 99, false},
        {"Liga 2 deleted, cup of Liga 1 and 2", false, 1, 0, 1, 0, 0, false},
        {"Liga 2 deleted, cup of Liga 2 and 3", false, 1, 1, 2, 1, 1, false},
        {"Liga 2 deleted, cup of Liga 3", false, 1, 2, 2, 1, 1, false},
        {"Liga 2 deleted, cup down to the bottom", false, 1, 0, 99, 0, 99, false},
        {"Liga 1 deleted, cup of Liga 1 and 2", false, 0, 0, 1, 0, 0, false},
        {"Liga 2 deleted, cup of Liga 2 alone", false, 1, 1, 1, 2, 2, true},
        {"the bottom deleted, cup of it alone", false, 2, 2, 2, 2, 2, true},
    };
    const Pyramid built = p;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The assignment brings back the pyramid alone; the teams in g_world still carry what the
        // previous case left, hence the refresh.
        p = built;
        refreshPools(p);
        g_editorCups.clear();
        const int cupId = addEditorCup("GER", "Landespokal");
        const int otherId = addEditorCup("AUT", "Landescup");
        editorCupById(cupId)->topTier = c.top;
        editorCupById(cupId)->bottomTier = c.bottom;
        editorCupById(otherId)->topTier = 1;
        editorCupById(otherId)->bottomTier = 2;
        // The clubs the cup admits.
        const auto admitted = [this, cupId] {
            // Looks up the cup and reads p at each call, so the same function gives the clubs
            // before and after the operation.
            const EditorCupDef& cup = *editorCupById(cupId);
            std::set<int> out;
            for (const Pool& pool : p.pools)
                if (pool.tier >= cup.topTier && pool.tier <= cup.bottomTier) out.insert(pool.teams.begin(), pool.teams.end());
            return out;
        };
        const std::set<int> before = admitted();

        // Captures just the operation, so the log checked below holds nothing from setting up the
        // cups.
        testing::internal::CaptureStderr();
        if (c.insert) {
            pyrAddTier(p, c.at, "Neue Liga");
        } else {
            ASSERT_TRUE(pyrDeleteTier(p, c.at));
        }
        const std::string log = testing::internal::GetCapturedStderr();
        expectSound();

        const EditorCupDef& cup = *editorCupById(cupId);
        EXPECT_EQ(cup.topTier, c.wantTop);
        EXPECT_EQ(cup.bottomTier, c.wantBottom);
        EXPECT_EQ(cup.topTier >= (int)p.tiers.size(), c.none);
        // Compared for insertions only, where the new division is empty and no club moves. A
        // deletion can change the set: the cup of Liga 2 alone goes from three clubs to none.
        if (c.insert) {
            EXPECT_EQ(admitted(), before) << "the same clubs";
        }
        // The cup must be named in the log exactly when it lost its last division, and stay out of
        // it otherwise.
        EXPECT_EQ(log.find("\"Landespokal\"") != std::string::npos, c.none) << log;
        EXPECT_EQ(editorCupById(otherId)->topTier, 1);
        EXPECT_EQ(editorCupById(otherId)->bottomTier, 2);
    }
}

TEST_F(PyramidEdits, RelinkingKeepsThePlayOffClubBetweenNeighbours) {
    p.tiers[2].promoted = 3;
    p.tiers[2].playoffPlaces = 2;
    // With false the division's promotion sets the relegation above it. Play-offs add one club,
    // however many places they have: 3 promoted and 2 play-off places give 4 relegated.
    pyrRelink(p, 2, false);
    EXPECT_EQ(p.tiers[1].relegated, 4);
    // With true the relegation sets the promotion below, taking the play-off club off again: 4 - 1
    // = 3.
    pyrRelink(p, 1, true);
    EXPECT_EQ(p.tiers[2].promoted, 3);
    p.tiers[1].relegated = 0;
    // Zero relegated gives zero promoted, not 0 - 1.
    pyrRelink(p, 1, true);
    EXPECT_EQ(p.tiers[2].promoted, 0);
    expectSound();

    // In France only the ends are closed.
    p.key = "FRA";
    // The promotion from the top and the relegation from the bottom are set to 0, but the 7
    // relegated in the middle are not carried over to the division below.
    p.tiers[0].promoted = 5;
    p.tiers[1].relegated = 7;
    p.tiers[2].relegated = 1;
    pyrRelink(p, 1, true);
    EXPECT_EQ(p.tiers[0].promoted, 0);
    EXPECT_EQ(p.tiers[2].promoted, 0);
    EXPECT_EQ(p.tiers[2].relegated, 0);
    EXPECT_EQ(p.tiers[1].relegated, 7);
}

TEST_F(PyramidEdits, AClubMovesIntoOneDivision) {
    pyrSetTierScope(p, 1, SCOPE_REGIONAL);
    const int club = clubs[0];   // region 0, top division
    pyrMoveClub(p, club, 1);
    expectSound();
    EXPECT_EQ(g_world.teams[club].baseTier, 1);
    // The club goes to the pool of its own region, and must be there once.
    EXPECT_EQ(std::count(p.pools[p.poolIndex(1, 0)].teams.begin(), p.pools[p.poolIndex(1, 0)].teams.end(), club), 1);
    const std::string before = pyramidText(p);
    // There is no division 9, so nothing may change.
    pyrMoveClub(p, club, 9);
    EXPECT_EQ(pyramidText(p), before);
}

TEST_F(PyramidEdits, ARefreshFollowsTheRegionsButKeepsPoolsWithClubs) {
    // Set before the scope changes, since that is when clubs are shared out by region: pool 1 gets
    // all three clubs of the division and pool 0 stays empty.
    for (int c : clubs) g_world.teams[c].region = 1;
    pyrSetTierScope(p, 1, SCOPE_REGIONAL);
    ASSERT_EQ(poolsOf(1).size(), 2u);
    const int added = geoAddRegion("GER", "Ost");
    pyrRefreshGeo(p);
    expectSound();
    EXPECT_GE(p.poolIndex(1, added), 0);

    ASSERT_TRUE(geoDeleteRegion("GER", 1));   // its pool holds the clubs
    ASSERT_TRUE(geoDeleteRegion("GER", 0));   // its pool is empty
    pyrRefreshGeo(p);
    expectSound();
    // A pool with clubs outlives its region, as dropping it would lose the clubs; the empty pool
    // of region 0 goes.
    EXPECT_GE(p.poolIndex(1, 1), 0);
    EXPECT_EQ(p.pools[p.poolIndex(1, 1)].teams.size(), 3u);
    EXPECT_LT(p.poolIndex(1, 0), 0);
}

TEST_F(PyramidEdits, RestoringGoesBackToTheBuiltPyramid) {
    pyrAddTier(p, 0, "Zwischenliga");
    const std::string edited = pyramidText(p);
    EXPECT_FALSE(pyrRestore(p));   // no copy kept for the key
    EXPECT_EQ(pyramidText(p), edited);

    g_origPyr["GER"] = p;
    // Makes the kept pyramid differ from p by one division, so a restore that did nothing would
    // show.
    g_origPyr["GER"].tiers.pop_back();
    Pyramid copy = g_origPyr["GER"];
    markPyrEdited("GER");
    pyrSetTierScope(p, 0, SCOPE_REGIONAL);
    ASSERT_TRUE(pyrRestore(p));
    EXPECT_FALSE(pyrEdited("GER"));
    // The restored pyramid has its pools refreshed, so the expected one needs the same before the
    // texts are compared.
    refreshPools(copy);
    EXPECT_EQ(pyramidText(p), pyramidText(copy));
}

TEST(PyramidEditable, YouthOverseasFrenchAndWomensPyramids) {
    struct Case {
        const char* key;
        int region;
        int tiers;
        bool editable, structural;
    };
    // Editable covers the values and the clubs, structural the set of divisions. A pyramid without
    // divisions allows neither, like the youth keys and FRA with region 14; FRA itself and the
    // women's keys allow only the first.
    const Case cases[] = {
        {"GER", -1, 3, true, true},  {"GER", -1, 0, false, false}, {"U19", -1, 4, false, false},
        {"U15", -1, 4, false, false}, {"FRA", 14, 2, false, false}, {"FRA", -1, 16, true, false},
        {"F:FRA", -1, 5, true, false}, {"F:ENG", -1, 2, true, false},
    };
    for (const Case& c : cases) {
        Pyramid p;
        p.key = c.key;
        p.region = c.region;
        p.tiers.resize(c.tiers);
        if (c.tiers > 0) p.pools.resize(1);
        EXPECT_EQ(pyrEditable(p), c.editable) << c.key << " " << c.region;
        EXPECT_EQ(pyrStructEditable(p), c.structural) << c.key << " " << c.region;
        EXPECT_EQ(tierClubsEditable(p, 0), c.editable) << c.key;
        // The index just past the last division is refused even in an editable pyramid.
        EXPECT_FALSE(tierClubsEditable(p, c.tiers)) << c.key;
    }
}

}  // namespace
