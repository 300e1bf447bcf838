#include "career/international/intl.h"

#include <algorithm>
#include <iterator>

#include "world/rng.h"
#include "world/world.h"

const char* const INTL_NAMES[] = {
    "Coupe du Monde",               // 0
    "Euro",                         // 1
    "Coupe d'Afrique des Nations",  // 2
    "Copa América",                 // 3
    "Coupe d'Asie",                 // 4
    "Gold Cup",                     // 5
    "Coupe d'Océanie",              // 6
    "Tournoi olympique",            // 7
    "Euro Espoirs",                 // 8
    "Euro U19",                     // 9
    "Euro U17",                     // 10
    "Tournoi olympique féminin",    // 11
    "Euro féminin",                 // 12
    "Coupe du Monde féminine",      // 13
};
static_assert(std::size(INTL_NAMES) == NUM_INTL_TYPES);

void nlOnCompDone(int) {}

void qualifyIntl(int) {}

void youthQualify(int) {}

std::vector<std::vector<int32_t>> potGroups(const std::vector<int32_t>& teams, int groupCount, int host) {
    const int count = std::max(groupCount, 1);
    std::vector<std::vector<int32_t>> groups(count);
    std::vector<int32_t> rest;
    bool hostIn = false;
    for (int32_t t : teams) {
        if (host >= 0 && t == host) hostIn = true;
        else rest.push_back(t);
    }
    if (hostIn) groups[0].push_back(host);
    std::stable_sort(rest.begin(), rest.end(), [](int32_t a, int32_t b) {
        const float sa = g_world.validTeam(a) ? g_world.teams[a].strength : 0.0f;
        const float sb = g_world.validTeam(b) ? g_world.teams[b].strength : 0.0f;
        return sa > sb;
    });
    // With a host heading group 0, the first pot fills the other groups first.
    size_t next = 0;
    int firstGroup = hostIn && count > 1 ? 1 : 0;
    while (next < rest.size()) {
        const size_t potSize = std::min<size_t>(count - firstGroup, rest.size() - next);
        std::vector<int32_t> pot(rest.begin() + next, rest.begin() + next + potSize);
        g_rng.shuffle(pot);
        for (size_t k = 0; k < pot.size(); ++k) groups[firstGroup + k].push_back(pot[k]);
        next += potSize;
        firstGroup = 0;
    }
    return groups;
}

int youthNationTeam(int, int) { return -1; }
