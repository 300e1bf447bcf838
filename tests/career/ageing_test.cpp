// Squad ageing on a hand-made world: growth and decline by age, youth
// promotion, retirements, reconversions and academy intakes, over fixed seeds.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "career/ageing.h"
#include "club/extensions/personality.h"
#include "club/staff.h"
#include "tests/career/season_change_fixture.h"
#include "world/rng.h"

namespace {

// Drives the season change over small worlds built by hand, then checks the squads, the career
// data and the French notices it leaves. The fixture's helpers fill the global g_world and
// g_career, a test seeds g_rng where the outcome depends on it, and ageSquads does the work. Since
// results are random, tests repeat a run over many fixed seeds and check the range, the frequency
// or one wanted outcome. The globals and the notices carry over from run to run, so a test that
// loops must clear what it reads.
Player playerOf(int pos, int rating, int age, int potential) {
    Player p = ratedPlayer(0, pos, rating);
    p.age = (uint8_t)age;
    p.potential = (uint8_t)potential;
    return p;
}

// The generator is copied when the fixture is built, before a test can seed it, and TearDown puts
// it back so that a test's seeds do not reach the next one. nextId only grows during a test, even
// when squads are cleared, so the player added last has the identifier nextId - 1.
struct Ageing : ::testing::Test {
    WorldFixture world;
    Rng savedRng = g_rng;
    std::vector<std::string> notices;
    int32_t nextId = 1;

    // The ageing's own changes, without the personalities' rounding.
    void SetUp() override { g_personalityOff = true; }
    void TearDown() override {
        g_rng = savedRng;
        g_personalityOff = false;
    }

    int club(const char* name = "FC Test") {
        const int t = world.addTeam("FRA");
        g_world.teams[t].name = name;
        g_world.teams[t].shortName = name;
        g_world.teams[t].strength = 50;
        return t;
    }
    // The parent is the index of the club this side belongs to, so that club must be made first.
    // Indexes are used rather than references because adding a team may move the others in memory.
    int side(int parent, int category, int reserveRank) {
        const int t = club("Side");
        g_world.teams[t].parent = parent;
        g_world.teams[t].category = category;
        g_world.teams[t].reserveRank = reserveRank;
        return t;
    }
    // The player is taken by value, so one model can be added to several squads and each copy gets
    // its own identifier. The reference returned points into the squad's vector: use it before the
    // next add to that squad or the next ageSquads, either of which may move the players.
    Player& add(int team, Player p) {
        p.id = nextId++;
        p.name = "Joueur " + std::to_string(p.id);
        g_world.teams[team].squad.push_back(p);
        return g_world.teams[team].squad.back();
    }
    // The rating change of one player aged one season with g_rng seeded.
    int changeAt(uint64_t seed, int pos, int rating, int age, int potential, bool user) {
        // Team 0 must exist, so a test calls club() first. Emptying the squad leaves one place,
        // which holds either the aged player or the one who took over from him.
        g_world.teams[0].squad.clear();
        add(0, playerOf(pos, rating, age, potential));
        g_career.userTeam = user ? 0 : -1;
        g_rng = Rng(seed);
        notices.clear();
        ageSquads(g_career.userTeam, notices);
        const Player& p = g_world.teams[0].squad[0];
        // A player who stays is exactly one year older; another age in his place means that he
        // retired. The value 1000 lies far outside the range of a rating change, so it fails the
        // bounds in RatingChangeByAge and is what RetirementChances counts.
        return p.age == age + 1 ? p.overall() - rating : 1000;   // 1000: he was replaced
    }
};

}  // namespace

// Each case is checked two ways: no seed may leave the range, and every value in it must turn up
// at least once. A rule that has become too narrow therefore fails as surely as one that has
// become too wide.
TEST_F(Ageing, RatingChangeByAge) {
    club();
    struct Case {
        int pos, rating, age, potential;   // age before the season change
        bool user;
        int low, high;
    };
    const Case cases[] = {
        {2, 60, 20, 60, false, 0, 0},    // 21 at his potential
        {2, 60, 20, 70, false, 1, 5},    // 21, ten under it, no fitness coach
        {1, 60, 23, 62, false, 0, 2},    // 24: at most the gap
        {3, 60, 28, 50, false, -1, 1},   // 29
        {2, 60, 31, 50, false, -3, 0},   // 32
        {2, 60, 34, 50, true, -5, -1},   // 35 (the user's players never retire before 36)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.age + 1);
        std::set<int> seen;
        for (uint64_t seed = 1; seed <= 200; ++seed) {
            const int change = changeAt(seed, c.pos, c.rating, c.age, c.potential, c.user);
            // The upper bound also catches the 1000 of a retired player, so a case whose player
            // could retire would stop here.
            ASSERT_GE(change, c.low);
            ASSERT_LE(change, c.high);
            seen.insert(change);
        }
        // For the range -3 to 0 this asks for four different values: 0 - (-3) + 1 = 4.
        EXPECT_EQ((int)seen.size(), c.high - c.low + 1);
    }
}

