// The first half of a pyramid's move at the season change: the ranking of
// every side, promotion candidates and relegations by group, the promotion
// play-offs, the rule that keeps reserve sides below their club, and the
// placing of every side into next season's pool.
#include "career/promotion.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "career/career.h"
#include "career/playoffs.h"
#include "career/pyramid_move.h"
#include "platform/progress.h"
#include "world/geography.h"
#include "world/world.h"

// The entry lives in a std::map, so the returned reference stays valid while later lookups insert
// other sides.
RankInfo& rankOf(PyramidMove& move, int team) { return (*move.ranks)[team]; }

// The tier fillMaps recorded before any decision. Later steps change `planned` and leave this
// alone, so the balancing can still tell a side that stayed at its level from one that has just
// arrived there.
int startTier(PyramidMove& move, int team) { return move.start[team]; }

// Gives -1 when no pool of that tier covers the side's area. A left-out pool gives the same
// result, because fillMaps never enters it in poolAt.
int poolFor(const PyramidMove& move, int tier, int team) {
    auto it = move.poolAt.find({tier, move.pyramid->keyFor(tier, team)});
    return it == move.poolAt.end() ? -1 : it->second;
}

// Tier 0 is the top, so going up means counting down. Tiers without a pool for the side's area are
// skipped: from tier 5, with nothing at 4 but a pool at 3, the answer is 3.
int nearestTierAbove(const PyramidMove& move, int team, int tier) {
    for (int t = tier - 1; t >= 0; --t)
        if (poolFor(move, t, team) >= 0) return t;
    return -1;
}

int nearestTierBelow(const PyramidMove& move, int team, int tier) {
    for (int t = tier + 1; t < (int)move.pyramid->tiers.size(); ++t)
        if (poolFor(move, t, team) >= 0) return t;
    return -1;
}

// The lowest level, thus the largest tier number, planned for the side's club or for a
// better-ranked reserve of that club; the side must end below it. With the club at 2 and the first
// reserve at 4, the second reserve gets 4. It reads `planned`, so the answer changes as moves are
// decided. A side without a parent gets -1.
int seniorCeiling(const PyramidMove& move, int team) {
    const int parent = g_world.teams[team].parent;
    if (parent < 0) return -1;
    auto own = move.planned.find(parent);
    int ceiling = own == move.planned.end() ? -1 : own->second;
    auto sides = move.sidesOf.find(parent);
    if (sides == move.sidesOf.end()) return ceiling;
    const int rank = g_world.teams[team].reserveRank;
    // Reserves of equal rank do not limit each other. The lookup with at() relies on fillMaps
    // building sidesOf from the keys of `planned`.
    for (int32_t side : sides->second)
        if (side != team && g_world.teams[side].reserveRank < rank) ceiling = std::max(ceiling, move.planned.at(side));
    return ceiling;
}

// Sides without a parent pass at once; the closed divisions and the ceiling bind reserve sides
// only. The comparison is strict, so a reserve may not share its club's level.
bool sideMayEnter(const PyramidMove& move, int team, int tier) {
    if (g_world.teams[team].parent < 0) return true;
    if (!move.pyramid->validTier(tier) || move.pyramid->tiers[tier].noReserves) return false;
    return tier > seniorCeiling(move, team);
}

std::vector<int32_t> sidesByRank(const PyramidMove& move) {
    std::vector<int32_t> sides;
    for (const auto& [team, tier] : move.planned)
        if (g_world.teams[team].parent >= 0) sides.push_back(team);
    // Better reserves come first, so a caller that moves sides in this order has settled their
    // tiers before they count in the ceiling of the next ones.
    std::stable_sort(sides.begin(), sides.end(), [](int32_t a, int32_t b) {
        return g_world.teams[a].reserveRank < g_world.teams[b].reserveRank;
    });
    return sides;
}

int firstOpenTierBelow(const PyramidMove& move, int ceiling) {
    // A ceiling of -1 starts the search at tier 0. With a ceiling of 2 and tier 3 closed to
    // reserves, the result is 4.
    for (int t = std::max(0, ceiling + 1); t < (int)move.pyramid->tiers.size(); ++t)
        if (!move.pyramid->tiers[t].noReserves) return t;
    return -1;
}

