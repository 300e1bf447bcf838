// The sporting-director career's test scenes on the real world: each runs 150
// frames headless without input in French and in English, stays on its
// screen and leaves build/test-output/scene_<name>_<fr|en>.png; the English
// runs draw no French text. The supporters round trip ends the run with
// status 10 when the hub or the supporters screen breaks it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>

#include "app/career_screens/hub.h"
#include "app/career_screens/sporting_hub.h"
#include "app/matchday/match_screen.h"
#include "app/mode_screens/sporting_new.h"
#include "app/screens.h"
#include "app/test_harness.h"
#include "career/career.h"
#include "club/extensions/sporting.h"
#include "match/match.h"
#include "platform/localization.h"
#include "tests/app/career_screens_state.h"
#include "tests/app/real_world_fixture.h"
#include "tests/app/scene_run_fixture.h"
#include "tests/support/env_var.h"
#include "world/rng.h"
#include "world/world.h"
#include "world/world_tables.h"

namespace {

using namespace scene_run;

struct SportingScene {
    const char* scene;
    const char* lang;
    const char* page;  // VRLX_SPORTING_PAGE, null unset
    int screen;        // the screen the scene shows
    int sdPage;        // the hub's page
    std::function<void()> check;
};

void PrintTo(const SportingScene& c, std::ostream* os) { *os << c.scene << "_" << c.lang; }

// The scene's director at his club, with a post.
void atTheTopClub() {
    const SportingCareer& s = g_career.sporting;
    EXPECT_EQ(s.attached, 1);
    EXPECT_EQ(g_world.teams[g_career.userTeam].status, 0) << "a professional club";
    EXPECT_EQ(std::string(s.profile.lastName), "Morvan");
    EXPECT_EQ(s.profile.reputation, 65);
    EXPECT_EQ(s.profile.experience, 15);
    EXPECT_EQ(s.profile.background, 3);
    EXPECT_GE(g_pending.first, 0) << "the next match is pending";
}

void atTheAmateurClub() {
    EXPECT_EQ(g_world.teams[g_career.userTeam].status, 2) << "a Départemental 1 club";
    EXPECT_EQ(g_career.sporting.profile.reputation, 15);
    EXPECT_EQ(g_career.sporting.attached, 1);
}

void theCreationForm() {
    EXPECT_FALSE(g_careerActive);
    EXPECT_EQ(g_sdNew.age, 35);
    EXPECT_EQ(g_sdTyping, -1);
}

void withoutAClub() {
    const SportingCareer& s = g_career.sporting;
    EXPECT_EQ(s.active, 1);
    EXPECT_EQ(s.attached, 0);
    EXPECT_FALSE(s.jobs.empty()) << "offers to apply for";
    EXPECT_EQ(g_pending.first, -1) << "the calendar stands still without a post";
    EXPECT_LT(g_career.season.date, 1.0) << "no match played";
}

// The running match of the club's next fixture, played by the computer only.
void watched() {
    ASSERT_NE(g_match, nullptr);
    for (int slot = 0; slot < 6; ++slot) EXPECT_LT(g_match->setup.control[slot], 0) << slot;
    EXPECT_LT(g_match->setup.managedSide, 0);
    const MatchRes& r = g_career.season.competitions[g_pending.first].matches[g_pending.second];
    EXPECT_EQ(g_match->setup.home, r.home);
    EXPECT_EQ(g_match->setup.away, r.away);
}

void paused() {
    watched();
    EXPECT_TRUE(g_paused);
    EXPECT_EQ(g_pauseMenu, 0);
}

class SportingScenes : public SceneRun<SportingScene> {
protected:
    EnvVar pageVar{"VRLX_SPORTING_PAGE", nullptr};

