#include "comp_test_util.h"

class Table : public CompTest {};

TEST_F(Table, BadIndicesGiveAnEmptyTable) {
    Competition c = groupComp({addTeams(3)});
    EXPECT_TRUE(c.table(0, -1).empty());
    EXPECT_TRUE(c.table(0, 1).empty());
    EXPECT_TRUE(c.table(1, 0).empty());
    EXPECT_TRUE(c.table(-1, 0).empty());
}

TEST_F(Table, CountsResultsAndLeavesOutOtherGroupsAndUnplayed) {
    std::vector<int32_t> t = addTeams(4);
    Competition c = groupComp({{t[0], t[1], t[2], t[3]}, {t[0], t[1]}});
    addPlayed(c, 0, 0, t[0], t[1], 2, 1);
    addPlayed(c, 0, 0, t[2], t[0], 0, 3);
    addPlayed(c, 0, 0, t[1], t[2], 1, 1);
    addPlayed(c, 0, 1, t[1], t[0], 5, 0);   // another group's match between the same teams
    int unplayed = addPlayed(c, 0, 0, t[3], t[0], 9, 0);
    c.matches[unplayed].played = 0;

    std::vector<Standing> rows = c.table(0, 0);
    ASSERT_EQ(order(rows), (std::vector<int32_t>{t[0], t[1], t[2], t[3]}));
    const Standing& first = rows[0];
    EXPECT_EQ(first.played, 2);
    EXPECT_EQ(first.won, 2);
    EXPECT_EQ(first.goalsFor, 5);
    EXPECT_EQ(first.goalsAgainst, 1);
    EXPECT_EQ(first.points, 6);
    EXPECT_EQ(first.awayWins, 1);
    EXPECT_EQ(rows[1].drawn, 1);
    EXPECT_EQ(rows[1].lost, 1);
    EXPECT_EQ(rows[1].points, 1);
    // t3 has not played: a row of zeros below the teams with points.
    EXPECT_EQ(rows[3].played, 0);
    EXPECT_EQ(rows[3].points, 0);

    // The other group counts only its own match.
    std::vector<Standing> other = c.table(0, 1);
    EXPECT_EQ(order(other), (std::vector<int32_t>{t[1], t[0]}));
    EXPECT_EQ(other[0].points, 3);
}

TEST_F(Table, LeaguePhaseCountsEveryMatchOfTheStage) {
    std::vector<int32_t> t = addTeams(2);
    Competition c = groupComp({t});
    c.stages[0].type = STAGE_LEAGUE_PHASE;
    addPlayed(c, 0, 3, t[1], t[0], 1, 0);  // group field not read outside a league stage
    EXPECT_EQ(c.swissTable(0)[0].team, t[1]);
}

namespace {

// Five teams, one leg: A, B and C finish on 6 points. A beat B and C but was
// beaten heavily by D and E, so it has the worst goal difference of the three.
struct ThreeLevel {
    int A, B, C, D, E;
    Competition c;
    ThreeLevel(std::vector<int32_t> t, int mode) : A(t[0]), B(t[1]), C(t[2]), D(t[3]), E(t[4]) {
        c = groupComp({{B, C, A, D, E}}, mode);
        addPlayed(c, 0, 0, A, B, 1, 0);
        addPlayed(c, 0, 0, A, C, 1, 0);
        addPlayed(c, 0, 0, D, A, 5, 0);
        addPlayed(c, 0, 0, E, A, 5, 0);
        addPlayed(c, 0, 0, B, C, 1, 0);
        addPlayed(c, 0, 0, B, D, 1, 0);
        addPlayed(c, 0, 0, E, B, 1, 0);
        addPlayed(c, 0, 0, C, D, 1, 0);
        addPlayed(c, 0, 0, C, E, 1, 0);
        addPlayed(c, 0, 0, D, E, 0, 0);
    }
};

}  // namespace

TEST_F(Table, HeadToHeadModesRankTheMiniTable) {
    std::vector<int32_t> t = addTeams(5);
    // E 7 points; A, B, C 6; D 4.
    struct Case {
        int mode;
        std::vector<int> expected;  // indices into t
    };
    const Case cases[] = {
        {0, {4, 1, 2, 0, 3}},  // goal difference: B and C 0 (group order), A -8
        {2, {4, 0, 1, 2, 3}},  // head to head: A 6, B 3, C 0
        {3, {4, 0, 1, 2, 3}},
        {4, {4, 1, 2, 0, 3}},  // goal difference and goals first; B and C level, then head to head
        {5, {4, 1, 2, 0, 3}},
        {1, {4, 1, 2, 0, 3}},  // goal difference first, then B beat C
        {9, {4, 1, 2, 0, 3}},  // unknown mode reads as 0
    };
    for (const Case& k : cases) {
        ThreeLevel f(t, k.mode);
        std::vector<int32_t> want;
        for (int i : k.expected) want.push_back(t[i]);
        EXPECT_EQ(order(f.c.table(0, 0)), want) << "mode " << k.mode;
    }
}

