// The competitions browser, the competition view and the fixtures of a Ligue 1
// club career on the real world in December, through the shell's frame by
// injected input only: every category, sub-tab and selector of the browser,
// every page of Ligue 1 with its rules scrolled, the national cup's bracket,
// a group stage, and the fixtures with a match sheet and back. Once in French
// and once in English, where nothing the rules page does not write may stay
// in French. Pictures: build/test-output/comps_*, compview_*, fixtures_*.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "app/career_screens/comp_view.h"
#include "app/career_screens/comps_screens.h"
#include "app/career_screens/hub.h"
#include "app/career_screens/hub_checks.h"
#include "app/career_screens/user_matches.h"
#include "app/matchday/match_sheet.h"
#include "competition/season.h"
#include "platform/localization.h"
#include "tests/app/real_world_fixture.h"
#include "tests/app/scene_run_fixture.h"
#include "tests/app/shell_fixture.h"
#include "tests/support/world_fixture.h"
#include "tests/support/world_season.h"
#include "world/geography.h"
#include "world/rng.h"
#include "world/world.h"

namespace {

using namespace scene_run;

class CompsRoadBase : public RealWorldShellTest {
protected:
    std::string lang = "fr";

    void TearDown() override {
        g_compsCat = g_compsSub = 0;
        g_compsRegion = g_compsDept = -1;
        g_compsSel = CompsSelectors{};
        g_compsLW = ListW{};
        g_fixLW = ListW{};
        RealWorldShellTest::TearDown();
    }
    void picture(const std::string& name) { save((name + "_" + lang).c_str()); }
    // The names of the season's competitions, of the pyramids and of the
    // French regions and districts: the world's names, as its teams' are.
    static void learnPlaceNames() {
        for (const Competition& c : g_career.season.competitions) {
            learnWords(c.name);
            learnWords(c.shortName);
        }
        for (const Pyramid& p : g_career.pyramids) learnWords(p.name);
        for (int r = 0; r < NUM_REGIONS; ++r) learnWords(REGIONS[r].name);
        for (int d = 0; d < numDistricts(); ++d) learnWords(districtFullName(d));
    }

    // The row of the browser showing competition `comp` selected and opened.
    void openRow(int comp) {
        int row = -1;
        for (int i = 0; i < (int)g_compsRows.size(); ++i)
            if (g_compsRows[i].comp == comp) row = i;
        ASSERT_GE(row, 0) << "competition " << comp << " is not listed";
        for (int i = 0; i < 400 && g_compsLW.sel != row; ++i) tap(g_compsLW.sel < row ? KEY_DOWN : KEY_UP);
        tap(KEY_ENTER);
        ASSERT_EQ(g_screen, SCR_COMP_VIEW);
        ASSERT_EQ(g_cv, comp);
    }
    // Clicks a sub-tab of the browser.
    void subTab(int m) {
        click(20 + 150 * m + 70, 60);
        ASSERT_EQ(g_compsSub, m);
    }
    // Clicks a confederation of "Autres pays".
    void confederation(int j) {
        click(20 + 100 * j + 48, 60);
        ASSERT_EQ(g_compsSel.cfSel, j);
    }
    // The real world and the first Ligue 1 club's career played to week
    // `week`, the user's matches simulated.
    void playTo(double week) {
        g_world.build();
        g_career = Career();
        g_rng = Rng(0xC0FFEE);
        g_career.opts[OPT_LEAGUE_PHASE] = leaguePhase;
        startWorldCareer();
        g_career.managerName = "Camille Vernier";
        while (g_career.season.date < week) {
            const FixtureRef next = g_career.season.advance(false);
            if (next == ADVANCE_AWARD) continue;
            ASSERT_GE(next, 0);
            g_pending = {fixtureCompetition(next), fixtureMatch(next)};
            simulateUserMatch();
        }
        resetHub();
        g_needAdvance = false;
    }
    uint8_t leaguePhase = 0;
};

class CompsRoad : public CompsRoadBase, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        CompsRoadBase::SetUp();
        lang = GetParam();
    }
};

