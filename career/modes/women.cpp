// Women's pyramids and clubs: the league tables of WOMEN_LEAGUES, the French
// women's third and regional divisions filled with women's sections of men's
// clubs, and the queries about women's pyramids and teams.
#include "career/modes/women.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <unordered_map>

#include "career/career.h"
#include "career/modes/women_tables.h"
#include "world/geography.h"
#include "world/groups.h"
#include "world/positions.h"
#include "world/pyramid.h"
#include "world/rng.h"
#include "world/text.h"
#include "world/world.h"

namespace {

constexpr uint32_t WHITE = 0xFFFFFF;
constexpr uint64_t FRENCH_SECTIONS_SEED = 0xF3A1E5;  // fixes the French lower divisions
constexpr int D3_TEAMS = 48;                          // 4 groups of 12
constexpr int R1_TEAMS = 8;                           // one group per region
constexpr int CORSE = 12;                             // last metropolitan region

int statusForRating(float rating) {
    if (rating >= 60) return 0;   // professional
    if (rating >= 45) return 1;   // federal
    return 2;                     // amateur
}

// A division as the women's leagues play it: one national group, no
// promotion, tie-break mode 0; the points (3/1/0, no forfeit points) and the two
// meetings are a new division's defaults.
TierConf leagueTier(const std::string& name, int groupSize, int relegated) {
    TierConf t;
    t.name = name;
    t.scope = SCOPE_NATIONAL;
    t.groupSize = groupSize;
    t.relegated = relegated;
    t.tieBreak = 0;
    return t;
}

Pool nationalPool(int tier, int size) {
    Pool p;
    p.tier = tier;
    p.key = 0;
    p.groupCount = 1;
    p.groupSize = size;
    p.promoted = -1;
    p.openBottom = false;
    return p;
}

// Pyramid display name: the national team's name, or the code itself.
std::string pyramidName(const World& world, const std::string& code) {
    int nation = World::nationIndex(code.c_str());
    if (nation < 0) return code + " (F)";
    std::string name = world.validTeam(nation) ? world.teams[nation].name : sanitize(NATIONS[nation].name);
    return name + " (F)";
}

// First `count` UTF-8 characters of a text.
std::string utf8Prefix(const std::string& text, size_t count) {
    size_t i = 0;
    for (size_t n = 0; n < count && i < text.size(); ++n) {
        ++i;
        while (i < text.size() && ((unsigned char)text[i] & 0xC0) == 0x80) ++i;
    }
    return text.substr(0, i);
}

size_t utf8Length(const std::string& text) {
    size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// One league row of WOMEN_LEAGUES: a division and its pool of new clubs.
void buildLeagueRow(World& world, const WomenLeagueDef& row, const std::unordered_map<std::string, int>& seniorClubs,
                    Pyramid& pyramid) {
    int nation = World::nationIndex(row.nation);
    Pool pool = nationalPool((int)pyramid.tiers.size(), 0);
    for (const std::string& record : splitW(row.clubs, ';')) {
        std::vector<std::string> f = splitW(record, '|');
        if (f.size() < 5 || f[0].empty()) continue;
        int parent = -1;
        if (f.size() >= 7 && !f[6].empty()) {
            auto found = seniorClubs.find(sanitize(f[6].c_str()));
            if (found != seniorClubs.end()) parent = found->second;
        }
        float rating = (float)std::strtol(f[2].c_str(), nullptr, 10);
        uint32_t c1 = (uint32_t)std::strtoul(f[3].c_str(), nullptr, 16);
        uint32_t c2 = (uint32_t)std::strtoul(f[4].c_str(), nullptr, 16);
        std::string stadium = f.size() >= 6 ? f[5] : std::string();
        pool.teams.push_back(makeWomenTeam(world, f[0], f[1], rating, c1, c2, stadium, nation, parent));
    }
    int made = (int)pool.teams.size();
    pool.groupSize = made;
    pyramid.tiers.push_back(leagueTier(sanitize(row.name), made, row.relegated));
    pyramid.pools.push_back(std::move(pool));
}

// The French women's third and regional divisions: women's sections of men's
// clubs of the French pyramid, drawn with a fixed seed so that the French
// women's pyramid is the same at every start.
struct FrenchSections {
    World& world;
    const Pyramid& men;            // the French men's pyramid
    int france;                    // nation index of France
    std::set<int32_t> taken;       // men's clubs that already have a women's team
    Rng rng{FRENCH_SECTIONS_SEED};

    // Senior first teams of men's divisions low..high, metropolitan only,
    // without a women's team yet; strongest first, pool order between equals.
    std::vector<int> candidates(int low, int high) const {
        std::vector<int> list;
        for (const Pool& pool : men.pools) {
            if (pool.tier < low || pool.tier > high) continue;
            for (int t : pool.teams) {
                if (!world.validTeam(t)) continue;
                const Team& team = world.teams[t];
                if (team.parent >= 0 || taken.count(t) || team.region > CORSE) continue;
                list.push_back(t);
            }
        }
        std::stable_sort(list.begin(), list.end(),
                         [&](int a, int b) { return world.teams[a].strength > world.teams[b].strength; });
        return list;
    }

    int makeSection(int club, float rating) {
        taken.insert(club);
        const Team& c = world.teams[club];
        std::string name = c.name + " Féminines";
        std::string shortName = (utf8Length(c.shortName) >= 6 ? utf8Prefix(c.shortName, 5) : c.shortName) + "F";
        return makeWomenTeam(world, name, shortName, rating, 0, 0, std::string(), france, club);
    }

    float draw() { return rng.uniform(); }
};

void addD3(FrenchSections& fs, Pyramid& pyramid) {
    TierConf tier = leagueTier("D3 Féminine", 12, 3);
    tier.defaultGroups = 4;
    tier.promoted = 1;
    tier.tieBreak = 2;
    Pool pool = nationalPool((int)pyramid.tiers.size(), 12);
    pool.groupCount = 4;
    pool.promoted = 2;  // only the two best group winners go up
    for (int c : fs.candidates(0, 4)) {
        if ((int)pool.teams.size() >= D3_TEAMS) break;
        if (fs.draw() < 0.55f) pool.teams.push_back(fs.makeSection(c, 42 + 10 * fs.draw()));
    }
    pyramid.tiers.push_back(tier);
    pyramid.pools.push_back(std::move(pool));
}

void addRegional1(FrenchSections& fs, Pyramid& pyramid) {
    TierConf tier = leagueTier("Régional 1 Féminin", R1_TEAMS, 0);
    tier.scope = SCOPE_REGIONAL;
    tier.groupsBySize = true;
    tier.promoted = 1;
    tier.tieBreak = 2;
    int tierIndex = (int)pyramid.tiers.size();
    pyramid.tiers.push_back(tier);

    std::vector<int> candidates = fs.candidates(2, 7);
    for (int k = 0; k <= CORSE; ++k) {
        Pool pool = nationalPool(tierIndex, R1_TEAMS);
        pool.key = k;
        pool.openBottom = true;
        pool.promoted = k == CORSE ? 0 : -1;
        for (int c : candidates) {
            if ((int)pool.teams.size() >= R1_TEAMS) break;
            if (fs.world.teams[c].region != k || fs.taken.count(c)) continue;
            if (fs.draw() < 0.35f) pool.teams.push_back(fs.makeSection(c, 30 + 12 * fs.draw()));
        }
        for (int c : candidates) {
            if ((int)pool.teams.size() >= R1_TEAMS) break;
            if (fs.world.teams[c].region != k || fs.taken.count(c)) continue;
            pool.teams.push_back(fs.makeSection(c, 28 + 10 * fs.draw()));
        }
        pyramid.pools.push_back(std::move(pool));
    }
}

TierConf* tierNamed(Pyramid& pyramid, const char* name) {
    std::string wanted = sanitize(name);
    for (TierConf& t : pyramid.tiers)
        if (t.name == wanted) return &t;
    return nullptr;
}

void addFrenchLowerTiers(World& world, Pyramid& pyramid) {
    FrenchSections fs{world, g_basePyramids[0], World::nationIndex("FRA"), {}};
    for (const auto& entry : world.clubWomen) fs.taken.insert(entry.first);
    addD3(fs, pyramid);
    addRegional1(fs, pyramid);
    if (TierConf* t = tierNamed(pyramid, "Première Ligue")) t->relegated = 2;
    if (TierConf* t = tierNamed(pyramid, "Seconde Ligue")) {
        t->promoted = 2;
        t->relegated = 2;
    }
    if (TierConf* t = tierNamed(pyramid, "D3 Féminine")) t->promoted = 1;
}

// Promotion and relegation follow from the divisions above: nobody goes up
// from the top or down from the bottom, and a lower division without its own
// number promotes as many as the division above relegates.
void fixPromotions(Pyramid& pyramid) {
    std::vector<TierConf>& tiers = pyramid.tiers;
    if (tiers.empty()) return;
    tiers[0].promoted = 0;
    for (size_t k = 1; k < tiers.size(); ++k)
        if (tiers[k].promoted == 0) tiers[k].promoted = tiers[k - 1].relegated;
    tiers.back().relegated = 0;
}

}  // namespace

bool isWomenPyramid(const Pyramid& pyramid) {
    return pyramid.key.size() >= 3 && pyramid.key[0] == 'F' && pyramid.key[1] == ':';
}

bool isWomenTeam(int team) {
    return g_world.validTeam(team) && g_world.teams[team].category == CAT_WOMEN;
}

int womenPyramid(const Career& career, const std::string& code) {
    std::string key = "F:" + code;
    for (size_t i = 0; i < career.pyramids.size(); ++i)
        if (career.pyramids[i].key == key) return (int)i;
    return -1;
}

std::vector<std::string> splitW(const std::string& text, char sep) {
    std::vector<std::string> out(1);
    for (char c : text) {
        if (c == sep) out.emplace_back();
        else out.back() += c;
    }
    return out;
}

int makeWomenTeam(World& world, const std::string& name, const std::string& shortName, float rating,
                  uint32_t colour1, uint32_t colour2, const std::string& stadium, int nation, int parent) {
    Team t;
    t.name = sanitize(name.c_str());
    t.shortName = sanitize(shortName.c_str());
    t.kind = 1;
    t.nation = nation;
    t.category = CAT_WOMEN;
    t.parent = -1;  // a women's section is a club of its own, never a reserve side
    t.culture = nation >= 0 && nation < NUM_NATIONS ? NATIONS[nation].culture : 1;
    t.strength = rating;

    // A parent index outside the team list is no parent at all.
    if (!world.validTeam(parent)) parent = -1;
    std::string ownStadium = sanitize(stadium.c_str());
    if (parent < 0) {
        makeKits(t, colour1, colour2, colour1 == WHITE ? colour2 : colour1, 0);
        t.stadium = ownStadium.empty() ? "Stade " + t.name : ownStadium;
    } else {
        const Team& p = world.teams[parent];
        for (int k = 0; k < 3; ++k) t.kits[k] = p.kits[k];
        t.hasThirdKit = p.hasThirdKit;
        t.culture = p.culture;
        t.region = p.region;
        t.department = p.department;
        t.district = p.district;
        t.town = p.town;
        t.stadium = !ownStadium.empty() ? ownStadium
                                        : "Stade annexe (" + (p.town.empty() ? p.name : p.town) + ")";
    }
    t.status = statusForRating(rating);
    t.id = hashStr(t.name) ^ 0xF3F3F3u;
    t.formation = (int)(t.id % NUM_FORMATIONS);

    world.teams.push_back(std::move(t));
    int index = (int)world.teams.size() - 1;
    if (parent >= 0) {
        world.womenParent[index] = parent;
        world.clubWomen[parent] = index;
    }
    return index;
}

void buildWomen(World& world) {
    world.womenParent.clear();
    world.clubWomen.clear();
    world.womenSets[0].clear();
    world.womenSets[1].clear();

    // Parents are found by name among the senior clubs; the first of a name wins.
    std::unordered_map<std::string, int> seniorClubs;
    for (int i = world.firstClub; i < (int)world.teams.size(); ++i) {
        const Team& t = world.teams[i];
        if (t.kind == 1 && t.category == CAT_SENIOR) seniorClubs.emplace(t.name, i);
    }

    std::vector<Pyramid> pyramids;  // in order of first appearance of their key
    for (const WomenLeagueDef& row : WOMEN_LEAGUES) {
        std::string key = std::string("F:") + row.nation;
        auto it = std::find_if(pyramids.begin(), pyramids.end(), [&](const Pyramid& p) { return p.key == key; });
        if (it == pyramids.end()) {
            Pyramid p;
            p.key = key;
            p.name = pyramidName(world, row.nation);
            pyramids.push_back(std::move(p));
            it = pyramids.end() - 1;
        }
        buildLeagueRow(world, row, seniorClubs, *it);
    }

    for (Pyramid& p : pyramids)
        if (p.key == "F:FRA" && !g_basePyramids.empty() && g_basePyramids[0].key == "FRA") addFrenchLowerTiers(world, p);

    for (Pyramid& p : pyramids) {
        fixPromotions(p);
        for (const Pool& pool : p.pools)
            for (int t : pool.teams) {
                world.teams[t].baseTier = pool.tier;
                world.womenSets[0].insert(t);
            }
        formGroups(p, world);
        g_basePyramids.push_back(p);
    }
    for (const auto& entry : world.clubWomen) world.womenSets[1].insert(entry.first);
}
