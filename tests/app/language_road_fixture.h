// Roads of a club career on the real world run once in French and once in
// English (the parameter, "fr" or "en"), where what the English run draws
// may not stay in French: the career of a club managed by "Camille Vernier",
// hub entries chosen by keys, the season's invitation answered.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/career_screens/hub.h"
#include "app/career_screens/hub_view.h"
#include "career/career.h"
#include "platform/localization.h"
#include "tests/app/real_world_fixture.h"
#include "tests/app/scene_run_fixture.h"
#include "world/world.h"

// The metropolitan French pyramid's Ligue 3 clubs.
inline std::vector<int> ligue3Clubs() {
    for (const Pyramid& p : g_basePyramids) {
        if (p.key != "FRA" || p.region >= 0) continue;
        const int pool = p.poolIndex(2, 0);
        if (pool >= 0) return p.pools[pool].teams;
    }
    return {};
}

class LanguageRoad : public RealWorldShellTest, public ::testing::WithParamInterface<const char*> {
protected:
    std::string lang;

    void SetUp() override {
        RealWorldShellTest::SetUp();
        lang = GetParam();
    }
    bool english() const { return lang == "en"; }

    // A new club career of `club` in 2026, managed by Camille Vernier.
    static void newCareer(int club) {
        g_careerActive = true;
        g_career.newClubCareer(club, 2026);
        g_career.managerName = "Camille Vernier";
    }
    // In the English run: English selected, the world's names and the
    // manager's learnt, and every piece the catalogue misses kept from here
    // on when `check`, or from the first checked(true). Nothing to do in
    // French. False when English cannot be selected.
    [[nodiscard]] bool startEnglish(bool check) {
        if (!english()) return true;
        if (!scene_run::selectEnglish(scene_run::WORLD_NAMES)) return false;
        english_check::g_nameWords.insert({"Camille", "Vernier"});
        if (check) i18n::setMissHook(english_check::recordMiss);
        return true;
    }
    // In the English run, what is drawn from now on is checked or not.
    void checked(bool on) {
        if (english()) i18n::setMissHook(on ? english_check::recordMiss : nullptr);
    }
    // The English run drew nothing in French, the names of `relearn` learnt
    // again first.
    void expectNoFrench(unsigned relearn) {
        if (english()) scene_run::expectNothingInFrench(relearn);
    }
    void choose(int category, int row) { chooseHubEntry([this](int key) { tap(key); }, category, row); }
    // The hub opened afresh on the career, its menu at the top.
    static void openTheHub() {
        resetHub();
        g_hubNotice.clear();
        g_hubNoticeShown.clear();
        g_hubCategory = 0;
        g_hubMenu = ListW{};
        g_screen = SCR_HUB;
    }
    // The season's radio or television invitation: three answers, the
    // report, the hub.
    void answerInvitation() {
        for (int step = 0; step < 3; ++step) {
            for (int i = 0; i < 20; ++i) frame();
            tap(KEY_ONE + step);
            for (int i = 0; i < 20; ++i) frame();
            tap(KEY_ENTER);
        }
        for (int i = 0; i < 20; ++i) frame();
        tap(KEY_ENTER);
        ASSERT_EQ(g_screen, SCR_HUB);
    }
};
