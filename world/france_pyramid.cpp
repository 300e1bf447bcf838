/*
 * Assembles the French pyramid in stages: empty divisions and pools first, then the named clubs,
 * the official amateur teams and finally the generated clubs that fill the rest. The stages share
 * the pool list, a map from first-team names to team indices, and the world's set of used names.
 * Order matters, because official groups must be laid before teams are put in them, and first
 * teams must exist before their further teams. Groups are formed at the end, with those of
 * National 1 and National 2 saved and put back. The overseas pyramids follow, drawing on the same
 * fill object.
 */
#include "platform/progress.h"
#include "world/france_pyramid.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include "world/france_tables.h"
#include "world/french_clubs.h"
#include "world/french_fill.h"
#include "world/geography.h"
#include "world/groups.h"
#include "world/pyramid.h"
#include "world/rng.h"
#include "world/text.h"
#include "world/world.h"

namespace {

// A fixed seed starts the generator from the same state at each build.
constexpr uint64_t FRANCE_SEED = 16033742;
// Equals FR_NUM_TIERS - FR_FIRST_DEPARTMENTAL, 16 - 8. A district list longer than this would
// point its pools past the last division.
constexpr int DEPT_LEVELS = 8;
constexpr int DEPT_GROUP_SIZE = 12;
// Positions in the pool list, not only division numbers. They hold because addPools pushes the
// five national pools first, in division order.
constexpr int POOL_L1 = 0, POOL_N1 = 3, POOL_N2 = 4;

struct DivisionDef {
    const char* name;
    int32_t scope;
    int32_t groupSize;
    int32_t promoted;
    int32_t relegated;
    bool noReserves;
    int32_t tieBreak;
    int32_t playoffPlaces;
};
constexpr DivisionDef DIVISIONS[] = {
    {"Ligue 1", SCOPE_NATIONAL, 18, 0, 2, true, 1, 0},           // 0
    {"Ligue 2", SCOPE_NATIONAL, 18, 2, 2, true, 1, 3},           // 1
    {"Ligue 3", SCOPE_NATIONAL, 18, 2, 3, true, 2, 1},           // 2
    {"National 1", SCOPE_NATIONAL, 16, 1, 3, false, 2, 0},       // 3
    {"National 2", SCOPE_NATIONAL, 14, 1, 2, false, 2, 0},       // 4
    {"Régional 1", SCOPE_REGIONAL, 12, 1, 2, false, 2, 0},       // 5
    {"Régional 2", SCOPE_REGIONAL, 12, 1, 2, false, 2, 0},       // 6
    {"Régional 3", SCOPE_REGIONAL, 12, 1, 3, false, 2, 0},       // 7
};
// Division numbers index this table directly, so it must have one row for each division above the
// departmental ones.
static_assert(std::size(DIVISIONS) == FR_FIRST_DEPARTMENTAL);

// National pools: groups and group size of divisions 0..4.
struct NationalPool {
    int32_t groups;
    int32_t size;
};
// The sizes here are regular ones. National 1 gets 3 x 16 = 48 places for 49 clubs and National 2
// gets 8 x 14 = 112 for 111, so dealNamedGroups sets exact sizes for both.
constexpr NationalPool NATIONAL_POOLS[] = {{1, 18}, {1, 18}, {1, 18}, {3, 16}, {8, 14}};

// Regional pools of each metropolitan region: groups and size of Régional 1,
// its promotion places, then groups and size of Régional 2 and of Régional 3
// (0 groups: no such pool).
struct RegionalPools {
    int32_t r1Groups, r1Size, r1Promoted;
    int32_t r2Groups, r2Size;
    int32_t r3Groups, r3Size;
};
constexpr RegionalPools REG_TABLE[] = {
    {2, 12, 2, 4, 12, 8, 12},     // 0 Île-de-France
    {1, 12, 1, 2, 12, 4, 12},     // 1 Centre-Val de Loire
    {1, 14, 1, 2, 12, 5, 12},     // 2 Bourgogne-Franche-Comté
    {2, 12, 1, 4, 12, 8, 12},     // 3 Normandie
    {2, 12, 2, 4, 12, 8, 12},     // 4 Hauts-de-France
    {3, 14, 2, 7, 12, 14, 12},    // 5 Grand Est
    {2, 12, 1, 4, 12, 10, 12},    // 6 Pays de la Loire
    {2, 14, 1, 6, 12, 12, 12},    // 7 Bretagne
    {2, 12, 2, 6, 12, 10, 12},    // 8 Nouvelle-Aquitaine
    {2, 14, 2, 4, 14, 8, 12},     // 9 Occitanie
    {2, 14, 2, 5, 12, 10, 12},    // 10 Auvergne-Rhône-Alpes
    {1, 14, 1, 2, 12, 2, 12},     // 11 Provence-Alpes-Côte d'Azur
    {1, 12, 1, 1, 10, 0, 0},      // 12 Corse
};
static_assert(std::size(REG_TABLE) == NUM_METRO_REGIONS);

// Districts with their own departmental levels, matched by short name in this order.
struct NamedLevels {
    // Compared after sanitize with the result of districtName, so the spelling must match that
    // form.
    const char* district;
    // One entry per level from Départemental 1 down; the length of the list sets the district's
    // depth. Aube has three levels with 1, 2 and 2 groups.
    std::vector<int32_t> groups;
};
const NamedLevels NAMED_LEVELS[] = {
    {"Marne", {1, 2, 3, 3}},
    {"Alsace", {6, 7, 8, 9, 9, 8, 15, 17}},
    {"Moselle", {4, 8, 12, 12}},
    {"Haute-Marne", {1, 2, 3, 3}},
    {"Ardennes", {1, 2, 4, 4}},
    {"Aube", {1, 2, 2}},
    {"Meurthe-et-Moselle", {3, 4, 4, 6}},
    {"Meuse", {1, 2, 3}},
    {"Vosges", {1, 2, 4, 4}},
    {"Loire-Atlantique", {2, 4, 8, 9, 7}},
    {"Finistère", {6, 10, 14, 7}},
    {"Maine-et-Loire", {2, 3, 5, 7, 10}},
};

// Every other district by its population (upper bounds inclusive).
struct LevelsByPopulation {
    // The first band that fits is used, so the bounds must rise. A population of 450000 gets {1,
    // 2, 2, 3}, and 450001 gets {1, 2, 3, 4}.
    int64_t upTo;
    std::vector<int32_t> groups;
};
const LevelsByPopulation LEVELS_BY_POPULATION[] = {
    {250000, {1, 2, 2}},
    {450000, {1, 2, 2, 3}},
    {800000, {1, 2, 3, 4}},
    {1400000, {1, 2, 3, 5, 6}},
    {INT64_MAX, {1, 2, 4, 6, 8}},
};
const std::vector<int32_t> CORSICA_LEVELS = {1, 2};
constexpr int CORSICA = 12;

// Promotion places of Départemental 1 in the districts the official table covers.
struct DistrictPromotion {
    const char* district;
    int32_t promoted;
};
constexpr DistrictPromotion D1_PROMOTIONS[] = {
    {"Ardennes", 2}, {"Aube", 1}, {"Haute-Marne", 1}, {"Marne", 2}, {"Meurthe-et-Moselle", 3},
    {"Meuse", 1}, {"Moselle", 6}, {"Vosges", 2}, {"Alsace", 10},
};

// Planned group sizes of the Grand Est regional pools for the coming season.
constexpr int GRAND_EST = 5;
// Indexed by regional level from Régional 1. Régional 3 is planned with 13 groups, one fewer than
// the 14 in REG_TABLE.
const std::vector<int32_t> GRAND_EST_NEXT[] = {
    std::vector<int32_t>(3, 14),    // Régional 1
    std::vector<int32_t>(7, 12),    // Régional 2
    std::vector<int32_t>(13, 12),   // Régional 3
};

// The overseas pyramids: two regional divisions each.
constexpr int FIRST_OVERSEAS = 13, LAST_OVERSEAS = 17;
// Régional 1 forms one group of 14, and the 24 clubs of Régional 2 make two groups of 12, as
// buildOverseas sets its pools.
constexpr int OVERSEAS_R1_CLUBS = 14, OVERSEAS_R2_CLUBS = 24;

// The built-in tables are consistent; a broken one is a fault of this program.
[[noreturn]] void tableError(const std::string& message) {
    std::fprintf(stderr, "WORLD: %s\n", message.c_str());
    std::abort();
}

int deptIndexOfCode(const char* code) {
    for (int i = 0; i < NUM_DEPTS; ++i)
        if (std::strcmp(DEPTS[i].code, code) == 0) return i;
    return -1;
}

void addDivisions(Pyramid& france) {
    for (int i = 0; i < FR_NUM_TIERS; ++i) {
        TierConf t;
        // The upper divisions copy their table row, while the departmental ones follow one
        // pattern: index 8 is Départemental 1 and index 15 is Départemental 8, which relegates
        // nobody.
        if (i < FR_FIRST_DEPARTMENTAL) {
            const DivisionDef& d = DIVISIONS[i];
            t.name = sanitize(d.name);
            t.scope = d.scope;
            t.groupSize = d.groupSize;
            t.promoted = d.promoted;
            t.relegated = d.relegated;
            t.noReserves = d.noReserves;
            t.tieBreak = d.tieBreak;
            t.playoffPlaces = d.playoffPlaces;
        } else {
            t.name = sanitize(fmt("Départemental %d", i - FR_FIRST_DEPARTMENTAL + 1).c_str());
            t.scope = SCOPE_DISTRICT;
            t.groupSize = DEPT_GROUP_SIZE;
            t.promoted = 1;
            t.relegated = i == FR_NUM_TIERS - 1 ? 0 : 2;
        }
        t.defaultGroups = -1;
        t.groupsBySize = false;
        france.tiers.push_back(t);
    }
}

// Makes a pool without clubs or groups. The key is 0 for a national pool, a region for a regional
// one and a district for a departmental one. A promoted value of -1 means the pool has no count of
// its own.
Pool makePool(int tier, int key, int groups, int size) {
    Pool p;
    p.tier = tier;
    p.key = key;
    p.groupCount = groups;
    p.groupSize = size;
    p.promoted = -1;
    return p;
}

void addPools(Pyramid& france) {
    // These pools must stay first and in this order, since the POOL_ constants address them by
    // position.
    for (int tier = 0; tier < (int)std::size(NATIONAL_POOLS); ++tier)
        france.pools.push_back(makePool(tier, 0, NATIONAL_POOLS[tier].groups, NATIONAL_POOLS[tier].size));
    for (int region = 0; region < NUM_METRO_REGIONS; ++region) {
        const RegionalPools& r = REG_TABLE[region];
        Pool r1 = makePool(FR_FIRST_REGIONAL, region, r.r1Groups, r.r1Size);
        // Only the Régional 1 pools receive their own promotion count here, as it differs between
        // regions: 2 for Île-de-France, 1 for Normandie.
        r1.promoted = r.r1Promoted;
        france.pools.push_back(r1);
        france.pools.push_back(makePool(FR_FIRST_REGIONAL + 1, region, r.r2Groups, r.r2Size));
        if (r.r3Groups > 0) france.pools.push_back(makePool(FR_FIRST_REGIONAL + 2, region, r.r3Groups, r.r3Size));
    }
    for (int d = 0; d < numDistricts(); ++d) {
        int region = districtRegion(d);
        // Overseas districts get no pools here, because their regions have separate pyramids of
        // two divisions.
        if (region < 0 || region >= NUM_METRO_REGIONS) continue;
        std::vector<int32_t> levels = districtLevels(d);
        for (int level = 0; level < (int)levels.size(); ++level)
            france.pools.push_back(makePool(FR_FIRST_DEPARTMENTAL + level, d, levels[level], DEPT_GROUP_SIZE));
    }
    // The lowest level of each district takes as many groups as its clubs fill.
    for (Pool& pool : france.pools)
        if (pool.tier >= FR_FIRST_DEPARTMENTAL && france.poolIndex(pool.tier + 1, pool.key) < 0)
            pool.openBottom = true;
}

// Deals a national pool's clubs in table order into groups of the given sizes.
void dealNamedGroups(Pool& pool, std::vector<int32_t> sizes) {
    // The sizes should add up to the number of clubs. With too few clubs the last groups stay
    // short; with too many, the surplus stays in pool.teams without a group.
    pool.groupSizes = sizes;
    pool.groups.assign(sizes.size(), {});
    pool.fixedGroups = true;
    size_t next = 0;
    for (size_t g = 0; g < sizes.size(); ++g)
        for (int k = 0; k < sizes[g] && next < pool.teams.size(); ++k) pool.groups[g].push_back(pool.teams[next++]);
}

void addNamedClubs(World& world, Pyramid& france, std::map<std::string, int>& names) {
    int fra = World::nationIndex("FRA");
    struct Table {
        const FrClubDef* rows;
        int count;
    };
    // The order must follow the national pools, since table t goes into pool POOL_L1 + t.
    const Table tables[] = {{FR_L1, NUM_FR_L1}, {FR_L2, NUM_FR_L2}, {FR_L3, NUM_FR_L3},
                            {FR_N1, NUM_FR_N1}, {FR_N2, NUM_FR_N2}};
    for (int t = 0; t < (int)std::size(tables); ++t)
        for (int i = 0; i < tables[t].count; ++i)
            france.pools[POOL_L1 + t].teams.push_back(addFr(world, tables[t].rows[i], fra, names));

    // 16 + 16 + 17 = 49 clubs, the length of the National 1 table. Below, seven groups of 14 and
    // one of 13 take the 111 of National 2. Reordering a table would move clubs between groups.
    dealNamedGroups(france.pools[POOL_N1], {16, 16, 17});
    dealNamedGroups(france.pools[POOL_N2], {14, 14, 14, 14, 14, 14, 14, 13});

    // Regions whose Régional 1 is listed officially. Adding the separate reserve table there too
    // would bring in the same sides a second time.
    std::set<int> officialR1Regions;
    for (const OfficialClubRow& row : FR_OFFICIAL_2627)
        if (row.tier == FR_FIRST_REGIONAL) officialR1Regions.insert(row.region);
    for (const FrClubDef& def : FR_RESERVES_R1) {
        int dept = deptIndexOfCode(def.deptCode);
        // An unknown department code falls back to region 0.
        int region = dept >= 0 ? DEPTS[dept].region : 0;
        if (officialR1Regions.count(region)) continue;   // the official table supplies it
        int team = addFr(world, def, fra, names);
        int p = france.poolIndex(FR_FIRST_REGIONAL, region);
        if (p >= 0) france.pools[p].teams.push_back(team);
    }
}

// Gives the pool key for a row: its region in the regional divisions, its district index below.
// Both official passes use it, so each row finds the pool laid out for it. An unknown district
// stops the program.
int officialKey(const OfficialClubRow& row) {
    if (row.tier < FR_FIRST_DEPARTMENTAL) return row.region;
    int d = districtIndex(sanitize(row.district));
    if (d < 0) tableError("Unknown official district");
    return d;
}

// Lays down the official pools with their published groups, still empty.
void layOfficialGroups(Pyramid& france) {
    // Indices of the pools already reset. Indices stay valid when a new pool is pushed, while
    // references into the vector may not.
    std::set<int> touched;
    for (const OfficialClubRow& row : FR_OFFICIAL_2627) {
        int key = officialKey(row);
        int p = france.poolIndex(row.tier, key);
        // The table may list a level that the district's planned levels lack, so a pool is added
        // for it. Its group count of 1 is replaced below by the number of groups seen.
        if (p < 0) {
            france.pools.push_back(makePool(row.tier, key, 1, DEPT_GROUP_SIZE));
            p = (int)france.pools.size() - 1;
        }
        Pool& pool = france.pools[p];
        // Only the first row of a pool clears it. Later rows must keep the sizes counted so far.
        if (touched.insert(p).second) {
            pool.teams.clear();
            pool.groups.clear();
            pool.groupSizes.clear();
        }
        pool.fixedGroups = true;
        // Rows may name groups in any order. If the first row of a pool is in group 2, three
        // groups are made with sizes 0, 0 and 1, and later rows raise the counts.
        if (row.group >= (int)pool.groups.size()) {
            pool.groups.resize(row.group + 1);
            pool.groupSizes.resize(row.group + 1, 0);
        }
        // A group's size is the number of rows that name it, so it matches the teams
        // addOfficialTeam puts there later.
        ++pool.groupSizes[row.group];
        pool.groupCount = (int32_t)pool.groups.size();
    }

    int finistere = districtIndex(sanitize("Finistère"));
    int p = france.poolIndex(FR_FIRST_DEPARTMENTAL + 2, finistere);
    // The third departmental level of Finistère plans next season with the same group sizes as
    // this one.
    if (p >= 0 && france.pools[p].fixedGroups) france.pools[p].nextGroupSizes = france.pools[p].groupSizes;
    for (int level = 0; level < 3; ++level) {
        p = france.poolIndex(FR_FIRST_REGIONAL + level, GRAND_EST);
        // Overrides only pools the official table has laid out; fixedGroups tells them apart from
        // pools still on the regular plan.
        if (p >= 0 && france.pools[p].fixedGroups) france.pools[p].nextGroupSizes = GRAND_EST_NEXT[level];
    }
    for (const DistrictPromotion& dp : D1_PROMOTIONS) {
        p = france.poolIndex(FR_FIRST_DEPARTMENTAL, districtIndex(sanitize(dp.district)));
        if (p >= 0 && france.pools[p].fixedGroups) france.pools[p].promoted = dp.promoted;
    }
}

void addOfficialTeam(World& world, Pyramid& france, const OfficialClubRow& row, std::map<std::string, int>& names) {
    int parent = -1;
    // A further team needs its first team's index, which addOfficialTeams ensures by adding first
    // teams in an earlier pass. A parent missing from the map stops the program.
    if (row.teamNumber > 1) {
        std::string parentName = sanitize(row.parentName);
        auto found = names.find(parentName);
        if (found == names.end()) tableError("Missing official parent: " + parentName);
        parent = found->second;
    }
    int dept = deptIndexOfCode(row.deptCode);
    if (dept < 0) tableError("Invalid official department");
    std::string name = sanitize(row.name);
    // Names must be unique, because parents and published teams are looked up by name.
    if (g_usedNames.count(name)) tableError("Duplicate official team: " + name);

    int index = makeGenClub(world, GenClub{name, name}, dept, frTierBase(row.tier));
    // This reference stays good to the end of the function, as no further team is created after
    // makeGenClub.
    Team& team = world.teams[index];
    team.region = row.region;
    team.stadium = sanitize("Stade municipal");
    team.parent = parent;
    // First teams have rank 0, and team number 2 has rank 1. The validator checks the same
    // relation.
    team.reserveRank = row.teamNumber - 1;
    if (parent < 0) {
        // Only first teams enter the map, so a reserve side can never become another team's parent
        // through it.
        names[name] = index;
    } else {
        team.kits[0] = world.teams[parent].kits[0];
        team.kits[1] = world.teams[parent].kits[1];
        // Its town would give it its first team's code ("LOUVIGNY US 2" and
        // "LOUVIGNY US" both read LOU): it takes the numbered reserve's code.
        team.shortName = std::string(utf8Cut(world.teams[parent].shortName, 4)) + std::to_string(row.teamNumber);
    }
    // Recorded at once, so that a later row with the same name is caught by the check above.
    g_usedNames.insert(name);
    int key = officialKey(row);
    // Only departmental rows name a district, so regional teams keep the one they already have.
    if (row.tier >= FR_FIRST_DEPARTMENTAL) team.district = key;

    // The lookup relies on layOfficialGroups having run, which made both this pool and the group
    // used below.
    Pool& pool = france.pools[france.poolIndex(row.tier, key)];
    pool.teams.push_back(index);
    pool.groups[row.group].push_back(index);
}

// First teams first, so that every further team finds its parent.
void addOfficialTeams(World& world, Pyramid& france, std::map<std::string, int>& names) {
    for (const OfficialClubRow& row : FR_OFFICIAL_2627)
        if (row.teamNumber == 1) addOfficialTeam(world, france, row, names);
    for (const OfficialClubRow& row : FR_OFFICIAL_2627)
        if (row.teamNumber != 1) addOfficialTeam(world, france, row, names);
}

// Base tiers come from the pools, so this must run after the pools are filled.
void setBaseTiers(World& world, const Pyramid& pyramid) {
    for (const Pool& pool : pyramid.pools)
        for (int t : pool.teams) world.teams[t].baseTier = pool.tier;
}

void buildOverseas(World& world, FrenchFill& fill) {
    for (int region = FIRST_OVERSEAS; region <= LAST_OVERSEAS; ++region) {
        Pyramid p;
        p.key = "FRA";
        p.name = sanitize(REGIONS[region].name);
        p.officialFrance = 0;
        p.region = region;
        // Divisions are numbered 0 and 1 inside an overseas pyramid, yet its clubs are requested
        // with the French tiers 5 and 6.
        TierConf r1;
        r1.name = sanitize("Régional 1");
        r1.scope = SCOPE_REGIONAL;
        r1.defaultGroups = 1;
        r1.tieBreak = 2;
        r1.groupSize = 14;
        r1.promoted = 0;
        r1.relegated = 2;
        // Copying r1 carries over the scope, the default group count and the tie-break rule. Only
        // the fields that differ are set again.
        TierConf r2 = r1;
        r2.name = sanitize("Régional 2");
        r2.groupSize = 12;
        r2.promoted = 2;
        r2.relegated = 0;
        r2.groupsBySize = true;
        p.tiers = {r1, r2};
        p.pools = {makePool(0, region, 1, 14), makePool(1, region, 2, 12)};

        // The first department listed for the region hosts all its clubs. If none is found, the
        // pools stay empty.
        int dept = -1;
        for (int i = 0; i < NUM_DEPTS && dept < 0; ++i)
            if (DEPTS[i].region == region) dept = i;
        if (dept >= 0) {
            for (int i = 0; i < OVERSEAS_R1_CLUBS; ++i)
                p.pools[0].teams.push_back(fill.overseasClub(dept, FR_FIRST_REGIONAL));
            for (int i = 0; i < OVERSEAS_R2_CLUBS; ++i)
                p.pools[1].teams.push_back(fill.overseasClub(dept, FR_FIRST_REGIONAL + 1));
        }
        setBaseTiers(world, p);
        formGroups(p, world);
        g_basePyramids.push_back(std::move(p));
    }
}

}  // namespace

