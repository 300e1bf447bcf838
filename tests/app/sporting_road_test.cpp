// The sporting-director career on the real world, driven by injected keys
// only through the shell's frame from the main menu: the creation screen
// (names typed, an experienced director), Stade Lavallois in the picker's
// Ligue 2, the career's hub. The screen is checked at each step.
// Pictures: build/test-output/road_sporting_NN_<screen>.png.
#include <gtest/gtest.h>

#include <string>

#include "app/career_screens/hub.h"
#include "app/career_screens/sporting_hub.h"
#include "app/mode_screens/sporting_new.h"
#include "app/mode_screens/sporting_new_screen.h"
#include "app/screens.h"
#include "app/shell_screens.h"
#include "career/career.h"
#include "club/extensions/sporting.h"
#include "tests/app/menu_road_fixture.h"

namespace {

constexpr char FIRST[] = "Erwan";   // a made-up director
constexpr char LAST[] = "Kerlidou";

class SportingRoad : public MenuRoadTest {
protected:
    void TearDown() override {
        g_sdTyping = -1;
        g_textMode = false;
        g_sdPicking = false;
        g_sdNewRows = ListW{};
        g_career.sporting = SportingCareer{};
        g_sdPage = 0;
        g_sdNav = g_sdRows = g_sdText = ListW{};
        g_sdPageKeys = false;
        g_careerActive = false;
        MenuRoadTest::TearDown();
    }
    void picture() { MenuRoadTest::picture("road_sporting"); }

    // Types `text` over the name of row `row` (0 first name, 1 last name).
    void typeName(int row, const std::string& text) {
        ASSERT_NO_FATAL_FAILURE(highlight(g_sdNewRows, row));
        tap(KEY_ENTER);
        ASSERT_EQ(g_sdTyping, row);
        std::string& typed = row == 0 ? g_sdFirst : g_sdLast;
        for (int i = 0; i < 40 && !typed.empty(); ++i) tap(KEY_BACKSPACE);
        ASSERT_TRUE(typed.empty());
        for (char ch : text) {
            headlessTypeChar(ch);
            frame();
        }
        tap(KEY_ENTER);
        ASSERT_EQ(g_sdTyping, -1);
        ASSERT_EQ(typed, text);
    }
};

TEST_F(SportingRoad, FromTheMainMenuToTheHubOfALigue2Club) {
    g_world.build();
    protectWorldNames(g_world);
    g_rng = Rng(0x101);
    const int laval = requireTeam("Stade Lavallois");
    g_mainSub = 0;
    g_mainLW = ListW{};
    g_screen = SCR_MAIN;
    frame();
    picture();

    // The creation screen: the names typed, an experienced director.
    ASSERT_NO_FATAL_FAILURE(mainMenu(3, 3));   // "Carrière  >", "Carrière Directeur sportif"
    ASSERT_EQ(g_screen, SCR_SPORTING_NEW);
    ASSERT_NO_FATAL_FAILURE(typeName(SDN_ROW_FIRST, FIRST));
    ASSERT_NO_FATAL_FAILURE(typeName(SDN_ROW_LAST, LAST));
    ASSERT_NO_FATAL_FAILURE(highlight(g_sdNewRows, SDN_ROW_BACKGROUND));
    tap(KEY_RIGHT);
    EXPECT_EQ(sportingNewRowText(SDN_ROW_BACKGROUND), "Départ : Expérimenté");
    EXPECT_EQ(g_sdNew.reputation, 55);
    EXPECT_EQ(g_sdNew.experience, 15);
    frame();
    picture();

    // Stade Lavallois in the picker's Ligue 2: the hub of its director.
    ASSERT_NO_FATAL_FAILURE(highlight(g_sdNewRows, SDN_ROW_PICK));
    tap(KEY_ENTER);
    ASSERT_EQ(g_screen, SCR_PICK);
    ASSERT_NO_FATAL_FAILURE(pickRow([](const Item& it) { return it.label == "Football masculin"; }));
    ASSERT_NO_FATAL_FAILURE(pickRow([](const Item& it) { return it.label.rfind("France", 0) == 0; }));
    ASSERT_NO_FATAL_FAILURE(pickRow([](const Item& it) { return it.label == "Ligue 2"; }));
    frame();
    picture();
    ASSERT_NO_FATAL_FAILURE(pickRow([laval](const Item& it) { return it.team == laval; }));
    ASSERT_EQ(g_screen, SCR_SPORTING);
    ASSERT_TRUE(g_careerActive);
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
}

}  // namespace
