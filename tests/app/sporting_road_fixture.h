// Roads through the sporting-director career on the real world, driven by
// injected keys and clicks only through the shell's frame: the creation
// screen reached from the main menu, the hub's page column and its buttons.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/career_screens/sporting_hub.h"
#include "app/mode_screens/sporting_new.h"
#include "app/mode_screens/sporting_new_screen.h"
#include "app/screens.h"
#include "app/shell.h"
#include "career/career.h"
#include "club/extensions/sporting.h"
#include "tests/app/career_screens_state.h"
#include "tests/app/menu_road_fixture.h"

class SportingRoadTest : public MenuRoadTest {
protected:
    void TearDown() override {
        resetSportingNew();
        resetSportingHub();
        g_careerActive = false;
        MenuRoadTest::TearDown();
    }
    // Frames until the lists' highlights have slid into place.
    void settle() {
        if (g_screen != SCR_MATCH && g_screen != SCR_LOCKER)
            for (int i = 0; i < 20; ++i) frame();
    }
    // A click in the middle of the button at (x, y) of that size.
    void clickButton(int x, int y, int w, int h) { click(x + w / 2.0f, y + h / 2.0f); }
    // The pages after a match passed with OK until the hub shows its dashboard.
    void toTheDashboard() {
        for (int i = 0; i < 60 && g_screen != SCR_SPORTING; ++i) tap(KEY_ENTER);
        ASSERT_EQ(g_screen, SCR_SPORTING);
        EXPECT_EQ(g_sdPage, 0);
    }
    // Page `page` chosen in the hub's page column with the keys.
    void choosePage(int page) {
        ASSERT_EQ(g_screen, SCR_SPORTING);
        if (g_sdPageKeys) tap(KEY_LEFT);
        ASSERT_FALSE(g_sdPageKeys);
        ASSERT_NO_FATAL_FAILURE(highlight(g_sdNav, page));
        tap(KEY_ENTER);
    }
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
    // From the main menu: the creation screen with the names typed and an
    // experienced director, then the club `team` of the French league
    // `league` in the picker: the hub of its director. `shoot` is called on
    // the creation screen and on the league's clubs; the hub is shown but
    // has drawn no frame yet.
    void experiencedDirector(const std::string& first, const std::string& last, const std::string& league, int team,
                             const std::function<void()>& shoot) {
        ASSERT_NO_FATAL_FAILURE(mainMenu(3, 3));   // "Carrière  >", "Carrière Directeur sportif"
        ASSERT_EQ(g_screen, SCR_SPORTING_NEW);
        ASSERT_NO_FATAL_FAILURE(typeName(SDN_ROW_FIRST, first));
        ASSERT_NO_FATAL_FAILURE(typeName(SDN_ROW_LAST, last));
        ASSERT_NO_FATAL_FAILURE(highlight(g_sdNewRows, SDN_ROW_BACKGROUND));
        tap(KEY_RIGHT);
        EXPECT_EQ(sportingNewRowText(SDN_ROW_BACKGROUND), "Départ : Expérimenté");
        EXPECT_EQ(g_sdNew.reputation, 55);
        EXPECT_EQ(g_sdNew.experience, 15);
        frame();
        shoot();

        ASSERT_NO_FATAL_FAILURE(highlight(g_sdNewRows, SDN_ROW_PICK));
        tap(KEY_ENTER);
        ASSERT_EQ(g_screen, SCR_PICK);
        ASSERT_NO_FATAL_FAILURE(pickRow([](const Item& it) { return it.label == "Football masculin"; }));
        ASSERT_NO_FATAL_FAILURE(pickRow([](const Item& it) { return it.label.rfind("France", 0) == 0; }));
        ASSERT_NO_FATAL_FAILURE(pickRow([&league](const Item& it) { return it.label == league; }));
        frame();
        shoot();
        ASSERT_NO_FATAL_FAILURE(pickRow([team](const Item& it) { return it.team == team; }));
        ASSERT_EQ(g_screen, SCR_SPORTING);
        ASSERT_TRUE(g_careerActive);
    }
};
