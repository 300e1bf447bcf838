// The user club's home match day: forecasts, the gate and its settlement,
// the French cup's sharing, the shop at the match, the pitch and the
// supporters after the result.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "club/gate.h"
#include "club/merch.h"
#include "club/money.h"
#include "club/stadium.h"
#include "tests/support/world_fixture.h"
#include "world/economy.h"

namespace {

// A club career of a French professional club at home to a visitor 10 points
// stronger (demand 1.2: every place the forecast fills is taken).
struct MatchDay : ::testing::Test {
    WorldFixture guard;
    RngGuard rng;
    int user = -1, visitor = -1;

    void SetUp() override {
        user = guard.addTeam("FRA");
        visitor = guard.addTeam("FRA");
        Team& u = g_world.teams[user];
        u.name = "Union Test";
        u.strength = 60.0f;
        u.status = 0;
        u.reputation = 50;
        Team& v = g_world.teams[visitor];
        v.name = "Visiteurs FC";
        v.strength = 70.0f;
        v.status = 0;
        g_career.userTeam = user;
        guard.setLevel(user, 2);
        guard.setLevel(visitor, 2);
        g_supportersOff = true;   // the stadium's own crowd; the supporters' gate has its own tests
    }
    void TearDown() override { g_supportersOff = false; }

    // One stand of `places` ordinary places at `price`, the others empty, and
    // a crowd that would fill far more.
    StadiumInfo& oneStand(int places, int price) {
        StadiumInfo& s = g_world.teams[user].stadiumInfo;
        s = StadiumInfo();
        s.initialised = 1;
        for (StandInfo& stand : s.stands) stand.capacity = stand.vipSeats = 0;
        s.stands[0].capacity = places;
        s.stands[0].price = (int16_t)price;
        s.supporters = 1000000;
        s.shopLevel = 0;
        s.barLevel = 0;
        s.parkingLevel = 0;
        s.reserveGround = 1;
        return s;
    }

    // A competition of one fixture, the user's club at home.
    int fixture(int kind, int format, int homeGoals = 1, int awayGoals = 1, int homePens = -1, int awayPens = -1) {
        Competition c;
        c.name = "Test";
        c.kind = kind;
        c.format = format;
        MatchRes m;
        m.home = user;
        m.away = visitor;
        m.homeGoals = (int16_t)homeGoals;
        m.awayGoals = (int16_t)awayGoals;
        m.homePens = (int16_t)homePens;
        m.awayPens = (int16_t)awayPens;
        m.played = 1;
        c.matches.push_back(m);
        g_career.season.competitions.push_back(c);
        return (int)g_career.season.competitions.size() - 1;
    }

    int64_t wealth() const { return 1000 * g_career.manager.cash + g_career.spareInt; }
};

int64_t shopProfit(int team) {
    const Merch& m = g_world.teams[team].merch;
    return std::accumulate(std::begin(m.profit), std::end(m.profit), (int64_t)0);
}

}  // namespace

TEST_F(MatchDay, ForecastOfAStand) {
    StadiumInfo& s = oneStand(9000, 15);   // 10,000 places with the VIP seats: reference price 15
    s.supporters = 10000;
    s.stands[0].vipSeats = 1000;
    s.stands[0].vipPrice = 75;
    EXPECT_EQ(g_career.expectedAttendance(0, true), 200);   // 2 % of the supporters at five times the reference
    s.stands[0].vipSeats = 150;
    EXPECT_EQ(g_career.expectedAttendance(0, true), 150);
    const double pull = 10000 * 0.8 * (50 / 330.0 + 0.85);   // 8012
    EXPECT_EQ(g_career.expectedAttendance(0, false), (int)pull);
    // Two stands share the pull by places and comfort.
    s.stands[1].capacity = 9000;
    s.stands[1].price = 15;
    s.stands[1].comfort = 0;
    EXPECT_EQ(g_career.expectedAttendance(0, false), (int)(9000 * pull * 1.2 / 18900));
    EXPECT_EQ(g_career.expectedAttendance(1, false), (int)(9000 * pull * 0.9 / 18900));
    // A free ticket pulls at most 1.7 times, and never past the stand's places.
    s.stands[0].price = 0;
    EXPECT_EQ(g_career.expectedAttendance(0, false), (int)(1.7 * 9000 * pull * 1.2 / 18900));
    s.supporters = 100000;
    EXPECT_EQ(g_career.expectedAttendance(0, false), 9000);
    EXPECT_EQ(g_career.expectedAttendance(4, false), 0);
    EXPECT_EQ(g_career.expectedAttendance(2, false), 0);   // an empty stand
}

