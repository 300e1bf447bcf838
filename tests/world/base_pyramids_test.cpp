/*
 * Checks the league pyramids in g_basePyramids: their order, the foreign divisions with their
 * promotion counts, and the youth pyramids derived from the French one. Some tests read a whole
 * world made by BuiltWorldFixture; the others fill g_world by hand and call one builder directly.
 * The fixture has to come first in a test, because it empties the shared globals and puts them
 * back when it goes out of scope.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "../support/world_fixture.h"
#include "world/geography.h"
#include "world/pyramid.h"
#include "world/pyramid_build.h"
#include "world/youth_pyramids.h"

namespace {


// Skips pyramids with a region, since six entries share the key FRA and only the first has none.
// The pointer leads into g_basePyramids, so it is good only while that vector is unchanged and the
// fixture is alive. Null when no key matches.
const Pyramid* find(const std::string& key) {
    for (const Pyramid& p : g_basePyramids)
        if (p.key == key && p.region < 0) return &p;
    return nullptr;
}

}  // namespace

TEST(BasePyramids, Order) {
    BuiltWorldFixture f;
    const std::vector<std::string> head = {"FRA", "FRA", "FRA", "FRA", "FRA", "FRA", "U19", "U17", "U15", "ENG", "ESP"};
    ASSERT_GT(g_basePyramids.size(), head.size());
    for (size_t i = 0; i < head.size(); ++i) EXPECT_EQ(g_basePyramids[i].key, head[i]) << i;
    EXPECT_LT(g_basePyramids[0].region, 0);
    // Regions from 13 up are the ones the U19 ranking further down leaves out.
    for (int i = 1; i <= 5; ++i) EXPECT_GE(g_basePyramids[i].region, 13) << i;
    // The 25 hand-made pyramids, then the new nations of the foreign leagues.
    EXPECT_EQ(g_basePyramids[9 + 24].key, "IND");
    // The offset 9 is the six FRA entries plus the three youth ones, so index 33 closes the
    // hand-made pyramids and index 34 opens the rest.
    EXPECT_EQ(g_basePyramids[9 + 25].key, "GRE");  // first level-1 foreign row of a new nation
}

TEST(BasePyramids, ForeignDivisionsAndPromotions) {
    BuiltWorldFixture f;
    const Pyramid* eng = find("ENG");
    ASSERT_NE(eng, nullptr);
    ASSERT_EQ(eng->tiers.size(), 4u);
    // One entry per tier, top first. The counts on either side of a boundary may differ: tier 0
    // sends 3 clubs down while tier 1 sends 2 up. The outer ends are 0, as there is no tier beyond
    // them.
    const int sizes[] = {20, 24, 24, 24};
    const int promoted[] = {0, 2, 2, 3};
    const int relegated[] = {3, 3, 4, 0};
    // The tier number also serves as the pool index, which works because each English tier has a
    // single pool.
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ((int)eng->pools[k].teams.size(), sizes[k]);
        EXPECT_EQ(eng->tiers[k].promoted, promoted[k]) << k;
        EXPECT_EQ(eng->tiers[k].relegated, relegated[k]) << k;
        // baseTier counts from 0, so a club of the second division carries 1.
        for (int t : eng->pools[k].teams) EXPECT_EQ(g_world.teams[t].baseTier, k);
        EXPECT_EQ(eng->pools[k].groups.size(), 1u);
    }
    // A second division from the foreign leagues gets the relegations above.
    const Pyramid* por = find("POR");
    ASSERT_NE(por, nullptr);
    ASSERT_EQ(por->tiers.size(), 2u);
    EXPECT_EQ(por->tiers[1].promoted, 2);
    EXPECT_EQ(por->tiers[1].relegated, 0);
    // One division: no promotion or relegation, whatever its row says (CRO1
    // sends one club down).
    const Pyramid* cro = find("CRO");
    ASSERT_NE(cro, nullptr);
    ASSERT_EQ(cro->tiers.size(), 1u);
    EXPECT_EQ(cro->tiers[0].relegated, 0);
    EXPECT_EQ(cro->tiers[0].promoted, 0);
    const Pyramid* ind = find("IND");
    ASSERT_NE(ind, nullptr);
    ASSERT_EQ(ind->tiers.size(), 1u);
    EXPECT_EQ(ind->tiers[0].promoted + ind->tiers[0].relegated, 0);
}

TEST(BasePyramids, ExtRowsFollowLevelsAndSizes) {
    WorldFixture f;
    g_basePyramids.clear();
    // The lists below use team indices up to 20, and these teams must exist before the builder
    // writes their baseTier.
    g_world.teams.resize(40);
    const ExtLeagueDef rows[] = {
        {"AAA2", "Orphan second", "ZZZ", 2, 0, ""},     // no pyramid for ZZZ: skipped
        {"BBB1", "Tiny", "YYY", 1, 1, ""},              // three clubs: nothing
        {"CCC1", "First", "XXX", 1, 3, ""},
        {"CCC2", "Second", "XXX", 2, 0, ""},
        {"CCC2", "Again", "XXX", 2, 0, ""},             // the pyramid already has two: skipped
    };
    // List i belongs to rows[i]: the row with key CCC1 is third and so gets clubs 8 to 12.
    g_world.extLeagueClubs = {{1, 2, 3, 4}, {5, 6, 7}, {8, 9, 10, 11, 12}, {13, 14, 15, 16}, {17, 18, 19, 20}};
    buildExtPyramids(g_world, rows, 5);
    ASSERT_EQ(g_basePyramids.size(), 1u);
    const Pyramid& p = g_basePyramids[0];
    EXPECT_EQ(p.key, "XXX");
    EXPECT_EQ(p.name, "XXX");  // no such nation: the code
    ASSERT_EQ(p.tiers.size(), 2u);
    EXPECT_EQ(p.tiers[0].name, "First");
    EXPECT_EQ(p.tiers[1].name, "Second");
    // The group size is the length of the club list, here five clubs.
    EXPECT_EQ(p.tiers[0].groupSize, 5);
    // Clubs 13 to 16 come from the first CCC2 row; 17 to 20 here would mean that the repeated row
    // had replaced it.
    EXPECT_EQ(p.pools[1].teams, (std::vector<int32_t>{13, 14, 15, 16}));
    EXPECT_EQ(g_world.teams[14].baseTier, 1);
}

TEST(YouthPyramids, StructureAndPlacement) {
    BuiltWorldFixture f;
    const Pyramid* u19 = find("U19");
    const Pyramid* u17 = find("U17");
    const Pyramid* u15 = find("U15");
    ASSERT_TRUE(u19 && u17 && u15);
    EXPECT_EQ(u19->tiers.size(), 6u);
    EXPECT_EQ(u17->tiers.size(), 5u);
    EXPECT_EQ(u15->tiers.size(), 4u);
    EXPECT_EQ(u19->tiers[0].name, "National U19");
    EXPECT_EQ(u15->tiers[0].name, "Régional 1 U15");
    EXPECT_EQ(u15->tiers[0].promoted, 0);

    // The national pool holds the sides of the 56 best-ranked clubs: ranked by
    // strength, 30 more for the three professional divisions, the lower index
    // first on equal scores.
    const Pool& national = u19->pools[u19->poolIndex(0, 0)];
    ASSERT_EQ(national.teams.size(), 56u);
    EXPECT_EQ(national.groups.size(), 4u);
    // A set drops repeats, so its equality with the 56 best clubs below also proves that no club
    // has two sides in the pool.
    std::set<int32_t> parents;
    for (int t : national.teams) {
        const Team& youth = g_world.teams[t];
        EXPECT_EQ(youth.category, CAT_U19);
        // The rank is 8 plus the youth type, and U19 is type 1.
        EXPECT_EQ(youth.reserveRank, 9);
        parents.insert(youth.parent);
    }
    // The expected ranking is worked out again here from the French pyramid. Scores are negated so
    // that an ascending sort puts the strongest first and still breaks ties by lower index. A club
    // of strength 70 in tier 1 is stored as -100 and comes before one of strength 90 in tier 3,
    // stored as -90.
    std::vector<std::pair<float, int32_t>> ranked;   // (-score, club)
    for (const Pool& pool : find("FRA")->pools)
        for (int32_t t : pool.teams) {
            const Team& club = g_world.teams[t];
            // Teams that belong to another club, and clubs outside regions 0 to 12, do not compete
            // for a place.
            if (club.parent >= 0 || club.region < 0 || club.region > 12) continue;
            ranked.push_back({-(club.strength + (pool.tier <= 2 ? 30.0f : 0.0f)), t});
        }
    std::sort(ranked.begin(), ranked.end());
    ASSERT_GE(ranked.size(), 56u);
    std::set<int32_t> best;
    for (size_t i = 0; i < 56; ++i) best.insert(ranked[i].second);
    EXPECT_EQ(parents, best);

    // Corsica: a "Régional 1" pool of 8 and no "Régional 2" pool in every category.
    for (const Pyramid* p : {u19, u17, u15}) {
        // U15 starts at "Régional 1", which is therefore its tier 0; the other two categories have
        // one tier above it.
        int r1 = p->key == "U15" ? 0 : 1;
        int pi = p->poolIndex(r1, 12);
        ASSERT_GE(pi, 0) << p->key;
        EXPECT_EQ(p->pools[pi].groupSize, 8);
        EXPECT_LT(p->poolIndex(r1 + 1, 12), 0) << p->key;
    }
    // No U19 "Régional 3" for Centre-Val de Loire (1) and Bourgogne-Franche-Comté (2).
    EXPECT_LT(u19->poolIndex(3, 1), 0);
    EXPECT_LT(u19->poolIndex(3, 2), 0);
    // Region 0 does have this tier, so the two negative results above come from the regions and
    // not from a missing tier.
    EXPECT_GE(u19->poolIndex(3, 0), 0);

    // Every youth side points to its club and carries its division.
    for (const Pyramid* p : {u19, u17, u15})
        for (const Pool& pool : p->pools)
            for (int t : pool.teams) {
                const Team& y = g_world.teams[t];
                ASSERT_TRUE(g_world.validTeam(y.parent));
                EXPECT_EQ(y.baseTier, pool.tier);
                // A valid index alone would still accept a side recorded as its own club.
                EXPECT_EQ(y.parent == t, false);
            }
}

TEST(YouthPyramids, YouthTeamsOfAClub) {
    WorldFixture f;
    Team club;
    club.name = "AS Saint-Étienne";
    club.shortName = "ASSE";
    club.town = "Saint-Étienne";
    club.strength = 90;
    // Status 0, the ready flag and the three players differ from what a youth side must show
    // below, so a plain copy of the club would fail.
    club.status = 0;
    club.squadReady = true;
    club.squad.resize(3);
    g_world.teams.push_back(club);
    Team weak = club;
    weak.name = "US Le Lude Sarthe Maine";
    weak.shortName = "USLSM1";
    // Without a town, the stadium name has to fall back on the club's name.
    weak.town.clear();
    weak.strength = 5;
    g_world.teams.push_back(weak);
    Team edited = weak;   // a short name from the club editor, its fifth letter of two bytes
    edited.name = "Club Édité";
    // The last two bytes are one "É" in UTF-8. A plain cut after five bytes would keep only the
    // first of them and leave broken text.
    edited.shortName = "ABCD\xC3\x89";
    g_world.teams.push_back(edited);

    struct Case { int club, type; float strength; const char* name; const char* shortName; };
    // The strengths fit 0.6 s + 14 for U19, 0.55 s + 10 for U17 and 0.5 s + 8 for U15. For s = 90
    // that gives 68, 59.5 and 53; for s = 5 it gives 17, 12.75 and 10.5.
    const Case cases[] = {
        {0, YOUTH_PYRAMID_U19, 68.0f, "AS Saint-Étienne U19", "ASSE U19"},
        {0, YOUTH_PYRAMID_U17, 59.5f, "AS Saint-Étienne U17", "ASSE U17"},
        {0, YOUTH_PYRAMID_U15, 53.0f, "AS Saint-Étienne U15", "ASSE U15"},
        {1, YOUTH_PYRAMID_U19, 17.0f, "US Le Lude Sarthe Maine U19", "USLSM U19"},
        {1, YOUTH_PYRAMID_U17, 12.75f, "US Le Lude Sarthe Maine U17", "USLSM U17"},
        {1, YOUTH_PYRAMID_U15, 10.5f, "US Le Lude Sarthe Maine U15", "USLSM U15"},
        {2, YOUTH_PYRAMID_U19, 17.0f, "Club Édité U19", "ABCD U19"},   // the "É" whole or not at all
    };
    for (const Case& c : cases) {
        int t = makeYouthTeam(g_world, c.club, c.type);
        // Taken after the call, because adding a team can move the whole vector and leave an
        // earlier reference dangling.
        const Team& y = g_world.teams[t];
        EXPECT_FLOAT_EQ(y.strength, c.strength) << c.name;
        EXPECT_EQ(y.name, c.name);
        EXPECT_EQ(y.shortName, c.shortName);
        EXPECT_EQ(y.parent, c.club);
        EXPECT_EQ(y.category, c.type);
        EXPECT_EQ(y.reserveRank, 8 + c.type);
        EXPECT_TRUE(y.squad.empty());
        EXPECT_FALSE(y.squadReady);
        EXPECT_EQ(y.status, 2);
    }
    // Clubs fill indices 0 to 2, so case i makes team 3 + i: team 3 is the first club's U19 side
    // and team 6 the second club's.
    EXPECT_EQ(g_world.teams[3].stadium, "Stade annexe (Saint-Étienne)");
    EXPECT_EQ(g_world.teams[6].stadium, "Stade annexe (US Le Lude Sarthe Maine)");
}

TEST(YouthPyramids, NothingWithoutTheFrenchPyramid) {
    WorldFixture f;
    g_basePyramids.clear();
    buildYouthPyr(g_world, YOUTH_PYRAMID_U19);
    EXPECT_TRUE(g_basePyramids.empty());
    // A list that is not empty but lacks FRA must be left alone too.
    Pyramid other;
    other.key = "ENG";
    g_basePyramids.push_back(other);
    buildYouthPyr(g_world, YOUTH_PYRAMID_U19);
    EXPECT_EQ(g_basePyramids.size(), 1u);
}
