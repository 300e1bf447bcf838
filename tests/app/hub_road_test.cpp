// A club career of a French third-tier club on the real world played from its
// hub through the shell's frame, by injected input only: the season-start
// page, then "Simuler le match" again and again through the post-match pages,
// the newspaper page of the decided national-cup tie and of a league match,
// the draw cards and the best-player ceremony, to the end of November; the
// screen checked at each step. Once in French and once in English, where
// nothing the run draws may stay in French. Pictures:
// build/test-output/hub_{first,table,cup,draw,ballon}_{fr,en}.png and
// article_{cup,league}_{fr,en}.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/career_screens/hub.h"
#include "app/career_screens/hub_view.h"
#include "app/confirm.h"
#include "app/media/article.h"
#include "app/media/news_inbox.h"
#include "platform/localization.h"
#include "tests/app/hub_fixture.h"
#include "tests/app/language_road_fixture.h"
#include "tests/app/real_world_fixture.h"
#include "tests/app/shell_fixture.h"
#include "tests/support/world_fixture.h"
#include "world/rng.h"
#include "world/world.h"

namespace {

constexpr double END_OF_NOVEMBER = 4 * 4.345;   // the first day of December, in season weeks


// The national-cup round the user's club enters at: the name of the round
// whose entrants list it, "" when none does.
std::string cupEntry() {
    const int user = g_career.userTeam;
    for (int32_t index : g_career.cdfRegionalComps) {
        if (index < 0 || index >= (int)g_career.season.competitions.size()) continue;
        const Competition& cup = g_career.season.competitions[index];
        for (size_t r = 0; r < cup.entrants.size() && r < cup.stageNames.size(); ++r)
            if (std::find(cup.entrants[r].begin(), cup.entrants[r].end(), user) != cup.entrants[r].end())
                return cup.stageNames[r];
    }
    return "";
}

class HubRoad : public LanguageRoad {
protected:
    void picture(const char* name) { save(("hub_" + std::string(name) + "_" + lang).c_str()); }
};

TEST_P(HubRoad, AThirdTierClubPlaysOnToTheEndOfNovember) {
    scene_run::buildWorld();
    // The first Ligue 3 club that enters the national cup at its 5e tour.
    int club = -1;
    for (int candidate : ligue3Clubs()) {
        g_rng = Rng(0x5EA5);
        g_career = Career();
        newCareer(candidate);
        if (cupEntry() == "5e tour") {
            club = candidate;
            break;
        }
    }
    ASSERT_GE(club, 0) << "no Ligue 3 club enters at the 5e tour";
    EXPECT_EQ(g_world.teams[club].baseTier, 2);
    ASSERT_TRUE(startEnglish(true));
    openTheHub();

    // The first hub frame hands over to the season-start page; any key returns.
    frame();
    ASSERT_EQ(g_screen, SCR_SEASON_START);
    tap(KEY_ENTER);
    ASSERT_EQ(g_screen, SCR_HUB);
    frame();  // advances to the first match: the hub, or the draws made so far
    ASSERT_TRUE(g_screen == SCR_HUB || g_screen == SCR_DRAW) << g_screen;

    std::set<int> seen;
    bool firstShot = false, tableShot = false, cupShot = false, cupReport = false, leagueReport = false;
    int simulated = 0, lastComp = -1;
    for (int step = 0; step < 3000 && g_career.season.date < END_OF_NOVEMBER; ++step) {
        const int screen = g_screen;
        seen.insert(screen);
        switch (screen) {
            case SCR_HUB: {
                frame();  // an advance when one is due, or a hand-over
                ASSERT_FALSE(g_confirm.active) << "a Ligue 3 club is asked nothing";
                if (g_screen != SCR_HUB) break;
                const auto [c, m] = hubPending();
                if (c < 0) {
                    frame();  // after a hand-over that opened nothing
                    ASSERT_TRUE(g_screen != SCR_HUB || hubPending().first >= 0)
                        << "no match and nothing to show at week " << g_career.season.date;
                    break;
                }
                const HubPanel panel = hubRightPanel();
                if (!firstShot) picture("first");
                firstShot = true;
                if (!tableShot && panel.kind == HubPanel::TABLE && g_career.season.date > 6) {
                    picture("table");
                    tableShot = true;
                }
                if (!cupShot && panel.kind == HubPanel::KNOCKOUT &&
                    g_career.season.competitions[c].kind == KIND_NATIONAL_CUP) {
                    picture("cup");
                    cupShot = true;
                }
                ASSERT_NO_FATAL_FAILURE(choose(0, 1));  // MATCH, "Simuler le match"
                ++simulated;
                lastComp = c;
                ASSERT_TRUE(g_screen == SCR_POST || g_screen == SCR_ARTICLE) << g_screen;
                ASSERT_TRUE(g_career.season.competitions[c].matches[m].played);
                if (g_screen == SCR_ARTICLE) {
                    // A decided cup tie of the user's club: its report first, then the post-match pages.
                    const Competition& cup = g_career.season.competitions[c];
                    EXPECT_NE(cup.format, FMT_LEAGUE);
                    EXPECT_FALSE(g_articleNoMatch);
                    EXPECT_TRUE(g_articleTitle.find(g_world.teams[club].name) != std::string::npos)
                        << g_articleTitle;
                    frame();
                    if (!cupReport && cup.kind == KIND_NATIONAL_CUP) {
                        save(("article_cup_" + lang).c_str());
                        cupReport = true;
                    }
                    tap(KEY_ENTER);
                    ASSERT_EQ(g_screen, SCR_POST);
                }
                break;
            }
            case SCR_POST:
                if (!leagueReport && lastComp >= 0 && g_career.season.competitions[lastComp].format == FMT_LEAGUE) {
                    // The report of a league match, opened from the post-match pages.
                    frame();
                    tap(KEY_TAB);
                    ASSERT_EQ(g_screen, SCR_ARTICLE);
                    frame();
                    save(("article_league_" + lang).c_str());
                    leagueReport = true;
                    tap(KEY_ENTER);
                    ASSERT_EQ(g_screen, SCR_POST) << "back to the post-match pages";
                }
                [[fallthrough]];
            case SCR_ARTICLE:
            case SCR_MATCHDAY:
                frame();
                tap(KEY_ENTER);
                ASSERT_TRUE(g_screen == SCR_POST || g_screen == SCR_MATCHDAY || g_screen == SCR_HUB) << g_screen;
                if (g_screen == SCR_HUB) {
                    frame();  // the advance, or a hand-over
                    ASSERT_TRUE(g_screen == SCR_HUB || g_screen == SCR_DRAW || g_screen == SCR_BALLON) << g_screen;
                }
                break;
            case SCR_DRAW:
            case SCR_BALLON: {
                frame();
                if (screen == SCR_DRAW && !seen.count(-screen))
                    for (int i = 0; i < 20; ++i) frame(0.1f);  // two seconds into the first draw
                if (!seen.count(-screen)) picture(screen == SCR_DRAW ? "draw" : "ballon");
                seen.insert(-screen);
                const size_t queued = g_drawQueue.size();
                if (screen == SCR_BALLON) {
                    tap(KEY_ENTER);   // the podium revealed
                    tap(KEY_ENTER);
                    ASSERT_EQ(g_screen, SCR_HUB);
                    break;
                }
                // Skipped (to the user's tie first, acknowledged), then left.
                for (int i = 0; i < 4 && g_drawQueue.size() == queued; ++i) tap(KEY_ENTER);
                ASSERT_EQ(g_drawQueue.size(), queued - 1);
                ASSERT_EQ(g_screen, queued > 1 ? SCR_DRAW : SCR_HUB);
                break;
            }
            case SCR_MEDIA:
                ASSERT_NO_FATAL_FAILURE(answerInvitation());
                break;
            default: FAIL() << "unexpected screen " << screen << " at week " << g_career.season.date;
        }
    }
    EXPECT_GE(g_career.season.date, END_OF_NOVEMBER);
    EXPECT_GE(simulated, 12);
    EXPECT_TRUE(seen.count(SCR_DRAW)) << "the national cup's draws were shown";
    EXPECT_TRUE(seen.count(SCR_BALLON)) << "the best-player award of late October";
    EXPECT_TRUE(tableShot);
    EXPECT_TRUE(cupShot);
    EXPECT_TRUE(cupReport) << "the national-cup tie decided by December opened its report";
    EXPECT_TRUE(leagueReport);
    // The inbox from the hub's CLUB menu: a tab and back, the newest message
    // opened and deleted, then back to the list and to the hub.
    // Its lines are the news of the other writers, some still in French:
    // what the English run checks ends here.
    expectNoFrench(scene_run::WORLD_NAMES);
    checked(false);
    for (int i = 0; i < 60 && (g_screen != SCR_HUB || g_confirm.active); ++i) tap(KEY_ENTER);
    ASSERT_EQ(g_screen, SCR_HUB);
    int category = -1, row = -1;
    const std::vector<HubCategory> menu = hubCategories();
    for (int c = 0; c < (int)menu.size(); ++c)
        for (int r = 0; r < (int)menu[c].entries.size(); ++r)
            if (menu[c].entries[r].action == HUB_NEWS) category = c, row = r;
    ASSERT_GE(category, 0);
    g_newsFilter = 0;
    g_newsLW = ListW{};
    g_newsOpen = -1;
    ASSERT_NO_FATAL_FAILURE(choose(category, row));
    ASSERT_EQ(g_screen, SCR_NEWS);
    const std::vector<std::string> news = g_career.season.news;
    ASSERT_FALSE(news.empty());
    tap(KEY_TAB);
    EXPECT_EQ(g_newsFilter, 1);
    tap(KEY_LEFT);
    EXPECT_EQ(g_newsFilter, 0);
    frame();
    save(("news_list_" + lang).c_str());
    tap(KEY_ENTER);
    ASSERT_EQ(g_newsOpen, (int)news.size() - 1) << "the newest first";
    frame();
    save(("news_message_" + lang).c_str());
    tap(KEY_DELETE);
    EXPECT_EQ(g_newsOpen, -1);
    EXPECT_EQ(g_career.season.news, std::vector<std::string>(news.begin(), news.end() - 1));
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_HUB);
}

INSTANTIATE_TEST_SUITE_P(Hub, HubRoad, ::testing::Values("fr", "en"));

}  // namespace
