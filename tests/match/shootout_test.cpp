// The penalty shoot-out: evening out the numbers, the kickers of a computer
// side, the end rule (five kicks each, then sudden death), rounds, the goal
// of the shoot-out, the human side's choice board, and whole shoot-outs played
// by two computer sides.
#include <gtest/gtest.h>

#include <algorithm>

#include "match/match_internal.h"
#include "tests/match/match_support.h"

namespace {

struct Shootout : ::testing::Test {
    MatchWorld world;
    int home = world.addClub("Alpha Football Club", "Alpha", 18);
    int away = world.addClub("Beta Sporting", "Beta", 18);
    Match m;

    // A match at the start of its shoot-out; `humanSides` bit s binds a
    // controller (s) to side s. Outfield player q of a side shoots 40 + 3 q,
    // keepers 90, so the rankings are known.
    void begin(int humanSides = 0, int shootEnd = 0, int shootFirst = 0) {
        MatchSetup s = watchedSetup(home, away);
        for (int side = 0; side < 2; ++side)
            if (humanSides & (1 << side)) s.control[side] = side;
        ASSERT_TRUE(initSeeded(m, s, 9));
        m.ceremony = false;
        m.phase = Match::Break;
        m.shootout = true;
        m.shootEnd = shootEnd;
        m.shootFirst = shootFirst;
        for (int i = 0; i < NUM_SLOTS; ++i) {
            MPlayer& p = m.players[i];
            p.shooting = p.isKeeper ? 90.0f : 40.0f + 3 * slotInSide(i);
            m.formationTarget(i, p.pos);
        }
    }
    // Takes `n` players of a side out of the shoot-out: sent off, from the
    // highest slot down.
    void sendOff(int side, int n) {
        for (int q = 10; q > 10 - n; --q) {
            MPlayer& p = m.players[side * 11 + q];
            p.sentOff = true;
            p.onPitch = false;
        }
    }
    // Settles the kick being taken without playing it: a goal or a miss.
    void settle(bool goal) {
        ASSERT_TRUE(validSlot(m.shootKicker));
        const int side = m.players[m.shootKicker].team;
        m.shootKicks[side] += 1;
        m.shootGoals[side] += goal;
        m.kickHistory[side].push_back(goal ? 1 : 0);
        m.phase = Match::Stoppage;
        m.restartKind = Match::ShootoutKick;
        m.shootoutNext();
    }
    static std::vector<int32_t> sorted(std::vector<int32_t> v) {
        std::sort(v.begin(), v.end());
        return v;
    }
    // One step of the choice board with the given controls for its side.
    void board(float x, bool confirm) {
        for (Controls& c : m.input) c = Controls();
        Controls& c = m.input[m.shootUISide];
        c.x = x;
        c.passPressed = confirm;
        m.update(STEP);
    }
    // Chooses entry `index` of the board's list: the stick moves the cursor
    // there, the guard time passes, then a confirm.
    void choose(int index) {
        const int before = m.shootUI;
        ASSERT_GT(before, 0);
        for (int i = 0; i < index; ++i) {
            board(1, false);
            for (int k = 0; k < 20; ++k) board(0, false);
        }
        for (int k = 0; k < 30; ++k) board(0, false);
        board(0, true);
    }
};

}  // namespace

TEST_F(Shootout, ComputerSideEvensOutByItsWeakestOutfieldShooters) {
    begin();
    sendOff(1, 2);
    m.shootoutSetup();
    EXPECT_EQ(m.eligible[1].size(), 9u);
    ASSERT_EQ(m.eligible[0].size(), 9u);
    EXPECT_EQ(m.toDrop[0], 0);
    const std::vector<int32_t> kept = {0, 3, 4, 5, 6, 7, 8, 9, 10};   // slots 1 and 2 shoot worst
    EXPECT_EQ(m.eligible[0], kept);
    const std::vector<int32_t> order = {10, 9, 8, 7, 6};
    EXPECT_EQ(m.kickOrder[0], order);
    EXPECT_EQ(m.kickOrder[1], (std::vector<int32_t>{19, 18, 17, 16, 15}));
    EXPECT_EQ(m.shootUI, 0);
    EXPECT_EQ(m.phase, Match::SetPiece) << "the first kick is on its way";
    EXPECT_EQ(m.shootKicker, 10);

    // Against a lone kicker the keeper stays and everybody else sits out.
    begin();
    sendOff(0, 10);
    m.shootoutSetup();
    EXPECT_EQ(m.eligible[1], std::vector<int32_t>{11});
    EXPECT_EQ(m.kickOrder[1], std::vector<int32_t>{11});
}

