// The league competitions of the pyramids: one league per group of every pool
// of every career pyramid, with its division's rules and the calendar of its
// kind of pyramid.
#include <algorithm>
#include <cstdio>

#include "career/career.h"
#include "career/modes/women.h"
#include "platform/progress.h"
#include "world/groups.h"
#include "world/world.h"

namespace {

struct LeagueCalendar {
    double firstDate;
    double lastDate;
    int cardsPerBan;
};

bool isYouthKey(const std::string& key) {
    return key == "U19" || key == "U17" || key == "U15";
}

// First and last matchday (season weeks) and the yellow cards that make a ban,
// by kind of pyramid and division (tier 0 the top).
LeagueCalendar leagueCalendar(const Pyramid& pyramid, int tier, size_t groupSize) {
    if (pyramid.key == "FRA") {   // the French senior pyramid and the overseas ones
        if (tier <= 2) return {1, 40, 3};
        return {2, groupSize >= 11 ? 38.0 : 36.0, 3};
    }
    if (isYouthKey(pyramid.key)) return {3, tier == 0 ? 35.0 : 36.0, 3};
    if (isWomenPyramid(pyramid)) {
        if (pyramid.key == "F:FRA") return {2, tier == 0 ? 36.0 : 38.0, 3};
        return {2, 38, 5};
    }
    return {1, 40, 5};
}

// The league of group `group` of pool `poolIndex` of pyramid `pyramidIndex`,
// built but not registered.
Competition makeLeague(const Pyramid& pyramid, int pyramidIndex, int poolIndex, int group) {
    const Pool& pool = pyramid.pools[poolIndex];
    const TierConf& tier = pyramid.tiers[pool.tier];
    const std::vector<int32_t>& teams = pool.groups[group];

    Competition c;
    c.name = poolLabel(pyramid, pool, group);
    c.shortName = tier.name;
    c.kind = 1;
    c.tieBreak = tier.tieBreak;
    c.contextId = pyramidIndex * 100000 + poolIndex * 100 + group;
    c.pointsWin = std::clamp(tier.winPoints, -10, 20);
    c.pointsDraw = std::clamp(tier.drawPoints, -10, 20);
    c.pointsLoss = std::clamp(tier.lossPoints, -10, 20);
    c.pointsSpare = std::clamp(tier.forfeitPoints, -20, 20);   // the forfeit points
    const LeagueCalendar calendar = leagueCalendar(pyramid, pool.tier, teams.size());
    c.cardsPerBan = calendar.cardsPerBan;
    c.setupLeague(teams, std::clamp(tier.meetings, 1, 4), calendar.firstDate, calendar.lastDate, 1);

    // A group of one team or none has nothing to play: its league is over
    // before it starts, ranking its team (if any) first.
    if (teams.size() < 2) {
        c.finished = true;
        c.finalOrder = teams;
        for (Stage& stage : c.stages) stage.finished = true;
    }
    return c;
}

// A division of fewer than two clubs in all plays no league: it is named for
// the season-start page, and its club goes where a club no edit places goes,
// to the bottom division of the pyramid, into a pool of it that plays (its
// area's first). A club of a bottom division left out stays: no division
// lies under it.
void placeLoneClubs(Pyramid& pyramid, std::vector<std::string>& leftOut) {
    const int tiers = (int)pyramid.tiers.size();
    std::vector<size_t> clubs(tiers, 0);
    std::vector<char> pools(tiers, 0);
    for (const Pool& pool : pyramid.pools)
        if (pyramid.validTier(pool.tier)) clubs[pool.tier] += pool.teams.size(), pools[pool.tier] = 1;
    const auto plays = [&](int q) {
        const Pool& pool = pyramid.pools[q];
        return pyramid.validTier(pool.tier) && clubs[pool.tier] >= 2 && pool.teams.size() >= 2;
    };
    bool moved = false;
    for (int q = 0; q < (int)pyramid.pools.size(); ++q) {
        Pool& pool = pyramid.pools[q];
        if (!pyramid.validTier(pool.tier) || clubs[pool.tier] >= 2) continue;
        for (int32_t team : std::vector<int32_t>(pool.teams)) {
            int target = -1;
            const int t = tiers - 1;
            const int own = pyramid.poolIndex(t, pyramid.keyFor(t, team));
            if (own >= 0 && own != q && plays(own)) target = own;
            for (int other = 0; other < (int)pyramid.pools.size() && target < 0; ++other)
                if (other != q && pyramid.pools[other].tier == t && plays(other)) target = other;
            if (target < 0) continue;
            std::erase(pool.teams, team);
            pyramid.pools[target].teams.push_back(team);
            if (g_world.validTeam(team)) g_world.teams[team].baseTier = pyramid.pools[target].tier;
            moved = true;
        }
    }
    if (moved) formGroups(pyramid, g_world);
    for (int t = 0; t < tiers; ++t)
        if (pools[t] && clubs[t] < 2) leftOut.push_back(pyramid.tiers[t].name);
}

}  // namespace

void Career::startLeagues() {
    leftOutDivisions.clear();
    for (int p = 0; p < (int)pyramids.size(); ++p) {
        Pyramid& pyramid = pyramids[p];
        if (!euroOnly) placeLoneClubs(pyramid, leftOutDivisions);
        for (int q = 0; q < (int)pyramid.pools.size(); ++q) {
            pyramid.pools[q].leagueComps.clear();
            if (euroOnly) continue;
            // An edited pool whose division does not exist plays no league, nor
            // one the competition editor left with a single club (as one left
            // with none): its groups keep their places in the list.
            const bool validTier = pyramid.validTier(pyramid.pools[q].tier);
            const bool tooFew = validTier && pyramid.pools[q].teams.size() < 2 && !pyramid.pools[q].groups.empty();
            if (tooFew)
                std::fprintf(stderr, "SEASON: %s has fewer than two clubs and is left out of the season\n",
                             poolLabel(pyramid, pyramid.pools[q], 0).c_str());
            for (int g = 0; g < (int)pyramid.pools[q].groups.size(); ++g) {
                const int index = validTier && !tooFew ? addComp(season, makeLeague(pyramid, p, q, g)) : -1;
                pyramid.pools[q].leagueComps.push_back(index);
            }
            progressPoint();
        }
    }
}
