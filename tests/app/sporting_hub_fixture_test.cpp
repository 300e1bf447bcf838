// The hand-made sporting-director careers the hub's tests start from.
#include "tests/app/sporting_hub_fixture.h"

TEST_F(SportingHubTest, TheFixtureAttachesTheDirectorWithAHeadCoach) {
    makeSportingCareer(true, 3);
    EXPECT_TRUE(g_career.sporting.attached);
    ASSERT_NE(sdCoach(), nullptr);
    EXPECT_EQ(sdCoach()->club, clubs[0]);
    EXPECT_EQ(g_sdPage, 3);
    EXPECT_EQ(g_screen, SCR_SPORTING);

    // The second call starts again from a default SportingCareer, so neither the club nor the
    // coach of the first one may remain.
    makeSportingCareer(false);
    EXPECT_FALSE(g_career.sporting.attached);
    EXPECT_EQ(sdCoach(), nullptr);
}
