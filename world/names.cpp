/*
 * Draws names, birth data and club presidents from compiled-in tables, using generators seeded by
 * identifiers. The president getters first climb to the club's first team, then prefer its stored
 * fields and derive the rest. Places may end in pickFrenchTown, which continues the caller's
 * generator, so the number and order of earlier draws are part of the result: adding or moving one
 * changes the people of existing worlds.
 */
#include "world/names.h"

#include <algorithm>
#include <array>

#include "world/geography.h"
#include "world/rng.h"
#include "world/text.h"
#include "world/world.h"

int clampCulture(int culture) {
    return culture >= 0 && culture < NUM_CULTURES ? culture : CULTURE_FRENCH;
}

namespace {

std::vector<std::string> sanitizedWords(const char* text) {
    std::vector<std::string> words;
    for (const std::string& w : splitWords(text)) words.push_back(sanitize(w.c_str()));
    return words;
}

// Follows parent links up to the first team of a club. A bad or circular link
// stops the walk after a few hops rather than reading out of bounds or looping.
int clubOf(int team) {
    const World& w = g_world;
    if (!w.validTeam(team)) return -1;
    // Two teams that name each other as parent resolve to the one asked about, since eight hops is
    // an even number.
    for (int hops = 0; hops < 8; ++hops) {
        int parent = w.teams[team].parent;
        if (!w.validTeam(parent) || parent == team) break;
        team = parent;
    }
    return team;
}

}  // namespace

const NameLists& namesFor(int culture) {
    static const std::array<NameLists, NUM_CULTURES> cache = [] {
        std::array<NameLists, NUM_CULTURES> lists;
        for (int c = 0; c < NUM_CULTURES; ++c) {
            lists[c].first = sanitizedWords(NAME_POOLS[c].first);
            lists[c].last = sanitizedWords(NAME_POOLS[c].last);
        }
        return lists;
    }();
    return cache[clampCulture(culture)];
}

const std::vector<std::string>& femaleNamesFor(int culture) {
    static const std::array<std::vector<std::string>, NUM_CULTURES> cache = [] {
        std::array<std::vector<std::string>, NUM_CULTURES> lists;
        for (int c = 0; c < NUM_CULTURES; ++c) lists[c] = sanitizedWords(FEMALE_FIRST[c]);
        return lists;
    }();
    return cache[clampCulture(culture)];
}

bool isListedName(const std::string& fullName) {
    uint64_t h = 0xCBF29CE484222325ull;  // 64-bit FNV-1a, as the table generator computes it
    // The unsigned byte matters: a sign-extended accented letter would change the upper bits of
    // the hash.
    for (unsigned char c : fullName) h = (h ^ c) * 0x100000001B3ull;
    // The keys must be in ascending order, or the search misses listed names.
    return std::binary_search(LISTED_NAME_KEYS, LISTED_NAME_KEYS + NUM_LISTED_NAME_KEYS, h);
}

std::string randomFullName(int culture, uint32_t seed) {
    const NameLists& names = namesFor(culture);
    if (names.first.empty() || names.last.empty()) return "M. Dupont";
    Rng r((uint64_t)seed * 2246822519ull + 99);
    std::string name;
    // If all twenty draws are listed, the last one is returned anyway.
    for (int draw = 0; draw < 20; ++draw) {
        // Separate statements fix the order of the two draws; within one expression it would be
        // unspecified.
        const std::string& first = names.first[r.next() % names.first.size()];
        const std::string& last = names.last[r.next() % names.last.size()];
        name = first + " " + last;
        if (!isListedName(name)) break;
    }
    return name;
}

