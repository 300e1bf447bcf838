#include <set>

#include "comp_test_util.h"
#include "platform/crashlog.h"

class Transitions : public CompTest {
protected:
    // Teams of distinct strengths, strongest first.
    std::vector<int32_t> ranked(int n, float top = 100) {
        std::vector<int32_t> v;
        for (int i = 0; i < n; ++i) v.push_back(addTeam("Club " + std::to_string(g_world.teams.size()), top - i));
        return v;
    }
    // A single-match cup of the eleven clubs `t` (new), all in their first
    // season, so that its first round opens with a balancing match.
    Competition balancedCup(std::vector<int32_t>& t) {
        t = ranked(11);
        g_career.year = 2027;
        for (int32_t team : t) g_career.clubDebuts.push_back({team, 2027});
        Competition c;
        c.format = FMT_CUP;
        c.stageDates = {10.0, 20.0, 30.0, 40.0};
        c.cupRound(0, t);
        return c;
    }
};

TEST_F(Transitions, LeagueEndsWithItsTable) {
    std::vector<int32_t> t = ranked(4);
    Competition c;
    c.name = "Championnat test";
    c.setupLeague({t[2], t[0], t[3], t[1]}, 2, 1.0, 30.0, 1);
    playOut(c);
    EXPECT_TRUE(c.finished);
    EXPECT_EQ(c.finalOrder, t);
    EXPECT_EQ(c.winner, t[0]);
    EXPECT_TRUE(crashLogEntries().back().ends_with("fin de tour : Championnat test - étape 0 / 1"));
}

TEST_F(Transitions, GroupsOnlyEndWithoutWinner) {
    Competition c;
    c.format = FMT_GROUPS_ONLY;
    c.addGroupStage({ranked(4), ranked(4, 50)}, 2, {}, "Qualifications");
    playOut(c);
    EXPECT_TRUE(c.finished);
    EXPECT_EQ(c.winner, -1);
    EXPECT_EQ(c.stages.size(), 1u);
}

TEST_F(Transitions, CupEndingWithTwoWinners) {
    std::vector<int32_t> t = ranked(8);
    Competition c;
    c.format = FMT_CUP;
    c.roundSurvivors = {4, 2};
    c.cupRound(0, t);
    playOut(c);
    EXPECT_TRUE(c.finished);
    EXPECT_EQ(c.stages.size(), 2u);
    EXPECT_EQ(c.finalOrder.size(), 2u);
    EXPECT_EQ(c.winner, -1);
    for (const Stage& s : c.stages)
        for (const Tie& tie : s.ties) EXPECT_GE(tie.winner, 0) << "every tie's winner is written";
}

// A cup planned to one winner whose field does not fit its plan (five clubs
// for a plan of 2 then 1) plays extra rounds until one club is left.
TEST_F(Transitions, CupPlannedToOneWinnerPlaysOnUntilOneIsLeft) {
    std::vector<int32_t> t = ranked(5);
    Competition c;
    c.format = FMT_CUP;
    c.roundSurvivors = {2, 1};
    c.stageDates = {10.0, 20.0};
    c.cupRound(0, t);
    playOut(c);
    EXPECT_TRUE(c.finished);
    ASSERT_GE(c.winner, 0);
    EXPECT_EQ(c.finalOrder, (std::vector<int32_t>{c.winner}));
    EXPECT_EQ(c.stages.size(), 3u);
    EXPECT_EQ(c.stages.back().name, "Finale");
    EXPECT_DOUBLE_EQ(c.stages.back().rounds.at(0).date, 22.0);
}

TEST_F(Transitions, NewcomersContinueACup) {
    std::vector<int32_t> first = ranked(2, 60), later = ranked(3, 90);
    Competition c;
    c.format = FMT_CUP;
    c.entrants = {first, later};
    c.cupRound(0, first);
    playOut(c);
    // Round 0 leaves one winner, who is drawn with the three newcomers.
    ASSERT_GE(c.stages.size(), 2u);
    std::set<int32_t> round1;
    for (const Tie& tie : c.stages[1].ties) round1.insert({tie.teamA, tie.teamB});
    EXPECT_TRUE(round1.count(first[0]));
    for (int32_t t : later) EXPECT_TRUE(round1.count(t));
    EXPECT_TRUE(c.finished);
    EXPECT_EQ(c.winner, later[0]);
    EXPECT_EQ(c.finalOrder, (std::vector<int32_t>{later[0]}));
}

