// Detailed positions, formations, position familiarity and the rule profile.
//
// Beyond the four general positions of Player::pos (0 goalkeeper, 1 defender,
// 2 midfielder, 3 forward) the game knows 15 detailed positions. A formation
// slot has a detailed position derived from the formation's layout; a player
// has a natural detailed position and a familiarity 0..100 with every other
// one, which grows with minutes played and training. Tactical roles live in
// world/roles.h.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "world/player.h"

struct Team;

// Plain rules (friendlies, special modes) or career rules (familiarity,
// condition and roles count).
enum RuleProfile : int { PlainRules = 0, CareerRules = 1 };

// Detailed positions -----------------------------------------------------------
enum DetailedPos : int {
    POS_GB = 0,     // goalkeeper
    POS_DD = 1,     // right back
    POS_DC = 2,     // centre back
    POS_DG = 3,     // left back
    POS_PISD = 4,   // right wing back
    POS_PISG = 5,   // left wing back
    POS_MDC = 6,    // defensive midfielder
    POS_MC = 7,     // central midfielder
    POS_MD = 8,     // right midfielder
    POS_MG = 9,     // left midfielder
    POS_MOC = 10,   // attacking midfielder
    POS_AD = 11,    // right winger
    POS_AG = 12,    // left winger
    POS_SA = 13,    // second striker
    POS_BU = 14,    // striker
};

// General position of each detailed position: 0 goalkeeper, 1 defender, 2
// midfielder, 3 forward.
inline constexpr uint8_t POSITION_FAMILIES[NUM_DETAILED_POS] = {0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3};
inline int positionFamily(int position) {       // clamped to 0..14
    return POSITION_FAMILIES[std::clamp(position, 0, NUM_DETAILED_POS - 1)];
}
const char* detailedPositionName(int position);  // "GB" .. "BU" (clamped to 0..14)
const char* detailedPositionWords(int position); // "gardien de but" .. "avant-centre", for sentences
bool isWidePosition(int position);               // side is left or right

// Formations --------------------------------------------------------------------
struct FormationSlot {
    float x;        // across the pitch, 0 left .. 1 right
    float y;        // up the pitch, 0 own goal .. 1
    uint8_t line;   // 1 defence, 2 midfield, 3 attack
};

struct FormationDef {
    const char* name;          // "4-4-2" ...
    FormationSlot slots[10];   // outfield slots 1..10
};

constexpr int NUM_FORMATIONS = 7;
extern const FormationDef FORMATIONS[NUM_FORMATIONS];

int slotPosition(int formation, int slot);                    // detailed position of a slot; slot 0 is GB
int teamSlotPosition(int team, int formation, int slot);      // the same, after the team's own override
int teamSlotPosition(const Team& team, int formation, int slot);
std::array<int, 11> teamSlotPositions(const Team& team, int formation);   // the same for slots 0..10

// Position knowledge ------------------------------------------------------------------
void initPositions(Player& player);                           // fills the knowledge when missing or stale
int naturalPosition(const Player& player);                    // natural position, as initPositions would leave it
// The highest familiarity: every familiarity the game works out or stores
// lies in 0..MAX_FAMILIARITY.
constexpr int MAX_FAMILIARITY = 100;
// Whether the stored knowledge is the player's (initPositions has run for
// his current general position).
inline bool positionsCurrent(const Player& player) {
    return player.positionsSet && positionFamily(player.naturalPos) == player.pos;
}
// The familiarities of a player whose knowledge is not stored yet, as
// initPositions would store them.
const uint8_t* initialFamiliarityRow(const Player& player);
// The NUM_DETAILED_POS familiarities positionFamiliarity reads, by detailed
// position; valid while the player is neither changed nor moved. Inline, like
// positionFamiliarity: line-ups and the form factor read them for every player
// of every simulated match.
inline const uint8_t* familiarityRow(const Player& player) {
    return positionsCurrent(player) ? player.familiarity : initialFamiliarityRow(player);
}
inline int positionFamiliarity(const Player& player, int position) {   // 0..100, the player left unchanged
    return familiarityRow(player)[std::clamp(position, 0, NUM_DETAILED_POS - 1)];
}
void learnPosition(Player& player, int position, int minutes, int bonus);  // adds experience
// learnPosition(squad[eleven[k]], positions[k], minutes, 0) for the slots k
// 0..10 in order; a slot holding -1 is passed over.
void learnEleven(Player* squad, const std::array<int, 11>& eleven, const std::array<int, 11>& positions,
                 int minutes);
const char* familiarityName(int value);                       // "Naturel" .. "Inadapté"

constexpr int LEARN_POINTS_PER_STEP = 360;   // learning points for one familiarity point
constexpr int MAX_LEARN_POINTS = 50000;

// Rules ----------------------------------------------------------------------------------
RuleProfile careerRules();   // career rules in a running coach career or full club career
