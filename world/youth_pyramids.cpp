/*
 * Builds one youth pyramid per call: it lays out tiers and empty pools, ranks the clubs of the
 * senior French pyramid, then fills the pools from the top down, making a youth team for each club
 * chosen. The senior pyramid must already stand first in g_basePyramids. The national pool takes
 * the best clubs, regional pools the best left in each region, and district pools a partly random
 * share of the rest. A fixed seed per category makes the draws repeat, so the order of random
 * calls is part of the result.
 */
#include "world/youth_pyramids.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "world/geography.h"
#include "world/groups.h"
#include "world/pyramid.h"
#include "world/rng.h"
#include "world/text.h"
#include "world/team_list.h"
#include "world/world.h"

namespace {

struct YouthCategory {
    const char* code;
    uint64_t seed;
    int reserveRank;
    float factor, offset, lo, hi;  // strength = club x factor + offset within lo..hi
    uint32_t idKey;
};

// Indexed by the category number itself, so row 0 is an empty filler; makeYouthTeam clamps its
// type away from it.
const YouthCategory CATEGORIES[4] = {
    {},
    {"U19", 0x1919AB, 9, 0.6f, 14, 15, 70, 0x1919},    // YOUTH_U19
    {"U17", 0x1717AB, 10, 0.55f, 10, 12, 62, 0x1717},  // YOUTH_U17
    {"U15", 0x1515AB, 11, 0.5f, 8, 10, 55, 0x1515},    // YOUTH_U15
};

// Groups of "Régional 2" and "Régional 3" per metropolitan region; 0 none.
const int U19_REG[NUM_METRO_REGIONS][2] = {
    {2, 2}, {1, 0}, {1, 0}, {1, 1}, {2, 2}, {2, 2}, {1, 1},
    {1, 1}, {2, 2}, {2, 1}, {2, 2}, {1, 1}, {0, 0},
};

constexpr int CORSE = 12;
constexpr int NATIONAL_TEAMS = 56;       // the national pool: 4 groups of 14
constexpr int BIG_DISTRICT = 800000;     // inhabitants above which a district has two levels

TierConf division(const std::string& name, int scope, int groupSize, int promoted, int relegated) {
    TierConf t;
    t.name = name;
    t.scope = scope;
    t.defaultGroups = -1;
    t.groupSize = groupSize;
    t.promoted = promoted;
    t.relegated = relegated;
    t.tieBreak = 2;
    return t;
}

int addPool(Pyramid& p, int tier, int key, int groups, int groupSize) {
    Pool pool;
    pool.tier = tier;
    pool.key = key;
    pool.groupCount = groups;
    pool.groupSize = groupSize;
    p.pools.push_back(std::move(pool));
    return (int)p.pools.size() - 1;
}

}  // namespace

int makeYouthTeam(World& world, int club, int type) {
    const YouthCategory& cat = CATEGORIES[std::clamp(type, 1, 3)];
    // The copy brings along the club's nation, culture, town, region and district; what belongs to
    // the senior side alone is reset below.
    Team t = world.teams[club];
    t.squad.clear();
    t.honours.clear();
    t.savedEleven.clear();
    t.squadReady = false;
    t.customClub = false;
    t.editedClub = false;
    std::fill(std::begin(t.coeffPoints), std::end(t.coeffPoints), 0.0f);
    t.captainId = 0;
    t.viceCaptainId = 0;

    t.parent = club;
    t.reserveRank = cat.reserveRank;
    t.category = type;
    std::string suffix = std::string(" ") + cat.code;
    t.name = world.teams[club].name + suffix;
    const std::string& shortName = world.teams[club].shortName;
    // At most five bytes stand before the suffix, cut on a whole letter: "ÉTOILE" gives "ÉTOI
    // U19", since É takes two.
    t.shortName = std::string(utf8Cut(shortName, 5)) + suffix;
    // A club at 80 gives a U19 side of 80 x 0.6 + 14 = 62, a U17 side of 54 and a U15 side of 48.
    t.strength = std::clamp(world.teams[club].strength * cat.factor + cat.offset, cat.lo, cat.hi);
    t.dbIndex = -1;
    // A created club keeps its id through a rename, and so do its youth sides;
    // a built-in club's sides are known by their names.
    const Team& owner = world.teams[club];
    t.id = cat.idKey ^ (owner.customClub ? hashStr(fmt("%08X", owner.id) + suffix) : hashStr(t.name));
    const Team& parent = world.teams[club];
    t.stadium = "Stade annexe (" + (parent.town.empty() ? parent.name : parent.town) + ")";
    t.stadiumInfo = StadiumInfo();
    t.status = 2;
    t.shirtSponsor.clear();
    // The list may move here, so the references into it taken above end with this call.
    return appendTeam(world, std::move(t));
}

