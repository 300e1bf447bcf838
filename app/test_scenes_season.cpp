// Test scenes of a club career's season: the hub (after simulated matches,
// with a media invitation, a cup-final clipping or a press conference), the
// hub menu with its routing checked, the matchday round-up, the draw
// ceremony reached by playing the season up to a draw, the season end, a
// European-cups-only career, and "drawall", which plays a season for one club
// of every French tier through all its draws and ends the process.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/career_screens/hub.h"
#include "app/career_screens/hub_checks.h"
#include "app/career_screens/season_end.h"
#include "app/matchday/matchday_roundup.h"
#include "app/media/draw_ceremony.h"
#include "app/media/media.h"
#include "app/media/media_invite.h"
#include "app/media/press.h"
#include "app/openers.h"
#include "app/screens.h"
#include "app/shell.h"
#include "app/test_blocks.h"
#include "app/test_params.h"
#include "app/test_scenes.h"
#include "app/test_scenes_season_draws.h"
#include "career/career.h"
#include "competition/events.h"
#include "competition/season.h"
#include "competition/simulation.h"
#include "platform/input.h"
#include "platform/raylib/raylib.h"
#include "world/geography.h"
#include "world/pyramid.h"
#include "world/world.h"

namespace {

constexpr int CUPNEWS_MAX_STEPS = 20000;
constexpr int DRAW_SCENE_MAX_FIXTURES = 3000;
constexpr int NOT_ON_HUB_STATUS = 4;
constexpr int WRONG_ROUTE_STATUS = 3;
constexpr double HUB_MENU_DATE = 0.7;      // weeks: past the season-start page
constexpr int FIRST_DISTRICT_TIER = FR_TIER_DEPARTEMENTAL_1;  // the Marne club is sought from here down
constexpr float DRAW_FRAME_SECONDS = 0.1f;
constexpr int DRAW_CONFIRM_EVERY = 7;     // frames between two confirms on the draw screen

// The calendar played up to the user's next fixture, past the best-player
// award when it falls on the way; negative when the season holds none.
FixtureRef nextFixture() {
    FixtureRef next = g_career.season.advance(false);
    while (next == ADVANCE_AWARD) next = g_career.season.advance(false);
    return next;
}

// A fixture of the draw scenes simulated and recorded, its goals and cards
// made and its competition's finished rounds closed.
void simulateWithEvents(FixtureRef ref) {
    Season& season = g_career.season;
    const int comp = fixtureCompetition(ref), match = fixtureMatch(ref);
    simulateMatch(season.competitions[comp].matches[match], &season.competitions[comp]);
    season.recordResult(comp, match, false);
    genMatchEvents(season.competitions[comp], match);
    season.checkRound(comp);
}

std::pair<int, int> pendingOf(FixtureRef ref) {
    return ref >= 0 ? std::pair<int, int>{fixtureCompetition(ref), fixtureMatch(ref)} : std::pair<int, int>{-1, -1};
}

// No draw queued nor remembered, this year's draws still to be looked at.
void forgetDraws() {
    g_drawQueue.clear();
    g_drawSeen.clear();
    g_drawSeenYear = g_career.year;
}

const Stage* queuedStage(const std::pair<int, int>& draw) {
    const std::vector<Competition>& comps = g_career.season.competitions;
    if (draw.first < 0 || draw.first >= (int)comps.size()) return nullptr;
    const std::vector<Stage>& stages = comps[draw.first].stages;
    return draw.second >= 0 && draw.second < (int)stages.size() ? &stages[draw.second] : nullptr;
}

bool isLeaguePhase(const Stage* s) { return s && s->type == STAGE_LEAGUE_PHASE; }
bool hasGroups(const Stage* s) { return s && s->type != STAGE_LEAGUE_PHASE && !s->groups.empty(); }

// Drops queued draws from the front until the first that `wanted` takes;
// false (the queue empty) when none does.
template <class Wanted>
bool keepFromFirst(Wanted wanted) {
    while (!g_drawQueue.empty() && !wanted(queuedStage(g_drawQueue.front()))) g_drawQueue.erase(g_drawQueue.begin());
    return !g_drawQueue.empty();
}

// ---------------------------------------------------------------------------
// "hub"
// ---------------------------------------------------------------------------

// VRLX_CUPNEWS = kind: the season played on until a clipping of that kind
// (0: any) is due, those of other kinds counted as published; the clipping
// opens when one is due. Clippings of other kinds that fell due on the
// season's last step are counted as published too, so that a kind that never
// comes opens none.
void waitForCupNews(int kind) {
    Career& career = g_career;
    auto wanted = [&career, kind](int comp) { return kind == 0 || career.season.competitions[comp].kind == kind; };
    auto publish = [&career](int comp) { career.monthly.cupNews.push_back(Career::KeyVal{comp, career.year}); };
    for (int step = 0; step < CUPNEWS_MAX_STEPS && !career.season.finished; ++step) {
        const int comp = cupNewsPending();
        if (comp >= 0) {
            if (wanted(comp)) break;
            publish(comp);
        }
        career.season.advance(true);
    }
    g_needAdvance = false;
    int comp = cupNewsPending();
    for (size_t k = 0; comp >= 0 && !wanted(comp) && k < career.season.competitions.size(); ++k) {
        publish(comp);
        comp = cupNewsPending();
    }
    if (comp >= 0 && wanted(comp)) openCupNews(comp);
}

void hubScene() {
    clubCareer("Stade Brestois 29");
    g_needAdvance = true;
    if (paramSet(P_SIM)) {
        simulateUserFixtures(paramInt(P_SIM, 0), FIXTURE_ROUND_OTHERS);
        g_career.ballonTick();
        for (BallonEdition& e : g_career.ballonEditions) e.shown = 1;
        g_needAdvance = true;
    }
    openHub();
    if (paramSet(P_MEDIA)) {
        g_needAdvance = false;
        openMediaInvite();
        const int answer = paramInt(P_MEDIA_A, -1);
        if (answer >= 0) {
            g_mediaA = answer;
            mediaApply(answer);
        }
        if (paramSet(P_MEDIA_END)) g_mediaStep = 3;
    }
    const int clipping = paramInt(P_CUPNEWS, -1);
    if (clipping >= 0) waitForCupNews(clipping);
    if (paramSet(P_PRESS)) {
        g_pending = pendingOf(nextFixture());
        g_needAdvance = false;
        // The question and the answer belong to a conference: without a
        // fixture nothing opens and nothing is applied.
        if (g_pending.first >= 0) {
            openPress(g_pending.first, g_pending.second);
            g_pressQ = paramInt(P_PRESS_Q, g_pressQ);
            const int answer = paramInt(P_PRESS_A, -1);
            if (answer >= 0) {
                g_pressA = answer;
                pressApply(answer);
            }
        }
    }
}

// ---------------------------------------------------------------------------
// "hub-menu"
// ---------------------------------------------------------------------------

[[noreturn]] void hubMenuFail(int status, const char* message) {
    std::fputs(message, stderr);
    std::fflush(nullptr);
    std::_Exit(status);
}

int marneDepartment() {
    for (int d = 0; d < NUM_DEPTS; ++d)
        if (std::string(DEPTS[d].code) == "51") return d;
    return -1;
}

// The club of "hub-menu": the first club of another country's pyramid
// (VRLX_COUNTRY), else a club of the Marne in the French district
// divisions, the deepest pool holding one deciding, else the first club.
int hubMenuClub() {
    const std::string country = paramText(P_COUNTRY, "");
    if (paramSet(P_COUNTRY) && country != "FRA") {
        const int p = seniorPyramidOf(g_basePyramids, country.c_str());
        if (p >= 0 && !g_basePyramids[p].pools.empty() && !g_basePyramids[p].pools.front().teams.empty())
            return g_basePyramids[p].pools.front().teams.front();
    }
    int club = -1;
    const int france = frenchSeniorPyramid();
    const int marne = marneDepartment();
    if (france >= 0 && marne >= 0)
        for (const Pool& pool : g_basePyramids[france].pools) {
            if (pool.tier < FIRST_DISTRICT_TIER) continue;
            for (int t : pool.teams)
                if (g_world.validTeam(t) && g_world.teams[t].department == marne) {
                    club = t;
                    break;
                }
        }
    return club >= 0 ? club : requireFixture(g_world.firstClub, "a club");
}

// The screen that the hub menu's row must open in that category; -1 for
// the rows not checked.
int expectedRoute(int category, int row) {
    if (category == 5) return row == 0 ? SCR_SLOTS : SCR_OPTIONS;
    if (category == 3) {
        const int screens[] = {SCR_HISTORY, SCR_BALLON, SCR_SEASON_AWARDS, SCR_MUSEUM};
        if (row >= 0 && row < 4) return screens[row];
    }
    return -1;
}

void hubMenuScene() {
    const int club = hubMenuClub();
    setCareerOptions(false);
    startClubCareer(club);
    Career& career = g_career;
    career.cdfAskYear = career.year;
    career.manager.statusChoiceOpen = 0;
    g_pending = pendingOf(nextFixture());
    career.season.date = std::max(career.season.date, HUB_MENU_DATE);
    g_needAdvance = false;
    g_screen = SCR_HUB;

    const int category = paramInt(P_HUB_CATEGORY, 0);
    g_hubCategory = category;
    g_hubMenu = ListW{};
    if (paramSet(P_HUB_SIMPLE)) career.opts[OPT_PLAY_ONLY] = 1;
    if (paramSet(P_HUB_FINISHED)) {
        career.season.finished = 1;
        g_pending = {-1, -1};
    }
    const int row = paramInt(P_HUB_OPEN, -1);
    if (row < 0) {
        IN = MenuInput{};
        screenHub();
        if (g_screen != SCR_HUB) hubMenuFail(NOT_ON_HUB_STATUS, "FAIL test did not reach career hub\n");
        return;
    }
    g_hubMenu.sel = row;
    IN = MenuInput{};
    IN.ok = true;
    screenHub();
    IN = MenuInput{};
    const int expected = expectedRoute(category, row);
    if (expected >= 0 && g_screen != expected)
        hubMenuFail(WRONG_ROUTE_STATUS, "FAIL hub menu action routed to wrong screen\n");
}

// ---------------------------------------------------------------------------
// Matchday, draws and the season end
// ---------------------------------------------------------------------------

// Brest: the first `played` of the user's fixtures simulated, the round-up
// of the next one; nothing opens when the fixtures run out first.
void matchdayScene(int played) {
    clubCareer("Stade Brestois 29");
    if (simulateUserFixtures(played, FIXTURE_ROUND_OTHERS) < played) return;
    const FixtureRef next = nextFixture();
    if (next >= 0) openMatchday(fixtureCompetition(next), fixtureMatch(next), false);
}

// The season played fixture by fixture up to the draw the scene wants,
// which the ceremony then shows with that fixture pending; the season end on
// its European places when the season (or the bound) runs out first.
void drawScene(const std::string& name) {
    const char* club = name == "draw" ? "Stade Lavallois" : name == "drawbig" ? "Stade Briochin" : "Paris Saint-Germain";
    const int team = requireTeam(club);
    setCareerOptions(false);
    if (name == "drawlp") g_career.opts[OPT_LEAGUE_PHASE] = 1;
    startClubCareer(team);
    forgetDraws();
    for (int k = 0; k < DRAW_SCENE_MAX_FIXTURES; ++k) {
        const FixtureRef next = nextFixture();
        if (next < 0) break;
        bool stop = false, simulate = true;
        if (name != "seasonend" && collectDraws()) {
            if (name == "draw" || name == "drawbig") {
                stop = true;
            } else if (name == "drawlp") {
                stop = keepFromFirst(isLeaguePhase);
                simulate = false;
            } else if (name == "drawgrp") {
                stop = keepFromFirst(hasGroups);
            }
        }
        if (stop) {
            g_pending = pendingOf(next);
            g_needAdvance = false;
            g_screen = SCR_DRAW;
            return;
        }
        if (simulate) simulateWithEvents(next);
    }
    seTab = 2;
    g_screen = SCR_SEASON_END;
    // VRLX_TURN: the season turned over at once, as the screen's button
    // would, under the progress screen.
    if (name == "seasonend" && paramSet(P_TURN)) turnSeason();
}

// A European-cups-only career of Paris, on the hub.
void euroModeScene() {
    g_career.newEuroCareer({requireTeam("Paris Saint-Germain")}, 2026);
    g_careerActive = true;
    resetHub();
    g_needAdvance = true;
    openHub();
}

// The draw ceremony run frame by frame until its queue is empty, a confirm
// every seventh frame, at most `maxFrames`; the frames run. A draw cut at
// the bound is dropped, so that the next one starts afresh.
int runDrawCeremony(int maxFrames) {
    int frames = 0;
    while (!g_drawQueue.empty() && frames < maxFrames) {
        ++frames;
        IN = MenuInput{};
        if (frames % DRAW_CONFIRM_EVERY == 0) IN.ok = true;
        BeginDrawing();
        screenDraw(DRAW_FRAME_SECONDS);
        EndDrawing();
    }
    IN = MenuInput{};
    g_drawQueue.clear();
    return frames;
}

}  // namespace

