// A French third-tier club's career on the real world, played from its hub
// through the shell's frame by injected input only: a match played when the
// hub wants a press conference (the conference, an answer, on to the set-up),
// then the matches simulated up to the season's first radio or television
// invitation, answered question by question to its report and back to the
// hub. Pictures: build/test-output/press_road_<lang>.png, media_road_<lang>.png.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/career_screens/hub.h"
#include "app/career_screens/hub_checks.h"
#include "app/career_screens/hub_view.h"
#include "app/confirm.h"
#include "app/media/media_invite.h"
#include "app/media/press.h"
#include "platform/localization.h"
#include "tests/app/hub_fixture.h"
#include "tests/app/language_road_fixture.h"
#include "tests/app/real_world_fixture.h"
#include "world/rng.h"
#include "world/world.h"

namespace {

class PressMediaRoad : public LanguageRoad {
protected:
    void wait() {
        for (int i = 0; i < 20; ++i) frame();
    }
    // The pages after a simulated match, the draws, awards and clippings,
    // each confirmed until the hub is back.
    void backToHub() {
        for (int guard = 0; guard < 40 && g_screen != SCR_HUB; ++guard) {
            wait();
            tap(KEY_ENTER);
        }
        ASSERT_EQ(g_screen, SCR_HUB);
    }
};

TEST_P(PressMediaRoad, AConferenceThenAnInvitation) {
    scene_run::buildWorld();
    const std::vector<int> clubs = ligue3Clubs();
    ASSERT_FALSE(clubs.empty());
    const int club = clubs[0];
    g_rng = Rng(0x5EA5);
    g_career = Career();
    newCareer(club);
    SetRandomSeed(11);
    ASSERT_TRUE(startEnglish(true));
    resetHub();
    g_screen = SCR_HUB;
    frame();
    ASSERT_EQ(g_screen, SCR_SEASON_START);
    tap(KEY_ENTER);

    // Simulated matches up to one the hub holds a conference for.
    bool pressHeld = false, mediaShown = false;
    for (int step = 0; step < 400 && !mediaShown; ++step) {
        if (g_screen != SCR_HUB) {
            if (g_screen == SCR_MEDIA) break;
            ASSERT_NO_FATAL_FAILURE(backToHub());
            continue;
        }
        frame();
        if (g_confirm.active) {
            tap(KEY_ENTER);
            continue;
        }
        if (g_screen != SCR_HUB) continue;
        const auto [c, m] = hubPending();
        if (c < 0) continue;
        if (!pressHeld && pressWanted(c, m)) {
            ASSERT_NO_FATAL_FAILURE(choose(0, 0));   // MATCH, "Jouer le match"
            ASSERT_EQ(g_screen, SCR_PRESS);
            wait();
            save(("press_road_" + lang).c_str());
            tap(KEY_TWO);
            ASSERT_EQ(g_pressA, 1);
            EXPECT_EQ(g_career.season.news.back().rfind("Presse : " + g_world.teams[club].name + " - Confiant avant ", 0),
                      0u)
                << g_career.season.news.back();
            wait();
            click(320, 318);   // "Aller à l'avant-match"
            ASSERT_EQ(g_screen, SCR_SETUP);
            ASSERT_FALSE(pressWanted(c, m)) << "held once";
            pressHeld = true;
            tap(KEY_ESCAPE);
            for (int i = 0; i < 5 && g_screen != SCR_HUB; ++i) tap(KEY_ESCAPE);
            ASSERT_EQ(g_screen, SCR_HUB);
            continue;
        }
        ASSERT_NO_FATAL_FAILURE(choose(0, 1));   // "Simuler le match"
    }
    EXPECT_TRUE(pressHeld);

    // The first invitation of the season, from week 13.
    ASSERT_EQ(g_screen, SCR_MEDIA) << "week " << g_career.season.date;
    EXPECT_GE(g_career.season.date, 13.0);
    EXPECT_EQ(g_mediaKind, 2) << "a third-tier club: a regional television";
    const int64_t cash = g_career.manager.cash;
    for (int step = 0; step < 3; ++step) {
        wait();
        tap(KEY_ONE + step);
        ASSERT_EQ(g_mediaA, step);
        if (step == 1) save(("media_road_" + lang).c_str());
        wait();
        tap(KEY_ENTER);
        ASSERT_EQ(g_mediaStep, step + 1);
    }
    wait();
    tap(KEY_ENTER);
    EXPECT_EQ(g_screen, SCR_HUB);
    EXPECT_EQ(g_career.manager.cash, cash + 4);
    EXPECT_EQ(g_career.season.news.back(), "Médias : l'entraîneur de " + g_world.teams[club].name + " invité de « " +
                                               g_mediaShow + " » (" + g_mediaChannel + ").");
    expectNoFrench(scene_run::WORLD_NAMES);
}

INSTANTIATE_TEST_SUITE_P(Hub, PressMediaRoad, ::testing::Values("fr", "en"));

}  // namespace
