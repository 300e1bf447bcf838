#include <gtest/gtest.h>

#include <cmath>

#include "career/career.h"
#include "competition/comp_internal.h"
#include "competition/condition.h"
#include "competition/simulation.h"
#include "tests/competition/comp_test_util.h"
#include "tests/support/world_fixture.h"

namespace {

class Simulation : public CompTest {
protected:
    MatchRes fixture(int home, int away, bool neutral = false) {
        MatchRes m{};
        m.home = home;
        m.away = away;
        m.neutral = neutral ? 1 : 0;
        return m;
    }

    // A two-legged tie between a and b: first leg a at home, already played,
    // second leg b at home, waiting for its regular-time score.
    Competition twoLegs(int a, int b, int firstHome, int firstAway, bool awayGoals) {
        Competition c;
        c.awayGoalsRule = awayGoals;
        Stage s;
        s.type = STAGE_KNOCKOUT;
        s.legs = 2;
        MatchRes first = newFixture(a, b, -1, 0);
        setResult(first, firstHome, firstAway);
        MatchRes second = newFixture(b, a, -1, 0);
        second.leg = 1;
        second.decisive = 1;
        c.matches = {first, second};
        s.ties.push_back(Tie{a, b, -1, 0, 1});
        s.rounds.resize(2);
        s.rounds[0].matches = {0};
        s.rounds[1].matches = {1};
        c.stages.push_back(s);
        return c;
    }
};

// A squad of one goalkeeper and ten outfield players, all rated r.
void fillSquad(Team& t, int r, int firstId) {
    t.squad.clear();
    for (int i = 0; i < 11; ++i) t.squad.push_back(ratedPlayer(firstId + i, i == 0 ? 0 : (i < 5 ? 1 : i < 9 ? 2 : 3), r));
    t.squadReady = true;
}

}  // namespace

TEST_F(Simulation, ExpectedGoalsAtNeutralAndHomeGrounds) {
    int a = addTeam("A", 60), b = addTeam("B", 60), weak = addTeam("C", 34);
    struct Case { MatchRes m; double home, away; };
    const Case cases[] = {
        {fixture(a, b, true), 1.38, 1.13},        // no home advantage
        {fixture(a, b), 1.6534, 0.9431},          // D = 4
        {fixture(a, weak), 3.8986, 0.4000},       // D = 26 + 4 = 30
    };
    for (const Case& c : cases) {
        GoalRates r = simulationRates(c.m, nullptr, PlainRules);
        EXPECT_NEAR(r.home, c.home, 1e-4);
        EXPECT_NEAR(r.away, c.away, 1e-4);
    }

    // The youth-centre cup's 40-minute matches: both rates times 4/9.
    Competition youth;
    youth.kind = KIND_YOUTH_CENTRE;
    GoalRates r = simulationRates(fixture(a, b), &youth, PlainRules);
    EXPECT_NEAR(r.home, 1.6534 * 4 / 9, 1e-4);
    EXPECT_NEAR(r.away, 0.9431 * 4 / 9, 1e-4);

    // Huge gaps: the favourite's rate is held at 4.2 (it would be 5.39 at
    // home, 4.42 away), the other's is 1.13 x e^(-30/22) at home, 1.38 x
    // e^(-30/22) away.
    int giant = addTeam("D", 400);
    r = simulationRates(fixture(giant, weak), nullptr, PlainRules);
    EXPECT_DOUBLE_EQ(r.home, 4.2);
    EXPECT_NEAR(r.away, 0.2890, 1e-4);
    r = simulationRates(fixture(weak, giant), nullptr, PlainRules);
    EXPECT_NEAR(r.home, 0.3529, 1e-4);
    EXPECT_DOUBLE_EQ(r.away, 4.2);
}

TEST_F(Simulation, BigScoresAreCompressed) {
    const std::pair<int, int> cases[] = {{0, 0}, {6, 6}, {7, 6}, {8, 6}, {9, 7}, {11, 7}, {12, 8}, {14, 8}};
    for (auto [raw, stored] : cases) EXPECT_EQ(compressScore(raw), stored) << raw;
}

TEST_F(Simulation, PoissonGoalsFollowTheRate) {
    double sum = 0;
    for (int i = 0; i < 20000; ++i) {
        int g = poissonGoals(1.6534);
        ASSERT_GE(g, 0);
        ASSERT_LE(g, 14);
        sum += g;
    }
    EXPECT_NEAR(sum / 20000, 1.6534, 0.05);
}

