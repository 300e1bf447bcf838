// The French cup at the season start: its holder, the entries and regional
// quotas, and the regional-round competitions of the metropolitan regions and
// the overseas pyramids.
#include "career/national_cup.h"

#include <algorithm>
#include <array>
#include <functional>
#include <iterator>
#include <utility>

#include "career/career.h"
#include "career/season_cups.h"
#include "competition/season.h"
#include "world/geography.h"
#include "world/rng.h"
#include "world/text.h"
#include "world/world.h"

const int CDF_ENTRY[13][4] = {
    {3, 2, 2, 1},   // Île-de-France
    {2, 2, 1, 1},   // Centre-Val de Loire
    {3, 2, 1, 1},   // Bourgogne-Franche-Comté
    {3, 2, 1, 1},   // Normandie
    {3, 2, 1, 1},   // Hauts-de-France
    {3, 2, 1, 1},   // Grand Est
    {3, 2, 1, 1},   // Pays de la Loire
    {3, 2, 1, 1},   // Bretagne
    {3, 2, 1, 1},   // Nouvelle-Aquitaine
    {2, 2, 1, 1},   // Occitanie
    {3, 2, 1, 1},   // Auvergne-Rhône-Alpes
    {2, 1, 1, 1},   // Provence-Alpes-Côte d'Azur
    {1, 1, 1, 1},   // Corse
};
static_assert(std::size(CDF_ENTRY) == NUM_METRO_REGIONS);

int CdfRegionEntries::count() const {
    int n = (int)(national2.size() + national1.size() + ligue3.size());
    for (const std::vector<int32_t>& level : levels) n += (int)level.size();
    return n;
}

