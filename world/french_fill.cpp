/*
 * Tops up the regional and departmental pools without fixed groups, using generated clubs and
 * reserve sides, until every place has a team. prepare has to run first, once the named clubs are
 * in their pools: it names the clubs of each department, hands them to districts and counts the
 * sides clubs already have. The fill loops then go from upper divisions down and draw a reserve or
 * a new club for each place, updating the shared counts that later draws read. Results hang on one
 * Rng and on g_usedNames, so changing the order of loops or draws changes the pyramid.
 */
#include "world/french_fill.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unordered_set>

#include "world/geography.h"
#include "world/pyramid.h"
#include "world/rng.h"
#include "world/text.h"
#include "world/world.h"

namespace {

constexpr int FIRST_REGIONAL = 5;
constexpr int LAST_REGIONAL = 7;
constexpr int FIRST_DEPARTMENTAL = 8;
constexpr int DEPT_LEVELS = 8;
constexpr int MAX_SIDES_BEFORE_RESERVE = 2;   // a club gets at most three sides
constexpr int MAX_EXTRA_CANDIDATES = 8;        // one more candidate per 20,000 inhabitants
constexpr int NAME_ATTEMPTS = 42;             // 36 prefixed names, then six numbered ones

// Chance of a reserve side by division 0..12; lower divisions follow a formula.
constexpr float RESERVE_PROBABILITY[] = {0, 0, 0, 0, 0, 0.04f, 0.10f, 0.18f, 0.22f, 0.28f, 0.33f, 0.38f, 0.40f};

struct Town {
    std::string name;
    int population;
};

// Reads entries of the form name|population, split at semicolons: "A|1200;B|300" gives two towns.
// An entry without a bar is skipped, and a population that does not start with a number counts as
// 0.
std::vector<Town> parseTowns(const char* text) {
    std::vector<Town> towns;
    for (const std::string& piece : splitOn(text, ';')) {
        size_t bar = piece.find('|');
        if (bar == std::string::npos) continue;
        towns.push_back({sanitize(piece.substr(0, bar).c_str()), std::atoi(piece.c_str() + bar + 1)});
    }
    return towns;
}

// Name of attempt `a` for candidate number `k` of a town.
std::string candidateName(const std::string& town, uint32_t hash, int k, int a) {
    // Each attempt moves one prefix on, and each further candidate of a town starts seven later:
    // with a hash of 0, candidate 0 begins at US and candidate 1 at JS.
    uint32_t index = (hash + (uint32_t)a + 7u * (uint32_t)k) % NUM_PREFIXES;
    std::string prefix = sanitize(PREFIXES[index]);
    // Attempts 36 to 41 go round the prefixes again with the numbers 2 to 7; the 34 has to follow
    // NUM_PREFIXES. This test comes before the next one, so a numbered name keeps "Football Club"
    // in front.
    if (a >= NUM_PREFIXES) return fmt("%s %s %d", prefix.c_str(), town.c_str(), a - 34);
    if (prefix == "Football Club") return town + " FC";
    return prefix + " " + town;
}

// The first name of the naming attempts of a town (its first candidate's) not
// yet in use, entered in g_usedNames; empty when all are taken.
std::string furtherTownName(const std::string& town) {
    uint32_t hash = hashStr(town);
    for (int a = 0; a < NAME_ATTEMPTS; ++a) {
        std::string name = candidateName(town, hash, 0, a);
        if (g_usedNames.count(name)) continue;
        g_usedNames.insert(name);
        return name;
    }
    return std::string();
}

// The towns of a list of generated clubs, each once, in the list's order.
std::vector<std::string> townsOf(const std::vector<GenClub>& clubs) {
    std::vector<std::string> towns;
    std::unordered_set<std::string> seen;
    for (const GenClub& c : clubs)
        if (seen.insert(c.town).second) towns.push_back(c.town);
    return towns;
}

// Once a list of generated clubs is used up, a further club still takes the name
// of one of the list's towns: the towns are taken in turn from `cursor`, each
// with its next free name. Returns the town's position, -1 when no town has a
// name left.
int furtherClub(const std::vector<std::string>& towns, int& cursor, GenClub& out) {
    for (size_t tried = 0; tried < towns.size(); ++tried) {
        const size_t at = (size_t)cursor % towns.size();
        // The cursor passes the town before its name is tried, so the next call begins at the
        // following one. The loop makes one round at most: with three towns and cursor 2 it tries
        // 2, 0 and 1.
        cursor = (int)((at + 1) % towns.size());
        std::string name = furtherTownName(towns[at]);
        if (!name.empty()) {
            out = {name, towns[at]};
            return (int)at;
        }
    }
    return -1;
}

// Weighted walk: the first entry at which `value` minus the weights so far
// reaches 0 or less, -1 when none does.
int walk(const std::vector<double>& weights, double value) {
    // With weights 3, 5 and 2, a value of 4 leaves 1, then -4, and gives entry 1. Rounding can
    // leave a small rest after the last weight, so callers handle -1.
    for (int i = 0; i < (int)weights.size(); ++i) {
        value -= weights[i];
        if (value <= 0) return i;
    }
    return -1;
}

}  // namespace