TEST_F(Simulation, AwayGoalsAndExtraTime) {
    int a = addTeam("A"), b = addTeam("B");
    const GoalRates rates{1.4, 1.1};
    struct Case {
        int firstHome, firstAway, secondHome, secondAway;
        bool awayGoals;
        bool extraTime;       // goes to extra time
        int winner;           // 0 a, 1 b, -1 decided only after extra time
    };
    const Case cases[] = {
        {1, 0, 1, 0, true, true, -1},    // level, away goals level too
        {2, 1, 1, 0, true, false, 1},    // b through on its away goal
        {2, 1, 1, 0, false, true, -1},   // without the rule: extra time
        {1, 0, 2, 0, true, false, 1},    // aggregate
        {3, 0, 1, 0, false, false, 0},   // aggregate
    };
    for (const Case& c : cases) {
        Competition comp = twoLegs(a, b, c.firstHome, c.firstAway, c.awayGoals);
        MatchRes& second = comp.matches[1];
        second.homeGoals = (int16_t)c.secondHome;
        second.awayGoals = (int16_t)c.secondAway;
        settleDecisive(second, &comp, rates);
        second.played = 1;
        EXPECT_EQ(second.extraTime != 0, c.extraTime) << c.firstHome << c.firstAway << c.secondHome << c.secondAway;
        if (c.winner >= 0) {
            EXPECT_EQ(second.homePens, -1);
            EXPECT_EQ(comp.tieWinner(comp.stages[0].ties[0]), c.winner == 0 ? a : b);
        }
    }
}

TEST_F(Simulation, DecisiveMatchesAlwaysHaveAWinner) {
    int a = addTeam("A", 60), b = addTeam("B", 60);
    for (int pensOnly = 0; pensOnly < 2; ++pensOnly) {
        int shootOuts = 0;
        for (int i = 0; i < 400; ++i) {
            MatchRes m = fixture(a, b);
            m.decisive = 1;
            m.pensOnly = (uint8_t)pensOnly;
            simulateMatch(m, nullptr);
            ASSERT_EQ(m.played, 1);
            if (pensOnly) { EXPECT_EQ(m.extraTime, 0); }
            if (m.homeGoals == m.awayGoals) {
                ++shootOuts;
                ASSERT_GE(m.homePens, 0);
                ASSERT_NE(m.homePens, m.awayPens);
            } else {
                EXPECT_EQ(m.homePens, -1);
            }
        }
        EXPECT_GT(shootOuts, 0);
    }

    // A league match may end level and never has a shoot-out or extra time.
    for (int i = 0; i < 100; ++i) {
        MatchRes m = fixture(a, b);
        simulateMatch(m, nullptr);
        EXPECT_EQ(m.extraTime, 0);
        EXPECT_EQ(m.homePens, -1);
        EXPECT_LE(m.homeGoals, 8);
    }
}

TEST_F(Simulation, SecondLegWithoutAPlayedFirstLegIsASingleMatch) {
    int a = addTeam("A"), b = addTeam("B");
    Competition comp = twoLegs(a, b, 0, 0, true);
    comp.matches[0].played = 0;
    MatchRes& second = comp.matches[1];
    second.homeGoals = 1;
    second.awayGoals = 0;
    settleDecisive(second, &comp, GoalRates{1, 1});
    EXPECT_EQ(second.extraTime, 0);   // 1-0 decides a single match
    EXPECT_EQ(second.homePens, -1);
}

TEST_F(Simulation, FormFactorFromConditionAndMorale) {
    int club = addTeam("A", 60);
    Team& t = g_world.teams[club];
    EXPECT_FLOAT_EQ(formFactor(club, PlainRules), 0.0f);   // no squad yet
    fillSquad(t, 60, 1);
    for (Player& p : t.squad) p.condition = 98;
    EXPECT_NEAR(formFactor(club, PlainRules), 0.6, 1e-5);   // (98 - 88) x 0.06
    for (Player& p : t.squad) p.condition = 88;
    EXPECT_NEAR(formFactor(club, PlainRules), 0.0, 1e-5);
    EXPECT_NEAR(teamStrength(club, PlainRules), 60.0, 1e-5);

    // Career rules add the morale term on top of the tactical fit.
    float career60 = formFactor(club, CareerRules);
    for (Player& p : t.squad) p.morale = 80;
    EXPECT_NEAR(formFactor(club, CareerRules) - career60, 0.6, 1e-4);   // (80 - 60) x 0.03
    EXPECT_FLOAT_EQ(formFactor(-1, PlainRules), 0.0f);
}