// ---------------------------------------------------------------------------
// "drawall"
// ---------------------------------------------------------------------------

std::vector<int> drawAllClubs(const std::vector<int>& tiers) {
    std::vector<int> clubs;
    const int france = frenchSeniorPyramid();
    if (france < 0) return clubs;
    std::vector<int> seen;
    for (const Pool& pool : g_basePyramids[france].pools) {
        if (pool.teams.empty() || std::find(seen.begin(), seen.end(), pool.tier) != seen.end()) continue;
        if (!tiers.empty() && std::find(tiers.begin(), tiers.end(), pool.tier) == tiers.end()) continue;
        seen.push_back(pool.tier);
        clubs.push_back(pool.teams[pool.teams.size() / 3]);
    }
    return clubs;
}

int playDrawAll(const std::vector<int>& clubs, std::FILE* out) {
    int frames = 0;
    for (int club : clubs) {
        setCareerOptions(false);
        startClubCareer(club);
        Career& career = g_career;
        career.manager.controlledReserves.clear();
        for (int t = 0; t < (int)g_world.teams.size(); ++t)
            if (g_world.teams[t].parent == club) career.manager.controlledReserves.push_back(t);
        career.syncControlled();
        forgetDraws();
        for (int k = 0; k < DRAWALL_MAX_FIXTURES; ++k) {
            const FixtureRef next = nextFixture();
            if (next < 0) break;
            if (collectDraws() && !g_drawQueue.empty()) frames += runDrawCeremony(DRAWALL_MAX_FRAMES_PER_DRAW);
            simulateWithEvents(next);
        }
        std::fprintf(out, "drawall %s ok (%d frames)\n", g_world.teams[club].name.c_str(), frames);
        std::fflush(out);
    }
    return frames;
}

void sceneClubSeason(const std::string& name) {
    if (name == "hub") return hubScene();
    if (name == "hub-menu") return hubMenuScene();
    if (name == "matchday") return matchdayScene(2);
    if (name == "matchday2") return matchdayScene(11);
    if (name == "euromode") return euroModeScene();
    if (name == "drawall") {
        playDrawAll(drawAllClubs({}), stderr);
        std::fputs("PASS drawall\n", stderr);
        std::fflush(nullptr);
        std::_Exit(0);
    }
    if (name == "draw" || name == "drawgrp" || name == "seasonend" || name == "drawbig" || name == "drawlp")
        drawScene(name);
}