TEST_F(Shootout, EndRule) {
    struct Case {
        int g0, g1, k0, k1;
        bool over;
    };
    const Case cases[] = {
        {3, 0, 3, 3, true},  {3, 0, 3, 2, false}, {2, 0, 4, 4, true},  {4, 3, 5, 4, false},
        {4, 3, 5, 5, true},  {4, 4, 5, 5, false}, {5, 4, 6, 6, true},  {5, 5, 6, 6, false},
        {5, 4, 6, 5, false}, {0, 0, 0, 0, false}, {0, 3, 3, 3, true},  {7, 6, 9, 9, true},
    };
    for (const Case& c : cases) {
        begin();
        m.shootoutSetup();
        m.shootGoals[0] = c.g0, m.shootGoals[1] = c.g1;
        m.shootKicks[0] = c.k0, m.shootKicks[1] = c.k1;
        m.shootoutNext();
        EXPECT_EQ(m.over, c.over) << c.g0 << "-" << c.g1 << " after " << c.k0 << "/" << c.k1;
        if (c.over) {
            EXPECT_EQ(m.bannerSub, "Alpha 0 - 0 Beta (tab " + std::to_string(c.g0) + "-" + std::to_string(c.g1) + ")");
        }
    }
}

TEST_F(Shootout, ScoresDecideTheNumberOfKicks) {
    struct Case {
        const char* what;
        std::vector<bool> goals;   // kick results in kicking order
        int kicks;                 // kicks taken when it ends
    };
    const Case cases[] = {
        {"3-0 after three each", {1, 0, 1, 0, 1, 0}, 6},
        {"4-4 after five, then 5-4", {1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1, 0}, 12},
        {"5-5 after six goes on, 6-5 after seven", {1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 0}, 14},
    };
    for (const Case& c : cases) {
        begin(0, 0, 1);   // the away side kicks first
        m.shootoutSetup();
        size_t k = 0;
        std::vector<int> sides;
        while (!m.over && k < c.goals.size()) {
            sides.push_back(m.players[m.shootKicker].team);
            settle(c.goals[k++]);
        }
        EXPECT_TRUE(m.over) << c.what;
        EXPECT_EQ(static_cast<int>(k), c.kicks) << c.what;
        for (size_t i = 0; i < sides.size(); ++i) EXPECT_EQ(sides[i], i % 2 == 0 ? 1 : 0) << c.what << " kick " << i;
        EXPECT_NE(m.finalShootout[0], m.finalShootout[1]) << c.what;
    }
}

TEST_F(Shootout, RoundsAndKickers) {
    begin();
    sendOff(0, 4);
    sendOff(1, 4);   // seven each
    m.shootoutSetup();
    std::vector<int32_t> home;
    for (int kick = 0; kick < 16 && !m.over; ++kick) {
        const int side = m.players[m.shootKicker].team;
        if (side == 0) home.push_back(m.shootKicker);
        settle(true);
    }
    ASSERT_EQ(home.size(), 8u);
    // The first five by the ranking, then the rest best first, then a new round.
    const std::vector<int32_t> expected = {6, 5, 4, 3, 2, 1, 0, 6};
    EXPECT_EQ(home, expected);
    EXPECT_EQ(m.usedKickers[0], (std::vector<int32_t>{6, 5})) << "the ninth home kick opens a new round";
}

TEST_F(Shootout, SingleKickerTakesEveryKick) {
    begin();
    sendOff(0, 10);
    sendOff(1, 10);
    m.shootoutSetup();
    for (int kick = 0; kick < 14 && !m.over; ++kick) {
        EXPECT_EQ(m.shootKicker, kick % 2 == 0 ? 0 : 11) << kick;
        settle(kick != 12);
    }
    EXPECT_TRUE(m.over);
    EXPECT_EQ(m.finalShootout[0], 6);
    EXPECT_EQ(m.finalShootout[1], 7);
}

