// Foreign pyramids: hand-made ones for the nations of the league tables, then
// one division per foreign league of the world's tables, with the promotion
// and relegation counts made consistent between divisions.
#include <cstring>
#include <string>

#include "world/groups.h"
#include "world/pyramid.h"
#include "world/pyramid_build.h"
#include "world/text.h"
#include "world/world.h"

namespace {

// One rung of a nation's hand-made pyramid. The counts are starting values, since fixPromotions
// may still change the promotion and relegation numbers.
struct DivisionRef {
    const char* league;   // LEAGUES key; nullptr ends the row
    int relegated, promoted, playoffPlaces, tieBreak;
};

struct ForeignDef {
    const char* nation;
    // Entries left out of a row are zero-initialised, so their null league stops the reader. A
    // nation using all four slots, such as ENG, has no terminator and ends with the array.
    DivisionRef divisions[4];
};

const ForeignDef DEFS[] = {
    {"ENG", {{"ENG1", 3, 0, 0, 4}, {"ENG2", 3, 2, 2, 4}, {"ENG3", 4, 2, 2, 4}, {"ENG4", 0, 3, 2, 4}}},
    {"ESP", {{"ESP1", 3, 0, 0, 3}, {"ESP2", 0, 2, 2, 3}}},
    {"ITA", {{"ITA1", 3, 0, 0, 3}, {"ITA2", 0, 2, 2, 3}}},
    {"GER", {{"GER1", 2, 0, 0, 0}, {"GER2", 2, 2, 1, 0}, {"GER3", 0, 2, 1, 0}}},
    {"POR", {{"POR1", 2, 0, 0, 3}}},
    {"NED", {{"NED1", 2, 0, 0, 0}}},
    {"BEL", {{"BEL1", 2, 0, 0, 0}}},
    {"SCO", {{"SCO1", 1, 0, 0, 4}}},
    {"TUR", {{"TUR1", 3, 0, 0, 3}}},
    {"AUT", {{"AUT1", 1, 0, 0, 0}}},
    {"SUI", {{"SUI1", 1, 0, 0, 0}}},
    {"DEN", {{"DEN1", 2, 0, 0, 0}}},
    {"NOR", {{"NOR1", 2, 0, 0, 0}}},
    {"SWE", {{"SWE1", 2, 0, 0, 0}}},
    {"POL", {{"POL1", 3, 0, 0, 3}}},
    {"ROU", {{"ROU1", 0, 0, 0, 3}}},
    {"IRL", {{"IRL1", 0, 0, 0, 0}}},
    {"USA", {{"USA1", 0, 0, 0, 0}}},
    {"ARG", {{"ARG1", 0, 0, 0, 0}}},
    {"BRA", {{"BRA1", 4, 0, 0, 0}}},
    {"KSA", {{"KSA1", 0, 0, 0, 3}}},
    {"KOR", {{"KOR1", 1, 0, 0, 0}}},
    {"CHN", {{"CHN1", 0, 0, 0, 3}}},
    {"AUS", {{"AUS1", 0, 0, 0, 0}}},
    {"IND", {{"IND1", 0, 0, 0, 0}}},
};
static_assert(std::size(DEFS) == 25);

// Returns the row shared by LEAGUES and World::leagueClubs, or -1 for an unknown key.
int leagueRow(const char* key) {
    for (int i = 0; i < NUM_LEAGUES; ++i)
        if (std::strcmp(LEAGUES[i].key, key) == 0) return i;
    return -1;
}

// Falls back to the bare code when the world has no team for the nation.
std::string nationalName(const World& w, const char* code) {
    int n = World::nationIndex(code);
    return n >= 0 ? w.teams[n].name : std::string(code);
}

// A division of one national pool holding the given clubs.
void addDivision(World& w, Pyramid& p, TierConf tier, const std::vector<int32_t>& clubs) {
    tier.scope = SCOPE_NATIONAL;
    tier.defaultGroups = 1;
    Pool pool;
    // Taken before the push, the current size is the index the new division will get. The pool's
    // fields must also be read from tier before it is moved away.
    pool.tier = (int)p.tiers.size();
    pool.key = 0;
    pool.groupCount = 1;
    pool.groupSize = tier.groupSize;
    pool.promoted = -1;
    pool.teams = clubs;
    // Sets the clubs' base tier to their level within this pyramid, 0 being its top division.
    for (int t : clubs) w.teams[t].baseTier = pool.tier;
    p.tiers.push_back(std::move(tier));
    p.pools.push_back(std::move(pool));
}

void buildHandMade(World& w) {
    for (const ForeignDef& def : DEFS) {
        Pyramid p;
        p.key = def.nation;
        p.name = nationalName(w, def.nation);
        for (const DivisionRef& ref : def.divisions) {
            if (!ref.league) break;
            int row = leagueRow(ref.league);
            // Stopping here, instead of skipping the row, keeps a lower division from sliding up
            // into the place of an unknown one.
            if (row < 0) break;
            TierConf tier;
            tier.name = sanitize(LEAGUES[row].name);
            tier.groupSize = LEAGUES[row].count;
            tier.relegated = ref.relegated;
            tier.promoted = ref.promoted;
            tier.playoffPlaces = ref.playoffPlaces;
            tier.tieBreak = ref.tieBreak;
            addDivision(w, p, std::move(tier), w.leagueClubs[row]);
        }
        // The pyramid is added even when no division was found. buildExtPyramids can then still
        // give it a first division.
        g_basePyramids.push_back(std::move(p));
    }
}

// A region of 0 or more marks a regional pyramid such as the overseas ones, which the foreign
// promotion rules must leave alone.
bool isDomestic(const Pyramid& p) {
    return p.key == "FRA" || p.region >= 0 || p.key == "U19" || p.key == "U17" || p.key == "U15";
}

// Nobody is promoted into the top division or relegated out of the bottom one,
// and a division never promotes more clubs than the one above relegates.
void fixPromotions(World& w, Pyramid& p) {
    std::vector<TierConf>& tiers = p.tiers;
    if (tiers.size() == 1) {
        tiers[0].promoted = 0;
        tiers[0].relegated = 0;
    } else if (tiers.size() >= 2) {
        tiers.front().promoted = 0;
        tiers.back().relegated = 0;
        for (size_t k = 1; k < tiers.size(); ++k) {
            // The places freed by the division above. A nonzero count within them stands: ENG2
            // keeps 2 under ENG1's 3. Zero or too many becomes e, or e - 1 with two play-off
            // places: with e = 3, a count of 5 becomes 2 there and 3 otherwise.
            int e = tiers[k - 1].relegated;
            if (tiers[k].promoted == 0 || tiers[k].promoted > e)
                tiers[k].promoted = (e > 1 && tiers[k].playoffPlaces == 2) ? e - 1 : e;
        }
    }
    // Groups are formed last, once the counts are settled.
    formGroups(p, w);
}

}  // namespace

