// The broadcast, media and match-day scenes on the real world: each builds its
// state as the program does, runs 150 frames headless without input and
// leaves build/test-output/scene_<name>_<fr|en>.png, in French and in
// English, whose runs draw no French text (three scenes that run a season out
// run in French alone). One test case a run, so that CTest runs them side by
// side.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/career_screens/comp_view.h"
#include "app/career_screens/history_screens.h"
#include "app/career_screens/hub.h"
#include "app/career_screens/season_end.h"
#include "app/matchday/broadcast.h"
#include "app/matchday/friendly_vs.h"
#include "app/matchday/launch.h"
#include "app/matchday/match_screen.h"
#include "app/matchday/post_record.h"
#include "app/matchday/setup.h"
#include "app/matchday/tunnel.h"
#include "app/media/article.h"
#include "app/media/news_inbox.h"
#include "app/media/team_form.h"
#include "app/media/tv_screens.h"
#include "app/test_blocks.h"
#include "app/test_harness.h"
#include "career/career.h"
#include "match/match.h"
#include "platform/localization.h"
#include "tests/app/real_world_fixture.h"
#include "tests/app/scene_run_fixture.h"
#include "world/pyramid.h"
#include "world/rng.h"
#include "world/world.h"

namespace {

using namespace scene_run;

struct BroadcastScene {
    const char* scene;
    const char* lang;
    std::vector<std::pair<const char*, const char*>> env;   // VRLX_ parameters
    int screen;                                             // right after the scene is built
    std::function<void()> built;                            // the state the scene builds
    std::function<void()> after;                            // the state after the 150 frames; null: on `screen`
    const char* shot = nullptr;                             // the picture's name when not the scene's
};

void PrintTo(const BroadcastScene& c, std::ostream* os) { *os << (c.shot ? c.shot : c.scene) << "_" << c.lang; }

int team(const char* name) { return findTeamByName(name); }

const Competition& pendingComp() { return g_career.season.competitions.at(g_pending.first); }
const MatchRes& pendingFixture() { return pendingComp().matches.at(g_pending.second); }

Match& liveMatch() { return *g_match; }

// ---------------------------------------------------------------------------
// Friendly group
// ---------------------------------------------------------------------------

// France against Argentina on the first friendly channel, nobody at the controls.
void televisedFriendly() {
    EXPECT_EQ(g_setup.home, World::nationIndex("FRA"));
    EXPECT_EQ(g_setup.away, World::nationIndex("ARG"));
    EXPECT_TRUE(g_setup.televised);
    EXPECT_TRUE(g_setup.anthems);
    for (int c : g_setup.control) EXPECT_EQ(c, -1);
    EXPECT_EQ(g_tv.channel, FR_CHANNELS[0]);
    EXPECT_FALSE(g_careerActive);
}

void inTheTunnel() {
    televisedFriendly();
    EXPECT_EQ(g_tunT, 0);
    EXPECT_EQ(g_match, nullptr) << "the match is launched when the walk-out ends";
}

void tunnelWalking() {
    EXPECT_GT(g_tunT, 2.0f);
    EXPECT_EQ(g_match, nullptr);
}

// The home side one up by its number 9 at the 20th minute, first half in play.
void homeGoalBeforeTheInterview() {
    televisedFriendly();
    ASSERT_NE(g_match, nullptr);
    EXPECT_FALSE(liveMatch().ceremony);
    EXPECT_EQ(liveMatch().period, 0);
    EXPECT_EQ(liveMatch().score[0], 1);
    EXPECT_EQ(liveMatch().score[1], 0);
    ASSERT_EQ(liveMatch().events.size(), 1u);
    const MatchEvent& goal = liveMatch().events[0];
    EXPECT_EQ(goal.kind, MatchEventKind::Goal);
    EXPECT_EQ(goal.team, 0);
    EXPECT_EQ(goal.minute, 20);
    ASSERT_NE(liveMatch().squadPlayer(9), nullptr);
    EXPECT_EQ(goal.player, liveMatch().squadPlayer(9)->name);
    EXPECT_EQ(goal.playerId, liveMatch().squadPlayer(9)->id);
    EXPECT_EQ(g_itwT, 0);
}

template <int side>
void interviewOf() {
    homeGoalBeforeTheInterview();
    EXPECT_EQ(g_itwIdx, side);
}

template <int side>
void stillInterviewing() {
    EXPECT_EQ(g_itwIdx, side) << "an interview lasts 7 s";
    EXPECT_GT(g_itwT, 2.0f);
}

void franceAgainstBrazil() {
    EXPECT_EQ(g_friendlyHome, World::nationIndex("FRA"));
    EXPECT_EQ(g_friendlyAway, World::nationIndex("BRA"));
}

void chooserList() {
    franceAgainstBrazil();
    EXPECT_EQ(g_frSearching, 0);
    EXPECT_FALSE(g_textMode);
}

void chooserOnRow3() {
    chooserList();
    EXPECT_EQ(g_frVsLW.sel, 3);
}

// A row past the chooser's list comes back onto its last row.
void rowBackOnTheList() {
    chooserList();
    EXPECT_GE(g_frVsLW.sel, 0);
    EXPECT_LT(g_frVsLW.sel, 12) << "the chooser lists fewer than twelve rows";
}

void searchingTheAwaySide() {
    franceAgainstBrazil();
    EXPECT_EQ(g_frSearching, 2);
    EXPECT_EQ(g_frQuery, "Argent");
    EXPECT_TRUE(g_textMode);
}

void searchFoundArgentina() {
    EXPECT_EQ(g_frSearching, 2);
    EXPECT_EQ(g_frQuery, "Argent") << "nothing typed";
    EXPECT_NE(std::find(g_frResults.begin(), g_frResults.end(), World::nationIndex("ARG")), g_frResults.end());
}

// ---------------------------------------------------------------------------
// Paris group
// ---------------------------------------------------------------------------

void parisCareer() {
    ASSERT_TRUE(g_careerActive);
    EXPECT_EQ(g_career.userTeam, team("Paris Saint-Germain"));
}

void eightPlayed() {
    parisCareer();
    EXPECT_EQ(userPlayed(), 8);
}

void studioBeforeKickOff() {
    eightPlayed();
    EXPECT_EQ(g_setup.home, g_career.userTeam);
    EXPECT_EQ(g_setup.away, team("Real Madrid"));
    EXPECT_TRUE(g_setup.studio);
    EXPECT_EQ(g_setup.stadium, "Parc des Princes");
    EXPECT_EQ(g_setup.stageText, "Ligue des Champions - Phase de groupes");
    EXPECT_EQ(g_tv.channel, "TF SPORT");
    EXPECT_FALSE(g_tv.voice.empty());
    EXPECT_FALSE(g_tv.secondVoice.empty());
    EXPECT_EQ(g_studioPhase, 0);
    EXPECT_EQ(g_studioT, 0);
}

void lastNewsOpen() {
    eightPlayed();
    ASSERT_FALSE(g_career.season.news.empty()) << "eight matches make news";
    EXPECT_EQ(g_newsOpen, (int)g_career.season.news.size() - 1);
}

void newsList() {
    parisCareer();
    EXPECT_EQ(userPlayed(), 38);
    EXPECT_EQ(g_newsOpen, -1);
}

void previewOfTheSeason(int year) {
    parisCareer();
    EXPECT_EQ(g_career.season.year, year);
    EXPECT_TRUE(g_articleNoMatch);
    EXPECT_FALSE(g_paper.empty());
    EXPECT_FALSE(g_article.empty());
}

// The season run out, not yet changed.
void broadcastSeasonOver() {
    parisCareer();
    EXPECT_TRUE(g_career.season.finished);
    EXPECT_EQ(g_career.season.year, 2026);
}

// The season changed.
void nextSeason() {
    parisCareer();
    EXPECT_EQ(g_career.season.year, 2027);
    EXPECT_FALSE(g_career.season.finished);
}

void leagueCupBracket() {
    broadcastSeasonOver();
    const int cup = g_career.leagueCupComp;
    if (cup < 0) {
        EXPECT_EQ(g_screen, SCR_HUB) << "no league cup: the hub";
        return;
    }
    EXPECT_EQ(g_screen, SCR_COMP_VIEW);
    EXPECT_EQ(g_cv, cup);
    EXPECT_EQ(g_cvMode, 0);
    const std::vector<Stage>& stages = g_career.season.competitions[cup].stages;
    ASSERT_TRUE(g_cvStage >= 0 && g_cvStage < (int)stages.size());
    EXPECT_EQ(stages[g_cvStage].ties.size(), 8u);
    for (int s = g_cvStage + 1; s < (int)stages.size(); ++s) EXPECT_NE(stages[s].ties.size(), 8u) << "the last one";
}

// ---------------------------------------------------------------------------
// Televised-fixture group
// ---------------------------------------------------------------------------

// The club's first fixture pending, the hub told not to advance.
void firstFixturePending(int club) {
    ASSERT_TRUE(g_careerActive);
    EXPECT_EQ(g_career.userTeam, club);
    ASSERT_GE(g_pending.first, 0);
    EXPECT_FALSE(pendingFixture().played);
    EXPECT_TRUE(pendingFixture().home == club || pendingFixture().away == club);
    EXPECT_FALSE(g_needAdvance);
}

void pendingSetUp() {
    EXPECT_EQ(g_setup.home, pendingFixture().home);
    EXPECT_EQ(g_setup.away, pendingFixture().away);
    for (int c : g_setup.control) EXPECT_EQ(c, -1);
}

void parisPending() {
    firstFixturePending(team("Paris Saint-Germain"));
    EXPECT_EQ(userPlayed(), 0);
}

// "tv": the cup fixtures before the first league one simulated, at most four.
void televisedLeagueFixture() {
    firstFixturePending(team("Paris Saint-Germain"));
    const int played = userPlayed();
    EXPECT_LE(played, 4);
    EXPECT_TRUE(pendingComp().kind == 1 || played == 4) << "stops at the first league fixture";
    for (const Competition& c : g_career.season.competitions)
        for (const MatchRes& m : c.matches)
            if (m.played && (m.home == g_career.userTeam || m.away == g_career.userTeam)) { EXPECT_NE(c.kind, 1); }
    pendingSetUp();
    EXPECT_EQ(g_match, nullptr);
}

void launchedPending(int club) {
    firstFixturePending(club);
    pendingSetUp();
    ASSERT_NE(g_match, nullptr);
    EXPECT_EQ(liveMatch().setup.home, pendingFixture().home);
    EXPECT_EQ(liveMatch().setup.away, pendingFixture().away);
}

void parisMatch() { launchedPending(team("Paris Saint-Germain")); }

int amateurBroadcastClub() {
    const int france = frenchSeniorPyramid();
    return france < 0 ? -1 : firstClubOfTier(g_basePyramids[france], FR_TIER_DEPARTEMENTAL_2);
}

void amateurMatch() {
    ASSERT_GE(amateurBroadcastClub(), 0);
    launchedPending(amateurBroadcastClub());
}

void lastSeconds() {
    parisMatch();
    EXPECT_FALSE(liveMatch().ceremony);
    EXPECT_EQ(liveMatch().period, 1);
    EXPECT_FLOAT_EQ(liveMatch().clock, 89.9f);
    EXPECT_EQ(liveMatch().phase, Match::Play);
    EXPECT_EQ(liveMatch().score[0], 1);
}

void matchPlayed() { EXPECT_NE(g_match, nullptr); }

// The first fixture simulated without showing it.
void firstFixtureSimulated() {
    parisCareer();
    EXPECT_EQ(userPlayed(), 1);
    EXPECT_LT(g_pending.first, 0) << "nothing pending once it is played";
    EXPECT_TRUE(g_needAdvance);
    EXPECT_FALSE(g_post.title.empty());
}

void articleOfTheFixture() {
    firstFixtureSimulated();
    EXPECT_FALSE(g_articleNoMatch);
    EXPECT_FALSE(g_article.empty());
}

// The misses of a run whose answers are typed out letter by letter: each
// piece's last word may be cut where the typing stands.
std::string frenchMissesTyped() {
    std::string list;
    for (const std::string& t : english_check::g_misses)
        if (english_check::isFrench(t + ".")) list += "\n  \"" + t + "\"";
    return list;
}

// The words an English run may draw besides the catalogue's: the studio's
// voices and the form letters of the teams set up.
void learnBroadcastWords() {
    learnWords(g_tv.voice);
    learnWords(g_tv.secondVoice);
    for (int t : {g_setup.home, g_setup.away})
        if (g_careerActive && g_world.validTeam(t)) learnWords(shownForm(formOf(t)));
}

class BroadcastScenes : public SceneRun<BroadcastScene> {
protected:
    void TearDown() override {
        for (const auto& [name, value] : GetParam().env) unsetenv(name);
        releaseMatch();
        g_setup = MatchSetup();
        g_mctx = MatchContext();
        g_tv = TvInfo();
        g_tunT = 0;
        g_itwT = 0;
        g_itwIdx = 0;
        g_studioPhase = 0;
        g_studioT = 0;
        g_friendlyHome = g_friendlyAway = -1;
        g_frSearching = 0;
        g_frQuery.clear();
        g_frVsLW = ListW{};
        g_newsOpen = -1;
        g_newsFilter = 0;
        g_newsLW = ListW{};
        seTab = 0;
        g_histTab = 0;
        g_caSel = -1;
        g_cvMode = 0;
        g_articleNoMatch = false;
        g_articleBack = false;
        SceneRun::TearDown();
    }
};

TEST_P(BroadcastScenes, BuildsItsStateAndRunsFor150Frames) {
    const BroadcastScene& c = GetParam();
    buildWorld(0xB40ADCA5);
    setTvCrewSalt(7);
    for (const auto& [name, value] : c.env) setenv(name, value, 1);
    appTestStart(c.scene);
    ASSERT_EQ(g_screen, c.screen);
    c.built();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(startLanguage(WORLD_NAMES | SEASON_NAMES, learnBroadcastWords));
    runFrames();
    if (c.after)
        c.after();
    else
        EXPECT_EQ(g_screen, c.screen) << "no input: the scene stays on its screen";
    savePicture();
    expectNoFrench(WORLD_NAMES, std::string(c.scene) == "htitw" ? frenchMissesTyped : english_check::frenchMisses);
}

void onTunnel() {
    EXPECT_EQ(g_screen, SCR_TUNNEL);
    tunnelWalking();
}

// The scenes that play no season out, then those that play a whole season each, in both languages.
const std::vector<BroadcastScene> BROADCAST_SCENES = inBothLanguages<BroadcastScene>({
    {"tunnel", "", {}, SCR_TUNNEL, inTheTunnel, onTunnel},
    {"htitw", "", {}, SCR_HT_INTERVIEW, interviewOf<0>, stillInterviewing<0>},
    {"htitw", "", {{"VRLX_ITW", ""}}, SCR_HT_INTERVIEW, interviewOf<1>, stillInterviewing<1>, "htitw_away"},
    {"friendlyvs", "", {}, SCR_FRIENDLY_VS, chooserList, nullptr},
    {"friendlyvs", "", {{"VRLX_FRROW", "3"}}, SCR_FRIENDLY_VS, chooserOnRow3, chooserOnRow3, "friendlyvs_row3"},
    {"friendlyvs", "", {{"VRLX_FRROW", "60"}}, SCR_FRIENDLY_VS, chooserList, rowBackOnTheList, "friendlyvs_row60"},
    {"friendlyvs", "", {{"VRLX_FRSEARCH", "Argent"}}, SCR_FRIENDLY_VS, searchingTheAwaySide,
     searchFoundArgentina, "friendlyvs_search"},
    {"studio", "", {}, SCR_STUDIO, studioBeforeKickOff, nullptr},
    {"news", "", {}, SCR_NEWS, lastNewsOpen, nullptr},
    {"newslist", "", {}, SCR_NEWS, newsList, nullptr},
    {"seasonart", "", {}, SCR_ARTICLE, [] { previewOfTheSeason(2026); }, nullptr},
    {"tv", "", {}, SCR_TV_INTRO, televisedLeagueFixture, nullptr},
    {"tvmatch", "", {}, SCR_MATCH, parisMatch, matchPlayed},
    {"tdcmatch", "", {}, SCR_MATCH, lastSeconds, matchPlayed},
    {"amateur", "", {}, SCR_MATCH, amateurMatch, matchPlayed},
    {"article", "", {}, SCR_ARTICLE, articleOfTheFixture, nullptr},
    {"post", "", {}, SCR_POST, firstFixtureSimulated, nullptr},
    {"controls2", "", {}, SCR_CONTROLS, parisPending, nullptr},
    // A whole season each.
    {"clubend", "", {}, SCR_SEASON_END, [] { broadcastSeasonOver(); EXPECT_EQ(seTab, 3); }, nullptr},
    {"seasonart2", "", {}, SCR_ARTICLE, [] { previewOfTheSeason(2027); }, nullptr},
    {"cdlbracket", "", {}, SCR_COMP_VIEW, leagueCupBracket, nullptr},
    // French alone: the English season news, the real history's venues and
    // some regional rounds' names are not all translated yet.
    {"comparch", "fr", {}, SCR_COMP_ARCH, [] { nextSeason(); EXPECT_EQ(g_caSel, -1); }, nullptr},
    {"history", "fr", {}, SCR_HISTORY, [] { nextSeason(); EXPECT_EQ(g_histTab, 5); }, nullptr},
    {"seasonnews", "fr", {}, SCR_SEASON_END, [] { broadcastSeasonOver(); EXPECT_EQ(seTab, 1); }, nullptr},
});

INSTANTIATE_TEST_SUITE_P(BroadcastScenes, BroadcastScenes, ::testing::ValuesIn(BROADCAST_SCENES), CaseName{});

}  // namespace

