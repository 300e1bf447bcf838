// Test scenes of the leagues below the national ones and of other
// countries: a club career in a regional or district league of the French
// pyramid shown in the competition view, and a club career in the top league
// of another country (its career options, its season's end, its hub, its
// competitions). A league or club the world lacks leaves the program as
// start-up made it.
#include <string>

#include "app/career_screens/comps_screens.h"
#include "app/career_screens/hub.h"
#include "app/career_screens/season_end.h"
#include "app/mode_screens/career_opt.h"
#include "app/openers.h"
#include "app/screens.h"
#include "app/shell.h"
#include "app/test_blocks.h"
#include "app/test_params.h"
#include "app/test_scenes.h"
#include "career/career.h"
#include "world/geography.h"
#include "world/pyramid.h"
#include "world/text.h"

namespace {

// A league of the French senior pyramid: its tier and the key of its area
// (a region, or a district by name).
struct RegionalLeague {
    const char* scene;
    int tier;
    int region;            // -1: the district below
    const char* district;
};

constexpr int REGION_NORMANDIE = 3;
constexpr int REGION_PAYS_DE_LA_LOIRE = 6;
constexpr int REGION_BRETAGNE = 7;

constexpr RegionalLeague REGIONAL_LEAGUES[] = {
    {"bretagne", FR_TIER_REGIONAL_1, REGION_BRETAGNE, nullptr},
    {"normandie", FR_TIER_REGIONAL_1, REGION_NORMANDIE, nullptr},
    {"officialreg", FR_TIER_REGIONAL_1, REGION_PAYS_DE_LA_LOIRE, nullptr},
    {"finistere", FR_TIER_DEPARTEMENTAL_2, -1, "Finistère"},
    {"officialdist", FR_TIER_DEPARTEMENTAL_1, -1, "Maine-et-Loire"},
};

constexpr int NATION_STEPS = 2000;   // far more than a season's calendar steps
constexpr int COMPS_COUNTRY = 1;     // the competitions browser's country category
constexpr int COMPS_CUPS = 2;        // its cups category

// The league's pool in a list of pyramids, -1 none.
int leaguePool(const std::vector<Pyramid>& pyramids, int pyramid, int tier, int key) {
    if (pyramid < 0) return -1;
    return pyramids[pyramid].poolIndex(tier, key);
}

// The first team of the first top-tier pool of the pyramid keyed `code`, the
// last such pyramid deciding; -1 none.
int nationClub(const std::string& code) {
    int club = -1;
    for (const Pyramid& pyramid : g_basePyramids) {
        if (pyramid.key != code) continue;
        const int first = firstClubOfTier(pyramid, 0);
        if (first >= 0) club = first;
    }
    return club;
}

}  // namespace

void sceneRegional(const std::string& name) {
    for (const RegionalLeague& league : REGIONAL_LEAGUES) {
        if (name != league.scene) continue;
        const int key = league.region >= 0 ? league.region : districtIndex(sanitize(league.district));
        if (key < 0) return;
        const int france = frenchSeniorPyramid();
        const int pool = leaguePool(g_basePyramids, france, league.tier, key);
        if (pool < 0 || g_basePyramids[france].pools[pool].teams.empty()) return;
        startClubCareer(g_basePyramids[france].pools[pool].teams[0]);

        // The same league in the career's copy of the pyramid.
        const int own = seniorPyramidOf(g_career.pyramids, "FRA");
        const int ownPool = leaguePool(g_career.pyramids, own, league.tier, key);
        const std::vector<int32_t>* comps = ownPool >= 0 ? &g_career.pyramids[own].pools[ownPool].leagueComps : nullptr;
        if (comps && !comps->empty() && (*comps)[0] >= 0) {
            openCompView((*comps)[0], 0, 0);
        } else {
            openHub();   // no league to show: the view is never opened on a missing competition
        }
        return;
    }
}

void sceneNation(const std::string& name) {
    const int club = nationClub(paramText(P_COUNTRY, "GER"));
    if (club < 0) return;
    if (name == "nation-options") {
        g_newTeam = club;
        g_newBack = 0;
        g_coptLW = ListW{};
        g_coptLW.sel = COPT_START_ROW;
        g_screen = SCR_CAREER_OPT;
        return;
    }
    setCareerOptions(true);
    startClubCareer(club);
    g_needAdvance = false;
    if (name == "nation-end") {
        for (int step = 0; step < NATION_STEPS && !g_career.season.finished; ++step)
            if (g_career.season.advance(true) == ADVANCE_STUCK) break;
        seTab = 0;
        g_screen = SCR_SEASON_END;
    } else if (name == "nation-hub") {
        openHub();
        g_needAdvance = false;
    } else {
        g_compsCat = name == "nation-cup" ? COMPS_CUPS : COMPS_COUNTRY;
        g_compsSub = 0;
        g_screen = SCR_COMPS;
    }
}
