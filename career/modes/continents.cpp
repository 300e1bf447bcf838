// The continents cup: the six selections and the custom career they play.
#include "career/modes/continents.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "career/career.h"
#include "career/custom.h"
#include "career/international/intl.h"
#include "competition/competition.h"
#include "world/rng.h"
#include "world/text.h"
#include "world/world.h"
#include "world/world_tables.h"

// Builds one all-star national team per confederation and sets up a career whose season holds a
// single tournament between them. continentTeam first looks for the selection in g_world.teams and
// only on a miss picks the squad, rates it and appends the team, so a second call returns the same
// index. continentsStart gathers the selections through continentTeams and hands them to the
// career and its competition. The three tables share the continent number as index, and CONT_NAMES
// is also the lookup key: a changed name no longer matches a selection already in the world.
const char* const CONT_NAMES[NUM_CONTINENTS] = {
    "Sélection d'Europe", "Sélection d'Amérique du Sud", "Sélection CONCACAF",
    "Sélection d'Afrique", "Sélection d'Asie",           "Sélection d'Océanie",
};
const char* const CONT_SHORT[NUM_CONTINENTS] = {"EUR", "AMS", "CCF", "AFR", "ASI", "OCE"};
const unsigned CONT_KIT[NUM_CONTINENTS][4] = {
    {0x1A3A8A, 0xF2C230, 0x1A3A8A, 0xF2C230}, {0xF5D10A, 0x2A7DE1, 0x1F4FA8, 0xFFFFFF},
    {0xD62828, 0xFFFFFF, 0xFFFFFF, 0xD62828}, {0x1E8C3A, 0xF2C230, 0x111111, 0x1E8C3A},
    {0xFFFFFF, 0xC8102E, 0xC8102E, 0xFFFFFF}, {0x111111, 0xFFFFFF, 0x111111, 0x7FD4F2},
};

namespace {

constexpr int SQUAD_SIZE = 23;
// Indexed by familyOf. The quotas add up to 3 + 8 + 7 + 5 = 23, which is SQUAD_SIZE, so the first
// pass of selectSquad needs no size check of its own; change them together.
constexpr int QUOTA[4] = {3, 8, 7, 5};   // goalkeepers, defenders, midfielders, forwards
constexpr int MAX_PER_NATION = 6;         // in the first pass
constexpr int STRENGTH_PLAYERS = 16;
constexpr int STRENGTH_BONUS = 2;
// Six teams meeting twice play 2 x 5 = 10 matchdays, hence ten dates. The final four has to stay
// later than the last of them, week 19.
constexpr double GROUP_WEEKS[] = {1, 3, 5, 7, 9, 11, 13, 15, 17, 19};
constexpr double FINAL_FOUR_WEEKS[] = {23, 26};
constexpr int CONTINENTS_YEAR = 2026;
constexpr int CONTINENTS_FORMAT = 40;

int familyOf(const Player& p) { return std::min<int>(p.pos, 3); }  // any larger value a forward

// A copy of a pool player for the selection, with an id of his own.
Player selected(const Player& source, bool firstPass) {
    Player p = source;
    p.id = g_world.nextPlayerId++;
    p.suspension = 0;
    p.injury = 0;
    p.apps = 0;
    p.goals = 0;
    if (firstPass) {
        p.yellows = 0;
        p.assists = 0;
    }
    return p;
}

// Pools the squads of the given nations, best first, and picks in two passes: one within the
// position quotas and the nation cap, then one that ignores both to fill the places left. Fewer
// than 23 players come back when the pool is too small, none when it is empty.
std::vector<Player> selectSquad(const std::vector<int32_t>& nations) {
    std::vector<Player> pool;
    for (int32_t n : nations) {
        if (!g_world.validTeam(n)) continue;
        g_world.ensureSquad(n);
        const std::vector<Player>& squad = g_world.teams[n].squad;
        pool.insert(pool.end(), squad.begin(), squad.end());
    }
    std::stable_sort(pool.begin(), pool.end(), [](const Player& a, const Player& b) { return a.overall() > b.overall(); });

    std::vector<Player> squad;
    std::vector<std::pair<int32_t, std::string>> sources;  // id and name of each source player
    int perFamily[4] = {};
    std::vector<int> perNation(NUM_NATIONS + 1, 0);
    // Players whose nation is out of range share the extra last slot, so together they count as
    // one nation towards the cap of six.
    auto nationSlot = [](const Player& p) { return p.nation >= 0 && p.nation < NUM_NATIONS ? p.nation : NUM_NATIONS; };
    for (const Player& p : pool) {
        const int family = familyOf(p);
        if (perFamily[family] >= QUOTA[family] || perNation[nationSlot(p)] >= MAX_PER_NATION) continue;
        ++perFamily[family];
        ++perNation[nationSlot(p)];
        sources.push_back({p.id, p.name});
        squad.push_back(selected(p, true));
    }
    // With only two goalkeepers in the pool, the first pass stops at 22 at most, and the best
    // player left takes the next place whatever his position or nation.
    for (const Player& p : pool) {
        if (squad.size() >= SQUAD_SIZE) break;
        // The copies in squad already carry new ids, so a player is recognised as taken by the id
        // and name of his source.
        const std::pair<int32_t, std::string> source{p.id, p.name};
        if (std::find(sources.begin(), sources.end(), source) != sources.end()) continue;
        sources.push_back(source);
        squad.push_back(selected(p, false));
    }
    std::stable_sort(squad.begin(), squad.end(), [](const Player& a, const Player& b) {
        const int fa = familyOf(a), fb = familyOf(b);
        return fa != fb ? fa < fb : a.overall() > b.overall();
    });
    // The sort puts goalkeepers first and the best first within each family, so with full quotas
    // they wear 1 to 3, defenders 4 to 11, midfielders 12 to 18 and forwards 19 to 23.
    for (size_t i = 0; i < squad.size(); ++i) squad[i].number = (uint8_t)(i + 1);
    return squad;
}

// Averages the best sixteen players, or the whole squad if smaller, adds 2 and caps the result at
// 99: an average of 84.5 gives 86.5, one of 98 gives 99. The early return for an empty squad
// avoids dividing by zero.
float selectionStrength(const std::vector<Player>& squad, float baseStrength) {
    if (squad.empty()) return baseStrength;
    std::vector<int> overall;
    for (const Player& p : squad) overall.push_back(p.overall());
    std::sort(overall.rbegin(), overall.rend());
    const size_t n = std::min<size_t>(STRENGTH_PLAYERS, overall.size());
    float sum = 0;
    for (size_t i = 0; i < n; ++i) sum += (float)overall[i];
    return std::min(99.0f, sum / (float)n + STRENGTH_BONUS);
}

}  // namespace

