// Roads through the club screens on the real world: a club career opened on
// the hub past its season-start page, hub entries chosen by keys, and the
// numbered pictures build/test-output/<prefix>_NN_<screen>.png.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "app/career_screens/hub.h"
#include "app/career_screens/hub_view.h"
#include "app/club_screens/club_menu.h"
#include "app/screens.h"
#include "app/shell.h"
#include "app/test_blocks.h"
#include "career/career.h"
#include "tests/app/hub_fixture.h"
#include "tests/app/real_world_fixture.h"
#include "world/rng.h"
#include "world/world.h"

class ClubRoadTest : public RealWorldShellTest {
protected:
    int shot = 0;

    // The next numbered picture of the current screen.
    void picture(const char* prefix) {
        const ScreenEntry* e = screenEntry(g_screen);
        const std::string name = e && e->name[0] ? e->name : "screen" + std::to_string(g_screen);
        char num[16];
        std::snprintf(num, sizeof num, "%02d", ++shot);
        save((std::string(prefix) + "_" + num + "_" + name).c_str());
    }
    // A club career of `club` (its manager named `manager` when given) on the
    // hub after the season-start page; the club's index.
    int careerOnTheHub(const std::string& club, uint64_t seed, const char* manager = nullptr) {
        g_world.build();
        protectWorldNames(g_world);
        g_rng = Rng(seed);
        const int team = clubCareer(club);
        if (manager) g_career.managerName = manager;
        g_hubNotice.clear();
        g_hubNoticeShown.clear();
        g_hubCategory = 0;
        g_hubMenu = ListW{};
        g_screen = SCR_HUB;
        frame();
        EXPECT_EQ(g_screen, SCR_SEASON_START) << "the season-start page first";
        tap(KEY_ENTER);
        EXPECT_EQ(g_screen, SCR_HUB);
        return team;
    }
    // Back on the hub after a season played out: the pages the season's
    // change brings (the ceremonies, the new season's start), each passed
    // with Enter.
    void passPagesToTheHub() {
        g_screen = SCR_HUB;
        frame();
        for (int i = 0; i < 60 && g_screen != SCR_HUB; ++i) {
            tap(KEY_ENTER);
            frame();
        }
        ASSERT_EQ(g_screen, SCR_HUB);
    }
    // The hub entry whose label is `label`, chosen with the arrows and confirmed.
    void hubEntry(const std::string& label) {
        for (int i = 0; i < 5 && g_needAdvance; ++i) frame();  // the hub advances first
        ASSERT_EQ(g_screen, SCR_HUB);
        const std::vector<HubCategory> menu = hubCategories();
        for (int c = 0; c < (int)menu.size(); ++c)
            for (int r = 0; r < (int)menu[c].entries.size(); ++r)
                if (menu[c].entries[r].label == label) {
                    chooseHubEntry([this](int key) { tap(key); }, c, r);
                    return;
                }
        FAIL() << "no hub entry " << label;
    }
    // The club menu's tile titled `title`, reached with the arrows and confirmed.
    void openClubTile(const std::string& title) {
        ASSERT_EQ(g_screen, SCR_CLUB_MENU);
        const std::vector<ClubTile> tiles = clubTiles();
        int tile = -1;
        for (int i = 0; i < (int)tiles.size(); ++i)
            if (tiles[i].title == title) tile = i;
        ASSERT_GE(tile, 0) << title;
        for (int i = 0; i < 20 && g_cmSel != tile; ++i) tap(KEY_RIGHT);
        ASSERT_EQ(g_cmSel, tile);
        tap(KEY_ENTER);
    }
};
