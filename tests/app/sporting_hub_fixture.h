// Hand-made sporting-director careers for the hub's tests: the hub fixture's
// French league, the director "Paul Durand" (reputation 40, experienced) at
// the user's club with its head coach, or without a post.
#pragma once

#include <cstring>

#include "app/career_screens/sporting_hub.h"
#include "club/extensions/sporting_ops.h"
#include "tests/app/hub_fixture.h"

class SportingHubTest : public HubTest {
protected:
    void TearDown() override {
        g_career.sporting = SportingCareer{};
        g_sdPageKeys = false;
        HubTest::TearDown();
    }

    // The career of makeCareer run by the director; `attached` false leaves
    // him without a post, with `statusText` as his departure text. The hub
    // is open on page `page` and no calendar advance is asked.
    void makeSportingCareer(bool attached = true, int page = 0, int tier = 0) {
        makeCareer(tier);
        SportingCareer& sc = g_career.sporting;
        sc = SportingCareer{};
        sc.active = 1;
        std::strcpy(sc.profile.firstName, "Paul");
        std::strcpy(sc.profile.lastName, "Durand");
        sc.profile.reputation = 40;
        sc.profile.experience = 2;
        sc.profile.background = 1;
        sc.profile.nation = World::nationIndex("FRA");
        if (attached) {
            sportingAttach(g_career, clubs[0]);
        } else {
            std::strcpy(sc.statusText, "Démission immédiate.");
        }
        openSportingHub();
        g_sdPage = page;
        g_sdNav.sel = page;
        g_needAdvance = false;
    }
};
