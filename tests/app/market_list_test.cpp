// The transfer market's list on hand-made worlds: the candidate clubs around
// the user's club, the level window from the user squad's 11th player and the
// recruiter, the position and sex filters, the six sort keys and the 600-row
// cap.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/club_screens/market_list.h"
#include "career/career.h"
#include "club/staff.h"
#include "tests/career/pyramid_fixture.h"
#include "world/positions.h"
#include "world/roles.h"
#include "world/world.h"

namespace {

// Builds small worlds by hand, runs buildMarket on them and checks which rows land in g_mkList and
// in what order. SetUp makes the user's club and the free agents' pool; the helpers then add
// clubs, squads and a recruiter, and read the rows back as sets, so that only the sort and cap
// tests depend on order. The filters, the sort key and the list are globals shared with the market
// code: a test sets them, calls buildMarket again after each change, and TearDown puts them back.
class MarketList : public ::testing::Test {
protected:
    WorldFixture world;
    int user = -1, pool = -1;
    // One counter serves all the teams, so no two players made here share an identifier, and the
    // low ones stay unused.
    int nextId = 1000;

    void SetUp() override {
        world.addTeam("FRA");   // index 0: never the free agents' team
        user = club(-1);
        g_career.mode = MODE_CLUB;
        g_career.userTeam = user;
        pool = freeAgentsTeam();
        g_world.teams[pool].squadReady = true;
    }
    // The globals outlive the fixture; -1 means no position filter, while sort 0 is the sort by
    // rating.
    void TearDown() override {
        g_mkSort = 0;
        g_mkPos = g_mkDetailed = -1;
        g_mkRole = 0;
        g_mkFree = false;
        g_mkList.clear();
        g_mkLW = ListW{};
    }
    // A dbIndex of -1 makes a club outside the database, and parent is the index of the club whose
    // reserve it is. Returns the team's index.
    int club(int dbIndex, int region = -1, int parent = -1) {
        const int t = world.addTeam("FRA");
        Team& team = g_world.teams[t];
        team.dbIndex = dbIndex;
        team.region = region;
        team.parent = parent;
        team.name = "Club " + std::to_string(t);
        return t;
    }
    // Players of these ratings, of general position `pos`, appended.
    void players(int team, const std::vector<int>& ratings, int pos = 2, bool female = false) {
        for (int r : ratings) {
            Player p = ratedPlayer(nextId++, pos, r);
            p.female = female;
            // One age for everybody, so that age separates players only where a test sets it.
            p.age = 25;
            g_world.teams[team].squad.push_back(p);
        }
    }
    // The user squad of `count` players rated 60.
    void userSquad(int count) {
        g_world.teams[user].squad.clear();
        players(user, std::vector<int>(count, 60));
    }
    // Replaces the whole staff, so a case with level 0 does not keep the recruiter of the case
    // before.
    void recruiter(int level) {
        StaffMember m;
        m.role = STAFF_SCOUT;
        m.level = level;
        g_career.manager.staff = {m};
    }
    // (club, rating) of every row.
    std::multiset<std::pair<int, int>> rows() const {
        // A multiset keeps two players of equal club and rating apart, and yields each club's
        // ratings in ascending order, which the level window test relies on.
        std::multiset<std::pair<int, int>> out;
        for (const MkRow& r : g_mkList) {
            const Player* p = mkRowPlayer(r);
            EXPECT_NE(p, nullptr);
            // EXPECT_NE does not stop the function, hence the second check before the player is
            // read.
            if (p) out.insert({r.club, p->overall()});
        }
        return out;
    }
    std::set<int> clubsListed() const {
        std::set<int> out;
        for (const MkRow& r : g_mkList) out.insert(r.club);
        return out;
    }
};

// R is the eleventh best rating, or 40 with fewer than eleven players. Club players are kept from
// R - 10 to R + 12, free agents from R - 14 with no upper bound reached here. With R 50 that gives
// 40 to 62, and 36 upwards; a level-5 recruiter lifts the upper bound by 10, from 52 to 62 with R
// 40.
TEST_F(MarketList, LevelWindowFromTheEleventhPlayerAndTheRecruiter) {
    struct Case {
        const char* what;
        std::vector<int> squad;   // the user's ratings
        int recruiterLevel;
        std::vector<int> clubKept, freeKept;
    } cases[] = {
        {"ten players: R 40", std::vector<int>(10, 70), 0, {30, 52}, {26, 99}},
        {"ten players, level-5 recruiter", std::vector<int>(10, 70), 5, {30, 52, 53, 62}, {26, 99}},
        {"eleventh best 50", {90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 50, 20, 10}, 0, {40, 62}, {36, 99}},
    };
    const int db = club(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_world.teams[user].squad.clear();
        players(user, c.squad);
        recruiter(c.recruiterLevel);
        g_world.teams[db].squad.clear();
        g_world.teams[pool].squad.clear();
        // The ratings sit in pairs on both sides of each bound, such as 29 and 30 or 62 and 63, so
        // a bound off by one shows.
        players(db, {29, 30, 39, 40, 52, 53, 62, 63});
        players(pool, {25, 26, 35, 36, 99});
        buildMarket();
        std::vector<int> clubKept, freeKept;
        // Whatever is not from db counts as a free agent, so a player of the user's own club
        // listed by mistake would break the second comparison.
        for (const auto& [team, rating] : rows()) (team == db ? clubKept : freeKept).push_back(rating);
        auto within = [](std::vector<int> all, int lo, int hi) {
            std::vector<int> out;
            for (int r : all)
                if (r >= lo && r <= hi) out.push_back(r);
            return out;
        };
        // Only the first and last values of the case's list serve, as bounds: {30, 52} expects 30,
        // 39, 40 and 52.
        EXPECT_EQ(clubKept, within({29, 30, 39, 40, 52, 53, 62, 63}, c.clubKept.front(), c.clubKept.back()));
        EXPECT_EQ(freeKept, within({25, 26, 35, 36, 99}, c.freeKept.front(), 99));
    }
}

// Pyramid clubs count up to one tier away: twoAbove in tier 4 and twoBelow in tier 8 stay out even
// though they share region 3. The user's own reserve is listed in spite of its region 8, another
// club's reserve is not.
TEST_F(MarketList, CandidateClubs) {
    // The user's club in tier 6 of a pyramid (region 3), pools from tier 4 to
    // 8; from tier 5 on only the clubs of the user's region count.
    g_world.teams[user].region = 3;
    const int otherRegionAbove = club(-1, 9), same = club(-1, 3), otherRegion = club(-1, 4), below = club(-1, 3);
    const int twoAbove = club(-1, 3), twoBelow = club(-1, 3), national = world.addTeam("FRA", 0);
    g_world.teams[national].dbIndex = 7;   // a national team: not a database club
    const int db = club(12), reserve = club(-1, 8, user);
    club(-1, 3, db);   // another club's reserve
    Pyramid p = makePyramid("FRA", 9);
    addPool(p, 4, 0, {{twoAbove}});
    addPool(p, 5, 0, {{otherRegionAbove}});
    addPool(p, 6, 0, {{user, same, otherRegion}});
    addPool(p, 7, 0, {{below}});
    addPool(p, 8, 0, {{twoBelow}});
    g_world.teams[user].dbIndex = 3;   // a database club itself: never listed
    // Each club gets a player inside the level window, so one absent from the list was ruled out
    // as a club and not for want of a suitable player.
    for (int t = 1; t < (int)g_world.teams.size(); ++t) players(t, {40});
    // Replaces the user's single player; ten are still too few for an eleventh, so R stays 40 and
    // the players rated 40 pass.
    userSquad(10);

    struct Case {
        const char* what;
        bool freeOnly;
        bool inPyramid;
        std::set<int> expected;
    } cases[] = {
        {"in the pyramid", false, true, {same, below, db, reserve, pool}},
        {"in no pyramid", false, false, {db, reserve, pool}},
        {"free agents only", true, true, {pool}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_mkFree = c.freeOnly;
        g_career.pyramids = c.inPyramid ? std::vector<Pyramid>{p} : std::vector<Pyramid>{};
        buildMarket();
        EXPECT_EQ(clubsListed(), c.expected);
    }
}

TEST_F(MarketList, PositionAndSexFilters) {
    const int db = club(0);
    userSquad(10);
    players(db, {45}, 0);
    players(db, {45, 46}, 1);
    players(db, {45}, 3);
    players(db, {47}, 1, true);
    players(pool, {48}, 2, true);

    g_mkPos = 1;
    buildMarket();
    EXPECT_EQ(rows(), (std::multiset<std::pair<int, int>>{{db, 45}, {db, 46}})) << "defenders of a men's club";
    g_mkPos = -1;
    buildMarket();
    // The four are the men of db; the women rated 47 and 48 are left out.
    EXPECT_EQ(rows().size(), 4u) << "no woman for a men's club";

    g_world.teams[user].category = CAT_WOMEN;
    buildMarket();
    EXPECT_EQ(rows(), (std::multiset<std::pair<int, int>>{{pool, 48}, {db, 47}})) << "women only";

    // The detailed filter: familiarity 30 or more with the position.
    g_world.teams[user].category = 0;
    const int natural[4] = {POS_GB, POS_DC, POS_MC, POS_BU};
    for (Player& pl : g_world.teams[db].squad) {
        pl.positionsSet = true;
        pl.naturalPos = (uint8_t)natural[pl.pos];
        // With all familiarities at zero, only the two values set below can pass. The player given
        // 29 has POS_DC as natural position and is still refused, so the natural position alone is
        // not enough.
        std::fill(std::begin(pl.familiarity), std::end(pl.familiarity), (uint8_t)0);
    }
    g_world.teams[db].squad[1].familiarity[POS_DC] = 30;
    g_world.teams[db].squad[2].familiarity[POS_DC] = 29;
    g_mkDetailed = POS_DC;
    buildMarket();
    ASSERT_EQ(g_mkList.size(), 1u);
    EXPECT_EQ(g_mkList[0].squadIndex, 1);
}

TEST_F(MarketList, SortKeys) {
    const int db = club(0);
    userSquad(10);
    players(db, {40, 44, 45, 48});
    std::vector<Player>& s = g_world.teams[db].squad;
    // Ages and potentials are chosen so that rating, age and potential each give a different
    // order; potential runs exactly against rating.
    s[0].age = 19, s[1].age = 30, s[2].age = 22, s[3].age = 30;
    s[0].potential = 80, s[1].potential = 60, s[2].potential = 50, s[3].potential = 49;
    auto order = [&] {
        buildMarket();
        std::vector<int> out;
        for (const MkRow& r : g_mkList) out.push_back(r.squadIndex);
        return out;
    };
    auto byKey = [&](auto key) {   // the expected order: key first, then rating, both descending
        std::vector<int> idx = {0, 1, 2, 3};
        std::sort(idx.begin(), idx.end(), [&](int a, int b) {
            const auto ka = key(s[a]), kb = key(s[b]);
            return ka != kb ? ka > kb : s[a].overall() > s[b].overall();
        });
        return idx;
    };
    struct Case {
        int sort;
        std::vector<int> expected;
    };
    // byKey sorts downwards, so value and wage are negated to put the cheapest first.
    const Case cases[] = {
        {0, {3, 2, 1, 0}},
        {1, {0, 2, 3, 1}},   // youngest first, equal ages by rating
        {2, byKey([](const Player& p) { return -p.value(); })},
        {3, byKey([](const Player& p) { return -p.defaultWage(); })},
        {4, {0, 1, 2, 3}},
        {5, byKey([](const Player& p) { return 3 * roleAptitude(p, 7, 1) + positionFamiliarity(p, 7); })},
    };
    g_mkRole = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sort);
        g_mkSort = c.sort;
        EXPECT_EQ(order(), c.expected);
    }
    // With g_mkDetailed at -1 the role sort falls back on position 7.
    EXPECT_EQ(marketRolePosition(), 7) << "the role sort without a detailed filter";
    // The score is a percentage product, unlike the sort key: aptitude 80 and familiarity 50 score
    // 40, but sort as 3 * 80 + 50 = 290.
    EXPECT_EQ(marketRoleScore(s[0]), roleAptitude(s[0], 7, 1) * positionFamiliarity(s[0], 7) / 100);
}