// The form factor adds the recovered conditions in whole points; a recovery
// just below a whole number can still round a condition up to it, and a team
// that never played keeps conditions above 100.
TEST_F(Simulation, FormFactorReadsConditionsAsConditionAtDoes) {
    int club = addTeam("A", 60);
    Team& t = g_world.teams[club];
    fillSquad(t, 60, 1);
    struct Case { float lastMatch; double date; int condition, expected; };
    const Case cases[] = {
        {0.0f, std::nextafter(0.25, 0.0), 90, 93},   // 3 - 2^-51 recovered: 90 + that rounds to 93
        {0.0f, 0.25, 90, 93},
        {0.0f, 0.2, 99, 100},                          // 2.4 recovered, capped
        {0.0f, 20.0, 40, 100},                         // 240 recovered
        {-1.0f, 20.0, 120, 120},                       // never played: as stored
        {5.0f, 1.0, 70, 70},                           // a date before the last match
    };
    for (const Case& c : cases) {
        t.lastMatchDate = c.lastMatch;
        g_career.season.date = c.date;
        for (Player& p : t.squad) p.condition = (uint8_t)c.condition;
        EXPECT_EQ(playerCond(club, t.squad[0]), c.expected) << c.date;
        EXPECT_NEAR(formFactor(club, PlainRules), (c.expected - 88) * 0.06, 1e-5) << c.date;
    }
}

TEST_F(Simulation, MatchLoadOnStarters) {
    int club = addTeam("A", 60);
    Team& t = g_world.teams[club];
    fillSquad(t, 60, 1);
    for (Player& p : t.squad) p.stamina = 80;
    t.squad[1].condition = 30;   // wears down to the floor

    // A seed whose first draw is 2 mod 5: the goalkeeper (first in squad
    // order) loses 0.45 x (2 + 2 + 11) = 6.75.
    uint64_t seed = 1;
    while (Rng(seed).next() % 5 != 2) ++seed;
    g_rng = Rng(seed);
    Rng probe = g_rng;
    std::vector<int> draws;
    for (int i = 0; i < 11; ++i) draws.push_back((int)(probe.next() % 5));

    applyMatchLoad(club, 0);
    EXPECT_EQ(t.squad[0].condition, 93);   // 100 - 6.75
    EXPECT_EQ(t.squad[1].condition, 25);
    for (int i = 2; i < 11; ++i) EXPECT_EQ(t.squad[i].condition, 100 - (draws[i] + 13)) << i;
    EXPECT_FLOAT_EQ(t.lastMatchDate, 0.0f);
}

TEST_F(Simulation, MatchLoadMovesMorale) {
    int club = addTeam("A", 60);
    Team& t = g_world.teams[club];
    fillSquad(t, 60, 1);
    t.squad.push_back(ratedPlayer(20, 0, 30));   // reserve goalkeeper, never starts
    t.squad.push_back(ratedPlayer(21, 2, 30));   // reserve outfield player
    struct Case { int result, startMorale, starter, keeper, reserveKeeper, reserveOutfield; };
    const Case cases[] = {
        {+1, 100, 100, 100, 97, 96},   // 106 pulled to 102, kept at 100; reserve keeper 101 - 4
        {-1, 60, 55, 55, 60, 59},      // defeat: starters -5, reserve keeper 0, reserve outfield -1
        {0, 60, 61, 61, 60, 59},       // draw: starters +1
        {+1, 60, 66, 66, 61, 60},      // win: +6, the pull of -0.6 truncates to 0
        {-1, 12, 12, 12, 16, 15},      // 7 pulled up by 5, a tenth of the gap
    };
    for (const Case& c : cases) {
        for (Player& p : t.squad) p.morale = (uint8_t)c.startMorale;
        for (Player& p : t.squad) p.condition = 100;
        applyMatchLoad(club, c.result);
        EXPECT_EQ(t.squad[5].morale, c.starter) << c.result << "/" << c.startMorale;
        EXPECT_EQ(t.squad[0].morale, c.keeper);
        EXPECT_EQ(t.squad[11].morale, c.reserveKeeper);
        EXPECT_EQ(t.squad[12].morale, c.reserveOutfield);
    }
}

TEST_F(Simulation, MatchLoadSkipsTeamsWithoutSquads) {
    int club = addTeam("A", 60);
    uint64_t before = g_rng.state;
    applyMatchLoad(club, 1);
    applyMatchLoad(-1, 1);
    EXPECT_EQ(g_rng.state, before);
    EXPECT_FLOAT_EQ(g_world.teams[club].lastMatchDate, -1.0f);
}