float reserveProbability(int tier) {
    if (tier < 0) return 0;
    // The 12 is the last index of the table. Further down the chance grows by 0.02 a division, to
    // 0.42 in 13 and 0.46 in 15, and stops at 0.48.
    if (tier <= 12) return RESERVE_PROBABILITY[tier];
    return std::min(0.4f + 0.02f * (float)(tier - 12), 0.48f);
}

std::vector<GenClub> nameDeptClubs(const char* townsText) {
    struct Candidate {
        int town;
        int k;
        double score;
    };
    std::vector<Town> towns = parseTowns(townsText);
    std::vector<Candidate> candidates;
    for (int i = 0; i < (int)towns.size(); ++i) {
        // Dividing the score by a power of k + 1 interleaves the towns. A town of 100,000 has six
        // candidates, the first scoring 100,400 and the second about 35,500, so the first club of
        // a town of 40,000 comes between them.
        int count = 1 + std::min(towns[i].population / 20000, MAX_EXTRA_CANDIDATES);
        for (int k = 0; k < count; ++k)
            candidates.push_back({i, k, (towns[i].population + 400) / std::pow(k + 1.0, 1.5)});
    }
    // Stable, so that equal scores keep the order of the town list and the names come out the same
    // in each build.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.score > b.score; });

    std::vector<GenClub> clubs;
    for (const Candidate& c : candidates) {
        const std::string& town = towns[c.town].name;
        uint32_t hash = hashStr(town);
        for (int a = 0; a < NAME_ATTEMPTS; ++a) {
            std::string name = candidateName(town, hash, c.k, a);
            if (g_usedNames.count(name)) continue;
            g_usedNames.insert(name);
            clubs.push_back({name, town});
            break;
        }
    }
    return clubs;
}

FrenchFill::FrenchFill(World& w, Rng& r) : world(w), rng(r) {}

