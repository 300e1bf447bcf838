// Promotion and relegation inside one league pyramid at the season change:
// who goes up and down from the finished league tables, the promotion
// play-offs, reserve sides kept below their club, the pools of next season
// balanced to their targets, the sides' strength moved to their new level and
// next season's groups.
//
// A pyramid is moved by movePyramid in two halves: the decisions and the
// placing of every side (career/promotion.cpp), then the balancing of the
// pools, the notices, the strength update and the groups
// (career/pool_balance.cpp).
#pragma once

#include <cstdint>
#include <map>

struct Career;

// A side's place in the season just finished, shared by every pyramid moved
// in one season change.
struct RankInfo {
    float relPos = 1.0f;         // place in its group's final order / (teams - 1): 0 first, 1 last
    float pointsPerGame = 0.0f;  // league points per match played; 0 without a match
};
// Team index -> its ranking. Looking up a team that has no entry inserts one
// with the defaults above (a side that played no league counts as last).
using RankMap = std::map<int32_t, RankInfo>;

// Moves pyramid `pyramidIndex` of career.pyramids (a valid index) into next
// season: reads the season's finished leagues and play-offs, fills `ranks`,
// writes the new pool lists and groups, the sides' strength and current tier,
// and its notices into the season's news.
void movePyramid(Career& career, int pyramidIndex, RankMap& ranks);
// movePyramid for one pyramid with a ranking of its own; an index outside the
// career's pyramid list does nothing.
void applyPyramidSeasonResults(Career& career, int pyramidIndex);
