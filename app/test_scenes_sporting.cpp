// Test scenes of the sporting-director career: a career at the first French
// top club (the first Départemental 1 club for "sporting-amateur", no club
// for "sporting-jobs") on its hub after the first calendar advance, with
// VRLX_SPORTING_PAGE as the page; "sporting-new" is the creation screen.
// "sporting-supporters" drives the hub to the supporters screen and back and
// ends with status 10 when the round trip breaks; "sporting-match",
// "sporting-pause" and "sporting-half" launch the club's next match and end
// with status 9 when anyone but the computer plays it.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/career_screens/hub.h"
#include "app/career_screens/sporting_hub.h"
#include "app/matchday/launch.h"
#include "app/matchday/match_screen.h"
#include "app/matchday/setup.h"
#include "app/openers.h"
#include "app/screens.h"
#include "app/shell.h"
#include "app/test_blocks.h"
#include "app/test_params.h"
#include "career/career.h"
#include "club/extensions/sporting.h"
#include "competition/season.h"
#include "match/match.h"
#include "platform/input.h"
#include "world/world.h"

namespace {

constexpr int CONTROLLER_SLOTS = 6;
constexpr int SUPPORTERS_PAGE = 20;
constexpr int JOBS_PAGE = 17;
constexpr int NAVIGATION_STATUS = 10;
constexpr int HUMAN_STATUS = 9;

[[noreturn]] void sportingFail(int status, const char* message) {
    std::fputs(message, stderr);
    std::fflush(nullptr);
    std::_Exit(status);
}

// The scene's director: made-up names, 35, French, then experience 15,
// reputation 65 (15 at an amateur club), speciality 0, philosophy 2 and the
// custom background.
SportingProfile sceneProfile(bool amateur) {
    SportingProfile p{};
    std::strcpy(p.firstName, "Julien");
    std::strcpy(p.lastName, "Morvan");
    p.age = 35;
    p.nation = requireNation("FRA");
    p.experience = 15;
    p.reputation = amateur ? 15 : 65;
    p.speciality = 0;
    p.philosophy = 2;
    p.background = 3;
    return p;
}

// One frame of the screen in that row of the dispatch table, with this input.
void runScreen(int screen, const MenuInput& input) {
    IN = input;
    const ScreenEntry* e = screenEntry(screen);
    if (e->run) e->run();
    else if (e->runDt) e->runDt(1.0f / 60);
    IN = MenuInput{};
}

// Page 20 opens the supporters screen, whose back returns to the hub, which
// stays there.
void supportersRoundTrip() {
    g_sdPage = SUPPORTERS_PAGE;
    runScreen(SCR_SPORTING, MenuInput{});
    if (g_screen != SCR_SUPPORTERS) sportingFail(NAVIGATION_STATUS, "FAIL DS supporter navigation\n");
    MenuInput back;
    back.back = true;
    runScreen(SCR_SUPPORTERS, back);
    if (g_screen == SCR_SPORTING) runScreen(SCR_SPORTING, MenuInput{});
    if (g_screen != SCR_SPORTING) sportingFail(NAVIGATION_STATUS, "FAIL DS supporter return loop\n");
}

// The pending fixture launched: the computer plays both sides.
void launchPending() {
    const auto [c, m] = g_pending;
    if (c < 0) missingFixture("a pending match of the user's club");
    const MatchRes& r = g_career.season.competitions[c].matches[m];
    startSetup(r.home, r.away, true, c, m);
    launchMatch();
    if (!g_match) missingFixture("a launched match");
    for (int slot = 0; slot < CONTROLLER_SLOTS; ++slot)
        if (g_match->setup.control[slot] >= 0) sportingFail(HUMAN_STATUS, "FAIL DS human controller\n");
    if (g_match->setup.managedSide >= 0) sportingFail(HUMAN_STATUS, "FAIL DS managed match\n");
}

}  // namespace

void sceneSporting(const std::string& name) {
    const bool amateur = name == "sporting-amateur";
    const SportingProfile profile = sceneProfile(amateur);
    if (name == "sporting-new") {
        openSportingNew();
        return;
    }
    const int club = name == "sporting-jobs"
                         ? -1
                         : requireFrenchTierClub(amateur ? FR_TIER_DEPARTEMENTAL_1 : FR_TIER_LIGUE_1);
    g_career.sportingStart(club, 2026, profile);
    g_careerActive = true;
    g_career.season.date = 0.7;
    g_career.sportingTick();
    g_needAdvance = false;
    // Without a post the calendar stands still, as on the hub: an advance
    // would play the season up to the award and open it over the jobs page.
    const FixtureRef next = g_career.sporting.attached ? g_career.season.advance(false) : NO_FIXTURE;
    g_pending = next < 0 ? std::pair<int, int>{-1, -1} : std::pair<int, int>{fixtureCompetition(next), fixtureMatch(next)};
    openSportingHub();
    g_sdPage = paramInt(P_SPORTING_PAGE, g_sdPage);
    if (name == "sporting-jobs") g_sdPage = JOBS_PAGE;
    // The page column shows that page, as every way into the hub does.
    g_sdNav.sel = g_sdPage;
    g_sdNav.top = std::max(0, g_sdPage - 12);
    if (name == "sporting-supporters") supportersRoundTrip();
    if (name == "sporting-match" || name == "sporting-pause" || name == "sporting-half") {
        launchPending();
        if (name == "sporting-pause") {
            g_paused = true;
            g_pauseMenu = 0;
        }
        if (name == "sporting-half") g_screen = SCR_HALFTIME;
    }
}
