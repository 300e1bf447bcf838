// World::build: every team of the game from the built-in tables, in a fixed
// order so that team indices are the same at every start.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <unordered_map>

#include "editor/compedit.h"
#include "editor/edit_files.h"
#include "platform/progress.h"
#include "world/geography.h"
#include "world/pyramid.h"
#include "world/pyramid_build.h"
#include "world/text.h"
#include "world/world.h"
#include "world/world_builds.h"

namespace {

// Room for every team of a build and of a career; appending never moves teams
// during the build.
constexpr size_t TEAM_RESERVE = ID_TEAMS;

int nationCulture(int nation, int fallback) {
    return nation >= 0 ? NATIONS[nation].culture : fallback;
}

// Needs an empty team list, so that row m of NATIONS becomes team m.
void buildNationalTeams(World& w) {
    for (int m = 0; m < NUM_NATIONS; ++m) {
        const NationDef& n = NATIONS[m];
        Team t;
        t.name = sanitize(n.name);
        t.shortName = n.code;
        t.kind = 0;
        t.nation = m;
        t.culture = n.culture;
        float r = (float)n.rating;
        int d = NATION_DB_RATING[m];
        // The mean of both ratings, kept within 6 points of the table's: 80 and 60 give 70, raised
        // to 74. A second rating below 1 means there is none, and the first stands alone.
        t.strength = d < 1 ? r : std::clamp((r + d) / 2.0f, r - 6, r + 6);
        t.stadium.clear();
        for (const NationStadium& s : NATION_STADIUMS) {
            if (std::strcmp(s.code, n.code) == 0) {
                t.stadium = sanitize(s.name);
                break;
            }
        }
        if (t.stadium.empty()) t.stadium = "Stade national (" + t.name + ")";
        makeKits(t, n.c1, n.c2, n.c3, n.pattern);
        // The XOR keeps a club that bears the same name from sharing the id; the remainder limits
        // national teams to formations 0..2.
        t.id = hashStr(t.name) ^ 0xA5A5u;
        t.formation = (int)(t.id % 3);
        w.teams.push_back(std::move(t));
    }
}

// An unknown nation code gives nation -1 and the culture passed for it. Each club is also listed
// under its country, where buildSmallLeagues later counts it.
void buildPoolClubs(World& w, const ClubDef* defs, int count, int missingCulture, std::vector<int32_t>& pool) {
    for (int i = 0; i < count; ++i) {
        int nation = World::nationIndex(defs[i].nation);
        int idx = makeClubFromDef(w, defs[i], nation, nationCulture(nation, missingCulture));
        pool.push_back(idx);
        w.countryClubs[defs[i].nation].push_back(idx);
    }
}

// One record of a foreign league text: name|code|rating|RRGGBB|RRGGBB[|stadium].
void addExtRecord(World& w, const std::vector<std::string>& f, int nation, int culture,
                  std::unordered_map<std::string, int>& byName, std::vector<int32_t>& list) {
    std::string name = sanitize(f[0].c_str());
    // Matching is on the sanitized name, the form teams store. The first record of a name decides
    // everything; a later one's rating, colours and nation are dropped and only the index is
    // listed again.
    auto found = byName.find(name);
    if (found != byName.end()) {
        list.push_back(found->second);  // a club of several tables is one team
        return;
    }
    uint32_t c1 = (uint32_t)std::strtoul(f[3].c_str(), nullptr, 16);
    uint32_t c2 = (uint32_t)std::strtoul(f[4].c_str(), nullptr, 16);
    uint32_t c3;
    // The record has no shorts colour, so one is chosen. A white shirt takes the second colour.
    // Another shirt with white as second takes white shorts, or the shirt's colour when the name's
    // hash divides by 3. Other pairs take the shirt's: red and blue give red shorts.
    if (c1 == 0xFFFFFF) {
        c3 = c2;
    } else {
        bool hasHash = !name.empty();
        uint32_t h = hasHash ? hashStr(name) : 0;
        c3 = ((!hasHash || h % 3 != 0) && c2 == 0xFFFFFF) ? 0xFFFFFF : c1;
    }
    // The definition only borrows the texts of f, which stay alive through the call below;
    // makeClubFromDef builds the team's own strings from them.
    ClubDef def{};
    def.name = f[0].c_str();
    def.code = f[1].c_str();
    def.rating = std::atoi(f[2].c_str());
    def.c1 = c1;
    def.c2 = c2;
    def.c3 = c3;
    def.pattern = hashStr(name + "p") % 5 == 0 ? 1 : 0;
    def.nation = "";
    def.stadium = f.size() > 5 ? f[5].c_str() : "";
    def.dbKey = nullptr;
    int idx = makeClubFromDef(w, def, nation, culture);
    // A record with no stadium field gets "Stade X" here; one with an empty sixth field keeps the
    // "Stade de X" that makeClubFromDef set.
    if (f.size() <= 5) w.teams[idx].stadium = "Stade " + name;
    byName.emplace(name, idx);
    list.push_back(idx);
}

}  // namespace

