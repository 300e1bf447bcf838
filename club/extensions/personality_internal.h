// What the personality files share (see personality.h).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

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
int32_t recordIndex(const PersonalityState& state, const Player& player);
// Starts loading the records of a squad's players (all of them, or those at
// the given squad indices) so that their cache misses overlap.
void prefetchRecords(const PersonalityState& state, const std::vector<Player>& squad);
void prefetchRecords(const PersonalityState& state, const std::vector<Player>& squad, const std::array<int, 11>& at);
// The first bond of a record with the relation club of `club`; null without one.
const PlayerClubRelation* findBond(const PersonalityState& state, const PersonalityPlayer* record, int club);
PlayerClubRelation* findBond(PersonalityState& state, PersonalityPlayer& record, int club);
// The sentence that follows the player's name in entries of an event kind
// (`which` tells the decisions' apart); empty for a kind without one.
const char* personalitySentence(int kind, int which = 0);
// The position of a player id's record in the state's list.
int32_t positionOf(const PersonalityState& state, int32_t playerId);   // -1 without a record
void setText(char* field, size_t size, std::string_view text);  // cut to size - 1 bytes, zero-filled
int clamp100(int v);
// The squad indices of the club's first eleven in the match being simulated.
std::array<int, 11> personalityEleven(int club);
// The first table of a league competition as it stands today (kept per
// competition and refreshed when a result has come in since).
const std::vector<Standing>& lateLeagueTable(const Career& career, const Competition& competition);

}  // namespace personality_detail