// The potential is 15 points above the rating, so the gap does not hide the coach's bonus. The set
// is sorted, so its last element is the largest change seen and its first the smallest: with the
// level 5 coach the top goes from 5 to 6, while 1 can still occur.
TEST_F(Ageing, FitnessCoachAddsToTheUsersYoungPlayers) {
    club();
    std::set<int> seen;
    for (uint64_t seed = 1; seed <= 200; ++seed) seen.insert(changeAt(seed, 2, 60, 20, 75, true));
    EXPECT_EQ(*seen.rbegin(), 5);   // vacant fitness coach: no bonus
    StaffMember coach;
    coach.role = STAFF_FITNESS;
    coach.level = 5;
    g_career.manager.staff.push_back(coach);
    seen.clear();
    for (uint64_t seed = 1; seed <= 200; ++seed) seen.insert(changeAt(seed, 2, 60, 20, 75, true));
    EXPECT_EQ(*seen.rbegin(), 6);
    EXPECT_EQ(*seen.begin(), 1);
}

// A 20-year-old of a U19 side joins the club's first reserve side, or its
// first team without one; a 16- or 17-year-old takes his place.
TEST_F(Ageing, YouthPromotedToTheNextSide) {
    // Both rounds start from an empty world, so the first team has index 0 again. Identifiers go
    // on rising, which is why the notice is checked with the saved id and not with a fixed name.
    for (bool withReserve : {true, false}) {
        SCOPED_TRACE(withReserve);
        g_world.teams.clear();
        const int first = club("FC Test");
        const int reserve = withReserve ? side(first, CAT_SENIOR, 1) : -1;
        const int u19 = side(first, CAT_U19, 9);
        g_world.teams[u19].name = "FC Test U19";
        for (int i = 0; i < 3; ++i) add(first, playerOf(2, 60, 25, 60));
        if (reserve >= 0) add(reserve, playerOf(2, 50, 25, 50));
        Player& talent = add(u19, playerOf(3, 55, 19, 70));
        talent.number = 1;   // worn in the first team already
        // The identifier is copied now because the season change moves the player to another
        // squad, after which the reference no longer leads to him.
        const int32_t id = talent.id;
        g_career.userTeam = first;
        notices.clear();
        g_rng = Rng(7);
        ageSquads(first, notices);
        const int dest = withReserve ? reserve : first;
        int slot = -1;
        EXPECT_EQ(g_world.findPlayer(id, &slot), dest);
        // The slot is an index into the new squad, so the test must stop here if he was not found.
        ASSERT_GE(slot, 0);
        const Player& moved = g_world.teams[dest].squad[slot];
        EXPECT_EQ(moved.age, 20);
        EXPECT_NE(moved.number, 1);
        // One player left and one came in, so the side is as large as before.
        ASSERT_EQ(g_world.teams[u19].squad.size(), 1u);
        const int age = g_world.teams[u19].squad[0].age;
        EXPECT_TRUE(age == 16 || age == 17) << age;
        EXPECT_TRUE(hasLine(notices, "Joueur " + std::to_string(id) + " (20 ans) quitte les U19 et rejoint " +
                                         g_world.teams[dest].name + "."));
    }
}

// The youngster who makes a squad 31 strong may be the one who leaves it.
TEST_F(Ageing, SquadOfThirtyOneLosesItsWeakest) {
    // The thirty others are 50 points better, far more than a season's growth can make up, so the
    // promoted player is the weakest whatever the generator draws. He ends up in no team at all,
    // and the saved eleven, filled here only so that its clearing can be seen, is dropped.
    const int first = club();
    const int u19 = side(first, CAT_U19, 9);
    for (int i = 0; i < 30; ++i) add(first, playerOf(2, 80, 25, 80));
    const int32_t id = add(u19, playerOf(2, 30, 19, 50)).id;
    g_world.teams[first].savedEleven = {1, 2, 3};
    ageSquads(-1, notices);
    EXPECT_EQ(g_world.teams[first].squad.size(), 30u);
    EXPECT_EQ(g_world.findPlayer(id, nullptr), -1);
    EXPECT_TRUE(g_world.teams[first].savedEleven.empty());
}

TEST_F(Ageing, RetirementChances) {
    struct Case {
        int age;       // after the season change
        bool user;
        int lowPercent, highPercent;
    };
    // A user's player of 36 and another club's player of 38 are sure to go, and nobody goes at 33.
    // Only another club's player of 36 is left to chance, hence his wide band.
    const Case cases[] = {{36, true, 100, 100}, {36, false, 65, 85}, {38, false, 100, 100}, {33, false, 0, 0}};
    club();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.age);
        int retired = 0;
        const int runs = 400;
        for (int seed = 1; seed <= runs; ++seed) retired += changeAt(seed, 2, 50, c.age - 1, 50, c.user) == 1000;
        // Both sides are multiplied rather than divided, so no fraction is lost. With 400 runs, 65
        // to 85 percent means 260 to 340 retirements.
        EXPECT_GE(retired * 100, c.lowPercent * runs);
        EXPECT_LE(retired * 100, c.highPercent * runs);
    }
}

