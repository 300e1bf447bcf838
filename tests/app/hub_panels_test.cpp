// The hub's header and panels on hand-made careers: the objective line and
// its place, the second leg's first-leg score, which group and which rows of
// a table are shown, a long knock-out round, the latest results' marks and
// shoot-outs, and the colours drawn at chosen points of a whole hub frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "app/career_screens/hub.h"
#include "app/career_screens/hub_view.h"
#include "app/screen_frame.h"
#include "render/text.h"
#include "tests/app/hub_fixture.h"

namespace {

constexpr Color USER_ROW{110, 90, 20, 255};

class HubPanels : public HubTest {
protected:
    // Plays the fixture with that score (and shoot-out, when given).
    void play(Competition& comp, int match, int home, int away, int homePens = -1, int awayPens = -1) {
        MatchRes& r = comp.matches[match];
        r.homeGoals = (int16_t)home;
        r.awayGoals = (int16_t)away;
        r.homePens = (int16_t)homePens;
        r.awayPens = (int16_t)awayPens;
        r.played = 1;
    }
    // Plays the league's first matchday: the user's match with the user's
    // goals first, every other with `other` goals to 0 for the home side.
    void firstMatchday(int mine, int theirs, int other) {
        Competition& league = g_career.season.competitions[0];
        for (int32_t m : league.stages[0].rounds[0].matches) {
            const MatchRes& r = league.matches[m];
            if (r.home == clubs[0]) play(league, m, mine, theirs);
            else if (r.away == clubs[0]) play(league, m, theirs, mine);
            else play(league, m, other, 0);
        }
    }
    // A pixel's distance from a colour, channel by channel.
    static bool near(Color a, Color b, int tolerance = 8) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
    }
    int nearCount(int x0, int y0, int x1, int y1, Color c) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += near(at(x, y), c);
        return n;
    }
};

TEST_F(HubPanels, TheObjectiveLineShowsThePlaceOnceTheClubHasPlayed) {
    makeCareer();
    g_career.manager.objectiveRank = 2;
    HubLine line = hubObjectiveLine();
    EXPECT_EQ(line.text.find("actuel"), std::string::npos) << "no match played: " << line.text;
    EXPECT_TRUE(sameColor(line.color, C_DIM));

    struct Case {
        int mine, theirs, other;
        const char* suffix;
        Color color;
    } cases[] = {
        {0, 1, 2, " - actuel : 3e", C_BAD},   // the other winner by two, the user beaten by one
        {1, 0, 3, " - actuel : 2e", C_DIM},
        {3, 0, 1, " - actuel : 1er", C_DIM},
    };
    for (const Case& c : cases) {
        makeCareer();
        g_career.manager.objectiveRank = 2;
        firstMatchday(c.mine, c.theirs, c.other);
        line = hubObjectiveLine();
        EXPECT_EQ(line.text, "Objectif : " + g_career.objectiveText() + c.suffix);
        EXPECT_TRUE(sameColor(line.color, c.color)) << c.suffix;
    }
}

TEST_F(HubPanels, ASecondLegShowsTheFirstLegFromItsHomeSide) {
    makeCareer();
    Competition cup;
    cup.name = "Coupe test";
    cup.shortName = "CT";
    cup.kind = 2;
    cup.addKOStage({{clubs[1], clubs[0]}}, 2, 10.0, "Demi-finales", false);
    const Tie& tie = cup.stages[0].ties[0];
    const int first = tie.firstLeg, second = tie.secondLeg;
    ASSERT_GE(second, 0);
    EXPECT_EQ(hubVersus(cup, first), (std::pair<std::string, std::string>{"contre", ""}));
    EXPECT_EQ(hubVersus(cup, second), (std::pair<std::string, std::string>{"retour", ""})) << "first leg unplayed";
    play(cup, first, 2, 1);  // won 2-1 at home by the side that is away in the second leg
    EXPECT_EQ(hubVersus(cup, second), (std::pair<std::string, std::string>{"RETOUR", "Aller : 1-2"}));
}

TEST_F(HubPanels, TheLaterGroupHoldingAControlledTeamIsShown) {
    makeCareer();
    Competition cup;
    cup.name = "Coupe des groupes";
    cup.shortName = "CG";
    cup.kind = 3;
    cup.addGroupStage({{clubs[0], clubs[1]}, {clubs[2], clubs[3]}}, 1, {5.0}, "Phase de groupes");
    g_career.season.competitions.push_back(cup);
    g_career.season.controlledTeams = {clubs[0], clubs[2]};
    const Competition& added = g_career.season.competitions[1];
    for (int m = 0; m < (int)added.matches.size(); ++m)
        if (added.matches[m].home == clubs[0] || added.matches[m].away == clubs[0]) g_pending = {1, m};
    ASSERT_EQ(hubPending().first, 1);
    const HubPanel panel = hubRightPanel();
    ASSERT_EQ(panel.kind, HubPanel::TABLE);
    EXPECT_EQ(panel.group, 1) << "not the pending match's group 0";
    EXPECT_EQ(panel.title, "CG - Phase de groupes - Groupe B");
    ASSERT_EQ(panel.table.size(), 2u);
}

