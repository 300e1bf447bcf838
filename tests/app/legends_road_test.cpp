// The legends after a coach career, on the real world, driven by injected
// input only through the shell's frame from the main menu: a coach career of
// France is started and its first match played, the player goes back to the
// main menu and starts the 1930 world cup with its weakest side. The legends
// game is a legends game: its hub has no call-ups, hosts or coach's record,
// and once the side is knocked out and the tournament over, "Fin du tournoi"
// judges no coach objective, offers no national team and OK leads to the
// main menu. Pictures: build/test-output/road_legends_NN_<screen>.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/career_screens/hub_view.h"
#include "app/career_screens/tournament_end.h"
#include "app/matchday/managers.h"
#include "app/matchday/picker_levels.h"
#include "app/mode_screens/intl_screen.h"
#include "career/modes/legends.h"
#include "tests/app/drawn_texts.h"
#include "tests/app/menu_road_fixture.h"
#include "tests/app/mode_screens_state.h"
#include "world/world_tables.h"

namespace {

constexpr int EDITION_1930 = 0;

class LegendsRoad : public MenuRoadTest {
protected:
    void SetUp() override {
        MenuRoadTest::SetUp();
        resetManagersState();
        g_lgLW = ListW{};
    }
    void TearDown() override {
        resetManagersState();
        g_lgLW = ListW{};
        MenuRoadTest::TearDown();
    }
    void picture() { MenuRoadTest::picture("road_legends"); }
    // The labels of every entry of the hub's menu.
    static std::vector<std::string> hubLabels() {
        std::vector<std::string> labels;
        for (const HubCategory& c : hubCategories())
            for (const HubEntry& e : c.entries) labels.push_back(e.label);
        return labels;
    }
    // The user's pending match simulated from the hub, the pages after it passed.
    void simulateFromTheHub() {
        ASSERT_NO_FATAL_FAILURE(hubEntry("Simuler le match"));
        for (int i = 0; i < 100 && g_screen != SCR_HUB; ++i) tap(KEY_ENTER);
        ASSERT_NO_FATAL_FAILURE(reachHub());
    }
};

TEST_F(LegendsRoad, TheLegendsAfterACoachCareerEndAsALegendsGame) {
    atTheMainMenu(0x1930);
    const int france = requireNation("FRA");

    // A coach career of France, its first match played.
    ManagerDef manager;
    manager.name = "Camille Vernier";
    g_managers = {manager};
    g_managerSel = 0;
    ASSERT_NO_FATAL_FAILURE(mainMenu(MENU_INTERNATIONAL, MENU_COACH_ROW));
    ASSERT_NO_FATAL_FAILURE(pickRow([](const Item& it) { return it.label == CONF_NAMES[0]; }));   // Europe
    ASSERT_NO_FATAL_FAILURE(pickRow([france](const Item& it) { return it.team == france; }));
    ASSERT_NO_FATAL_FAILURE(pickRow([](const Item& it) { return it.type == PICK_VALIDATE; }));
    ASSERT_TRUE(g_career.coachMode);
    g_toastT = 0;  // "Sélection choisie", long gone once a match has been played
    ASSERT_NO_FATAL_FAILURE(reachHub());
    ASSERT_NO_FATAL_FAILURE(simulateFromTheHub());
    ASSERT_FALSE(g_career.coachCalls.empty());
    ASSERT_NO_FATAL_FAILURE(hubToMainMenu());

    // The 1930 world cup with its weakest side.
    ASSERT_NO_FATAL_FAILURE(mainMenu(MENU_INTERNATIONAL, MENU_LEGENDS_ROW));
    ASSERT_EQ(g_screen, SCR_LEGENDS);
    frame();
    ASSERT_NO_FATAL_FAILURE(highlight(g_lgLW, EDITION_1930));
    tap(KEY_ENTER);
    ASSERT_EQ(g_screen, SCR_PICK);
    const std::vector<int> sides = g_intlCandidates;
    ASSERT_FALSE(sides.empty());
    const int weakest = *std::min_element(sides.begin(), sides.end(), [](int a, int b) {
        return g_world.teams[a].strength < g_world.teams[b].strength;
    });
    const std::string name = g_world.teams[weakest].name;
    ASSERT_NO_FATAL_FAILURE(pickRow([weakest](const Item& it) { return it.team == weakest; }));
    ASSERT_NO_FATAL_FAILURE(pickRow([](const Item& it) { return it.type == PICK_VALIDATE; }));
    ASSERT_TRUE(g_careerActive);
    ASSERT_EQ(g_career.mode, MODE_CUSTOM);
    ASSERT_EQ(g_career.season.controlledTeams.size(), 1u);
    const int side = g_career.season.controlledTeams[0];
    EXPECT_EQ(g_world.teams[side].name, name) << "the side picked, in the world of the new game";
    ASSERT_NO_FATAL_FAILURE(reachHub());
    picture();

    // A legends hub: nothing of the coach.
    EXPECT_FALSE(g_career.coachMode);
    EXPECT_TRUE(g_career.coachCalls.empty());
    EXPECT_TRUE(g_career.managerName.empty()) << "the legends mode takes no manager";
    const std::vector<std::string> labels = hubLabels();
    for (const char* coach : {"Convocations", "Organisation et stades", "Bilan du sélectionneur"})
        EXPECT_EQ(std::count(labels.begin(), labels.end(), coach), 0) << coach;

    // Every match of the side simulated, until the tournament is over.
    for (int i = 0; i < 40 && !g_career.season.finished; ++i) {
        if (hubPending().first >= 0) {
            ASSERT_NO_FATAL_FAILURE(simulateFromTheHub());
        } else {
            g_needAdvance = true;
            ASSERT_NO_FATAL_FAILURE(reachHub());
        }
    }
    ASSERT_TRUE(g_career.season.finished);
    EXPECT_EQ(tournamentStatus(0, side), "phase de groupes") << "knocked out in its group";

    // The tournament's end: no objective, no offers, OK to the main menu.
    ASSERT_NO_FATAL_FAILURE(hubEntry("Bilan du tournoi"));
    ASSERT_EQ(g_screen, SCR_SEASON_END);
    frame();
    picture();
    drawn_texts::start(scratch.file("cat"), scratch.file("lang.ini"));
    frame();
    const std::set<std::string> drawn = drawn_texts::g_drawn;
    drawn_texts::stop(scratch.file("none"), scratch.file("none.ini"));
    EXPECT_TRUE(drawn.count("Fin du tournoi"));
    EXPECT_TRUE(drawn.count("menu principal")) << "the footer \"OK : menu principal\"";
    EXPECT_FALSE(drawn.count("Campagne suivante >>"));
    for (const std::string& text : drawn) EXPECT_EQ(text.rfind("Objectif de la fédération", 0), std::string::npos);
    tap(KEY_ENTER);
    EXPECT_EQ(g_screen, SCR_MAIN) << "no national-team offers";
    EXPECT_FALSE(g_careerActive);
}

}  // namespace
