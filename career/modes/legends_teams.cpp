// The teams of the historic world cups: one new team per participant of an
// edition up to 2022, named after the historic nation and the year, rated from
// the editions table, with a generated squad into which the listed players of
// the edition, where a squad is listed, are put; the world's national teams
// for 2026. A cache keeps the teams of each edition for the run.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>

#include "career/international/intl.h"
#include "career/modes/legends_internal.h"
#include "career/modes/women.h"
#include "world/positions.h"
#include "world/rng.h"
#include "world/squad.h"
#include "world/text.h"
#include "world/world.h"

namespace {

// Historic names and their short codes, searched in this order.
struct HistShort {
    const char* name;
    const char* code;
};
constexpr HistShort HIST_SHORT[] = {
    {"Yougoslavie", "YUG"}, {"Tchécoslovaquie", "TCH"}, {"URSS", "URS"},
    {"RFA", "RFA"},         {"RDA", "RDA"},             {"Zaïre", "ZAI"},
    {"Indes néerlandaises", "DEI"}, {"Serbie-et-Monténégro", "SCG"}, {"Corée du Nord", "PRK"},
};
static_assert(std::size(HIST_SHORT) == 9);

// Home kits of the historic nations: shirt and trim in the first colour,
// shorts in the second, plain.
struct HistKit {
    const char* name;
    uint32_t shirt;
    uint32_t shorts;
};
constexpr HistKit HIST_KITS[] = {
    {"RDA", 0x0055A4, 0xFFFFFF},         {"Yougoslavie", 0x1B3A8C, 0xFFFFFF},
    {"Serbie-et-Monténégro", 0x1B3A8C, 0xFFFFFF}, {"URSS", 0xCC0000, 0xFFFFFF},
    {"Tchécoslovaquie", 0xCC0000, 0xFFFFFF},      {"Zaïre", 0x00843D, 0xFFE500},
};

constexpr int LEGEND_SQUAD = 22;             // generated players of a historic team
constexpr int KEEP_LISTED_ONLY = 17;         // more listed players than this: only they stay
constexpr uint32_t LEGEND_ID_SALT = 0x1930;  // xored into the name's hash for the team id
constexpr int TEAMS_2026 = 48;
constexpr uint8_t AMATEUR = 2;               // contract kind of a player paid no wage

// The lists of team indices of the editions made in this run (never saved).
std::map<int, std::vector<int32_t>> g_legendCache;

// General position of a listed player's position letter.
int positionFamily(const std::string& pos) {
    if (pos.size() != 1) return 3;
    return pos[0] == 'G' ? 0 : pos[0] == 'D' ? 1 : pos[0] == 'M' ? 2 : 3;
}

int atLeast15(int x) { return std::max(x, 15); }
int atMost99(int x) { return std::min(x, 99); }

// The ratings of a listed player of rating v from five draws 0..2 of the
// team's stream; the four derived attributes come from them again.
void setListedRatings(Player& p, int v, const int r[5]) {
    switch (p.pos) {
        case 0:
            p.goalkeeping = (uint8_t)v;
            p.pace = (uint8_t)atLeast15(v + r[0] - 26);
            p.shooting = (uint8_t)atLeast15(v + r[2] - 46);
            p.passing = (uint8_t)atLeast15(v + r[1] - 31);
            p.tackling = (uint8_t)atLeast15(v + r[3] - 41);
            break;
        case 1:
            p.goalkeeping = 15;
            p.pace = (uint8_t)(v + r[1] - 3);
            p.shooting = (uint8_t)(v + r[3] - 21);
            p.passing = (uint8_t)(v + r[2] - 3);
            p.tackling = (uint8_t)atMost99(v + r[0] + 1);
            break;
        case 2:
            p.goalkeeping = 15;
            p.pace = (uint8_t)(v + r[1] - 2);
            p.shooting = (uint8_t)(v + r[2] - 3);
            p.passing = (uint8_t)atMost99(v + r[0] + 1);
            p.tackling = (uint8_t)(v + r[3] - 4);
            break;
        default:
            p.goalkeeping = 12;
            p.pace = (uint8_t)atMost99(v + r[1]);
            p.shooting = (uint8_t)atMost99(v + r[0]);
            p.passing = (uint8_t)(v + r[2] - 4);
            p.tackling = (uint8_t)atLeast15(v + r[3] - 26);
            break;
    }
    p.stamina = (uint8_t)(v + r[4] - 5);
    p.dribOverride = p.headOverride = p.posiOverride = p.compOverride = 0;
}

// Ages from 20 to 33, and each player brought down to 2 to 9 points below the
// team's rating when he is better than that.
void ageAndScale(Team& t, int rating, Rng& stream) {
    for (Player& p : t.squad) {
        const uint64_t a = stream.next(), b = stream.next();
        p.age = (uint8_t)(20 + a % 14);
        const int target = rating + (int)(b & 7) - 9;
        p.nation = (int16_t)t.nation;
        p.female = false;
        const int overall = p.overall();
        if (overall <= 0 || overall <= target) continue;
        const double factor = (double)target / overall;
        auto scale = [factor](uint8_t& value) { value = (uint8_t)std::max(10, (int)(value * factor)); };
        scale(p.pace);
        scale(p.shooting);
        scale(p.passing);
        scale(p.tackling);
        scale(p.stamina);
        if (p.pos == 0) scale(p.goalkeeping);
    }
}

// The listed squad of the team in its edition's year: the row keyed by its
// code and historic name, or by the bare code when it has no historic name,
// is "RFA" or is its edition's only team of that code. The last match wins.
const LegendSquadDef* findSquad(int year, const LTeam& lt, std::span<const LegendSquadDef> squads, bool sharesCode) {
    const std::string full = lt.code + ":" + lt.history;
    const bool bare = lt.history.empty() || lt.history == "RFA" || !sharesCode;
    const LegendSquadDef* found = nullptr;
    for (const LegendSquadDef& row : squads) {
        if (row.year != year || !row.key) continue;
        if (full == row.key || (bare && lt.code == row.key)) found = &row;
    }
    return found;
}

// Puts the listed players into the squad, each in the first free slot of his
// position (else the first free outfield slot, else a new slot at the end),
// then sorts the squad by overall rating.
void putListedPlayers(Team& t, const char* players, Rng& stream) {
    std::vector<char> used(t.squad.size(), 0);
    for (const std::string& entry : splitW(players, ';')) {
        const std::vector<std::string> f = splitW(entry, '|');
        if (f.size() < 3) continue;
        const int family = positionFamily(f[1]);
        int slot = -1;
        for (size_t i = 0; i < t.squad.size() && slot < 0; ++i)
            if (!used[i] && t.squad[i].pos == family) slot = (int)i;
        for (size_t i = 0; i < t.squad.size() && slot < 0; ++i)
            if (!used[i] && t.squad[i].pos != 0) slot = (int)i;
        if (slot < 0) {
            t.squad.push_back(t.squad.empty() ? Player{} : t.squad.back());
            used.push_back(0);
            slot = (int)t.squad.size() - 1;
        }
        used[slot] = 1;
        Player& p = t.squad[slot];
        p.name = sanitize(f[0].c_str());
        p.pos = (uint8_t)family;
        const int v = std::clamp(std::atoi(f[2].c_str()), 40, 99);
        int r[5];
        for (int& x : r) x = (int)(stream.next() % 3);
        setListedRatings(p, v, r);
    }
    if (std::count(used.begin(), used.end(), 1) > KEEP_LISTED_ONLY) {
        std::vector<Player> listed;
        for (size_t i = 0; i < t.squad.size(); ++i)
            if (used[i]) listed.push_back(std::move(t.squad[i]));
        t.squad = std::move(listed);
    }
    std::stable_sort(t.squad.begin(), t.squad.end(),
                     [](const Player& a, const Player& b) { return a.overall() > b.overall(); });
}

// True when every cached team is still a historic team of that edition's year
// (a rebuilt or loaded world may hold other teams at those indices).
bool cacheHolds(const std::vector<int32_t>& teams, int year) {
    const std::string suffix = fmt(" %d", year);
    for (int32_t t : teams) {
        if (!g_world.validTeam(t) || g_world.teams[t].category != CAT_LEGENDS) return false;
        const std::string& name = g_world.teams[t].name;
        if (name.size() < suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
            return false;
    }
    return true;
}

float strengthOf(int32_t team) { return g_world.validTeam(team) ? g_world.teams[team].strength : 0.0f; }

}  // namespace

std::string histShort(const std::string& history) {
    for (const HistShort& h : HIST_SHORT)
        if (history == h.name) return h.code;
    return "";
}

int makeLegendTeam(int year, const LTeam& lt, std::span<const LegendSquadDef> squads, bool sharesCode) {
    int nation = World::nationIndex(lt.code.c_str());
    if (nation < 0) nation = World::nationIndex("FRA");

    Team t;
    const std::string base = !lt.history.empty() ? sanitize(lt.history.c_str())
                             : g_world.validTeam(nation) ? g_world.teams[nation].name
                                                          : lt.code;
    t.name = base + fmt(" %d", year);
    const std::string shortCode = histShort(lt.history);
    t.shortName = shortCode.empty() ? lt.code : shortCode;
    t.kind = 0;
    t.nation = nation;
    t.strength = (float)lt.rating;
    t.category = CAT_LEGENDS;
    if (g_world.validTeam(nation)) {
        const Team& model = g_world.teams[nation];
        t.culture = model.culture;
        t.kits[0] = model.kits[0];
        t.kits[1] = model.kits[1];
    }
    t.stadium.clear();
    for (const HistKit& k : HIST_KITS) {
        if (lt.history != k.name) continue;
        t.kits[0].shirt = t.kits[0].second = (int32_t)k.shirt;
        t.kits[0].shorts = (int32_t)k.shorts;
        t.kits[0].pattern = 0;
    }
    t.id = hashStr(t.name) ^ LEGEND_ID_SALT;
    t.formation = (int32_t)(t.id % NUM_FORMATIONS);

    generateFakeSquad(t, LEGEND_SQUAD, t.squad);
    Rng stream(t.id);
    ageAndScale(t, lt.rating, stream);
    if (const LegendSquadDef* row = findSquad(year, lt, squads, sharesCode)) putListedPlayers(t, row->players, stream);

    for (size_t i = 0; i < t.squad.size(); ++i) {
        Player& p = t.squad[i];
        p.number = (uint8_t)std::min<size_t>(i + 1, 99);
        p.id = g_world.nextPlayerId++;
        p.contractKind = AMATEUR;
    }
    // Made whole here: nothing generates it again at its first match.
    t.squadReady = true;
    g_world.teams.push_back(std::move(t));
    return (int)g_world.teams.size() - 1;
}

std::vector<int32_t> legendNations2026(const std::vector<std::vector<LTeam>>& groups) {
    std::vector<int32_t> list;
    for (const std::vector<LTeam>& group : groups)
        for (const LTeam& lt : group) {
            const int nation = World::nationIndex(lt.code.c_str());
            if (nation >= 0) list.push_back(nation);
        }
    if ((int)list.size() == TEAMS_2026) return list;

    list.clear();
    for (const char* host : {"USA", "MEX", "CAN"}) {
        const int nation = World::nationIndex(host);
        if (nation >= 0) list.push_back(nation);
    }
    std::vector<int32_t> candidates;
    for (int n = 0; n < NUM_NATIONS; ++n)
        if (nationEligible(n) && std::find(list.begin(), list.end(), n) == list.end()) candidates.push_back(n);
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](int32_t a, int32_t b) { return strengthOf(a) > strengthOf(b); });
    for (int32_t n : candidates) {
        if ((int)list.size() >= TEAMS_2026) break;
        list.push_back(n);
    }
    return list;
}

void legendForgetTeams() { g_legendCache.clear(); }

std::vector<int32_t> legendTeams(int edition) {
    const LegendDef* row = legendRow(edition);
    if (!row) return {};
    auto cached = g_legendCache.find(edition);
    if (edition == LEGENDS_2026) {
        const bool valid = cached != g_legendCache.end() &&
                           std::all_of(cached->second.begin(), cached->second.end(),
                                       [](int32_t t) { return g_world.validTeam(t); });
        if (valid) return cached->second;
        return g_legendCache[edition] = legendNations2026(legendGroups(edition));
    }
    if (cached != g_legendCache.end() && cacheHolds(cached->second, row->year)) return cached->second;

    const std::vector<std::vector<LTeam>> groups = legendGroups(edition);
    std::map<std::string, int> codeCount;
    for (const std::vector<LTeam>& group : groups)
        for (const LTeam& lt : group) ++codeCount[lt.code];
    std::vector<int32_t> teams;
    for (const std::vector<LTeam>& group : groups)
        for (const LTeam& lt : group)
            teams.push_back(makeLegendTeam(row->year, lt, LEGEND_SQUADS, codeCount[lt.code] > 1));
    return g_legendCache[edition] = teams;
}
