// Shared state of the two halves of one pyramid's move (career/promotion.cpp
// and career/pool_balance.cpp); internal to those two units.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "career/promotion.h"

struct Career;
struct Pyramid;

using TierMap = std::map<int32_t, int32_t>;   // team -> tier (0 the top)

struct PyramidMove {
    Career* career = nullptr;
    Pyramid* pyramid = nullptr;
    int index = -1;                      // the pyramid's index in career.pyramids
    RankMap* ranks = nullptr;
    TierMap planned;                     // next season's tier of every side; every decision writes it
    TierMap start;                       // the tier each side held when the move began; never changed
    std::map<std::pair<int, int>, int> poolAt;   // (tier, key) -> first pool with them
    std::map<int32_t, std::vector<int32_t>> sidesOf;   // club -> its sides in the map (reserves, youth)
    std::vector<char> leftOutTier;       // by tier: the season start left the division out (fewer than two clubs)
    // Sides moved in the current balancing sweep -> their planned tier when
    // it began (none when they had none), so that a sweep can tell whether
    // it changed the plan without keeping a copy of it.
    std::map<int32_t, std::optional<int32_t>> sweepStart;
};

// The ranking of a team, inserted with the defaults when missing.
RankInfo& rankOf(PyramidMove& move, int team);
// The tier a side held when the move began (0 inserted for an unknown side).
int startTier(PyramidMove& move, int team);
// The pool of that tier covering the team's area, -1 none.
int poolFor(const PyramidMove& move, int tier, int team);
// A pool of a division the season start left out (fewer than two clubs in
// all, its leagues none) takes no side at the season change: poolFor never
// answers it, and the balancing neither fills it nor empties it.
bool poolLeftOut(const PyramidMove& move, const Pool& pool);
// The nearest tier above (below) `tier` with a pool for the team, -1 none.
int nearestTierAbove(const PyramidMove& move, int team, int tier);
int nearestTierBelow(const PyramidMove& move, int team, int tier);
// The lowest planned tier of the side's club and of its sides of a better
// reserve rank: the side must play strictly below it. -1 for a first team.
int seniorCeiling(const PyramidMove& move, int team);
// True when the reserve or youth side may play at `tier`: below its ceiling,
// in a division open to reserve sides. Always true for a first team.
bool sideMayEnter(const PyramidMove& move, int team, int tier);
// The sides that have a parent club, in team order, stable-sorted by reserve rank.
std::vector<int32_t> sidesByRank(const PyramidMove& move);
// The first tier below the side's ceiling that is open to reserve sides; -1 none.
int firstOpenTierBelow(const PyramidMove& move, int ceiling);

// Starts the move of pyramid `index` of the career: next season's regional
// group plan and both tier maps.
void beginMove(PyramidMove& move, Career& career, int index, RankMap& ranks);
// The first half: rankings, promotions, relegations, play-offs, reserve
// sides below their club, and every side placed in next season's pools.
void decideMoves(PyramidMove& move);

// What the balancing did.
struct BalanceCounts {
    int extraRelegations = 0;
    int repechages = 0;
    int sweeps = 0;                      // sweeps run, the last one changing nothing unless capped
};
// The second half's group plan and balancing sweeps.
BalanceCounts balanceSweeps(PyramidMove& move);
// The whole second half: balancing, notices, strength update, groups.
void balancePools(PyramidMove& move);