TEST_P(CompsRoad, ALigue1ClubBrowsesItsSeasonInDecember) {
    ASSERT_NO_FATAL_FAILURE(playTo(20));
    g_needAdvance = false;
    protectWorldNames(g_world);
    if (lang == "en") {
        ASSERT_TRUE(selectEnglish(WORLD_NAMES));
        learnPlaceNames();
        i18n::setMissHook(english_check::recordMiss);
    }
    g_screen = SCR_COMPS;
    frame();
    picture("comps_mine");
    const int league = userLeague();
    ASSERT_GE(league, 0);
    ASSERT_FALSE(g_compsRows.empty());
    for (const CompsRow& row : g_compsRows) EXPECT_EQ(row.label.rfind("* ", 0), 0u) << row.label;

    // Every category, sub-tab and selector.
    static const char* const CATS[7] = {"mine", "country", "cups", "continent", "others", "women", "browse"};
    for (int cat = 1; cat < 7; ++cat) {
        tap(KEY_PAGE_DOWN);
        ASSERT_EQ(g_compsCat, cat);
        frame();
        if (cat == 1 || cat == 2) {
            for (int m = 0; m < 4; ++m) {
                ASSERT_NO_FATAL_FAILURE(subTab(m));
                picture(std::string("comps_") + CATS[cat] + std::to_string(m));
                if (m > 0) {
                    const int before = m == 1 ? g_compsRegion : m == 2 ? g_compsDept : g_compsSel.u19Sel;
                    tap(KEY_RIGHT);
                    const int after = m == 1 ? g_compsRegion : m == 2 ? g_compsDept : g_compsSel.u19Sel;
                    EXPECT_NE(before, after) << "selector of sub-tab " << m;
                    tap(KEY_LEFT);
                }
            }
            if (cat == 1) {
                ASSERT_NO_FATAL_FAILURE(subTab(0));
                int listed = 0;
                for (const CompsRow& row : g_compsRows) listed += row.comp == league;
                EXPECT_EQ(listed, 1) << "the user's league is listed once";
            }
        } else {
            picture(std::string("comps_") + CATS[cat]);
        }
        if (cat == 4) {
            for (int j = 0; j < 6; ++j) ASSERT_NO_FATAL_FAILURE(confederation(j));
            tap(KEY_RIGHT);
            EXPECT_EQ(g_compsSel.cfCountry, 1);
            picture("comps_others_country");
        }
        if (cat == 5) {
            tap(KEY_RIGHT);
            picture("comps_women_league");
        }
    }
    // Back to "Mes compétitions", then Ligue 1 in every mode.
    tap(KEY_PAGE_DOWN);
    ASSERT_EQ(g_compsCat, 0);
    frame();
    ASSERT_NO_FATAL_FAILURE(openRow(league));
    static const char* const MODES[5] = {"table", "results", "scorers", "assists", "rules"};
    for (int m = 0; m < 5; ++m) {
        frame();
        ASSERT_EQ(g_cvMode, m);
        picture(std::string("compview_l1_") + MODES[m]);
        if (m == 2) {
            EXPECT_FALSE(compScorers(g_cv, 0).empty());
        }
        if (m == 4) {
            for (int i = 0; i < 200; ++i) tap(KEY_DOWN);
            picture("compview_l1_rules_end");
        }
        // The rules text is the career's own French document: its page is
        // left out of the English check.
        if (lang == "en") i18n::setMissHook(m == 3 ? nullptr : english_check::recordMiss);
        tap(KEY_TAB);
    }
    tap(KEY_ESCAPE);
    ASSERT_EQ(g_screen, SCR_COMPS);

    // The national cup's bracket.
    tap(KEY_PAGE_DOWN);
    tap(KEY_PAGE_DOWN);
    ASSERT_EQ(g_compsCat, 2);
    ASSERT_NO_FATAL_FAILURE(subTab(0));
    ASSERT_FALSE(g_compsRows.empty());
    ASSERT_NO_FATAL_FAILURE(openRow(g_compsRows[0].comp));
    for (int i = 0; i < 40 && g_career.season.competitions[g_cv].stages[g_cvStage].type != STAGE_KNOCKOUT; ++i)
        tap(KEY_PAGE_DOWN);
    frame();
    picture("compview_cup_bracket");
    tap(KEY_TAB);
    picture("compview_cup_results");
    tap(KEY_ESCAPE);
    ASSERT_EQ(g_screen, SCR_COMPS);

    // A group stage: the first competition of another confederation with one.
    tap(KEY_PAGE_DOWN);
    tap(KEY_PAGE_DOWN);
    ASSERT_EQ(g_compsCat, 4);
    int grouped = -1, groupedStage = -1;
    for (int j = 1; j < 6 && grouped < 0; ++j) {
        ASSERT_NO_FATAL_FAILURE(confederation(j));
        for (const CompsRow& row : g_compsRows) {
            const Competition& c = g_career.season.competitions[row.comp];
            for (int s = 0; s < (int)c.stages.size() && grouped < 0; ++s)
                if (c.stages[s].groups.size() >= 2) {
                    grouped = row.comp;
                    groupedStage = s;
                }
            if (grouped >= 0) break;
        }
    }
    ASSERT_GE(grouped, 0) << "no group stage among the other confederations' cups";
    ASSERT_NO_FATAL_FAILURE(openRow(grouped));
    for (int i = 0; i < 40 && g_cvStage != groupedStage; ++i) tap(KEY_PAGE_DOWN);
    frame();
    picture("compview_groups");
    tap(KEY_RIGHT);
    EXPECT_EQ(g_cvGroup, 1);
    tap(KEY_TAB);
    picture("compview_groups_results");
    tap(KEY_ESCAPE);
    tap(KEY_ESCAPE);
    ASSERT_EQ(g_screen, SCR_HUB);

    // The fixtures, a match sheet and back on the same row.
    g_screen = SCR_FIXTURES;
    frame();
    picture("fixtures");
    const std::vector<std::pair<int, int>> fixtures = userMatches(false);
    ASSERT_GT(fixtures.size(), 5u);
    for (int i = 0; i < 3; ++i) tap(KEY_DOWN);
    tap(KEY_ENTER);
    ASSERT_EQ(g_screen, SCR_MATCH_INFO);
    EXPECT_EQ(g_miComp, fixtures[3].first);
    EXPECT_EQ(g_miMatch, fixtures[3].second);
    tap(KEY_ESCAPE);
    ASSERT_EQ(g_screen, SCR_FIXTURES);
    EXPECT_EQ(g_fixLW.sel, 3);
    frame();

    if (lang == "en") {
        // The group buttons keep their letters: no bare letter is translated.
        for (const char* g : {"Groupe G", "Groupe J", "Groupe N", "Gr. P"}) EXPECT_EQ(i18n::text(g).back(), g[std::strlen(g) - 1]) << g;
        expectNothingInFrench(WORLD_NAMES);
    }
}