namespace {

// Chance that a club of a departmental division takes part: Départemental 1,
// 2, 3, 4, then 5 and below. The user's club always does.
constexpr float REG[5] = {0.85f, 0.70f, 0.55f, 0.42f, 0.35f};

constexpr int GRAND_EST = 5;
constexpr int NORMANDIE = 3;
constexpr int MAIN_ROUNDS = 6;             // "1er tour" to "6e tour"
constexpr int NATIONAL2_ROUND = 3;
constexpr int NATIONAL1_ROUND = 4;
constexpr int LIGUE3_ROUND = 5;
constexpr double MAIN_ROUND_DATES[MAIN_ROUNDS] = {2.5, 4.5, 6.5, 8.5, 10.5, 12.5};
// Preliminary rounds: one to three on weeks 0.8, 1.5 and 2.2; more are spread
// evenly over the same span, so that every one comes before the "1er tour".
constexpr double FIRST_PRELIMINARY = 0.8;
constexpr double PRELIMINARY_STEP = 0.7;
constexpr double LAST_PRELIMINARY = 2.3;
// The cup's regional qualifiers with nobody but the regions: the places of the
// national phase's field of 254 before the professional clubs join.
constexpr int CDF_FIELD = 254;
constexpr int MIN_QUALIFIERS = 40;

std::string roundName(int round) {
    return ordinal(round) + " tour";
}

double preliminaryDate(int i, int count) {
    if (count <= 3) return FIRST_PRELIMINARY + PRELIMINARY_STEP * i;
    return FIRST_PRELIMINARY + (LAST_PRELIMINARY - FIRST_PRELIMINARY) * i / (count - 1);
}

bool isOverseas(const Pyramid& pyramid) {
    return pyramid.region >= 0;
}

bool contains(const std::vector<int32_t>& list, int32_t team) {
    return std::find(list.begin(), list.end(), team) != list.end();
}

// Established clubs before clubs in their first season, each by strength,
// strongest first; stable.
void sortForRound(std::vector<int32_t>& clubs) {
    std::stable_sort(clubs.begin(), clubs.end(), [](int32_t a, int32_t b) {
        const bool fa = clubFirstSeason(a), fb = clubFirstSeason(b);
        if (fa != fb) return !fa;
        return g_world.teams[a].strength > g_world.teams[b].strength;
    });
}

// Last season's French cup winner goes straight into the national phase when
// it plays below Ligue 1 (a Ligue 1 holder enters with the other Ligue 1 clubs).
void findHolder(Career& career, const Pyramid& france) {
    career.cdfHolder = -1;
    const auto found = career.cupWinners.find("FRA");
    if (found == career.cupWinners.end() || career.euroOnly) return;
    const int winner = found->second;
    if (!g_world.validTeam(winner) || g_world.teams[winner].parent >= 0) return;
    for (const Pool& pool : france.pools)
        if (pool.tier == 0 && contains(pool.teams, winner)) return;
    int p = -1;
    const int tier = career.tierOfTeam(winner, &p);
    if (p < 0 || tier < 0) return;
    career.cdfHolder = winner;
    career.season.news.push_back(g_world.teams[winner].name +
                                 ", tenant de la Coupe de France, est qualifié directement pour les 32es de finale.");
}

// The clubs of Ligue 3 downwards, by region and level; the departmental clubs
// other than the user's take part by a draw on g_rng, in pool order.
std::array<CdfRegionEntries, NUM_METRO_REGIONS> gatherEntries(const Career& career, const Pyramid& france) {
    std::array<CdfRegionEntries, NUM_METRO_REGIONS> regions;
    for (const Pool& pool : france.pools) {
        if (pool.tier < 2) continue;
        for (int32_t t : pool.teams) {
            if (!g_world.validTeam(t) || t == career.cdfHolder) continue;
            const Team& team = g_world.teams[t];
            if (team.parent >= 0 || team.region < 0 || team.region >= NUM_METRO_REGIONS) continue;
            CdfRegionEntries& region = regions[team.region];
            if (pool.tier == 2) region.ligue3.push_back(t);
            else if (pool.tier == 3) region.national1.push_back(t);
            else if (pool.tier == 4) region.national2.push_back(t);
            else {
                if (pool.tier >= 8 && t != career.userTeam && g_rng.uniform() >= REG[std::min(pool.tier - 8, 4)])
                    continue;
                region.levels[std::min(pool.tier - 5, (int)CDF_D2_AND_BELOW)].push_back(t);
            }
        }
    }
    // The Saint-Pierre-et-Miquelon club plays its French cup in Normandie.
    const int spm = g_world.overseas[2];
    if (g_world.validTeam(spm)) regions[NORMANDIE].national2.push_back(spm);
    return regions;
}

// Qualifiers of the regional phase: what the national phase's field leaves
// once the Ligue 1 clubs (four places each, the holder counted with them), the
// Ligue 2 clubs and the overseas places (two a pyramid, one for Mayotte) are in.
int qualifierCount(const Career& career, const Pyramid& france) {
    int ligue1 = 0, ligue2 = 0;
    for (const Pool& pool : france.pools) {
        if (pool.tier != 0 && pool.tier != 1) continue;
        for (int32_t t : pool.teams) {
            if (!g_world.validTeam(t) || g_world.teams[t].parent >= 0 || t == career.cdfHolder) continue;
            (pool.tier == 0 ? ligue1 : ligue2) += 1;
        }
    }
    int overseas = 0;
    for (const Pyramid& pyramid : career.pyramids)
        if (isOverseas(pyramid))
            overseas += pyramid.name.find("Mayotte") != std::string::npos ? 1 : 2;
    const int q = CDF_FIELD - 4 * (ligue1 + (career.cdfHolder >= 0 ? 1 : 0)) - ligue2 - overseas;
    return std::max(q, MIN_QUALIFIERS);
}

// Each region's share of the qualifiers, by its entrants (at least one each);
// the places left over go one each to the largest remainders, the higher
// region first among equals.
std::array<int, NUM_METRO_REGIONS> regionQuotas(const std::array<CdfRegionEntries, NUM_METRO_REGIONS>& regions,
                                                int qualifiers) {
    long total = 0;
    for (const CdfRegionEntries& region : regions) total += region.count();
    if (total < 2) total = 1;
    std::array<int, NUM_METRO_REGIONS> quotas{};
    std::vector<std::pair<long, int>> remainders;
    int sum = 0;
    for (int r = 0; r < NUM_METRO_REGIONS; ++r) {
        const long share = (long)regions[r].count() * qualifiers;
        quotas[r] = std::max(1, (int)(share / total));
        remainders.push_back({share % total, r});
        sum += quotas[r];
    }
    std::sort(remainders.begin(), remainders.end(), std::greater<>());
    for (const auto& [remainder, r] : remainders) {
        if (sum >= qualifiers) break;
        ++quotas[r];
        ++sum;
    }
    return quotas;
}

// The French cup's regional rounds of an overseas pyramid: a plain cup of its
// clubs that stops at its qualifiers (two, one for Mayotte).
Competition overseasCup(const Pyramid& pyramid, int p) {
    std::vector<int32_t> clubs;
    for (const Pool& pool : pyramid.pools)
        for (int32_t t : pool.teams)
            if (g_world.validTeam(t) && g_world.teams[t].parent < 0) clubs.push_back(t);
    Competition comp;
    comp.name = "Coupe de France - tours régionaux (" + pyramid.name + ")";
    comp.shortName = "CdF (rég.)";
    comp.kind = KIND_NATIONAL_CUP;
    comp.contextId = p + 100;
    comp.noReserves = true;
    comp.neutralFinal = false;
    comp.lowerTierHosts = 1;
    simpleCup(comp, clubs, 1.5, 12.5);
    const int qualifiers = pyramid.name.find("Mayotte") != std::string::npos ? 1 : 2;
    size_t rounds = 0;
    while (rounds < comp.roundSurvivors.size() && comp.roundSurvivors[rounds] >= qualifiers) ++rounds;
    comp.roundSurvivors.resize(rounds);
    comp.stageDates.resize(rounds);
    return comp;
}

// Registers a regional-round competition and draws its first round.
void registerRegional(Career& career, Competition comp) {
    const int index = addComp(career.season, std::move(comp));
    Competition& added = career.season.competitions[index];
    added.cupRound(0, added.entrants.empty() ? std::vector<int32_t>() : added.entrants[0]);
    career.cdfRegionalComps.push_back(index);
}

}  // namespace