void buildForeignLeagues(World& w, const ExtLeagueDef* leagues, int count) {
    std::unordered_map<std::string, int> byName;
    // Starts from the clubs already built, so a foreign table naming one of them reuses it.
    // National teams are left out, and emplace keeps the lowest index when a name occurs twice.
    for (int i = w.firstClub; i < (int)w.teams.size(); ++i) byName.emplace(w.teams[i].name, i);

    w.extLeagueClubs.assign(count, {});
    for (int r = 0; r < count; ++r) {
        const ExtLeagueDef& lg = leagues[r];
        int nation = World::nationIndex(lg.nation);
        int culture = nationCulture(nation, 1);
        for (const std::string& rec : splitOn(lg.clubs, ';')) {
            std::vector<std::string> f = splitOn(rec.c_str(), '|');
            if (f.size() < 5 || f[0].empty()) continue;
            addExtRecord(w, f, nation, culture, byName, w.extLeagueClubs[r]);
        }
    }
}

namespace {

void buildOverseas(World& w) {
    int fra = World::nationIndex("FRA");
    for (int k = 0; k < NUM_OVERSEAS; ++k) {
        const OverseasDef& o = OVERSEAS_CLUBS[k];
        std::string name = sanitize(o.name);
        w.overseas[k] = -1;
        // A club already built under this name is used as it stands, the last one if several
        // match; only otherwise is a new one appended below.
        for (int i = w.firstClub; i < (int)w.teams.size(); ++i)
            if (w.teams[i].name == name) w.overseas[k] = i;
        if (w.overseas[k] >= 0) continue;
        Team t;
        t.name = name;
        t.shortName = o.code;
        t.stadium = sanitize(o.stadium);
        t.kind = 1;
        t.nation = fra;
        t.strength = o.strength;
        t.culture = 0;
        t.town = OVERSEAS_TOWNS[k];
        makeKits(t, o.shirt, 0xFFFFFF, 0xFFFFFF, 0);
        t.id = hashStr(name) ^ 0x5151u;
        t.formation = 0;
        w.teams.push_back(std::move(t));
        w.overseas[k] = (int)w.teams.size() - 1;
    }
}

bool hasFirstDivision(const char* code) {
    for (const ExtLeagueDef& lg : EXT_LEAGUES)
        if (lg.level == 1 && std::strcmp(lg.nation, code) == 0) return true;
    return false;
}

// First three ASCII letters of a town, in capitals.
std::string townCode(const std::string& town) {
    std::string code;
    for (char c : town) {
        if (code.size() == 3) break;
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) code += (char)(c & ~0x20);
    }
    return code;
}

