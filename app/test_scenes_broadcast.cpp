// Test scenes of the screens that dress a match for television and of the
// media pages of a career.
//
// Three groups share a start. The friendly group: France against Argentina
// put on television ("tunnel", "htitw"), or the friendly chooser on France
// against Brazil ("friendlyvs"). The Paris group: a club career of Paris
// Saint-Germain, some with the season run out or a few of the user's fixtures
// simulated ("studio", "history", "comparch", "clubend", "seasonnews",
// "news", "newslist", "seasonart", "seasonart2", "cdlbracket"). The
// televised-fixture group: the same career, or one of an amateur club of the
// second departmental division ("amateur"), with the user's first fixture
// pending ("tv", "tvmatch", "tdcmatch", "article", "post", "controls2").
#include <cstdio>
#include <string>
#include <vector>

#include "app/career_screens/comp_view.h"
#include "app/career_screens/history_screens.h"
#include "app/career_screens/hub.h"
#include "app/career_screens/season_end.h"
#include "app/career_screens/user_matches.h"
#include "app/matchday/broadcast.h"
#include "app/matchday/friendly_vs.h"
#include "app/matchday/launch.h"
#include "app/matchday/match_screen.h"
#include "app/matchday/setup.h"
#include "app/matchday/tunnel.h"
#include "app/media/article.h"
#include "app/media/media_scenes.h"
#include "app/media/news_inbox.h"
#include "app/openers.h"
#include "app/screens.h"
#include "app/shell.h"
#include "app/test_blocks.h"
#include "app/test_params.h"
#include "app/test_scenes.h"
#include "audio/audio.h"
#include "career/career.h"
#include "match/match.h"
#include "platform/input.h"
#include "world/world.h"

