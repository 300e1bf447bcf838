// The player-life career on the real world, driven by injected keys and
// clicks only through the shell's frame from the main menu: the form (a name
// typed, age 17), Stade Lavallois in the picker, the hub; "Simuler le match"
// until the call-up to the first team or the season's end (the forward the
// form makes rates above Laval's 13th best: called up at the first advance);
// the private life
// on each tab, a car bought, a date, a bet placed and settled after the next
// match; the bribe offer and back. The screen is checked at each step.
// Pictures: build/test-output/road_life_NN_<screen>.png.
#include <gtest/gtest.h>

#include <string>

#include "app/career_screens/hub.h"
#include "app/confirm.h"
#include "app/mode_screens/life_new.h"
#include "app/mode_screens/life_screen.h"
#include "app/screens.h"
#include "app/shell_screens.h"
#include "career/career.h"
#include "club/life.h"
#include "tests/app/career_screens_state.h"
#include "tests/app/menu_road_fixture.h"

namespace {

constexpr char NAME[] = "Ewen Talabardon";   // a made-up footballer
constexpr char CALLED_UP[] = "Ewen Talabardon est appelé(e) en équipe première !";

class LifeRoad : public MenuRoadTest {
protected:
    void TearDown() override {
        resetLifeScreens();
        g_careerActive = false;
        MenuRoadTest::TearDown();
    }
    void picture() { MenuRoadTest::picture("road_life"); }

