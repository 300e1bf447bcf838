// The French under-19 cups of the season start, all drawn from the career's
// U19 pyramid: the regional rounds of the national U19 cup (one knock-out
// cup per metropolitan region, together delivering the qualifiers that meet
// the national U19 league's clubs in the national phase), the U19 regional
// cups and the U19 district cups.
#include "career/youth_cups.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>

#include "career/career.h"
#include "career/season_cups.h"
#include "world/text.h"
#include "world/world.h"

int u19CupTarget(int nationalTeams) {
    return std::max(16, 128 - nationalTeams);
}

std::array<int, NUM_METRO_REGIONS> u19RegionalQuotas(const std::array<int, NUM_METRO_REGIONS>& teams,
                                                     int target) {
    int total = 0;
    for (int n : teams) total += n;
    total = std::max(total, 1);

    std::array<int, NUM_METRO_REGIONS> quota{};
    std::vector<std::pair<double, int>> fractions;   // (fraction of the share, region)
    for (int r = 0; r < NUM_METRO_REGIONS; ++r) {
        const int n = teams[r];
        if (n < 2) continue;
        const double share = (double)n * target / total;
        quota[r] = std::max(1, std::min(n / 2, (int)share));
        fractions.push_back({share - std::floor(share), r});
    }
    std::sort(fractions.begin(), fractions.end(), std::greater<>());
    int sum = 0;
    for (int q : quota) sum += q;
    for (const auto& [fraction, r] : fractions) {
        if (sum >= target) break;
        if (quota[r] < teams[r] / 2) {
            ++quota[r];
            ++sum;
        }
    }
    return quota;
}

std::vector<int32_t> u19RoundSurvivors(int teams, int quota) {
    std::vector<int32_t> survivors;
    for (int x = teams; x > quota;) {
        x = std::max(quota, (x + 1) / 2);
        survivors.push_back(x);
    }
    return survivors;
}

namespace {

// A knock-out cup of the youth rules: the lower side hosts when two levels
// apart, the final at a neutral ground.
Competition youthCup(std::string name, std::string shortName, int kind, int identity) {
    Competition cup = namedComp(std::move(name), std::move(shortName), FMT_CUP, kind, identity);
    cup.lowerTierHosts = 1;
    return cup;
}

std::string regionName(int region) {
    return sanitize(REGIONS[region].name);
}

// The regional rounds of the national U19 cup.
void startU19CupRegions(Career& career, const Pyramid& u19) {
    std::array<std::vector<int32_t>, NUM_METRO_REGIONS> lists;
    int nationalTeams = 0;
    for (const Pool& pool : u19.pools) {
        if (pool.tier == 0) {
            nationalTeams += (int)pool.teams.size();
            continue;
        }
        for (int32_t team : pool.teams) {
            if (!g_world.validTeam(team)) continue;
            const int region = g_world.teams[team].region;
            if (region >= 0 && region < NUM_METRO_REGIONS) lists[region].push_back(team);
        }
    }
    std::array<int, NUM_METRO_REGIONS> counts{};
    for (int r = 0; r < NUM_METRO_REGIONS; ++r) counts[r] = (int)lists[r].size();
    const std::array<int, NUM_METRO_REGIONS> quotas = u19RegionalQuotas(counts, u19CupTarget(nationalTeams));

    for (int r = 0; r < NUM_METRO_REGIONS; ++r) {
        if (quotas[r] <= 0) continue;
        Competition cup = youthCup(std::string(U19_CUP_NAME) + " - tours régionaux (" + regionName(r) + ")",
                                   std::string(U19_CUP_SHORT) + " (rég.)", 16, r);
        cup.entrants = {lists[r]};
        cup.roundSurvivors = u19RoundSurvivors(counts[r], quotas[r]);
        const int rounds = (int)cup.roundSurvivors.size();
        for (int k = 0; k < rounds; ++k) cup.stageDates.push_back(4 + k * 11.5 / (std::max(rounds, 2) - 1));
        const int index = addComp(career.season, std::move(cup));
        career.season.competitions[index].cupRound(0, lists[r]);
        career.u19CupRegionalComps.push_back(index);
    }
}

// One U19 regional or district cup of these teams, its final at a neutral
// ground of one of its strongest clubs; none for fewer than four.
void startYouthCup(Career& career, Competition cup, const std::vector<int32_t>& teams, double first,
                   double last) {
    if (teams.size() < 4) return;
    simpleCup(cup, teams, first, last);
    const int index = addComp(career.season, std::move(cup));
    career.finalVenues[index] = neutralVenue(teams);
    career.season.competitions[index].cupRound(0, teams);
    career.u19DistrictCupComps.push_back(index);
}

void startU19RegionalCups(Career& career, const Pyramid& u19) {
    for (int r = 0; r < NUM_METRO_REGIONS; ++r) {
        std::vector<int32_t> teams;
        for (const Pool& pool : u19.pools)
            if (pool.tier >= 1 && pool.tier <= 3 && pool.key == r)
                teams.insert(teams.end(), pool.teams.begin(), pool.teams.end());
        startYouthCup(career, youthCup("Coupe régionale U19 - " + regionName(r), "Coupe rég. U19", 17, r), teams,
                      7.3, 37.3);
    }
}

void startU19DistrictCups(Career& career, const Pyramid& u19) {
    std::map<int, std::vector<int32_t>> districts;   // district -> its teams of every district tier
    for (const Pool& pool : u19.pools) {
        if (!u19.validTier(pool.tier) || u19.tiers[pool.tier].scope != SCOPE_DISTRICT) continue;
        std::vector<int32_t>& teams = districts[pool.key];
        teams.insert(teams.end(), pool.teams.begin(), pool.teams.end());
    }
    for (const auto& [district, teams] : districts)
        startYouthCup(career, youthCup("Coupe U19 - " + districtFullName(district), "Coupe district U19", 18, district),
                      teams, 8.2, 36.2);
}

}  // namespace

void Career::startYouthCups() {
    u19CupComp = -1;
    u19FinalComp = -1;
    u17FinalComp = -1;
    u19CupRegionalComps.clear();
    u19DistrictCupComps.clear();
    const int p = u19Pyramid();
    if (p < 0 || euroOnly || mode != MODE_CLUB) return;
    const Pyramid& u19 = pyramids[p];
    startU19CupRegions(*this, u19);
    startU19RegionalCups(*this, u19);
    startU19DistrictCups(*this, u19);
}