namespace {

class BroadcastScenesEdge : public RealWorldShellTest {
protected:
    void SetUp() override {
        RealWorldShellTest::SetUp();
        scene_run::buildWorld(0xB40ADCA5);
    }
    void TearDown() override {
        releaseMatch();
        g_setup = MatchSetup();
        g_mctx = MatchContext();
        g_tv = TvInfo();
        RealWorldShellTest::TearDown();
    }
};

// "tdcmatch" names the pending fixture's competition and kind on standard
// error, then shows that fixture's last seconds.
TEST_F(BroadcastScenesEdge, TdcmatchReportsThePendingCompetition) {
    testing::internal::CaptureStderr();
    appTestStart("tdcmatch");
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_GE(g_pending.first, 0);
    const Competition& comp = g_career.season.competitions[g_pending.first];
    EXPECT_NE(err.find("TDC test: comp " + comp.name + " kind " + std::to_string(comp.kind) + "\n"), std::string::npos)
        << err;
    ASSERT_NE(g_match, nullptr);
    EXPECT_EQ(g_match->setup.home, comp.matches[g_pending.second].home);
}

// A career without a league cup: "cdlbracket" opens no view on it and ends
// on the hub.
TEST_F(BroadcastScenesEdge, CdlbracketWithoutALeagueCupEndsOnTheHub) {
    g_career.opts[OPT_LEAGUE_CUP] = 0;
    g_cv = g_cvStage = 77;
    appTestStart("cdlbracket");
    ASSERT_TRUE(g_careerActive);
    EXPECT_TRUE(g_career.season.finished);
    EXPECT_LT(g_career.leagueCupComp, 0);
    EXPECT_EQ(g_screen, SCR_HUB);
    EXPECT_EQ(g_cv, 77) << "no view opened";
    EXPECT_EQ(g_cvStage, 77);
    g_cv = g_cvStage = 0;
}

// A scene whose club, opponent or division the world lacks ends the run with
// status 5 and names what is missing, rather than indexing with -1.
TEST_F(BroadcastScenesEdge, AMissingClubOrDivisionEndsTheRunWithStatus5) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct {
        const char* scene;
        const char* team;   // renamed away; null: the French pyramid dropped
        const char* message;
    } cases[] = {
        {"studio", "Real Madrid", "FAIL missing fixture Real Madrid"},
        {"tv", "Paris Saint-Germain", "FAIL missing fixture Paris Saint-Germain"},
        {"news", "Paris Saint-Germain", "FAIL missing fixture Paris Saint-Germain"},
        {"amateur", nullptr, "FAIL missing fixture FRA"},
    };
    for (const auto& c : cases) {
        EXPECT_EXIT(
            {
                if (c.team)
                    for (Team& t : g_world.teams)
                        if (t.name == c.team) t.name += " (ancien)";
                if (!c.team) g_basePyramids.clear();
                appTestStart(c.scene);
            },
            ::testing::ExitedWithCode(MISSING_FIXTURE_STATUS), c.message)
            << c.scene;
    }
}

}  // namespace
