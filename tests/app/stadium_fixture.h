// The stadium screen's tests: a hand-made managed club career shown on one
// tab of the screen, clicks on buttons by their rectangles, the confirm
// dialog answered by keys, and the texts drawn recorded.
#pragma once

#include <gtest/gtest.h>

#include "app/club_screens/club_menu.h"
#include "app/club_screens/stadium_screen.h"
#include "app/confirm.h"
#include "club/gate.h"
#include "club/manager.h"
#include "club/stadium.h"
#include "tests/app/drawn_texts.h"
#include "tests/app/hub_fixture.h"

inline constexpr Color PIP_ON{110, 230, 120, 255};

class StadiumScreen : public HubTest {
protected:
    void TearDown() override {
        drawn_texts::stop(scratch.file("none"), scratch.file("none.ini"));
        g_stTab = g_stSel = 0;
        g_stScreen = StadiumScreenState{};
        g_lastGate = LastGate{};
        HubTest::TearDown();
    }
    // A managed career of a professional club with 1000 k EUR in a municipal
    // stadium: a main stand of seats with VIP boxes, a covered facing stand,
    // a terrace behind each goal; no works running, the town hall allowing
    // 500 more places. The stadium screen is shown on `tab` for one frame.
    StadiumInfo& openStadium(int tab = 0) {
        makeCareer();
        g_career.mode = MODE_CLUB;
        ManagerState& m = g_career.manager;
        m = ManagerState{};
        m.managerMode = 1;
        m.cash = 1000;
        m.projects.clear();
        Team& t = g_world.teams[clubs[0]];
        t.status = 0;
        StadiumInfo s;
        s.initialised = 1;
        const int places[NUM_STANDS][3] = {{6000, 200, 1}, {5000, 0, 2}, {3000, 0, 0}, {2500, 0, 0}};
        for (int i = 0; i < NUM_STANDS; ++i) {
            s.stands[i].capacity = places[i][0];
            s.stands[i].vipSeats = places[i][1];
            s.stands[i].comfort = (uint8_t)places[i][2];
        }
        s.supporters = 9000;
        s.authorisedPlaces = 500;
        t.stadiumInfo = s;
        g_confirm = Confirm{};
        g_toast.clear();
        g_lastGate = LastGate{};
        g_stTab = tab;
        g_screen = SCR_STADIUM;
        frame();
        return t.stadiumInfo;
    }
    // Clicks the centre of a button drawn at (x, y) w by h.
    void clickButton(int x, int y, int w, int h) { clickAt((float)(x + w / 2), (float)(y + h / 2)); }
    // Waits for the open dialog, then chooses its first ("Lancer") or second button by keys.
    void answer(bool first) {
        ASSERT_TRUE(g_confirm.active);
        waitForDialog();
        if (first) tap(KEY_LEFT);
        tap(KEY_ENTER);
        ASSERT_FALSE(g_confirm.active);
        frame();  // the chosen action has run
    }
    void recordTexts() {
        ASSERT_NO_FATAL_FAILURE(drawn_texts::start(scratch.file("cat"), scratch.file("lang.ini")));
        frame();
    }
};