// Countries with no league of their own in the tables get a few generated
// clubs so that their cups and selections have sides to draw from.
void buildSmallLeagues(World& w) {
    for (const SmallLeagueDef& row : SMALL_LEAGUES) {
        int nation = World::nationIndex(row.nation);
        if (nation < 0 || hasFirstDivision(row.nation)) continue;
        // This is the stored list itself, created empty for a country without clubs, so the size
        // tests below see each addition. Generation stops at seven clubs.
        std::vector<int32_t>& clubs = w.countryClubs[row.nation];
        if (clubs.size() > 6) continue;

        // New sides start from two points under the weakest existing club, never above 58, or from
        // 43 in a country with none. Clubs at 52 and 48 give 46.
        float base = 43;
        if (!clubs.empty()) {
            float lowest = 60;
            for (int c : clubs) lowest = std::min(lowest, w.teams[c].strength);
            base = lowest - 2;
        }
        std::vector<std::string> prefixes = splitOn(row.prefixes, '|');
        std::vector<std::string> towns = splitOn(row.towns, ';');
        for (size_t ti = 0; ti < towns.size() && clubs.size() < 7; ++ti) {
            std::string town = sanitize(towns[ti].c_str());
            bool taken = false;
            for (int c : clubs)
                if (w.teams[c].name.find(town) != std::string::npos) taken = true;
            if (taken) continue;
            Team t;
            // The prefix follows the town's place in the row, so a skipped town does not shift the
            // prefixes of the next ones.
            t.name = sanitize(prefixes[ti % prefixes.size()].c_str()) + " " + town;
            t.shortName = townCode(town);
            t.kind = 1;
            t.nation = nation;
            t.culture = NATIONS[nation].culture;
            t.town = town;
            // The club count cycles the strength through four steps: with a base of 46 and two
            // clubs present, the new ones get 44, 43, 46, 45 and 44.
            t.strength = std::max(20.0f, base - (float)(clubs.size() % 4));
            t.stadium = "Stade de " + town;
            t.id = hashStr(t.name);
            t.formation = (int)(t.id % 7);
            uint32_t shirt = SMALL_LEAGUE_PALETTE[t.id % 10];
            uint32_t second = SMALL_LEAGUE_PALETTE[(t.id / 10) % 10];
            // An id ending in 33 picks entry 3 twice. The second colour then becomes white, or
            // black when the shirt is entry 4.
            if (shirt == second) second = (t.id % 10 == 4) ? 0x000000 : 0xFFFFFF;
            makeKits(t, shirt, second, shirt, 0);
            w.teams.push_back(std::move(t));
            clubs.push_back((int)w.teams.size() - 1);
        }
    }
}

}  // namespace

int makeClubFromDef(World& world, const ClubDef& def, int nation, int culture) {
    Team t;
    t.name = sanitize(def.name);
    t.shortName = sanitize(def.code);
    t.kind = 1;
    t.nation = nation;
    t.culture = culture;
    t.dbIndex = dbClubIndex(def.dbKey);
    t.strength = t.dbIndex >= 0 ? (float)DBCLUBS[t.dbIndex].rating : (float)def.rating;
    t.stadium = sanitize(def.stadium);
    if (t.stadium.empty()) t.stadium = "Stade de " + t.name;
    makeKits(t, def.c1, def.c2, def.c3, def.pattern);
    // The key joins the hash so that two clubs of one name with different database squads get
    // separate ids.
    t.id = hashStr(t.name + (def.dbKey ? def.dbKey : ""));
    t.formation = (int)(t.id % 7);
    world.teams.push_back(std::move(t));
    return (int)world.teams.size() - 1;
}

int dbClubIndex(const char* key) {
    if (!key || !*key) return -1;
    static const std::unordered_map<std::string, int> index = [] {
        std::unordered_map<std::string, int> m;
        for (int i = 0; i < NUM_DBCLUBS; ++i) m[DBCLUBS[i].name] = i;  // a later row wins
        return m;
    }();
    auto it = index.find(key);
    return it == index.end() ? -1 : it->second;
}

// The build order. Steps owned by other parts of the program, called in their
// place:
//   buildBasePyramids   French, overseas, youth, foreign and women's pyramids
//   loadCustomClubs     the clubs edit file (the player's clubs and changes to
//                       the built-in ones, which keep their table names)
//   loadCompEdits       the competitions edit file (the player's geography,
//                       pyramids, cup rules and extra cups)
//   reportClubAreas     the clubs edit file's regions and districts that the
//                       geography does not hold
//   assignDistricts     districts of the French clubs
//   applyPresidents     president lines of the player edit file
int g_worldBuilds = 0;

