// A hand-made club career for the transfer market's tests (hub_fixture.h):
// the user's club managed, with cash to spend, in August; the market's state
// and the drawn-text recording forgotten at the end.
#pragma once

#include "app/club_screens/club_menu.h"
#include "app/club_screens/market_screen.h"
#include "app/club_screens/offers_screen.h"
#include "tests/app/drawn_texts.h"
#include "tests/app/hub_fixture.h"

class MarketCareerTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        makeCareer();
        g_career.mode = MODE_CLUB;
        g_career.manager.managerMode = 1;
        g_career.manager.cash = 100000;
    }
    void TearDown() override {
        drawn_texts::stop(scratch.file("none"), scratch.file("none.ini"));
        forgetNegotiation();
        g_mkList.clear();
        g_mkLW = g_offLW = ListW{};
        g_mkTab = 0;
        g_mkAfford = g_mkReal = g_mkFree = false;
        g_career.loans.clear();
        HubTest::TearDown();
    }
};
