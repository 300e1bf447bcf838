// The club card of Stade Lavallois on the real world after one season has
// changed, driven through the shell's frame by injected input only: from the
// hub to "Gestion du club" and "Fiche du club", each page by keys, a player
// card, the reserve's card, the next match's sheet, each and back, then the
// club menu and the hub. The screen is checked at each step; pictures
// build/test-output/road_fiche_NN_<screen>.png.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/club_screens/club_card.h"
#include "app/club_screens/club_menu.h"
#include "app/club_screens/player_card.h"
#include "app/matchday/match_sheet.h"
#include "app/test_blocks.h"
#include "career/career.h"
#include "tests/app/club_road_fixture.h"

namespace {

class FicheRoad : public ClubRoadTest {
protected:
    void TearDown() override {
        g_cmSel = 0;
        g_fichePage = 0;
        g_ficheLW = ListW{};
        g_lastFicheCal = -1;
        g_rolePlayerTab = 0;
        RealWorldShellTest::TearDown();
    }
    void picture() {
        frame();
        ClubRoadTest::picture("road_fiche");
    }
    // The pages the hub shows before it settles, each passed with Enter.
    void settleOnTheHub() {
        for (int i = 0; i < 40 && (g_screen != SCR_HUB || g_needAdvance); ++i) {
            if (g_screen == SCR_HUB) frame();
            else tap(KEY_ENTER);
        }
        ASSERT_EQ(g_screen, SCR_HUB);
    }
    void openCard() {
        ASSERT_NO_FATAL_FAILURE(hubEntry("Gestion du club"));
        ASSERT_NO_FATAL_FAILURE(openClubTile("Fiche du club"));
        ASSERT_EQ(g_screen, SCR_FICHE);
    }
    // Down or up until row `row` of the card's list is selected.
    void selectRow(int row) {
        for (int i = 0; i < 100 && g_ficheLW.sel != row; ++i) tap(g_ficheLW.sel < row ? KEY_DOWN : KEY_UP);
        ASSERT_EQ(g_ficheLW.sel, row);
    }
};

TEST_F(FicheRoad, EveryPageThenAPlayerTheReserveAndTheNextMatch) {
    const int club = careerOnTheHub("Stade Lavallois", 0xF1C4E);
    ASSERT_TRUE(playOutSeason());
    ASSERT_EQ(g_career.year, 2027);
    resetHub();
    g_screen = SCR_HUB;
    ASSERT_NO_FATAL_FAILURE(settleOnTheHub());
    ASSERT_NO_FATAL_FAILURE(openCard());
    ASSERT_EQ(g_ficheTeam, club);
    ASSERT_EQ(g_ficheBack, SCR_CLUB_MENU);
    picture();

    // Each page by the right arrow, round to the squad.
    for (int page : {FICHE_HONOURS, FICHE_RELATED, FICHE_ARCHIVE, FICHE_CALENDAR, FICHE_SQUAD}) {
        tap(KEY_RIGHT);
        ASSERT_EQ(g_screen, SCR_FICHE);
        ASSERT_EQ(g_fichePage, page);
        picture();
    }

    // A player's card and back.
    selectRow(2);
    tap(KEY_ENTER);
    ASSERT_EQ(g_screen, SCR_PLAYER);
    EXPECT_EQ(g_plTeam, club);
    EXPECT_EQ(g_plIdx, 2);
    picture();
    tap(KEY_ESCAPE);
    ASSERT_EQ(g_screen, SCR_FICHE);

    // The reserve's card, whose back leads where the club's card came from.
    tap(KEY_RIGHT);
    tap(KEY_RIGHT);
    ASSERT_EQ(g_fichePage, FICHE_RELATED);
    int reserve = -1;
    for (int i = 0; i < (int)g_ficheRelated.size() && reserve < 0; ++i)
        if (g_ficheRelated[i].second == "Équipe réserve") reserve = i;
    ASSERT_GE(reserve, 0) << "Laval has a reserve";
    const int reserveTeam = g_ficheRelated[reserve].first;
    selectRow(reserve);
    tap(KEY_ENTER);
    ASSERT_EQ(g_screen, SCR_FICHE);
    ASSERT_EQ(g_ficheTeam, reserveTeam);
    picture();
    tap(KEY_ESCAPE);
    ASSERT_EQ(g_screen, SCR_CLUB_MENU);
    tap(KEY_ESCAPE);
    ASSERT_EQ(g_screen, SCR_HUB);

    // The next match's sheet from the calendar, and back to the card.
    ASSERT_NO_FATAL_FAILURE(openCard());
    tap(KEY_LEFT);
    ASSERT_EQ(g_fichePage, FICHE_CALENDAR);
    const std::vector<FM> fixtures = ficheFixtures(club);
    int next = -1;
    for (int i = 0; i < (int)fixtures.size() && next < 0; ++i)
        if (!g_career.season.competitions[fixtures[i].comp].matches[fixtures[i].match].played) next = i;
    ASSERT_GE(next, 0) << "the new season's fixtures";
    selectRow(next);
    tap(KEY_ENTER);
    ASSERT_EQ(g_screen, SCR_MATCH_INFO);
    EXPECT_EQ(g_miComp, fixtures[next].comp);
    EXPECT_EQ(g_miMatch, fixtures[next].match);
    picture();
    tap(KEY_ESCAPE);
    ASSERT_EQ(g_screen, SCR_FICHE);
    EXPECT_EQ(g_fichePage, FICHE_CALENDAR);
    tap(KEY_ESCAPE);
    ASSERT_EQ(g_screen, SCR_CLUB_MENU);
    picture();
    tap(KEY_ESCAPE);
    ASSERT_EQ(g_screen, SCR_HUB);
    picture();
}

}  // namespace
