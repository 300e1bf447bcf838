// The French regional cups of the metropolitan regions and the district cups
// of their districts (the Marne district gets its three departmental cups).
//
// A club plays one such cup with one side: the side of its highest division.
// Each final is played at a neutral ground drawn at the season start.
#include <algorithm>
#include <map>
#include <utility>

#include "career/career.h"
#include "career/modes/departmental_cups.h"
#include "career/season_cups.h"
#include "world/geography.h"
#include "world/text.h"
#include "world/world.h"

namespace {

constexpr int REGIONAL_1 = 5;            // Régional 1 to 3: tiers 5..7
constexpr int REGIONAL_3 = 7;
constexpr int DEPARTEMENTAL_1 = 8;       // Départemental 1, 2, 3...: tiers 8, 9, 10...
constexpr int DEPARTEMENTAL_2 = 9;
constexpr int DEPARTEMENTAL_3 = 10;
constexpr int DEPARTEMENTAL_4 = 11;
constexpr int CORSE = 12;
constexpr int MIN_CUP_CLUBS = 4;

bool isSeniorMen(int32_t t) {
    return g_world.validTeam(t) && g_world.teams[t].category == CAT_SENIOR;
}

// Registers one of these cups: its final venue drawn among its clubs, then its
// first round; returns its index.
int registerLocalCup(Career& career, Competition comp, const std::vector<int32_t>& clubs) {
    const int index = addComp(career.season, std::move(comp));
    career.finalVenues[index] = neutralVenue(clubs);
    career.season.competitions[index].cupRound(0, clubs);
    return index;
}

Competition localCup(const std::string& name, const char* shortName, int kind, int contextId,
                     const std::vector<int32_t>& clubs, double firstDate, double lastDate) {
    Competition comp;
    comp.name = name;
    comp.shortName = shortName;
    comp.kind = kind;
    comp.contextId = contextId;
    comp.lowerTierHosts = 1;
    simpleCup(comp, clubs, firstDate, lastDate);
    return comp;
}

// The pools of the pyramid's district divisions (Départemental 1 and below),
// by district, in pool order.
std::map<int, std::vector<const Pool*>> districtPools(const Pyramid& france) {
    std::map<int, std::vector<const Pool*>> byDistrict;
    for (const Pool& pool : france.pools)
        if (pool.tier >= DEPARTEMENTAL_1 && france.validTier(pool.tier) &&
            france.tiers[pool.tier].scope == SCOPE_DISTRICT)
            byDistrict[pool.key].push_back(&pool);
    return byDistrict;
}

// The senior men's sides of the district in divisions Régional 1 to
// Départemental 4, one per club: the Marne cups' clubs.
std::vector<int32_t> marneClubs(const Pyramid& france, const std::vector<int16_t>& tiers, int district) {
    std::vector<int32_t> candidates;
    for (const Pool& pool : france.pools) {
        if (pool.tier < REGIONAL_1 || pool.tier > DEPARTEMENTAL_4) continue;
        for (int32_t t : pool.teams)
            if (isSeniorMen(t) && g_world.teams[t].district == district) candidates.push_back(t);
    }
    return bestSidePerClub(tiers, candidates);
}

}  // namespace

void Career::startRegionalCups(int france) {
    const Pyramid& pyramid = pyramids[france];
    const std::vector<int16_t> tiers = pyramidTiers(pyramid);
    std::vector<int32_t> candidates[NUM_METRO_REGIONS];
    for (const Pool& pool : pyramid.pools) {
        if (pool.tier < REGIONAL_1 || pool.tier > REGIONAL_3) continue;
        for (int32_t t : pool.teams) {
            if (!isSeniorMen(t)) continue;
            const int region = g_world.teams[t].region;
            if (region >= 0 && region < NUM_METRO_REGIONS) candidates[region].push_back(t);
        }
    }
    for (int r = 0; r < NUM_METRO_REGIONS; ++r) {
        const std::vector<int32_t> clubs = bestSidePerClub(tiers, candidates[r]);
        if ((int)clubs.size() < MIN_CUP_CLUBS) continue;
        Competition comp = localCup("Coupe régionale - " + sanitize(REGIONS[r].name), "Coupe rég.", 4, r, clubs,
                                    5.3, 38.3);
        regionalCupComps.push_back(registerLocalCup(*this, std::move(comp), clubs));
    }
}

void Career::startDistrictCups(int france) {
    const Pyramid& pyramid = pyramids[france];
    const std::vector<int16_t> tiers = pyramidTiers(pyramid);
    const std::map<int, std::vector<const Pool*>> byDistrict = districtPools(pyramid);
    const int marne = districtIndex("Marne");
    static const std::vector<const Pool*> NO_POOLS;

    for (int d = 0; d < numDistricts(); ++d) {
        const int region = districtRegion(d);
        if (region < 0 || region >= NUM_METRO_REGIONS) continue;
        if (d == marne) {
            createMarneCups(*this, marneClubs(pyramid, tiers, d));
            continue;
        }
        const auto found = byDistrict.find(d);
        const std::vector<const Pool*>& pools = found == byDistrict.end() ? NO_POOLS : found->second;

        // A district whose divisions stop above Départemental 4 plays one cup;
        // a deeper one a cup of its first two divisions and one of the rest.
        int depth = 0;
        for (const Pool* pool : pools) depth = std::max(depth, pool->tier - (DEPARTEMENTAL_1 - 1));
        const bool small = pyramid.pools.empty() || depth < DEPARTEMENTAL_4 - (DEPARTEMENTAL_1 - 1);

        const std::string base = region == CORSE ? std::string("Coupe de Corse (divisions départementales)")
                                                 : "Coupe du " + districtFullName(d);
        auto build = [&](bool upper, const std::string& name, const char* shortName, double firstDate) {
            std::vector<int32_t> candidates;
            for (const Pool* pool : pools) {
                const bool taken = small || (upper ? pool->tier <= DEPARTEMENTAL_2 : pool->tier >= DEPARTEMENTAL_3);
                if (taken) candidates.insert(candidates.end(), pool->teams.begin(), pool->teams.end());
            }
            const std::vector<int32_t> clubs = bestSidePerClub(tiers, candidates);
            if ((int)clubs.size() < MIN_CUP_CLUBS) return;
            Competition comp = localCup(name, shortName, 5, d, clubs, firstDate, 37.2);
            districtCupComps.push_back(registerLocalCup(*this, std::move(comp), clubs));
        };
        if (small) {
            build(true, base, "Coupe district", 6.2);
        } else {
            build(true, base + " (D1-D2)", "Coupe district D1-D2", 6.2);
            build(false, base + " (D3 et plus)", "Coupe district D3+", 6.7);
        }
    }
}
