// The country a career is played in: that of the user's club's pyramid, its
// name, the national cup of a club, and whether the French financial-control
// rules apply there.
#include <string>

#include "career/career.h"
#include "world/text.h"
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

bool isYouthKey(const std::string& key) { return key == "U19" || key == "U17" || key == "U15"; }

// Offset of an overseas pyramid's regional-round cup reference: pyramid index + 100.
constexpr int OVERSEAS_CUP_REF = 100;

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
    if (p >= 0) {
        std::string key = pyramids[p].key;
        if (key.rfind("F:", 0) == 0) key.erase(0, 2);
        if (!isYouthKey(key)) return key;
    }
    // No pyramid, or a youth pyramid: the club's own nation.
    const int team = userTeam >= 0 ? userTeam : season.controlledTeams.empty() ? -1 : season.controlledTeams[0];
    const int nation = g_world.validTeam(team) ? g_world.teams[team].nation : -1;
    return nation >= 0 && nation < NUM_NATIONS ? std::string(NATIONS[nation].code) : std::string();
}

std::string Career::selectedCountryName() const {
    const std::string code = selectedCountryCode();
    const int nation = World::nationIndex(code.c_str());
    if (nation >= 0 && nation < NUM_NATIONS) return sanitize(NATIONS[nation].name);
    return code.empty() ? std::string("Compétitions") : code;
}

int Career::domesticCup(int club) const {
    const int team = club < 0 ? userTeam : club;
    int p = -1;
    if (tierOfTeam(team, &p) < 0 || p < 0 || p >= (int)pyramids.size()) return -1;
    const Pyramid& pyramid = pyramids[p];
    const std::vector<Competition>& comps = season.competitions;
    auto valid = [&comps](int c) { return c >= 0 && c < (int)comps.size(); };
    if (pyramid.key == "FRA") {
        if (valid(cdfNationalComp)) return cdfNationalComp;
        if (!g_world.validTeam(team)) return -1;
        // The regional rounds name their region; an overseas pyramid's own
        // rounds name the pyramid.
        const int ref = pyramid.region >= 0 ? p + OVERSEAS_CUP_REF : g_world.teams[team].region;
        for (int32_t c : cdfRegionalComps)
            if (valid(c) && comps[c].contextId == ref) return c;
        return -1;
    }
    for (int32_t c : foreignCupComps)
        if (valid(c) && comps[c].contextId == p) return c;
    for (int c = 0; c < (int)comps.size(); ++c)
        if ((comps[c].kind == 41 || comps[c].kind == 44) && comps[c].contextId == p) return c;
    return -1;
}

bool Career::hasDncg() const {
    return mode == MODE_CLUB && selectedCountryCode() == "FRA";
}
