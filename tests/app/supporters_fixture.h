// The supporters screens' tests: the hub fixture's French league of four
// clubs in a plain club career whose supporters are made and have run their
// season-ticket campaigns, and helpers that open the supporters screen or the
// party on a chosen event.
#pragma once

#include <cstring>
#include <string>

#include "app/club_screens/club_menu.h"
#include "app/mode_screens/supporters_screen.h"
#include "club/extensions/supporters.h"
#include "tests/app/drawn_texts.h"
#include "tests/app/hub_fixture.h"

class SupportersTest : public HubTest {
protected:
    void TearDown() override {
        g_supClub = -1;
        g_supBack = SCR_CLUB_MENU;
        g_supPage = 0;
        g_supRows = g_supLines = ListW{};
        g_supParty = -1;
        g_supPartyBack = SCR_HUB;
        HubTest::TearDown();
    }

    // The league career with every club's supporters made and campaigned.
    void makeFans() {
        makeCareer();
        g_career.supportersInit();
        for (int club : clubs) g_career.supportersCampaign(club, false);
    }
    SupporterProfile& fans(int i) { return g_career.supporters.profiles.at(clubs[i]); }

    // An event of the club's supporters, appended as the newest.
    static SupporterEvent& addEvent(SupporterProfile& p, int kind, int year, const std::string& text, int shown = 0) {
        SupporterEvent e;
        e.eventKind = kind;
        e.year = year;
        e.shown = shown;
        e.text = text.substr(0, 179);
        p.events.push_back(e);
        return p.events.back();
    }

    // The supporters screen on `club`, tab `tab`, as its openers leave it.
    void openSupporters(int club, int tab = 0, int back = SCR_CLUB_MENU) {
        g_supClub = club;
        g_supBack = back;
        g_supPage = tab;
        g_supRows = g_supLines = ListW{};
        g_screen = SCR_SUPPORTERS;
    }
    // The party of the user club's event `event`.
    void openParty(int event, int back = SCR_HUB) {
        g_supParty = event;
        g_supPartyBack = back;
        g_screen = SCR_SUPPORTER_PARTY;
    }
    // One frame whose drawn texts are kept for drawn_texts::drawn.
    void recordFrame() {
        drawn_texts::start(scratch.file("zz"), scratch.file("zz.ini"));
        frame();
        drawn_texts::stop(scratch.file("none"), scratch.file("none.ini"));
    }
};
