// The test scenes of the French regional and district leagues and of a club
// of another country, on the real world: each builds its club career as the
// program does, runs 150 frames headless without input in French and in
// English and leaves build/test-output/scene_<name>_<fr|en>.png; the English
// runs draw no French text. A league or a country the world lacks leaves the
// program as it was. One test case a run, so that CTest runs them side by side.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "app/career_screens/comp_view.h"
#include "app/career_screens/comps_screens.h"
#include "app/career_screens/hub.h"
#include "app/career_screens/season_end.h"
#include "app/mode_screens/career_opt.h"
#include "app/test_harness.h"
#include "career/career.h"
#include "platform/localization.h"
#include "tests/app/real_world_fixture.h"
#include "tests/app/scene_run_fixture.h"
#include "tests/support/env_var.h"
#include "world/geography.h"
#include "world/pyramid.h"
#include "world/rng.h"
#include "world/text.h"
#include "world/world.h"
#include "world/world_tables.h"

namespace {

using namespace scene_run;

struct RegionalScene {
    const char* scene;
    const char* lang;
    const char* country;  // VRLX_COUNTRY, null unset
    int screen;           // the screen the scene opens
    int after;            // the screen 150 frames without input leave
    std::function<void()> check;  // the state the scene builds
};

void PrintTo(const RegionalScene& c, std::ostream* os) { *os << c.scene << "_" << c.lang; }

int frenchPyramidIndex() { return seniorPyramidOf(g_basePyramids, "FRA"); }

// The French league of that tier and area is shown on its first page, the
// user's club its first team.
void showsLeague(int tier, int key) {
    const Pyramid& france = g_basePyramids[frenchPyramidIndex()];
    const int pool = france.poolIndex(tier, key);
    ASSERT_GE(pool, 0) << "the real world has the league";
    EXPECT_EQ(g_career.userTeam, france.pools[pool].teams[0]);
    const Pyramid& own = g_career.pyramids[seniorPyramidOf(g_career.pyramids, "FRA")];
    const Pool& league = own.pools[own.poolIndex(tier, key)];
    ASSERT_FALSE(league.leagueComps.empty());
    EXPECT_EQ(g_cv, league.leagueComps[0]);
    const Competition& shown = g_career.season.competitions[g_cv];
    EXPECT_EQ(g_cvStage, shown.stages.empty() ? -1 : 0);
    EXPECT_EQ(g_cvGroup, 0);
    EXPECT_EQ(g_cvMode, 0);
    EXPECT_EQ(g_cvRound, -1);
    EXPECT_EQ(g_cvLW.sel, 0);
    EXPECT_EQ(g_career.tierOfTeam(g_career.userTeam), tier);
}

void inRegion(int tier, int region) { showsLeague(tier, region); }
void inDistrict(int tier, const char* district) {
    const int d = districtIndex(sanitize(district));
    ASSERT_GE(d, 0) << district;
    showsLeague(tier, d);
}

// The first team of the top league of the country, its last pyramid deciding.
int topClubOf(const char* code) {
    int club = -1;
    for (const Pyramid& p : g_basePyramids) {
        if (p.key != code) continue;
        for (const Pool& pool : p.pools)
            if (pool.tier == 0 && !pool.teams.empty()) {
                club = pool.teams[0];
                break;
            }
    }
    return club;
}

void optionsOfTopClub(const char* code) {
    ASSERT_GE(topClubOf(code), 0);
    EXPECT_EQ(g_newTeam, topClubOf(code));
    EXPECT_EQ(g_newBack, 0);
    EXPECT_EQ(g_coptLW.sel, COPT_START_ROW);
}

// A club career of the country's top club with the private-life preset.
void careerOfTopClub(const char* code) {
    ASSERT_TRUE(g_careerActive);
    ASSERT_GE(topClubOf(code), 0);
    EXPECT_EQ(g_career.userTeam, topClubOf(code));
    EXPECT_EQ(g_world.teams[g_career.userTeam].nation, World::nationIndex(code));
    EXPECT_EQ(g_career.opts[OPT_NO_MANAGER_LIFE], 0);
    EXPECT_EQ(g_career.opts[OPT_NO_BRIBES], 0);
    EXPECT_FALSE(g_needAdvance);
}

void regionalSeasonOver() {
    careerOfTopClub("GER");
    EXPECT_TRUE(g_career.season.finished);
    EXPECT_EQ(seTab, 0);
}

void openRegionalBrowser(int category) {
    careerOfTopClub("GER");
    EXPECT_EQ(g_compsCat, category);
    EXPECT_EQ(g_compsSub, 0);
}

class RegionalScenes : public SceneRun<RegionalScene> {
protected:
    EnvVar countryVar{"VRLX_COUNTRY", nullptr};

