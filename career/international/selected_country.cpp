// The country a career is played in: that of the user's club's pyramid,
// and whether the French financial-control rules apply there.
#include <string>

#include "career/career.h"
#include "world/world.h"

namespace {

bool holds(const Pyramid& pyramid, int team) {
    for (const Pool& pool : pyramid.pools)
        for (int32_t t : pool.teams)
            if (t == team) return true;
    return false;
}

int pyramidHolding(const std::vector<Pyramid>& pyramids, int team) {
    if (team < 0) return -1;
    for (int p = 0; p < (int)pyramids.size(); ++p)
        if (holds(pyramids[p], team)) return p;
    return -1;
}

}  // namespace

int Career::selectedPyramid() const {
    const int own = pyramidHolding(pyramids, userTeam);
    if (own >= 0) return own;
    for (int32_t team : season.controlledTeams) {
        const int p = pyramidHolding(pyramids, team);
        if (p >= 0) return p;
    }
    return -1;
}

std::string Career::selectedCountryCode() const {
    const int p = selectedPyramid();
    if (p < 0) return std::string();
    const std::string& key = pyramids[p].key;
    if (key.rfind("F:", 0) == 0) return key.substr(2);
    if (key == "U19" || key == "U17" || key == "U15") {
        // A youth pyramid stands for its clubs' country.
        const int team = userTeam >= 0 ? userTeam : season.controlledTeams.empty() ? -1 : season.controlledTeams[0];
        const int nation = g_world.validTeam(team) ? g_world.teams[team].nation : -1;
        return nation >= 0 && nation < NUM_NATIONS ? std::string(NATIONS[nation].code) : std::string();
    }
    return key;
}

bool Career::hasDncg() const {
    return mode == MODE_CLUB && selectedCountryCode() == "FRA";
}