TEST_F(Shootout, EveryKickAtTheTossedGoal) {
    for (const int end : {0, 1}) {
        begin(0, end);
        m.shootoutSetup();
        for (int kick = 0; kick < 10 && !m.over; ++kick) {
            const int side = m.players[m.shootKicker].team;
            EXPECT_EQ(m.spKind, Match::ShootoutKick);
            EXPECT_EQ(m.spSpot, (end == 1 ? V2{34, 94} : V2{34, 11}));
            EXPECT_EQ(m.attackDir[side], end == 1 ? 1 : -1);
            EXPECT_EQ(m.attackDir[1 - side], end == 1 ? -1 : 1);
            settle(kick % 3 != 0);
        }
    }
}

TEST_F(Shootout, HumanChoiceBoard) {
    begin(1);   // the home side is human
    sendOff(1, 2);
    m.shootoutSetup();
    EXPECT_EQ(m.toDrop[0], 2);
    EXPECT_EQ(m.eligible[1].size(), 9u) << "the computer side has nobody to leave out";
    ASSERT_EQ(m.shootUI, 1);
    EXPECT_EQ(m.shootUISide, 0);
    EXPECT_EQ(m.shootChoices().size(), 11u);

    // A confirm within 0.4 s of opening does not count.
    board(0, true);
    EXPECT_EQ(m.toDrop[0], 2);
    choose(3);   // leaves out slot 3
    choose(0);   // then slot 0, the keeper
    EXPECT_EQ(m.toDrop[0], 0);
    EXPECT_EQ(m.eligible[0], (std::vector<int32_t>{1, 2, 4, 5, 6, 7, 8, 9, 10}));

    // The first five, one at a time from those not yet planned.
    ASSERT_EQ(m.shootUI, 2);
    choose(8);   // slot 10
    EXPECT_EQ(m.shootChoices().size(), 8u);
    choose(0);   // slot 1
    choose(2);   // slot 5
    choose(0);   // slot 2
    choose(1);   // slot 6
    EXPECT_EQ(m.kickOrder[0], (std::vector<int32_t>{10, 1, 5, 2, 6}));
    EXPECT_EQ(m.shootUI, 0);
    EXPECT_EQ(m.shootKicker, 10);

    // Sudden death: the sixth home kicker is chosen from those left.
    for (int kick = 0; kick < 10; ++kick) settle(true);
    ASSERT_FALSE(m.over);
    ASSERT_EQ(m.shootUI, 3);
    EXPECT_EQ(m.shootUISide, 0);
    EXPECT_EQ(m.shootChoices(), (std::vector<int32_t>{4, 7, 8, 9}));
    choose(2);
    EXPECT_EQ(m.shootUI, 0);
    EXPECT_EQ(m.shootKicker, 8);
    EXPECT_EQ(m.phase, Match::SetPiece);
}

TEST_F(Shootout, HumanSideWithFewEligiblePlansThemAll) {
    begin(1);
    sendOff(0, 8);   // three left
    sendOff(1, 8);
    m.shootoutSetup();
    ASSERT_EQ(m.shootUI, 2);
    for (int pick = 0; pick < 3; ++pick) choose(0);
    EXPECT_EQ(m.kickOrder[0], (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(m.shootUI, 0);
    for (int kick = 0; kick < 7 && !m.over; ++kick) {
        if (m.players[m.shootKicker].team == 0) {
            EXPECT_EQ(m.shootKicker, m.kickOrder[0][m.kickHistory[0].size() % 3]);
        }
        settle(true);
    }
}

TEST_F(Shootout, ComputerSidesPlayItToTheEnd) {
    int homeWins = 0;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        MatchSetup s = watchedSetup(home, away);
        s.shootoutOnly = true;
        Match x;
        ASSERT_TRUE(initSeeded(x, s, seed));
        MatchScript script;
        script.maxSteps = 60 * 60 * 6;
        const MatchTranscript t = runMatch(x, script);
        ASSERT_TRUE(x.over) << seed;
        EXPECT_NE(x.finalShootout[0], x.finalShootout[1]) << seed;
        homeWins += x.finalShootout[0] > x.finalShootout[1];
        for (int side = 0; side < 2; ++side) {
            EXPECT_EQ(static_cast<int>(x.kickHistory[side].size()), x.shootKicks[side]);
            int goals = 0;
            for (const int k : x.kickHistory[side]) goals += k;
            EXPECT_EQ(goals, x.finalShootout[side]);
        }
        EXPECT_LE(std::abs(x.shootKicks[0] - x.shootKicks[1]), 1);
        EXPECT_NE(t.text.find("(tab "), std::string::npos);
    }
    EXPECT_GT(homeWins, 0);
    EXPECT_LT(homeWins, 12);
}
