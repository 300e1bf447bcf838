// The French league cup at the season start: its field, its planned rounds
// and the careers that play it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "career/career.h"
#include "tests/career/france_fixture.h"

namespace {

// Members are initialised in declaration order, so the world exists before makeFrance runs. The
// three club lists stay at hand so that a test can compare them with the cup's entrants.
struct LeagueCup : ::testing::Test {
    WorldFixture world;
    Pyramid france = makeFrance();
    std::vector<int32_t> ligue1, ligue2, ligue3;

    // Adds to the pools already in france, so a second call needs a new makeFrance() first. A
    // count of 0 for Ligue 2 or Ligue 3 leaves that pool out altogether instead of adding an empty
    // one.
    void fill(int clubs1, int clubs2, int clubs3) {
        ligue1 = frenchClubs(world, clubs1, 0, 80);
        ligue2 = frenchClubs(world, clubs2, 0, 70);
        ligue3 = frenchClubs(world, clubs3, 0, 60);
        addPool(france, FR_LIGUE1, 0, {ligue1});
        if (clubs2 > 0) addPool(france, FR_LIGUE2, 0, {ligue2});
        if (clubs3 > 0) addPool(france, FR_LIGUE3, 0, {ligue3});
    }
    // Assigns france to the career by value, so a test must finish changing the pyramid before
    // this call.
    void start() {
        g_career.pyramids = {france};
        g_career.startSeason();
    }
};

}  // namespace

TEST_F(LeagueCup, SurvivorsBringTheFieldToThirtyTwo) {
    // 8 survivors of Ligue 3 plus 20 Ligue 2 clubs make 28, whose 14 winners plus 18 Ligue 1 clubs
    // make 32; from there each round halves the field.
    fill(18, 20, 17);
    // A reserve side playing in Ligue 3 never enters.
    const int reserve = reserveSide(world, ligue1[0]);
    // Relies on fill adding Ligue 3 last. The reserve side joins the pool but not the ligue3 list,
    // so the entrants check below fails if it gets in.
    france.pools.back().teams.push_back(reserve);
    france.pools.back().groups[0].push_back(reserve);
    start();
    ASSERT_GE(g_career.leagueCupComp, 0);
    const Competition& c = g_career.season.competitions[g_career.leagueCupComp];
    EXPECT_EQ(c.name, "Coupe de la Ligue");
    EXPECT_EQ(c.shortName, "CdL");
    EXPECT_EQ(c.format, FMT_CUP);
    EXPECT_EQ(c.kind, 11);
    EXPECT_TRUE(c.noReserves);
    EXPECT_TRUE(c.neutralFinal);
    EXPECT_EQ(c.roundSurvivors, (std::vector<int32_t>{8, 14, 16, 8, 4, 2, 1}));
    EXPECT_EQ(c.entrants, (std::vector<std::vector<int32_t>>{ligue3, ligue2, ligue1, {}, {}, {}, {}}));
    EXPECT_EQ(c.stageNames, (std::vector<std::string>{"1er tour", "2e tour", "16es de finale", "8es de finale",
                                                      "Quarts de finale", "Demi-finales", "Finale"}));
    EXPECT_EQ(c.stageDates, (std::vector<double>{3.2, 8.2, 14.2, 20.2, 24.2, 30.2, 35.2}));
    ASSERT_EQ(c.stages.size(), 1u);
    EXPECT_DOUBLE_EQ(c.stages[0].rounds[0].date, 3.2);
    for (const MatchRes& m : c.matches) {
        EXPECT_NE(m.home, reserve);
        EXPECT_NE(m.away, reserve);
    }

    // Whatever the number of Ligue 2 clubs, the same survivors.
    WorldFixture fresh;
    // With no Ligue 2 pool, 8 survivors alone would halve to 4, yet the plan keeps 14: the counts
    // do not follow the field.
    france = makeFrance();
    fill(18, 0, 17);
    start();
    ASSERT_GE(g_career.leagueCupComp, 0);
    EXPECT_EQ(g_career.season.competitions[g_career.leagueCupComp].roundSurvivors,
              (std::vector<int32_t>{8, 14, 16, 8, 4, 2, 1}));
}

TEST_F(LeagueCup, PlayedToItsFinal) {
    // The divisions of the real world: 18 clubs each.
    fill(18, 18, 18);
    start();
    EXPECT_EQ(g_career.season.advance(true), ADVANCE_FINISHED);
    const Competition& c = g_career.season.competitions[g_career.leagueCupComp];
    EXPECT_TRUE(c.finished);
    EXPECT_GE(c.winner, 0);
    EXPECT_EQ(c.stages.back().name, "Finale");
    // The final falls on the last planned stage date, after the six rounds before it.
    EXPECT_DOUBLE_EQ(c.stages.back().rounds[0].date, 35.2);
}

TEST_F(LeagueCup, WhichCareersPlayIt) {
    struct Case {
        const char* label;
        int mode;
        bool euroOnly;
        bool option;
        int clubs3;
        bool played;
    };
    // The first three cases differ only in mode; each of the last three takes away one condition.
    const Case cases[] = {
        {"club career", MODE_CLUB, false, true, 17, true},
        {"national-team career", MODE_NATIONAL, false, true, 17, true},
        {"custom competition", MODE_CUSTOM, false, true, 17, true},
        {"European cups only", MODE_CLUB, true, true, 17, false},
        {"option off", MODE_CLUB, false, false, 17, false},
        {"no Ligue 3 pool", MODE_CLUB, false, true, 0, false},
    };
    for (const Case& c : cases) {
        WorldFixture fresh;
        france = makeFrance();
        fill(18, 20, c.clubs3);
        g_career.mode = c.mode;
        g_career.euroOnly = c.euroOnly;
        g_career.opts[OPT_LEAGUE_CUP] = c.option ? 1 : 0;
        start();
        EXPECT_EQ(g_career.leagueCupComp >= 0, c.played) << c.label;
        int cups = 0;
        // Counting by kind also catches a cup that was added while leagueCupComp stayed negative,
        // or one added twice.
        for (const Competition& comp : g_career.season.competitions) cups += comp.kind == 11;
        EXPECT_EQ(cups, c.played ? 1 : 0) << c.label;
    }
}