TEST_F(Transitions, BalancingMatchThenRedraw) {
    std::vector<int32_t> t;
    Competition c = balancedCup(t);
    ASSERT_EQ(c.stages[0].name, "Match d'ajustement du tableau");

    playOut(c);
    // Round 0 drawn again after its balancing match: one stage more than rounds.
    ASSERT_GE(c.stages.size(), 3u);
    EXPECT_EQ(c.stages[1].ties.size(), 5u);
    EXPECT_DOUBLE_EQ(c.stages[1].rounds[0].date, 10.0);
    // Five first-season clubs cannot be split either: round 1 (nextRound) opens
    // with its own balancing match, the day before its date.
    EXPECT_EQ(c.stages[2].name, "Match d'ajustement du tableau");
    EXPECT_DOUBLE_EQ(c.stages[2].rounds[0].date, 20.0 - 1.0 / 7.0);
    EXPECT_DOUBLE_EQ(c.stages[3].rounds[0].date, 20.0);
    EXPECT_TRUE(c.finished);
    EXPECT_EQ(c.winner, t[0]);
    EXPECT_TRUE(c.heldTeams.empty());
    EXPECT_EQ(c.deferredStage, -1);
}

// A resume while the balancing match is still to play draws nothing: the
// round is drawn again, single-match, once that match is played.
TEST_F(Transitions, ResumeWaitsForTheBalancingMatch) {
    std::vector<int32_t> t;
    Competition c = balancedCup(t);
    ASSERT_EQ(c.deferredStage, 0);
    const std::vector<int32_t> held = c.heldTeams;
    c.resume();
    EXPECT_EQ(c.stages.size(), 1u);
    EXPECT_EQ(c.deferredStage, 0);
    EXPECT_EQ(c.heldTeams, held);
    playOut(c);
    EXPECT_TRUE(c.finished);
    for (const Stage& s : c.stages) EXPECT_EQ(s.legs, 1) << s.name;
}

TEST_F(Transitions, EmptyCupFinishes) {
    Competition c;
    c.format = FMT_CUP;
    c.cupRound(0, {});
    playOut(c);
    EXPECT_TRUE(c.finished);
    EXPECT_EQ(c.winner, -1);
    EXPECT_EQ(c.stages.size(), 1u);
}

TEST_F(Transitions, LadderOfThree) {
    std::vector<int32_t> t = ranked(5);
    Competition c;
    c.format = FMT_LADDER;
    c.stageNames = {"", "Barrage d'accession"};
    c.extraTeams = {t[2], t[0], t[1]};
    c.addKOStage({{t[3], t[4]}}, 1, 5.0, "Barrage", false);
    playOut(c);
    ASSERT_EQ(c.stages.size(), 4u);
    const char* names[] = {"Barrage", "Barrage d'accession", "Barrage", "Barrage"};
    const int32_t waiting[] = {-1, t[2], t[0], t[1]};
    for (int s = 1; s < 4; ++s) {
        const Stage& st = c.stages[s];
        EXPECT_EQ(st.name, names[s]);
        ASSERT_EQ(st.ties.size(), 1u);
        EXPECT_EQ(st.ties[0].teamA, waiting[s]) << "the waiting team is at home";
        EXPECT_DOUBLE_EQ(st.rounds[0].date, 5.0 + 0.8 * s);
        EXPECT_EQ(c.matches[st.ties[0].firstLeg].neutral, 0);
    }
    EXPECT_TRUE(c.finished);
    EXPECT_EQ(c.winner, t[0]);
    EXPECT_TRUE(c.extraTeams.empty());
}

TEST_F(Transitions, LadderBracketStopsAtParamC) {
    std::vector<int32_t> t = ranked(8);
    Competition c;
    c.format = FMT_LADDER;
    c.paramC = 2;
    c.addKOStage(bracketPairs(t), 1, 5.0, "Barrage", false);
    playOut(c);
    EXPECT_EQ(c.stages.size(), 2u);  // 4 winners, then 2: at most paramC left
    EXPECT_DOUBLE_EQ(c.stages[1].rounds[0].date, 6.0);
    EXPECT_EQ(c.finalOrder.size(), 2u);
    EXPECT_EQ(c.winner, -1);
}

