// Stadium blocks: their creation by level, the spread of a capacity, the list
// of known stadiums, the euro booking and a match's pitch quality.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "club/stadium.h"
#include "tests/support/world_fixture.h"
#include "world/rng.h"
#include "world/text.h"

namespace {

// The default ground name matches no known stadium, so the capacity comes from the tier and the
// strength.
int club(WorldFixture& w, const char* nation, float strength, const char* stadium = "Stade Test") {
    const int t = w.addTeam(nation);
    g_world.teams[t].strength = strength;
    g_world.teams[t].stadium = stadium;
    return t;
}

}  // namespace

// The places grow geometrically between a tier's bounds, low x (high / low)^share, with a share of
// 0.5 at the reference strength. Supporters and stands follow from that total, each cut down to a
// whole number: of 27712 places, 35 % gives 9699, 29 % gives 8036 and 18 % gives 4988 for each
// end, 27711 together.
TEST(Stadium, BlockFilledByLevelStrengthAndNation) {
    WorldFixture w;
    // A French tier-0 club at the reference strength: 16000 x 3^0.5 = 27712 places.
    const int fra = club(w, "FRA", 64.0f);
    initStadium(fra, 0, 64.0f);
    const StadiumInfo& s = g_world.teams[fra].stadiumInfo;
    EXPECT_EQ(s.initialised, 1);
    EXPECT_EQ(s.supporters, 20784);   // three quarters of 27712
    EXPECT_EQ(s.stands[0].capacity, 9699);
    EXPECT_EQ(s.stands[0].vipSeats, 461);
    EXPECT_EQ(s.stands[0].price, 37);
    EXPECT_EQ(s.stands[0].vipPrice, 125);
    EXPECT_EQ(s.stands[0].comfort, 2);
    EXPECT_EQ(s.stands[1].capacity, 8036);
    EXPECT_EQ(s.stands[2].capacity, 4988);
    EXPECT_EQ(s.stands[3].capacity, 4988);
    for (int i = 1; i < NUM_STANDS; ++i) {
        EXPECT_EQ(s.stands[i].vipSeats, 0);
        // The main stand's 37 is one and a half times this price, cut down from 37.5; the small
        // ground below has 4 against 3 in the same way.
        EXPECT_EQ(s.stands[i].price, 25);
        EXPECT_EQ(s.stands[i].vipPrice, 125);
        EXPECT_EQ(s.stands[i].comfort, 2);
    }
    EXPECT_EQ(s.barLevel, 2);
    EXPECT_EQ(s.shopLevel, 3);
    EXPECT_EQ(s.parkingLevel, 2);
    EXPECT_EQ(s.lightingLevel, 3);
    EXPECT_EQ(s.bigScreen, 1);
    EXPECT_EQ(s.dressingRoomLevel, 3);
    EXPECT_EQ(s.shirtPrice, 85);
    EXPECT_EQ(s.turfQuality, 92);
    EXPECT_EQ(s.reserveGround, 1);
    EXPECT_EQ(s.youthGround, 1);
    EXPECT_EQ(s.trainingComplex, 2);
    EXPECT_EQ(s.rentK, 332);   // 1.2 % of the places
    EXPECT_EQ(s.clubOwned, 0);
    EXPECT_EQ(s.namingName[0], 0);

    // A foreign tier-0 club: 20000 x 3.75^0.5 = 38729.
    const int esp = club(w, "ESP", 70.0f);
    initStadium(esp, 0, 0.0f);   // 0: its own strength
    EXPECT_EQ(g_world.teams[esp].stadiumInfo.supporters, 29046);
    EXPECT_EQ(g_world.teams[esp].stadiumInfo.stands[0].capacity, 38729 * 35 / 100);

    // The strength sets the place between the bounds: 12 points above, the top one.
    const int strong = club(w, "FRA", 76.0f);
    // At 76 against a reference of 70 the share is already 1, so the club gets tier 1's upper
    // bound of 30000 places and 22500 supporters.
    initStadium(strong, 1, 70.0f);
    EXPECT_EQ(g_world.teams[strong].stadiumInfo.supporters, 30000 * 3 / 4);

    // A small ground: 250 places at tier 7 and below the reference.
    const int village = club(w, "", 30.0f);
    initStadium(village, 7, 40.0f);
    const StadiumInfo& v = g_world.teams[village].stadiumInfo;
    // Under 1000 places the main stand takes a larger part: 55, 25, 10 and 10 %, here 137, 62, 25
    // and 25 places.
    EXPECT_EQ(v.stands[0].capacity, 250 * 55 / 100);
    EXPECT_EQ(v.stands[1].capacity, 250 * 25 / 100);
    EXPECT_EQ(v.stands[2].capacity, 25);
    EXPECT_EQ(v.stands[0].vipSeats, 0);
    EXPECT_EQ(v.stands[0].comfort, 1);
    EXPECT_EQ(v.stands[1].comfort, 0);
    EXPECT_EQ(v.stands[0].price, 4);
    EXPECT_EQ(v.stands[1].price, 3);
    EXPECT_EQ(v.shopLevel, 0);
    EXPECT_EQ(v.barLevel, 1);
    EXPECT_EQ(v.turfQuality, 66);
    EXPECT_EQ(v.shirtPrice, 30);
    EXPECT_EQ(v.rentK, 1);

    // A tier derived from the strength: 55 is tier 3 (2000..8000, halfway 4000).
    const int derived = club(w, "FRA", 55.0f);
    // A negative tier and reference are both worked out from the club's strength: 2000 x 4^0.5 =
    // 4000 places, three quarters of which is 3000.
    initStadium(derived, -1, -1.0f);
    EXPECT_EQ(g_world.teams[derived].stadiumInfo.supporters, 3000);
}