TEST_F(Table, ModeOneGoesDownToAwayWins) {
    std::vector<int32_t> t = addTeams(4);
    const int X = t[0], Y = t[1], P = t[2], Q = t[3];
    // X and Y: same goal difference, head to head, goals and wins; Y won away.
    for (int mode : {1, 0}) {
        Competition c = groupComp({{X, Y, P, Q}}, mode);
        addPlayed(c, 0, 0, X, Y, 1, 1);
        addPlayed(c, 0, 0, X, P, 2, 0);
        addPlayed(c, 0, 0, P, Y, 0, 2);
        addPlayed(c, 0, 0, Q, X, 1, 0);
        addPlayed(c, 0, 0, Q, Y, 1, 0);
        addPlayed(c, 0, 0, P, Q, 0, 0);
        std::vector<Standing> rows = c.table(0, 0);
        ASSERT_EQ(rows[1].points, rows[2].points);
        if (mode == 1) EXPECT_EQ(order(rows), (std::vector<int32_t>{Q, Y, X, P}));
        else EXPECT_EQ(order(rows), (std::vector<int32_t>{Q, X, Y, P}));  // level: group order
    }
}

TEST_F(Table, PenaltyPointsOfKind42) {
    std::vector<int32_t> t = addTeams(3);
    const int A = t[0], B = t[1], C = t[2];
    for (int kind : {(int)KIND_PENALTY_POINTS, 0}) {
        Competition c = groupComp({{B, A, C}}, 2, kind);
        addPlayed(c, 0, 0, A, B, 0, 0, 5, 4);  // A wins the shoot-out
        addPlayed(c, 0, 0, B, C, 1, 1);        // no shoot-out: draw points
        std::vector<Standing> rows = c.table(0, 0);
        if (kind == KIND_PENALTY_POINTS) {
            // A 2, B 1 + 1: level, and the head-to-head table also scores 2 and 1.
            EXPECT_EQ(order(rows), (std::vector<int32_t>{A, B, C}));
            EXPECT_EQ(rows[0].points, 2);
            EXPECT_EQ(rows[1].points, 2);
            EXPECT_EQ(rows[0].drawn, 1);
        } else {
            EXPECT_EQ(order(rows), (std::vector<int32_t>{B, C, A}));  // A and C level: C scored
            EXPECT_EQ(rows[0].points, 2);
            EXPECT_EQ(rows[1].points, 1);
        }
    }
}

TEST_F(Table, ModesFourAndFiveAgreeAndSoDoTwoAndThree) {
    // Random results in a group of eight with few goals, so that many teams
    // end level and the head-to-head criteria are reached.
    std::vector<int32_t> t = addTeams(8);
    Rng r(99);
    for (int trial = 0; trial < 50; ++trial) {
        Competition c = groupComp({t});
        for (size_t i = 0; i < t.size(); ++i)
            for (size_t j = 0; j < t.size(); ++j)
                if (i != j) addPlayed(c, 0, 0, t[i], t[j], (int)r.below(2), (int)r.below(2));
        auto rank = [&](int mode) {
            c.tieBreak = mode;
            return order(c.table(0, 0));
        };
        EXPECT_EQ(rank(4), rank(5));
        EXPECT_EQ(rank(2), rank(3));
    }
}

TEST_F(Table, SortStandingsUsesGoalsThenStrength) {
    int weak = addTeam("Faible", 40), strong = addTeam("Fort", 70), other = addTeam("Autre", 90);
    std::vector<Standing> rows(3);
    rows[0].team = weak;
    rows[1].team = strong;
    rows[2].team = other;
    for (Standing& s : rows) s.points = 4, s.goalsFor = 3, s.goalsAgainst = 2;
    rows[2].goalsFor = 2, rows[2].goalsAgainst = 1;  // same difference, fewer goals
    sortStandings(rows);
    EXPECT_EQ(order(rows), (std::vector<int32_t>{strong, weak, other}));
}

TEST_F(Table, TieBreakTexts) {
    EXPECT_STREQ(tieBreakText(0), "Départage : différence de buts, puis buts marqués.");
    EXPECT_STREQ(tieBreakText(-1), tieBreakText(0));
    EXPECT_STREQ(tieBreakText(4), tieBreakText(5));
    EXPECT_STRNE(tieBreakText(2), tieBreakText(3));
}

