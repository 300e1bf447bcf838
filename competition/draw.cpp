// Group draws and the official brackets of tournaments.
//
// Goals: drawGroups is the plain pot draw, one club of a nation per group as
// far as 200 shuffles per pot allow. drawGroupsUCL adds the halves rule (two
// clubs of a nation in opposite halves of the groups) and finds a draw by a
// depth-first search over the slots, bounded by a budget of visits so that an
// impossible field gives up quickly and falls back to the plain draw.
#include <algorithm>
#include <iterator>
#include <map>

#include "competition/comp_internal.h"
#include "world/rng.h"

namespace {

constexpr int POT_SHUFFLES = 200;
constexpr long SEARCH_BUDGET = 400000;

// Holder first, then by club seed, higher first; stable.
std::vector<int32_t> seeded(const std::vector<int32_t>& teams, int holder) {
    std::vector<int32_t> sorted = teams;
    std::stable_sort(sorted.begin(), sorted.end(), [holder](int32_t a, int32_t b) {
        if ((a == holder) != (b == holder)) return a == holder;
        return clubSeed(a) > clubSeed(b);
    });
    return sorted;
}

bool nationInGroup(const std::vector<int32_t>& group, int32_t team) {
    for (int32_t other : group)
        if (sameNation(other, team)) return true;
    return false;
}

// The slot search of drawGroupsUCL.
struct SlotSearch {
    const std::vector<int32_t>& sorted;
    int groups;
    int slots;                       // teams placed by the search, a multiple of groups
    const std::vector<int>& half;    // bound half per sorted position, -1 none
    bool halvesRule;
    long budget = SEARCH_BUDGET;
    std::vector<int> slotPos;        // sorted position placed in each slot
    std::vector<char> placed;        // per sorted position

    SlotSearch(const std::vector<int32_t>& sorted, int groups, int slots, const std::vector<int>& half)
        : sorted(sorted), groups(groups), slots(slots), half(half), halvesRule(true) {}

    bool accepts(int pos, int slot) const {
        const int group = slot % groups;
        for (int s = group; s < slot; s += groups)
            if (sameNation(sorted[slotPos[s]], sorted[pos])) return false;
        if (halvesRule && half[pos] >= 0 && half[pos] != (group < groups / 2 ? 0 : 1)) return false;
        return true;
    }

    bool fill(int slot) {
        if (slot == slots) return true;
        if (budget <= 0) return false;
        --budget;
        const int pot = slot / groups;
        std::vector<int> candidates;
        for (int pos = pot * groups; pos < (pot + 1) * groups; ++pos)
            if (!placed[pos]) candidates.push_back(pos);
        if (candidates.size() >= 2) g_rng.shuffle(candidates);
        for (int pos : candidates) {
            if (!accepts(pos, slot)) continue;
            placed[pos] = 1;
            slotPos[slot] = pos;
            if (fill(slot + 1)) return true;
            placed[pos] = 0;
            slotPos[slot] = -1;
        }
        return false;
    }

    bool run() {
        budget = SEARCH_BUDGET;
        slotPos.assign(slots, -1);
        placed.assign(sorted.size(), 0);
        return fill(0);
    }
};

}  // namespace

std::vector<std::vector<int32_t>> drawGroups(const std::vector<int32_t>& teams, int groupCount, int holder) {
    if (groupCount < 1) return {};
    std::vector<int32_t> sorted = seeded(teams, holder);
    std::vector<std::vector<int32_t>> groups(groupCount);
    const int pots = (int)sorted.size() / groupCount;
    for (int p = 0; p < pots; ++p) {
        std::vector<int32_t> pot(sorted.begin() + p * groupCount, sorted.begin() + (p + 1) * groupCount);
        for (int attempt = 0; attempt < POT_SHUFFLES; ++attempt) {
            g_rng.shuffle(pot);
            bool clash = false;
            for (int j = 0; j < groupCount && !clash; ++j) clash = nationInGroup(groups[j], pot[j]);
            if (!clash) break;
        }
        for (int j = 0; j < groupCount; ++j) groups[j].push_back(pot[j]);
    }
    // Teams past the last full pot are placed too, group by group from the first.
    for (size_t i = (size_t)pots * groupCount; i < sorted.size(); ++i) groups[i % groupCount].push_back(sorted[i]);
    return groups;
}