// Grand Est's regional leagues change shape over the coming seasons; the
// sizes are those of the season after `year`.
static void regionalPlan(Pyramid& pyramid, int year) {
    constexpr int GRAND_EST = 5;
    if (pyramid.key != "FRA" || pyramid.region >= 0) return;
    for (Pool& pool : pyramid.pools) {
        if (pool.key != GRAND_EST) continue;
        int groups = 0, size = 12;
        if (pool.tier == 5) groups = 3, size = 14;
        else if (pool.tier == 6) groups = year < 2028 ? 7 : 6;
        else if (pool.tier == 7) groups = year < 2026 ? 14 : year == 2026 ? 13 : 12;
        // planGroups prefers this list to the pool's own group count and size. For year 2026, tier
        // 7 gets 13 groups of 12, or 156 places; tiers with no case above keep groups at 0 and
        // their usual plan.
        if (groups > 0) pool.nextGroupSizes.assign(groups, size);
    }
}

// Both conditions are needed: a pool in a marked tier still counts if one of its leagues has a
// valid index. An empty league list passes the second test.
bool poolLeftOut(const PyramidMove& move, const Pool& pool) {
    return pool.tier >= 0 && pool.tier < (int)move.leftOutTier.size() && move.leftOutTier[pool.tier] &&
           std::all_of(pool.leagueComps.begin(), pool.leagueComps.end(), [](int32_t c) { return c < 0; });
}

// The order matters: leftOutTier must be complete before poolLeftOut is asked, and `planned` must
// be full before the reserve sides are gathered by club.
static void fillMaps(PyramidMove& move) {
    const Pyramid& pyramid = *move.pyramid;
    std::vector<size_t> clubs(pyramid.tiers.size(), 0);
    std::vector<char> pools(pyramid.tiers.size(), 0);
    for (const Pool& pool : pyramid.pools)
        if (pyramid.validTier(pool.tier)) {
            clubs[pool.tier] += pool.teams.size();
            pools[pool.tier] |= !pool.leagueComps.empty();
        }
    move.leftOutTier.assign(pyramid.tiers.size(), 0);
    // Clubs are counted over the whole tier, not by pool. A tier whose pools have no league
    // entries at all is not marked, however few clubs it has.
    for (size_t t = 0; t < clubs.size(); ++t) move.leftOutTier[t] = pools[t] && clubs[t] < 2;
    for (int q = 0; q < (int)pyramid.pools.size(); ++q) {
        const Pool& pool = pyramid.pools[q];
        // Sides of a left-out pool still get a planned and a start tier below, so placeSides can
        // find them another pool.
        if (!poolLeftOut(move, pool)) move.poolAt.emplace(std::make_pair(pool.tier, pool.key), q);
        for (int32_t team : pool.teams) {
            if (!g_world.validTeam(team)) continue;
            move.planned[team] = pool.tier;
            move.start[team] = pool.tier;
        }
    }
    for (const auto& [team, tier] : move.planned)
        if (g_world.teams[team].parent >= 0) move.sidesOf[g_world.teams[team].parent].push_back(team);
}

// True when some lower division has a pool that lies under this one, so
// that its last sides have somewhere to go.
static bool poolHasBelow(const Pyramid& pyramid, const Pool& pool) {
    const int scope = pyramid.tiers[pool.tier].scope;
    for (int t = pool.tier + 1; t < (int)pyramid.tiers.size(); ++t) {
        const int lowerScope = pyramid.tiers[t].scope;
        for (const Pool& lower : pyramid.pools) {
            if (lower.tier != t) continue;
            // A national level on either side always connects. Otherwise the keys must match, or
            // the district must belong to this region: a regional pool with key 5 lies above each
            // district whose districtRegion is 5.
            if (lowerScope == SCOPE_NATIONAL || lower.key == pool.key || scope == SCOPE_NATIONAL ||
                (lowerScope == SCOPE_DISTRICT && scope == SCOPE_REGIONAL && districtRegion(lower.key) == pool.key))
                return true;
        }
    }
    return false;
}

using Candidate = std::pair<float, int32_t>;   // score (lower is better), team

