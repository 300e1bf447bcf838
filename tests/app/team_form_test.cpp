// A team's recent form from the kept index of its fixtures: the letters in
// date order over every competition, a shoot-out counted by its winner, and
// the index following fixtures added, drawn again in place or a new season.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/media/team_form.h"
#include "tests/app/hub_fixture.h"

namespace {

class TeamForm : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        forgetTeamForm();
    }
    void TearDown() override {
        forgetTeamForm();
        HubTest::TearDown();
    }
    // Plays the user's fixture of league matchday `round`: `mine` goals to `theirs`.
    void playRound(int round, int mine, int theirs) {
        Competition& league = g_career.season.competitions[0];
        for (int32_t m : league.stages[0].rounds[round].matches) {
            MatchRes& r = league.matches[m];
            if (r.home != clubs[0] && r.away != clubs[0]) continue;
            r.homeGoals = (int16_t)(r.home == clubs[0] ? mine : theirs);
            r.awayGoals = (int16_t)(r.home == clubs[0] ? theirs : mine);
            r.played = 1;
        }
    }
    // A single-match cup at week `date` between the user and clubs[1], drawn at
    // `mine` to `theirs` with that shoot-out; its index in the season.
    int cupMatch(double date, int mine, int theirs, int myPens, int theirPens) {
        Competition cup;
        cup.name = "Coupe test";
        cup.kind = 2;
        cup.addKOStage({{clubs[1], clubs[0]}}, 1, date, "1er tour", false);
        MatchRes& r = cup.matches[cup.stages[0].ties[0].firstLeg];
        r.homeGoals = (int16_t)theirs;
        r.awayGoals = (int16_t)mine;
        r.homePens = (int16_t)theirPens;
        r.awayPens = (int16_t)myPens;
        r.played = 1;
        g_career.season.competitions.push_back(cup);
        return (int)g_career.season.competitions.size() - 1;
    }
};

TEST_F(TeamForm, LettersInDateOrderOverEveryCompetition) {
    makeCareer();
    EXPECT_EQ(teamForm(clubs[0], 5), "") << "nothing played";
    playRound(0, 2, 0);  // week 1
    playRound(1, 1, 1);  // week 7.5
    playRound(2, 0, 3);  // week 14
    EXPECT_EQ(teamForm(clubs[0], 5), "VND");
    EXPECT_EQ(teamForm(clubs[0], 2), "ND") << "the latest last";
    // A cup match between the second and third matchdays, lost only on penalties,
    // then one won on penalties after the third.
    cupMatch(10.0, 1, 1, 3, 4);
    cupMatch(15.0, 0, 0, 5, 4);
    EXPECT_EQ(teamForm(clubs[0], 5), "VNDDV");
    EXPECT_EQ(teamForm(clubs[0], 9), "VNDDV") << "fewer letters than asked";
    EXPECT_EQ(teamForm(clubs[1], 2), "VD") << "the other side of the same shoot-outs";
    EXPECT_EQ(teamForm(-1, 5), "");
    EXPECT_EQ(teamForm(clubs[0], 0), "");
}

TEST_F(TeamForm, TheIndexFollowsARedrawAndANewSeason) {
    makeCareer();
    const int cup = cupMatch(5.0, 2, 1, -1, -1);
    EXPECT_EQ(teamForm(clubs[0], 5), "V");
    EXPECT_EQ(teamForm(clubs[2], 5), "");
    // The round drawn again in place: the fixture now names clubs[2].
    MatchRes& r = g_career.season.competitions[cup].matches[0];
    r.away = clubs[2];
    EXPECT_EQ(teamForm(clubs[0], 5), "");
    EXPECT_EQ(teamForm(clubs[2], 5), "V");
    // A new season with nothing played.
    g_career.season.year = 2031;
    g_career.season.competitions.resize(1);
    Competition& league = g_career.season.competitions[0];
    for (MatchRes& m : league.matches) m.played = 0;
    EXPECT_EQ(teamForm(clubs[2], 5), "");
}

TEST_F(TeamForm, TheBroadcastFormKeepsAShootOutADraw) {
    makeCareer();
    playRound(0, 2, 0);               // week 1
    cupMatch(3.0, 0, 0, 5, 4);        // won on penalties
    playRound(1, 0, 1);               // week 7.5
    EXPECT_EQ(formOf(clubs[0]), "VND");
    EXPECT_EQ(teamForm(clubs[0], 5), "VVD") << "the press and the hub count the shoot-out";
    for (int round = 2; round < 6; ++round) playRound(round, 1, 1);
    EXPECT_EQ(formOf(clubs[0]), "DNNNN") << "the last five, the latest last";
    g_careerActive = false;
    EXPECT_EQ(formOf(clubs[0]), "") << "outside a career";
}

}  // namespace