void buildExtPyramids(World& w, const ExtLeagueDef* leagues, int count) {
    // Going level by level lets the league table list a nation's divisions in any order, as each
    // upper level is handled before the next.
    for (int level = 1; level <= 4; ++level) {
        for (int r = 0; r < count && r < (int)w.extLeagueClubs.size(); ++r) {
            const ExtLeagueDef& lg = leagues[r];
            const std::vector<int32_t>& clubs = w.extLeagueClubs[r];
            // A league with fewer than four clubs is left out. Unless another league fills that
            // level, the nation's deeper ones then fail the level test below.
            if (lg.level != level || clubs.size() < 4) continue;
            Pyramid* target = nullptr;
            for (Pyramid& p : g_basePyramids)
                if (p.key == lg.nation && p.region < 0) target = &p;
            if (!target) {
                if (level >= 2) continue;
                Pyramid p;
                p.key = lg.nation;
                p.name = nationalName(w, lg.nation);
                g_basePyramids.push_back(std::move(p));
                // Taken after the push, because growing the vector may move the pyramids and
                // invalidate earlier pointers.
                target = &g_basePyramids.back();
            }
            // ESP already has two hand-made divisions, so only a level 3 league can extend it. Of
            // two leagues at the same level, the first one wins.
            if ((int)target->tiers.size() != level - 1) continue;  // levels follow one another
            TierConf tier;
            tier.name = sanitize(lg.name);
            tier.groupSize = (int)clubs.size();
            tier.promoted = 0;
            tier.relegated = lg.relegated;
            tier.tieBreak = 0;
            addDivision(w, *target, std::move(tier), clubs);
        }
    }
}


// Hand-made pyramids come first so that the league table extends them. Promotions are fixed last,
// because an added division changes which one is the bottom.
void buildForeign(World& world) {
    buildHandMade(world);
    buildExtPyramids(world, EXT_LEAGUES, NUM_EXT_LEAGUES);
    for (Pyramid& p : g_basePyramids)
        if (!isDomestic(p)) fixPromotions(world, p);
}