    void TearDown() override {
        g_cv = -1;
        g_cvStage = g_cvGroup = g_cvMode = 0;
        g_cvRound = -1;
        g_cvLW = g_coptLW = ListW{};
        g_newTeam = -1;
        g_newBack = 0;
        g_compsCat = g_compsSub = 0;
        seTab = 0;
        g_careerActive = false;
        SceneRun::TearDown();
    }
};

TEST_P(RegionalScenes, RunsFor150FramesOnItsScreen) {
    const RegionalScene& c = GetParam();
    EnvVar run{"VRLX_TEST", c.scene};   // as the program runs it
    buildWorld(0xB2E7A6);
    if (c.country) setenv("VRLX_COUNTRY", c.country, 1);
    appTestStart(c.scene);
    ASSERT_EQ(g_screen, c.screen);
    c.check();
    ASSERT_TRUE(startLanguage(WORLD_NAMES | LEAGUE_NAMES | (g_careerActive ? (unsigned)SEASON_NAMES : 0u), learnNationNames));
    finishOn(c.after, WORLD_NAMES, "no input");
}

const std::vector<RegionalScene> REGIONAL_SCENES = inBothLanguages<RegionalScene>({
    {"bretagne", "", nullptr, SCR_COMP_VIEW, SCR_COMP_VIEW, [] { inRegion(5, 7); }},
    {"normandie", "", nullptr, SCR_COMP_VIEW, SCR_COMP_VIEW, [] { inRegion(5, 3); }},
    {"officialreg", "", nullptr, SCR_COMP_VIEW, SCR_COMP_VIEW, [] { inRegion(5, 6); }},
    {"finistere", "", nullptr, SCR_COMP_VIEW, SCR_COMP_VIEW, [] { inDistrict(9, "Finistère"); }},
    {"officialdist", "", nullptr, SCR_COMP_VIEW, SCR_COMP_VIEW, [] { inDistrict(8, "Maine-et-Loire"); }},
    {"nation-options", "fr", nullptr, SCR_CAREER_OPT, SCR_CAREER_OPT, [] { optionsOfTopClub("GER"); }},
    {"nation-options", "en", "ESP", SCR_CAREER_OPT, SCR_CAREER_OPT, [] { optionsOfTopClub("ESP"); }},
    // The season-end page hands over to the league's awards first.
    {"nation-end", "", nullptr, SCR_SEASON_END, SCR_SEASON_AWARDS, regionalSeasonOver},
    // The hub hands over to the season's first page.
    {"nation-hub", "fr", nullptr, SCR_HUB, SCR_SEASON_START, [] { careerOfTopClub("GER"); }},
    {"nation-hub", "en", "ENG", SCR_HUB, SCR_SEASON_START, [] { careerOfTopClub("ENG"); }},
    {"nation-cup", "", nullptr, SCR_COMPS, SCR_COMPS, [] { openRegionalBrowser(2); }},
    {"nation-table", "", nullptr, SCR_COMPS, SCR_COMPS, [] { openRegionalBrowser(1); }},
});

INSTANTIATE_TEST_SUITE_P(RegionalScenes, RegionalScenes, ::testing::ValuesIn(REGIONAL_SCENES), CaseName{});

// A league or a country the world lacks: the scene builds nothing, the
// program stays where start-up left it.
struct Missing {
    const char* scene;
    const char* country;           // VRLX_COUNTRY, null unset
    std::function<void()> remove;  // takes the league out of the world's pyramids
};

void PrintTo(const Missing& c, std::ostream* os) { *os << c.scene; }

// The French pool of that tier and area, emptied or taken out.
void emptyPool(int tier, int key) {
    Pyramid& france = g_basePyramids[frenchPyramidIndex()];
    france.pools[france.poolIndex(tier, key)].teams.clear();
}
void dropPool(int tier, int key) {
    Pyramid& france = g_basePyramids[frenchPyramidIndex()];
    france.pools.erase(france.pools.begin() + france.poolIndex(tier, key));
}

class RegionalScenesMissing : public RealWorldShellTest, public ::testing::WithParamInterface<Missing> {
protected:
    EnvVar countryVar{"VRLX_COUNTRY", nullptr};
};

TEST_P(RegionalScenesMissing, BuildsNothing) {
    const Missing& c = GetParam();
    EnvVar run{"VRLX_TEST", c.scene};
    buildWorld();
    if (c.country) setenv("VRLX_COUNTRY", c.country, 1);
    if (c.remove) c.remove();
    g_screen = SCR_MAIN;
    g_newTeam = -1;
    appTestStart(c.scene);
    EXPECT_EQ(g_screen, SCR_MAIN);
    EXPECT_FALSE(g_careerActive);
    EXPECT_EQ(g_career.userTeam, Career{}.userTeam) << "no career started";
    EXPECT_EQ(g_newTeam, -1);
    frame();
    EXPECT_EQ(g_screen, SCR_MAIN);
}

const Missing MISSING_REGIONAL[] = {
    {"bretagne", nullptr, [] { dropPool(5, 7); }},
    {"normandie", nullptr, [] { emptyPool(5, 3); }},
    {"officialreg", nullptr, [] { dropPool(5, 6); }},
    {"finistere", nullptr, [] { emptyPool(9, districtIndex(sanitize("Finistère"))); }},
    {"officialdist", nullptr, [] { dropPool(8, districtIndex(sanitize("Maine-et-Loire"))); }},
    {"finistere", nullptr, [] { g_basePyramids[frenchPyramidIndex()].key = "XFR"; }},
    {"nation-options", "XYZ", nullptr},
    {"nation-hub", "", nullptr},
    {"nation-end", "ger", nullptr},
    {"nation-cup", nullptr, [] {
         for (Pyramid& p : g_basePyramids)
             if (p.key == "GER")
                 for (Pool& pool : p.pools)
                     if (pool.tier == 0) pool.teams.clear();
     }},
};

INSTANTIATE_TEST_SUITE_P(RegionalScenes, RegionalScenesMissing, ::testing::ValuesIn(MISSING_REGIONAL),
                         [](const ::testing::TestParamInfo<Missing>& info) {
                             std::string name = std::string(info.param.scene) + "_" + std::to_string(info.index);
                             for (char& ch : name)
                                 if (ch == '-') ch = '_';
                             return name;
                         });

}  // namespace
