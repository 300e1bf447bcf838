// The coach's player pools, the generated players that complete thin nations,
// the call-ups and the national team's squad made from them.
#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "career/career.h"
#include "career/modes/coach.h"
#include "career/modes/coach_campaign.h"
#include "world/rng.h"
#include "world/squad.h"
#include "world/text.h"
#include "world/world.h"

namespace {

constexpr int SENIOR_POOL_WITHOUT_LOCALS = 60;  // real candidates that make the local players needless
// Flipped into the team's id so that the second half is generated from another id than the first.
constexpr uint32_t SECOND_HALF_ID_MASK = 0x5A5A5A5A;
constexpr int HALF = GENERATED_PER_NATION / 2;

// Falls back on the nation's rating, unlike the function of the same name in coach_plan.cpp, which
// gives 0. The nation must be valid, as the table is read unchecked.
float seniorStrength(int nation) {
    return g_world.validTeam(nation) ? g_world.teams[nation].strength : (float)NATIONS[nation].rating;
}

// A national team of the nation used only to generate players from.
Team generatorTeam(int nation, float strength, uint32_t id) {
    // This team never enters g_world. Its id comes from a hash of a fixed text, so it does not
    // depend on the world's state.
    Team t;
    t.kind = 0;
    t.nation = nation;
    t.culture = NATIONS[nation].culture;
    t.name = g_world.validTeam(nation) ? g_world.teams[nation].name : NATIONS[nation].name;
    t.strength = strength;
    t.id = id;
    return t;
}

// 20 players of the team, then 20 of a weaker second team.
std::vector<Player> generatedForty(Team& t, float weaker) {
    std::vector<Player> players;
    players.reserve(GENERATED_PER_NATION);
    // The team passed is changed: on return it has the masked id and the lower strength, and
    // localYouth seeds its ages from that id.
    generateFakeSquad(t, HALF, players);
    t.id ^= SECOND_HALF_ID_MASK;
    t.strength -= weaker;
    generateFakeSquad(t, HALF, players);
    // Fixes the length at GENERATED_PER_NATION, so that the callers' loops over the slots stay in
    // bounds.
    players.resize(GENERATED_PER_NATION);
    return players;
}

bool validNation(int nation) { return nation >= 0 && nation < NUM_NATIONS; }

// The 40 local players of a nation (ids LOCAL_PLAYER_KEYS + nation x 64 + slot),
// the same in every run; kept until the program ends.
const std::vector<Player>& localPlayers(int nation) {
    // A std::map does not move its entries when others are added, so the references returned and
    // the player pointers held in pools stay valid.
    static std::map<int, std::vector<Player>> cache;
    auto found = cache.find(nation);
    if (found != cache.end()) return found->second;
    // Strength is read at the first call only. A nation of 75 gets a first half generated at 67
    // and a second at 63; 20 is the floor of the first.
    Team t = generatorTeam(nation, std::max(20.0f, seniorStrength(nation) - 8),
                           hashStr(std::string("local-") + NATIONS[nation].code));
    std::vector<Player> players = generatedForty(t, 4);
    for (int k = 0; k < GENERATED_PER_NATION; ++k) {
        // Each nation has 64 ids and uses the first 40. Nation 3, slot 5 gets offset 197, which
        // generatedPlayer splits back into 197 / 64 = 3 and 197 % 64 = 5.
        players[k].id = LOCAL_PLAYER_KEYS + nation * 64 + k;
        players[k].nation = (int16_t)nation;
        players[k].contractKind = 1;
    }
    return cache.emplace(nation, std::move(players)).first->second;
}

// The 40 generated players of a nation's youth category 1..4 (ids
// YOUTH_PLAYER_KEYS + nation x 320 + category x 64 + slot).
const std::vector<Player>& localYouth(int nation, int category) {
    static std::map<int, std::vector<Player>> cache;
    // Indexed by the category itself, so entry 0 only holds the place. With a senior strength of
    // 80, category 2 gives 67 for the first half and 64 for the second.
    static constexpr int OFF[] = {0, 8, 13, 17, 6};  // strength below the senior team, by category
    const int key = nation * 8 + category;
    auto found = cache.find(key);
    if (found != cache.end()) return found->second;
    Team t = generatorTeam(nation, std::max(15.0f, seniorStrength(nation) - OFF[category]),
                           hashStr(fmt("youth-%s%d", NATIONS[nation].code, category)));
    std::vector<Player> players = generatedForty(t, 3);
    Rng ages(t.id);
    for (int k = 0; k < GENERATED_PER_NATION; ++k) {
        // One number is drawn per player whatever the category. The remainder by 3 gives three
        // ages (17 to 19, 15 to 17), the mask with 3 gives four (20 to 23, 18 to 21).
        const uint64_t g = ages.next();
        Player& p = players[k];
        switch (category) {
        case 2: p.age = (uint8_t)(17 + g % 3); break;
        case 4: p.age = (uint8_t)(20 + (g & 3)); break;
        case 3: p.age = (uint8_t)(15 + g % 3); break;
        default: p.age = (uint8_t)(18 + (g & 3)); break;
        }
        // A nation spans 5 x 64 = 320 ids. Nation 2, category 3, slot 7 gets offset 640 + 192 + 7
        // = 839.
        p.id = YOUTH_PLAYER_KEYS + nation * 320 + category * 64 + k;
        p.nation = (int16_t)nation;
        p.contractKind = 2;
    }
    return cache.emplace(key, std::move(players)).first->second;
}

// Ids leave room for 64 slots but the lists hold 40, so a key may name a slot without a player;
// that gives null.
const Player* slotOf(const std::vector<Player>& list, int slot) {
    return slot >= 0 && slot < (int)list.size() ? &list[slot] : nullptr;
}

// A generated player named by his key; `inRange` false for a key of no
// generated range.
const Player* generatedPlayer(int32_t key, bool& inRange) {
    inRange = true;
    if (key >= YOUTH_PLAYER_KEYS && key < YOUTH_PLAYER_KEYS_END) {
        const int c = key - YOUTH_PLAYER_KEYS;
        // Undoes the id of localYouth: 839 / 64 = 13 and 13 % 5 = 3 for the category, 839 / 320 =
        // 2 for the nation. Taking the slot with key & 63 needs YOUTH_PLAYER_KEYS to be a multiple
        // of 64.
        const int category = c / 64 % 5, nation = c / 320;
        if (category == 0 || nation >= NUM_NATIONS) return nullptr;
        return slotOf(localYouth(nation, category), key & 63);
    }
    // Tests that all the bits of LOCAL_PLAYER_KEYS are set, which a negative key can also pass;
    // such a key gives null while inRange stays true.
    if ((key & LOCAL_PLAYER_KEYS) == LOCAL_PLAYER_KEYS) {
        if (key < 0) return nullptr;
        const int c = key - LOCAL_PLAYER_KEYS;
        if (c / 64 >= NUM_NATIONS) return nullptr;
        return slotOf(localPlayers(c / 64), c % 64);
    }
    inRange = false;
    return nullptr;
}

// Folds positions above 3 into the last family, so the result can index the quotas of four.
int positionFamily(const Player& p) { return std::min<int>(p.pos, 3); }

} // namespace

