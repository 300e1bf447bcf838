#include "club/quota.h"

#include <array>
#include <cstring>
#include <iterator>

#include "career/career.h"
#include "world/world.h"

namespace {

// Nations whose players never count as non-EU.
const char* const EU[] = {
    "FRA", "GER", "ITA", "ESP", "POR", "NED", "BEL", "LUX", "IRL", "DEN", "SWE", "FIN",
    "AUT", "GRE", "CYP", "MLT", "SVN", "SVK", "CZE", "POL", "HUN", "ROU", "BUL", "CRO",
    "EST", "LVA", "LTU", "NOR", "ISL", "LIE", "SUI", "AND", "SMR", "MON",
};
static_assert(std::size(EU) == 34);

// The North and Central American nations that do count as non-EU; the rest of
// that confederation does not.
const char* const NON_EU_CONCACAF[] = {
    "USA", "CAN", "MEX", "CRC", "SLV", "GUA", "HON", "NCA", "PAN", "PUR",
    "VIR", "BER", "CAY", "TCA", "VGB", "AIA", "MSR", "ARU", "CUW",
};
static_assert(std::size(NON_EU_CONCACAF) == 19);

template <size_t N>
bool listed(const char* const (&codes)[N], const char* code) {
    for (const char* c : codes)
        if (std::strcmp(c, code) == 0) return true;
    return false;
}

enum Confederation { CONF_EUROPE = 0, CONF_SOUTH_AMERICA = 1, CONF_CONCACAF = 2, CONF_AFRICA = 3, CONF_ASIA = 4, CONF_OCEANIA = 5 };

bool nationIsNonEU(const NationDef& n) {
    if (listed(EU, n.code)) return false;
    switch (n.confed) {
        case CONF_AFRICA:
        case CONF_OCEANIA: return false;
        case CONF_CONCACAF: return listed(NON_EU_CONCACAF, n.code);
        default: return true;
    }
}

// Worked out once per nation at start-up (the nation table is constant data):
// line-ups ask it of every player they read.
const std::array<bool, NUM_NATIONS> NON_EU = [] {
    std::array<bool, NUM_NATIONS> table{};
    for (int m = 0; m < NUM_NATIONS; ++m) table[m] = nationIsNonEU(NATIONS[m]);
    return table;
}();

}  // namespace

bool isNonEU(const Player& player, int team) {
    int nation = player.nation;
    if (nation < 0) {
        if (!g_world.validTeam(team)) return false;
        nation = g_world.teams[team].nation;
    }
    if (nation < 0 || nation >= NUM_NATIONS) return false;
    return NON_EU[nation];
}

int nonEuLimit(int team) {
    if (!g_world.validTeam(team)) return NO_NON_EU_LIMIT;
    const Team& t = g_world.teams[team];
    if (t.kind != 1 || t.nation < 0 || t.nation >= NUM_NATIONS) return NO_NON_EU_LIMIT;
    if (std::strcmp(NATIONS[t.nation].code, "FRA") != 0) return NO_NON_EU_LIMIT;
    int level = teamLevel(team);
    if (level > 98) return NO_NON_EU_LIMIT;
    if (level == 0) return 4;
    if (level == 2) return 3;
    return 2;
}
