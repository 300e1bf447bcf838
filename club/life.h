// The player-life mode and the manager's private life: the footballer or
// manager the user plays, his money, home, car and relationship, and his
// dealings around matches (bets and referee bribes).
//
// Placeholders (the player-life mode fills them in; until then no bribe is
// ever pending, as outside that mode):
//   lifeBribeDelta       always 0
//   Career::lifePlayer   null: no footballer is played (declared in career/career.h)
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

struct MatchRes;

// The private-life state held in Career::life (120 bytes, saved raw).
struct PlayerLife {
    uint8_t asPlayer = 0;            // 1 in the player-life mode, 0 the manager's life
    uint8_t house = 0;               // home 0..4
    uint8_t car = 0;                 // car 0..4
    uint8_t relationship = 0;        // 0 single, 1 couple, 2 engaged, 3 married
    uint8_t affection = 0;           // partner's affection 0..100
    uint8_t happiness = 65;          // 0..100
    uint8_t betOutcome = 0;          // pending bet: 0 home win, 1 draw, 2 away win
    uint8_t bribeKind = 0;           // pending bribe 0..2
    uint8_t suspicion = 0;           // 0..100
    uint8_t adminRelegation = 0;     // 1: administrative relegation ordered for the season end
    uint8_t suspensionMonths = 0;    // months of suspension left
    uint8_t partnerWoman = 1;        // 1 dates meet women, 0 men
    int32_t playerId = 0;            // the life's footballer
    int32_t salaryK = 0;             // k EUR a year
    uint8_t pad0[4] = {};
    int64_t personalMoney = 0;       // EUR; may be negative
    int32_t betCompetition = -1;     // pending bet, -1 none
    int32_t betMatch = -1;
    int32_t stake = 0;               // EUR
    float odds = 0;
    int32_t betsWon = 0;
    int32_t betsLost = 0;
    int64_t betNet = 0;              // winnings minus stakes, EUR
    int32_t bribeCompetition = -1;   // pending bribe, -1 none
    int32_t bribeMatch = -1;
    int32_t bribeTarget = -1;        // bribed opponent, -1 none
    int32_t bribesMade = 0;
    int32_t timesCaught = 0;
    char partnerName[32] = {};       // zero-ended; empty when single
    uint8_t pad1[4] = {};
};
static_assert(sizeof(PlayerLife) == 120 && std::is_trivially_copyable_v<PlayerLife>, "PlayerLife is saved raw");
static_assert(offsetof(PlayerLife, playerId) == 12 && offsetof(PlayerLife, personalMoney) == 24 &&
              offsetof(PlayerLife, odds) == 44 && offsetof(PlayerLife, betNet) == 56 &&
              offsetof(PlayerLife, bribeCompetition) == 64 && offsetof(PlayerLife, partnerName) == 84,
              "PlayerLife layout");

// Strength shift of a pending referee bribe in the bribed fixture (7, 5 or 11
// toward the briber's club); 0 for every other match and when none is pending.
float lifeBribeDelta(const MatchRes& match);