void buildCdfRegional(Competition& comp, int region, const CdfRegionEntries& entries, int quota) {
    comp.name = "Coupe de France - tours régionaux (" + sanitize(REGIONS[region].name) + ")";
    comp.shortName = "CdF (rég.)";
    comp.format = FMT_CUP;
    comp.kind = KIND_NATIONAL_CUP;
    comp.contextId = region;
    comp.noReserves = true;
    comp.neutralFinal = false;
    comp.lowerTierHosts = 1;
    comp.regionalDraw = true;
    comp.paramA = 99;

    // L[1]..L[6]: the direct entrants of each main round.
    std::vector<int32_t> L[MAIN_ROUNDS + 1];
    for (int level = CDF_R1; level <= CDF_D1; ++level)
        for (int32_t t : entries.levels[level]) L[clubFirstSeason(t) ? 1 : CDF_ENTRY[region][level]].push_back(t);
    L[NATIONAL2_ROUND].insert(L[NATIONAL2_ROUND].end(), entries.national2.begin(), entries.national2.end());
    L[NATIONAL1_ROUND].insert(L[NATIONAL1_ROUND].end(), entries.national1.begin(), entries.national1.end());
    L[LIGUE3_ROUND].insert(L[LIGUE3_ROUND].end(), entries.ligue3.begin(), entries.ligue3.end());
    std::vector<int32_t> debuts;
    for (int n = 1; n <= MAIN_ROUNDS; ++n) {
        auto firstSeason = std::stable_partition(L[n].begin(), L[n].end(), [](int32_t t) { return !clubFirstSeason(t); });
        debuts.insert(debuts.end(), firstSeason, L[n].end());
        L[n].erase(firstSeason, L[n].end());
    }

    // T[n]: clubs left after round n, worked out backwards from the quota. A
    // round keeps fewer direct entrants than twice its target, so the round
    // before must deliver at least one winner; the weakest move down a round.
    int T[MAIN_ROUNDS + 1] = {};
    T[MAIN_ROUNDS] = quota;
    for (int n = MAIN_ROUNDS; n >= 2; --n) {
        sortForRound(L[n]);
        while (!L[n].empty() && (int)L[n].size() >= 2 * T[n]) {
            L[n - 1].push_back(L[n].back());
            L[n].pop_back();
        }
        T[n - 1] = std::max(2 * T[n] - (int)L[n].size(), 1);
    }

    // The preliminary pool: the lowest divisions, then the debutants. Grand Est
    // puts everybody in the "1er tour" first and lets strength decide.
    std::vector<int32_t> pool = entries.levels[CDF_D2_AND_BELOW];
    pool.insert(pool.end(), debuts.begin(), debuts.end());
    if (region == GRAND_EST) {
        L[1].insert(L[1].end(), pool.begin(), pool.end());
        pool.clear();
        sortForRound(L[1]);
    }
    while (!L[1].empty() && (int)L[1].size() >= 2 * T[1]) {
        pool.push_back(L[1].back());
        L[1].pop_back();
    }
    const int fromPreliminaries = 2 * T[1] - (int)L[1].size();

    std::vector<int32_t> preliminary;   // clubs left after each preliminary round
    if (fromPreliminaries >= (int)pool.size()) {
        L[1].insert(L[1].end(), pool.begin(), pool.end());
        pool.clear();
    } else {
        int left = (int)pool.size();
        while (true) {
            const int halved = (left + 1) / 2;
            left = std::max(halved, fromPreliminaries);
            preliminary.push_back(left);
            if (halved <= fromPreliminaries) break;
        }
    }

    const int k = (int)preliminary.size();
    comp.entrants.clear();
    comp.roundSurvivors.clear();
    comp.stageDates.clear();
    comp.stageNames.clear();
    for (int i = 0; i < k; ++i) {
        comp.entrants.push_back(i == 0 ? pool : std::vector<int32_t>());
        comp.roundSurvivors.push_back(preliminary[i]);
        comp.stageDates.push_back(preliminaryDate(i, k));
        comp.stageNames.push_back(k == 1 ? std::string("Tour préliminaire") : fmt("Tour préliminaire %d", i + 1));
    }
    for (int n = 1; n <= MAIN_ROUNDS; ++n) {
        comp.entrants.push_back(L[n]);
        comp.roundSurvivors.push_back(T[n]);
        comp.stageDates.push_back(MAIN_ROUND_DATES[n - 1]);
        comp.stageNames.push_back(roundName(n));
    }
}

