// The computer sporting director reached from the club menu of a real club
// career after a season, through the shell's frame by injected input only:
// "Directeur sportif", every page from the column, a delegation, a target
// search, a target opened and handed to the director, a loan search for a
// player to loan out, then back to the hub. The screen is checked at each
// step; pictures build/test-output/road_director_NN_<screen>.png.
#include <gtest/gtest.h>

#include <string>

#include "app/confirm.h"
#include "app/mode_screens/director_screen.h"
#include "career/career.h"
#include "club/extensions/director.h"
#include "tests/app/club_road_fixture.h"

namespace {

class DirectorRoad : public ClubRoadTest {
protected:
    void TearDown() override {
        g_dsPage = 0;
        g_dsDetail = -1;
        g_dsList = g_dsText = ListW{};
        g_cmSel = 0;
        RealWorldShellTest::TearDown();
    }
    void picture() { ClubRoadTest::picture("road_director"); }
    void page(int i) {
        click(87, 56 + 23 * i + 10);
        ASSERT_EQ(g_screen, SCR_DIRECTOR);
        ASSERT_EQ(g_dsPage, i);
        frame();
        picture();
    }
};

TEST_F(DirectorRoad, EveryPageASearchAFileAndBack) {
    const int club = careerOnTheHub("Stade Lavallois", 0xD1EC70);
    ASSERT_TRUE(playOutSeason());
    ASSERT_NO_FATAL_FAILURE(passPagesToTheHub());

    ASSERT_NO_FATAL_FAILURE(hubEntry("Gestion du club"));
    ASSERT_EQ(g_screen, SCR_CLUB_MENU);
    ASSERT_NO_FATAL_FAILURE(openClubTile("Directeur sportif"));
    ASSERT_EQ(g_screen, SCR_DIRECTOR);
    EXPECT_EQ(g_dsPage, DS_PROFILE);
    const DirectorState& d = g_career.director;
    EXPECT_EQ(d.club, club);
    ASSERT_NE(d.profile.name[0], 0) << "the club's director";
    frame();
    picture();
    for (int i = 1; i < DS_PAGE_COUNT; ++i) ASSERT_NO_FATAL_FAILURE(page(i));

    // A delegation: the first domain one level up.
    ASSERT_NO_FATAL_FAILURE(page(DS_DELEGATION));
    const int level = d.delegation[0];
    click(538, 84);
    EXPECT_EQ(d.delegation[0], (level + 1) & 3);

    // A search, the first target opened and handed over.
    ASSERT_NO_FATAL_FAILURE(page(DS_TARGETS));
    click(537, 62);
    ASSERT_EQ(g_screen, SCR_DIRECTOR);
    ASSERT_FALSE(d.targets.empty()) << "the search found targets";
    tap(KEY_ENTER);
    ASSERT_EQ(g_dsDetail, 0);
    frame();
    picture();
    g_toast.clear();
    click(288, 292);
    if (d.targets[0].feeFree == 1 || d.targets[0].fee > 0) { EXPECT_FALSE(g_toast.empty()) << "the director answers"; }
    frame();
    picture();
    tap(KEY_ESCAPE);
    ASSERT_EQ(g_screen, SCR_DIRECTOR);
    EXPECT_EQ(g_dsDetail, -1) << "back to the list first";

    // A player to loan out: his status set to "À prêter" with the status
    // button, then the search asks to confirm the club it found.
    ASSERT_NO_FATAL_FAILURE(page(DS_STATUSES));
    const Team& team = g_world.teams[club];
    int row = -1;
    for (int i = (int)team.squad.size() - 1; i >= 0 && row < 0; --i)
        if (team.squad[i].id != team.captainId && team.squad[i].id != team.viceCaptainId) row = i;
    ASSERT_GE(row, 0);
    for (int i = 0; i < 60 && g_dsList.sel != row; ++i) tap(g_dsList.sel < row ? KEY_DOWN : KEY_UP);
    ASSERT_EQ(g_dsList.sel, row);
    const int playerId = team.squad[row].id;
    for (int i = 0; i < 6; ++i) {
        int status = -1;
        bool protect = false;
        dsPolicyOf(playerId, status, protect);
        if (status == 5) break;
        click(288, 263);
    }
    int status = -1;
    bool protect = true;
    dsPolicyOf(playerId, status, protect);
    ASSERT_EQ(status, 5);
    g_toast.clear();
    click(403, 290);
    const int to = g_career.directorLoanClub(playerId);
    if (to >= 0) {
        ASSERT_TRUE(g_confirm.active);
        EXPECT_EQ(g_confirm.message, "Prêter " + team.squad[row].name + " à " + g_world.teams[to].name + " ?");
        EXPECT_EQ(g_confirm.label1, "Prêter");
        frame();
        picture();
        g_confirmT = 0;
        tap(KEY_ESCAPE);
        EXPECT_FALSE(g_confirm.active);
        EXPECT_EQ(g_world.findPlayer(playerId, nullptr), club) << "\"Annuler\" does nothing";
    } else {
        EXPECT_EQ(g_toast, "Aucun club offrant un temps de jeu suffisant.");
    }

    tap(KEY_ESCAPE);
    ASSERT_EQ(g_screen, SCR_CLUB_MENU);
    picture();
    tap(KEY_ESCAPE);
    ASSERT_EQ(g_screen, SCR_HUB);
    picture();
}

}  // namespace