TEST_F(MatchDay, GateSettledAndBooked) {
    oneStand(1055, 10);
    const int comp = fixture(1, 0);
    const int64_t before = wealth();
    g_career.homeMatchDay(comp, 0);
    EXPECT_EQ(g_lastGate.spectators, 1055);
    EXPECT_EQ(g_lastGate.gross, 10550);
    EXPECT_EQ(g_lastGate.tax, 550);
    EXPECT_EQ(g_lastGate.levy, 0);   // a league at level 2
    EXPECT_EQ(g_lastGate.refereeFee, refereeFee(comp, user));
    EXPECT_EQ(g_lastGate.organisation, 10000 / 5 + 1055 * 1200 / 1000);
    EXPECT_EQ(g_lastGate.net, 10550 - 550 - g_lastGate.refereeFee - g_lastGate.organisation);
    EXPECT_EQ(g_lastGate.clubShare, g_lastGate.net);
    EXPECT_FALSE(g_lastGate.cupShared);
    EXPECT_EQ(g_lastGate.opponent, "Visiteurs FC");
    const StadiumInfo& s = g_world.teams[user].stadiumInfo;
    EXPECT_EQ(s.lastAttendance, 1055);
    EXPECT_EQ(s.lastReceiptsK, 10);
    EXPECT_EQ(s.recordAttendance, 1055);
    EXPECT_EQ(s.seasonAttendance, 1055);
    EXPECT_EQ(s.seasonHomeMatches, 1);
    EXPECT_EQ(s.stands[0].lastCrowd, 1055);
    // The bar at level 0 takes 0.8 EUR a head; the shop sells its scarves and posters.
    EXPECT_EQ(wealth() - before, g_lastGate.clubShare + (int64_t)(0.8 * 1055) + shopProfit(user));

    // The league levy of 3 % from level 3.
    guard.setLevel(user, 3);
    g_career.homeMatchDay(comp, 0);
    EXPECT_EQ(g_lastGate.levy, (10550 - 550) * 3 / 100);
    EXPECT_EQ(g_world.teams[user].stadiumInfo.seasonHomeMatches, 2);
    EXPECT_EQ(g_world.teams[user].stadiumInfo.seasonAttendance, 2110);
}

TEST_F(MatchDay, ASoldOutGroundOfNinetyNineThousandPlaces) {
    StadiumInfo& s = oneStand(30000, 40);
    s.stands[0].vipSeats = 1000;
    s.stands[0].vipPrice = 200;
    s.stands[1].capacity = 30000;
    s.stands[1].price = 30;
    s.stands[2].capacity = s.stands[3].capacity = 19177;
    s.stands[2].price = s.stands[3].price = 20;
    s.barLevel = 5;
    s.parkingLevel = 4;
    s.recordAttendance = 120000;
    ASSERT_EQ(stadiumCapacity(s), 99354);
    const int comp = fixture(1, 0);
    const int64_t before = wealth();
    const int64_t gateBefore = g_career.manager.gateIncome;
    g_career.homeMatchDay(comp, 0);
    EXPECT_EQ(g_lastGate.spectators, 99354);
    EXPECT_EQ(g_lastGate.gross, 30000 * 40 + 1000 * 200 + 30000 * 30 + 2 * 19177 * 20);
    const StadiumInfo& after = g_world.teams[user].stadiumInfo;
    EXPECT_EQ(after.recordAttendance, 120000);
    EXPECT_EQ(after.stands[0].lastCrowd, 31000);
    EXPECT_EQ(after.stands[3].lastCrowd, 19177);
    const int64_t barAndParking = (int64_t)(6.8 * 99354) + (int64_t)(4 * 99354.0 * 0.75);
    EXPECT_EQ(wealth() - before, g_lastGate.clubShare + barAndParking + shopProfit(user));
    EXPECT_GE(g_career.manager.gateIncome - gateBefore, (g_lastGate.clubShare + barAndParking) / 1000 - 1);
}

