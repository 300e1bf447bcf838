// The footballer record and what derives from its ratings.
//
// A Player is a plain value: a squad is a vector of them and copying a player
// copies everything. Elsewhere a player is referred to by squad index or by
// his unique identifier `id`.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One line of a player's season history. Stored as raw bytes in the career
// save, so the layout is fixed (16 bytes).
struct PlayerSeason {
    int16_t year = 0;
    int16_t apps = 0;
    int32_t team = 0;               // team index
    int16_t goals = 0;
    int16_t assists = 0;
    uint8_t yellowsOfSeason = 0;
    uint8_t redsOfSeason = 0;
    uint8_t closedByTransfer = 0;   // 1: closed because the player changed club
    uint8_t reserved = 0;
};
static_assert(sizeof(PlayerSeason) == 16, "PlayerSeason is saved raw");

constexpr int NUM_DETAILED_POS = 15;
constexpr int MAX_HISTORY_LINES = 40;

struct Player {
    // Position knowledge (see world/positions.h).
    bool positionsSet = false;         // initPositions has run
    uint8_t naturalPos = 7;            // detailed position 0..14
    uint8_t foot = 0;                  // 0 right, 1 left, 2 both
    uint8_t learningPos = 255;         // position being learned, 255 none
    uint8_t familiarity[NUM_DETAILED_POS] = {};  // 0..100 per detailed position
    uint16_t learnPoints[NUM_DETAILED_POS] = {}; // accumulated learning points
    uint8_t preferredRole = 255;       // role at the natural position, 255 none

    std::string name;                  // already sanitized
    uint8_t pos = 2;                   // 0 goalkeeper, 1 defender, 2 midfielder, 3 forward
    uint8_t number = 1;                // shirt number 1..99, 0 none yet
    uint8_t pace = 50, shooting = 50, passing = 50, tackling = 50, goalkeeping = 20, stamina = 60;
    uint8_t skin = 0;                  // 0..5
    uint8_t hair = 0;                  // 0..6
    uint8_t suspension = 0;            // matches still to serve
    uint8_t yellows = 0;               // yellow cards toward the next ban
    uint8_t injury = 0;                // matches still to miss
    int16_t goals = 0;                 // this season
    int16_t apps = 0;                  // this season
    int16_t nation = -1;               // row of NATIONS, -1 none
    int32_t id = 0;                    // unique in the world; a generated squad keeps its ids over rebuilds
    bool female = false;
    uint8_t contractYears = 0;         // 0: derived (see contractYears())
    int32_t wage = 0;                  // k EUR per year by contract; <= 0: defaultWage()
    uint8_t contractKind = 0;          // 0 professional, 1 semi-professional, 2 amateur
    uint8_t age = 25;
    uint8_t potential = 50;            // 0..99
    int16_t assists = 0;               // this season
    uint8_t condition = 100;           // 0..100
    uint8_t morale = 60;               // 0..100
    uint8_t dribOverride = 0, headOverride = 0;   // nonzero replaces the derived value
    uint8_t birthDay = 0, birthMonth = 0;         // 0: derived from the identifier
    std::string birthPlace;                       // empty: derived
    uint8_t posiOverride = 0, compOverride = 0;   // nonzero replaces the derived value
    uint8_t yellowsOfSeason = 0, redsOfSeason = 0;
    std::vector<PlayerSeason> history;            // oldest first, at most 40 lines

    int overall() const;       // 0..99 from the ratings that matter for `pos`
    int value() const;         // market value, k EUR, 1..250000
    int defaultWage() const;   // yearly wage, k EUR, 1..40000, when no contract wage
    int drib() const;          // dribbling 10..97 (or the override)
    int head() const;          // heading 10..97 (or the override)
    int posi() const;          // positioning 10..97 (or the override)
    int comp() const;          // composure 10..97 (or the override)
};

// Inline, like the derived attributes below: line-ups, match events, the form
// factor and the position learning read them for whole squads, match after match.
inline int Player::overall() const {
    switch (pos) {
        case 0: return goalkeeping;
        case 1: return (pace + 2 * tackling + passing) / 4;
        case 2: return (pace + shooting + 2 * passing + tackling) / 5;
        default: return (2 * pace + 2 * shooting + passing) / 5;
    }
}

// Hash term of a derived attribute: fixed for life by the identifier.
inline int playerIdTerm(int32_t id, uint32_t mul, uint32_t mod) {
    return (int)((static_cast<uint32_t>(id) * mul) % mod);
}

inline int Player::drib() const {
    if (dribOverride) return dribOverride;
    int x = (45 * pace + 20 * shooting + 35 * passing) / 100 + playerIdTerm(id, 37, 11);
    if (pos == 0) x -= 25;
    return x < 16 ? 10 : (x - 5 < 97 ? x - 5 : 97);
}

inline int Player::head() const {
    if (headOverride) return headOverride;
    int x = (35 * tackling + 35 * shooting + 30 * stamina) / 100 + playerIdTerm(id, 53, 13);
    if (pos == 1) x += 6;
    else if (pos == 3) x += 4;
    else if (pos == 0) x -= 25;
    return x <= 16 ? 10 : (x - 6 < 97 ? x - 6 : 97);
}

inline int Player::posi() const {
    if (posiOverride) return posiOverride;
    int b;
    switch (pos) {
        case 0: b = 70 * goalkeeping + 30 * passing; break;
        case 1: b = 60 * tackling + 20 * (passing + stamina); break;
        case 2: b = 50 * passing + 25 * (tackling + stamina); break;
        default: b = 45 * shooting + 35 * pace + 20 * passing; break;
    }
    const int ageBonus = age < 25 ? 0 : (age < 30 ? age : 30) - 24;
    const int x = b / 100 + playerIdTerm(id, 29, 11) + ageBonus;
    return x < 16 ? 10 : (x - 5 < 97 ? x - 5 : 97);
}

inline int Player::comp() const {
    if (compOverride) return compOverride;
    const int ageTerm = age < 20 ? -8 : age <= 27 ? 2 * age - 46 : 10;
    const int x = overall() + playerIdTerm(id, 41, 13) + ageTerm;
    const int y = x < 23 ? 16 : x - 6;
    return (y < 103 ? y : 103) - 6;
}

// Contract years left: the stored value, or 1..4 fixed per player.
int contractYears(const Player& p);

// Closes the season counters into the history (a line per season and team,
// at most 40 lines) and resets them. A season with no goal and no appearance
// is skipped unless `closed` (the player leaves the club).
void recordPlayerSeason(Player& p, int team, int year, bool closed);

// Locally trained for a team: same nation as the team, or no nation.
bool isJfl(const Player& p, int team);
// Locally trained players a team sheet must hold (French women's clubs).
int jflMin(int team);
