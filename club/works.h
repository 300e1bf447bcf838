// Stadium works of the user's club and the stadium's monthly step. The works
// operations and the turf, naming, land and annex operations are Career
// members, declared in career/career.h.
#pragma once

#include <cstdint>

struct Career;

constexpr int NUM_PROJECT_KINDS = 12;
constexpr int NUM_ANNEXES = 3;   // reserve ground, youth ground, training complex
// Works kinds with a rule of their own.
enum ProjectKind : int {
    WORKS_ENLARGE = 0, WORKS_COVER = 1, WORKS_VIP = 2, WORKS_BAR = 3, WORKS_SHOP = 4, WORKS_PARKING = 5,
    WORKS_LIGHTING = 6, WORKS_TURF = 7, WORKS_SCREEN = 8, WORKS_DRESSING = 9, WORKS_MUSEUM = 10, WORKS_SEATS = 11,
};

// The kinds that work on one stand: enlargement, roof, VIP seats, seats.
bool worksOnStand(int kind);
const char* projectName(int kind);   // "Agrandissement" .. "Sièges (tribune debout)"; "?" outside the kinds
const char* annexName(int annex);    // "stade de l'équipe réserve" ..; "?" outside the annexes
int annexMax(int annex);             // 1, 2, 3; 0 outside the annexes

// Whether the town hall pays 40 % of a works kind at the team's ground: the
// stand works (enlargement, roof, seats) of a municipal stadium.
bool townHallShares(int team, int kind);
// What the club pays for a project: Career::projectCost, six tenths of it
// (truncated) when the town hall shares the works. Both the works
// confirmation and Career::startProject charge this.
int64_t projectCharge(int team, int kind, int stand, int amount);
// The places the club's division requires, as the monthly fine enforces them
// (French senior divisions); 0 where nothing is required.
int requiredCapacity(const Career& career, int club);

// The user club's stadium month: works that end, turf regrowth, running costs
// and upkeep, the town hall's answer, the shop's month, naming income and the
// minimum-capacity fine. The monthly cycle runs it once per club month, after
// counting the month in ManagerState::monthsProcessed.
void stadiumMonth(Career& career);
