// Helpers shared by the senior tournament career's units
// (career/international only).
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "world/world_tables.h"

struct Competition;
struct Standing;

namespace tournament {

constexpr int WORLD_CUP = 0, EURO = 1, AFRICA_CUP = 2, COPA_AMERICA = 3, ASIAN_CUP = 4, GOLD_CUP = 5,
              OCEANIA_CUP = 6;
constexpr int KIND_FINAL_TOURNAMENT = 100;
constexpr int KIND_INTERCONTINENTAL = 113;

inline bool listed(const std::vector<int32_t>& list, int32_t team) {
    return std::find(list.begin(), list.end(), team) != list.end();
}

// A nation's confederation; -1 for anything that is not a nation.
inline int confOf(int32_t nation) { return nation >= 0 && nation < NUM_NATIONS ? NATIONS[nation].confed : -1; }

// The hosts of a confederation that take one of its places: for the World
// Cup the first host plays on a place of its own.
int hostsTakingPlaces(int type, int conf);

// A qualifying competition's common fields: groups only (no winner), tie-break
// mode 3, 3 points a win.
Competition groupCompetition(const std::string& name, int legs, int kind);
// Matchdays of one leg of the largest group: a team rests on each matchday of
// an odd group.
int matchdaysPerLeg(const std::vector<std::vector<int32_t>>& groups);

// Between two rows of different groups or leagues: more points per match
// played (0 before any), then goal difference, then goals scored.
bool betterRecord(const Standing& a, const Standing& b);

}  // namespace tournament