TEST_F(Transitions, SuperCup) {
    std::vector<int32_t> t = ranked(2);
    Competition c;
    c.format = FMT_SUPER_CUP;
    c.addKOStage({{t[1], t[0]}}, 1, 1.0, "Trophée", true);
    EXPECT_EQ(c.matches[0].pensOnly, 1);
    EXPECT_EQ(c.matches[0].neutral, 1);
    playOut(c);
    EXPECT_EQ(c.winner, t[0]);
    EXPECT_EQ(c.finalOrder, (std::vector<int32_t>{t[0]}));
}

TEST_F(Transitions, QualifyingStopsAtStageFour) {
    std::vector<int32_t> t = ranked(16), late = ranked(2, 10);
    Competition c;
    c.format = FMT_QUALIFYING;
    c.stageDates = {1, 2, 3, 4, 5, 6};
    c.entrants = {t, {}, {}, late};
    c.koRound(t, 2, c.stageDates[0], "1er tour", false);
    playOut(c);
    // 16 -> 8 -> 4 -> 2, then two newcomers join at stage 3: 4 -> 2 at stage 4.
    EXPECT_EQ(c.stages.size(), 4u);
    EXPECT_EQ(c.stages[3].ties.size(), 2u);
    EXPECT_TRUE(c.finished);
    ASSERT_EQ(c.finalOrder.size(), 2u);
    EXPECT_EQ(c.winner, c.finalOrder[0]);
    for (const Stage& s : c.stages) EXPECT_EQ(s.legs, 2);
}

TEST_F(Transitions, DeferredDrawAndResumeDatedWeekThirty) {
    std::vector<int32_t> t = ranked(8), dropping = ranked(4, 95.5f);
    Competition c;
    c.format = FMT_CUP_2003;
    c.koRound(t, 2, 5.0, "1er tour", false);
    playOut(c);
    // After stage 0, round 1 waits for the clubs dropping out of the other cup.
    EXPECT_EQ(c.stages.size(), 1u);
    EXPECT_EQ(c.deferredStage, 1);
    EXPECT_EQ(c.heldTeams.size(), 4u);
    EXPECT_FALSE(c.finished);

    c.entrants = {{}, dropping};
    c.readyStages |= 1 << 1;
    c.resume();
    ASSERT_EQ(c.stages.size(), 2u);
    EXPECT_EQ(c.currentStage, 1);
    EXPECT_EQ(c.deferredStage, -1);
    EXPECT_TRUE(c.heldTeams.empty());
    EXPECT_EQ(c.stages[1].ties.size(), 4u);
    EXPECT_DOUBLE_EQ(c.stages[1].rounds[0].date, 30.0);
    c.resume();  // nothing waits: nothing happens
    EXPECT_EQ(c.stages.size(), 2u);

    playOut(c);  // 8 -> 4 (week 38), then round 3 waits again
    EXPECT_EQ(c.deferredStage, 3);
    c.readyStages |= 1 << 3;
    c.resume();
    playOut(c);
    EXPECT_TRUE(c.finished);
    EXPECT_EQ(c.winner, t[0]);
    EXPECT_TRUE(c.finalOrder.empty());
}

// A fallback date never comes before the rounds already played: a deferred
// draw and a continental cup round without planned dates go one week after
// the last round when that is later than their usual weeks 30 and 38.
TEST_F(Transitions, FallbackDatesComeAfterTheLastRound) {
    struct Case { double firstRound, resumed, nextRound; };
    const Case cases[] = {
        {5.0, 30.0, 38.0},     // early rounds: the usual weeks
        {35.0, 38.0, 41.0},    // first round 35 and 37, resumed round 38 and 40
    };
    for (const Case& k : cases) {
        std::vector<int32_t> t = ranked(8), dropping = ranked(8, 95.5f);
        Competition c;
        c.format = FMT_CUP_2003;
        c.koRound(t, 2, k.firstRound, "1er tour", false);
        playOut(c);
        ASSERT_EQ(c.deferredStage, 1);
        c.entrants = {{}, dropping};
        c.readyStages |= 1 << 1;
        c.resume();
        ASSERT_EQ(c.stages.size(), 2u);
        EXPECT_DOUBLE_EQ(c.stages[1].rounds[0].date, k.resumed) << k.firstRound;
        playOut(c);
        ASSERT_EQ(c.stages.size(), 3u);
        EXPECT_DOUBLE_EQ(c.stages[2].rounds[0].date, k.nextRound) << k.firstRound;
    }
}

