// A whole season of a new French club career on the real world, played from
// its hub through the shell's frame by injected input only, the screen
// checked at each step: the season-start page; every match of the user's
// club by "Simuler le match" through the post-match pages and the draw cards;
// the best-player ceremony of late October; at the season's end "Bilan de fin
// de saison", the league awards page by page, "Saison suivante >>", the team
// plans and their validation; the next season's start page and hub with a
// match pending. The automatic save, loaded through the slot screen, then
// gives the same year, date and next match. Once in French and once in
// English, where nothing the ceremonies, the season pages and the match pages
// draw may stay in French. Pictures: build/test-output/road_NN_<screen>_{fr,en}.png.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "app/media/article.h"
#include "app/career_screens/ballon_ceremony.h"
#include "app/career_screens/hub.h"
#include "app/career_screens/hub_view.h"
#include "app/career_screens/season_awards_ceremony.h"
#include "app/career_screens/season_end.h"
#include "app/career_screens/season_end_tabs.h"
#include "app/career_screens/team_plans.h"
#include "app/confirm.h"
#include "app/shell_screens.h"
#include "platform/localization.h"
#include "tests/app/hub_fixture.h"
#include "tests/app/language_road_fixture.h"
#include "world/rng.h"
#include "world/text.h"
#include "world/world.h"

namespace {

// 28 October 2026, in weeks after the season's first Monday (3 August).
constexpr double OCTOBER_28 = 86 / 7.0;

class ClubSeasonRoad : public LanguageRoad {
protected:
    int shot = 0;
    std::set<std::string> shots;

    void SetUp() override {
        LanguageRoad::SetUp();
        seTab = 0;
        seScroll = 0;
    }
    void TearDown() override {
        g_slotLoadFn = [](const std::string& p, LoadReport& report) { return g_career.load(p, &report); };
        seTab = 0;
        LanguageRoad::TearDown();
    }
    // The picture of this frame, once per name.
    void picture(const std::string& name) {
        if (!shots.insert(name).second) return;
        save(fmt("road_%02d_%s_%s", ++shot, name.c_str(), lang.c_str()).c_str());
    }
    // checked(): the hub and the season review show news lines as their
    // writers left them, unchecked.

