// The test scenes of the screens before a game starts (career options,
// managers editor, league mode, custom competition) on the real world: each runs 150 frames
// headless without input in French and in English, stays on its screen and
// leaves build/test-output/scene_<name>_<fr|en>.png. Then the run visits what
// the scene alone does not show (every row and help text of the options, a
// profile in the editor, every listed league, each format and model of the
// custom competition), leaving
// scene_<name>_visited_<fr|en>.png, and the English runs draw no French text.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/matchday/managers.h"
#include "app/matchday/menu_links.h"
#include "app/mode_screens/career_opt.h"
#include "app/mode_screens/custom_comp.h"
#include "app/mode_screens/league_mode.h"
#include "app/screens.h"
#include "app/test_harness.h"
#include "platform/localization.h"
#include "tests/app/mode_screens_state.h"
#include "tests/app/real_world_fixture.h"
#include "tests/app/scene_run_fixture.h"
#include "world/world.h"

namespace {

using namespace scene_run;

class ModeScenes;

struct ModeScene {
    const char* scene;
    const char* lang;
    int screen;
    std::function<void(ModeScenes&)> visit;   // after the picture: what the scene does not show
};

class ModeScenes : public SceneRun<ModeScene> {
protected:
    void SetUp() override {
        SceneRun::SetUp();
        resetManagersState();
        resetCustomCompState();
    }
    void TearDown() override {
        resetManagersState();
        g_optMode = 2;
        g_optNoSack = false;
        g_optBudget = 1;
        g_optRules = Career::Opts();
        g_newTeam = -1;
        g_newBack = 0;
        g_coptLW = ListW{};
        g_lmLW = ListW{};
        resetCustomCompState();
        SceneRun::TearDown();
    }

public:
    // Every row of the options with its help text, each value of the mode,
    // budget and manager rows, and the rows of a club outside France.
    void everyOption() {
        ManagerDef m;
        m.name = "Alex Martin";
        g_managers.push_back(m);
        for (int club : {g_newTeam, otherNationClub()}) {
            g_newTeam = club;
            g_coptLW = ListW{0, 0, -1.0f};
            frame();
            for (int row = 0; row < COPT_BACK_ROW; ++row) {
                for (int i = 0; i < 3; ++i) tap(KEY_RIGHT);
                tap(KEY_DOWN);
            }
            ASSERT_EQ(g_screen, SCR_CAREER_OPT);
        }
        g_managers.clear();
        frame();   // the manager row with no profile
    }
    // A profile listed (chosen), then open in the editor on each row, its
    // name and birth place typed.
    void aProfile() {
        ManagerDef m;
        m.name = "Alex Martin";
        g_managers.push_back(m);
        g_managerSel = 0;
        frame();
        tap(KEY_ENTER);   // the profile, into the editor
        ASSERT_EQ(g_mgEdit, 0);
        for (int row = 0; row < 12; ++row) {
            if (row >= 1 && row <= 9) tap(KEY_RIGHT);
            tap(KEY_DOWN);
        }
        g_mgLW = ListW{7, 0, -1.0f};
        tap(KEY_ENTER);   // the birth place typed
        ASSERT_TRUE(g_mgTyping);
        tap(KEY_ENTER);
        frame();
        ASSERT_EQ(g_screen, SCR_MANAGERS);
    }
    // Each format with its rows and course, each model, the name typed, an
    // empty list, the toasts of the team rows.
    void everyFormat() {
        for (int f = 0; f < 4; ++f) {
            g_cdef.format = f;
            g_cdef.bestThirds = f == 2;
            for (int row = 0; row < 26; ++row) tap(KEY_DOWN);
        }
        g_customLW = ListW{1, 0, -1.0f};
        for (int preset = 0; preset < NUM_CUSTOM_PRESETS; ++preset) tap(KEY_RIGHT);
        g_customLW = ListW{0, 0, -1.0f};
        tap(KEY_ENTER);
        ASSERT_TRUE(g_cdefTyping);
        frame();
        tap(KEY_ENTER);
        for (int id : {CROW_FILL, CROW_EMPTY, CROW_LAUNCH, CROW_FILL}) {
            const std::vector<CustomRow> rows = customRows();
            for (int i = 0; i < (int)rows.size(); ++i)
                if (rows[i].id == id) g_customLW = ListW{i, 0, -1.0f};
            tap(KEY_ENTER);
            for (int f = 0; f < 5; ++f) frame();
        }
        ASSERT_EQ(g_screen, SCR_CUSTOM);
    }
    // Every listed league drawn, top to bottom.
    void everyLeague() {
        const int rows = (int)leagueRows().size();
        for (int i = 0; i < rows; ++i) tap(KEY_DOWN);
        ASSERT_EQ(g_screen, SCR_LEAGUE_MODE);
    }

private:
    // A men's first team of another nation than France.
    static int otherNationClub() {
        for (int t = g_world.firstClub; t < (int)g_world.teams.size(); ++t)
            if (g_world.teams[t].kind == 1 && g_world.teams[t].parent < 0 && !coptFrench(t) && g_world.teams[t].nation >= 0)
                return t;
        return g_newTeam;
    }
};

TEST_P(ModeScenes, RunsFor150FramesOnItsScreen) {
    const ModeScene& c = GetParam();
    buildWorld();
    appTestStart(c.scene);
    ASSERT_EQ(g_screen, c.screen);
    ASSERT_TRUE(startLanguage(WORLD_NAMES | LEAGUE_NAMES, [] { learnWords("Alex Martin"); }));
    runFrames();
    EXPECT_EQ(g_screen, c.screen) << "no input: the scene stays on its screen";
    savePicture();
    c.visit(*this);
    runFrames(30);   // the highlight settles
    savePicture(std::string(c.scene) + "_visited");
    expectNoFrench(0);
}

const std::vector<ModeScene> MODE_SCENES = inBothLanguages<ModeScene>({
    {"careeropt", "", SCR_CAREER_OPT, &ModeScenes::everyOption},
    {"copt", "", SCR_CAREER_OPT, &ModeScenes::everyOption},
    {"managers", "", SCR_MANAGERS, &ModeScenes::aProfile},
    {"leaguemode", "", SCR_LEAGUE_MODE, &ModeScenes::everyLeague},
    {"customcomp", "", SCR_CUSTOM, &ModeScenes::everyFormat},
    {"custom", "", SCR_CUSTOM, &ModeScenes::everyFormat},
});

INSTANTIATE_TEST_SUITE_P(Modes, ModeScenes, ::testing::ValuesIn(MODE_SCENES), CaseName{});

}  // namespace