int maxDeptLevels() { return DEPT_LEVELS; }

// The most specific rule wins: a district named in the table, then the Corsican list, then the
// population bands. Corsican districts therefore get two levels whatever their population.
std::vector<int32_t> districtLevels(int d) {
    std::string name = districtName(d);
    for (const NamedLevels& named : NAMED_LEVELS)
        if (sanitize(named.district) == name) return named.groups;
    if (districtRegion(d) == CORSICA) return CORSICA_LEVELS;
    int64_t population = districtPopulation(d);
    for (const LevelsByPopulation& band : LEVELS_BY_POPULATION)
        if (population <= band.upTo) return band.groups;
    return LEVELS_BY_POPULATION[std::size(LEVELS_BY_POPULATION) - 1].groups;
}

// The stages depend on each other and must keep their order. g_usedNames has to be complete
// beforehand, since official names are checked against it.
void buildFrance(World& world) {
    Rng rng(FRANCE_SEED);
    Pyramid france;
    france.key = "FRA";
    france.name = "France";
    france.officialFrance = 1;
    france.region = -1;
    addDivisions(france);
    addPools(france);

    std::map<std::string, int> names;   // first teams by name, for their reserve sides
    addNamedClubs(world, france, names);
    // Must come before addOfficialTeams, because it clears each official pool on its first row and
    // creates the groups the teams go into.
    layOfficialGroups(france);
    addOfficialTeams(world, france, names);
    progressPoint();

    // Kept until the end, so that the overseas clubs continue the same random sequence.
    FrenchFill fill(world, rng);
    fill.prepare(france);
    progressPoint();
    fill.fillRegional(france);
    progressPoint();
    fill.fillDepartmental(france);
    progressPoint();
    setBaseTiers(world, france);

    // The national groups of the named tables stand whatever the geography says.
    std::vector<std::vector<int32_t>> n1 = france.pools[POOL_N1].groups;
    // Both group lists are copied before formGroups runs and written back afterwards, so the deal
    // in table order survives regrouping.
    std::vector<std::vector<int32_t>> n2 = france.pools[POOL_N2].groups;
    formGroups(france, world);
    france.pools[POOL_N1].groups = n1;
    france.pools[POOL_N2].groups = n2;
    // The pyramid is moved out here, so anything that changes france must come earlier.
    g_basePyramids.push_back(std::move(france));

    buildOverseas(world, fill);
}
