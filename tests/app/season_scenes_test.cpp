// The season scenes of a club career on the real world: each builds its
// career as the program does, runs 150 frames headless without input in
// French and in English and leaves build/test-output/scene_<name>_<fr|en>.png;
// the English runs draw no French text. "hub-menu" checks the hub menu's
// routing and ends the run with status 4 or 3 when it is wrong; "drawall"
// plays a season per French tier through every draw (here on two tiers).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/career_screens/hub.h"
#include "app/career_screens/season_end.h"
#include "app/matchday/matchday_roundup.h"
#include "app/media/cup_news.h"
#include "app/media/media.h"
#include "app/media/media_invite.h"
#include "app/media/press.h"
#include "app/media/tv_people.h"
#include "app/screens.h"
#include "app/test_blocks.h"
#include "app/test_harness.h"
#include "app/test_scenes_season_draws.h"
#include "career/career.h"
#include "competition/season.h"
#include "platform/localization.h"
#include "tests/app/real_world_fixture.h"
#include "tests/app/scene_run_fixture.h"
#include "tests/support/env_var.h"
#include "world/geography.h"
#include "world/pyramid.h"
#include "world/rng.h"
#include "world/world.h"

namespace {

using namespace scene_run;
using Vars = std::vector<std::pair<const char*, const char*>>;

bool controlled(int team) {
    for (int t : g_career.season.controlledTeams)
        if (t == team) return true;
    return false;
}

// The draw the ceremony shows first: a stage of the season holding one of
// the user's teams.
const Stage& frontDraw() {
    static const Stage none;
    if (g_drawQueue.empty()) return none;
    const auto [c, s] = g_drawQueue.front();
    return g_career.season.competitions.at(c).stages.at(s);
}

bool drawHoldsUser(const Stage& stage) {
    for (const Tie& t : stage.ties)
        if (controlled(t.teamA) || controlled(t.teamB)) return true;
    for (const std::vector<int32_t>& g : stage.groups)
        for (int team : g)
            if (controlled(team)) return true;
    return false;
}

// The draw is shown with the fixture it came before pending and unplayed.
void drawPending(int stageType, bool groups) {
    ASSERT_FALSE(g_drawQueue.empty());
    const Stage& stage = frontDraw();
    EXPECT_EQ(stage.type, stageType);
    EXPECT_EQ(!stage.groups.empty(), groups);
    EXPECT_TRUE(drawHoldsUser(stage));
    EXPECT_FALSE(g_needAdvance);
    const auto [c, m] = hubPending();
    ASSERT_GE(c, 0) << "the fixture after the draw pending";
    EXPECT_FALSE(g_career.season.competitions[c].matches[m].played);
}

void newCareerOnTheHub() {
    EXPECT_TRUE(g_needAdvance);
    EXPECT_EQ(userPlayed(), 0);
}

// VRLX_SIM: that many fixtures simulated, the award shown, the hub to advance.
void fivePlayed() {
    EXPECT_EQ(userPlayed(), 5);
    EXPECT_TRUE(g_needAdvance);
    for (const BallonEdition& e : g_career.ballonEditions) EXPECT_EQ(e.shown, 1);
}

// VRLX_SIM past the season's fixtures: the simulation stops when none is left.
void everyFixturePlayed() {
    EXPECT_GT(userPlayed(), 30);
    EXPECT_LT(g_career.season.advance(false), 0) << "no fixture of the user's left";
    EXPECT_TRUE(g_needAdvance);
}

void mediaAnswered() {
    EXPECT_EQ(g_mediaA, 2) << "VRLX_MEDIA_A=7 brought into 0..2";
    EXPECT_EQ(g_mediaStep, 0);
    EXPECT_NE(g_mediaEffect, "");
    EXPECT_FALSE(g_needAdvance);
}

void mediaReport() {
    EXPECT_EQ(g_mediaStep, 3);
    EXPECT_EQ(g_mediaA, -1) << "no answer given";
    EXPECT_EQ(g_mediaEffect, "");
}

// VRLX_CUPNEWS=0: the first clipping due opens, published this year, none
// counted as published before it.
void firstClipping() {
    const Competition& cup = g_career.season.competitions.at(g_cupNewsComp);
    EXPECT_TRUE(cup.finished);
    EXPECT_TRUE(g_world.validTeam(cup.winner));
    ASSERT_EQ(g_career.monthly.cupNews.size(), 1u);
    EXPECT_EQ(g_career.monthly.cupNews[0].key, g_cupNewsComp);
    EXPECT_EQ(g_career.monthly.cupNews[0].value, g_career.year);
    EXPECT_FALSE(g_needAdvance);
}

// A kind that never comes: the season run to its end, every clipping of it
// counted as published, none left for the hub to open.
void noClippingOfThatKind() {
    EXPECT_TRUE(g_career.season.finished);
    EXPECT_FALSE(g_career.monthly.cupNews.empty());
    EXPECT_EQ(cupNewsPending(), -1);
    EXPECT_FALSE(g_needAdvance);
}

void pressAnswered() {
    EXPECT_EQ(g_pressQ, 0) << "VRLX_PRESS_Q=-3 brought into 0..9";
    EXPECT_EQ(g_pressA, 1);
    EXPECT_NE(g_pressEffect, "");
    const auto [c, m] = hubPending();
    ASSERT_GE(c, 0);
    EXPECT_EQ(g_pressComp, c);
    EXPECT_EQ(g_pressMatch, m);
    EXPECT_FALSE(g_needAdvance);
}

// The round-up of the user's next fixture after `played` simulated.
template <int played>
void roundUpOfTheNext() {
    EXPECT_EQ(userPlayed(), played);
    const FixtureRef next = g_career.season.peekNext();
    ASSERT_GE(next, 0);
    EXPECT_EQ(g_mdComp, fixtureCompetition(next));
    EXPECT_EQ(g_mdRef, fixtureMatch(next));
    EXPECT_FALSE(g_mdEnd);
    EXPECT_GE(g_mdRows.size(), 2u);
}

void knockoutDraw() { drawPending(STAGE_KNOCKOUT, false); }
void groupDraw() { drawPending(STAGE_LEAGUE, true); }
void leaguePhaseDraw() {
    EXPECT_EQ(g_career.opts[OPT_LEAGUE_PHASE], 1);
    drawPending(STAGE_LEAGUE_PHASE, true);
}

void seasonScenesOver() {
    EXPECT_TRUE(g_career.season.finished);
    EXPECT_EQ(seTab, 2);
    EXPECT_EQ(g_career.opts[OPT_NO_MANAGER_LIFE], 1) << "the standard options";
    EXPECT_EQ(g_career.opts[OPT_NO_BRIBES], 1);
}

void europeanCupsOnly() {
    EXPECT_TRUE(g_career.euroOnly);
    EXPECT_EQ(g_career.season.controlledTeams, std::vector<int32_t>{g_career.userTeam});
    EXPECT_TRUE(g_needAdvance);
}

struct SeasonScene {
    const char* scene;
    const char* shot;     // the picture's name beside the scene's
    const char* lang;
    Vars vars;            // VRLX_ parameters
    int screen;           // after the scene
    int after;            // after 150 frames without input
    const char* club;
    std::function<void()> check;
};

void PrintTo(const SeasonScene& c, std::ostream* os) { *os << c.shot << "_" << c.lang; }

class SeasonScenesRun : public SceneRun<SeasonScene> {
protected:
    void TearDown() override {
        seTab = 0;
        g_mediaA = -1;
        g_mediaStep = 0;
        g_mediaEffect.clear();
        g_pressA = -1;
        g_pressEffect.clear();
        g_mdRows.clear();
        g_careerActive = false;
        SceneRun::TearDown();
    }
};

TEST_P(SeasonScenesRun, RunsFor150Frames) {
    const SeasonScene& c = GetParam();
    buildWorld(0x5EA5);
    std::vector<std::unique_ptr<EnvVar>> vars;
    for (const auto& [name, value] : c.vars) vars.push_back(std::make_unique<EnvVar>(name, value));
    appTestStart(c.scene);
    ASSERT_EQ(g_screen, c.screen);
    ASSERT_TRUE(g_careerActive);
    ASSERT_EQ(g_world.teams[g_career.userTeam].name, c.club);
    c.check();
    ASSERT_TRUE(startLanguage(WORLD_NAMES | SEASON_NAMES, [] {
        // The television hosts, made-up names.
        for (const TvPerson& host : TV_HOSTS) learnWords(host.name);
    }));
    finishOn(c.after, WORLD_NAMES | SEASON_NAMES, "no input");
}

const char* const BREST = "Stade Brestois 29";
const char* const PARIS = "Paris Saint-Germain";

const std::vector<SeasonScene> SEASON_SCENES = inBothLanguages<SeasonScene>({
    // A new career's hub shows the season's entries first.
    {"hub", "hub", "", {}, SCR_HUB, SCR_SEASON_START, BREST, newCareerOnTheHub},
    {"hub", "hub-sim5", "", {{"VRLX_SIM", "5"}}, SCR_HUB, SCR_HUB, BREST, fivePlayed},
    {"hub", "hub-sim-all", "fr", {{"VRLX_SIM", "1000"}}, SCR_HUB, SCR_DRAW, BREST, everyFixturePlayed},
    {"hub", "hub-media", "", {{"VRLX_MEDIA", ""}, {"VRLX_MEDIA_A", "7"}}, SCR_MEDIA, SCR_MEDIA, BREST, mediaAnswered},
    {"hub", "hub-media-end", "", {{"VRLX_MEDIA", "1"}, {"VRLX_MEDIA_END", ""}}, SCR_MEDIA, SCR_MEDIA, BREST,
     mediaReport},
    {"hub", "hub-cupnews", "", {{"VRLX_CUPNEWS", "0"}}, SCR_CUP_NEWS, SCR_CUP_NEWS, BREST, firstClipping},
    // A season run to its end: the year's best player is shown next.
    {"hub", "hub-cupnews-never", "fr", {{"VRLX_CUPNEWS", "999"}}, SCR_HUB, SCR_BALLON, BREST, noClippingOfThatKind},
    {"hub", "hub-press", "", {{"VRLX_PRESS", ""}, {"VRLX_PRESS_Q", "-3"}, {"VRLX_PRESS_A", "1"}}, SCR_PRESS,
     SCR_PRESS, BREST, pressAnswered},
    {"matchday", "matchday", "", {}, SCR_MATCHDAY, SCR_MATCHDAY, BREST, roundUpOfTheNext<2>},
    {"matchday2", "matchday2", "", {}, SCR_MATCHDAY, SCR_MATCHDAY, BREST, roundUpOfTheNext<11>},
    {"draw", "draw", "", {}, SCR_DRAW, SCR_DRAW, "Stade Lavallois", knockoutDraw},
    {"drawbig", "drawbig", "", {}, SCR_DRAW, SCR_DRAW, "Stade Briochin", knockoutDraw},
    {"drawgrp", "drawgrp", "", {}, SCR_DRAW, SCR_DRAW, PARIS, groupDraw},
    {"drawlp", "drawlp", "", {}, SCR_DRAW, SCR_DRAW, PARIS, leaguePhaseDraw},
    // The season end hands over to the league's awards evening first.
    {"seasonend", "seasonend", "", {}, SCR_SEASON_END, SCR_SEASON_AWARDS, PARIS, seasonScenesOver},
    // The cups-only career's first advance draws its European cups.
    {"euromode", "euromode", "", {}, SCR_HUB, SCR_DRAW, PARIS, europeanCupsOnly},
});

INSTANTIATE_TEST_SUITE_P(SeasonScenes, SeasonScenesRun, ::testing::ValuesIn(SEASON_SCENES), CaseName{});

// "drawlp" for a club whose draws never hold a league phase: each due draw
// is dropped, the season played to its end, and the season end shows.
class SeasonScenesDrawLp : public RealWorldShellTest {
protected:
    void TearDown() override {
        seTab = 0;
        g_careerActive = false;
        RealWorldShellTest::TearDown();
    }
};

TEST_F(SeasonScenesDrawLp, WithoutALeaguePhaseEndsOnTheSeasonEnd) {
    g_world.build();
    g_rng = Rng(0x1D);
    // The last team of the name is the one taken: a Ligue 2 club under it.
    const int france = frenchSeniorPyramid();
    ASSERT_GE(france, 0);
    const int club = firstClubOfTier(g_basePyramids[france], 1);
    ASSERT_GT(club, findTeamByName(PARIS));
    g_world.teams[club].name = PARIS;
    appTestStart("drawlp");
    EXPECT_EQ(g_career.userTeam, club);
    EXPECT_EQ(g_screen, SCR_SEASON_END);
    EXPECT_EQ(seTab, 2);
    EXPECT_TRUE(g_career.season.finished);
    EXPECT_TRUE(g_drawQueue.empty());
    EXPECT_GT(userPlayed(), 30) << "every fixture simulated, those after a dropped draw too";
}

// ---------------------------------------------------------------------------
// "hub-menu"
// ---------------------------------------------------------------------------

int supportersPartyNow() { return 0; }

class SeasonScenesHubMenu : public RealWorldShellTest {
protected:
    void TearDown() override {
        g_hubHooks = HUB_HOOKS;
        g_careerActive = false;
        RealWorldShellTest::TearDown();
    }
};

struct HubRoute {
    const char* what;
    Vars vars;
    int screen;   // where the scene leaves the run; -1: it ends with status 3
};

// The value a case gives that parameter; null when it leaves it unset.
const char* varOf(const Vars& vars, const char* name) {
    for (const auto& [n, value] : vars)
        if (std::string(n) == name) return value;
    return nullptr;
}
bool hasVar(const Vars& vars, const char* name) { return varOf(vars, name) != nullptr; }

// Each case's row opened: the scene returns on the screen the row leads to,
// with the career it set up, or a wrong screen ends the run with status 3.
void checkRoutes(const std::vector<HubRoute>& cases) {
    int marne = -1;
    for (int d = 0; d < NUM_DEPTS; ++d)
        if (std::string(DEPTS[d].code) == "51") marne = d;
    const int germany = seniorPyramidOf(g_basePyramids, "GER");
    ASSERT_GE(germany, 0);
    const int germanClub = g_basePyramids[germany].pools.front().teams.front();
    for (const HubRoute& c : cases) {
        SCOPED_TRACE(c.what);
        g_screen = SCR_MAIN;
        g_hubCategory = 0;
        g_hubMenu = ListW{};
        std::vector<std::unique_ptr<EnvVar>> vars;
        for (const auto& [name, value] : c.vars) vars.push_back(std::make_unique<EnvVar>(name, value));
        if (c.screen < 0) {
            EXPECT_EXIT(appTestStart("hub-menu"), ::testing::ExitedWithCode(3),
                        "^FAIL hub menu action routed to wrong screen\n$");
            continue;
        }
        appTestStart("hub-menu");
        EXPECT_EQ(g_screen, c.screen);
        ASSERT_TRUE(g_careerActive);
        const Team& club = g_world.teams[g_career.userTeam];
        if (const char* country = varOf(c.vars, "VRLX_COUNTRY"); country && std::string(country) == "GER") {
            EXPECT_EQ(g_career.userTeam, germanClub);
        } else {
            EXPECT_EQ(club.department, marne) << club.name;
            EXPECT_GE(g_career.tierOfTeam(g_career.userTeam), FR_TIER_DEPARTEMENTAL_1) << club.name;
        }
        EXPECT_FALSE(g_needAdvance);
        EXPECT_EQ(g_career.cdfAskYear, g_career.year) << "the cup question already asked";
        EXPECT_GE(g_career.season.date, 0.7);
        const bool finished = hasVar(c.vars, "VRLX_HUB_FINISHED");
        EXPECT_EQ(g_career.season.finished != 0, finished);
        EXPECT_EQ(hubPending().first >= 0, !finished) << "the next fixture pending unless the season is over";
        EXPECT_EQ(g_career.opts[OPT_PLAY_ONLY] != 0, hasVar(c.vars, "VRLX_HUB_SIMPLE"));
    }
}

TEST_F(SeasonScenesHubMenu, ChecksTheRowsOfTheGameAndHonoursCategories) {
    g_world.build();
    checkRoutes({
        {"no row: the hub stays", {}, SCR_HUB},
        {"save", {{"VRLX_HUB_CATEGORY", "5"}, {"VRLX_HUB_OPEN", "0"}}, SCR_SLOTS},
        {"options", {{"VRLX_HUB_CATEGORY", "5"}, {"VRLX_HUB_OPEN", "1"}}, SCR_OPTIONS},
        {"the main menu's question is no options screen", {{"VRLX_HUB_CATEGORY", "5"}, {"VRLX_HUB_OPEN", "2"}}, -1},
        {"honours", {{"VRLX_HUB_CATEGORY", "3"}, {"VRLX_HUB_OPEN", "0"}}, SCR_HISTORY},
        {"best player", {{"VRLX_HUB_CATEGORY", "3"}, {"VRLX_HUB_OPEN", "1"}}, SCR_BALLON},
        {"season awards", {{"VRLX_HUB_CATEGORY", "3"}, {"VRLX_HUB_OPEN", "2"}}, SCR_SEASON_AWARDS},
        {"museum", {{"VRLX_HUB_CATEGORY", "3"}, {"VRLX_HUB_OPEN", "3"}}, SCR_MUSEUM},
        {"a row past the list is not checked", {{"VRLX_HUB_CATEGORY", "3"}, {"VRLX_HUB_OPEN", "7"}}, SCR_HUB},
    });
}

TEST_F(SeasonScenesHubMenu, ChecksTheRoutesOfOtherCareers) {
    g_world.build();
    checkRoutes({
        {"a category not checked", {{"VRLX_HUB_CATEGORY", "1"}, {"VRLX_HUB_OPEN", "0"}}, SCR_COMPS},
        {"a finished season", {{"VRLX_HUB_CATEGORY", "3"}, {"VRLX_HUB_OPEN", "2"}, {"VRLX_HUB_FINISHED", ""}},
         SCR_SEASON_AWARDS},
        {"league mode keeps the honours alone",
         {{"VRLX_HUB_CATEGORY", "3"}, {"VRLX_HUB_OPEN", "1"}, {"VRLX_HUB_SIMPLE", ""}}, -1},
        {"league mode's last category is the game's",
         {{"VRLX_HUB_CATEGORY", "5"}, {"VRLX_HUB_OPEN", "1"}, {"VRLX_HUB_SIMPLE", ""}}, SCR_OPTIONS},
        {"another country", {{"VRLX_HUB_CATEGORY", "3"}, {"VRLX_HUB_OPEN", "3"}, {"VRLX_COUNTRY", "GER"}}, SCR_MUSEUM},
        {"France is the Marne's", {{"VRLX_HUB_CATEGORY", "5"}, {"VRLX_HUB_OPEN", "0"}, {"VRLX_COUNTRY", "FRA"}},
         SCR_SLOTS},
    });
}

// A hub that hands over to another screen on its first frame: status 4.
TEST_F(SeasonScenesHubMenu, EndsWithStatus4WhenTheHubDoesNotStay) {
    g_world.build();
    g_hubHooks.supportersPendingEvent = supportersPartyNow;
    EXPECT_EXIT(appTestStart("hub-menu"), ::testing::ExitedWithCode(4), "^FAIL test did not reach career hub\n$");
    // With a row to open, the routing alone is checked.
    EnvVar category("VRLX_HUB_CATEGORY", "5"), row("VRLX_HUB_OPEN", "0");
    EXPECT_EXIT(appTestStart("hub-menu"), ::testing::ExitedWithCode(3), "^FAIL hub menu action routed to wrong screen\n$");
}

// ---------------------------------------------------------------------------
// "drawall"
// ---------------------------------------------------------------------------

class SeasonScenesDrawAll : public RealWorldShellTest {
protected:
    void TearDown() override {
        g_careerActive = false;
        RealWorldShellTest::TearDown();
    }
};

TEST_F(SeasonScenesDrawAll, TakesTheClubAThirdDownTheFirstPoolOfEachTier) {
    g_world.build();
    const int france = frenchSeniorPyramid();
    ASSERT_GE(france, 0);
    const Pyramid& p = g_basePyramids[france];
    // By tier: the team n / 3 of the first pool of that tier holding teams.
    std::vector<int> byTier(p.tiers.size(), -1);
    for (const Pool& pool : p.pools)
        if (!pool.teams.empty() && byTier.at(pool.tier) < 0) byTier[pool.tier] = pool.teams[pool.teams.size() / 3];
    EXPECT_GE(byTier.at(FR_TIER_DEPARTEMENTAL_8), 0) << "down to the last district level";
    std::vector<int> expected;
    for (int club : byTier)
        if (club >= 0) expected.push_back(club);
    std::vector<int> all = drawAllClubs({});
    std::sort(all.begin(), all.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(all, expected);
    // Listed tiers only, in pool order whatever the order asked.
    EXPECT_EQ(drawAllClubs({FR_TIER_DEPARTEMENTAL_1, FR_TIER_LIGUE_1}),
              (std::vector<int>{byTier[FR_TIER_LIGUE_1], byTier[FR_TIER_DEPARTEMENTAL_1]}));
    EXPECT_EQ(drawAllClubs({99}), std::vector<int>{}) << "a tier the pyramid lacks";
}

// Two tiers' clubs each play their season through: every draw shown to its
// end by the ceremony, a line per club with the running total of frames.
TEST_F(SeasonScenesDrawAll, PlaysEachClubsSeasonThroughItsDraws) {
    g_world.build();
    g_rng = Rng(0xD4A3);
    const std::vector<int> clubs = drawAllClubs({FR_TIER_LIGUE_1, FR_TIER_DEPARTEMENTAL_8});
    ASSERT_EQ(clubs.size(), 2u);
    std::FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    const int frames = playDrawAll(clubs, out);
    std::rewind(out);
    std::string text;
    for (int ch; (ch = std::fgetc(out)) != EOF;) text += (char)ch;
    std::fclose(out);

    EXPECT_GT(frames, 0) << "the top club's cups were drawn";
    const std::string last = "drawall " + g_world.teams[clubs[1]].name + " ok (" + std::to_string(frames) + " frames)\n";
    const std::string first = "drawall " + g_world.teams[clubs[0]].name + " ok (";
    ASSERT_EQ(text.rfind(first, 0), 0u) << text;
    ASSERT_GE(text.size(), last.size());
    EXPECT_EQ(text.substr(text.size() - last.size()), last) << text;
    const int firstFrames = std::atoi(text.c_str() + first.size());
    EXPECT_GT(firstFrames, 0);
    EXPECT_LE(firstFrames, frames);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
    // The last club's season ran to its end with no draw left waiting.
    EXPECT_EQ(g_career.userTeam, clubs[1]);
    EXPECT_TRUE(g_drawQueue.empty());
    EXPECT_LT(g_career.season.advance(false), 0);
    EXPECT_TRUE(g_career.season.finished);
    EXPECT_GT(userPlayed(), 0);
}

}  // namespace