TEST_F(HubPanels, TheLastOfTwentyShowsRanksTwelveToTwenty) {
    makeCareer(0, 1.0, 20);
    firstMatchday(0, 3, 1);  // every other match won 1-0: the user alone at -3
    const HubPanel panel = hubRightPanel();
    ASSERT_EQ(panel.kind, HubPanel::TABLE);
    EXPECT_EQ(panel.title, "CLASSEMENT");
    ASSERT_EQ(panel.table.size(), 20u);
    EXPECT_EQ(panel.table[19].team, clubs[0]);
    EXPECT_EQ(panel.first, 11) << "ranks 12 to 20";

    // Drawn: the user's row (rank 20, the ninth shown) in its colour at the table's right end.
    frame();
    const int y = 142 + 8 * 11;
    EXPECT_COLOR(at(630, y + 5), USER_ROW);
    EXPECT_FALSE(near(at(630, 142 + 5), USER_ROW)) << "rank 12 is not the user's";
}

TEST_F(HubPanels, ARoundOfFortyTiesListsTenAndCountsTheRest) {
    makeCareer();
    std::vector<int32_t> more = addClubs(world, 76);
    std::vector<Pairing> pairs;
    for (int i = 0; i < 38; ++i) pairs.push_back({more[2 * i], more[2 * i + 1]});
    pairs.push_back({clubs[1], clubs[2]});
    pairs.push_back({clubs[3], clubs[0]});  // the user's tie drawn last
    Competition cup;
    cup.name = "Coupe test";
    cup.shortName = "CT";
    cup.kind = 2;
    cup.addKOStage(pairs, 1, 10.0, "1er tour", false);
    g_career.season.competitions.push_back(cup);
    g_pending = {1, cup.stages[0].ties[39].firstLeg};
    const HubPanel panel = hubRightPanel();
    ASSERT_EQ(panel.kind, HubPanel::KNOCKOUT);
    EXPECT_EQ(panel.title, "CT - 1er tour");
    ASSERT_EQ(panel.matches.size(), 40u);
    EXPECT_EQ(panel.matches[0], cup.stages[0].ties[39].firstLeg) << "the user's tie first";
    EXPECT_EQ(panel.matches[1], cup.stages[0].ties[0].firstLeg) << "the others in draw order";

    frame();
    EXPECT_COLOR(at(630, 131 + 5), USER_ROW);
    EXPECT_FALSE(near(at(630, 131 + 11 + 5), USER_ROW));
    // "... et 30 autres rencontres" under the ten rows, in the labels' colour.
    EXPECT_GT(nearCount(254, 241, 420, 251, C_DIM), 20);
    EXPECT_EQ(nearCount(254, 230, 420, 240, C_DIM), 0) << "the tenth row holds no label";
}

TEST_F(HubPanels, ResultMarksAreSeenFromTheControlledSide) {
    makeCareer();
    Competition cup;
    cup.name = "Coupe test";
    cup.shortName = "CT";
    cup.kind = 2;
    cup.addKOStage({{clubs[0], clubs[1]}, {clubs[2], clubs[0]}, {clubs[0], clubs[3]}, {clubs[1], clubs[0]}}, 1, 10.0,
                   "1er tour", false);
    g_career.season.competitions.push_back(cup);
    Competition& k = g_career.season.competitions[1];
    const int lostOnPens = k.stages[0].ties[0].firstLeg, wonOnPens = k.stages[0].ties[1].firstLeg,
              drawn = k.stages[0].ties[2].firstLeg, wonAway = k.stages[0].ties[3].firstLeg;
    play(k, lostOnPens, 1, 1, 3, 4);
    play(k, wonOnPens, 2, 2, 5, 6);
    play(k, drawn, 0, 0);
    play(k, wonAway, 0, 2);
    struct Case {
        int match;
        Color mark;
        const char* text;
    } cases[] = {
        {lostOnPens, C_BAD, "C0 1-1 C1 (3-4 tab)"},
        {wonOnPens, C_GOOD, "C2 2-2 C0 (5-6 tab)"},
        {drawn, C_HI, "C0 0-0 C3"},
        {wonAway, C_GOOD, "C1 0-2 C0"},
    };
    for (const Case& c : cases) {
        const HubResult r = hubResult(1, c.match);
        EXPECT_TRUE(sameColor(r.mark, c.mark)) << c.text;
        EXPECT_EQ(r.text, c.text);
        EXPECT_EQ(r.comp, "CT");
    }
    // Newest first, six at most in a club career.
    const std::vector<std::pair<int, int>> latest = hubLatestResults();
    ASSERT_EQ(latest.size(), 4u);
    EXPECT_EQ(latest[0], (std::pair<int, int>{1, wonAway}));

    // The shoot-out defeat's mark drawn red: the last of the four rows, with no league match played.
    frame();
    const int firstRow = 142 + 4 * 11 + 4 + 11;
    EXPECT_COLOR(at(253, firstRow + 3 * 11 + 4), C_BAD);
    EXPECT_COLOR(at(253, firstRow + 4), C_GOOD);
}

TEST_F(HubPanels, TheHeaderOfOtherCareersAndTheTitles) {
    makeCareer();
    EXPECT_EQ(hubTitle(), "Club 0");
    g_career.euroOnly = true;
    EXPECT_EQ(hubTitle(), "Coupes d'Europe 2030-31");
    g_career.euroOnly = false;
    g_career.mode = MODE_CUSTOM;
    g_career.customDef.name = "Coupe des Amis";
    EXPECT_EQ(hubTitle(), "Coupe des Amis");
    g_career.mode = MODE_NATIONAL;
    g_career.intlType = 400;  // out of range: the generic name
    EXPECT_EQ(hubTitle(), "Tournoi international 2030");
    g_career.intlType = -1;
    EXPECT_EQ(hubTitle(), "Tournoi international 2030");
    // Without a league in a national-team career: no panel, the results from y 120.
    EXPECT_EQ(hubRightPanel().kind, HubPanel::NONE);
    frame();
    EXPECT_EQ(g_screen, SCR_HUB);
}

}  // namespace