int continentTeam(int continent) {
    if (continent < 0 || continent >= NUM_CONTINENTS) return -1;
    // National teams never have the selections' category: the whole list is searched.
    for (size_t t = 0; t < g_world.teams.size(); ++t) {
        const Team& team = g_world.teams[t];
        if (team.kind == 0 && team.category == CAT_CONTINENTAL && team.name == CONT_NAMES[continent]) return (int)t;
    }
    const std::vector<int32_t> nations = nationsOfConf(continent);
    // The strongest valid nation lends the selection its ground, town, culture and formation; on
    // equal strength the first one listed stays.
    int base = -1;
    for (int32_t n : nations)
        if (g_world.validTeam(n) && (base < 0 || g_world.teams[n].strength > g_world.teams[base].strength)) base = n;
    if (base < 0) return -1;

    Team team;
    team.squad = selectSquad(nations);
    // This reference points into g_world.teams and must not be used after the push_back below,
    // which may move the array.
    const Team& model = g_world.teams[base];
    team.name = CONT_NAMES[continent];
    team.shortName = CONT_SHORT[continent];
    team.kind = 0;
    team.category = CAT_CONTINENTAL;
    team.nation = base;
    team.strength = selectionStrength(team.squad, model.strength);
    const unsigned* colours = CONT_KIT[continent];
    team.kits[0] = Kit{(int32_t)colours[0], (int32_t)colours[1], (int32_t)colours[0], (int32_t)colours[1], 0};
    team.kits[1] = Kit{(int32_t)colours[2], (int32_t)colours[3], (int32_t)colours[2], (int32_t)colours[3], 0};
    team.culture = model.culture;
    team.stadium = model.stadium;
    team.town = model.town;
    team.formation = model.formation;
    // Depends on the continent alone, so a selection gets the same id when the world is rebuilt,
    // and no two continents share one.
    team.id = (uint32_t)continent * 7919u ^ 0xC0A71E00u;
    team.squadReady = true;
    g_world.teams.push_back(std::move(team));
    return (int)g_world.teams.size() - 1;
}

bool isContinentTeam(int team) {
    return g_world.validTeam(team) && g_world.teams[team].kind == 0 && g_world.teams[team].category == CAT_CONTINENTAL;
}

std::vector<int> continentTeams() {
    std::vector<int> teams;
    for (int c = 0; c < NUM_CONTINENTS; ++c) {
        // May append to g_world.teams, so references into it do not survive this call. Continents
        // without a team are skipped, so a position in the result is not always the continent
        // number.
        const int team = continentTeam(c);
        if (team >= 0) teams.push_back(team);
    }
    return teams;
}

void continentsStart(Career& career, const std::vector<int>& controlled) {
    std::vector<int> selections = continentTeams();

    CustomCompDef def;
    def.name = fmt("Coupe des Continents %d", CONTINENTS_YEAR);
    def.format = 2;
    def.legs = 2;
    def.teams.assign(selections.begin(), selections.end());
    def.groups = 1;
    def.koLegs = 1;
    def.finalLegs = 1;
    def.qualifiers = 2;
    def.bestThirds = false;
    def.thirdPlace = false;
    def.winPoints = 3;
    def.tieBreak = 0;
    def.awayGoals = false;
    def.seeded = true;
    def.yellowBan = 3;
    career.newCustom(def, std::vector<int32_t>(controlled.begin(), controlled.end()));
    career.customDef.format = CONTINENTS_FORMAT;
    // Has to come after newCustom and before addCompPublic, so that the competition built below is
    // the only one in the season.
    career.season.competitions.clear();

    // def.teams was filled earlier and keeps continent order; only the group's order is drawn.
    if (selections.size() >= 2) g_rng.shuffle(selections);
    Competition c;
    c.name = def.name;
    c.shortName = "Coupe des Continents";
    c.format = FMT_TOURNAMENT;
    c.meetings = 2;
    c.tieBreak = 0;
    c.pointsWin = 3;
    c.pointsDraw = 1;
    c.pointsLoss = 0;
    c.kind = KIND_NAMED_KNOCKOUT;
    c.groupQualifiers = 4;
    c.bestThirds = 0;
    c.thirdPlaceMatch = false;
    c.neutralFinal = true;
    c.addGroupStage({std::vector<int32_t>(selections.begin(), selections.end())}, 2,
                    std::vector<double>(std::begin(GROUP_WEEKS), std::end(GROUP_WEEKS)), "Phase de groupes");
    // One date for each of the two stage names that follow, semi-finals then final.
    c.stageDates.assign(std::begin(FINAL_FOUR_WEEKS), std::end(FINAL_FOUR_WEEKS));
    c.stageNames = {"Final Four - demi-finales", "Final Four - finale"};
    addCompPublic(career.season, std::move(c));
}
