/*
 * Checks that condition recovers by the days since the team's last match times a daily rate,
 * capped at 100, and that the rate depends on the career state in g_career. Each test builds its
 * WorldFixture before it writes to the globals.
 */
#include <gtest/gtest.h>

#include "competition/condition.h"
#include "competition/season_access.h"
#include "tests/support/world_fixture.h"

TEST(Condition, RecoveryFromTheLastMatch) {
    WorldFixture w;
    int club = w.addTeam("FRA");
    g_career.userTeam = w.addTeam("FRA");   // another club is the career's
    Player p;
    p.condition = 70;
    g_world.teams[club].lastMatchDate = 3;
    EXPECT_EQ(playerCondAt(club, p, 5), 94);     // 70 + 2 x 12
    EXPECT_EQ(playerCondAt(club, p, 8), 100);    // 130, capped
    EXPECT_EQ(playerCondAt(club, p, 3.5), 76);
    EXPECT_EQ(playerCondAt(club, p, 3.3), 73);   // 73.6 truncated
    EXPECT_EQ(playerCondAt(club, p, 1), 70);     // a date before the last match adds nothing

    // A team that has never played keeps the stored condition.
    g_world.teams[club].lastMatchDate = -1;
    // Taken as a real date, -1 would give 21 days x 12 and reach the cap of 100, so 70 shows that
    // it means no match.
    EXPECT_EQ(playerCondAt(club, p, 20), 70);
    EXPECT_EQ(playerCondAt(-1, p, 20), 70);

    // At the current date.
    g_world.teams[club].lastMatchDate = static_cast<float>(currentSeasonDate());
    EXPECT_EQ(playerCond(club, p), 70);
}

// Training intensity changes the rate only for the user's own team in club mode.
TEST(Condition, RecoveryRateByCareer) {
    WorldFixture w;
    int user = w.addTeam("FRA");
    int other = w.addTeam("FRA");
    g_career.userTeam = user;
    struct Case { int mode, training, tournament, team; float rate; };
    const Case cases[] = {
        {MODE_CLUB, 1, 0, user, 12},
        {MODE_CLUB, 0, 0, user, 16},      // light training
        {MODE_CLUB, 2, 0, user, 8},       // intense training
        {MODE_CLUB, 2, 0, other, 12},
        {MODE_NATIONAL, 0, 0, user, 12},
        {MODE_NATIONAL, 1, 7, other, 9},  // Olympic tournaments
        {MODE_NATIONAL, 1, 11, other, 9},
        {MODE_CUSTOM, 0, 0, user, 12},
    };
    for (const Case& c : cases) {
        g_career.mode = c.mode;
        g_career.manager.trainingIntensity = c.training;
        g_career.intlType = c.tournament;
        EXPECT_FLOAT_EQ(recoveryRate(c.team), c.rate) << c.mode << "/" << c.training << "/" << c.tournament;
    }
    // The last row left trainingIntensity at 0, so matching team -1 to userTeam -1 would give the
    // light-training 16 instead of 12.
    g_career.mode = MODE_CLUB;
    g_career.userTeam = -1;
    EXPECT_FLOAT_EQ(recoveryRate(-1), 12);
}