std::string cdfEntryText(int region) {
    if (region < 0 || region >= NUM_METRO_REGIONS) return std::string();
    const int* entry = CDF_ENTRY[region];
    return "Entrées (règlement de la ligue) : districts D2 et moins au tour préliminaire (si nécessaire), D1 au " +
           roundName(1) + ", R3 au " + roundName(entry[CDF_R3]) + ", R2 au " + roundName(entry[CDF_R2]) +
           ", R1 au " + roundName(entry[CDF_R1]) +
           ", National 2 au 3e tour, National 1 au 4e tour, Ligue 3 au 5e tour. Les qualifiés du 6e tour "
           "rejoignent la phase nationale (7e tour, puis entrée de la Ligue 2 et de la Ligue 1 en 32es).";
}

void Career::startNationalCup(int france) {
    const Pyramid& frenchPyramid = pyramids[france];
    findHolder(*this, frenchPyramid);
    const std::array<CdfRegionEntries, NUM_METRO_REGIONS> regions = gatherEntries(*this, frenchPyramid);
    const std::array<int, NUM_METRO_REGIONS> quotas = regionQuotas(regions, qualifierCount(*this, frenchPyramid));
    for (int r = 0; r < NUM_METRO_REGIONS; ++r) {
        Competition comp;
        buildCdfRegional(comp, r, regions[r], quotas[r]);
        registerRegional(*this, std::move(comp));
    }
    for (int p = 0; p < (int)pyramids.size(); ++p)
        if (isOverseas(pyramids[p])) registerRegional(*this, overseasCup(pyramids[p], p));
}