TEST(Stadium, KnownStadiumsOnlyForFirstTeamsAndReservesAtAThird) {
    WorldFixture w;
    const int barca = club(w, "ESP", 89.0f, "Camp Nou");
    initStadium(barca, 0, -1.0f);
    EXPECT_EQ(g_world.teams[barca].stadiumInfo.stands[0].capacity, 99354 * 35 / 100);
    EXPECT_EQ(g_world.teams[barca].stadiumInfo.supporters, (int)(99354 * 0.75));

    // A reserve computed at 300 places (tier 6 at the bottom of its range) gets
    // 150, even at a known stadium.
    for (const char* ground : {"Stade Test (annexe)", "Camp Nou (annexe)"}) {
        const int reserve = club(w, "FRA", 40.0f, ground);
        g_world.teams[reserve].parent = barca;
        // A third of 300 would be 100, so the floor of 150 applies. The second ground contains a
        // known stadium's name, yet gives the same figures: having a parent rules out the table.
        initStadium(reserve, 6, 46.0f);
        const StadiumInfo& s = g_world.teams[reserve].stadiumInfo;
        EXPECT_EQ(s.stands[0].capacity, 150 * 55 / 100) << ground;
        EXPECT_EQ(s.supporters, 112) << ground;
    }
    // A reserve sized at the bottom of tier 0 gets a third of 16,000.
    const int big = club(w, "FRA", 40.0f);
    g_world.teams[big].parent = barca;
    initStadium(big, 0, 60.0f);
    // The third is cut down first: 5333 places, then 3999 supporters rather than 4000.
    EXPECT_EQ(g_world.teams[big].stadiumInfo.supporters, 16000 / 3 * 3 / 4);
}

TEST(Stadium, KnownStadiumTable) {
    EXPECT_EQ(NUM_REAL_STADIUMS, 74);
    int highest = 0, lowest = 1 << 30;
    for (const RealStadium& row : REAL_STADIUMS) {
        highest = std::max(highest, row.capacity);
        lowest = std::min(lowest, row.capacity);
    }
    EXPECT_EQ(highest, 99354);
    EXPECT_GE(lowest, 3500);
}

