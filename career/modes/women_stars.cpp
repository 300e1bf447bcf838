// Star players of the women's sides: the listed stars of WOMEN_SQUADS (clubs)
// and WOMEN_NATIONS (national teams) replace generated players of a freshly
// generated squad, position by position.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "career/modes/women.h"
#include "career/modes/women_tables.h"
#include "world/rng.h"
#include "world/text.h"
#include "world/world.h"

namespace {

// The star list of a women's side, null when it has none. The last matching
// row wins.
const char* starsFor(const Team& team) {
    const char* found = nullptr;
    if (team.kind != 0) {
        for (const WomenSquadDef& row : WOMEN_SQUADS)
            if (sanitize(row.key) == team.name) found = row.stars;
    } else if (team.nation >= 0 && team.nation < NUM_NATIONS) {
        for (const WomenSquadDef& row : WOMEN_NATIONS)
            if (std::strcmp(row.key, NATIONS[team.nation].code) == 0) found = row.stars;
    }
    return found;
}

int positionFamily(const std::string& letter) {
    if (letter == "G") return 0;
    if (letter == "D") return 1;
    if (letter == "M") return 2;
    return 3;
}

// The squad slot a star takes: a free player of her position, else any free
// outfield player, else a new player appended to the squad.
size_t takeSlot(std::vector<Player>& squad, std::vector<bool>& taken, int family) {
    size_t slot = squad.size();
    for (size_t i = 0; i < squad.size() && slot == squad.size(); ++i)
        if (!taken[i] && squad[i].pos == family) slot = i;
    for (size_t i = 0; i < squad.size() && slot == squad.size(); ++i)
        if (!taken[i] && squad[i].pos != 0) slot = i;
    if (slot == squad.size()) {
        squad.push_back(squad.empty() ? Player() : squad.back());
        taken.push_back(false);
    }
    taken[slot] = true;
    return slot;
}

uint8_t rating(int value) {
    return (uint8_t)std::clamp(value, 15, 99);
}

// Ratings of a star of rating r around her position, with a little spread
// from the squad generator.
void rateStar(Player& p, int r, Rng& rng) {
    int d[5];
    for (int& x : d) x = (int)rng.below(3);
    switch (p.pos) {
        case 0:
            p.pace = rating(r + d[0] - 26);
            p.shooting = rating(r + d[2] - 46);
            p.passing = rating(r + d[1] - 31);
            p.tackling = rating(r + d[3] - 41);
            p.goalkeeping = (uint8_t)r;
            break;
        case 1:
            p.pace = rating(r + d[1] - 3);
            p.shooting = rating(r + d[3] - 21);
            p.passing = rating(r + d[2] - 3);
            p.tackling = rating(r + d[0] + 1);
            p.goalkeeping = 15;
            break;
        case 2:
            p.pace = rating(r + d[1] - 2);
            p.shooting = rating(r + d[2] - 3);
            p.passing = rating(r + d[0] + 1);
            p.tackling = rating(r + d[3] - 4);
            p.goalkeeping = 15;
            break;
        default:
            p.pace = rating(r + d[1]);
            p.shooting = rating(r + d[0]);
            p.passing = rating(r + d[2] - 4);
            p.tackling = rating(r + d[3] - 26);
            p.goalkeeping = 12;
            break;
    }
    p.stamina = rating(r + d[4] - 6);
}

}  // namespace

void injectWomenStars(Team& team, Rng& rng) {
    if (team.category != CAT_WOMEN) return;
    const char* stars = starsFor(team);
    if (!stars) return;

    std::vector<bool> taken(team.squad.size(), false);
    for (const std::string& entry : splitW(stars, ';')) {
        std::vector<std::string> f = splitW(entry, '|');
        if (f.size() < 5) continue;
        int family = positionFamily(f[1]);
        size_t slot = takeSlot(team.squad, taken, family);
        int r = std::clamp((int)std::strtol(f[2].c_str(), nullptr, 10), 30, 95);
        int age = std::clamp((int)std::strtol(f[4].c_str(), nullptr, 10), 16, 42);

        Player& p = team.squad[slot];
        p.name = sanitize(f[0].c_str());
        p.pos = (uint8_t)family;
        p.female = true;
        p.nation = (int16_t)World::nationIndex(f[3].c_str());
        p.age = (uint8_t)age;
        rateStar(p, r, rng);
        p.potential = (uint8_t)std::min(99, r + (age < 27 ? 27 - age : 0));
        p.dribOverride = p.headOverride = p.posiOverride = p.compOverride = 0;
    }
}