// A creator that leaves out a planned date, or a league phase smaller than
// planned, no longer stops the game: the stage end logs it and goes on with
// rounds dated after the last one, and no rank past the table is read.
TEST_F(Transitions, MissingPlannedDatesAndSmallFieldsGoOn) {
    {
        std::vector<int32_t> t = ranked(19);
        Competition c;
        c.format = FMT_WOMEN_CUP;
        c.setupSwiss(t, 6, {5.0});
        playOut(c);
        ASSERT_GE(c.stages.size(), 2u);
        const Stage& playOffs = c.stages[1];
        EXPECT_EQ(playOffs.name, "Barrages");
        // Ranks 9 to 19: 19th v 9th ... 15th v 13th, 14th through on a bye.
        ASSERT_EQ(playOffs.ties.size(), 6u);
        EXPECT_EQ(playOffs.ties[0].teamA, c.finalOrder[18]);
        EXPECT_EQ(playOffs.ties[0].teamB, c.finalOrder[8]);
        EXPECT_EQ(playOffs.ties[5].teamA, c.finalOrder[13]);
        EXPECT_EQ(playOffs.ties[5].teamB, -1);
        EXPECT_GT(playOffs.rounds[0].date, c.stages[0].rounds.back().date);
        EXPECT_TRUE(c.finished);
    }
    {
        std::vector<int32_t> q1 = ranked(8), groupEntrants = ranked(12, 120);
        Competition c;
        c.format = FMT_CHAMPIONS_2003;
        c.entrants = {q1, {}, {}, groupEntrants};
        c.koRound(q1, 2, 2.0, "1er tour", false);
        playOut(c);
        ASSERT_TRUE(c.finished);
        double previous = -1;
        for (const Stage& s : c.stages)
            for (const Round& r : s.rounds) {
                EXPECT_GT(r.date, previous) << s.name;
                previous = r.date;
            }
        EXPECT_EQ(c.stages.back().name, "Finale");
    }
}

TEST_F(Transitions, WomenCupPlayOffsAndBracket) {
    std::vector<int32_t> t = ranked(24);
    Competition c;
    c.format = FMT_WOMEN_CUP;
    c.stageDates = {20.0, 24.0, 28.0, 32.0};
    c.setupSwiss(t, 6, {5.0});
    playOut(c);
    ASSERT_GE(c.stages.size(), 5u);
    const Stage& playOffs = c.stages[1];
    EXPECT_EQ(playOffs.name, "Barrages");
    ASSERT_EQ(playOffs.ties.size(), 8u);
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(playOffs.ties[k].teamA, c.finalOrder[23 - k]);
        EXPECT_EQ(playOffs.ties[k].teamB, c.finalOrder[8 + k]);
    }
    EXPECT_DOUBLE_EQ(playOffs.rounds[0].date, 20.0);
    EXPECT_EQ(c.stages[2].name, "Quarts de finale");
    EXPECT_DOUBLE_EQ(c.stages[2].rounds[0].date, 24.0);
    const Stage& final = c.stages.back();
    EXPECT_EQ(final.name, "Finale");
    EXPECT_EQ(final.legs, 1);
    EXPECT_EQ(c.matches[final.ties[0].firstLeg].neutral, 1);
    EXPECT_TRUE(c.finished);
    EXPECT_EQ(c.winner, final.ties[0].winner);
}

TEST_F(Transitions, LeaguePhaseCupIsLeftToItsHook) {
    Competition c;
    c.format = FMT_LEAGUE_PHASE;
    c.setupSwiss(ranked(8), 2, {3.0});
    playOut(c);
    EXPECT_TRUE(c.stages[0].finished);
    // The hook ends a league phase of fewer than 24 clubs with its leader.
    EXPECT_EQ(c.stages.size(), 1u);
    EXPECT_TRUE(c.finished);
    EXPECT_EQ(c.winner, c.swissTable(0).at(0).team);
}
