// Placing clubs in pyramids: the pool covering a club's place, its entry
// tier, the group it joins, and when a running career makes it wait.
#include <gtest/gtest.h>

#include <vector>

#include "career/career.h"
#include "tests/career/pyramid_fixture.h"

namespace {

// Tests build small pyramids by hand, ask for a place through placeInBottomPool, placePoolFor or
// Career::addClubToPyramid, and read the outcome back with whereIs, tierOfTeam and the team's
// baseTier. Teams are handled by their index in g_world.teams.
struct Placement : ::testing::Test {
    WorldFixture world;

    // A pyramid with a national tier 0, regional tier 1 (pools of regions 3
    // and 5) and district tier 2 (a pool of district 40 only).
    Pyramid regional() {
        Pyramid p = makePyramid("FRA", 3);
        p.tiers[1].scope = SCOPE_REGIONAL;
        p.tiers[2].scope = SCOPE_DISTRICT;
        // Pools are numbered in the order they are added: 0 national, 1 region 3, 2 region 5, 3
        // district 40. The pool numbers expected by the tests rest on this order.
        addPool(p, 0, 0, {addClubs(world, 2)});
        addPool(p, 1, 3, {addClubs(world, 2)});
        addPool(p, 1, 5, {addClubs(world, 2)});
        addPool(p, 2, 40, {addClubs(world, 2)});
        return p;
    }

    // Adds a French team and returns its index. A base tier of -1 stands for no cached tier, and
    // no pool holds the team until a test places it.
    int club(int region, int district, int baseTier = -1) {
        const int t = world.addTeam("FRA");
        g_world.teams[t].region = region;
        g_world.teams[t].district = district;
        g_world.teams[t].baseTier = baseTier;
        return t;
    }

    // Pool and group of the team, by the first group holding it.
    static std::pair<int, int> whereIs(const Pyramid& p, int team) {
        // Searches the groups, not the pool's own team list, so a team entered in that list alone
        // gives {-1, -1}.
        for (int q = 0; q < (int)p.pools.size(); ++q)
            for (int g = 0; g < (int)p.pools[q].groups.size(); ++g)
                for (int32_t m : p.pools[q].groups[g])
                    if (m == team) return {q, g};
        return {-1, -1};
    }
};

}  // namespace

TEST_F(Placement, EntryTierAndPool) {
    struct Case {
        int region, district, baseTier;
        int pool;           // expected pool, -1 none
        int tier;           // expected cached tier afterwards
        const char* why;
    };
    // Placing also rewrites the cached tier. In the fourth case tier 2 has a pool for district 40
    // only, so the club of district 12 climbs to pool 1 of region 3 and its tier goes from 2 to 1.
    const Case cases[] = {
        {5, 40, -1, 3, 2, "no cached tier: the deepest tier with a pool for its place"},
        {5, 40, 1, 2, 1, "a valid cached tier beats a deeper one"},
        {3, 12, -1, 1, 1, "no district pool: the deepest regional one"},
        {3, 12, 2, 1, 1, "cached tier without a pool there: upwards from the bottom"},
        {9, 12, -1, 0, 0, "no local pool at all: the national tier"},
        {5, 40, 7, 3, 2, "a cached tier outside the pyramid counts as unknown"},
    };
    for (const Case& c : cases) {
        // A new pyramid for each case, so clubs placed earlier don't change the group sizes.
        Pyramid p = regional();
        const int team = club(c.region, c.district, c.baseTier);
        placeInBottomPool(p, team);
        EXPECT_EQ(whereIs(p, team).first, c.pool) << c.why;
        EXPECT_EQ(g_world.teams[team].baseTier, c.tier) << c.why;
        // A pool lists its clubs twice, in `teams` and in its groups, and both must gain the club,
        // once. Every case expects a real pool, so c.pool can serve as an index here.
        const std::vector<int32_t>& members = p.pools[c.pool].teams;
        EXPECT_EQ(std::count(members.begin(), members.end(), team), 1) << c.why;
    }
}

TEST_F(Placement, NoPoolCoversTheClub) {
    Pyramid p = makePyramid("FRA", 2);
    p.tiers[0].scope = SCOPE_REGIONAL;
    p.tiers[1].scope = SCOPE_REGIONAL;
    addPool(p, 0, 3, {addClubs(world, 2)});
    // Region 8 has no pool in tier 0, and tier 1 has no pools at all. The club stays out and its
    // cached tier stays -1.
    const int team = club(8, 1, -1);
    placeInBottomPool(p, team);
    EXPECT_EQ(whereIs(p, team).first, -1);
    EXPECT_EQ(g_world.teams[team].baseTier, -1);
    EXPECT_EQ(p.pools[0].teams.size(), 2u);

    Pyramid empty = makePyramid("FRA", 0);
    placeInBottomPool(empty, team);
    EXPECT_TRUE(empty.pools.empty());
    // The tiers of this pyramid are 0 and 1, so -1 and 2 lie just outside on either side.
    EXPECT_EQ(placePoolFor(p, team, -1), -1);
    EXPECT_EQ(placePoolFor(p, team, 2), -1);
}