    // The hub's first frame of a season: its start page, then the advance to
    // the first match.
    // The supporters may first celebrate the season just ended: their party
    // is closed, and the hub's next page shows.
    void pastTheParty() {
        for (int i = 0; i < 120 && g_screen == SCR_SUPPORTER_PARTY; ++i) {
            tap(KEY_ENTER);
            if (g_screen != SCR_SUPPORTER_PARTY) frame();
        }
    }
    void seasonStart(const char* name) {
        frame();
        pastTheParty();
        ASSERT_EQ(g_screen, SCR_SEASON_START);
        checked(true);
        frame();
        picture(name);
        checked(false);
        tap(KEY_ENTER);
        ASSERT_EQ(g_screen, SCR_HUB);
    }
    // Plays the season out from the hub: every user match simulated, every
    // page in between confirmed, until the season is over.
    void playSeason(int& simulated, std::set<int>& seen);
    // The league awards, page by page: each revealed, pictured and left.
    void awardsCeremony();
};

void ClubSeasonRoad::playSeason(int& simulated, std::set<int>& seen) {
    for (int step = 0; step < 6000; ++step) {
        const int screen = g_screen;
        seen.insert(screen);
        switch (screen) {
            case SCR_HUB: {
                checked(false);
                frame();   // an advance when one is due, or a hand-over
                if (g_confirm.active) {
                    tap(KEY_ENTER);
                    break;
                }
                if (g_screen != SCR_HUB) break;
                const auto [c, m] = hubPending();
                if (c < 0) {
                    if (g_career.season.finished) return;
                    frame();   // after a hand-over that opened nothing
                    ASSERT_TRUE(g_screen != SCR_HUB || hubPending().first >= 0 || g_career.season.finished)
                        << "no match and nothing to show at week " << g_career.season.date;
                    break;
                }
                picture("hub");
                ASSERT_NO_FATAL_FAILURE(choose(0, 1));   // MATCH, "Simuler le match"
                ++simulated;
                ASSERT_TRUE(g_screen == SCR_POST || g_screen == SCR_ARTICLE) << g_screen;
                ASSERT_TRUE(g_career.season.competitions[c].matches[m].played);
                break;
            }
            case SCR_POST:
            case SCR_ARTICLE:
            case SCR_MATCHDAY:
                checked(true);
                frame();
                picture(screen == SCR_POST ? "post" : screen == SCR_ARTICLE ? "article" : "matchday");
                tap(KEY_ENTER);
                ASSERT_TRUE(g_screen == SCR_POST || g_screen == SCR_MATCHDAY || g_screen == SCR_ARTICLE ||
                            g_screen == SCR_HUB)
                    << g_screen;
                break;
            case SCR_DRAW:
                frame();
                picture("draw");
                tap(KEY_ENTER);
                ASSERT_TRUE(g_screen == SCR_DRAW || g_screen == SCR_HUB) << g_screen;
                break;
            case SCR_CUP_NEWS:
                // The clipping of a cup final takes keys after 0.4 s.
                checked(true);
                for (int i = 0; i < 30; ++i) frame();
                picture("cupnews");
                tap(KEY_ENTER);
                ASSERT_EQ(g_screen, SCR_HUB);
                break;
            case SCR_BALLON: {
                EXPECT_GE(g_career.season.date, OCTOBER_28) << "the award waits for late October";
                EXPECT_FALSE(g_ballonReplay);
                checked(true);
                frame();
                picture("best_player_before");
                tap(KEY_ENTER);   // the podium revealed
                ASSERT_EQ(g_screen, SCR_BALLON);
                frame();
                picture("best_player_after");
                tap(KEY_ENTER);
                ASSERT_EQ(g_screen, SCR_HUB);
                EXPECT_EQ(g_career.ballonEditions.back().shown, 1);
                break;
            }
            case SCR_MEDIA:
                checked(true);
                ASSERT_NO_FATAL_FAILURE(answerInvitation());
                break;
            default:
                // A stand-in of a screen still to come returns to the hub.
                frame();
                picture("screen_" + std::to_string(screen));
                tap(KEY_ESCAPE);
                ASSERT_EQ(g_screen, SCR_HUB) << "screen " << screen << " at week " << g_career.season.date;
        }
    }
    FAIL() << "the season does not end: week " << g_career.season.date;
}

void ClubSeasonRoad::awardsCeremony() {
    checked(true);
    int pages = 0;
    for (int guard = 0; guard < 20 && g_screen == SCR_SEASON_AWARDS; ++guard) {
        const int page = g_awardPage;
        frame();
        picture("awards_" + std::to_string(page) + "_before");
        tap(KEY_ENTER);
        ASSERT_EQ(g_awardPage, page) << "the first key opens the envelope";
        frame();
        picture("awards_" + std::to_string(page) + "_after");
        tap(KEY_ENTER);
        ++pages;
        if (g_screen == SCR_SEASON_AWARDS) {
            ASSERT_EQ(g_awardPage, page + 1);
        }
    }
    EXPECT_EQ(pages, 7) << "six distinctions and the league's podium";
    ASSERT_EQ(g_screen, SCR_SEASON_END);
    EXPECT_EQ(g_career.seasonAwards.back().shown, 1);
}

TEST_P(ClubSeasonRoad, ANewClubCareerPlaysAWholeSeasonIntoTheNextAndLoadsBack) {
    scene_run::buildWorld();
    const std::vector<int> clubs = ligue3Clubs();
    ASSERT_FALSE(clubs.empty());
    const int club = clubs[0];
    g_rng = Rng(0xC1B5);
    newCareer(club);
    ASSERT_TRUE(g_career.awardsEnabled());
    ASSERT_TRUE(g_career.ballonEnabled());
    ASSERT_TRUE(startEnglish(false));
    openTheHub();

    ASSERT_NO_FATAL_FAILURE(seasonStart("season_start"));
    int simulated = 0;
    std::set<int> seen;
    ASSERT_NO_FATAL_FAILURE(playSeason(simulated, seen));
    EXPECT_GE(simulated, 34) << "the league's matches at least";
    EXPECT_TRUE(seen.count(SCR_BALLON)) << "the best-player award of late October";
    EXPECT_EQ(g_career.year, 2026);

    // "Bilan de fin de saison", the only entry of MATCH once the season is over.
    ASSERT_NO_FATAL_FAILURE(choose(0, 0));
    ASSERT_EQ(g_screen, SCR_SEASON_END);
    frame();
    ASSERT_EQ(g_screen, SCR_SEASON_AWARDS) << "the awards are handed over first";
    ASSERT_NO_FATAL_FAILURE(awardsCeremony());
    frame();
    ASSERT_EQ(g_screen, SCR_SEASON_END) << "the edition is shown once";
    picture("season_end");

    // "Saison suivante >>": the team plans, validated as they stand.
    tap(KEY_ENTER);
    ASSERT_EQ(g_screen, SCR_TEAM_PLANS);
    frame();
    picture("team_plans");
    tap(KEY_ENTER);
    ASSERT_EQ(g_screen, SCR_ARTICLE) << "the season preview first; " << g_toast;
    EXPECT_TRUE(g_articleNoMatch);
    tap(KEY_ENTER);
    ASSERT_EQ(g_screen, SCR_HUB);
    EXPECT_EQ(g_career.year, 2027);

    ASSERT_NO_FATAL_FAILURE(seasonStart("next_season_start"));
    for (int i = 0; i < 40 && (g_screen != SCR_HUB || hubPending().first < 0 || g_confirm.active); ++i) {
        if (g_screen == SCR_DRAW || g_confirm.active) tap(KEY_ENTER);
        else frame();
    }
    ASSERT_EQ(g_screen, SCR_HUB);
    const std::pair<int, int> next = hubPending();
    ASSERT_GE(next.first, 0) << "a match of the new season waits";
    frame();
    picture("next_season_hub");
    const int year = g_career.year;
    const double date = g_career.season.date;

    // The automatic save through the slot screen's first row.
    g_slotLoadFn = [](const std::string& p, LoadReport& report) { return g_career.load(p, &report); };
    g_slotSave = false;
    g_slotLW = ListW{};
    g_screen = SCR_SLOTS;
    frame();
    picture("slots");
    tap(KEY_ENTER);
    ASSERT_EQ(g_screen, SCR_HUB) << g_toast;
    EXPECT_EQ(g_hubNotice, "Partie chargée");
    frame();
    pastTheParty();
    ASSERT_EQ(g_screen, SCR_SEASON_START) << "the page comes again after a load";
    tap(KEY_ENTER);
    for (int i = 0; i < 40 && (g_screen != SCR_HUB || hubPending().first < 0 || g_confirm.active); ++i) {
        if (g_screen == SCR_DRAW || g_confirm.active) tap(KEY_ENTER);
        else frame();
    }
    ASSERT_EQ(g_screen, SCR_HUB);
    EXPECT_EQ(g_career.year, year);
    EXPECT_DOUBLE_EQ(g_career.season.date, date);
    EXPECT_EQ(hubPending(), next);
    frame();
    picture("loaded_hub");

    expectNoFrench(scene_run::WORLD_NAMES | scene_run::SEASON_NAMES);
}

INSTANTIATE_TEST_SUITE_P(Season, ClubSeasonRoad, ::testing::Values("fr", "en"));

}  // namespace
