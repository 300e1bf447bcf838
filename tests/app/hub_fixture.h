// Hand-made careers for the hub's tests, run through the shell's frame: a
// French pyramid whose league (the season's competition 0) holds the user's
// club and three others, each with a named squad, in season 2030 at a chosen
// week; the hub's state as a player finds it on a frame without events.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/career_screens/hub.h"
#include "app/confirm.h"
#include "app/shell_screens.h"
#include "career/career.h"
#include "tests/app/shell_fixture.h"
#include "tests/career/pyramid_fixture.h"
#include "tests/support/env_var.h"
#include "world/world.h"

// Taps (through `tap`, one shell frame per key) until the hub's menu shows
// category `category` with row `row` selected, then confirms.
inline void chooseHubEntry(const std::function<void(int)>& tap, int category, int row) {
    for (int i = 0; i < 10 && g_hubCategory != category; ++i) tap(KEY_LEFT);
    ASSERT_EQ(g_hubCategory, category);
    for (int i = 0; i < 10 && g_hubMenu.sel != row; ++i) tap(g_hubMenu.sel < row ? KEY_DOWN : KEY_UP);
    ASSERT_EQ(g_hubMenu.sel, row);
    tap(KEY_ENTER);
}

class HubTest : public ShellTest {
protected:
    WorldFixture world;
    EnvVar test{"VRLX_TEST", nullptr}, media{"VRLX_MEDIA", nullptr}, press{"VRLX_PRESS", nullptr};
    std::vector<int32_t> clubs;
    bool (*savedLoad)(const std::string&, LoadReport&) = g_slotLoadFn;

    void TearDown() override {
        g_hubHooks = HUB_HOOKS;
        g_slotLoadFn = savedLoad;
        resetHub();
        g_needAdvance = false;
        g_hubNotice.clear();
        g_hubNoticeShown.clear();
        g_hubCategory = 0;
        g_hubMenu = ListW{};
        g_drawQueue.clear();
        ShellTest::TearDown();
    }

    // The career: clubs[0] is the user's, in division `tier` (0 the top) of a
    // French pyramid; the league's six matchdays are at weeks 1, 7.5, 14, 20.5,
    // 27 and 33.5;
    // the date is `date`. This year's national-cup question is asked and its
    // season-start page shown; nothing is pending or due.
    void makeCareer(int tier = 0, double date = 1.0, int clubCount = 4) {
        clubs = addClubs(world, clubCount);
        for (int i = 0; i < clubCount; ++i) {
            Team& t = g_world.teams[clubs[i]];
            t.name = "Club " + std::to_string(i);
            t.shortName = "C" + std::to_string(i);
            t.strength = 50;
            for (int k = 0; k < 11; ++k) {
                Player p = ratedPlayer(squadPlaceId(clubs[i], k), k == 0 ? 0 : 1 + k % 3, 50 + k);
                p.name = "Joueur " + std::to_string(i) + "-" + std::to_string(k);
                p.age = 25;
                t.squad.push_back(p);
            }
        }
        Pyramid p = makePyramid("FRA", tier + 1);
        addPool(p, tier, 0, {clubs});
        p.pools[0].leagueComps = {0};
        g_career.pyramids = {p};
        Competition league;
        league.name = "Ligue test";
        league.shortName = "LT";
        league.kind = 1;
        league.setupLeague(clubs, 2, 1.0, 33.5, 1);
        g_career.season.competitions = {league};
        g_career.userTeam = clubs[0];
        g_career.season.controlledTeams = {clubs[0]};
        g_career.year = g_career.season.year = 2030;
        g_career.season.date = date;
        g_career.cdfAskYear = 2030;
        g_careerActive = true;
        resetHub();
        g_needAdvance = false;
        shownYear = 2030;
        g_screen = SCR_HUB;
    }
    // The user's first unplayed league fixture, made the pending one.
    std::pair<int, int> pendLeagueMatch() {
        const Competition& league = g_career.season.competitions[0];
        for (int m = 0; m < (int)league.matches.size(); ++m) {
            const MatchRes& r = league.matches[m];
            if (!r.played && (r.home == clubs[0] || r.away == clubs[0])) {
                g_pending = {0, m};
                return g_pending;
            }
        }
        return {-1, -1};
    }
    // Frames until the open dialog takes keys.
    void waitForDialog() {
        for (int i = 0; i < 30; ++i) frame();
    }
    // Frames until the open dialog takes keys, then its first (left) button.
    void answerFirst() {
        waitForDialog();
        ASSERT_TRUE(g_confirm.active);
        tap(KEY_LEFT);
        tap(KEY_ENTER);
        frame();
        ASSERT_FALSE(g_confirm.active);
    }
    // A left click at canvas (x, y), with `keys` held down in the same frame.
    void clickAt(float x, float y, std::initializer_list<int> keys = {}) {
        headlessMouseMove(x, y);
        frame();
        headlessMouseButton(MOUSE_BUTTON_LEFT, true);
        for (int k : keys) headlessKeyDown(k);
        frame();
        headlessMouseButton(MOUSE_BUTTON_LEFT, false);
        for (int k : keys) headlessKeyUp(k);
    }
};
