// Where a team plays: the league level cache, the pyramid queries and the
// registering of competitions.
#include <gtest/gtest.h>

#include <string>

#include "career/career.h"
#include "tests/career/pyramid_fixture.h"

namespace {

// Checks the ways the career answers where a team plays, and how competitions are registered in a
// season. teamLevel reads a cache that rebuildLevelCache fills from the pyramids, so it follows a
// change only after a rebuild. tierOfTeam, teamLevelName and the pyramid queries answer from the
// career's current pyramids without one. The tests put small pyramids into g_career and query
// them, including with ids that belong to no team.
struct Levels : ::testing::Test {
    WorldFixture world;
};

}  // namespace

TEST_F(Levels, CacheLevelsByKindOfPyramid) {
    const std::vector<int32_t> t = addClubs(world, 12);
    // Metropolitan France, tiers 0 and 5; an overseas pyramid; the U17 pyramid;
    // a foreign one; a pyramid whose key only begins like a youth key.
    Pyramid france = makePyramid("FRA", 6);
    addPool(france, 0, 0, {{t[0]}});
    addPool(france, 5, 0, {{t[1]}});
    Pyramid reunion = makePyramid("FRA", 2, 16);
    addPool(reunion, 0, 0, {{t[2]}});
    addPool(reunion, 0, 0, {{t[3]}});   // the overseas club also sits in a pool
    Pyramid u17 = makePyramid("U17", 2);
    addPool(u17, 0, 0, {{t[4]}});
    addPool(u17, 1, 0, {{t[5]}});
    Pyramid spain = makePyramid("ESP", 3);
    addPool(spain, 2, 0, {{t[6]}, {t[7]}});
    // Two tiers with the club in the second: read as a youth pyramid this would give level 6, as a
    // plain one it gives 1.
    Pyramid odd = makePyramid("U1", 2);
    addPool(odd, 1, 0, {{t[8]}});
    Pyramid later = makePyramid("ITA", 4);
    addPool(later, 3, 0, {{t[0]}});     // a later pool overwrites an earlier one
    // The order matters for t[0]: `later` comes after `france`, so its tier 3 replaces tier 0.
    g_career.pyramids = {france, reunion, u17, spain, odd, later};
    g_world.overseas[0] = t[3];

    for (int32_t team : t) EXPECT_EQ(teamLevel(team), 99) << "before any rebuild";
    rebuildLevelCache(g_career);

    struct Case { int team; int level; const char* why; };
    // Foreign tiers count as they are, while youth tiers start at 5, so U17 tier 1 is 5 + 1 = 6.
    // 99 is the answer for a team without a level.
    const Case cases[] = {
        {t[0], 3, "listed twice: the last pool visited"},
        {t[1], 5, "French tier 5"},
        {t[2], 5, "overseas tier 0"},
        {t[3], 5, "overseas club, whatever its pool"},
        {t[4], 5, "U17 tier 0"},
        {t[5], 6, "U17 tier 1"},
        {t[6], 2, "foreign tier 2, first group"},
        {t[7], 2, "foreign tier 2, second group"},
        {t[8], 1, "a key that is not a youth key"},
        {t[9], 99, "in no pyramid"},
        {-1, 99, "no team"},
        {(int)g_world.teams.size(), 99, "past the last team of the rebuild"},
    };
    for (const Case& c : cases) EXPECT_EQ(teamLevel(c.team), c.level) << c.why;

    // The new team takes the very index that was past the end in the table above. It is now a real
    // team, but the cache has no entry for it until the next rebuild.
    world.addTeam("FRA");   // a team made after the rebuild
    EXPECT_EQ(teamLevel((int)g_world.teams.size() - 1), 99);
}