void FrenchFill::prepare(const Pyramid& france) {
    deptGen.assign(NUM_DEPTS, {});
    for (int p = 0; p < NUM_DEPTS; ++p) deptGen[p].clubs = nameDeptClubs(DEPTS[p].towns);

    subs.assign(numDistricts(), {});
    for (int d = 0; d < numDistricts(); ++d)
        for (int dept : districtDepts(d)) subs[d].push_back(Sub{dept, {}, 0});
    for (int p = 0; p < NUM_DEPTS; ++p) {
        if (DEPTS[p].region > 12) continue;
        for (const GenClub& club : deptGen[p].clubs) {
            int d = districtFor(p, club.town, club.name);
            if (d < 0) continue;
            for (Sub& sub : subs[d])
                if (sub.dept == p) {
                    sub.clubs.push_back(club);
                    break;
                }
        }
    }

    sides.clear();
    deepest.clear();
    firstTeams.assign(numDistricts(), {});
    fallbackCount.assign(numDistricts(), 0);
    townCursor.assign(numDistricts(), 0);
    districtTowns.assign(numDistricts(), {});
    districtTownDepts.assign(numDistricts(), {});
    for (const Pool& pool : france.pools) {
        for (int t : pool.teams) {
            const Team& team = world.teams[t];
            // Reserves count towards their parent, so sides and deepest describe a whole club. A
            // larger tier is a lower division.
            int root = team.parent >= 0 ? team.parent : t;
            ++sides[root];
            int& deep = deepest[root];   // 0 when absent
            deep = std::max(deep, (int)pool.tier);
            if (team.parent < 0 && team.district >= 0 && team.district < numDistricts())
                firstTeams[team.district].push_back(t);
        }
    }

    highestRank.clear();
    // Goes over all senior teams and not just the pools, so that a reserve outside them still
    // blocks its rank for districtReserve.
    for (const Team& team : world.teams)
        if (team.category == CAT_SENIOR && team.parent >= 0) {
            auto [it, added] = highestRank.emplace(team.parent, team.reserveRank);
            if (!added) it->second = std::max(it->second, (int)team.reserveRank);
        }
}

int FrenchFill::districtClub(int d, int tier) {
    std::vector<Sub>& list = subs[d];
    std::vector<double> weights;
    std::vector<int> open;   // subs with clubs left
    double sum = 0;
    for (int i = 0; i < (int)list.size(); ++i) {
        if (list[i].cursor >= (int)list[i].clubs.size()) continue;
        open.push_back(i);
        // The square root softens the draw: a department with four times the people is twice as
        // likely. A department whose clubs are used up is left out.
        weights.push_back(std::sqrt((double)DEPTS[list[i].dept].population));
        sum += weights.back();
    }
    GenClub club;
    int dept = list.empty() ? -1 : list[0].dept;
    if (!open.empty()) {
        int pick = 0;
        if (sum > 0) {
            int found = walk(weights, sum * rng.uniform());
            if (found >= 0) pick = found;
        }
        Sub& sub = list[open[pick]];
        club = sub.clubs[sub.cursor++];
        dept = sub.dept;
    } else if (!districtFurtherClub(d, club, dept)) {
        club.town = districtName(d);
        club.name = fmt("FC %s %d", club.town.c_str(), ++fallbackCount[d]);
    }
    float strength = frTierBase(tier) + 6 * rng.uniform() - 3;
    int index = makeGenClub(world, club, dept, strength);
    // makeGenClub works out a district of its own, but the club has to belong to the one it was
    // drawn for. The entries below make it a candidate for a reserve in lower divisions.
    world.teams[index].district = d;
    firstTeams[d].push_back(index);
    sides[index] = 1;
    deepest[index] = tier;
    return index;
}

bool FrenchFill::districtFurtherClub(int d, GenClub& club, int& dept) {
    // The district's towns in turn, department by department in the order of its list.
    if (districtTowns[d].empty())
        for (const Sub& sub : subs[d])
            for (const std::string& town : townsOf(sub.clubs)) {
                districtTowns[d].push_back(town);
                districtTownDepts[d].push_back(sub.dept);
            }
    int at = furtherClub(districtTowns[d], townCursor[d], club);
    if (at < 0) return false;
    dept = districtTownDepts[d][at];
    return true;
}

