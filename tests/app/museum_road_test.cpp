// The club museum reached from the hub of a real club career after a season,
// through the shell's frame by injected input only: "Musée et histoire du
// club", every page with the arrows, the season filter, a row opened and
// closed, "Archives antérieures" and back, then back to the hub. The screen
// is checked at each step; pictures build/test-output/road_museum_NN_<screen>.png.
#include <gtest/gtest.h>


#include "app/club_screens/club_card.h"
#include "app/mode_screens/museum_screen.h"
#include "app/test_blocks.h"
#include "tests/app/club_road_fixture.h"

namespace {

class MuseumRoad : public ClubRoadTest {
protected:
    void TearDown() override {
        g_muClub = -1;
        g_muPage = g_muYear = g_muCategory = g_muComp = 0;
        g_muDetail = -1;
        g_muList = g_muText = ListW{};
        g_fichePage = 0;
        g_ficheLW = ListW{};
        RealWorldShellTest::TearDown();
    }
    void picture() { ClubRoadTest::picture("road_museum"); }
};

TEST_F(MuseumRoad, EveryPageARowTheArchivesAndBack) {
    const int club = careerOnTheHub("Stade Lavallois", 0x5EA50A);
    ASSERT_TRUE(playOutSeason());
    ASSERT_NO_FATAL_FAILURE(passPagesToTheHub());

    ASSERT_NO_FATAL_FAILURE(hubEntry("Musée et histoire du club"));
    ASSERT_EQ(g_screen, SCR_MUSEUM);
    EXPECT_EQ(g_muClub, club);
    ASSERT_TRUE(g_career.museums.count(club));
    EXPECT_FALSE(g_career.museums.at(club).seasons.empty()) << "a season recorded";
    frame();
    picture();
    for (int page = 1; page < MU_PAGE_COUNT; ++page) {
        tap(KEY_RIGHT);
        ASSERT_EQ(g_screen, SCR_MUSEUM);
        ASSERT_EQ(g_muPage, page);
        frame();
        picture();
    }
    tap(KEY_RIGHT);
    ASSERT_EQ(g_muPage, MU_HOME) << "the pages wrap";

    // The seasons page filtered on the first season, its row opened and closed.
    tap(KEY_RIGHT);
    ASSERT_EQ(g_muPage, MU_SEASONS);
    click(240, 66);
    ASSERT_EQ(g_screen, SCR_MUSEUM);
    EXPECT_EQ(g_muYear, g_career.museums.at(club).seasons.front().season);
    tap(KEY_ENTER);
    ASSERT_EQ(g_muDetail, 0);
    frame();
    picture();
    tap(KEY_ESCAPE);
    ASSERT_EQ(g_screen, SCR_MUSEUM);
    EXPECT_EQ(g_muDetail, -1);

    click(88, 314);
    ASSERT_EQ(g_screen, SCR_FICHE);
    EXPECT_EQ(g_fichePage, FICHE_ARCHIVE);
    picture();
    tap(KEY_ESCAPE);
    ASSERT_EQ(g_screen, SCR_MUSEUM);
    EXPECT_EQ(g_muPage, MU_SEASONS) << "the museum as it was left";
    tap(KEY_ESCAPE);
    ASSERT_EQ(g_screen, SCR_HUB);
    picture();
}

}  // namespace