// The order decides both indices and content. League and pool clubs must exist before
// buildForeignLeagues and buildOverseas match names against them, and countryClubs must hold the
// pool clubs before buildSmallLeagues tops up short countries. An index kept from before a rebuild
// may name another team afterwards.
void World::build() {
    ++g_worldBuilds;
    teams.clear();
    teams.reserve(TEAM_RESERVE);
    euroPool.clear();
    worldPool.clear();
    countryClubs.clear();
    for (auto& list : leagueClubs) list.clear();
    extLeagueClubs.clear();
    // They name teams of the old list; the women's builder fills them again.
    womenSets[0].clear();
    womenSets[1].clear();
    womenParent.clear();
    clubWomen.clear();

    // A build on a task's thread draws the progress screen between its stages.
    buildNationalTeams(*this);
    firstClub = (int)teams.size();
    progressPoint();

    for (int r = 0; r < NUM_LEAGUES; ++r) {
        const LeagueDef& lg = LEAGUES[r];
        int nation = nationIndex(lg.nation);
        for (int c = 0; c < lg.count; ++c)
            leagueClubs[r].push_back(makeClubFromDef(*this, lg.clubs[c], nation, lg.culture));
    }
    progressPoint();
    buildPoolClubs(*this, EURO_POOL, NUM_EURO_POOL, 1, euroPool);
    buildPoolClubs(*this, WORLD_POOL, NUM_WORLD_POOL, 18, worldPool);
    progressPoint();
    buildForeignLeagues(*this, EXT_LEAGUES, NUM_EXT_LEAGUES);
    progressPoint();
    buildOverseas(*this);
    progressPoint();
    buildBasePyramids(*this);
    progressPoint();
    buildSmallLeagues(*this);
    builtinCount = (int)teams.size();
    // Taken before the edit files load, since they can change built-in clubs; an index below
    // builtinCount finds the table's name here.
    builtinNames.clear();
    builtinNames.reserve(teams.size());
    for (const Team& t : teams) builtinNames.push_back(t.name);
    progressPoint();

    const std::vector<ClubLineRef> clubLines = loadCustomClubs(*this);
    loadCompEdits(*this);
    progressPoint();
    // Waits for loadCompEdits, since the player's own geography can supply the regions and
    // districts that the club lines name.
    reportClubAreas(*this, clubLines);
    assignDistricts(*this);
    progressPoint();
    applyPresidents(*this);
}

void World::rebuildCountryClubs(const std::vector<Pyramid>& pyramids) {
    std::vector<bool> inPool(teams.size(), false);
    for (const Pyramid& p : pyramids)
        for (const Pool& pool : p.pools)
            for (int t : pool.teams)
                if (validTeam(t)) inPool[t] = true;
    countryClubs.clear();
    for (int i = firstClub; i < (int)teams.size(); ++i) {
        const Team& t = teams[i];
        // What passes is a built-in senior first team that none of the given pyramids holds:
        // reserve and youth sides drop out by their parent, user-made clubs by their flag.
        if (inPool[i] || t.kind != 1 || t.parent >= 0 || t.category != CAT_SENIOR || t.customClub) continue;
        // Guards the NATIONS lookups below; a team without a nation, such as the free-agents team,
        // goes no further.
        if (t.nation < 0 || t.nation >= NUM_NATIONS) continue;
        if (i == overseas[0] || i == overseas[1] || i == overseas[2]) continue;
        if (std::string(NATIONS[t.nation].code) == "FRA") continue;
        countryClubs[NATIONS[t.nation].code].push_back(i);
    }
}

int freeAgentsTeam() {
    static int cached = -1;
    World& w = g_world;
    // A rebuild can put another club at the kept index, so the flag is checked as well as the
    // range.
    if (w.validTeam(cached) && w.teams[cached].freeAgentPool) return cached;
    // Searched from the end, as the team is appended after the built clubs. A match by name gets
    // the flag, so the next call can rely on the cache.
    for (int i = (int)w.teams.size() - 1; i >= 1; --i) {
        Team& t = w.teams[i];
        if (t.freeAgentPool || (t.name == "Joueurs libres (sans club)" && t.nation < 0)) {
            t.freeAgentPool = true;
            cached = i;
            return i;
        }
    }
    Team t;
    // Must stay the same text as the one the search above compares with.
    t.name = "Joueurs libres (sans club)";
    t.shortName = "Libres";
    t.stadium = "-";
    t.kind = 1;
    t.nation = -1;
    t.strength = 45;
    t.status = 2;
    t.freeAgentPool = true;
    t.squadReady = true;  // never generated: it holds only players who left their clubs
    t.id = 62702;
    w.teams.push_back(std::move(t));
    cached = (int)w.teams.size() - 1;
    return cached;
}
