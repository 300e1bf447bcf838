// Bets and bribes of the private life: odds, the bet and its settlement, the
// bribe's price and payment, its shift in the quick simulation, and the
// monthly suspicion with its sanctions.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tuple>

#include "club/life.h"
#include "competition/comp_internal.h"
#include "tests/club/life_fixture.h"

namespace {

// Base of the tests below: w sets up the career, and life is bound to g_career.life, so a test
// reads there what the career methods write and can also force a state by assigning to it. Matches
// are named by their index in competition 0, the number that w.fixture() returns.
struct Bets : ::testing::Test {
    LifeCareer w;
    PlayerLife& life = g_career.life;

    // Looks the match up on each call, so a test never holds a reference to an element while
    // w.fixture() adds to the same list.
    MatchRes& match(int m) { return g_career.season.competitions[0].matches[m]; }
    // Enters a result by hand instead of simulating it, so a test decides whether the bet wins.
    // The played flag is what lets lifeResolveBets() settle it.
    void play(int m, int homeGoals, int awayGoals) {
        match(m).homeGoals = (int16_t)homeGoals;
        match(m).awayGoals = (int16_t)awayGoals;
        match(m).played = 1;
    }
};

}  // namespace

TEST_F(Bets, OddsFollowTheStrengthDifference) {
    const int m = w.fixture(w.rival, w.other);
    struct Case { const char* what; float home, away; bool neutral; float odds[3]; };
    // Outcomes are 0 home win, 1 draw, 2 away win. At equal strength the inverses of the three
    // odds add up to more than 1 (0.517 + 0.254 + 0.317 = 1.087), which is the bookmaker's margin.
    // The two lopsided rows share the draw odds 6.571 although their gaps are 150 and 300.
    const Case cases[] = {
        {"equal sides", 50, 50, false, {1.936f, 3.943f, 3.157f}},
        {"equal sides on neutral ground", 50, 50, true, {2.359f, 3.538f, 2.629f}},
        {"a home side 150 weaker", 10, 160, false, {23.0f, 6.571f, 1.0698f}},
        {"a home side far stronger", 300, 0, false, {1.1795f, 6.571f, 11.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_world.teams[w.rival].strength = c.home;
        g_world.teams[w.other].strength = c.away;
        match(m).neutral = c.neutral;
        // The table is rounded to three or four decimals, hence the tolerance.
        for (int o = 0; o < 3; ++o) EXPECT_NEAR(g_career.lifeOdds(0, m, o), c.odds[o], 0.0006f) << "outcome " << o;
    }
    // No such bet: no odds.
    for (auto [c, f, o] : {std::tuple{-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, m + 1, 0}, {0, m, 3}, {0, m, -1}})
        EXPECT_EQ(g_career.lifeOdds(c, f, o), 0.0f);
}

TEST_F(Bets, BetRefusalsInOrder) {
    // The career starts with 5800 EUR of personal money: the 800 staked below leave exactly 5000,
    // the balance that the refusal table relies on.
    g_career.lifeStart(true, 5);
    const int own = w.fixture(w.club, w.rival);
    // The two extra arguments are a score, which makes this fixture a played one.
    const int played = w.fixture(w.rival, w.other, 1, 1);
    const int open = w.fixture(w.rival, w.other);
    std::string err;
    ASSERT_TRUE(g_career.lifeBet(0, open, 2, 800, err)) << err;
    EXPECT_EQ(life.personalMoney, 5000);
    EXPECT_EQ(life.betCompetition, 0);
    EXPECT_EQ(life.betMatch, open);
    EXPECT_EQ(life.betOutcome, 2);
    EXPECT_EQ(life.stake, 800);
    // The odds are stored with the bet, and must equal those quoted for the same fixture and
    // outcome.
    EXPECT_FLOAT_EQ(life.odds, g_career.lifeOdds(0, open, 2));

    // Each case also fails every later check, so the first failing check speaks.
    struct Case { const char* what; int comp, match, outcome, stake; bool pending; const char* err; };
    // The stakes sit on the limit: 5001 exceeds the balance of 5000 and is refused, while 5000
    // passes the money check, so the last two rows reach the errors about the fixture itself.
    const Case cases[] = {
        {"no such competition", 3, played, 0, 0, true, "Match ou action invalide."},
        {"no such fixture", 0, 99, 0, 0, true, "Match ou action invalide."},
        {"no such outcome", 0, played, 3, 0, true, "Match ou action invalide."},
        {"a bet pending", 0, played, 0, 0, true, "Un pari est déjà en cours."},
        {"no stake", 0, played, 0, 0, false, "Mise impossible avec votre argent personnel."},
        {"more than his money", 0, played, 0, 5001, false, "Mise impossible avec votre argent personnel."},
        {"a played fixture", 0, played, 0, 5000, false, "Ce match est déjà joué."},
        {"his own club's fixture", 0, own, 0, 5000, false,
         "Interdit : un joueur ne peut pas parier sur un match de son équipe."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A betCompetition of -1 means that no bet is pending; any valid index, such as 0, blocks
        // a new one.
        life.betCompetition = c.pending ? 0 : -1;
        // Taken after the case has set its own fields, so the byte comparison below shows only
        // what the refused call changed. A refusal must leave the money, the stake and the pending
        // slot alone.
        const PlayerLife before = life;
        EXPECT_FALSE(g_career.lifeBet(c.comp, c.match, c.outcome, c.stake, err));
        EXPECT_EQ(err, c.err);
        EXPECT_EQ(std::memcmp(&life, &before, sizeof life), 0);
    }
    // A manager may bet on his own club.
    life.asPlayer = 0;
    // The refusals took no money, so the balance is still 5000 and the bet stakes all of it.
    life.betCompetition = -1;
    EXPECT_TRUE(g_career.lifeBet(0, own, 0, 5000, err)) << err;
}

TEST_F(Bets, WonLostAndDroppedBets) {
    g_career.lifeStart(true, 5);
    const int m = w.fixture(w.rival, w.other);
    std::string err;
    // The stake is taken when the bet is placed: 5800 - 1000 leaves 4800, to which the settlement
    // adds the whole payout.
    ASSERT_TRUE(g_career.lifeBet(0, m, 0, 1000, err)) << err;
    EXPECT_NEAR(life.odds, 1.936f, 0.0006f);
    // Settling too early must change nothing, because the call is repeated until the result is in.
    g_career.lifeResolveBets();
    EXPECT_EQ(life.betCompetition, 0) << "pending until the fixture is played";

    play(m, 2, 1);
    // One point below the maximum, so the joy of winning runs into the cap of 100.
    life.happiness = 99;
    g_career.lifeResolveBets();
    EXPECT_EQ(life.personalMoney, 4800 + 1935);
    EXPECT_EQ(life.betsWon, 1);
    // The net figure counts profit and not payout: 1935 received less the 1000 staked.
    EXPECT_EQ(life.betNet, 935);
    EXPECT_EQ(life.happiness, 100);
    // Settlement empties the slot, without which the next lifeBet() would be refused as already
    // pending.
    EXPECT_EQ(life.betCompetition, -1);
    EXPECT_EQ(life.betMatch, -1);
    EXPECT_EQ(life.stake, 0);
    EXPECT_TRUE(w.hasNews("Paris sportifs : pari gagné sur Racing Test 2-1 Stade Test ! Gain : 1935 EUR."));

    // The same clubs with the sides swapped; a bet on outcome 0 is now a bet on w.other, and the
    // goalless draw loses it.
    const int draw = w.fixture(w.other, w.rival);
    ASSERT_TRUE(g_career.lifeBet(0, draw, 0, 700, err)) << err;
    play(draw, 0, 0);
    g_career.lifeAfterMatch(0, 0);   // settled after any match of the user's club
    // Losing takes nothing more, since the 700 already left the balance when the bet was placed.
    EXPECT_EQ(life.personalMoney, 6735 - 700);
    EXPECT_EQ(life.betsLost, 1);
    // The running net carries over from the won bet: 935 - 700 = 235.
    EXPECT_EQ(life.betNet, 235);
    EXPECT_EQ(life.betCompetition, -1);
    EXPECT_TRUE(w.hasNews("Paris sportifs : pari perdu sur Stade Test 0-0 Racing Test (mise : 700 EUR)."));

    // A fixture that no longer exists drops the bet and its stake, without a line.
    const int gone = w.fixture(w.rival, w.other);
    ASSERT_TRUE(g_career.lifeBet(0, gone, 1, 35, err)) << err;
    // The fixture was the last one added, so removing it leaves betMatch pointing one past the end
    // of the list.
    g_career.season.competitions[0].matches.pop_back();
    const size_t news = g_career.season.news.size();
    g_career.lifeResolveBets();
    EXPECT_EQ(life.betCompetition, -1);
    // 6035 less the stake of 35, which is not refunded.
    EXPECT_EQ(life.personalMoney, 6000);
    // Still the one win and the one loss from above: a dropped bet counts as neither.
    EXPECT_EQ(life.betsWon + life.betsLost, 2);
    EXPECT_EQ(g_career.season.news.size(), news);
}

TEST_F(Bets, WinningsAreCountedInSixtyFourBits) {
    g_career.lifeStart(false, -1);
    // The 150-point gap of the odds table, which gives the weaker home side odds of 23.
    g_world.teams[w.rival].strength = 10;
    g_world.teams[w.other].strength = 160;
    const int m = w.fixture(w.rival, w.other);
    // Fits a signed 32-bit integer, whose maximum is 2147483647, but the payout of 23 x 2000000000
    // = 46000000000 does not. A product or a balance kept in 32 bits would overflow here.
    life.personalMoney = 2000000000;
    std::string err;
    ASSERT_TRUE(g_career.lifeBet(0, m, 0, 2000000000, err)) << err;
    ASSERT_FLOAT_EQ(life.odds, 23.0f);
    play(m, 1, 0);
    g_career.lifeResolveBets();
    EXPECT_EQ(life.personalMoney, 46000000000);
    // The profit alone, 46000000000 - 2000000000, is also beyond 32 bits.
    EXPECT_EQ(life.betNet, 44000000000);
}

TEST_F(Bets, BribeCostByLevelKindAndFormat) {
    const int m = w.fixture(w.rival, w.club);
    w.setLevel(w.club, 2);
    g_career.season.competitions[0].format = FMT_CUP;
    EXPECT_EQ(g_career.bribeCost(0, m, 0), 600) << "the referee in a cup against a level-0 side";
    // Kind 2 costs 180 % of the referee's price: 600 x 1.8 = 1080.
    EXPECT_EQ(g_career.bribeCost(0, m, 2), 1080);
    // Without the cup format the levels of the two clubs set the price. Level numbers grow as
    // clubs get weaker, so between levels 2 and 4 it is 4 that counts: a base of 60, of which kind
    // 1 takes 60 %, or 36.
    g_career.season.competitions[0].format = 0;
    w.setLevel(w.rival, 4);
    EXPECT_EQ(g_career.bribeCost(0, m, 1), 36) << "the lower level of the two, 60 %";
    // Levels beyond the end of the price scale are priced as its last level, 7, and do not read
    // past it.
    w.setLevel(w.club, 99);
    w.setLevel(w.rival, 99);
    EXPECT_EQ(g_career.bribeCost(0, m, 1), 1) << "level 7: 3 x 60 / 100, at least 1";
    // An unknown kind or competition has a price of 0 instead of an error, so a caller must not
    // take 0 for a free bribe.
    EXPECT_EQ(g_career.bribeCost(0, m, 3), 0);
    EXPECT_EQ(g_career.bribeCost(1, m, 0), 0);
}

TEST_F(Bets, BribeRefusalsInOrderAndPayment) {
    g_career.lifeStart(false, -1);
    const int own = w.fixture(w.rival, w.club);
    const int played = w.fixture(w.club, w.rival, 0, 0);
    const int others = w.fixture(w.rival, w.other);
    g_career.season.competitions[0].format = FMT_CUP;
    // The club's cash is in thousands of EUR and personal money in EUR. The price of 600 is
    // therefore missed by one unit both here, with 599, and below, with 599999.
    g_career.manager.cash = 599;
    std::string err;
    struct Case { const char* what; int match, kind; bool off, pending, player; const char* err; };
    // Rows are ordered like the checks. A row also fails later ones where it can: the first has
    // bribes off, a fixture that does not exist and a bribe pending, yet only the switch is
    // reported. The last two differ only in who pays.
    const Case cases[] = {
        {"bribes switched off", 99, 0, true, true, false, "La valise à l'arbitre est désactivée pour cette carrière."},
        {"no such fixture", 99, 0, false, true, false, "Match ou action invalide."},
        {"no such kind", others, 3, false, true, false, "Match ou action invalide."},
        {"not his club's fixture", others, 0, false, true, false, "Ce match ne concerne pas votre équipe."},
        {"a bribe pending", played, 0, false, true, false, "Une valise est déjà en route pour le prochain match."},
        {"a played fixture", played, 0, false, false, false, "Match déjà joué."},
        {"a short slush fund", own, 0, false, false, false, "Caisse noire insuffisante (600 k EUR)."},
        {"short personal money", own, 0, false, false, true, "Pas assez d'argent personnel (600 k EUR)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_career.opts[OPT_NO_BRIBES] = c.off;
        life.bribeCompetition = c.pending ? 0 : -1;
        life.asPlayer = c.player;
        life.personalMoney = 599999;
        const PlayerLife before = life;
        EXPECT_FALSE(g_career.bribe(0, c.match, c.kind, err));
        EXPECT_EQ(err, c.err);
        EXPECT_EQ(std::memcmp(&life, &before, sizeof life), 0);
        // The cash is checked separately because it belongs to the manager state, which the
        // comparison of life does not cover.
        EXPECT_EQ(g_career.manager.cash, 599);
    }

    // A manager pays from the club's cash, booked as stadium costs.
    life.asPlayer = 0;
    // The price is 600, so 400 must remain.
    g_career.manager.cash = 1000;
    ASSERT_TRUE(g_career.bribe(0, own, 0, err)) << err;
    EXPECT_EQ(g_career.manager.cash, 400);
    EXPECT_EQ(g_career.manager.stadiumCosts, 600);
    EXPECT_EQ(life.bribeCompetition, 0);
    EXPECT_EQ(life.bribeMatch, own);
    EXPECT_EQ(life.bribeKind, 0);
    // The target is the opponent of the user's club, even though the bribe of kind 0 goes to the
    // referee.
    EXPECT_EQ(life.bribeTarget, w.rival);
    EXPECT_EQ(life.suspicion, 22);
    EXPECT_EQ(life.bribesMade, 1);
    // The match spends it.
    g_career.lifeAfterMatch(0, own);
    EXPECT_EQ(life.bribeCompetition, -1);
    EXPECT_EQ(life.bribeTarget, -1);

    // A footballer pays from his own money; a third bribe of the opposing team adds 32 + 4.
    life.asPlayer = 1;
    // Exactly the price of kind 2, 1080 k EUR written in EUR, so having just enough is accepted
    // and leaves 0.
    life.personalMoney = 1080000;
    life.bribesMade = 2;
    life.suspicion = 10;
    ASSERT_TRUE(g_career.bribe(0, own, 2, err)) << err;
    EXPECT_EQ(life.personalMoney, 0);
    EXPECT_EQ(life.suspicion, 46);
    EXPECT_EQ(life.bribesMade, 3);
    // Only one bribe can be pending, so the slot is emptied by hand instead of playing the match.
    life.bribeCompetition = -1;
    // Close enough to the top that the next bribe would pass 100, where suspicion is capped.
    life.suspicion = 90;
    life.personalMoney = 1000000;
    ASSERT_TRUE(g_career.bribe(0, own, 1, err)) << err;
    EXPECT_EQ(life.suspicion, 100);
}

TEST_F(Bets, ABribeShiftsItsOwnFixtureTowardTheUsersClub) {
    g_career.lifeStart(false, -1);
    g_career.manager.cash = 100000;
    const int away = w.fixture(w.rival, w.club);
    const int home = w.fixture(w.club, w.rival);
    const int others = w.fixture(w.rival, w.other);
    std::string err;
    // Strength points by kind: the referee is 0, and kind 2, the dearest, shifts the most.
    const float shifts[] = {7.0f, 5.0f, 11.0f};
    for (int kind = 0; kind < 3; ++kind) {
        const float shift = shifts[kind];
        // The shift is counted from the home side's view, so helping the user's club is positive
        // at home and negative away.
        for (int m : {away, home}) {
            SCOPED_TRACE(kind * 10 + m);
            life.bribeCompetition = -1;
            ASSERT_TRUE(g_career.bribe(0, m, kind, err)) << err;
            EXPECT_FLOAT_EQ(lifeBribeDelta(match(m)), m == away ? -shift : shift) << "toward the user's club";
            for (int n : {away, home, others}) {
                if (n == m) continue;
                EXPECT_EQ(lifeBribeDelta(match(n)), 0.0f);
            }
            // The copy has the same contents but another address. The bribed match is recognised
            // by being that element of the season, so code that passes a copy gets no shift.
            const MatchRes copy = match(m);
            EXPECT_EQ(lifeBribeDelta(copy), 0.0f) << "only that very fixture of the season";
            // The switch is read when the shift is asked for, so it also silences a bribe that is
            // already paid.
            g_career.opts[OPT_NO_BRIBES] = 1;
            EXPECT_EQ(lifeBribeDelta(match(m)), 0.0f);
            g_career.opts[OPT_NO_BRIBES] = 0;
        }
    }
    g_career.lifeAfterMatch(0, home);
    EXPECT_EQ(lifeBribeDelta(match(home)), 0.0f) << "spent by its match";
    life.bribeCompetition = 0;
    // Only three fixtures exist, so index 7 must be caught by a range check before the list is
    // read.
    life.bribeMatch = 7;
    EXPECT_EQ(lifeBribeDelta(match(home)), 0.0f) << "a bribe for a fixture that is gone";
}

TEST_F(Bets, TheQuickSimulationOfTheBribedFixtureAlone) {
    g_career.lifeStart(false, -1);
    g_career.manager.cash = 100000;
    g_world.teams[w.club].squad.clear();   // no form factor: the strengths alone
    const int home = w.fixture(w.club, w.rival);
    const int away = w.fixture(w.other, w.club);
    const int others = w.fixture(w.rival, w.other);
    const Competition* comp = &g_career.season.competitions[0];
    GoalRates before[3];
    // The reference rates are taken before any bribe. The array is indexed by fixture number,
    // which works because these three are the only fixtures, numbered 0 to 2.
    for (int m : {home, away, others}) before[m] = simulationRates(match(m), comp, PlainRules);
    std::string err;
    for (auto [m, kind, shift] : {std::tuple{home, 0, 7.0f}, {away, 1, 5.0f}, {home, 2, 11.0f}}) {
        SCOPED_TRACE(m * 10 + kind);
        life.bribeCompetition = -1;
        ASSERT_TRUE(g_career.bribe(0, m, kind, err)) << err;
        const GoalRates bribed = simulationRates(match(m), comp, PlainRules);
        // The same rates as with the user's club `shift` points stronger.
        g_career.opts[OPT_NO_BRIBES] = 1;
        // The bribe is switched off meanwhile, otherwise its shift would add to the strength
        // raised here.
        g_world.teams[w.club].strength += shift;
        const GoalRates stronger = simulationRates(match(m), comp, PlainRules);
        // Restored before the other fixtures are compared, as one of them involves the user's club
        // too and would show different rates.
        g_world.teams[w.club].strength -= shift;
        g_career.opts[OPT_NO_BRIBES] = 0;
        EXPECT_DOUBLE_EQ(bribed.home, stronger.home);
        EXPECT_DOUBLE_EQ(bribed.away, stronger.away);
        // Guards against an empty proof: the two sides above would also agree if neither the bribe
        // nor the strength had an effect.
        EXPECT_NE(bribed.home, before[m].home);
        for (int n : {home, away, others}) {
            if (n == m) continue;
            const GoalRates r = simulationRates(match(n), comp, PlainRules);
            EXPECT_EQ(r.home, before[n].home);
            EXPECT_EQ(r.away, before[n].away);
        }
    }
}

TEST_F(Bets, SuspicionFadesOrTurnsIntoACorruptionCase) {
    g_career.lifeStart(true, 5);
    life.suspicion = 4;
    // The chance of being caught in a month is suspicion / 300, and the case opens when the draw
    // is below it. Choosing a generator by its next draw makes each outcome certain; here the draw
    // is at least 4 / 300, so he escapes.
    rngWhoseNextDraw([](float u) { return u >= 4 / 300.0; });
    g_career.lifeSuspicionMonth();
    // The monthly fade stops at 0 and does not wrap below it.
    EXPECT_EQ(life.suspicion, 0);
    EXPECT_EQ(life.timesCaught, 0);
    EXPECT_TRUE(g_career.season.news.empty());

    // Switched off, suspicion stays.
    life.suspicion = 80;
    g_career.opts[OPT_NO_BRIBES] = 1;
    // At a suspicion of 80 the limit would be about 0.267, so this draw would open a case if
    // bribes were on.
    rngWhoseNextDraw([](float u) { return u < 0.01; });
    g_career.lifeSuspicionMonth();
    EXPECT_EQ(life.suspicion, 80);
    g_career.opts[OPT_NO_BRIBES] = 0;

    // A footballer is fined 250 x F EUR and suspended 6 months from 61, else 3.
    struct PlayerCase { int suspicion, months, happiness, happinessAfter; };
    // The two suspicions lie on either side of the limit for the longer ban. Happiness drops by 25
    // in both, from 65 to 40 and from 30 to 5. F is 60 here, hence the fine of 250 x 60 = 15000
    // EUR.
    for (const PlayerCase& c : {PlayerCase{61, 6, 65, 40}, PlayerCase{60, 3, 30, 5}}) {
        g_career.season.news.clear();
        life.suspicion = (uint8_t)c.suspicion;
        life.happiness = (uint8_t)c.happiness;
        life.bribesMade = 3;
        life.personalMoney = 0;
        life.timesCaught = 0;
        g_career.manager.budget = 0;
        rngWhoseNextDraw([&](float u) { return u < c.suspicion / 300.0; });
        g_career.lifeSuspicionMonth();
        EXPECT_EQ(life.timesCaught, 1);
        // The fine is taken in full from an empty purse, so personal money may go negative.
        EXPECT_EQ(life.personalMoney, -15000);
        EXPECT_EQ(life.suspensionMonths, c.months);
        EXPECT_EQ(life.happiness, c.happinessAfter);
        EXPECT_EQ(life.suspicion, 0);
        EXPECT_TRUE(w.hasNews("AFFAIRE DE CORRUPTION : la commission de discipline ouvre une enquête sur des matchs "
                              "arrangés."));
        EXPECT_TRUE(w.hasNews("Sanction : amende de 15 k EUR et suspension de " + std::to_string(c.months) +
                              " mois."));
    }

    // A manager: the club pays F from its cash; from 70 the club is relegated,
    // from 45 he is sacked unless sacking is off.
    life.asPlayer = 0;
    struct ManagerCase { int suspicion; bool noSacking, relegated, sacked; int confidence; };
    // The rows stand on the limits: 70 relegates, 45 sacks without relegating, 44 does neither.
    // Protection from sacking does not stop the relegation. Confidence falls to 0 with a sacking
    // and is 35 otherwise.
    const ManagerCase cases[] = {
        {70, false, true, true, 0}, {70, true, true, false, 35}, {45, false, false, true, 0},
        {44, false, false, false, 35}, {44, true, false, false, 35},
    };
    for (const ManagerCase& c : cases) {
        SCOPED_TRACE(c.suspicion * 10 + c.noSacking);
        g_career.season.news.clear();
        life.suspicion = (uint8_t)c.suspicion;
        life.adminRelegation = 0;
        life.bribesMade = 1;
        life.personalMoney = 100000;
        life.suspensionMonths = 0;
        // A fresh state clears the sacked flag and the costs left by the previous row. It must
        // come before the lines that set the budget, the cash and the protection, which it would
        // otherwise wipe.
        g_career.manager = ManagerState();
        g_career.manager.budget = 10000;
        g_career.manager.cash = 1000;
        g_career.manager.noSacking = c.noSacking;
        rngWhoseNextDraw([&](float u) { return u < c.suspicion / 300.0; });
        g_career.lifeSuspicionMonth();
        EXPECT_EQ(g_career.manager.cash, 1000 - 520);
        EXPECT_EQ(g_career.manager.stadiumCosts, 520);
        // He also pays out of his own pocket: 100 EUR for each thousand of the club's fine, 520 x
        // 100 = 52000.
        EXPECT_EQ(life.personalMoney, 100000 - 52000);
        // The suspension is a footballer's penalty, so a manager's count stays at 0.
        EXPECT_EQ(life.suspensionMonths, 0);
        EXPECT_TRUE(w.hasNews("Sanction : amende de 520 k EUR pour le club."));
        EXPECT_EQ(life.adminRelegation, c.relegated);
        EXPECT_EQ(w.hasNews("La ligue prononce une rétrogradation administrative du club à la fin de la saison !"),
                  c.relegated);
        EXPECT_EQ(g_career.manager.sacked, c.sacked);
        EXPECT_EQ(w.hasNews("Le président vous licencie pour faute grave."), c.sacked);
        EXPECT_EQ(g_career.manager.presidentConfidence, c.confidence);
    }
}
