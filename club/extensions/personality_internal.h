// What the personality files share (see personality.h).
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "club/extensions/personality.h"
#include "world/player.h"
#include "world/world.h"

struct Career;
struct Competition;
struct PersonalityPlayer;
struct PersonalityState;
struct Player;
struct PlayerClubRelation;
struct Standing;
struct Team;

namespace personality_detail {

// Ids below this are indexed by position in PersonalityState::slotOfId (every
// squad-place id and the first later players), the others in a map.
constexpr int32_t SMALL_IDS = 1 << 22;

uint64_t seededDraw(uint64_t seed);     // the first draw of a stream seeded with `seed`
float unitDraw(uint64_t seed);          // its top 24 bits as a float in [0, 1)
// Whether a club side bears the free-agents pool's name (a side of no nation only).
bool freeAgentsNamed(const Team& team);
// A valid club side that is not the free-agents pool: asked for every side of
// every fixture several times, inline, the name read only for a side of no nation.
inline bool activeClub(int team) {
    if (team < 0 || (size_t)team >= g_world.teams.size()) return false;
    const Team& t = g_world.teams[(size_t)team];
    return t.kind == 1 && !t.freeAgentPool && !(t.nation < 0 && freeAgentsNamed(t));
}
int monthStamp(const Career& career);   // year x 12 + the month 0..11 of the season date
const PersonalityPlayer* findRecord(const Career& career, int playerId);
// The same through the slot the player keeps (refreshed when stale).
const PersonalityPlayer* findRecord(const Career& career, const Player& player);
// The position of the player's record in the state's list, -1 without one.
// A squad's place ids are consecutive, so their index entries share a few
// cache lines, where the slots are in each player's cold tail: the index
// answers for them, the slot for the other ids (farRecordIndex).
int32_t farRecordIndex(const PersonalityState& state, const Player& player);
inline int32_t recordIndex(const PersonalityState& state, const Player& player) {
    if (player.id >= 0 && player.id < SMALL_IDS)
        return (size_t)player.id < state.slotOfId.size() ? state.slotOfId[player.id] : -1;
    return farRecordIndex(state, player);
}
// Starts loading the records of a squad's players so that their cache misses overlap.
void prefetchRecords(const PersonalityState& state, const std::vector<Player>& squad);
// Starts loading the packed squads of the two fixtures that follow a
// competition's match in its list, mostly the next ones played: the places of
// the next one, the entries of the one after.
void prefetchNextSquads(const Career& career, int competition, int match);
// Starts loading a club's packed squad places when they may stand and its
// month step is done (`month`); false otherwise.
bool prefetchHotPlaces(const Career& career, int club, int month);
void prefetchPlaces(const PersonalityState& state, const PersonalityClubHot& hot);   // an entry's places
// Starts loading the record of a team's captain (its index entry loaded already).
void prefetchCaptain(const PersonalityState& state, int32_t captainId);
// The first bond of a record with the relation club of `club`; null without one.
const PlayerClubRelation* findBond(const PersonalityState& state, const PersonalityPlayer* record, int club);
PlayerClubRelation* findBond(PersonalityState& state, PersonalityPlayer& record, int club);
// The sentence that follows the player's name in entries of an event kind
// (`which` tells the decisions' apart); empty for a kind without one.
const char* personalitySentence(int kind, int which = 0);
// The position of a player id's record in the state's list.
int32_t positionOf(const PersonalityState& state, int32_t playerId);   // -1 without a record
void setText(char* field, size_t size, std::string_view text);  // cut to size - 1 bytes, zero-filled
inline int clamp100(int v) {
    return std::clamp(v, 0, 100);
}
// The squad indices of the club's first eleven in the match being simulated.
std::array<int, 11> personalityEleven(int club);
// Whether either side stands in the first or the last three rows of a
// league competition's first table as it stood at the day's first question
// (kept per competition of the season, worked out again when the date or the
// fixture list has moved since).
bool lateLeagueEdge(const Career& career, const Competition& competition, int home, int away);

// What the players of one club's squad share in the steps that go through the
// whole squad, worked out once for the squad rather than for each player.
struct ClubSide {
    int club = -1;       // the side's team index, an active club
    int relation = -1;   // the club its players' new bonds are made with
    int bondKey = -1;    // the club a bond found for the side carries
    bool own = false;    // the user's club: its players are fully known
};
ClubSide clubSide(const Career& career, int club);
// The same as Career::personalityPlayer(player, side.club) and
// Career::personalityRelation(record, side.club), without working out the
// club's side again for each player when the record and bond are there.
PersonalityPlayer& sideRecord(Career& career, const ClubSide& side, const Player& player);
PlayerClubRelation& sideBond(Career& career, const ClubSide& side, PersonalityPlayer& record);
// What sideRecord gives when it has nothing else to do (a player of another
// club than the user's whose record is there and at the club), else null.
inline PersonalityPlayer* readySideRecord(PersonalityState& state, const ClubSide& side, const Player& player) {
    if (side.own) return nullptr;
    const int32_t at = recordIndex(state, player);
    if (at < 0) return nullptr;
    PersonalityPlayer& r = state.players[(size_t)at];
    return r.retired || (int)r.club == side.club ? &r : nullptr;
}
// The first of a record's bonds with the club `bondKey`, null without one
// (what sideBond finds when it has not to make the bond).
inline PlayerClubRelation* firstBond(PersonalityState& state, PersonalityPlayer& record, int bondKey) {
    if (record.bondCount == 0) return nullptr;
    if (record.bond.club == bondKey) return &record.bond;
    for (int32_t at = record.moreBonds; at >= 0; at = state.bonds[(size_t)at].next)
        if (state.bonds[(size_t)at].bond.club == bondKey) return &state.bonds[(size_t)at].bond;
    return nullptr;
}
inline const PlayerClubRelation* firstBond(const PersonalityState& state, const PersonalityPlayer& record, int bondKey) {
    return firstBond(const_cast<PersonalityState&>(state), const_cast<PersonalityPlayer&>(record), bondKey);
}

// --- Packed squads (PersonalityState::hotClubs, personality_hot.cpp) ---------
//
// What the match steps read of each squad place, packed in six bytes: four
// traits, the bond's adaptation, the tests the result step makes and the
// professionalism the elevens' learning reads after it. A club's entry is
// made from the records right after a step has gone over its squad (its month
// step) and read while the squad, its captain and the state's generation are
// those it was made for. Every writer of a record or bond a squad step reads
// outside these steps marks the clubs concerned stale.

// While set, no entry is made or read and the month step is never skipped: the
// steps read every record (for the tests comparing both ways).
extern bool g_personalitySlowSteps;

constexpr int HOT_PLACE_BYTES = 6;
// Bits of a place: 7 each for consistency, composure, leadership, big matches
// and the bond's adaptation (fields 0 to 4), 2 for the loyalty's class (under
// 50, under 65, under 100, 100), the flags, then 7 for professionalism.
constexpr uint64_t HOT_LIVE = 127;               // no record packed (an id of 0 or less): read the slow way
constexpr int HOT_LOYALTY_SHIFT = 35;
constexpr uint64_t HOT_SENSITIVE = 1ull << 37;   // sensitivity 85 or more
constexpr uint64_t HOT_COACH_LOW = 1ull << 38;   // the bond's coach relation under 35
constexpr uint64_t HOT_CAPTAIN = 1ull << 39;     // the bond's armband
constexpr uint64_t HOT_TENSE = 1ull << 40;       // professionalism under 40 and more than two months benched
constexpr int HOT_PROFESSIONALISM_SHIFT = 41;

inline int hotField(uint64_t place, int field) {   // 0 consistency .. 4 adaptation
    return (int)(place >> (7 * field)) & 127;
}
inline bool hotLive(uint64_t place) {
    return (place & 127) == HOT_LIVE;
}
inline int hotLoyaltyClass(int loyalty) {   // 0 under 50, 1 under 65, 2 under 100, else 3
    return (loyalty >= 50) + (loyalty >= 65) + (loyalty >= 100);
}
inline int hotLoyaltyHalves(uint64_t place) {   // loyalty / 50
    return (int)(place >> HOT_LOYALTY_SHIFT & 3) - ((place >> HOT_LOYALTY_SHIFT & 3) >= 2);
}
inline bool hotLeader(uint64_t place) {   // loyalty 65 and leadership 80 or more
    return (place >> HOT_LOYALTY_SHIFT & 3) >= 2 && hotField(place, 2) >= 80;
}

// The print of a squad an entry is made for: its ids in order, its captain and its size.
uint64_t squadPrint(const Team& team);
// The club's entry when it can be read for its squad as it stands, else null
// (never for the user's club: its records carry the scouting marks).
const PersonalityClubHot* hotClub(const Career& career, int club);
inline uint64_t hotPlace(const PersonalityState& state, const PersonalityClubHot& hot, int index) {
    // Two loads joined in a register: six bytes copied into a zeroed word
    // would go through memory and wait for both stores to land.
    const uint8_t* at = state.hotPlaces.data() + (size_t)(hot.at + (uint32_t)index) * HOT_PLACE_BYTES;
    uint32_t low = 0;
    uint16_t high = 0;
    __builtin_memcpy(&low, at, sizeof low);
    __builtin_memcpy(&high, at + sizeof low, sizeof high);
    return (uint64_t)low | (uint64_t)high << 32;
}
// Makes the club's entry from its records (the month step `month` has been
// done for the squad); leaves it stale when a place has no record to read.
void fillHotClub(Career& career, int club, int month);
// The same in parts, for a step that goes over the squad's records itself:
// whether the club's squad is packed at all (never the user's, never one of
// more than HOT_MAX_PACKED players), the place of a squad player from his
// record (false when it cannot be packed) and the entry made from the places
// of the whole squad in its order.
constexpr size_t HOT_MAX_PACKED = 64;
bool packsSquad(const Career& career, int club);
[[gnu::always_inline]] inline bool packPlace(const PersonalityState& state, const PersonalityPlayer& r, int club, int bondKey, uint64_t& place) {
    if (!r.retired && r.club != club) return false;
    const PlayerClubRelation* b = firstBond(state, r, bondKey);
    if (!b) return false;
    const PlayerPersonality& tr = r.traits;
    // Traits and adaptation lie in 0..100 (a consistency of 127 would read as no record).
    if ((tr.consistency | tr.composure | tr.leadership | tr.bigMatches | b->adaptation | tr.professionalism) > 127 ||
        tr.consistency == HOT_LIVE || tr.loyalty > 100)
        return false;
    place = (uint64_t)tr.consistency | (uint64_t)tr.composure << 7 | (uint64_t)tr.leadership << 14 |
            (uint64_t)tr.bigMatches << 21 | (uint64_t)b->adaptation << 28;
    // The class and the flags by arithmetic rather than branches: they follow
    // the players' traits, which no branch predictor learns.
    place |= (uint64_t)hotLoyaltyClass(tr.loyalty) << HOT_LOYALTY_SHIFT;
    place |= (uint64_t)(tr.sensitivity >= 85) * HOT_SENSITIVE;
    place |= (uint64_t)(b->coachBond < 35) * HOT_COACH_LOW;
    place |= (uint64_t)(b->captain != 0) * HOT_CAPTAIN;
    place |= (uint64_t)((tr.professionalism < 40) & (b->benchMonths > 2)) * HOT_TENSE;
    place |= (uint64_t)tr.professionalism << HOT_PROFESSIONALISM_SHIFT;
    return true;
}
// A place packed from a record and bond before a month step that changed of
// them only the bond's adaptation and months on the bench: the same as
// packPlace of them after it.
inline uint64_t monthPlace(uint64_t place, const PlayerPersonality& tr, const PlayerClubRelation& b) {
    place &= ~(127ull << 28 | HOT_TENSE);
    place |= (uint64_t)b.adaptation << 28;
    place |= (uint64_t)((tr.professionalism < 40) & (b.benchMonths > 2)) * HOT_TENSE;
    return place;
}
void storeHotClub(Career& career, int club, int month, const uint64_t* places);
// The two squads of the fixture whose result step was the last (side 0 home):
// the learning of their elevens follows at once and reads the packed squads
// through them. A side without a standing packed squad is left closed.
void openLearning(const Career& career, int side, int club, const PersonalityClubHot* hot);
// A squad as the last result step saw it: its ids in order tell whether a
// player looked up later is still at the place the packed squad gives him.
struct LearningSide {
    const PersonalityState* state = nullptr;
    const Player* first = nullptr;
    uint32_t size = 0;
    int club = -1;
    uint64_t squad = 0;   // the print of the packed squad it was opened with
    int32_t ids[HOT_MAX_PACKED] = {};
};
extern LearningSide g_learning[2];
// The professionalism of a player of one of those squads from its packed
// squad, -1 when it cannot be read there (its packed squad no longer stands).
inline int packedProfessionalism(const PersonalityState& state, const Player& player) {
    for (const LearningSide& l : g_learning) {
        // An address before the squad wraps to a large distance.
        const uintptr_t distance = (uintptr_t)&player - (uintptr_t)l.first;
        if (distance >= (uintptr_t)l.size * sizeof(Player) || l.state != &state) continue;
        const size_t i = distance / sizeof(Player);
        if (l.ids[i] != player.id || (size_t)l.club >= state.hotClubs.size()) return -1;
        const PersonalityClubHot& hot = state.hotClubs[(size_t)l.club];
        if (hot.generation != state.generation || hot.squad != l.squad || hot.size != l.size) return -1;
        const uint64_t place = hotPlace(state, hot, (int)i);
        return hotLive(place) ? -1 : (int)(place >> HOT_PROFESSIONALISM_SHIFT) & 127;
    }
    return -1;
}
// Marks a team's entry stale; every entry at once (a new generation).
inline void staleHotClub(PersonalityState& state, int team) {
    if (team >= 0 && (size_t)team < state.hotClubs.size()) state.hotClubs[(size_t)team].generation = 0;
}
inline void newHotGeneration(PersonalityState& state) {
    if (++state.generation == 0) state.generation = 1;
}

}  // namespace personality_detail