// Ranks one group's league, adds its promotion candidates and marks its
// relegated sides.
static void decideGroup(PyramidMove& move, const Pool& pool, const Competition& league, int quota,
                        bool relegates, std::vector<Candidate>& candidates) {
    std::map<int32_t, float> perGame;
    for (const Standing& row : league.table(0, 0))
        perGame[row.team] = row.played > 0 ? (float)row.points / (float)row.played : 0.0f;
    const std::vector<int32_t>& order = league.finalOrder;
    const int n = (int)order.size();
    for (int i = 0; i < n; ++i) {
        RankInfo& rank = rankOf(move, order[i]);
        // In a group of 14 the fourth side gets 3/13, about 0.23. A lone side counts as first,
        // which also avoids dividing by zero.
        rank.relPos = n == 1 ? 0.0f : (float)i / (float)(n - 1);
        auto it = perGame.find(order[i]);
        rank.pointsPerGame = it == perGame.end() ? 0.0f : it->second;
    }

    if (pool.tier > 0) {
        int taken = 0;
        // A side that cannot go up does not use a place, so the next in the order is tried until
        // the quota is filled.
        for (int i = 0; i < n && taken < quota; ++i) {
            const int side = order[i];
            if (!g_world.validTeam(side)) continue;
            const int above = nearestTierAbove(move, side, pool.tier);
            if (above < 0 || !sideMayEnter(move, side, above)) continue;
            // Each place is worth ten, more than points per match can make up, so group winners
            // sort before all runners-up. With a quota of 2, a winner on 2.1 scores -22.1 and a
            // runner-up on 1.9 scores -11.9.
            candidates.push_back({(float)(quota - taken) * -10.0f - rankOf(move, side).pointsPerGame, side});
            ++taken;
        }
    }

    if (relegates) {
        const int r = std::min(move.pyramid->tiers[pool.tier].relegated, n);
        // With 14 sides and 3 relegated, indexes 11 to 13 go down. The next tier may have no pool
        // for a side's area; placeSides then looks further.
        for (int i = n - std::max(0, r); i < n; ++i)
            if (move.planned.count(order[i])) move.planned[order[i]] = pool.tier + 1;
    }
}

static void decidePool(PyramidMove& move, const Pool& pool) {
    const Pyramid& pyramid = *move.pyramid;
    const std::vector<Competition>& comps = move.career->season.competitions;
    const TierConf& tier = pyramid.tiers[pool.tier];
    int quota = tier.promoted;
    const int leagues = (int)pool.leagueComps.size();
    // Rounds up so the groups together offer enough candidates: 3 places over 2 leagues ask each
    // for 2, and the best 3 of the 4 are kept below.
    if (pool.promoted >= 0 && leagues > 0) quota = std::max(quota, (pool.promoted + leagues - 1) / leagues);
    const bool relegates = !tier.groupsBySize && !pool.openBottom && poolHasBelow(pyramid, pool);

    std::vector<Candidate> candidates;
    for (int32_t c : pool.leagueComps)
        if (c >= 0 && c < (int)comps.size()) decideGroup(move, pool, comps[c], quota, relegates, candidates);

    std::sort(candidates.begin(), candidates.end());
    // A negative pool.promoted sets no limit for the pool, so every group's candidates go up.
    const size_t promoted = pool.promoted < 0 ? candidates.size()
                                              : std::min(candidates.size(), (size_t)pool.promoted);
    // Runs after all groups have marked their relegations, so in a very small group a side that is
    // in both lists goes up.
    for (size_t i = 0; i < promoted; ++i)
        move.planned[candidates[i].second] = nearestTierAbove(move, candidates[i].second, pool.tier);
}