int FrenchFill::districtReserve(int d, int tier) {
    std::vector<int> candidates;
    for (int club : firstTeams[d]) {
        auto s = sides.find(club);
        auto deep = deepest.find(club);
        int sideCount = s == sides.end() ? 0 : s->second;
        int division = deep == deepest.end() ? 0 : deep->second;
        // A new side must stand below the sides its club has: with sides in divisions 3 and 6, a
        // club qualifies for 7 but not for 6. A fourth side is refused.
        if (sideCount <= MAX_SIDES_BEFORE_RESERVE && division < tier) candidates.push_back(club);
    }
    if (candidates.empty()) return -1;
    int club = candidates[rng.below(candidates.size())];
    auto known = highestRank.find(club);
    // A parent whose highest rank is 2 gets 3, and one without reserves gets 1; storing the rank
    // below keeps the next reserve's name from repeating this one.
    int rank = std::max(1, known == highestRank.end() ? 1 : known->second + 1);
    float strength = frTierBase(tier) + 5 * rng.uniform() - 3;
    int index = makeReserve(world, club, rank, strength);
    highestRank[club] = rank;
    ++sides[club];
    deepest[club] = tier;
    return index;
}

int FrenchFill::overseasClub(int dept, int tier) {
    DeptGen& gen = deptGen[dept];
    GenClub club;
    if (gen.cursor < (int)gen.clubs.size()) {
        club = gen.clubs[gen.cursor++];
    } else {
        if (gen.towns.empty()) gen.towns = townsOf(gen.clubs);
        if (furtherClub(gen.towns, gen.townCursor, club) < 0) {
            club.town = sanitize(DEPTS[dept].name);
            // The cursor stands at the number of listed clubs by now, so numbering begins there:
            // after 30 listed clubs comes 30, then 31.
            club.name = fmt("FC %s %d", club.town.c_str(), gen.cursor++);
        }
    }
    float strength = frTierBase(tier) + 6 * rng.uniform() - 3;
    return makeGenClub(world, club, dept, strength);
}

void FrenchFill::fillRegional(Pyramid& france) {
    for (int tier = FIRST_REGIONAL; tier <= LAST_REGIONAL; ++tier) {
        for (int region = 0; region <= 12; ++region) {
            int p = france.poolIndex(tier, region);
            if (p < 0 || france.pools[p].fixedGroups) continue;
            std::vector<int> districts;
            std::vector<double> weights;
            double sum = 0;
            for (int d = 0; d < numDistricts(); ++d) {
                if (districtRegion(d) != region) continue;
                districts.push_back(d);
                weights.push_back(std::sqrt((double)districtPopulation(d)));
                sum += weights.back();
            }
            if (districts.empty()) continue;
            Pool& pool = france.pools[p];
            // Teams already placed count: with 2 groups of 14 and 20 teams present, 8 are added,
            // and a full pool is left as it is.
            while ((int)pool.teams.size() < pool.groupCount * pool.groupSize) {
                int pick = walk(weights, sum * rng.uniform());
                int d = districts[pick >= 0 ? pick : (int)districts.size() - 1];
                int side = -1;
                if (reserveProbability(tier) > rng.uniform()) side = districtReserve(d, tier);
                if (side < 0) side = districtClub(d, tier);
                pool.teams.push_back(side);
            }
        }
    }
}

void FrenchFill::fillDepartmental(Pyramid& france) {
    for (int d = 0; d < numDistricts(); ++d) {
        int region = districtRegion(d);
        if (region < 0 || region > 12) continue;
        // Departmental pools are keyed by district, so no district is drawn here. Going down the
        // levels lets a club made in division 8 have a reserve from 9 on.
        for (int level = 0; level < DEPT_LEVELS; ++level) {
            int tier = FIRST_DEPARTMENTAL + level;
            int p = france.poolIndex(tier, d);
            if (p < 0 || france.pools[p].fixedGroups) continue;
            Pool& pool = france.pools[p];
            while ((int)pool.teams.size() < pool.groupCount * pool.groupSize) {
                int side = -1;
                if (reserveProbability(tier) > rng.uniform()) side = districtReserve(d, tier);
                if (side < 0) side = districtClub(d, tier);
                pool.teams.push_back(side);
            }
        }
    }
}
