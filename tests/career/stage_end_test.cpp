// Stage ends of the European club cups in a club career: the news on French
// clubs and on the user's club, and the moves of the Champions League's
// eliminated clubs into the UEFA Cup.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "career/career.h"
#include "tests/career/pyramid_fixture.h"
#include "world/rng.h"

namespace {

struct StageEnd : ::testing::Test {
    WorldFixture world;
    Rng savedRng = g_rng;
    ~StageEnd() override { g_rng = savedRng; }

    // A club of that nation with a name of its own.
    int32_t club(const char* nation, const std::string& name) {
        const int t = world.addTeam(nation);
        g_world.teams[t].name = name;
        return t;
    }
    std::vector<int32_t> clubs(const char* nation, const std::string& prefix, int count) {
        std::vector<int32_t> list;
        for (int i = 0; i < count; ++i) list.push_back(club(nation, prefix + std::to_string(i + 1)));
        return list;
    }
    // The classic European cups of four French Champions League clubs, four
    // French UEFA Cup clubs and two German clubs entering its first round.
    void startSmallClassicCups() {
        EuroSpots& spots = g_career.euroSpots;
        spots.lists[2] = clubs("FRA", "C1 ", 4);
        spots.lists[4] = clubs("FRA", "C3 ", 4);
        spots.lists[5] = clubs("GER", "Direct ", 2);
        g_career.startClassicEuroCups();
    }
    static Competition& comp(int index) { return g_career.season.competitions.at(index); }
    // Every tie of a stage as (first side, second side).
    static std::vector<Tie> ties(int index, int stage) { return comp(index).stages.at(stage).ties; }
    static std::vector<std::string>& news() { return g_career.season.news; }
    static bool hasLine(const std::string& line) {
        return std::find(news().begin(), news().end(), line) != news().end();
    }
    static bool mentions(const std::string& name) {
        return std::any_of(news().begin(), news().end(),
                           [&](const std::string& l) { return l.find(name) != std::string::npos; });
    }
};

}  // namespace

// A knock-out cup registered as the career's UEFA Cup: the winners of the
// first stage qualify for the named final, the losers are out; at the final,
// which ends the cup, nobody gets a line (the competition's end tells it).
TEST_F(StageEnd, QualifiersAndEliminatedUntilTheFinal) {
    g_career.userTeam = club("ESP", "Club de l'utilisateur");
    const std::vector<int32_t> french = clubs("FRA", "Club français ", 2);
    const int32_t foreign = club("ITA", "Club étranger");
    Competition cup;
    cup.name = "Coupe UEFA";
    cup.format = FMT_LADDER;
    cup.paramC = 1;
    cup.stageNames = {"Demi-finales", "Finale"};
    cup.stageLegs = {1, 1};
    cup.stageDates = {1, 2};
    cup.addKOStage({{french[0], foreign}, {g_career.userTeam, french[1]}}, 1, 1, "Demi-finales", false);
    g_career.uelComp = addComp(g_career.season, std::move(cup));

    playCurrentStage(g_career.uelComp);
    const std::vector<std::string> expected = {
        "[Votre club] Coupe UEFA (Demi-finales) : Club de l'utilisateur se qualifie pour le tour suivant : Finale !",
        "Coupe UEFA (Demi-finales) : Club français 1 se qualifie pour le tour suivant : Finale !",
        "Coupe UEFA (Demi-finales) : Club français 2 est éliminé.",
    };
    EXPECT_EQ(news(), expected) << "a foreign club other than the user's gets no line";

    news().clear();
    playCurrentStage(g_career.uelComp);
    ASSERT_TRUE(comp(g_career.uelComp).finished);
    EXPECT_TRUE(news().empty()) << "neither finalist gets a line at the final";
}

// Outside a plain club career a stage end neither reports nor moves anyone.
TEST_F(StageEnd, NationalTeamAndCustomCareersGetNothing) {
    for (int mode : {MODE_NATIONAL, MODE_CUSTOM}) {
        g_career.season = Season();
        g_career.mode = MODE_CLUB;
        EuroSpots& spots = g_career.euroSpots;
        spots = EuroSpots();
        spots.lists[2] = clubs("FRA", "Qualifié ", 4);
        spots.lists[4] = clubs("FRA", "UEFA ", 4);
        g_career.startClassicEuroCups();
        g_career.mode = mode;
        playCurrentStage(g_career.uclComp);   // the empty second round
        playCurrentStage(g_career.uclComp);   // the third round
        EXPECT_TRUE(news().empty()) << mode;
        EXPECT_TRUE(comp(g_career.uelComp).entrants[1].empty()) << mode;
        EXPECT_EQ(comp(g_career.uelComp).readyStages, 0) << mode;
    }
}

