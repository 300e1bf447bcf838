#include "career/international/confed_cups.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "career/career.h"
#include "career/international/euro_places.h"
#include "career/modes/women.h"
#include "world/rng.h"
#include "world/text.h"
#include "world/world.h"

const ContinentalCupDef CONT[NUM_CONTINENTAL_CUPS] = {
    {1, KIND_LIBERTADORES, "Copa Libertadores", "Libertadores", 32},
    {3, KIND_CAF_CL, "Ligue des champions de la CAF", "C1 CAF", 16},
    {4, KIND_AFC_CL, "Ligue des champions de l'AFC", "C1 AFC", 16},
    {2, KIND_CONCACAF_CL, "Coupe des champions de la CONCACAF", "C1 CONCACAF", 16},
    {5, KIND_OFC_CL, "Ligue des champions de l'OFC", "C1 OFC", 8},
};
static_assert(std::size(CONT) == NUM_CONTINENTAL_CUPS);

namespace {

constexpr int MAX_PICK_ROUNDS = 12;       // a country gives at most this many clubs
constexpr int MAX_ROUNDS_MANY = 4;        // ... and at most 4 when 4 countries or more take part
constexpr int MIN_FIELD = 8;              // fewer clubs: no cup
constexpr int POT_SHUFFLES = 80;
const std::vector<double> GROUP_WEEKS = {8, 10, 12, 15, 17, 19};

// A country of the confederation: its national team and its clubs in the
// order they are picked.
struct ConfCountry {
    int nation = -1;
    std::vector<int32_t> candidates;
};

bool listed(const std::vector<int32_t>& list, int32_t team) {
    return std::find(list.begin(), list.end(), team) != list.end();
}

int32_t lastSeason(const std::map<std::string, int32_t>& winners, const std::string& key) {
    const auto found = winners.find(key);
    return found == winners.end() ? -1 : found->second;
}

// A country's candidates: last season's champion, then its runner-up, when
// they play in the first division, then its other first-division clubs by
// strength, reserve sides left out.
std::vector<int32_t> countryCandidates(const Career& career, const std::string& key, const Pool& top) {
    std::vector<int32_t> byStrength = top.teams;
    sortByRating(byStrength);
    std::vector<int32_t> candidates;
    for (int32_t holder : {lastSeason(career.champions, key), lastSeason(career.runnersUp, key)})
        if (holder >= 0 && listed(top.teams, holder) && !listed(candidates, holder)) candidates.push_back(holder);
    for (int32_t t : byStrength)
        if (g_world.teams[t].parent < 0 && !listed(candidates, t)) candidates.push_back(t);
    return candidates;
}

// The confederation's countries whose career pyramid has a first division
// of at least 4 clubs, strongest national team first.
std::vector<ConfCountry> confederationCountries(const Career& career, int conf) {
    std::vector<ConfCountry> countries;
    for (const Pyramid& pyramid : career.pyramids) {
        if (pyramid.region >= 0 || isWomenPyramid(pyramid)) continue;
        const int nation = World::nationIndex(pyramid.key.c_str());
        if (nation < 0 || NATIONS[nation].confed != conf) continue;
        const int q = pyramid.poolIndex(0, 0);
        if (q < 0 || pyramid.pools[q].teams.size() < 4) continue;
        countries.push_back({nation, countryCandidates(career, pyramid.key, pyramid.pools[q])});
    }
    auto strength = [](int nation) { return g_world.validTeam(nation) ? g_world.teams[nation].strength : 0.0f; };
    std::stable_sort(countries.begin(), countries.end(),
                     [&](const ConfCountry& a, const ConfCountry& b) { return strength(a.nation) > strength(b.nation); });
    return countries;
}

// Country by country, each its next candidate per round, until `count`.
std::vector<int32_t> pickClubs(const std::vector<ConfCountry>& countries, int count) {
    std::vector<int32_t> picks;
    const int rounds = countries.size() >= 4 ? MAX_ROUNDS_MANY : MAX_PICK_ROUNDS;
    for (int r = 0; r < rounds && (int)picks.size() < count; ++r)
        for (const ConfCountry& country : countries) {
            if ((int)picks.size() >= count) break;
            if (r < (int)country.candidates.size()) picks.push_back(country.candidates[r]);
        }
    return picks;
}

// The field: the table's size, halved while too few clubs were picked and it
// is above 9; 0 when even that is not reached or it is below 8.
int fieldSize(int picked, int count) {
    int c = count;
    while (picked < c && c > 9) c /= 2;
    return picked >= c && c >= MIN_FIELD ? c : 0;
}

int nationOf(int32_t team) { return g_world.teams[team].nation; }

// Groups of four from four pots of strength; each pot's clubs shuffled until
// none meets a club of its nation in its group, at most 80 shuffles.
std::vector<std::vector<int32_t>> drawPotGroups(std::vector<int32_t> clubs) {
    sortByRating(clubs);
    const int groupCount = (int)clubs.size() / 4;
    std::vector<std::vector<int32_t>> groups(groupCount);
    for (int m = 0; m < 4; ++m) {
        std::vector<int32_t> pot(clubs.begin() + m * groupCount, clubs.begin() + (m + 1) * groupCount);
        for (int attempt = 0; attempt < POT_SHUFFLES; ++attempt) {
            g_rng.shuffle(pot);
            bool apart = true;
            for (int k = 0; k < groupCount && apart; ++k)
                for (int32_t other : groups[k]) apart = apart && nationOf(other) != nationOf(pot[k]);
            if (apart) break;
        }
        for (int k = 0; k < groupCount; ++k) groups[k].push_back(pot[k]);
    }
    return groups;
}

// Knock-out dates by field: the round of 16 (32 clubs), quarter-finals (16
// and more), semi-finals and the final.
std::vector<double> knockoutWeeks(int field) {
    if (field >= 32) return {24, 29, 34, 42.6};
    if (field >= 16) return {27, 33, 42.6};
    return {33, 42.6};
}

void createCup(Career& career, const ContinentalCupDef& def, const std::vector<int32_t>& clubs) {
    Competition cup;
    cup.name = fmt("%s %d", def.name, career.year + 1);
    cup.shortName = def.shortName;
    cup.format = FMT_TOURNAMENT;
    cup.meetings = 2;
    cup.tieBreak = 3;
    cup.pointsWin = 3;
    cup.kind = def.kind;
    cup.contextId = def.confederation;
    cup.neutralFinal = true;
    cup.bestThirds = 0;
    cup.addGroupStage(drawPotGroups(clubs), 2, GROUP_WEEKS, "Phase de groupes");
    cup.stageDates = knockoutWeeks((int)clubs.size());
    addCompPublic(career.season, std::move(cup));
}

}  // namespace

bool isContinentalKind(int kind) {
    return kind >= KIND_LIBERTADORES && kind <= KIND_OFC_CL;
}

void continentalStartSeason(Career& career) {
    if (career.euroOnly || career.mode != MODE_CLUB) return;
    for (const ContinentalCupDef& def : CONT) {
        std::vector<int32_t> picks = pickClubs(confederationCountries(career, def.confederation), def.clubs);
        const int field = fieldSize((int)picks.size(), def.clubs);
        if (field == 0) continue;
        picks.resize(field);
        createCup(career, def, picks);
    }
}

int continentalWinner(const Career& career, int conf) {
    for (const Competition& c : career.season.competitions)
        if (isContinentalKind(c.kind) && c.contextId == conf && c.finished && c.winner >= 0) return c.winner;
    return -1;
}