void playerBirth(const Player& player, int curYear, int& day, int& month, int& year, std::string& place,
                 int unknownAllowed, int department) {
    // The name is part of the seed, so renaming a player changes his derived birth data.
    uint64_t g = (uint64_t)(uint32_t)player.id * 2654435761ull + hashStr(player.name) + 7;
    Rng r(g);
    // Both values are drawn even when the date is stored, so that storing one does not change the
    // town drawn below.
    uint64_t d1 = r.next(), d2 = r.next();
    day = player.birthDay ? player.birthDay : (int)(d1 % 28) + 1;
    month = player.birthMonth ? player.birthMonth : (int)(d2 % 12) + 1;
    // The age is the one reached during a July to June season: at 25 in season 2026, March gives
    // 2002 and September 2001.
    year = curYear - player.age + (month < 7 ? 1 : 0);

    if (!player.birthPlace.empty()) {
        place = player.birthPlace;
        return;
    }
    int nation = player.nation;
    if (nation < 0 || nation >= NUM_NATIONS) {
        place = unknownAllowed > 0 ? "(inconnu)" : pickFrenchTown(r, department);
        return;
    }
    const NationDef& n = NATIONS[nation];
    if (std::string(n.code) == "FRA") {
        place = pickFrenchTown(r, department);
        return;
    }
    for (const NatCities& nc : NAT_CITIES) {
        if (std::string(nc.code) != n.code) continue;
        std::vector<std::string> towns = splitOn(nc.towns, ';');
        // Favours the head of the list: with six towns or more, the first two come up about one
        // time in three each, the next four one in twelve.
        size_t range = std::min<size_t>(r.uniform() < 0.5f ? 2 : 6, towns.size());
        uint64_t pick = r.next();
        place = range ? sanitize(towns[pick % range].c_str()) + " (" + sanitize(n.name) + ")"
                      : sanitize(n.name);
        return;
    }
    place = sanitize(n.name);
}

std::string presidentName(int team) {
    int club = clubOf(team);
    if (club < 0) return std::string();
    const Team& t = g_world.teams[club];
    if (!t.presName.empty()) return t.presName;
    // Seeded by the club's id, so all its sides share one president; name, age and place each mix
    // in their own constant.
    return randomFullName(t.culture, t.id ^ 0x9E57u);
}

int presidentAge(int team) {
    int club = clubOf(team);
    if (club < 0) return 55;
    const Team& t = g_world.teams[club];
    if (t.presAge) return t.presAge;
    // The remainder, 0 to 32, gives an age of 42 to 74.
    return (int)(((t.id ^ 0x51u) * 0x9E3779B1u) % 33u) + 42;
}

std::string presidentPlace(int team) {
    int club = clubOf(team);
    if (club < 0) return std::string();
    const Team& t = g_world.teams[club];
    if (!t.presPlace.empty()) return t.presPlace;
    if (t.culture == CULTURE_FRENCH && t.department >= 0) {
        Rng r(t.id ^ 0x7777u);  // seed 0 becomes the golden-ratio seed
        return pickFrenchTown(r, t.department);
    }
    if (!t.town.empty()) return t.town;
    if (t.nation >= 0 && t.nation < NUM_NATIONS) return sanitize(NATIONS[t.nation].name);
    return std::string();
}

std::string pickFrenchTown(Rng& rng, int department) {
    // A valid department is still left for the national draw about 35 times in 100; an invalid one
    // skips this uniform() call.
    if (department < 0 || department >= NUM_DEPTS || rng.uniform() < 0.35f) {
        // A department chosen by population, in thousands.
        static const int total = [] {
            int s = 0;
            // Must round each department as the loop below does, so that the shares add up to the
            // total.
            for (const DeptDef& d : DEPTS) s += d.population / 1000;
            return s;
        }();
        int64_t r = (int64_t)(rng.next() % (uint64_t)std::max(total, 1));
        department = NUM_DEPTS - 1;
        for (int j = 0; j < NUM_DEPTS; ++j) {
            // With shares of 300 and 500, a draw of 350 leaves 50 after the first department and
            // falls below zero in the second.
            r -= DEPTS[j].population / 1000;
            if (r < 0) {
                department = j;
                break;
            }
        }
    }
    const DeptDef& dept = DEPTS[department];
    std::vector<std::string> towns;
    for (const std::string& entry : splitOn(dept.towns, ';')) {
        if (towns.size() == 6) break;
        std::string town = entry.substr(0, entry.find('|'));
        if (!town.empty()) towns.push_back(sanitize(town.c_str()));
    }
    if (towns.empty()) return sanitize(dept.name);
    // uniform() comes first in the test so that it is consumed whatever the number of towns.
    size_t range = (rng.uniform() < 0.6f && towns.size() > 2) ? 3 : towns.size();
    const std::string& town = towns[rng.next() % range];
    return town + " (" + dept.code + ")";
}
