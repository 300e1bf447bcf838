// Test scenes of a club season's ceremonies and its last pages: the
// best-player award, the league's season awards, the squad plans of the new
// season, the youth-centre cup (its scouting and a match of it), the Marne
// cups in the competitions browser, and the hub of a Régional 2 club.
#include <cstdio>
#include <string>

#include "app/career_screens/comps_screens.h"
#include "app/career_screens/hub.h"
#include "app/career_screens/hub_checks.h"
#include "app/career_screens/season_awards_ceremony.h"
#include "app/career_screens/team_plans.h"
#include "app/matchday/launch.h"
#include "app/matchday/setup.h"
#include "app/openers.h"
#include "app/screens.h"
#include "app/shell.h"
#include "app/test_blocks.h"
#include "app/test_params.h"
#include "app/test_scenes.h"
#include "career/career.h"
#include "career/save/ballon.h"
#include "match/match.h"
#include "world/geography.h"
#include "world/pyramid.h"
#include "world/text.h"
#include "world/world.h"

namespace {

constexpr int START_YEAR = 2026;
constexpr int FR_TIER_REGIONAL_2 = 6;
constexpr int SEASON_RUN_STEPS = 500;   // the awards scenes' bound on playing out the season
constexpr int COMPS_CUPS = 2;           // the competitions browser's cups category
constexpr int COMPS_DISTRICT_CUPS = 2;  // its district cups tab
constexpr int PLAN_VALIDATE_ROW = 4;

int firstClub() {
    const int club = g_world.firstClub < (int)g_world.teams.size() ? g_world.firstClub : -1;
    return requireFixture(club, "first club");
}

// The first team of the Départemental 1 pool of the Marne district, the
// first club when the world has none.
int marneClub() {
    const int france = frenchSeniorPyramid();
    const int district = districtIndex(sanitize("Marne"));
    if (france >= 0 && district >= 0) {
        const Pyramid& pyramid = g_basePyramids[france];
        const int pool = pyramid.poolIndex(FR_TIER_DEPARTEMENTAL_1, district);
        if (pool >= 0 && !pyramid.pools[pool].teams.empty()) return pyramid.pools[pool].teams[0];
    }
    return firstClub();
}

// The Marne club's career: the hub does not advance on its own.
void marneCareer(bool writeOptions) {
    if (writeOptions) setCareerOptions(true);
    startClubCareer(marneClub());
    g_needAdvance = false;
}

// Every competition but the youth-centre cup (and `keep`) marked finished
// with its stages, then the calendar run until the season is over.
void finishSeasonBut(int keep) {
    Season& season = g_career.season;
    for (int c = 0; c < (int)season.competitions.size(); ++c) {
        if (c == g_career.poleCupComp || c == keep) continue;
        Competition& comp = season.competitions[c];
        comp.finished = true;
        for (Stage& stage : comp.stages) stage.finished = true;
    }
    for (int step = 0; step < SEASON_RUN_STEPS && !season.finished; ++step) season.advance(true);
}

// The first match of the youth-centre cup, played by the computer from the
// start of its second half; its rules on standard error.
void poleMatch() {
    const int cup = requireFixture(g_career.poleTeams.empty() ? -1 : g_career.poleCupComp, "youth-centre cup");
    const Competition& comp = g_career.season.competitions[cup];
    if (comp.matches.empty()) missingFixture("youth-centre cup fixture");
    g_career.season.controlledTeams = {g_career.poleTeams[0]};
    startSetup(comp.matches[0].home, comp.matches[0].away, true, cup, 0);
    launchMatch();
    if (!g_match) missingFixture("youth-centre cup match");
    kickOffInPlay(*g_match, 1);
    std::fprintf(stderr, "Pole match: halfMinutes=%d clock=%.0f periodEnd=%.0f noET=%d site=%s\n",
                 g_match->setup.halfMinutes, g_match->clock, g_match->periodEnd, g_match->setup.straightPens ? 1 : 0,
                 g_match->setup.stadium.c_str());
}

}  // namespace

void sceneClubAwards(const std::string& name) {
    if (name == "ballondor") {
        setCareerOptions(false);
        startClubCareer(firstClub());
        g_career.season.date = ballonDate(START_YEAR);
        g_career.ballonTick();
        g_pending = {-1, -1};
        g_needAdvance = true;
        openBallon(false);
        return;
    }
    if (name == "status") {
        // The hub of the first Régional 2 club of the first pyramid.
        const int club = g_basePyramids.empty() ? -1 : firstClubOfTier(g_basePyramids[0], FR_TIER_REGIONAL_2);
        startClubCareer(club >= 0 ? club : firstClub());
        g_needAdvance = true;
        openHub();
        return;
    }
    marneCareer(name != "marne-cups");
    if (name == "team-plans") {
        g_plan[0] = false;
        g_planCursor = PLAN_VALIDATE_ROW;
        g_screen = SCR_TEAM_PLANS;
    } else if (name == "pole-match") {
        poleMatch();
    } else if (name == "season-awards") {
        finishSeasonBut(userLeague());
        openSeasonAwards(false);
        g_awardPage = paramInt(P_AWARD_PAGE, g_awardPage);
    } else if (name == "pole-scout") {
        finishSeasonBut(-1);
        g_screen = SCR_POLE_SCOUT;
    } else if (name == "marne-cups") {
        g_compsCat = COMPS_CUPS;
        g_compsSub = COMPS_DISTRICT_CUPS;
        g_screen = SCR_COMPS;
    }
}
