// The sporting-director career on the real world, driven by injected keys
// and clicks only through the shell's frame from the main menu: the creation
// screen (names typed, an experienced director), Stade Lavallois in the
// picker's Ligue 2, the career's hub; "Simuler le match" and back to the
// dashboard; "Observer le match" played by the computer to its end;
// "Supporters" and back; the resignation on page 1, the offers of page 17, an
// application to the most interested club and that club's dashboard. The
// screen is checked at each step.
// Pictures: build/test-output/road_sporting_NN_<screen>.png.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/career_screens/hub.h"
#include "app/career_screens/sporting_hub.h"
#include "app/confirm.h"
#include "app/matchday/launch.h"
#include "app/mode_screens/sporting_new.h"
#include "app/mode_screens/sporting_new_screen.h"
#include "app/screens.h"
#include "app/settings.h"
#include "app/shell_screens.h"
#include "career/career.h"
#include "club/extensions/sporting.h"
#include "match/match.h"
#include "tests/app/sporting_road_fixture.h"

namespace {

constexpr char FIRST[] = "Erwan";   // a made-up director
constexpr char LAST[] = "Kerlidou";

class SportingRoad : public SportingRoadTest {
protected:
    // The next picture, once the lists' highlights have slid into place.
    void picture() {
        settle();
        MenuRoadTest::picture("road_sporting");
    }
};

TEST_F(SportingRoad, FromTheMainMenuThroughTwoMatchesToANewClub) {
    g_settings.half = 0;   // the shortest halves for the match watched
    atTheMainMenu(0x101);
    const int laval = requireTeam("Stade Lavallois");
    picture();

    // The creation screen: the names typed, an experienced director; Stade
    // Lavallois in the picker's Ligue 2: the hub of its director.
    ASSERT_NO_FATAL_FAILURE(experiencedDirector(FIRST, LAST, "Ligue 2", laval, [this] { picture(); }));
    const SportingCareer& s = g_career.sporting;
    EXPECT_EQ(s.active, 1);
    EXPECT_EQ(s.attached, 1) << "an experienced director gets his post at a professional club";
    EXPECT_EQ(g_career.userTeam, laval);
    EXPECT_EQ(std::string(s.profile.firstName), FIRST);
    EXPECT_EQ(std::string(s.profile.lastName), LAST);
    EXPECT_TRUE(g_needAdvance) << "the hub advances to the first match";
    EXPECT_EQ(g_sdPage, 0);
    frame();
    picture();

    // The hub advances to the first match: "Simuler le match", its pages, the dashboard again.
    for (int i = 0; i < 10 && g_needAdvance; ++i) frame();
    ASSERT_FALSE(g_needAdvance);
    ASSERT_GE(g_pending.first, 0) << "the first match is pending";
    picture();
    const auto simulated = g_pending;
    clickButton(406, 285, 218, 20);   // "Simuler le match"
    ASSERT_TRUE(g_screen == SCR_POST || g_screen == SCR_ARTICLE) << g_screen;
    EXPECT_TRUE(g_career.season.competitions[simulated.first].matches[simulated.second].played);
    picture();
    ASSERT_NO_FATAL_FAILURE(toTheDashboard());
    picture();

    // "Observer le match": the computer plays both sides to the final whistle.
    for (int i = 0; i < 10 && g_needAdvance; ++i) frame();
    ASSERT_GE(g_pending.first, 0) << "the next match is pending";
    ASSERT_NE(g_pending, simulated);
    const auto watched = g_pending;
    clickButton(183, 285, 211, 20);   // "Observer le match"
    ASSERT_NE(g_match, nullptr);
    for (int slot = 0; slot < 6; ++slot) EXPECT_LT(g_match->setup.control[slot], 0) << slot;
    EXPECT_LT(g_match->setup.managedSide, 0);
    picture();
    std::set<int> seen;
    bool shotInPlay = false;
    for (int i = 0; i < 12000 && g_screen != SCR_POST && g_screen != SCR_ARTICLE; ++i) {
        seen.insert(g_screen);
        if (g_screen == SCR_MATCH) {
            if (!shotInPlay && g_match && g_match->period == 1) {
                picture();
                shotInPlay = true;
            }
            frame(0.1f);
        } else if (i % 25 == 0) {
            tap(KEY_ENTER, 0.1f);
        } else {
            frame(0.1f);
        }
    }
    ASSERT_TRUE(g_screen == SCR_POST || g_screen == SCR_ARTICLE) << g_screen;
    EXPECT_TRUE(seen.count(SCR_MATCH));
    EXPECT_TRUE(g_career.season.competitions[watched.first].matches[watched.second].played);
    picture();
    ASSERT_NO_FATAL_FAILURE(toTheDashboard());

    // "Supporters" in the page column and back: the dashboard.
    ASSERT_NO_FATAL_FAILURE(choosePage(20));
    ASSERT_EQ(g_screen, SCR_SUPPORTERS);
    frame();
    picture();
    tap(KEY_ESCAPE);
    for (int i = 0; i < 5 && g_screen != SCR_SPORTING; ++i) frame();
    ASSERT_EQ(g_screen, SCR_SPORTING);
    EXPECT_EQ(g_sdPage, 0);
    frame();
    picture();

    // The resignation on page 1: the offers of page 17.
    ASSERT_NO_FATAL_FAILURE(choosePage(1));
    frame();
    picture();
    clickButton(406, 289, 218, 18);   // "Démissionner maintenant"
    for (int i = 0; i < 30; ++i) frame();
    ASSERT_TRUE(g_confirm.active);
    tap(KEY_LEFT);
    tap(KEY_ENTER);   // "Quitter"
    frame();
    ASSERT_EQ(g_screen, SCR_SPORTING);
    EXPECT_EQ(s.attached, 0);
    EXPECT_EQ(std::string(s.statusText), "Démission immédiate.");
    ASSERT_EQ(g_sdPage, 17);
    frame();
    ASSERT_FALSE(s.jobs.empty()) << "offers to apply for";
    picture();

    // An application to the offer the most interested club made: the new club's dashboard.
    int best = 0;
    for (int i = 1; i < (int)s.jobs.size(); ++i)
        if (s.jobs[i].chance > s.jobs[best].chance) best = i;
    const int club = s.jobs[best].club;
    ASSERT_NE(club, laval);
    ASSERT_GT(s.jobs[best].chance, 44) << "an interest high enough to be taken on";
    tap(KEY_RIGHT);   // the keys go to the offers
    ASSERT_NO_FATAL_FAILURE(highlight(g_sdRows, best));
    frame();
    picture();
    clickButton(183, 282, 137, 20);   // "Postuler"
    ASSERT_EQ(g_screen, SCR_SPORTING);
    EXPECT_EQ(g_toast, "Contrat de trois saisons signé comme directeur sportif.");
    EXPECT_EQ(s.attached, 1);
    EXPECT_EQ(g_career.userTeam, club);
    EXPECT_EQ(g_sdPage, 0);
    for (int i = 0; i < 10 && g_needAdvance; ++i) frame();
    EXPECT_FALSE(g_needAdvance) << "the calendar moves on at the new club";
    frame();
    picture();
}

}  // namespace