TEST_F(Levels, TierOfTeamFindsTheFirstGroupHoldingIt) {
    const std::vector<int32_t> t = addClubs(world, 6);
    Pyramid a = makePyramid("FRA", 4);
    addPool(a, 0, 0, {{t[0]}});
    Pool loose;   // a pool whose team list holds t[5] but no group does
    loose.tier = 1;
    loose.teams = {t[5]};
    // This makes the loose pool number 1, so the tier 3 pool added next is number 2.
    a.pools.push_back(loose);
    addPool(a, 3, 7, {{t[1]}, {t[2], t[3]}});
    Pyramid b = makePyramid("ESP", 2);
    addPool(b, 1, 0, {{t[3]}});
    g_career.pyramids = {a, b};

    int p = 77, q = 77, g = 77;
    // t[3] also plays in the second pyramid, in tier 1. The first pyramid wins: pyramid 0, pool 2,
    // second group.
    EXPECT_EQ(g_career.tierOfTeam(t[3], &p, &q, &g), 3);
    EXPECT_EQ(p, 0);
    EXPECT_EQ(q, 2);
    EXPECT_EQ(g, 1);
    // Each output pointer may be left out on its own.
    EXPECT_EQ(g_career.tierOfTeam(t[3], nullptr, nullptr, &g), 3);
    EXPECT_EQ(g_career.tierOfTeam(t[3], &p), 3);
    EXPECT_EQ(g_career.tierOfTeam(t[3]), 3);

    // t[4] is nowhere and t[5] only in a team list. A failed search must leave the outputs as they
    // were, which the 77s show.
    for (int32_t missing : {t[4], t[5], -1}) {
        p = q = g = 77;
        EXPECT_EQ(g_career.tierOfTeam(missing, &p, &q, &g), -1);
        EXPECT_EQ(p, 77);
        EXPECT_EQ(q, 77);
        EXPECT_EQ(g, 77);
        EXPECT_EQ(g_career.teamLevelName(missing), "");
    }
    // Tier 3 is shown as Division 4 and group 1 as B. A pool with a single group gets no group
    // suffix.
    EXPECT_EQ(g_career.teamLevelName(t[2]), "Division 4 - Groupe B");
    EXPECT_EQ(g_career.teamLevelName(t[0]), "Division 1");

    // In this mode a club that was found just above has no tier and no level name, although the
    // pyramids are still loaded.
    g_career.euroOnly = true;
    p = 77;
    EXPECT_EQ(g_career.tierOfTeam(t[3], &p), -1);
    EXPECT_EQ(p, 77);
    EXPECT_EQ(g_career.teamLevelName(t[3]), "");
}

TEST_F(Levels, YouthPyramidsByCategory) {
    const std::vector<int32_t> t = addClubs(world, 4);
    g_world.teams[t[1]].category = CAT_U19;
    g_world.teams[t[2]].category = CAT_U17;
    g_world.teams[t[3]].category = CAT_U15;
    // Two U19 pyramids, at 2 and 3: the queries must return the first.
    g_career.pyramids = {makePyramid("FRA", 1), makePyramid("U17", 1), makePyramid("U19", 1),
                         makePyramid("U19", 1)};
    EXPECT_EQ(g_career.u19Pyramid(), 2);
    EXPECT_EQ(g_career.youthPyramid(t[0]), 2) << "a senior side is asked about the U19 pyramid";
    EXPECT_EQ(g_career.youthPyramid(t[1]), 2);
    EXPECT_EQ(g_career.youthPyramid(t[2]), 1);
    EXPECT_EQ(g_career.youthPyramid(t[3]), -1) << "no U15 pyramid";
    EXPECT_EQ(g_career.youthPyramid(-1), -1);
    EXPECT_EQ(g_career.youthPyramid((int)g_world.teams.size()), -1);

    g_career.pyramids = {makePyramid("FRA", 1)};
    EXPECT_EQ(g_career.u19Pyramid(), -1);
}

TEST_F(Levels, SeniorPyramidSkipsTheOverseasOnes) {
    // The overseas pyramid has the same "FRA" key and comes first, so the key alone would give 0
    // instead of 2.
    g_career.pyramids = {makePyramid("FRA", 1, 13), makePyramid("ESP", 1), makePyramid("FRA", 1)};
    EXPECT_EQ(g_career.seniorPyramid("FRA"), 2);
    EXPECT_EQ(g_career.seniorPyramid("ESP"), 1);
    EXPECT_EQ(g_career.seniorPyramid("ITA"), -1);
}

TEST_F(Levels, RegisteringAppendsAndStamps) {
    Season season;
    season.year = 2029;
    // Pointers to stored competitions stay valid only while the list does not have to grow. With
    // room for 8000, the second registration below leaves `stored` in place.
    season.competitions.reserve(8000);
    Competition first;
    first.name = "A";
    const int a = addComp(season, first);
    const Competition* stored = &season.competitions[a];
    const int b = addCompPublic(season, Competition());
    EXPECT_EQ(b, a + 1);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(stored, &season.competitions[a]) << "the reserved room keeps the list in place";
    // Both ways of registering stamp the season's year and the flag, even on a default
    // competition.
    for (const Competition& c : season.competitions) {
        EXPECT_EQ(c.startYear, 2029);
        EXPECT_TRUE(c.registered);
    }
    EXPECT_EQ(season.competitions[a].name, "A");
}