// The entries point into the squads of g_world and the generated lists, so a pool must be used
// before any of those squads changes. A maxAge of 0 or less means no upper limit.
std::vector<PoolPlayer> coachPool(int nation, int maxAge, int category) {
    std::vector<PoolPlayer> pool;
    if (!validNation(nation)) return pool;
    const int minAge = category == 0 ? 17 : category == 3 ? 14 : 15;
    const bool women = category == 5;
    std::set<std::string> seen;
    std::string key;
    for (size_t t = 0; t < g_world.teams.size(); ++t) {
        const Team& team = g_world.teams[t];
        // The senior pool reads senior club teams only; the other categories search all club teams
        // with a ready squad.
        if (team.kind != 1 || !team.squadReady || (category == 0 && team.category != CAT_SENIOR)) continue;
        for (size_t i = 0; i < team.squad.size(); ++i) {
            const Player& p = team.squad[i];
            if (p.nation != nation || p.age < minAge || (maxAge > 0 && p.age > maxAge) || p.female != women)
                continue;
            // Name and age stand for the person: a second player with both the same is left out,
            // and the one met first in team order stays.
            key = p.name;
            key += std::to_string(p.age);
            if (!seen.insert(key).second) continue;
            pool.push_back(PoolPlayer{(int32_t)t, (int32_t)i, &p});
        }
    }
    // Youth categories always get their generated players, seniors only with fewer than 60 real
    // candidates after duplicates are dropped, category 5 none.
    const std::vector<Player>* generated = nullptr;
    if (category >= 1 && category <= 4) generated = &localYouth(nation, category);
    else if (category == 0 && (int)pool.size() < SENIOR_POOL_WITHOUT_LOCALS) generated = &localPlayers(nation);
    if (generated)
        for (size_t i = 0; i < generated->size(); ++i) pool.push_back(PoolPlayer{-1, (int32_t)i, &(*generated)[i]});
    // The sort is stable, so at equal rating club players stay ahead of the generated ones added
    // last.
    std::stable_sort(pool.begin(), pool.end(), [](const PoolPlayer& a, const PoolPlayer& b) {
        return a.player->overall() > b.player->overall();
    });
    return pool;
}

// Looks in the generated lists, then in the club noted in the call, then in the whole world for a
// player who has moved. teamOut is written only when a player is found.
const Player* coachFind(const CoachCall& call, int* teamOut) {
    if (call.team == -1) {
        bool inRange = false;
        const Player* p = generatedPlayer(call.playerKey, inRange);
        // A key of a generated range ends the search here, even when it names nobody.
        if (inRange) {
            if (p && teamOut) *teamOut = -1;
            return p;
        }
    }
    if (g_world.validTeam(call.team)) {
        for (const Player& p : g_world.teams[call.team].squad) {
            if (p.id != call.playerKey) continue;
            if (teamOut) *teamOut = call.team;
            return &p;
        }
    }
    int index = -1;
    const int team = g_world.findPlayer(call.playerKey, &index);
    // A player found in a team that is not a club is refused, so a call-up is never resolved to a
    // copy in a national squad by this last search.
    if (team < 0 || g_world.teams[team].kind != 1) return nullptr;
    if (teamOut) *teamOut = team;
    return &g_world.teams[team].squad[index];
}