TEST_F(Table, StageComplete) {
    Competition c = groupComp({addTeams(2)});
    EXPECT_TRUE(c.stageComplete(0));  // no round at all
    c.stages[0].rounds.resize(2);
    c.stages[0].rounds[0].closed = true;
    EXPECT_FALSE(c.stageComplete(0));
    c.stages[0].rounds[1].closed = true;
    EXPECT_TRUE(c.stageComplete(0));
}

TEST_F(Table, TieWinner) {
    const int A = 10, B = 20;
    struct Case {
        const char* what;
        int legs;
        int h1, a1, hp1, ap1;  // first or single match (A at home)
        int h2, a2, hp2, ap2;  // second leg (B at home)
        bool awayGoals;
        int expected;
    };
    const Case cases[] = {
        {"single, home win", 1, 2, 1, -1, -1, 0, 0, -1, -1, false, A},
        {"single, away win", 1, 0, 1, -1, -1, 0, 0, -1, -1, false, B},
        {"single, home wins shoot-out", 1, 1, 1, 5, 4, 0, 0, -1, -1, false, A},
        {"single, away wins shoot-out", 1, 1, 1, 3, 4, 0, 0, -1, -1, false, B},
        {"single, level without shoot-out: away side", 1, 1, 1, -1, -1, 0, 0, -1, -1, false, B},
        {"two legs, aggregate", 2, 2, 0, -1, -1, 1, 0, -1, -1, false, A},
        {"two legs, away goals on", 2, 2, 1, -1, -1, 1, 0, -1, -1, true, B},
        {"two legs, away goals off: return shoot-out", 2, 2, 1, -1, -1, 1, 0, 3, 4, false, A},
        {"two legs, away goals level: return shoot-out", 2, 1, 1, -1, -1, 1, 1, 5, 3, true, B},
    };
    for (const Case& k : cases) {
        Competition c;
        c.awayGoalsRule = k.awayGoals;
        MatchRes m1{};
        m1.home = A;
        m1.away = B;
        setResult(m1, k.h1, k.a1, k.hp1, k.ap1);
        c.matches.push_back(m1);
        Tie tie{};
        tie.teamA = A;
        tie.teamB = B;
        tie.firstLeg = 0;
        if (k.legs == 2) {
            MatchRes m2{};
            m2.home = B;
            m2.away = A;
            setResult(m2, k.h2, k.a2, k.hp2, k.ap2);
            c.matches.push_back(m2);
            tie.secondLeg = 1;
        }
        EXPECT_EQ(c.tieWinner(tie), k.expected) << k.what;
    }
    Tie bye{};
    bye.teamA = A;
    EXPECT_EQ(Competition().tieWinner(bye), A);
}

// A group that lists a team twice counts that team's matches in its first row
// only, and a table after another counts as if it came first: nothing of one
// table's team lookup stays behind for the next (a match against a team of the
// earlier table is still left out).
TEST_F(Table, ATeamListedTwiceAndTheTablesAfterIt) {
    std::vector<int32_t> t = addTeams(3);
    Competition twice = groupComp({{t[0], t[1], t[0]}});
    addPlayed(twice, 0, 0, t[0], t[1], 2, 0);
    const std::vector<Standing> rows = twice.table(0, 0);
    ASSERT_EQ(order(rows), (std::vector<int32_t>{t[0], t[0], t[1]}));   // the second row level with t1, better on goals
    EXPECT_EQ(rows[0].points, 3);
    EXPECT_EQ(rows[1].played, 0);
    EXPECT_EQ(rows[2].goalsAgainst, 2);

    Competition after = groupComp({{t[0], t[1]}, {t[2]}});
    addPlayed(after, 0, 0, t[1], t[0], 1, 0);
    addPlayed(after, 0, 1, t[0], t[2], 0, 2);   // t0 is not in the second group
    for (int pass = 0; pass < 2; ++pass) {
        const std::vector<Standing> first = after.table(0, 0), second = after.table(0, 1);
        EXPECT_EQ(order(first), (std::vector<int32_t>{t[1], t[0]}));
        EXPECT_EQ(first[0].points, 3);
        EXPECT_EQ(first[1].played, 1);
        ASSERT_EQ(order(second), (std::vector<int32_t>{t[2]}));
        EXPECT_EQ(second[0].played, 0);
        EXPECT_EQ(twice.table(0, 0)[1].played, 0);
    }
}
