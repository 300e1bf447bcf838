// The season start: the frame that empties the previous season and creates
// every competition of the new one in a fixed order. Each block is a Career
// member defined in the unit that owns its competitions; the order of the
// blocks is also the order in which they draw from g_rng.
#include "career/career.h"
#include "career/international/confed_cups.h"
#include "career/modes/women.h"
#include "competition/competition_list.h"
#include "platform/progress.h"
#include "world/team_list.h"
#include "world/world.h"

// Empties the season and stamps the new year on it; resets the per-season
// state of teams and players.
static void resetSchedule(Career& career) {
    Season& season = career.season;
    season.competitions.clear();
    season.competitions.reserve(SEASON_COMPETITION_ROOM);
    season.renewList();
    season.date = 0;
    season.finished = 0;
    season.year = career.year;
    for (Team& team : g_world.teams) {
        team.lastMatchDate = -1;
        for (Player& player : team.squad) player.condition = 100;
    }
    season.news.clear();
}

// Every competition index the season start registers goes back to none, so a
// block that creates nothing this season leaves no index into the new list.
static void resetSeasonCompetitions(Career& c) {
    for (int32_t* index : {&c.cdfComp, &c.cdfNationalComp, &c.uclComp, &c.uelComp, &c.ueclComp,
                           &c.euroSuperCupComp, &c.intertotoComp, &c.u19FinalComp, &c.u19CupComp,
                           &c.u17FinalComp, &c.youthUclPrelimComp, &c.youthUclComp, &c.poleCupComp,
                           &c.leagueCupComp, &c.megaCupComp})
        *index = -1;
    for (std::vector<int32_t>* list : {&c.cdfRegionalComps, &c.foreignCupComps, &c.editorCupComps,
                                       &c.regionalCupComps, &c.districtCupComps, &c.nationalSuperCups,
                                       &c.womenComps, &c.u19CupRegionalComps, &c.u19DistrictCupComps,
                                       &c.regionSuperCups})
        list->clear();
}

// True when any of the competition's per-round entry lists names the team.
static bool entersCompetition(const Competition& comp, int team) {
    for (const std::vector<int32_t>& round : comp.entrants)
        for (int32_t entrant : round)
            if (entrant == team) return true;
    return false;
}

void Career::announceFinalVenues() {
    if (mode != MODE_CLUB || userTeam < 0) return;
    for (const auto& [index, venue] : finalVenues) {
        if (index < 0 || index >= (int)season.competitions.size() || venue.empty()) continue;
        const Competition& comp = season.competitions[index];
        if (!entersCompetition(comp, userTeam)) continue;
        season.news.push_back(comp.name + " : la finale aura lieu sur terrain neutre, " + venue + ".");
    }
}

void Career::startSeason() {
    finalVenues.clear();
    mgrBooked.clear();   // competition indices name this season's competitions from now on
    namedFees.clear();
    // Points of the progress screen between the parts of a long start.
    rebuildLevelCache(*this);
    progressPoint();
    resetSchedule(*this);
    progressPoint();
    startLeagues();
    resetSeasonCompetitions(*this);
    progressPoint();

    const int france = seniorPyramid("FRA");
    if (france >= 0 && !euroOnly) {
        startNationalCup(france);
        progressPoint();
        startRegionalCups(france);
        progressPoint();
        startDistrictCups(france);
        progressPoint();
    }
    if (!euroOnly) startForeignCups();
    progressPoint();
    startEditorCups();
    womenStartSeason(*this);
    progressPoint();
    continentalStartSeason(*this);
    progressPoint();
    startSuperCups();
    if (opts[OPT_LEAGUE_PHASE])
        addNewEuroCups();
    else
        startClassicEuroCups();
    progressPoint();
    startLeagueCup();
    startYouthCups();
    progressPoint();
    setupYouthUcl();
    progressPoint();

    announceFinalVenues();
    updateStatuses();
    progressPoint();
    for (UefaCountry& country : uefaCountries) {
        country.current = 0;
        country.currentSpare = 0;
    }
    startPoleCup();
    progressPoint();
    // The team list takes only the room a career may need: the first season
    // of a career leaves the build's team reservation (see LATER_TEAMS). The
    // competition list keeps its whole room for the season.
    fitTeamList(g_world);
}
