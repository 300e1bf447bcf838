// The stadium and merchandise blocks that every Team carries, their creation
// for a club's level, and the euro booking through which every stadium,
// match-day and shop amount (counted in euros) reaches the club's money
// (counted in thousands). Both blocks are saved whole with the club, so their
// byte layouts are fixed.
#pragma once

#include <cstddef>
#include <cstdint>

struct Career;
struct Team;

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
static_assert(offsetof(StandInfo, vipSeats) == 4 && offsetof(StandInfo, comfort) == 8 &&
                  offsetof(StandInfo, price) == 12 && offsetof(StandInfo, vipPrice) == 14 &&
                  offsetof(StandInfo, lastCrowd) == 16,
              "StandInfo layout");

constexpr int NUM_STANDS = 4;   // main, opposite, north end, south end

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
    StandInfo stands[NUM_STANDS];   // main, opposite, north end, south end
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
    uint8_t extensionRequestMonths = 0;  // months until the town hall answers, 0 none
    uint8_t turfWorkedThisMonth = 0;
    uint8_t pad2 = 0;
    int32_t authorisedPlaces = 0;   // extra places the town hall still allows
    int32_t rentK = 0;              // k EUR per season
};
static_assert(sizeof(StadiumInfo) == 172, "StadiumInfo is saved raw");
static_assert(offsetof(StadiumInfo, museumLevel) == 8 && offsetof(StadiumInfo, stands) == 12 &&
                  offsetof(StadiumInfo, supporters) == 92 && offsetof(StadiumInfo, shirtPrice) == 96 &&
                  offsetof(StadiumInfo, namingIncome) == 100 && offsetof(StadiumInfo, namingName) == 104 &&
                  offsetof(StadiumInfo, lastAttendance) == 136 && offsetof(StadiumInfo, lastReceiptsK) == 140 &&
                  offsetof(StadiumInfo, recordAttendance) == 144 && offsetof(StadiumInfo, seasonAttendance) == 148 &&
                  offsetof(StadiumInfo, seasonHomeMatches) == 152 && offsetof(StadiumInfo, turfQuality) == 156 &&
                  offsetof(StadiumInfo, clubOwned) == 157 && offsetof(StadiumInfo, reserveGround) == 158 &&
                  offsetof(StadiumInfo, youthGround) == 159 && offsetof(StadiumInfo, trainingComplex) == 160 &&
                  offsetof(StadiumInfo, extensionRequestMonths) == 161 &&
                  offsetof(StadiumInfo, turfWorkedThisMonth) == 162 && offsetof(StadiumInfo, authorisedPlaces) == 164 &&
                  offsetof(StadiumInfo, rentK) == 168,
              "StadiumInfo layout");

constexpr int NUM_MERCH = 14;

struct Merch {
    uint8_t initialised = 0;
    uint8_t onlineLevel = 0;           // 0 none, at most 3
    uint8_t onSale[NUM_MERCH] = {};
    int16_t prices[NUM_MERCH] = {};    // EUR
    int32_t unitsSold[NUM_MERCH] = {}; // this season
    int32_t profit[NUM_MERCH] = {};    // EUR, this season
    int32_t shirtsSold = 0;
    int32_t shirtRevenue = 0;          // EUR
    int32_t onlineRevenue = 0;         // EUR
};
static_assert(sizeof(Merch) == 168, "Merch is saved raw");
static_assert(offsetof(Merch, onSale) == 2 && offsetof(Merch, prices) == 16 && offsetof(Merch, unitsSold) == 44 &&
                  offsetof(Merch, profit) == 100 && offsetof(Merch, shirtsSold) == 156 &&
                  offsetof(Merch, shirtRevenue) == 160 && offsetof(Merch, onlineRevenue) == 164,
              "Merch layout");

// Highest levels of the facilities and annexes.
constexpr int MAX_BAR_LEVEL = 5;
constexpr int MAX_SHOP_LEVEL = 5;
constexpr int MAX_PARKING_LEVEL = 4;
constexpr int MAX_LIGHTING_LEVEL = 4;
constexpr int MAX_TURF_KIND = 2;
constexpr int MAX_DRESSING_ROOM_LEVEL = 5;
constexpr int MAX_MUSEUM_LEVEL = 2;
constexpr int MAX_COMFORT = 2;
constexpr int MAX_ONLINE_LEVEL = 3;

// A fragment of the name of a stadium of the built-in club table and that
// stadium's capacity.
struct RealStadium {
    const char* fragment;
    int32_t capacity;
};
constexpr int NUM_REAL_STADIUMS = 74;
extern const RealStadium REAL_STADIUMS[NUM_REAL_STADIUMS];

// Total capacity: ordinary places and VIP seats of the four stands.
int64_t stadiumCapacity(const StadiumInfo& info);

// Fills the team's stadium block for its level: the capacity of a known
// stadium (first teams only), else one between the level's bounds by its
// strength against `reference` (0 or less: its own strength, halfway); then
// stands, prices, facilities, supporters, turf and rent from that capacity.
// `tier` is the league level 0..12 (more counts as 12), or negative to derive
// it from the strength.
void initStadium(Team& team, int tier, float reference);
void initStadium(int team, int tier, float reference);
// Spreads a total capacity over the four stands (VIP seats and prices kept);
// the supporters grow to three quarters of it when fewer.
void stadiumSetCapacity(StadiumInfo& info, int total);
// The team's stadium block, filled for its league level first when it never
// was; a national team's is left as it is (a team index must be valid).
StadiumInfo& ensureStadium(int team);

// Books a flow of euros (either sign) into the user club's money: the flow and
// the carried remainder (Career::spareInt) make whole thousands that go to
// cash, as income, or as stadium costs when the sum is a loss of a thousand or
// more; what does not make a thousand carries to the next flow. Returns the
// thousands booked.
int64_t bookEuros(Career& career, int64_t euros);

// The pitch quality 0..100 of a match at the team's ground in club month
// `month` (0 August .. 10 June): the user club's live quality in a club
// career, else a value by status, season and turf; 80 for an invalid team.
int turfQualityFor(int team, int month);
// The word of a pitch quality: "excellente" down to "champ de patates".
const char* turfStateName(int quality);
// The status factor of works and upkeep costs: 1.0 professional, 0.7
// semi-professional, 0.45 amateur.
double statusCostFactor(int status);