TEST(Stadium, EveryKnownStadiumIsAGroundOfTheWorld) {
    BuiltWorldFixture w;
    for (const RealStadium& row : REAL_STADIUMS) {
        // The table is matched by a piece of the ground's name, and only for teams with no parent.
        // A row found at a reserve's ground alone would therefore never apply, so reserves do not
        // count here.
        const bool found = std::any_of(g_world.teams.begin(), g_world.teams.end(), [&](const Team& t) {
            return t.parent < 0 && t.stadium.find(row.fragment) != std::string::npos;
        });
        EXPECT_TRUE(found) << row.fragment;
    }
}

TEST(Stadium, CapacitySpreadOverTheStands) {
    struct Case { int total, main, opposite, end; };
    // 999 and 1000 sit on either side of the change of split: 55 % of 999 is 549, while 35 % of
    // 1000 is 350. The main stand thus shrinks as the total crosses the limit.
    const Case cases[] = {{999, 549, 249, 99}, {1000, 350, 290, 180}, {150, 82, 37, 15}};
    for (const Case& c : cases) {
        StadiumInfo s;
        s.stands[0].vipSeats = 77;
        s.stands[1].price = 12;
        s.supporters = 100;
        stadiumSetCapacity(s, c.total);
        EXPECT_EQ(s.stands[0].capacity, c.main) << c.total;
        EXPECT_EQ(s.stands[1].capacity, c.opposite) << c.total;
        EXPECT_EQ(s.stands[2].capacity, c.end) << c.total;
        EXPECT_EQ(s.stands[3].capacity, c.end) << c.total;
        EXPECT_EQ(s.stands[0].vipSeats, 77);
        EXPECT_EQ(s.stands[1].price, 12);
        EXPECT_EQ(s.supporters, std::max(100, c.total * 3 / 4));
    }
    StadiumInfo crowded;
    // A new capacity can raise the supporters but not lower them: three quarters of 1000 is 750,
    // and the 5000 stay.
    crowded.supporters = 5000;
    stadiumSetCapacity(crowded, 1000);
    EXPECT_EQ(crowded.supporters, 5000);
}

TEST(Stadium, EnsureFillsABlockOnceAtTheClubsLevel) {
    WorldFixture w;
    const int t = club(w, "FRA", 50.0f);
    w.setLevel(t, 1);
    StadiumInfo& s = ensureStadium(t);
    EXPECT_EQ(&s, &g_world.teams[t].stadiumInfo);
    // The level given by setLevel wins over the strength, which alone would mean tier 3. Halfway
    // between 8000 and 30000 is 15491 places, so 11618 supporters.
    EXPECT_EQ(s.supporters, (int)(8000 * std::sqrt(30000.0 / 8000.0)) * 3 / 4);
    // A value no fill would produce: if the second call filled the block again, the 5 would be
    // gone.
    s.stands[0].capacity = 5;
    ensureStadium(t);
    EXPECT_EQ(g_world.teams[t].stadiumInfo.stands[0].capacity, 5);

    // No level: from the strength (50 is tier 3).
    const int none = club(w, "FRA", 50.0f);
    EXPECT_EQ(ensureStadium(none).supporters, 3000);
    // A national team has no ground of its own.
    const int nation = w.addTeam("FRA", 0);
    // A block still comes back for a national team, but unfilled, so callers have to look at
    // initialised.
    EXPECT_EQ(ensureStadium(nation).initialised, 0);
}

