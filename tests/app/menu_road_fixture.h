// Roads from the main menu on the real world, driven by injected keys only
// through the shell's frame: the menu's rows, the picker's rows, the hub's
// first pages and the way back to the main menu, and the numbered pictures
// build/test-output/<prefix>_NN_<screen>.png.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "app/confirm.h"
#include "app/matchday/main_menu.h"
#include "app/matchday/picker.h"
#include "app/screens.h"
#include "app/shell_screens.h"
#include "tests/app/club_road_fixture.h"
#include "tests/app/picker_fixture.h"

// The main menu's international submenu and its rows.
constexpr int MENU_INTERNATIONAL = 2;
constexpr int MENU_TOURNAMENTS_ROW = 0;
constexpr int MENU_COACH_ROW = 1;
constexpr int MENU_LEGENDS_ROW = 2;

class MenuRoadTest : public ClubRoadTest {
protected:
    void SetUp() override {
        ClubRoadTest::SetUp();
        resetPickerState();
    }
    void TearDown() override {
        resetPickerState();
        g_mainSub = 0;
        g_mainLW = ListW{};
        ClubRoadTest::TearDown();
    }
    // The real world built as start-up builds it, the generator seeded, and
    // the main menu's first frame at its root.
    void atTheMainMenu(uint64_t seed) {
        g_world.build();
        protectWorldNames(g_world);
        g_rng = Rng(seed);
        g_mainSub = 0;
        g_mainLW = ListW{};
        g_screen = SCR_MAIN;
        frame();
    }
    // Arrow taps until the list's highlighted row is `row`.
    void highlight(ListW& list, int row) {
        for (int i = 0; i < 200 && list.sel != row; ++i) tap(list.sel < row ? KEY_DOWN : KEY_UP);
        ASSERT_EQ(list.sel, row);
    }
    // The main menu's row `row` of submenu `sub` (0 the root), confirmed.
    void mainMenu(int sub, int row) {
        ASSERT_EQ(g_screen, SCR_MAIN);
        if (g_mainSub != 0) tap(KEY_ESCAPE);
        ASSERT_EQ(g_mainSub, 0);
        if (sub != 0) {
            ASSERT_NO_FATAL_FAILURE(highlight(g_mainLW, sub));
            tap(KEY_ENTER);
            ASSERT_EQ(g_mainSub, sub);
        }
        ASSERT_NO_FATAL_FAILURE(highlight(g_mainLW, row));
        tap(KEY_ENTER);
    }
    // The first row of the picker's level that `match` accepts, confirmed.
    void pickRow(const std::function<bool(const Item&)>& match) {
        const int row = pickerRow(match);
        ASSERT_GE(row, 0);
        ASSERT_NO_FATAL_FAILURE(highlight(g_stack.back().list, row));
        tap(KEY_ENTER);
    }
    // The pages before the hub and those its first advance opens (the
    // season's start, a draw), each passed with OK, until the hub rests.
    void reachHub() {
        for (int i = 0; i < 300 && (g_screen != SCR_HUB || g_needAdvance); ++i) {
            if (g_screen == SCR_HUB) frame();
            else tap(KEY_ENTER);
        }
        ASSERT_EQ(g_screen, SCR_HUB);
        ASSERT_FALSE(g_needAdvance);
        frame();
    }
    // The hub's "Menu principal" and its question answered "Oui".
    void hubToMainMenu() {
        ASSERT_NO_FATAL_FAILURE(hubEntry("Menu principal"));
        for (int i = 0; i < 30; ++i) frame();   // the question takes keys
        ASSERT_TRUE(g_confirm.active);
        tap(KEY_LEFT);
        tap(KEY_ENTER);   // "Oui"
        ASSERT_EQ(g_screen, SCR_MAIN);
        EXPECT_FALSE(g_careerActive);
    }
};
