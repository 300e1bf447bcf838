// The footballer record and what derives from its ratings.
//
// A Player is a plain value: a squad is a vector of them and copying a player
// copies everything. Elsewhere a player is referred to by squad index or by
// his unique identifier `id`.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One line of a player's season history. The career save copies it field by
// field into a file record of its own (career/save/line_records.h).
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

// The fields a simulated match reads or writes for every squad member (the
// line-up choice, the events, the form factor, the load and the position
// learning) come first and fill the record's first 64 bytes; the record is
// aligned on 64 bytes, so a match touches one cache line per player (and a
// second for a starter who learns). Names, history and contract come after.
struct alignas(64) Player {
    int32_t id = 0;                    // unique in the world; a generated squad keeps its ids over rebuilds
    int16_t goals = 0;                 // this season
    int16_t apps = 0;                  // this season
    int16_t assists = 0;               // this season
    int16_t nation = -1;               // row of NATIONS, -1 none
    uint8_t pos = 2;                   // 0 goalkeeper, 1 defender, 2 midfielder, 3 forward
    uint8_t pace = 50, shooting = 50, passing = 50, tackling = 50, goalkeeping = 20, stamina = 60;
    uint8_t condition = 100;           // 0..100
    uint8_t morale = 60;               // 0..100
    uint8_t suspension = 0;            // matches still to serve
    uint8_t injury = 0;                // matches still to miss
    uint8_t yellows = 0;               // yellow cards toward the next ban
    uint8_t yellowsOfSeason = 0, redsOfSeason = 0;
    uint8_t age = 25;
    uint8_t dribOverride = 0, headOverride = 0;   // nonzero replaces the derived value
    uint8_t posiOverride = 0, compOverride = 0;   // nonzero replaces the derived value
    // Position knowledge (see world/positions.h).
    bool positionsSet = false;         // initPositions has run
    uint8_t naturalPos = 7;            // detailed position 0..14
    uint8_t familiarity[NUM_DETAILED_POS] = {};  // 0..100 per detailed position
    uint8_t learningPos = 255;         // position being learned, 255 none
    uint8_t preferredRole = 255;       // role at the natural position, 255 none
    uint8_t foot = 0;                  // 0 right, 1 left, 2 both
    bool female = false;
    uint8_t number = 1;                // shirt number 1..99, 0 none yet
    uint8_t skin = 0;                  // 0..5
    uint8_t hair = 0;                  // 0..6
    uint8_t potential = 50;            // 0..99
    uint8_t contractYears = 0;         // 0: derived (see contractYears())
    uint8_t contractKind = 0;          // 0 professional, 1 semi-professional, 2 amateur
    uint8_t birthDay = 0, birthMonth = 0;         // 0: derived from the identifier
    int32_t wage = 0;                  // k EUR per year by contract; <= 0: defaultWage()

    uint16_t learnPoints[NUM_DETAILED_POS] = {}; // accumulated learning points
    std::string name;                  // already sanitized
    std::string birthPlace;            // empty: derived
    std::vector<PlayerSeason> history; // oldest first, at most 40 lines
    // Where the career keeps his personality record: a hint in the record's
    // tail padding, checked against the id before use, never saved.
    mutable int32_t personalitySlot = -1;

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

// The age and range terms of the derived attributes, as tables of the same
// values: the form factor and the position learning work them out for every
// starter of every simulated match. Every index below is in range: ratings and
// ages are bytes, the identifier terms lie in 0..12.
struct DerivedTerms {
    int8_t posiAge[256];    // positioning: 0 below 25, then one a year up to 6 at 30
    int8_t compAge[256];    // composure: -8 below 20, 2 x age - 46 up to 27, then 10
    uint8_t by5[320];       // x + 32 -> 10 below 16, else x - 5 up to 97 (dribbling, positioning)
    uint8_t by6[320];       // x + 32 -> 10 up to 16, else x - 6 up to 97 (heading)
    uint8_t comp[320];      // x + 32 -> composure from its sum x
};
inline constexpr DerivedTerms DERIVED_TERMS = [] {
    DerivedTerms t{};
    for (int age = 0; age < 256; ++age) {
        t.posiAge[age] = (int8_t)(age < 25 ? 0 : (age < 30 ? age : 30) - 24);
        t.compAge[age] = (int8_t)(age < 20 ? -8 : age <= 27 ? 2 * age - 46 : 10);
    }
    for (int i = 0; i < 320; ++i) {
        const int x = i - 32;
        t.by5[i] = (uint8_t)(x < 16 ? 10 : (x - 5 < 97 ? x - 5 : 97));
        t.by6[i] = (uint8_t)(x <= 16 ? 10 : (x - 6 < 97 ? x - 6 : 97));
        const int y = x < 23 ? 16 : x - 6;
        t.comp[i] = (uint8_t)((y < 103 ? y : 103) - 6);
    }
    return t;
}();

inline int Player::drib() const {
    if (dribOverride) return dribOverride;
    int x = (45 * pace + 20 * shooting + 35 * passing) / 100 + playerIdTerm(id, 37, 11);   // 0..265
    if (pos == 0) x -= 25;
    return DERIVED_TERMS.by5[x + 32];
}

inline int Player::head() const {
    if (headOverride) return headOverride;
    int x = (35 * tackling + 35 * shooting + 30 * stamina) / 100 + playerIdTerm(id, 53, 13);   // 0..267
    if (pos == 1) x += 6;
    else if (pos == 3) x += 4;
    else if (pos == 0) x -= 25;
    return DERIVED_TERMS.by6[x + 32];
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
    const int x = b / 100 + playerIdTerm(id, 29, 11) + DERIVED_TERMS.posiAge[age];   // 0..271
    return DERIVED_TERMS.by5[x + 32];
}

// Composure from a known overall() (the form factor has it already).
inline int composureOf(const Player& p, int overall) {
    if (p.compOverride) return p.compOverride;
    const int x = overall + playerIdTerm(p.id, 41, 13) + DERIVED_TERMS.compAge[p.age];   // -8..277
    return DERIVED_TERMS.comp[x + 32];
}

inline int Player::comp() const {
    return composureOf(*this, overall());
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