TEST_F(Placement, TheSmallestGroupTakesTheClub) {
    Pyramid p = makePyramid("FRA", 1);
    addPool(p, 0, 0, {addClubs(world, 12), addClubs(world, 11), addClubs(world, 11)});
    const int team = club(0, 0);
    placeInBottomPool(p, team);
    // Groups 1 and 2 tie at 11 clubs, and the first of them wins and grows to 12.
    EXPECT_EQ(whereIs(p, team), std::make_pair(0, 1));
    EXPECT_EQ(p.pools[0].groups[1].size(), 12u);

    // A pool without groups gets its first one.
    Pyramid bare = makePyramid("FRA", 1);
    Pool pool;
    bare.pools.push_back(pool);
    placeInBottomPool(bare, team);
    ASSERT_EQ(bare.pools[0].groups.size(), 1u);
    EXPECT_EQ(bare.pools[0].groups[0], std::vector<int32_t>{team});
    EXPECT_EQ(bare.pools[0].teams, std::vector<int32_t>{team});
}

TEST_F(Placement, ASideWithoutAPlaceTakesItsClubs) {
    Pyramid p = regional();
    const int parent = club(5, 40);
    g_world.teams[parent].department = 50;
    // Neither region nor district is known. Without the parent's 5 and 40 the side could reach
    // only the national pool 0, not pool 3.
    const int reserve = club(-1, -1);
    g_world.teams[reserve].parent = parent;
    placeInBottomPool(p, reserve);
    EXPECT_EQ(whereIs(p, reserve).first, 3);
    const Team& side = g_world.teams[reserve];
    EXPECT_EQ(side.region, 5);
    EXPECT_EQ(side.district, 40);
    EXPECT_EQ(side.department, 50);

    // A side that knows its own region keeps it.
    const int other = club(3, -1);
    g_world.teams[other].parent = parent;
    // The lookup alone fills in the missing district. Pool 1 shows that region 3 was used, since
    // the parent's region 5 would give pool 2.
    EXPECT_EQ(placePoolFor(p, other, 1), 1);
    EXPECT_EQ(g_world.teams[other].region, 3);
    EXPECT_EQ(g_world.teams[other].district, 40);
}

TEST_F(Placement, RunningClubCareerQueuesNewClubs) {
    struct Case { int mode; bool started; bool queued; };
    const Case cases[] = {
        {MODE_CLUB, true, true},
        {MODE_CLUB, false, false},     // the first season is not built yet
        {MODE_CUSTOM, true, false},
        {MODE_NATIONAL, true, false},
    };
    for (const Case& c : cases) {
        g_career = Career();
        g_career.mode = c.mode;
        // A single empty competition is enough for the season to count as started.
        if (c.started) g_career.season.competitions.resize(1);
        // Two pyramids share the key FRA, so the nation alone doesn't settle which one takes the
        // club. The right one stands last, at index 2.
        g_career.pyramids = {makePyramid("FRA", 1, 13), makePyramid("ESP", 1), regional()};
        const int first = club(5, 40);
        const int second = club(5, 40);
        g_world.teams[first].nation = g_world.teams[second].nation = World::nationIndex("FRA");
        g_career.addClubToPyramid(first);
        g_career.addClubToPyramid(second);
        if (c.queued) {
            EXPECT_EQ(g_career.pendingClubs, (std::vector<int32_t>{first, second})) << c.mode;
            // A waiting club is in no pyramid yet, so it has no tier.
            EXPECT_EQ(g_career.tierOfTeam(first), -1);
        } else {
            EXPECT_TRUE(g_career.pendingClubs.empty()) << c.mode;
            int p = -1;
            EXPECT_EQ(g_career.tierOfTeam(first, &p), 2) << c.mode;
            EXPECT_EQ(p, 2) << "the metropolitan pyramid, not the overseas one";
            EXPECT_EQ(g_career.tierOfTeam(second), 2) << c.mode;
        }
    }
}

TEST_F(Placement, PlacedAtOnceOnlyInItsNationsPyramid) {
    g_career.mode = MODE_CUSTOM;
    g_career.pyramids = {regional()};
    const int noNation = club(5, 40);
    g_world.teams[noNation].nation = -1;
    const int spanish = club(5, 40);
    g_world.teams[spanish].nation = World::nationIndex("ESP");
    // -1 and 999 are no team's index here. A custom career places clubs at once, so a club that
    // fits no pyramid must not end up in the queue either.
    for (int team : {noNation, spanish, -1, 999}) g_career.addClubToPyramid(team);
    EXPECT_EQ(g_career.tierOfTeam(noNation), -1);
    EXPECT_EQ(g_career.tierOfTeam(spanish), -1);
    EXPECT_TRUE(g_career.pendingClubs.empty());
}
