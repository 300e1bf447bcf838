// The broadcast people's tables and looks, and a team's player to watch.
#include "app/media/tv_people.h"

#include <cstring>
#include <iterator>

#include "world/text.h"
#include "world/world.h"

// Names drawn once from the French name pools (women's first names for the
// women) and kept here; none is a listed real person's, a crew's or a guest's.
const TvPerson TV_HOSTS[NUM_TV_HOSTS] = {
    {"Camille Brunel", 1, 0, 2, 0x8A1D3A},
    {"Camille Tanguy", 1, 1, 0, 0x1F5FA8},
    {"Clément Marty", 0, 0, 1, 0x2B2F3A},
    {"Pauline Renard", 1, 3, 0, 0xE0A020},
    {"Léa Marchal", 1, 4, 3, 0x1E8C6A},
    {"Laurent Charles", 0, 2, 0, 0x3A2A5A},
    {"Charlotte Dubreuil", 1, 0, 4, 0xC03050},
    {"Jérôme Vasseur", 0, 4, 5, 0x24324A},
    {"Margaux Lefort", 1, 5, 4, 0x6A2C8A},
    {"Damien Lefort", 0, 1, 0, 0x14532D},
    {"Élise Morin", 1, 0, 1, 0xF07A20},
    {"Emma Chauvet", 1, 2, 0, 0x0E7490},
};
static_assert(std::size(TV_HOSTS) == NUM_TV_HOSTS);

TvPerson tvLook(const std::string& name, int woman) {
    for (const TvPerson& guest : TV_CONSULTANTS)
        if (name == guest.name) return guest;
    const uint32_t h = hashStr(name) * 0x9E3779B1u;
    return TvPerson{"", woman, static_cast<int>((h >> 5) % 6), static_cast<int>((h >> 9) % 6),
                    SUITS[(h >> 13) % NUM_SUITS]};
}

std::string starOf(int team) {
    if (!g_world.validTeam(team)) return std::string();
    g_world.ensureSquad(team);
    const Player* best = nullptr;
    int bestOverall = -1;
    for (const Player& p : g_world.teams[team].squad) {
        if (p.pos == 0 || p.suspension > 0 || p.injury > 0) continue;
        const int overall = p.overall();
        if (overall > bestOverall) {
            best = &p;
            bestOverall = overall;
        }
    }
    return best ? best->name : std::string();
}