std::vector<std::vector<int32_t>> drawGroupsUCL(const std::vector<int32_t>& teams, int groupCount, int holder) {
    if (groupCount < 1) return {};
    std::vector<int32_t> sorted = seeded(teams, holder);

    // Halves rule: the first two clubs of a nation go to opposite halves, and so
    // do its third and fourth; a fifth, or the third of three, is free.
    std::vector<int> half(sorted.size(), -1);
    std::map<int, std::vector<int>> byNation;  // ascending nation, positions in seeded order
    for (size_t i = 0; i < sorted.size(); ++i) {
        int nation = teamNation(sorted[i]);
        if (nation >= 0) byNation[nation].push_back((int)i);
    }
    for (const auto& [nation, positions] : byNation) {
        if (positions.size() < 2) continue;
        int h = (int)(g_rng.next() & 1);
        half[positions[0]] = h;
        half[positions[1]] = 1 - h;
        if (positions.size() >= 4) {
            int h2 = (int)(g_rng.next() & 1);
            half[positions[2]] = h2;
            half[positions[3]] = 1 - h2;
        }
    }

    const int slots = (int)sorted.size() / groupCount * groupCount;
    SlotSearch search(sorted, groupCount, slots, half);
    bool found = search.run();
    if (!found) {
        search.halvesRule = false;
        found = search.run();
    }
    if (!found) return drawGroups(teams, groupCount, holder);

    std::vector<std::vector<int32_t>> groups(groupCount);
    for (int s = 0; s < slots; ++s) groups[s % groupCount].push_back(sorted[search.slotPos[s]]);
    for (size_t i = slots; i < sorted.size(); ++i) groups[i % groupCount].push_back(sorted[i]);
    return groups;
}

// ---------------------------------------------------------------------------
// Official brackets

namespace {

// One pairing of a template: place and group letter of each side; place 3 on
// the second side takes a best third from one of the candidate groups.
struct BracketEntry {
    int place1;
    char group1;
    int place2;
    char group2;          // unused for a third
    const char* thirds;   // candidate groups of a third, empty otherwise
};

constexpr BracketEntry BR2[] = {{1, 'A', 2, 'B', ""}, {1, 'B', 2, 'A', ""}};
constexpr BracketEntry BR4[] = {{1, 'A', 2, 'B', ""}, {1, 'C', 2, 'D', ""}, {1, 'B', 2, 'A', ""}, {1, 'D', 2, 'C', ""}};
constexpr BracketEntry BR6[] = {
    {2, 'A', 2, 'C', ""}, {1, 'B', 3, 0, "ACD"}, {1, 'D', 3, 0, "BEF"}, {1, 'E', 2, 'D', ""},
    {1, 'C', 3, 0, "ABF"}, {1, 'A', 3, 0, "CDE"}, {1, 'F', 2, 'E', ""}, {2, 'B', 2, 'F', ""},
};
constexpr BracketEntry BR8[] = {
    {1, 'A', 2, 'B', ""}, {1, 'C', 2, 'D', ""}, {1, 'E', 2, 'F', ""}, {1, 'G', 2, 'H', ""},
    {1, 'B', 2, 'A', ""}, {1, 'D', 2, 'C', ""}, {1, 'F', 2, 'E', ""}, {1, 'H', 2, 'G', ""},
};
constexpr BracketEntry BR12[] = {
    {1, 'E', 3, 0, "ABCDF"}, {1, 'I', 3, 0, "CDFGH"}, {1, 'F', 2, 'C', ""},    {1, 'C', 2, 'F', ""},
    {1, 'D', 3, 0, "BEFIJ"}, {1, 'B', 3, 0, "EFGIJ"}, {2, 'K', 2, 'L', ""},    {1, 'J', 2, 'H', ""},
    {1, 'L', 3, 0, "EHIJK"}, {1, 'K', 3, 0, "DEIJL"}, {1, 'A', 3, 0, "CEFHI"}, {1, 'G', 3, 0, "AEHIJ"},
    {1, 'H', 2, 'J', ""},    {2, 'D', 2, 'G', ""},    {2, 'A', 2, 'B', ""},    {2, 'E', 2, 'I', ""},
};

struct Template {
    int groups;
    int bestThirds;
    const BracketEntry* entries;
    int count;
};
constexpr Template TEMPLATES[] = {
    {2, 0, BR2, (int)std::size(BR2)},   {4, 0, BR4, (int)std::size(BR4)},     {6, 4, BR6, (int)std::size(BR6)},
    {8, 0, BR8, (int)std::size(BR8)},   {12, 8, BR12, (int)std::size(BR12)},
};

bool takesThird(const BracketEntry& e) { return e.place2 == 3; }

bool isCandidate(const BracketEntry& e, int group) {
    for (const char* c = e.thirds; *c; ++c)
        if (*c - 'A' == group) return true;
    return false;
}

// Depth-first assignment of qualified third groups to the template's third
// entries, in entry order, trying groups in their ranking order.
bool assignThirds(const std::vector<int>& entries, size_t at, const BracketEntry* tmpl, const std::vector<int>& qualified,
                  std::vector<char>& used, std::vector<int>& assigned) {
    if (at == entries.size()) return true;
    for (size_t q = 0; q < qualified.size(); ++q) {
        if (used[q] || !isCandidate(tmpl[entries[at]], qualified[q])) continue;
        used[q] = 1;
        assigned[at] = qualified[q];
        if (assignThirds(entries, at + 1, tmpl, qualified, used, assigned)) return true;
        used[q] = 0;
    }
    return false;
}

}  // namespace

