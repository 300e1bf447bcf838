// A club career on the real world from the end of its first season to the
// hub of the next one, through the shell's frame by injected input only: the
// season run out, the hub's "Bilan de fin de saison", the awards hand-over,
// each tab of the review, "Saison suivante >>", the team plans with a U17
// side requested, the validation, the season preview, the new season-start
// page and the hub of the new year. Once in French and once in English,
// where nothing the run draws may stay in French. Pictures:
// build/test-output/season_end_{honours,places,review,club}_{fr,en}.png,
// team_plans_{fr,en}.png, article_preview_{fr,en}.png (the new season's
// newspaper), season_start_{fr,en}.png.
#include <gtest/gtest.h>

#include <string>

#include "app/media/article.h"
#include "app/career_screens/hub.h"
#include "app/career_screens/hub_view.h"
#include "app/career_screens/season_end.h"
#include "app/career_screens/season_end_tabs.h"
#include "app/career_screens/team_plans.h"
#include "app/confirm.h"
#include "platform/localization.h"
#include "app/media/media_invite.h"
#include "tests/app/hub_fixture.h"
#include "tests/app/language_road_fixture.h"
#include "world/rng.h"
#include "world/world.h"

namespace {

constexpr int FIRST_REGIONAL_TIER = 5;   // below the five levels whose clubs all have a U17 side

bool hasSide(int club, int category) {
    for (const Team& t : g_world.teams)
        if (t.parent == club && t.category == category) return true;
    return false;
}

// The first metropolitan French club of the first regional level without a U17 side.
int clubWithoutU17() {
    for (const Pyramid& p : g_basePyramids) {
        if (p.key != "FRA" || p.region >= 0) continue;
        for (const Pool& pool : p.pools)
            if (pool.tier == FIRST_REGIONAL_TIER)
                for (int club : pool.teams)
                    if (!hasSide(club, CAT_U17) && g_world.teams[club].parent < 0) return club;
    }
    return -1;
}

class SeasonEndRoad : public LanguageRoad {
protected:
    void SetUp() override {
        LanguageRoad::SetUp();
        seTab = 0;
        seScroll = 0;
        resetPlacesPreview();
    }
    void TearDown() override {
        seTab = 0;
        LanguageRoad::TearDown();
    }
    void picture(const std::string& name) { save((name + "_" + lang).c_str()); }
    // checked(): the pages of the season change are checked, the hub, with
    // the news its writers left in French, is not.

    // Frames until the hub shows its menu for a while, confirming whatever it
    // hands over to.
    void settleOnHub() {
        int quiet = 0;
        for (int i = 0; i < 400 && quiet < 5; ++i) {
            frame();
            const bool hub = g_screen == SCR_HUB && !g_confirm.active && !g_needAdvance;
            quiet = hub ? quiet + 1 : 0;
            if (g_screen == SCR_STATUS) tap(KEY_ESCAPE);   // back keeps the status
            else if (g_screen == SCR_MEDIA && g_mediaA < 0 && g_mediaStep < 3) tap(KEY_ONE);   // an invitation's answer
            else if (!hub && (g_screen != SCR_HUB || g_confirm.active)) tap(KEY_ENTER);
        }
        ASSERT_EQ(quiet, 5) << "the hub does not settle: screen " << g_screen;
    }
};

TEST_P(SeasonEndRoad, ASeasonEndsThroughItsReviewAndTeamPlansIntoTheNext) {
    scene_run::buildWorld();
    const int club = clubWithoutU17();
    ASSERT_GE(club, 0);
    g_rng = Rng(0x5E45);
    newCareer(club);
    ASSERT_TRUE(g_career.awardsEnabled());
    ASSERT_TRUE(startEnglish(false));
    ASSERT_EQ(g_career.season.advance(true), ADVANCE_FINISHED);
    ASSERT_TRUE(g_career.season.finished);
    resetHub();
    shownYear = 2026;
    g_screen = SCR_HUB;
    ASSERT_NO_FATAL_FAILURE(settleOnHub());

    // "Bilan de fin de saison", the only entry of MATCH once the season is over.
    ASSERT_NO_FATAL_FAILURE(choose(0, 0));
    checked(true);
    ASSERT_EQ(g_screen, SCR_SEASON_END) << hubCategories()[0].entries[0].label;
    frame();
    ASSERT_EQ(g_screen, SCR_SEASON_AWARDS) << "the awards are handed over first";
    tap(KEY_ESCAPE);   // leaves the ceremony at its first page
    ASSERT_EQ(g_screen, SCR_SEASON_END);
    frame();
    ASSERT_EQ(g_screen, SCR_SEASON_END) << "the edition is shown once";

    const char* const tabNames[4] = {"honours", "review", "places", "club"};
    for (int expected : {0, 2, 1, 3}) {
        ASSERT_EQ(seTab, expected);
        // The review shows the season's news as their writers wrote them.
        checked(expected != 1);
        frame();
        picture(std::string("season_end_") + tabNames[expected]);
        checked(expected != 2);   // the Tab key's frame draws the next tab
        tap(KEY_TAB);
        checked(true);
    }
    EXPECT_EQ(seTab, 0);
    EXPECT_EQ(g_career.year, 2026) << "browsing the tabs changes nothing";

    tap(KEY_ENTER);
    ASSERT_EQ(g_screen, SCR_TEAM_PLANS);
    EXPECT_EQ(g_planCursor, 4);
    EXPECT_EQ(g_career.year, 2026) << "the team plans change the season";
    tap(KEY_UP);
    tap(KEY_UP);
    ASSERT_EQ(g_planCursor, 2);
    tap(KEY_RIGHT);
    ASSERT_TRUE(g_plan[2]) << "the U17 side requested";
    frame();
    picture("team_plans");
    checked(false);
    tap(KEY_ENTER);
    ASSERT_EQ(g_screen, SCR_ARTICLE) << "the season preview first; " << g_toast;
    EXPECT_TRUE(g_articleNoMatch);
    checked(true);
    frame();
    picture("article_preview");
    checked(false);
    tap(KEY_ENTER);
    ASSERT_EQ(g_screen, SCR_HUB);
    EXPECT_EQ(g_career.year, 2027);
    EXPECT_TRUE(hasSide(club, CAT_U17));
    EXPECT_FALSE(g_hubNotice.empty());

    frame();
    ASSERT_EQ(g_screen, SCR_SEASON_START) << "the new season's entries are shown first";
    checked(true);
    frame();
    picture("season_start");
    checked(false);
    tap(KEY_ENTER);
    ASSERT_EQ(g_screen, SCR_HUB);
    ASSERT_NO_FATAL_FAILURE(settleOnHub());
    EXPECT_EQ(g_career.year, 2027);
    EXPECT_FALSE(g_career.season.finished);

    expectNoFrench(scene_run::WORLD_NAMES | scene_run::SEASON_NAMES);
}

INSTANTIATE_TEST_SUITE_P(SeasonEnd, SeasonEndRoad, ::testing::Values("fr", "en"));

}  // namespace
