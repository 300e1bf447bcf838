// The roads of the national teams on the real world, driven by injected input
// only through the shell's frame from the main menu: a Euro with its
// qualifications set up, France picked, the hub and back; then a coach career
// of France with a manager already in the profiles: the call-ups made by the
// automatic selection and validated, the calendar with a co-host added to the
// next campaign, the coach's record, back to the hub and to the main menu.
// Pictures: build/test-output/road_nations_NN_<screen>.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/matchday/managers.h"
#include "app/matchday/menu_links.h"
#include "app/matchday/picker_levels.h"
#include "app/mode_screens/callup.h"
#include "app/mode_screens/coach_pages.h"
#include "app/mode_screens/intl_screen.h"
#include "app/mode_screens/intl_setup.h"
#include "career/international/intl.h"
#include "tests/app/menu_road_fixture.h"
#include "tests/app/mode_screens_state.h"

namespace {

constexpr int EURO = 1;

class NationsRoad : public MenuRoadTest {
protected:
    void SetUp() override {
        MenuRoadTest::SetUp();
        resetManagersState();
        g_intlSetType = 0;
        g_intlSetBig = 0;
        g_intlQual = true;
        g_hostChoice = 0;
        g_intlLW = ListW{};
        g_intlHosts.clear();
    }
    void TearDown() override {
        resetManagersState();
        g_intlSetType = 0;
        g_intlLW = ListW{};
        g_intlHosts.clear();
        MenuRoadTest::TearDown();
    }
    void picture() { MenuRoadTest::picture("road_nations"); }
    // The hub's entry `label`, opening `screen`.
    void open(const std::string& label, int screen) {
        ASSERT_NO_FATAL_FAILURE(hubEntry(label));
        ASSERT_EQ(g_screen, screen) << label;
        frame();
        picture();
    }
    // Back from a page of the hub, to the hub.
    void backToTheHub() {
        tap(KEY_ESCAPE);
        ASSERT_EQ(g_screen, SCR_HUB);
        frame();
    }
};

TEST_F(NationsRoad, AEuroWithItsQualificationsThenACoachCareerOfFrance) {
    atTheMainMenu(0x99);
    const int france = requireNation("FRA");
    picture();

    // The Euro with its qualifications, France chosen.
    ASSERT_NO_FATAL_FAILURE(mainMenu(MENU_INTERNATIONAL, MENU_TOURNAMENTS_ROW));
    ASSERT_EQ(g_screen, SCR_INTL);
    frame();
    tap(KEY_RIGHT);   // row 0: the World Cup becomes the Euro
    EXPECT_EQ(g_intlSetType, EURO);
    EXPECT_EQ(intlRowText(2), "Qualifications : OUI (toutes les éliminatoires)");
    ASSERT_NO_FATAL_FAILURE(highlight(g_intlLW, INTL_CONFIRM_ROW));
    frame();
    picture();
    tap(KEY_ENTER);
    ASSERT_EQ(g_screen, SCR_PICK);
    ASSERT_NO_FATAL_FAILURE(pickRow([france](const Item& it) { return it.team == france; }));
    EXPECT_EQ(g_intlSel, std::vector<int>{france});
    frame();
    picture();
    ASSERT_NO_FATAL_FAILURE(pickRow([](const Item& it) { return it.type == PICK_VALIDATE; }));
    ASSERT_TRUE(g_careerActive);
    EXPECT_EQ(g_career.intlType, EURO);
    EXPECT_FALSE(g_career.coachMode);
    EXPECT_EQ(g_hubNotice, "Euro " + std::to_string(g_career.year) + " - début des qualifications");
    ASSERT_NO_FATAL_FAILURE(reachHub());
    picture();
    ASSERT_NO_FATAL_FAILURE(hubToMainMenu());

    // A coach career of France: the profiles hold one manager.
    ManagerDef manager;
    ASSERT_TRUE(parseManagerLine("Camille Vernier|FRA|1|2|48|12|5|Rennes|0|1", manager));
    g_managers = {manager};
    g_managerSel = 0;
    ASSERT_NO_FATAL_FAILURE(mainMenu(MENU_INTERNATIONAL, MENU_COACH_ROW));
    ASSERT_EQ(g_screen, SCR_PICK);
    ASSERT_TRUE(g_coachModePick);
    ASSERT_NO_FATAL_FAILURE(pickRow([](const Item& it) { return it.label == CONF_NAMES[0]; }));   // Europe
    ASSERT_NO_FATAL_FAILURE(pickRow([france](const Item& it) { return it.team == france; }));
    EXPECT_EQ(g_intlSel, std::vector<int>{france});
    ASSERT_NO_FATAL_FAILURE(pickRow([](const Item& it) { return it.type == PICK_VALIDATE; }));
    ASSERT_TRUE(g_careerActive);
    ASSERT_TRUE(g_career.coachMode);
    EXPECT_EQ(g_career.coachTeam(), france);
    EXPECT_EQ(g_career.managerName, "Camille Vernier");
    ASSERT_NO_FATAL_FAILURE(reachHub());
    picture();

    // The call-ups: the automatic selection, then Enter validates the list.
    ASSERT_NO_FATAL_FAILURE(open("Convocations", SCR_CALLUP));
    click(8 + 75, 326 + 8);   // "Sélection automatique"
    EXPECT_TRUE(callupComplete());
    EXPECT_LE((int)g_career.coachCalls.size(), callupLimit());
    frame();
    picture();
    tap(KEY_ENTER);
    ASSERT_EQ(g_screen, SCR_HUB) << "the validated list goes back to the hub";
    frame();

    // The calendar: a co-host joins the next campaign's hosts.
    ASSERT_NO_FATAL_FAILURE(open("Organisation et stades", SCR_HOSTS));
    ASSERT_FALSE(g_career.coachNextHosts.empty());
    const int buttonsY = 46 + 12 * (int)calendarRows().size() + 31 + 7;
    if (g_career.coachNextHosts.size() == 3) {
        click(474 + 75, buttonsY);   // "- Co-organisateur": three hosts leave no room
        ASSERT_EQ(g_career.coachNextHosts.size(), 2u);
    }
    const std::vector<int32_t> before = g_career.coachNextHosts;
    click(320 + 75, buttonsY);   // "+ Co-organisateur"
    ASSERT_EQ(g_career.coachNextHosts.size(), before.size() + 1);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), g_career.coachNextHosts.begin())) << "added last";
    frame();
    picture();
    ASSERT_NO_FATAL_FAILURE(backToTheHub());

    // The record, then the main menu.
    ASSERT_NO_FATAL_FAILURE(open("Bilan du sélectionneur", SCR_COACH_LOG));
    EXPECT_FALSE(recordRows().empty()) << "the validated calls are listed";
    ASSERT_NO_FATAL_FAILURE(backToTheHub());
    picture();
    ASSERT_NO_FATAL_FAILURE(hubToMainMenu());
}

}  // namespace
