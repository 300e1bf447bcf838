// The club editor's scenes on a club career: "clubedit2" (Brest's own editor
// in a Brest career) and "club-create-bottom" (a new club founded during the
// career of a Marne first-district club).
#include <string>

#include "app/career_screens/hub.h"
#include "app/openers.h"
#include "app/screens.h"
#include "app/test_blocks.h"
#include "app/test_scenes.h"
#include "career/career.h"
#include "world/geography.h"
#include "world/pyramid.h"
#include "world/world.h"

namespace {

// The last team of the world with that name; -1 none.
int lastNamed(const std::string& name) {
    int found = -1;
    for (int t = 0; t < (int)g_world.teams.size(); ++t)
        if (g_world.teams[t].name == name) found = t;
    return found;
}

// The first club of the Marne's first district division; the first club
// when there is none.
int marneClub() {
    const int district = districtIndex("Marne");
    for (const Pyramid& p : g_basePyramids) {
        if (p.key != "FRA" || p.region >= 0) continue;
        const int pool = district >= 0 ? p.poolIndex(8, district) : -1;
        if (pool >= 0 && !p.pools[pool].teams.empty()) return p.pools[pool].teams[0];
        break;
    }
    return g_world.firstClub;
}

}  // namespace

void sceneClubEdit2(const std::string&) {
    int club = lastNamed("Stade Brestois 29");
    if (club < 0) club = requireTeam("Stade Brestois 29");
    startClubCareer(club);
    g_needAdvance = true;
    openClubEditor(club, false, SCR_MAIN);
}

void sceneClubCreateBottom(const std::string&) {
    startClubCareer(marneClub());
    g_needAdvance = false;
    openClubEditor(-1, false, SCR_HUB);
}
