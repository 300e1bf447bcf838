// The computer sporting director's test scenes on the real world: each runs
// 150 frames headless without input in French and in English, stays on its
// screen and leaves build/test-output/scene_<name>_<fr|en>.png; the English
// runs draw no French text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>

#include "app/club_screens/staff_screen.h"
#include "app/mode_screens/director_screen.h"
#include "app/test_harness.h"
#include "career/career.h"
#include "club/extensions/director.h"
#include "club/staff.h"
#include "platform/localization.h"
#include "tests/app/real_world_fixture.h"
#include "tests/app/scene_run_fixture.h"
#include "tests/support/env_var.h"
#include "world/rng.h"
#include "world/world.h"

namespace {

using namespace scene_run;

// One row of the scene table. The test body starts `scene`, checks `screen` and `dsPage` at once,
// runs `check` on the state the scene prepared, and only then starts the language and runs the
// frames, after which `dsPage` is compared again. `check` is called without a test for empty, and
// an empty std::function throws when called, so a row with nothing more to verify passes
// noDirectorCheck.
struct DirectorScene {
    const char* scene;
    const char* lang;
    const char* page;  // VRLX_DIRECTOR_PAGE, null unset
    int screen;        // the screen the scene shows
    int dsPage;        // the director's page
    std::function<void()> check;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DirectorScene. Without it a failing row would be printed as raw bytes.
void PrintTo(const DirectorScene& c, std::ostream* os) { *os << c.scene << "_" << c.lang; }

void noDirectorCheck() {}

void expectAmateurClub() { EXPECT_EQ(g_world.teams[g_career.userTeam].status, 2) << "a Départemental 1 club"; }

void targetOpened() {
    EXPECT_EQ(g_dsDetail, 0);
    EXPECT_FALSE(g_career.director.targets.empty()) << "the search found targets";
}

// A failed ASSERT leaves only this function; the two emptiness checks guard the [0] accesses after
// them. Level 2 is one below the 3 that "Tout déléguer" sets.
void negotiating() {
    const DirectorState& d = g_career.director;
    ASSERT_FALSE(d.targets.empty());
    for (int i = 0; i < DIRECTOR_DOMAINS; ++i) EXPECT_EQ(d.delegation[i], 2) << i;
    ASSERT_FALSE(d.negotiations.empty()) << "a file for the first target";
    EXPECT_EQ(d.negotiations[0].playerId, d.targets[0].playerId);
    EXPECT_EQ(d.negotiations[0].phase, 3) << "waiting for the coach";
}

void staffOnTheDirector() { EXPECT_EQ(g_stfRole, 7); }

class DirectorScenes : public SceneRun<DirectorScene> {
protected:
    // A row with a null page skips the setenv in the test body, so it counts on this member
    // leaving the variable unset at the start.
    EnvVar pageVar{"VRLX_DIRECTOR_PAGE", nullptr};

    void TearDown() override {
        g_dsPage = 0;
        g_dsDetail = -1;
        g_dsList = g_dsText = ListW{};
        SceneRun::TearDown();
    }
};

TEST_P(DirectorScenes, RunsFor150FramesOnItsScreen) {
    const DirectorScene& c = GetParam();
    buildWorld(0xD15EC7);
    // Has to come before appTestStart, because the page is already compared right after the start.
    // The final 1 overwrites a value that is already set.
    if (c.page) setenv("VRLX_DIRECTOR_PAGE", c.page, 1);
    appTestStart(c.scene);
    ASSERT_EQ(g_screen, c.screen);
    ASSERT_TRUE(g_careerActive);
    EXPECT_TRUE(g_career.directorEnabled());
    EXPECT_NE(g_career.director.profile.name[0], 0) << "the club has a director";
    EXPECT_EQ(g_dsPage, c.dsPage);
    c.check();
    ASSERT_TRUE(startLanguage(WORLD_NAMES | SEASON_NAMES, learnStaffCandidateNames));
    finishOn(c.screen, 0);
    EXPECT_EQ(g_dsPage, c.dsPage);
}

// Together the rows reach pages 0 to 9. "99" lands on DS_REQUEST just as "9" does, so a number
// past the end is held at the last page. The director-club and director-staff rows show another
// screen but still expect g_dsPage to follow the variable.
const std::vector<DirectorScene> DIRECTOR_SCENES = inBothLanguages<DirectorScene>({
    {"director", "fr", nullptr, SCR_DIRECTOR, DS_PROFILE, noDirectorCheck},
    {"director", "en", "1", SCR_DIRECTOR, DS_DELEGATION, noDirectorCheck},
    {"director-amateur", "fr", "2", SCR_DIRECTOR, DS_LIMITS, expectAmateurClub},
    {"director-amateur", "en", "9", SCR_DIRECTOR, DS_REQUEST, expectAmateurClub},
    {"director-detail", "", "4", SCR_DIRECTOR, DS_TARGETS, targetOpened},
    {"director-negotiation", "", nullptr, SCR_DIRECTOR, DS_FILES, negotiating},
    {"director-club", "fr", "3", SCR_CLUB_MENU, DS_REPORT, noDirectorCheck},
    {"director-club", "en", "8", SCR_CLUB_MENU, DS_STATUSES, noDirectorCheck},
    {"director-staff", "fr", "6", SCR_STAFF, DS_CONTRACTS, staffOnTheDirector},
    {"director-staff", "en", "99", SCR_STAFF, DS_REQUEST, staffOnTheDirector},
    {"directorX", "fr", "3", SCR_DIRECTOR, DS_REPORT, noDirectorCheck},
    {"directorX", "en", "8", SCR_DIRECTOR, DS_STATUSES, noDirectorCheck},
    {"director-pages", "fr", "7", SCR_DIRECTOR, DS_LOANS, noDirectorCheck},
    {"director-pages", "en", "6", SCR_DIRECTOR, DS_CONTRACTS, noDirectorCheck},
});

INSTANTIATE_TEST_SUITE_P(Director, DirectorScenes, ::testing::ValuesIn(DIRECTOR_SCENES), CaseName{});

}  // namespace
