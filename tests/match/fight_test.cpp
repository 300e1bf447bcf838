// A side left below seven players: the match stops and is awarded.
#include <gtest/gtest.h>

#include "tests/match/restart_fixture.h"

TEST(Abandon, SideStartingBelowSevenIsBeatenAtKickOff) {
    MatchWorld world;
    const int full = world.addClub("Alpha Football Club", "Alpha", 18);
    const int few = world.addClub("Gamma Olympique", "Gamma", 6);
    Match m;
    ASSERT_TRUE(initSeeded(m, watchedSetup(full, few), 4));
    for (int step = 0; step < 3000 && !m.over; ++step) m.update(STEP);
    EXPECT_TRUE(m.over);
    EXPECT_TRUE(m.abandoned);
    EXPECT_EQ(m.abandonedSide, 1);
    EXPECT_EQ(m.score[0], 3);
    EXPECT_EQ(m.score[1], 0);
    EXPECT_EQ(m.bannerTitle, "MATCH ARRÊTÉ");
    EXPECT_EQ(m.bannerSub, "Gamma à 6 : défaite 3-0 sur tapis vert");
}

TEST_F(RestartTest, AbandonKeepsEventsAndALargerOpposingScore) {
    MatchEvent e;
    e.team = 0;
    e.player = "Alpha 10";
    m.events.push_back(e);
    m.score[0] = 1;
    m.score[1] = 5;
    m.checkAbandon();
    EXPECT_FALSE(m.abandoned);   // eleven a side
    for (int s = 1; s <= 5; ++s) m.players[s].onPitch = false;
    m.checkAbandon();
    ASSERT_TRUE(m.abandoned);
    EXPECT_EQ(m.abandonedSide, 0);
    EXPECT_EQ(m.score[0], 0);
    EXPECT_EQ(m.score[1], 5);
    EXPECT_EQ(m.events.size(), 1u);
    EXPECT_NE(m.commentary.find("n'a plus que 6 joueurs"), std::string::npos);
}
