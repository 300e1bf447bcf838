// The second half of a pyramid's move at the season change: every pool's
// group plan, sweeps of extra relegations and repechages until each pool
// holds its target, the notices on what was done and what could not be, the
// strength of every side moved toward its new level, and next season's groups.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "career/career.h"
#include "career/pyramid_move.h"
#include "world/french_clubs.h"
#include "world/groups.h"
#include "world/rng.h"
#include "world/world.h"

namespace {

constexpr int MAX_MOVES_PER_VISIT = 500;


// A pool is balanced unless relegation from it is suspended (the bottom
// district levels, whose group count follows their team count).
bool balanced(const Pyramid& pyramid, const Pool& pool) {
    return pyramid.validTier(pool.tier) && !pyramid.tiers[pool.tier].groupsBySize && !pool.openBottom;
}

void planGroups(Pyramid& pyramid) {
    for (Pool& pool : pyramid.pools) {
        pool.fixedGroups = false;
        if (!balanced(pyramid, pool)) pool.groupSizes.clear();
        else if (!pool.nextGroupSizes.empty()) pool.groupSizes = pool.nextGroupSizes;
        else pool.groupSizes.assign(std::max(1, pool.groupCount), std::max(1, pool.groupSize));
    }
}

// Ranking score of a side for the moves between two levels: worse places
// and fewer points per game score higher; `bonus` separates the sides that
// were at the level in question this season.
float moveScore(PyramidMove& move, int team, bool bonus) {
    const RankInfo& rank = rankOf(move, team);
    return rank.relPos * 10.0f - rank.pointsPerGame + (bonus ? 100.0f : 0.0f);
}

void moveTeam(PyramidMove& move, int team, int fromPool, int toPool) {
    std::vector<int32_t>& from = move.pyramid->pools[fromPool].teams;
    from.erase(std::find(from.begin(), from.end(), team));
    move.pyramid->pools[toPool].teams.push_back(team);
    auto planned = move.planned.find(team);
    move.sweepStart.try_emplace(team, planned == move.planned.end() ? std::nullopt
                                                                    : std::optional<int32_t>(planned->second));
    move.planned[team] = move.pyramid->pools[toPool].tier;
}

// True when a side moved in this sweep ends it on another planned tier than
// the one it began it on (or had none): the sweep changed the plan.
bool sweepChangedPlan(const PyramidMove& move) {
    for (const auto& [team, before] : move.sweepStart)
        if (!before || move.planned.at(team) != *before) return true;
    return false;
}

// Sends the pool's surplus down: the worst side that was already at this
// level first, then the worst newcomers.
void relegateSurplus(PyramidMove& move, int q, int target, BalanceCounts& counters) {
    for (int moves = 0; moves < MAX_MOVES_PER_VISIT; ++moves) {
        const Pool& pool = move.pyramid->pools[q];
        if ((int)pool.teams.size() <= target) return;
        int worst = -1;
        float worstScore = -1e9f;
        for (int32_t team : pool.teams) {
            const float score = moveScore(move, team, startTier(move, team) == pool.tier);
            if (score > worstScore) worst = team, worstScore = score;
        }
        const int below = worst < 0 ? -1 : nearestTierBelow(move, worst, pool.tier);
        if (below < 0) return;
        moveTeam(move, worst, q, poolFor(move, below, worst));
        ++counters.extraRelegations;
    }
}

// True when the side of a lower pool may be brought up into pool `q` at
// `tier`: from the area of that pool, a side that stayed at its level or was
// relegated from this one, whose nearest level up is this one.
bool mayComeUp(PyramidMove& move, int team, int lowerTier, int q, int tier) {
    const Pyramid& pyramid = *move.pyramid;
    if (pyramid.tiers[tier].scope != SCOPE_NATIONAL && pyramid.keyFor(tier, team) != pyramid.pools[q].key)
        return false;
    const int from = startTier(move, team);
    if (from != lowerTier && from != tier) return false;
    if (nearestTierAbove(move, team, lowerTier) != tier) return false;
    return sideMayEnter(move, team, tier);
}

// Fills the pool's shortfall from the nearest lower level offering a side:
// the best-placed side that stayed at its level, the sides relegated from
// this level last.
void repechage(PyramidMove& move, int q, int target, BalanceCounts& counters) {
    const Pyramid& pyramid = *move.pyramid;
    const int tier = pyramid.pools[q].tier;
    for (int moves = 0; moves < MAX_MOVES_PER_VISIT; ++moves) {
        if ((int)pyramid.pools[q].teams.size() >= target) return;
        int best = -1, bestPool = -1;
        for (int s = tier + 1; s < (int)pyramid.tiers.size() && best < 0; ++s) {
            float bestScore = 1e9f;
            for (int lower = 0; lower < (int)pyramid.pools.size(); ++lower) {
                if (pyramid.pools[lower].tier != s) continue;
                for (int32_t team : pyramid.pools[lower].teams) {
                    if (!mayComeUp(move, team, s, q, tier)) continue;
                    const float score = moveScore(move, team, startTier(move, team) == tier);
                    if (score < bestScore) best = team, bestPool = lower, bestScore = score;
                }
            }
        }
        if (best < 0) return;
        moveTeam(move, best, bestPool, q);
        ++counters.repechages;
    }
}

// A reserve side the moves lifted to its club's level or above goes back
// below it; the pool it leaves takes the best side that may come up.
void reserveCheck(PyramidMove& move) {
    Pyramid& pyramid = *move.pyramid;
    for (int32_t side : sidesByRank(move)) {
        const int entry = firstOpenTierBelow(move, seniorCeiling(move, side));
        if (entry < 0 || !pyramid.validTier(entry)) continue;
        const int tier = move.planned[side];
        const int vacated = tier >= 0 ? poolFor(move, tier, side) : -1;
        if (tier > entry - 1 || vacated < 0) continue;
        int dest = -1;
        for (int t = entry; t < (int)pyramid.tiers.size() && dest < 0; ++t) dest = poolFor(move, t, side);
        const std::vector<int32_t>& members = pyramid.pools[vacated].teams;
        if (dest < 0 || std::find(members.begin(), members.end(), side) == members.end()) continue;
        moveTeam(move, side, vacated, dest);

        if (pyramid.tiers[tier].groupsBySize || pyramid.pools[vacated].openBottom) continue;
        int best = -1, bestPool = -1;
        float bestScore = 1e9f;
        for (int lower = 0; lower < (int)pyramid.pools.size(); ++lower) {
            const Pool& pool = pyramid.pools[lower];
            if (pool.tier <= tier) continue;
            for (int32_t team : pool.teams) {
                if (team == side) continue;
                const int from = startTier(move, team);
                if (from != pool.tier && from != tier) continue;
                if (nearestTierAbove(move, team, pool.tier) != tier) continue;
                if (pyramid.tiers[tier].scope != SCOPE_NATIONAL &&
                    pyramid.keyFor(tier, team) != pyramid.pools[vacated].key)
                    continue;
                if (!sideMayEnter(move, team, tier)) continue;
                const float score = moveScore(move, team, from == tier);
                if (score < bestScore) best = team, bestPool = lower, bestScore = score;
            }
        }
        if (best >= 0) moveTeam(move, best, bestPool, vacated);
    }
}

}  // namespace

