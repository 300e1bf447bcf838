// The player-life mode and the manager's private life: the footballer or
// manager the user plays, his money, home, car and relationship, and his
// dealings around matches (bets and referee bribes).
//
// The state is one plain record, Career::life. The operations are Career
// members declared in career/career.h: the life itself in club/life.cpp
// (start, salary, the monthly step, purchases, gifts, dates, engagement,
// wedding and break-up), the bets and bribes in club/bets.cpp. Personal money
// is euros; the club's money they touch is k EUR.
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

// Homes and cars: name, purchase price and monthly cost in EUR, by index 0..4.
inline constexpr int LIFE_CHOICES = 5;
inline constexpr const char* HOUSE_N[LIFE_CHOICES] = {"studio en location", "appartement", "maison",
                                                      "maison avec jardin", "villa avec piscine"};
inline constexpr int64_t HOUSE_P[LIFE_CHOICES] = {0, 120000, 320000, 750000, 2800000};
inline constexpr int64_t HOUSE_M[LIFE_CHOICES] = {650, 350, 700, 1400, 5000};
inline constexpr const char* CAR_N[LIFE_CHOICES] = {"aucune (transports en commun)", "citadine d'occasion",
                                                    "berline", "coupé sport", "supercar"};
inline constexpr int64_t CAR_P[LIFE_CHOICES] = {0, 9000, 38000, 120000, 420000};
inline constexpr int64_t CAR_M[LIFE_CHOICES] = {60, 120, 280, 900, 2600};

// Gifts to the partner: name, cost in EUR and affection gained, by index 0..3.
inline constexpr int LIFE_GIFTS = 4;
inline constexpr const char* GIFT_N[LIFE_GIFTS] = {"un bouquet de fleurs", "un dîner au restaurant", "un bijou",
                                                   "un week-end en amoureux"};
inline constexpr int64_t GIFT_COST[LIFE_GIFTS] = {60, 220, 2500, 7000};
inline constexpr int GIFT_LOVE[LIFE_GIFTS] = {4, 8, 16, 26};

// The bribe kinds 0..2: the bribe screen's label, the cost multiplier in per
// cent, the suspicion added and the strength shift of the bribed fixture.
inline constexpr int BRIBE_KINDS = 3;
inline constexpr const char* BRIBE_N[BRIBE_KINDS] = {"Acheter l'arbitre", "Acheter un joueur adverse",
                                                     "Acheter l'équipe adverse"};
inline constexpr int64_t BRIBE_MUL[BRIBE_KINDS] = {100, 60, 180};
inline constexpr int BRIBE_HEAT[BRIBE_KINDS] = {22, 16, 32};
inline constexpr float BRIBE_SHIFT[BRIBE_KINDS] = {7.0f, 5.0f, 11.0f};

// The columns of the home and car tables for an index clamped to 0..4.
const char* lifeHouseName(int index);
const char* lifeCarName(int index);
int64_t lifeHousePrice(int index);   // EUR
int64_t lifeCarPrice(int index);     // EUR

// Strength shift of g_career's pending bribe for the fixture `match` (the
// quick simulation adds it to the home-minus-away difference): 7, 5 or 11 by
// the bribe's kind, toward the side that was not bribed, for that very
// fixture of the season; 0 for every other fixture, when none is pending and
// when bribes are switched off.
float lifeBribeDelta(const MatchRes& match);
