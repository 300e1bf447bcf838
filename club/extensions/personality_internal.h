// What the personality files share (see personality.h).
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "club/extensions/personality.h"
#include "world/player.h"

struct Career;
struct Competition;
struct PersonalityPlayer;
struct PersonalityState;
struct Player;
struct PlayerClubRelation;
struct Standing;

namespace personality_detail {

// Ids below this are indexed by position in PersonalityState::slotOfId (every
// squad-place id and the first later players), the others in a map.
constexpr int32_t SMALL_IDS = 1 << 22;

uint64_t seededDraw(uint64_t seed);     // the first draw of a stream seeded with `seed`
float unitDraw(uint64_t seed);          // its top 24 bits as a float in [0, 1)
bool activeClub(int team);              // a valid club side that is not the free-agents pool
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
// Starts loading the records of a squad's players (all of them, or those at
// the given squad indices) so that their cache misses overlap.
void prefetchRecords(const PersonalityState& state, const std::vector<Player>& squad);
void prefetchRecords(const PersonalityState& state, const std::vector<Player>& squad, const std::array<int, 11>& at);
// Remembers that both squads' records of the fixture home - away were just
// asked for, and whether they were (the same date, the same state): a step
// that would ask for them again leaves it.
void askedSquads(const Career& career, int home, int away);
bool squadsAsked(const Career& career, int home, int away);
// Starts loading the index entries of the players of the fixture that follows
// a competition's match in its list, mostly the next one played: its squads
// were loaded as this one began, and the next match's first look at their
// records then finds the index at hand.
void prefetchNextIndex(const Career& career, int competition, int match);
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
// The first table of a league competition as it stands today (kept per
// competition and refreshed when a result has come in since).
const std::vector<Standing>& lateLeagueTable(const Career& career, const Competition& competition);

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

}  // namespace personality_detail