BalanceCounts balanceSweeps(PyramidMove& move) {
    Pyramid& pyramid = *move.pyramid;
    planGroups(pyramid);
    BalanceCounts counters;
    const int maxSweeps = std::max(1, 2 * (int)pyramid.tiers.size());
    while (counters.sweeps < maxSweeps) {
        ++counters.sweeps;
        move.sweepStart.clear();
        for (int tier = 0; tier < (int)pyramid.tiers.size(); ++tier) {
            for (int q = 0; q < (int)pyramid.pools.size(); ++q) {
                if (pyramid.pools[q].tier != tier || !balanced(pyramid, pyramid.pools[q])) continue;
                if (poolLeftOut(move, pyramid.pools[q])) continue;
                const int target = poolTarget(pyramid, pyramid.pools[q]);
                relegateSurplus(move, q, target, counters);
                repechage(move, q, target, counters);
            }
        }
        reserveCheck(move);
        if (!sweepChangedPlan(move)) break;
    }
    return counters;
}

namespace {

void writeNotices(PyramidMove& move, const BalanceCounts& counters) {
    const Pyramid& pyramid = *move.pyramid;
    std::vector<std::string>& news = move.career->season.news;
    if (counters.extraRelegations != 0 || counters.repechages != 0)
        news.push_back(pyramid.key + " : retour aux effectifs prevus, " + std::to_string(counters.extraRelegations) +
                       " descentes supplementaires et " + std::to_string(counters.repechages) +
                       " repechages/montees complementaires.");
    for (const Pool& pool : pyramid.pools) {
        if (!balanced(pyramid, pool) || (int)pool.teams.size() == poolTarget(pyramid, pool)) continue;
        news.push_back(pyramid.tiers[pool.tier].name + " : effectif cible non atteint dans la zone " +
                       std::to_string(pool.key) + ", aucun mouvement supplementaire eligible.");
    }
}

bool isYouthPyramid(const Pyramid& pyramid) {
    return pyramid.key == "U19" || pyramid.key == "U17" || pyramid.key == "U15";
}

void shiftRatings(Team& team, int delta) {
    auto shift = [delta](uint8_t& rating) { rating = (uint8_t)std::clamp((int)rating + delta, 5, 99); };
    for (Player& p : team.squad) {
        shift(p.pace), shift(p.shooting), shift(p.passing), shift(p.tackling), shift(p.stamina);
        if (p.pos == 0) shift(p.goalkeeping);
    }
}

// Every side's strength follows its new level: in France from the fourth
// level down (and in the youth pyramids) a quarter of the way to the level's
// base; elsewhere by its place, with 2 points for a change of division. A
// youth or reserve side is also pulled toward its club.
void updateStrength(PyramidMove& move) {
    const Pyramid& pyramid = *move.pyramid;
    const bool youth = isYouthPyramid(pyramid);
    for (const Pool& pool : pyramid.pools) {
        for (int32_t member : pool.teams) {
            Team& team = g_world.teams[member];
            const float s0 = team.strength;
            const float u = g_rng.uniform();
            float s;
            if ((pyramid.key == "FRA" && pool.tier > 2) || youth) {
                const float base = frTierBase(youth ? pool.tier + 5 : pool.tier);
                s = s0 + (base - s0) * 0.25f + (u * 3.0f - 1.5f);
            } else {
                s = s0 + (0.5f - rankOf(move, member).relPos) * 2.0f + (u * 2.4f - 1.2f);
                const int from = startTier(move, member);
                if (from != pool.tier) s += pool.tier < from ? 2.0f : -2.0f;
            }
            if (team.category != CAT_SENIOR && g_world.validTeam(team.parent))
                s += (g_world.teams[team.parent].strength * 0.6f + 14.0f - s) * 0.3f;
            s = std::clamp(s, 8.0f, 95.0f);
            team.strength = s;
            const int d = (int)std::lround(s - s0);
            if (d != 0 && team.squadReady) shiftRatings(team, d);
            team.baseTier = pool.tier;
        }
    }
}

}  // namespace

void balancePools(PyramidMove& move) {
    Pyramid& pyramid = *move.pyramid;
    const BalanceCounts counters = balanceSweeps(move);
    writeNotices(move, counters);
    updateStrength(move);
    for (Pool& pool : pyramid.pools) pool.fixedGroups = false;
    formGroups(pyramid);
}