TEST_F(MatchDay, FrenchCupGateShared) {
    struct Case { int visitorStatus, userStatus, leave, share; int reputation; bool news; };   // share 0: none, 2: half
    const Case cases[] = {
        {2, 0, 1, 0, 52, true},
        {2, 0, 0, 2, 49, false},
        {0, 0, 1, 2, 50, false},
        {2, 1, 1, 2, 50, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.visitorStatus * 100 + c.userStatus * 10 + c.leave);
        oneStand(5000, 30);
        g_career.season.news.clear();
        g_world.teams[visitor].status = c.visitorStatus;
        g_world.teams[user].status = c.userStatus;
        g_world.teams[user].reputation = 50;
        g_career.manager.cupLeaveTakings = (uint8_t)c.leave;
        const int comp = fixture(2, 1);
        g_career.homeMatchDay(comp, 0);
        EXPECT_EQ(g_lastGate.gross, 150000);
        EXPECT_EQ(g_lastGate.levy, (150000 - g_lastGate.tax) / 10);
        ASSERT_GT(g_lastGate.net, 0);
        EXPECT_TRUE(g_lastGate.cupShared);
        EXPECT_EQ(g_lastGate.clubShare, c.share == 0 ? 0 : g_lastGate.net / 2);
        EXPECT_EQ(g_world.teams[user].reputation, c.reputation);
        EXPECT_EQ(hasNews("Coupe de France : le club laisse toute la recette (" + money(g_lastGate.net / 1000) +
                          ") à Visiteurs FC. Beau geste salué par la presse."),
                  c.news);
    }
    // A gate with a negative net is neither shared nor flagged.
    oneStand(5000, 1);
    const int comp = fixture(2, 1);
    g_career.homeMatchDay(comp, 0);
    ASSERT_LT(g_lastGate.net, 0);
    EXPECT_FALSE(g_lastGate.cupShared);
    EXPECT_EQ(g_lastGate.clubShare, g_lastGate.net);
    // Outside France the cup has no levy and no sharing.
    g_world.teams[user].nation = World::nationIndex("ESP");
    oneStand(5000, 30);
    g_career.homeMatchDay(fixture(2, 1), 0);
    EXPECT_EQ(g_lastGate.levy, 0);
    EXPECT_FALSE(g_lastGate.cupShared);
}

TEST_F(MatchDay, SupportersAfterTheResult) {
    struct Case { int supporters, homeGoals, awayGoals, homePens, awayPens, after; };
    const Case cases[] = {
        {60, 0, 1, -1, -1, 60},          // a defeat: 60 / 500 = 0
        {50000, 0, 1, -1, -1, 49900},
        {50000, 2, 1, -1, -1, 50203},    // a win: / 250 + 3
        {50000, 1, 1, 4, 3, 50203},      // won on penalties
        {50000, 1, 1, 3, 4, 49900},      // lost on penalties
        {50000, 1, 1, -1, -1, 50000},    // a draw
        {40, 2, 0, -1, -1, 50},          // never below 50
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.supporters * 100 + c.homeGoals * 10 + c.homePens);
        StadiumInfo& s = oneStand(1000, 10);
        s.supporters = c.supporters;
        g_career.homeMatchDay(fixture(1, 0, c.homeGoals, c.awayGoals, c.homePens, c.awayPens), 0);
        EXPECT_EQ(g_world.teams[user].stadiumInfo.supporters, c.after);
    }
}

TEST_F(MatchDay, PitchWearsAndTheGateIsNotTheVisitorsOrAnUnknownFixture) {
    // A natural pitch in December without a reserve ground: 5.5 x 1.6 x 0.8..1.3 + 1.5.
    for (int i = 0; i < 20; ++i) {
        StadiumInfo& s = oneStand(1000, 10);
        s.reserveGround = 0;
        s.turfQuality = 80;
        g_career.season.date = 4 * 4.2 + 0.5;
        g_career.homeMatchDay(fixture(1, 0), 0);
        const int worn = 80 - g_world.teams[user].stadiumInfo.turfQuality;
        EXPECT_GE(worn, 9);
        EXPECT_LE(worn, 13);
    }
    // A synthetic pitch in September with a reserve ground loses one point; none below 0.
    StadiumInfo& s = oneStand(1000, 10);
    s.turfKind = 2;
    s.turfQuality = 0;
    g_career.season.date = 5.0;
    g_career.homeMatchDay(fixture(1, 0), 0);
    EXPECT_EQ(g_world.teams[user].stadiumInfo.turfQuality, 0);

    // Nothing for a fixture the user's club does not host or that does not exist.
    g_lastGate.spectators = -1;
    const int comp = fixture(1, 0);
    std::swap(g_career.season.competitions[comp].matches[0].home, g_career.season.competitions[comp].matches[0].away);
    g_career.homeMatchDay(comp, 0);
    g_career.homeMatchDay(comp, 1);
    g_career.homeMatchDay(-1, 0);
    EXPECT_EQ(g_lastGate.spectators, -1);
}