// Goes once through the pool from the strongest down and takes each player whose position still
// has room. It replaces the call-ups only; coachApplySquad makes the squad from them.
void Career::coachAutoSelect() {
    const std::vector<PoolPlayer> pool = coachPool(coachNation, coachMaxAge(), coachTeamCat());
    // The quotas add up to 26 and 23, the totals below, so a full list fills each position
    // exactly. When a position lacks players the list stays short.
    static constexpr int SENIOR_QUOTA[4] = {3, 9, 8, 6}, YOUTH_QUOTA[4] = {3, 8, 7, 5};
    const int* quota = coachCat == 0 ? SENIOR_QUOTA : YOUTH_QUOTA;
    const size_t total = coachCat == 0 ? 26 : 23;
    const bool olympic = coachTeamCat() == 4;
    constexpr int MAX_OVER_AGE = 3, OLYMPIC_AGE = 23;
    int counted[4] = {}, overAge = 0;
    std::vector<CoachCall> calls;
    for (const PoolPlayer& c : pool) {
        if (calls.size() >= total) break;
        const Player& p = *c.player;
        if (p.injury > 2) continue;
        if (olympic && p.age > OLYMPIC_AGE) {
            if (overAge >= MAX_OVER_AGE) continue;
            ++overAge;  // counted even when his position turns him away
        }
        const int pos = positionFamily(p);
        if (counted[pos] >= quota[pos]) continue;
        ++counted[pos];
        CoachCall call{p.id, c.team, 0};
        // A player called up before keeps his caps and goals; a newcomer starts from 0.
        for (const CoachCall& old : coachCalls)
            if (old.playerKey == p.id) call.stats = old.stats;
        calls.push_back(call);
    }
    coachCalls = std::move(calls);
}

void refreshCallStats(std::vector<CoachCall>& calls, const std::vector<Player>& squad) {
    for (CoachCall& call : calls) {
        // The squad holds copies under their own ids, so the call's key must be converted before
        // comparing.
        const int32_t id = nationalCopyId(call.playerKey);
        for (auto it = squad.rbegin(); it != squad.rend(); ++it) {
            if (it->id != id) continue;
            // Caps go in the low 16 bits, goals in the high ones: 12 caps and 3 goals give 3 x
            // 65536 + 12 = 196620. The casts to uint16_t keep a negative count from spilling into
            // the other half.
            call.stats = (int32_t)((uint32_t)(uint16_t)it->apps | (uint32_t)(uint16_t)it->goals << 16);
            break;
        }
    }
}

void Career::coachApplySquad() {
    if (!coachMode || coachNation < 0) return;
    const int target = coachTeam();  // may append the youth side: no reference before it
    if (!g_world.validTeam(target)) return;
    constexpr int MIN_COPIES = 11;
    const std::vector<Player>& current = g_world.teams[target].squad;
    // The last squad member with the id, null when none.
    auto lastWithId = [&](int32_t id) -> const Player* {
        for (auto it = current.rbegin(); it != current.rend(); ++it)
            if (it->id == id) return &*it;
        return nullptr;
    };
    // Must come before the copies are made: they start from the club player, and their caps and
    // goals are read back from the call.
    refreshCallStats(coachCalls, current);
    std::vector<Player> copies;
    copies.reserve(coachCalls.size());
    for (const CoachCall& call : coachCalls) {
        const Player* source = coachFind(call);
        if (!source) continue;
        Player p = *source;
        p.id = nationalCopyId(call.playerKey);
        const Player* before = lastWithId(p.id);
        // A suspension is carried over from the old copy, while yellow cards start again at 0.
        p.suspension = before ? before->suspension : 0;
        p.yellows = 0;
        p.apps = (int16_t)(call.stats & 0xFFFF);
        p.goals = (int16_t)((uint32_t)call.stats >> 16);
        copies.push_back(std::move(p));
    }
    // With fewer than 11 players found the old squad stays as it is, though the call-ups' figures
    // have been refreshed.
    if ((int)copies.size() < MIN_COPIES) return;
    // Groups the squad by position and keeps the call-up order inside each group; shirt numbers
    // then run from 1 in that order.
    std::stable_sort(copies.begin(), copies.end(),
                     [](const Player& a, const Player& b) { return positionFamily(a) < positionFamily(b); });
    for (size_t i = 0; i < copies.size(); ++i) copies[i].number = (uint8_t)(i + 1);
    Team& team = g_world.teams[target];
    team.squad = std::move(copies);
    team.squadReady = true;
    // The saved eleven was picked from the squad just replaced.
    team.savedEleven.clear();
}