INSTANTIATE_TEST_SUITE_P(Comps, CompsRoad, ::testing::Values("fr", "en"));

// In the league-phase format the Champions League's qualifying rounds are
// played in a champions path and a league path: their results list the
// champions path first, each row marked with its path.
TEST_F(CompsRoadBase, QualifyingRoundsShowTheirTwoPaths) {
    leaguePhase = 1;
    ASSERT_NO_FATAL_FAILURE(playTo(3));
    const int ucl = g_career.uclComp;
    ASSERT_GE(ucl, 0);
    const Competition& c = g_career.season.competitions[ucl];
    ASSERT_FALSE(c.championsPath.empty());
    // The last qualifying round drawn so far.
    int stage = -1;
    for (int s = 0; s < (int)c.stages.size(); ++s)
        if (c.stages[s].type == STAGE_KNOCKOUT && !c.stages[s].rounds.empty()) stage = s;
    ASSERT_GE(stage, 0) << "no qualifying round drawn";
    g_screen = SCR_COMPS;
    g_compsCat = 3;
    frame();
    ASSERT_NO_FATAL_FAILURE(openRow(ucl));
    for (int i = 0; i < 20 && g_cvStage != stage; ++i) tap(KEY_PAGE_DOWN);
    ASSERT_EQ(g_cvStage, stage);
    tap(KEY_TAB);
    g_cvRound = 0;
    frame();
    picture("compview_two_paths");
    const std::vector<int> shown = resultMatches(c, stage, 0, false, 0);
    const MatchRes& first = c.matches[shown.front()];
    auto champion = [&c](int team) {
        return std::find(c.championsPath.begin(), c.championsPath.end(), team) != c.championsPath.end();
    };
    EXPECT_TRUE(champion(first.home) || champion(first.away));
    const MatchRes& last = c.matches[shown.back()];
    EXPECT_FALSE(champion(last.home) || champion(last.away));
}

}  // namespace