// Finished play-offs of this pyramid: a four-club play-off's winner goes up
// alone; a barrage's lower side that wins swaps divisions with the upper one.
static void applyPlayoffs(PyramidMove& move) {
    Career& career = *move.career;
    const Pyramid& pyramid = *move.pyramid;
    for (const Competition& comp : career.season.competitions) {
        // Identity code 203 means pyramid 2 and lower tier 3.
        if (comp.kind != PLAYOFF_KIND || comp.contextId / 100 != move.index || !comp.finished) continue;
        const int winner = comp.winner;
        const int lower = comp.contextId % 100;
        if (winner < 0 || !move.planned.count(winner) || !pyramid.validTier(lower) || lower < 1) continue;
        if (playoffKind(comp) == PLAYOFF_FOUR) {
            // Nobody comes down in exchange here; a surplus in the upper pool is left to the
            // balancing sweeps.
            if (startTier(move, winner) == lower && sideMayEnter(move, winner, lower - 1))
                move.planned[winner] = lower - 1;
            continue;
        }
        if (comp.stages.empty() || comp.stages.back().ties.empty()) continue;
        const Tie& tie = comp.stages.back().ties.front();
        const int a = tie.teamA, b = tie.teamB;
        if (a < 0 || b < 0 || !move.planned.count(a) || !move.planned.count(b)) continue;
        // The smaller start tier marks the upper division's side. If that side wins, both keep the
        // tiers already planned.
        const int upper = startTier(move, a) < startTier(move, b) ? a : b;
        const int other = upper == a ? b : a;
        if (winner != other) continue;
        move.planned[winner] = lower - 1;
        move.planned[upper] = lower;
        career.season.news.push_back(g_world.teams[winner].name + " remporte le barrage et monte en " +
                                     pyramid.tiers[lower - 1].name + " !");
    }
}

// Each reserve side below its club and its better reserves, in a division
// open to reserve sides.
static void keepReservesBelow(PyramidMove& move) {
    const int tiers = (int)move.pyramid->tiers.size();
    for (int pass = 0; pass < 3; ++pass) {
        for (int32_t side : sidesByRank(move)) {
            const int ceiling = seniorCeiling(move, side);
            int entry = firstOpenTierBelow(move, ceiling);
            if (entry < 0) entry = std::max(ceiling + 1, tiers);
            // Sides are only moved down; one already low enough stays. If the club drops to tier 3
            // with its reserve also at 3, the reserve goes to 4, or to the next open tier.
            if (move.planned[side] < entry) move.planned[side] = std::min(entry, tiers - 1);
        }
    }
}

// Every side into the pool of its planned tier, else the first lower one
// covering its area, else the nearest above; a side with none stays out.
static void placeSides(PyramidMove& move) {
    Pyramid& pyramid = *move.pyramid;
    for (Pool& pool : pyramid.pools) pool.teams.clear();
    // `tier` is a reference, so the level actually found is written back to `planned`, which the
    // balancing then compares and updates.
    for (auto& [team, tier] : move.planned) {
        int q = -1;
        for (int t = std::max(0, tier); t < (int)pyramid.tiers.size() && q < 0; ++t) {
            q = poolFor(move, t, team);
            if (q >= 0) tier = t;
        }
        if (q < 0) {
            const int above = nearestTierAbove(move, team, std::min(tier, (int)pyramid.tiers.size()));
            if (above >= 0) q = poolFor(move, above, team), tier = above;
        }
        if (q >= 0) pyramid.pools[q].teams.push_back(team);
    }
}

// The move keeps pointers to the career, its pyramid and the ranking, so all three must outlive it
// and career.pyramids must not be resized meanwhile.
void beginMove(PyramidMove& move, Career& career, int index, RankMap& ranks) {
    move.career = &career;
    move.pyramid = &career.pyramids[index];
    move.index = index;
    move.ranks = &ranks;
    regionalPlan(*move.pyramid, career.year);
    fillMaps(move);
}

// Play-offs come after the table decisions so that their results override them. Reserves follow
// once the clubs' tiers are known, and placing comes last because it empties the pool lists.
void decideMoves(PyramidMove& move) {
    for (const Pool& pool : move.pyramid->pools)
        if (!pool.leagueComps.empty() && move.pyramid->validTier(pool.tier)) decidePool(move, pool);
    applyPlayoffs(move);
    keepReservesBelow(move);
    placeSides(move);
}

void movePyramid(Career& career, int pyramidIndex, RankMap& ranks) {
    PyramidMove move;
    beginMove(move, career, pyramidIndex, ranks);
    progressPoint();
    decideMoves(move);
    progressPoint();
    balancePools(move);
}

void applyPyramidSeasonResults(Career& career, int pyramidIndex) {
    if (pyramidIndex < 0 || pyramidIndex >= (int)career.pyramids.size()) return;
    RankMap ranks;
    movePyramid(career, pyramidIndex, ranks);
}