    bool hasNews(const std::string& line) const {
        for (const std::string& n : g_career.season.news)
            if (n == line) return true;
        return false;
    }
    // Frames until the open question takes keys, then its first button.
    void answerFirst() {
        for (int i = 0; i < 30; ++i) frame();
        ASSERT_TRUE(g_confirm.active);
        tap(KEY_LEFT);
        tap(KEY_ENTER);
        frame();
        ASSERT_FALSE(g_confirm.active);
    }
    // Back to the hub from the pages that follow a match or an advance.
    void toTheHub() {
        for (int i = 0; i < 60 && (g_screen != SCR_HUB || g_needAdvance || g_confirm.active); ++i) {
            if (g_screen == SCR_HUB) frame();
            else tap(KEY_ENTER);
        }
        ASSERT_EQ(g_screen, SCR_HUB);
    }
    // The user's next match simulated from the hub, its pages passed.
    void simulateNext() {
        ASSERT_NO_FATAL_FAILURE(toTheHub());
        const auto [c, m] = hubPending();
        ASSERT_GE(c, 0) << "a match to play";
        ASSERT_NO_FATAL_FAILURE(hubEntry("Simuler le match"));
        ASSERT_TRUE(g_screen == SCR_POST || g_screen == SCR_ARTICLE) << g_screen;
        ASSERT_TRUE(g_career.season.competitions[c].matches[m].played);
        ASSERT_NO_FATAL_FAILURE(toTheHub());
    }
    // The private life's tab `tab`, clicked.
    void lifeTab(int tab) {
        click(12 + 156 * tab + 75, 93);
        ASSERT_EQ(g_screen, SCR_LIFE);
        ASSERT_EQ(g_lifeTab, tab);
    }
};

TEST_F(LifeRoad, FromTheMainMenuToTheCallUpThePrivateLifeAndTheBribeOffer) {
    atTheMainMenu(0x98);
    const int laval = requireTeam("Stade Lavallois");
    picture();

    // The form: a name typed over the default, age 17.
    ASSERT_NO_FATAL_FAILURE(mainMenu(3, 4));   // "Carrière  >", "Carrière de joueur / joueuse"
    ASSERT_EQ(g_screen, SCR_LIFE_NEW);
    EXPECT_EQ(g_lifeNew.name, LIFE_DEFAULT_MAN);
    ASSERT_NO_FATAL_FAILURE(highlight(g_lifeLW, LIFE_ROW_NAME));
    tap(KEY_ENTER);
    ASSERT_TRUE(g_lifeTyping);
    for (size_t i = 0; i < std::string(LIFE_DEFAULT_MAN).size(); ++i) tap(KEY_BACKSPACE);
    for (char ch : std::string(NAME)) {
        headlessTypeChar(ch);
        frame();
    }
    tap(KEY_ENTER);
    ASSERT_FALSE(g_lifeTyping);
    EXPECT_EQ(g_lifeNew.name, NAME);
    ASSERT_NO_FATAL_FAILURE(highlight(g_lifeLW, LIFE_ROW_AGE));
    for (int i = 0; i < 40 && g_lifeNew.age != 17; ++i) tap(g_lifeNew.age < 17 ? KEY_RIGHT : KEY_LEFT);
    ASSERT_EQ(g_lifeNew.age, 17);
    frame();
    picture();

    // Laval in the picker: the career starts in one of its youth or reserve sides.
    ASSERT_NO_FATAL_FAILURE(highlight(g_lifeLW, LIFE_ROW_CLUB));
    tap(KEY_ENTER);
    ASSERT_EQ(g_screen, SCR_PICK);
    ASSERT_NO_FATAL_FAILURE(pickRow([](const Item& it) { return it.label == "Football masculin"; }));
    ASSERT_NO_FATAL_FAILURE(pickRow([](const Item& it) { return it.label.rfind("France", 0) == 0; }));
    ASSERT_NO_FATAL_FAILURE(pickRow([](const Item& it) { return it.label == "Ligue 2"; }));
    frame();
    picture();
    ASSERT_NO_FATAL_FAILURE(pickRow([laval](const Item& it) { return it.team == laval; }));
    ASSERT_EQ(g_screen, SCR_HUB);
    ASSERT_TRUE(g_careerActive);
    ASSERT_TRUE(g_career.life.asPlayer);
    EXPECT_EQ(g_career.userTeam, laval);
    int side = -1;
    ASSERT_NE(g_career.lifePlayer(&side), nullptr);
    EXPECT_NE(side, laval) << "at 17 in a youth or reserve side";
    ASSERT_NO_FATAL_FAILURE(reachHub());
    picture();

    // "Simuler le match" until the call-up or the season's end.
    for (int guard = 0; guard < 80 && !hasNews(CALLED_UP) && !g_career.season.finished; ++guard) {
        if (hubPending().first < 0) {
            frame();
            continue;
        }
        ASSERT_NO_FATAL_FAILURE(simulateNext());
    }
    ASSERT_TRUE(hasNews(CALLED_UP)) << "called up before the season's end";
    ASSERT_NE(g_career.lifePlayer(&side), nullptr);
    EXPECT_EQ(side, laval) << "in the first team";
    ASSERT_NO_FATAL_FAILURE(toTheHub());
    picture();

    // The private life, each tab.
    ASSERT_NO_FATAL_FAILURE(hubEntry("Vie du joueur (argent, couple, paris)"));
    ASSERT_EQ(g_screen, SCR_LIFE);
    EXPECT_EQ(g_lifeTab, 0);
    frame();
    picture();
    for (int tab = 1; tab < LIFE_TABS; ++tab) {
        tap(KEY_E);   // RB
        ASSERT_EQ(g_lifeTab, tab);
        frame();
        picture();
    }
    tap(KEY_E);
    ASSERT_EQ(g_lifeTab, 0) << "RB wraps";
    tap(KEY_Q);
    ASSERT_EQ(g_lifeTab, LIFE_TABS - 1) << "LB wraps";

    // A car: the cheapest, bought.
    ASSERT_NO_FATAL_FAILURE(lifeTab(1));
    const int64_t before = g_career.life.personalMoney;
    click(100, 236);   // the car of level 1
    ASSERT_NO_FATAL_FAILURE(answerFirst());
    EXPECT_EQ(g_career.life.car, 1) << g_toast;
    EXPECT_EQ(g_career.life.personalMoney, before - lifeCarPrice(1));
    EXPECT_EQ(g_toast, "Achat effectué");
    frame();
    picture();

    // A date: an evening out, met or not.
    ASSERT_NO_FATAL_FAILURE(lifeTab(2));
    const int64_t beforeDate = g_career.life.personalMoney;
    click(370, 148);   // "Sortir ce soir (150 EUR)"
    EXPECT_EQ(g_career.life.personalMoney, beforeDate - 150);
    EXPECT_FALSE(g_toast.empty());
    frame();
    picture();

    // A bet on the first match offered, then the next match: settled.
    ASSERT_NO_FATAL_FAILURE(lifeTab(3));
    ASSERT_FALSE(lifeBetMatches().empty());
    const auto [bc, bm] = lifeBetMatches()[0];
    const int64_t beforeBet = g_career.life.personalMoney;
    click(564, 280);   // "PARIER", 50 EUR on a home win
    ASSERT_EQ(g_career.life.betCompetition, bc) << g_toast;
    EXPECT_EQ(g_career.life.betMatch, bm);
    EXPECT_EQ(g_career.life.personalMoney, beforeBet - 50);
    frame();
    picture();
    tap(KEY_ESCAPE);
    ASSERT_EQ(g_screen, SCR_HUB);
    for (int guard = 0; guard < 6 && g_career.life.betCompetition >= 0 && hubPending().first >= 0; ++guard)
        ASSERT_NO_FATAL_FAILURE(simulateNext());
    EXPECT_EQ(g_career.life.betCompetition, -1) << "settled once its match is played";
    EXPECT_EQ(g_career.life.betsWon + g_career.life.betsLost, 1);
    ASSERT_NO_FATAL_FAILURE(hubEntry("Vie du joueur (argent, couple, paris)"));
    ASSERT_EQ(g_screen, SCR_LIFE);
    frame();
    picture();
    tap(KEY_ESCAPE);
    ASSERT_EQ(g_screen, SCR_HUB);

    // The bribe offer, then back.
    ASSERT_NO_FATAL_FAILURE(hubEntry("Valise à l'arbitre..."));
    ASSERT_EQ(g_screen, SCR_BRIBE);
    frame();
    EXPECT_EQ(g_screen, SCR_BRIBE);
    picture();
    tap(KEY_ESCAPE);
    ASSERT_EQ(g_screen, SCR_HUB);
    EXPECT_EQ(g_career.life.bribeCompetition, -1) << "nothing sent";
}

}  // namespace