namespace {

constexpr const char* PARIS = "Paris Saint-Germain";
constexpr int NEWS_FIXTURES = 8;        // the user's fixtures simulated before the news and the studio
constexpr int NEWSLIST_FIXTURES = 30;   // ... and then for the whole list of news
constexpr int TV_FIXTURES = 4;          // cup fixtures at most simulated before a league one is televised
constexpr int HT_GOAL_SLOT = 9;         // the home player who scored before the half-time interview
constexpr int LEAGUE_KIND = 1;          // the kind code of a league

// ---------------------------------------------------------------------------
// Friendly group
// ---------------------------------------------------------------------------

// The televised friendly (media_scenes.h) in the tunnel, its timer at 0.
void tunnelScene() {
    televisedNationsFriendly();
    g_tunT = 0;
    g_screen = SCR_TUNNEL;
}

// The televised friendly kicked off, the home side one up by a goal of its
// number 9 at the 20th minute, its first interview (the away side's with
// VRLX_ITW) starting.
void halfTimeInterviewScene() {
    televisedNationsFriendly();
    Match* m = launchFriendly();
    if (!m) return;
    kickOffInPlay(*m, 0);
    m->score[0] = 1;
    MatchEvent goal;
    goal.kind = MatchEventKind::Goal;
    goal.team = 0;
    goal.minute = 20;
    goal.player = m->playerName(HT_GOAL_SLOT);
    const Player* scorer = m->squadPlayer(HT_GOAL_SLOT);
    goal.playerId = scorer ? scorer->id : 0;
    m->events.push_back(goal);
    g_itwT = 0;
    g_itwIdx = paramSet(P_ITW) ? 1 : 0;
    g_screen = SCR_HT_INTERVIEW;
}

// The friendly chooser on France against Brazil, on the row VRLX_FRROW gives;
// with VRLX_FRSEARCH its text typed into the away side's search.
void friendlyChooserScene() {
    g_friendlyHome = requireNation("FRA");
    g_friendlyAway = requireNation("BRA");
    frStartVs();
    if (paramSet(P_FRROW)) g_frVsLW.sel = paramInt(P_FRROW, g_frVsLW.sel);
    if (paramSet(P_FRSEARCH)) {
        g_frQuery = paramText(P_FRSEARCH, "");
        g_frQueryDone = "\x01";   // the results are worked out for the query at the first frame
        g_frSearching = 2;
        g_textMode = true;
    }
}

// ---------------------------------------------------------------------------
// Paris group
// ---------------------------------------------------------------------------

// The studio before Paris against Real Madrid in the Champions League, on
// "TF SPORT", once eight of the user's fixtures are played.
void studioScene(int paris) {
    simulateUserFixtures(NEWS_FIXTURES, FIXTURE_MANAGER);
    startSetup(paris, requireTeam("Real Madrid"), false, -1, -1);
    g_setup.studio = true;
    g_setup.stadium = "Parc des Princes";
    g_setup.stageText = "Ligue des Champions - Phase de groupes";
    g_tv = TvInfo{};
    g_tv.channel = "TF SPORT";
    g_tv.voice = TV_CREWS[CREW_A].voice;
    g_tv.secondVoice = TV_CREWS[CREW_A].secondVoice;
    tvCrew();
    g_studioPhase = 0;
    g_studioT = 0;
    g_screen = SCR_STUDIO;
}

// The inbox after the user's fixtures: its last line opened after eight
// ("news", nothing opened when the news stay empty), the list after
// thirty-eight ("newslist").
void newsScene(const std::string& name) {
    simulateUserFixtures(NEWS_FIXTURES, FIXTURE_MANAGER);
    const std::vector<std::string>& news = g_career.season.news;
    if (name == "newslist") {
        simulateUserFixtures(NEWSLIST_FIXTURES, FIXTURE_ROUND_OTHERS);
        g_newsOpen = -1;
    } else if (!news.empty()) {
        g_newsOpen = (int)news.size() - 1;
    }
    g_screen = SCR_NEWS;
}

// The last stage of the league cup that holds exactly eight ties (its
// quarter-finals); -1 none.
int eightTieStage(const Competition& cup) {
    for (int s = (int)cup.stages.size() - 1; s >= 0; --s)
        if (cup.stages[s].ties.size() == 8) return s;
    return -1;
}

// The league cup's bracket once the season is run out, on its last stage of
// eight ties. A career without a league cup ends on the hub.
void leagueCupBracketScene() {
    runOutSeason();
    const Season& season = g_career.season;
    const int cup = g_career.leagueCupComp;
    if (cup < 0 || cup >= (int)season.competitions.size()) {
        openHub();
        return;
    }
    openCompView(cup, -1, -1);
    g_cvMode = 0;
    const int stage = eightTieStage(season.competitions[cup]);
    if (stage >= 0) g_cvStage = stage;
}

// The league season awards of the season run out, as if their ceremony had
// been watched: the season-end page shows its tab instead of handing over to
// the ceremony at its first frame.
void seasonAwardsSeen() {
    const int edition = g_career.prepareSeasonAwards();
    if (edition >= 0 && edition < (int)g_career.seasonAwards.size()) g_career.seasonAwards[edition].shown = 1;
}

void parisScene(const std::string& name) {
    const int paris = clubCareer(PARIS);
    if (name == "studio") return studioScene(paris);
    if (name == "news" || name == "newslist") return newsScene(name);
    if (name == "seasonart") return showSeasonArticle();
    if (name == "cdlbracket") return leagueCupBracketScene();
    if (name == "clubend" || name == "seasonnews") {
        runOutSeason();
        seasonAwardsSeen();
        seTab = name == "clubend" ? 3 : 1;
        g_screen = SCR_SEASON_END;
        return;
    }
    // "comparch", "history", "seasonart2": the season over and changed.
    playOutSeason();
    if (name == "comparch") {
        g_caSel = -1;
        g_screen = SCR_COMP_ARCH;
    } else if (name == "history") {
        g_histTab = 5;
        g_screen = SCR_HISTORY;
    } else {
        showSeasonArticle();
    }
}

// ---------------------------------------------------------------------------
// Televised-fixture group
// ---------------------------------------------------------------------------

int pendingKind() { return g_career.season.competitions[g_pending.first].kind; }

// The pending fixture set up with nobody at the controls.
void setUpPending() {
    const MatchRes& fixture = g_career.season.competitions[g_pending.first].matches[g_pending.second];
    startSetup(fixture.home, fixture.away, true, g_pending.first, g_pending.second);
    for (int& c : g_setup.control) c = -1;
}

// The pending fixture launched, its competition reported, then played to the
// second half's last seconds with the home side one up.
void lastSecondsOfThePending() {
    const Competition& comp = g_career.season.competitions[g_pending.first];
    Match* m = launchFriendly();
    std::fprintf(stderr, "TDC test: comp %s kind %d\n", comp.name.c_str(), (int)comp.kind);
    std::fflush(stderr);
    if (!m) return;
    kickOffInPlay(*m, 1);
    m->clock = 89.9f;
    m->score[0] = 1;
}

void televisedFixtureScene(const std::string& name) {
    startClubCareer(name == "amateur" ? requireFrenchTierClub(FR_TIER_DEPARTEMENTAL_2) : requireTeam(PARIS));
    pendNextFixture();
    if (name == "tv")
        for (int n = 0; n < TV_FIXTURES && g_pending.first >= 0 && pendingKind() != LEAGUE_KIND; ++n) {
            simulateUserFixtures(1);
            pendNextFixture();
        }
    if (name == "controls2") {
        g_screen = SCR_CONTROLS;
        return;
    }
    if (name == "article" || name == "post") {
        simulateUserMatch();
        g_screen = name == "article" ? SCR_ARTICLE : SCR_POST;
        return;
    }
    if (g_pending.first < 0) missingFixture("user fixture");
    setUpPending();
    if (name == "tv") {
        g_screen = SCR_TV_INTRO;
        audioJingle(1);
        return;
    }
    if (name == "tdcmatch") return lastSecondsOfThePending();
    launchFriendly();
}

}  // namespace

void sceneBroadcastCareer(const std::string& name) {
    if (name == "tunnel") return tunnelScene();
    if (name == "htitw") return halfTimeInterviewScene();
    if (name == "friendlyvs") return friendlyChooserScene();
    for (const char* paris : {"studio", "history", "comparch", "clubend", "seasonnews", "news", "newslist", "seasonart",
                              "seasonart2", "cdlbracket"})
        if (name == paris) return parisScene(name);
    for (const char* televised : {"tv", "tvmatch", "tdcmatch", "amateur", "article", "post", "controls2"})
        if (name == televised) return televisedFixtureScene(name);
}