TEST_F(MarketList, KeepsTheBest600AndResetsTheList) {
    const int db = club(0);
    userSquad(10);
    std::vector<int> ratings;
    // The ratings run from 30 to 52, exactly the window for R 40, so all 700 pass and only the cap
    // cuts. The ten lowest ratings occur 31 times and the others 30, which makes 33 the lowest
    // rating kept.
    for (int i = 0; i < 700; ++i) ratings.push_back(30 + i % 23);
    players(db, ratings);
    // A cursor away from its start, to see that building the list resets it.
    g_mkLW = ListW{5, 3, 2.0f};
    buildMarket();
    ASSERT_EQ(g_mkList.size(), 600u);
    std::vector<int> kept;
    for (const MkRow& r : g_mkList) kept.push_back(mkRowPlayer(r)->overall());
    std::sort(ratings.rbegin(), ratings.rend());
    ratings.resize(600);
    EXPECT_EQ(kept, ratings) << "the first 600 of the sorted order";
    EXPECT_EQ(g_mkLW.sel, 0);
    EXPECT_EQ(g_mkLW.top, 0);
    EXPECT_EQ(g_mkLW.hl, -1.0f);

    // A row goes stale when its player leaves; none without a user club.
    const MkRow first = g_mkList[0];
    // A row holds the player's identifier beside his squad index; another identifier at that index
    // makes it invalid. The row was copied because the next build clears the list.
    g_world.teams[db].squad[first.squadIndex].id = 1;
    EXPECT_FALSE(mkRowValid(first));
    g_career.userTeam = -1;
    buildMarket();
    EXPECT_TRUE(g_mkList.empty());
}

}  // namespace