    void TearDown() override {
        g_paused = false;
        g_pauseMenu = 0;
        resetSportingHub();
        g_careerActive = false;
        SceneRun::TearDown();
    }
};

TEST_P(SportingScenes, RunsFor150FramesOnItsScreen) {
    const SportingScene& c = GetParam();
    buildWorld(0x5D0C);
    if (c.page) setenv("VRLX_SPORTING_PAGE", c.page, 1);
    appTestStart(c.scene);
    ASSERT_EQ(g_screen, c.screen);
    if (c.screen != SCR_SPORTING_NEW) {
        ASSERT_TRUE(g_careerActive);
        EXPECT_EQ(g_sdPage, c.sdPage);
    }
    c.check();
    ASSERT_TRUE(startLanguage(WORLD_NAMES | SEASON_NAMES, [&c] {
        // The directors of the scenes and the creation form's default names.
        for (const char* name : {"Julien", "Morvan", "Thomas", "Moreau"}) english_check::g_nameWords.insert(name);
        // A screen still to come shows its function's name on its stand-in.
        english_check::g_nameWords.insert(screenEntry(c.screen)->name);
        learnNationNames();
        for (const SportingAgent& a : g_career.sporting.agents) learnWords(a.name);
    }));
    finishOn(c.screen);
    if (c.screen == SCR_SPORTING) {
        EXPECT_EQ(g_sdPage, c.sdPage);
    }
}

const std::vector<SportingScene> SPORTING_SCENES = inBothLanguages<SportingScene>({
    {"sporting", "fr", nullptr, SCR_SPORTING, 0, atTheTopClub},
    {"sporting", "en", "16", SCR_SPORTING, 16, atTheTopClub},
    {"sportingX", "fr", "7", SCR_SPORTING, 7, atTheTopClub},
    {"sporting-amateur", "fr", "1", SCR_SPORTING, 1, atTheAmateurClub},
    {"sporting-amateur", "en", "18", SCR_SPORTING, 18, atTheAmateurClub},
    {"sporting-new", "", nullptr, SCR_SPORTING_NEW, 0, theCreationForm},
    {"sporting-jobs", "fr", nullptr, SCR_SPORTING, 17, withoutAClub},
    {"sporting-jobs", "en", "3", SCR_SPORTING, 17, withoutAClub},
    {"sporting-supporters", "fr", nullptr, SCR_SPORTING, 0, atTheTopClub},
    {"sporting-supporters", "en", "9", SCR_SPORTING, 0, atTheTopClub},
    {"sporting-match", "", nullptr, SCR_MATCH, 0, watched},
    {"sporting-pause", "", nullptr, SCR_MATCH, 0, paused},
    {"sporting-half", "", nullptr, SCR_HALFTIME, 0, watched},
});

INSTANTIATE_TEST_SUITE_P(Sporting, SportingScenes, ::testing::ValuesIn(SPORTING_SCENES), CaseName{});

// The supporters round trip with stand-ins for the hub and the supporters
// screen: the scene goes on only when page 20 leads to the supporters, their
// back leads to the hub and the hub then stays.
int s_supportersBack = SCR_SPORTING;   // where the stand-in supporters' back leads
void hubStandIn() {
    if (g_sdPage != 20) return;
    g_sdPage = 0;
    g_screen = SCR_SUPPORTERS;
}
void hubStuck() {}
void supportersStandIn() {
    if (IN.back) g_screen = s_supportersBack;
}

class SportingSupportersTrip : public RealWorldShellTest {
protected:
    ScreenEntry hub = g_screens[SCR_SPORTING], supporters = g_screens[SCR_SUPPORTERS];

    void TearDown() override {
        g_screens[SCR_SPORTING] = hub;
        g_screens[SCR_SUPPORTERS] = supporters;
        s_supportersBack = SCR_SPORTING;
        g_career.sporting = SportingCareer{};
        g_careerActive = false;
        RealWorldShellTest::TearDown();
    }
};

TEST_F(SportingSupportersTrip, GoesOnOnlyWhenTheTripComesBackToTheHub) {
    g_world.build();
    struct Case {
        const char* what;
        void (*hub)();
        int back;            // the supporters' back leads there
        const char* fail;    // the message of status 10, null: the scene goes on
    };
    const Case cases[] = {
        {"a hub that stays on page 20", hubStuck, SCR_SPORTING, "FAIL DS supporter navigation"},
        {"a supporters back that leads elsewhere", hubStandIn, SCR_HUB, "FAIL DS supporter return loop"},
        {"a round trip", hubStandIn, SCR_SPORTING, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_screens[SCR_SPORTING].run = c.hub;
        g_screens[SCR_SPORTING].runDt = nullptr;
        g_screens[SCR_SUPPORTERS].run = supportersStandIn;
        g_screens[SCR_SUPPORTERS].runDt = nullptr;
        s_supportersBack = c.back;
        if (c.fail) {
            EXPECT_EXIT(appTestStart("sporting-supporters"), ::testing::ExitedWithCode(10), c.fail);
        } else {
            appTestStart("sporting-supporters");
            EXPECT_EQ(g_screen, SCR_SPORTING);
            EXPECT_EQ(g_sdPage, 0);
        }
    }
}

}  // namespace
