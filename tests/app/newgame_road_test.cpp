// The roads into a new game on the real world, driven by injected keys only
// through the shell's frame from the main menu: a club career as manager (a
// club picked, its options changed, the start asking for a manager whose name
// is typed, back, the start again, the season preview, the hub), then a custom
// competition from a model with a controlled team to its hub, then the league
// mode with a league and two clubs to its hub; each career left through the
// hub's "Menu principal". Pictures: build/test-output/road_newgame_NN_<screen>.png.
#include <gtest/gtest.h>

#include <string>

#include "app/career_screens/hub.h"
#include "app/confirm.h"
#include "app/matchday/main_menu.h"
#include "app/matchday/managers.h"
#include "app/matchday/menu_links.h"
#include "app/matchday/picker.h"
#include "app/mode_screens/career_opt.h"
#include "app/mode_screens/custom_comp.h"
#include "app/mode_screens/league_mode.h"
#include "app/screens.h"
#include "app/shell_screens.h"
#include "tests/app/menu_road_fixture.h"
#include "tests/app/mode_screens_state.h"
#include "tests/app/picker_fixture.h"

namespace {

class NewGameRoad : public MenuRoadTest {
protected:
    void SetUp() override {
        MenuRoadTest::SetUp();
        resetManagersState();
        resetCustomCompState();
        g_optMode = 2;
        g_optBudget = 1;
        g_optRules = Career::Opts();
    }
    void TearDown() override {
        resetManagersState();
        resetCustomCompState();
        MenuRoadTest::TearDown();
    }
    void picture() { MenuRoadTest::picture("road_newgame"); }
    // The custom competition's row `id`, highlighted.
    void customRow(int id) {
        const std::vector<CustomRow> rows = customRows();
        for (int i = 0; i < (int)rows.size(); ++i)
            if (rows[i].id == id) {
                highlight(g_customLW, i);
                return;
            }
        FAIL() << "no row " << id;
    }
    // The hub after its first advance, then back to the main menu through it.
    void hubThenMainMenu() {
        ASSERT_NO_FATAL_FAILURE(reachHub());
        picture();
        ASSERT_NO_FATAL_FAILURE(hubToMainMenu());
    }
};

TEST_F(NewGameRoad, AClubCareerACustomCompetitionAndTheLeagueMode) {
    atTheMainMenu(0x97);
    picture();

    // A club career as manager: Brest, the budget and the European format changed.
    ASSERT_NO_FATAL_FAILURE(mainMenu(3, 1));   // "Carrière  >", "Carrière club : MANAGER"
    ASSERT_EQ(g_screen, SCR_PICK);
    EXPECT_EQ(g_optMode, 1);
    ASSERT_NO_FATAL_FAILURE(pickRow([](const Item& it) { return it.label == "Football masculin"; }));
    ASSERT_NO_FATAL_FAILURE(pickRow([](const Item& it) { return it.label.rfind("France", 0) == 0; }));
    ASSERT_NO_FATAL_FAILURE(pickRow([](const Item& it) { return it.label == "Ligue 1"; }));
    const int brest = requireTeam("Stade Brestois 29");
    ASSERT_NO_FATAL_FAILURE(pickRow([brest](const Item& it) { return it.team == brest; }));
    ASSERT_EQ(g_screen, SCR_CAREER_OPT);
    EXPECT_EQ(g_newTeam, brest);
    ASSERT_NO_FATAL_FAILURE(highlight(g_coptLW, 2));
    tap(KEY_RIGHT);   // "Confortable"
    ASSERT_NO_FATAL_FAILURE(highlight(g_coptLW, 7));
    tap(KEY_RIGHT);   // "Formule actuelle"
    ASSERT_NO_FATAL_FAILURE(highlight(g_coptLW, COPT_START_ROW));
    frame();
    picture();
    tap(KEY_ENTER);
    ASSERT_EQ(g_screen, SCR_MANAGERS) << "no manager: the managers screen first";
    ASSERT_TRUE(g_mgTyping);
    for (size_t i = 0; i < std::string("Nouveau manager").size(); ++i) tap(KEY_BACKSPACE);
    for (char ch : std::string("Camille Vernier")) {
        headlessTypeChar(ch);
        frame();
    }
    picture();
    tap(KEY_ENTER);
    tap(KEY_ESCAPE);
    ASSERT_EQ(g_screen, SCR_CAREER_OPT) << "back on the options";
    EXPECT_FALSE(g_careerActive);
    tap(KEY_ENTER);
    ASSERT_TRUE(g_careerActive);
    EXPECT_EQ(g_career.userTeam, brest);
    EXPECT_EQ(g_career.managerName, "Camille Vernier");
    EXPECT_EQ(g_career.opts[OPT_LEAGUE_PHASE], 1);
    EXPECT_EQ(g_career.manager.fullManagerMode, 1);
    ASSERT_EQ(g_screen, SCR_ARTICLE) << "the season preview";
    picture();
    ASSERT_NO_FATAL_FAILURE(hubThenMainMenu());

    // A custom competition from the eight-team model, the first team controlled.
    ASSERT_NO_FATAL_FAILURE(mainMenu(0, 4));   // "Compétition personnalisée"
    ASSERT_EQ(g_screen, SCR_CUSTOM);
    frame();
    ASSERT_NO_FATAL_FAILURE(customRow(CROW_PRESET));
    for (int i = 0; i < 9; ++i) tap(KEY_RIGHT);
    EXPECT_EQ(g_cdefPreset, 9);
    ASSERT_EQ(g_customSel.size(), 8u);
    EXPECT_EQ(g_customCtrl[0], 0) << "the first team controlled";
    ASSERT_NO_FATAL_FAILURE(customRow(CROW_LAUNCH));
    frame();
    picture();
    tap(KEY_ENTER);
    ASSERT_TRUE(g_careerActive);
    EXPECT_EQ(g_career.mode, MODE_CUSTOM);
    EXPECT_EQ(g_career.season.controlledTeams, std::vector<int32_t>{g_customSel[0]});
    EXPECT_EQ(g_hubNotice, "Mini-tournoi à 8 - 8 équipes");
    ASSERT_NO_FATAL_FAILURE(hubThenMainMenu());

    // The league mode: France's first league, two of its clubs.
    ASSERT_NO_FATAL_FAILURE(mainMenu(1, 0));   // "Championnat  >", "Championnat (mode foot)"
    ASSERT_EQ(g_screen, SCR_LEAGUE_MODE);
    frame();
    picture();
    tap(KEY_ENTER);   // France, first
    ASSERT_EQ(g_screen, SCR_PICK);
    ASSERT_TRUE(g_leagueModePick);
    const int lens = requireTeam("RC Lens");
    for (int club : {brest, lens})
        ASSERT_NO_FATAL_FAILURE(pickRow([club](const Item& it) { return it.team == club; }));
    ASSERT_EQ(g_intlSel.size(), 2u);
    frame();
    picture();
    ASSERT_NO_FATAL_FAILURE(pickRow([](const Item& it) { return it.type == PICK_VALIDATE; }));
    ASSERT_TRUE(g_careerActive);
    EXPECT_EQ(g_career.opts[OPT_PLAY_ONLY], 1);
    EXPECT_EQ(g_career.season.controlledTeams, (std::vector<int32_t>{brest, lens}));
    EXPECT_EQ(g_hubNotice, "Championnat : saison 2026-27 (2 clubs contrôlés)");
    ASSERT_NO_FATAL_FAILURE(hubThenMainMenu());
}

}  // namespace