// The UEFA Cup's qualifying round: its winners wait for the Champions League's
// third-round losers, so they are reported through to "le tour suivant", not
// out. Those losers reach the UEFA Cup's first round once, and the waiting
// round is drawn as soon as they arrive.
TEST_F(StageEnd, ThirdRoundLosersJoinTheWaitingUefaCupOnce) {
    startSmallClassicCups();
    const int c1 = g_career.uclComp, c3 = g_career.uelComp;

    playCurrentStage(c3);
    Competition& uefa = comp(c3);
    ASSERT_EQ(uefa.deferredStage, 1);
    ASSERT_EQ(uefa.heldTeams.size(), 2u);
    for (int32_t held : uefa.heldTeams) {
        const std::string line = "Coupe UEFA (Tour de qualification) : " + g_world.teams[held].name +
                                 " se qualifie pour le tour suivant !";
        EXPECT_TRUE(hasLine(line)) << line;
    }
    EXPECT_EQ(std::count_if(news().begin(), news().end(),
                            [](const std::string& l) { return l.find(" est éliminé.") != std::string::npos; }),
              2);
    news().clear();

    playCurrentStage(c1);   // the empty second qualifying round
    ASSERT_EQ(comp(c1).stages.size(), 3u);
    std::vector<int32_t> losers;
    for (const Tie& tie : ties(c1, 2)) losers.push_back(tie.teamB);   // the first-named side wins
    playCurrentStage(c1);   // the third qualifying round
    for (int32_t loser : losers) {
        const std::string line = "Ligue des champions (3e tour de qualification) : " + g_world.teams[loser].name +
                                 " est éliminé mais reversé en Coupe UEFA.";
        EXPECT_TRUE(hasLine(line)) << line;
    }
    const Competition& after = comp(c3);
    EXPECT_EQ(after.deferredStage, -1);
    EXPECT_EQ(after.readyStages & 2, 2);
    ASSERT_EQ(after.stages.size(), 2u) << "the first round is drawn at once";
    std::vector<int32_t> drawn;
    for (const Tie& tie : after.stages[1].ties)
        for (int32_t t : {tie.teamA, tie.teamB})
            if (t >= 0) drawn.push_back(t);
    std::sort(drawn.begin(), drawn.end());
    std::vector<int32_t> expected = after.entrants[1];
    for (const Tie& tie : ties(c3, 0)) expected.push_back(tie.winner);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(drawn, expected);
    EXPECT_EQ(after.entrants[1].size(), 4u) << "two direct entrants and the two losers";

    // A second report of that stage moves nobody again.
    g_career.onStageDone(c1, 2);
    EXPECT_EQ(comp(c3).entrants[1].size(), 4u);
    EXPECT_EQ(comp(c3).stages.size(), 2u);
}

// European cups with no club at all (no places given) end without a winner
// and let the season end.
TEST_F(StageEnd, EmptyEuropeanCupsEndWithoutAWinner) {
    g_career.startClassicEuroCups();
    EXPECT_EQ(g_career.season.advance(true), ADVANCE_FINISHED);
    for (int index : {g_career.uclComp, g_career.uelComp}) {
        EXPECT_TRUE(comp(index).finished) << comp(index).name;
        EXPECT_EQ(comp(index).winner, -1) << comp(index).name;
    }
}

// A season played by its calendar: the UEFA Cup has nothing open while its
// first round waits, and the Champions League's stage-end hook draws that
// round in another competition than the one whose stage ended. The calendar
// must see it: the round is played, once the third qualifying round is over,
// and the UEFA Cup goes on to its winner.
TEST_F(StageEnd, ARoundDrawnByAHookInAnotherCupIsPlayed) {
    startSmallClassicCups();
    const int c1 = g_career.uclComp, c3 = g_career.uelComp;
    // The third qualifying round after the UEFA Cup's qualifying round: the
    // first round then waits for its losers.
    comp(c1).stageDates[2] = 5;

    EXPECT_EQ(g_career.season.advance(true), ADVANCE_FINISHED);
    const Competition& uefa = comp(c3);
    ASSERT_GE(uefa.stages.size(), 2u) << "the waiting first round was never drawn";
    EXPECT_EQ(uefa.entrants[1].size(), 4u);
    EXPECT_TRUE(uefa.finished);
    EXPECT_GE(uefa.winner, 0);
    for (const MatchRes& m : uefa.matches) EXPECT_TRUE(m.played);
    // The round came after the Champions League's third qualifying round.
    const Round& third = comp(c1).stages.at(2).rounds.back();
    EXPECT_GT(uefa.stages[1].rounds.front().date, third.date);
}