TEST_F(Ageing, RetiredPlayersAndTheirNewJobs) {
    const int first = club("FC Test");
    g_career.userTeam = first;
    g_career.year = 2030;
    // A user's player who becomes a TV consultant: a notice and a history
    // line, nobody joins the staff.
    bool found = false;
    // What a retired player becomes is drawn at random, so the loop tries seeds until the wanted
    // job comes up. Everything is emptied before each try, so that index 0 belongs to this try's
    // player. The check of found after the loop keeps the test from passing when no seed gave that
    // job.
    for (uint64_t seed = 1; seed < 2000 && !found; ++seed) {
        g_world.teams[first].squad.clear();
        g_career.reconversions.clear();
        g_career.manager.staff.clear();
        add(first, playerOf(2, 50, 36, 50));
        notices.clear();
        g_rng = Rng(seed);
        ageSquads(first, notices);
        if (g_career.reconversions.empty() ||
            g_career.reconversions[0].find("consultant TV") == std::string::npos)
            continue;
        found = true;
        // The newcomer is not made by add, so nextId - 1 is still the retired player.
        const std::string name = "Joueur " + std::to_string(nextId - 1);
        EXPECT_EQ(g_career.reconversions[0], "2030 : " + name + " (FC Test) devient consultant TV");
        EXPECT_TRUE(hasLine(notices, "[Votre club] " + name + " (37 ans) prend sa retraite."));
        EXPECT_TRUE(hasLine(notices, "[Votre club] Reconversion : " + name + " devient consultant TV."));
        EXPECT_TRUE(g_career.manager.staff.empty());
        const Player& newcomer = g_world.teams[first].squad[0];
        EXPECT_TRUE(hasLine(notices, newcomer.name + " (" + std::to_string(newcomer.age) +
                                         " ans) est promu du centre de formation."));
    }
    EXPECT_TRUE(found);

    // A staff job whose place is vacant: he joins the staff, paid as staff of
    // his club's status.
    g_world.teams[first].status = 1;
    found = false;
    for (uint64_t seed = 1; seed < 2000 && !found; ++seed) {
        g_world.teams[first].squad.clear();
        g_career.reconversions.clear();
        g_career.manager.staff.clear();
        add(first, playerOf(1, 60, 36, 60));
        notices.clear();
        g_rng = Rng(seed);
        ageSquads(first, notices);
        // An empty staff means that he took another path with this seed, so the next one is tried.
        if (g_career.manager.staff.empty()) continue;
        found = true;
        const StaffMember& member = g_career.manager.staff[0];
        EXPECT_EQ(std::string(member.name), "Joueur " + std::to_string(nextId - 1));
        EXPECT_EQ(member.level, 3);
        EXPECT_EQ(member.age, 37);
        EXPECT_EQ(member.wage, staffWage(3, 1));
        EXPECT_NE(g_career.reconversions[0].find(" au club"), std::string::npos);
        EXPECT_TRUE(hasLineContaining(notices, " se reconvertit : il rejoint le staff du club ("));
        EXPECT_TRUE(hasLineContaining(notices, "[Votre club] Joueur "));
    }
    EXPECT_TRUE(found);
}

// The list is full before the season change and all 40 players are at an age where the user's
// players retire. New lines must push out the oldest from the front: the size stays the same and
// the first line is gone.
TEST_F(Ageing, ReconversionLinesStayAtThreeHundred) {
    const int first = club();
    g_career.userTeam = first;
    g_career.reconversions.assign(MAX_RECONVERSIONS, "ancienne ligne");
    g_career.reconversions[0] = "la plus ancienne";
    for (int i = 0; i < 40; ++i) add(first, playerOf(2, 70, 37, 70));
    g_career.retiring.push_back(g_world.teams[first].squad[0].id);
    ageSquads(first, notices);
    EXPECT_EQ(g_career.reconversions.size(), (size_t)MAX_RECONVERSIONS);
    EXPECT_NE(g_career.reconversions[0], "la plus ancienne");
}

// The same scorer is put in a club and in the team made with a second argument of 0. Only the
// club's copy gets a history line, which carries his goals and the career's current year.
TEST_F(Ageing, SeasonHistoryOfEveryClubPlayer) {
    const int first = club();
    const int nation = world.addTeam("FRA", 0);
    Player scorer = playerOf(3, 60, 25, 60);
    scorer.goals = 5;
    scorer.apps = 10;
    add(first, scorer);
    add(nation, scorer);
    g_career.year = 2027;
    g_career.recordSeasonHistory();
    ASSERT_EQ(g_world.teams[first].squad[0].history.size(), 1u);
    EXPECT_EQ(g_world.teams[first].squad[0].history[0].goals, 5);
    EXPECT_EQ(g_world.teams[first].squad[0].history[0].year, 2027);
    EXPECT_TRUE(g_world.teams[nation].squad[0].history.empty());
}