TEST(Stadium, EuroBooking) {
    WorldFixture w;
    Career& c = g_career;
    c.spareInt = 800;
    // Cash is kept in thousands, and spareInt carries the euros left over: 800 + 300 = 1100 books
    // 1 and leaves 100.
    EXPECT_EQ(bookEuros(c, 300), 1);
    EXPECT_EQ(c.spareInt, 100);
    EXPECT_EQ(c.manager.cash, 1);
    EXPECT_EQ(c.manager.seasonIncome, 1);

    c = Career();
    // The split cuts towards zero, so the remainder keeps the sign of the flow: -1500 gives -1 and
    // -500. The cost itself is recorded as a positive 1.
    EXPECT_EQ(bookEuros(c, -1500), -1);
    EXPECT_EQ(c.spareInt, -500);
    EXPECT_EQ(c.manager.cash, -1);
    EXPECT_EQ(c.manager.stadiumCosts, 1);
    EXPECT_EQ(c.manager.seasonIncome, 0);
    EXPECT_EQ(bookEuros(c, 499), 0);   // -1 EUR carried
    EXPECT_EQ(c.spareInt, -1);

    // A thousand flows of both signs: nothing made or lost.
    c = Career();
    Rng rng(71);
    int64_t flows = 0;
    for (int i = 0; i < 1000; ++i) {
        const int64_t flow = (int64_t)rng.below(4000001) - 2000000;
        flows += flow;
        // Taken before the booking, which may change all three: the move in cash must equal the
        // move in income less the move in costs.
        const int64_t cash = c.manager.cash, income = c.manager.seasonIncome, costs = c.manager.stadiumCosts;
        bookEuros(c, flow);
        EXPECT_EQ(c.manager.cash - cash, (c.manager.seasonIncome - income) - (c.manager.stadiumCosts - costs));
        ASSERT_GE(c.spareInt, -999);
        ASSERT_LE(c.spareInt, 999);
    }
    // Exact only because the career was reset above, with cash and remainder starting from zero.
    EXPECT_EQ(1000 * c.manager.cash + c.spareInt, flows);
}

TEST(Stadium, PitchQualityOfAMatch) {
    WorldFixture w;
    EXPECT_EQ(turfQualityFor(-1, 0), 80);
    EXPECT_EQ(turfQualityFor(0, 0), 80);

    const int user = club(w, "FRA", 60.0f);
    g_world.teams[user].name = "Union Test";
    g_world.teams[user].status = 0;
    // The remainder runs from 0 to 20, so each name gives a fixed shift between -10 and 10. It is
    // computed here because the expected values depend on the hash.
    const int term = (int)(hashStr("Union Test") % 21) - 10;
    // Not initialised: by status and season.
    EXPECT_EQ(turfQualityFor(user, 0), 88 + term);
    EXPECT_EQ(turfQualityFor(user, 4), 80 + term);
    g_world.teams[user].status = 2;
    EXPECT_EQ(turfQualityFor(user, 2), 58 + term);
    EXPECT_EQ(turfQualityFor(user, 7), 40 + term);
    g_world.teams[user].status = 1;
    EXPECT_EQ(turfQualityFor(user, 8), 72 + term);
    EXPECT_EQ(turfQualityFor(user, 3), 54 + term);
    // An initialised synthetic pitch: 90 all year.
    initStadium(user, 2, -1.0f);
    g_world.teams[user].stadiumInfo.turfKind = 2;
    g_world.teams[user].stadiumInfo.turfQuality = 31;
    // Turf kind 2 ignores both the second argument and the stored quality of 31, but still takes
    // the name's shift.
    EXPECT_EQ(turfQualityFor(user, 5), 90 + term);
    // The user's own ground in a running club career: its live quality.
    g_career.userTeam = user;
    g_careerActive = true;
    // The live quality is returned as it is, without the shift. It needs the user's team, an
    // active career and a mode other than the national one, as the next check shows.
    EXPECT_EQ(turfQualityFor(user, 5), 31);
    g_career.mode = MODE_NATIONAL;
    EXPECT_EQ(turfQualityFor(user, 5), 90 + term);
}

TEST(Stadium, TurfStateWords) {
    struct Case { int quality; const char* word; };
    // Each word is tried at both ends of its band, so the lower limits 85, 65, 45, 25 and 10
    // belong to the better word.
    const Case cases[] = {{100, "excellente"}, {85, "excellente"}, {84, "bonne"},  {65, "bonne"},
                          {64, "moyenne"},     {45, "moyenne"},    {44, "usée"},   {25, "usée"},
                          {24, "très abîmée"}, {10, "très abîmée"}, {9, "champ de patates"}, {0, "champ de patates"}};
    for (const Case& c : cases) EXPECT_STREQ(turfStateName(c.quality), c.word) << c.quality;
}