int makeU19Team(World& world, int club) { return makeYouthTeam(world, club, YOUTH_PYRAMID_U19); }
int makeU17Team(World& world, int club) { return makeYouthTeam(world, club, YOUTH_PYRAMID_U17); }

void buildYouthPyr(World& world, int type) {
    if (g_basePyramids.empty() || g_basePyramids[0].key != "FRA") return;
    if (type < YOUTH_PYRAMID_U19 || type > YOUTH_PYRAMID_U15) return;
    const YouthCategory& cat = CATEGORIES[type];
    const std::string code = cat.code;
    // U19 has six tiers, U17 five without Régional 3, and U15 four, with Régional 1 at the top and
    // so no promotion from it.
    const bool hasNational = type != YOUTH_PYRAMID_U15;
    const bool hasR3 = type == YOUTH_PYRAMID_U19;

    Pyramid p;
    p.key = code;
    p.name = "France " + code;
    Rng rng(cat.seed);

    // Divisions, top first.
    int national = -1, r1, r2, r3 = -1, d1, d2;
    if (hasNational) {
        national = (int)p.tiers.size();
        p.tiers.push_back(division("National " + code, SCOPE_NATIONAL, 14, 0, 3));
    }
    r1 = (int)p.tiers.size();
    p.tiers.push_back(division("Régional 1 " + code, SCOPE_REGIONAL, 12, hasNational ? 1 : 0, 2));
    r2 = (int)p.tiers.size();
    p.tiers.push_back(division("Régional 2 " + code, SCOPE_REGIONAL, 12, 1, 2));
    if (hasR3) {
        r3 = (int)p.tiers.size();
        p.tiers.push_back(division("Régional 3 " + code, SCOPE_REGIONAL, 12, 1, 3));
    }
    d1 = (int)p.tiers.size();
    p.tiers.push_back(division("District 1 " + code, SCOPE_DISTRICT, 12, 1, 2));
    d2 = (int)p.tiers.size();
    p.tiers.push_back(division("District 2 " + code, SCOPE_DISTRICT, 12, 1, 0));

    // Pools.
    if (hasNational) addPool(p, national, 0, 4, 14);
    for (int region = 0; region < NUM_METRO_REGIONS; ++region) {
        int pi = addPool(p, r1, region, 1, region == CORSE ? 8 : 12);
        // This region has a single regional pool, of 8 clubs, and sends none of them up to the
        // national division.
        if (region == CORSE && hasNational) p.pools[pi].promoted = 0;
        if (region == CORSE) continue;
        if (U19_REG[region][0]) addPool(p, r2, region, U19_REG[region][0], 12);
        if (hasR3 && U19_REG[region][1]) addPool(p, r3, region, U19_REG[region][1], 12);
    }
    for (int d = 0; d < numDistricts(); ++d) {
        int region = districtRegion(d);
        if (region < 0 || region >= NUM_METRO_REGIONS) continue;
        int first = addPool(p, d1, d, 1, 12);
        if (districtPopulation(d) > BIG_DISTRICT) addPool(p, d2, d, 1, 12);
        // back() is the district's lowest pool, whether District 2 was added or not, so this must
        // directly follow the addPool calls.
        p.pools.back().openBottom = true;
        (void)first;
    }

    // Candidates: the clubs of the senior pyramid, strongest first.
    std::vector<std::pair<float, int>> ranked;  // (negated score, club)
    const Pyramid& senior = g_basePyramids[0];
    for (const Pool& pool : senior.pools) {
        for (int club : pool.teams) {
            const Team& t = world.teams[club];
            if (t.parent >= 0 || t.region < 0 || t.region >= NUM_METRO_REGIONS) continue;
            // Clubs in senior tiers up to 2 outrank somewhat stronger ones below: 50 in tier 2
            // scores 80, ahead of 75 in tier 3.
            float score = t.strength + (pool.tier <= 2 ? 30.0f : 0.0f);
            if (type != YOUTH_PYRAMID_U19) score += 8 * rng.uniform() - 4;
            // Negated so that the ascending sort puts the best first; equal scores go to the lower
            // club index.
            ranked.emplace_back(-score, club);
        }
    }
    std::sort(ranked.begin(), ranked.end());

    // The candidates of each region and district, in rank order.
    std::vector<std::vector<int>> byRegion(NUM_METRO_REGIONS), byDistrict(numDistricts());
    for (const auto& [score, club] : ranked) {
        const Team& t = world.teams[club];
        byRegion[t.region].push_back(club);
        if (t.district >= 0 && t.district < numDistricts()) byDistrict[t.district].push_back(club);
    }
    // Sized before youth teams are appended; only senior clubs, whose indices lie below that size,
    // are looked up.
    std::vector<char> placed(world.teams.size(), 0);
    auto place = [&](int poolIndex, int club) {
        int youth = makeYouthTeam(world, club, type);
        p.pools[poolIndex].teams.push_back(youth);
        placed[club] = 1;
    };

    if (hasNational) {
        int pi = p.poolIndex(national, 0);
        for (const auto& [score, club] : ranked) {
            if ((int)p.pools[pi].teams.size() >= NATIONAL_TEAMS) break;
            place(pi, club);
        }
    }

    int lastRegional = hasR3 ? r3 : r2;
    // Tier numbers are consecutive here, so the loop fills Régional 1 in all regions before
    // Régional 2, and a club takes the highest place still open in its region.
    for (int tier = r1; tier <= lastRegional; ++tier) {
        for (int region = 0; region < NUM_METRO_REGIONS; ++region) {
            int pi = p.poolIndex(tier, region);
            if (pi < 0) continue;
            for (int club : byRegion[region]) {
                const Pool& pool = p.pools[pi];
                if ((int)pool.teams.size() >= pool.groupCount * pool.groupSize) break;
                if (!placed[club]) place(pi, club);
            }
        }
    }

    for (int d = 0; d < numDistricts(); ++d) {
        int region = districtRegion(d);
        if (region < 0 || region >= NUM_METRO_REGIONS) continue;
        std::vector<int> collected;
        for (int club : byDistrict[d])
            if (!placed[club]) collected.push_back(club);

        int first = p.poolIndex(d1, d), second = p.poolIndex(d2, d);
        int target = first, counted = 0;
        size_t next = 0;
        // In a district with two levels the 12 best unplaced clubs enter the first, and only the
        // others compete for the second.
        if (second >= 0) {
            while (next < collected.size() && p.pools[first].teams.size() < 12) {
                place(first, collected[next++]);
                ++counted;
            }
            target = second;
        }
        // Takes 30 % of the clubs still waiting, as a whole number within 4..20: 10 give 3, raised
        // to 4; 45 give 13; 90 give 27, cut to 20.
        int cap = (int)(0.3 * (double)((int)collected.size() - counted));
        if (cap < 5) cap = 4;
        if (cap > 20) cap = 20;
        for (; next < collected.size(); ++next) {
            int held = (int)p.pools[target].teams.size();
            if (held >= cap) break;
            // The first four are placed outright, without using up a random number; after that
            // each club has about a 35 % chance until the cap.
            if (held < 4 || 0.35f > rng.uniform()) place(target, collected[next]);
        }
    }

    for (Pool& pool : p.pools)
        for (int t : pool.teams) world.teams[t].baseTier = pool.tier;
    formGroups(p, world);
    // Comes last, as the append may move g_basePyramids and end the senior reference.
    g_basePyramids.push_back(std::move(p));
}
