// A new club career of Stade Lavallois on the real world, driven through the
// shell's frame by injected input only: from the hub to "Gestion du club",
// the staff (a candidate hired, a holder dismissed), the reserves (a third
// reserve founded, after which its button answers no more, a reserve's
// matches taken over, a player moved up), the youth academy (a level bought,
// a U19 player promoted), then back to the club menu and to the hub, which
// advances again. The screen is checked at each step; pictures
// build/test-output/road_staff_NN_<screen>.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/career_screens/hub.h"
#include "app/career_screens/hub_view.h"
#include "app/club_screens/academy_screen.h"
#include "app/club_screens/club_menu.h"
#include "app/club_screens/reserves_screen.h"
#include "app/club_screens/staff_screen.h"
#include "app/confirm.h"
#include "app/test_blocks.h"
#include "career/career.h"
#include "club/manager.h"
#include "tests/app/club_road_fixture.h"
#include "tests/app/hub_fixture.h"
#include "tests/app/real_world_fixture.h"
#include "world/rng.h"
#include "world/world.h"

namespace {

class ClubSidesRoad : public ClubRoadTest {
protected:
    void TearDown() override {
        g_cmSel = 0;
        g_stfRole = 0;
        g_resPromote = -1;
        g_resLW = g_resPlLW = g_acaLW = ListW{};
        RealWorldShellTest::TearDown();
    }
    void picture() { ClubRoadTest::picture("road_staff"); }
    // Frames until the dialog takes keys, then its first button.
    void answerFirst() {
        for (int i = 0; i < 30; ++i) frame();
        ASSERT_TRUE(g_confirm.active);
        picture();
        tap(KEY_LEFT);
        tap(KEY_ENTER);
        frame();
        ASSERT_FALSE(g_confirm.active);
    }
    static int sidesOf(int club, int category) {
        int n = 0;
        for (int t : clubSides(club)) n += g_world.teams[t].category == category;
        return n;
    }
};

TEST_F(ClubSidesRoad, StaffReservesAndAcademyOfStadeLavallois) {
    const int laval = careerOnTheHub("Stade Lavallois", 0x5AFF, "Camille Vernier");
    ASSERT_EQ(g_screen, SCR_HUB);
    ASSERT_NO_FATAL_FAILURE(hubEntry("Gestion du club"));
    ASSERT_EQ(g_screen, SCR_CLUB_MENU);
    picture();

    // Staff: the assistant's third candidate hired, then parted with.
    ASSERT_NO_FATAL_FAILURE(openClubTile("Staff"));
    ASSERT_EQ(g_screen, SCR_STAFF);
    ASSERT_EQ(g_stfRole, 0);
    picture();
    const StaffMember hired = staffCandidates(0)[2];
    click(587, 85 + 24 * 2);
    ASSERT_NO_FATAL_FAILURE(answerFirst());
    ASSERT_EQ(g_screen, SCR_STAFF);
    const std::vector<StaffMember>& staff = g_career.manager.staff;
    ASSERT_EQ(std::count_if(staff.begin(), staff.end(), [](const StaffMember& m) { return m.role == 0; }), 1);
    EXPECT_STREQ(std::find_if(staff.begin(), staff.end(), [](const StaffMember& m) { return m.role == 0; })->name,
                 hired.name);
    EXPECT_EQ(g_career.staffLevel(0), hired.level);
    picture();
    click(112, 266);
    ASSERT_NO_FATAL_FAILURE(answerFirst());
    EXPECT_EQ(g_career.staffLevel(0), 0);
    picture();
    tap(KEY_ESCAPE);
    ASSERT_EQ(g_screen, SCR_CLUB_MENU);

    // Reserves: two reserves and three youth sides; a third reserve founded.
    ASSERT_NO_FATAL_FAILURE(openClubTile("Réserves"));
    ASSERT_EQ(g_screen, SCR_RESERVES);
    ASSERT_EQ(sidesOf(laval, CAT_SENIOR), 2);
    ASSERT_EQ(sidesOf(laval, CAT_U19) + sidesOf(laval, CAT_U17) + sidesOf(laval, CAT_U15), 3);
    picture();
    click(122, 224);
    ASSERT_EQ(sidesOf(laval, CAT_SENIOR), 3);
    const int third = clubSides(laval).back();
    EXPECT_EQ(g_toast, g_world.teams[third].name + " créée");
    EXPECT_TRUE(std::count(g_career.pendingClubs.begin(), g_career.pendingClubs.end(), third));
    const size_t teams = g_world.teams.size();
    click(122, 224);
    EXPECT_EQ(g_world.teams.size(), teams) << "three reserves: the button answers no more";
    picture();

    // The first side's matches taken over.
    const int side = clubSides(laval)[g_resLW.sel];
    ASSERT_EQ(g_world.teams[side].category, CAT_SENIOR);
    click(122, 246);
    EXPECT_EQ(g_career.manager.controlledReserves, std::vector<int32_t>{side});
    EXPECT_TRUE(std::count(g_career.season.controlledTeams.begin(), g_career.season.controlledTeams.end(), side));
    EXPECT_TRUE(g_needAdvance);
    picture();

    // Its best player moved up to the first team.
    click(508, 246);
    ASSERT_EQ(g_screen, SCR_RESERVES);
    ASSERT_EQ(g_resPromote, side);
    picture();
    const size_t firstSize = g_world.teams[laval].squad.size();
    const size_t sideSize = g_world.teams[side].squad.size();
    tap(KEY_ENTER);
    EXPECT_EQ(g_world.teams[laval].squad.size(), firstSize + 1);
    EXPECT_EQ(g_world.teams[side].squad.size(), std::max<size_t>(sideSize - 1, 14));
    EXPECT_NE(g_career.season.news.back().find(" en équipe première."), std::string::npos);
    picture();
    tap(KEY_ESCAPE);
    ASSERT_EQ(g_screen, SCR_RESERVES);
    ASSERT_EQ(g_resPromote, -1);
    tap(KEY_ESCAPE);
    ASSERT_EQ(g_screen, SCR_CLUB_MENU);

    // The academy: the next level bought, a U19 player promoted.
    ASSERT_NO_FATAL_FAILURE(openClubTile("Formation"));
    ASSERT_EQ(g_screen, SCR_ACADEMY);
    picture();
    Team& club = g_world.teams[laval];
    const int level = club.academyLevel;
    ASSERT_LT(level, 5);
    const int64_t price = academyPrice(level, club.status);
    const int64_t cash = g_career.manager.cash;
    ASSERT_GE(cash, price);
    click(530, 329);
    ASSERT_NO_FATAL_FAILURE(answerFirst());
    EXPECT_EQ(g_world.teams[laval].academyLevel, level + 1);
    EXPECT_EQ(g_career.manager.cash, cash - price);
    const int u19 = u19Side(laval);
    ASSERT_GE(u19, 0);
    ASSERT_GT(g_world.teams[u19].squad.size(), 14u);
    const size_t u19Size = g_world.teams[u19].squad.size();
    const size_t clubSize = g_world.teams[laval].squad.size();
    click(140, 308);
    EXPECT_EQ(g_world.teams[laval].squad.size(), clubSize + 1);
    EXPECT_EQ(g_world.teams[u19].squad.size(), u19Size);
    EXPECT_EQ(g_world.teams[u19].squad.back().age, 16);
    picture();

    // Back to the club menu and the hub, which advances again.
    tap(KEY_ESCAPE);
    ASSERT_EQ(g_screen, SCR_CLUB_MENU);
    tap(KEY_ESCAPE);
    ASSERT_EQ(g_screen, SCR_HUB);
    ASSERT_TRUE(g_needAdvance);
    for (int i = 0; i < 5 && g_needAdvance && g_screen == SCR_HUB; ++i) frame();
    EXPECT_FALSE(g_needAdvance);
    ASSERT_GE(g_pending.first, 0) << "the next match of a team the user plays";
    const MatchRes& next = g_career.season.competitions[g_pending.first].matches[g_pending.second];
    const std::vector<int32_t>& mine = g_career.season.controlledTeams;
    EXPECT_TRUE(std::count(mine.begin(), mine.end(), next.home) || std::count(mine.begin(), mine.end(), next.away));
    picture();
}

}  // namespace
