// The stadium and merchandise blocks that every Team carries. Both are saved
// whole with the club, so their byte layouts are fixed.
//
// Placeholders until the club management's stadiums are built (club/stadium.cpp):
//   ensureStadium   returns the stadium block as it stands
//   initStadium     fills nothing
//   turfQualityFor  the block's turf quality, whatever the month
#pragma once

#include <cstdint>

struct StandInfo {
    int32_t capacity = 0;      // ordinary places
    int32_t vipSeats = 0;
    uint8_t comfort = 2;       // 0 standing terrace, 1 seats, 2 covered seats
    uint8_t pad[3] = {};
    int16_t price = 10;        // EUR per ordinary place
    int16_t vipPrice = 40;     // EUR per VIP seat
    int32_t lastCrowd = 0;     // spectators at the last home match, ordinary plus VIP
};
static_assert(sizeof(StandInfo) == 20, "StandInfo is saved raw");

// Defaults are those of a club whose block was never initialised: empty covered
// stands at 10 and 40 EUR, 500 supporters, a shirt at 50 EUR, turf at 85 %.
struct StadiumInfo {
    uint8_t initialised = 0;        // 1 once initStadium has filled the block
    uint8_t barLevel = 0;           // 0..5
    uint8_t shopLevel = 0;          // 0..5
    uint8_t parkingLevel = 0;       // 0..4
    uint8_t lightingLevel = 0;      // 0..4
    uint8_t turfKind = 0;           // 0 natural, 1 hybrid, 2 synthetic
    uint8_t bigScreen = 0;          // 0 or 1
    uint8_t dressingRoomLevel = 0;  // 0..5
    uint8_t museumLevel = 0;        // 0..2
    uint8_t pad0[3] = {};
    StandInfo stands[4];            // main, opposite, north end, south end
    int32_t supporters = 500;
    int16_t shirtPrice = 50;        // EUR
    uint8_t pad1[2] = {};
    int32_t namingIncome = 0;       // k EUR per season, 0 none
    char namingName[32] = {};       // zero-terminated
    int32_t lastAttendance = 0;
    int32_t lastReceiptsK = 0;      // k EUR
    int32_t recordAttendance = 0;
    int32_t seasonAttendance = 0;
    int32_t seasonHomeMatches = 0;
    uint8_t turfQuality = 85;       // 0..100 %
    uint8_t clubOwned = 0;          // 0 municipal (rented), 1 owned
    uint8_t reserveGround = 0;      // 0..1
    uint8_t youthGround = 0;        // 0..2
    uint8_t trainingComplex = 0;    // 0..3
    uint8_t extensionRequestMonths = 0;
    uint8_t turfWorkedThisMonth = 0;
    uint8_t pad2 = 0;
    int32_t authorisedPlaces = 0;
    int32_t rentK = 0;              // k EUR per season
};
static_assert(sizeof(StadiumInfo) == 172, "StadiumInfo is saved raw");

constexpr int NUM_MERCH = 14;

struct Merch {
    uint8_t initialised = 0;
    uint8_t onlineLevel = 0;           // 0 none
    uint8_t onSale[NUM_MERCH] = {};
    int16_t prices[NUM_MERCH] = {};    // EUR
    int32_t unitsSold[NUM_MERCH] = {}; // this season
    int32_t profit[NUM_MERCH] = {};    // EUR, this season
    int32_t shirtsSold = 0;
    int32_t shirtRevenue = 0;          // EUR
    int32_t onlineRevenue = 0;         // EUR
};
static_assert(sizeof(Merch) == 168, "Merch is saved raw");

// The team's stadium block, set for its league level first when it never was
// (a team index must be valid).
StadiumInfo& ensureStadium(int team);
// Fills the team's stadium block (capacity, stands, prices) from its strength
// and league tier; -1 for either when unknown.
void initStadium(int team, int tier, float referenceStrength);
// Pitch quality 0..100 of a match at the team's ground in month `month` (0
// August .. 10 June); a team index must be valid.
int turfQualityFor(int team, int month);