bool officialBracket(const Competition& comp, int stage, std::vector<Pairing>& pairings) {
    if (stage < 0 || stage >= (int)comp.stages.size()) return false;
    const int groupCount = (int)comp.stages[stage].groups.size();
    const Template* tmpl = nullptr;
    for (const Template& t : TEMPLATES)
        if (t.groups == groupCount && t.bestThirds == comp.bestThirds) tmpl = &t;
    if (!tmpl) return false;

    std::vector<std::vector<Standing>> tables;
    for (int g = 0; g < groupCount; ++g) {
        tables.push_back(comp.table(stage, g));
        if (tables.back().size() < 3) return false;
    }

    // The best thirds, best first, by their group.
    std::vector<Standing> thirds;
    for (const auto& t : tables) thirds.push_back(t[2]);
    sortStandings(thirds);
    std::vector<int> qualified;
    for (int i = 0; i < comp.bestThirds && i < (int)thirds.size(); ++i)
        for (int g = 0; g < groupCount; ++g)
            if (tables[g][2].team == thirds[i].team) qualified.push_back(g);

    std::vector<int> thirdEntries;
    for (int e = 0; e < tmpl->count; ++e)
        if (takesThird(tmpl->entries[e])) thirdEntries.push_back(e);
    std::vector<int> assigned(thirdEntries.size(), 0);
    std::vector<char> used(qualified.size(), 0);
    if (!assignThirds(thirdEntries, 0, tmpl->entries, qualified, used, assigned)) {
        for (size_t i = 0; i < thirdEntries.size(); ++i) assigned[i] = i < qualified.size() ? qualified[i] : 0;
    }

    pairings.clear();
    size_t third = 0;
    for (int e = 0; e < tmpl->count; ++e) {
        const BracketEntry& entry = tmpl->entries[e];
        int32_t first = tables[entry.group1 - 'A'][entry.place1 - 1].team;
        int32_t second = takesThird(entry) ? tables[assigned[third++]][2].team
                                           : tables[entry.group2 - 'A'][entry.place2 - 1].team;
        pairings.push_back({first, second});
    }
    return true;
}
