// A season of the whole world's leagues: one league competition for every
// group of every pool of every base pyramid, in the career's season. Used by
// the whole-season test and benchmark; the caller builds the world first.
#pragma once

#include "career/career.h"
#include "competition/competition.h"
#include "world/pyramid.h"

// Fills g_career's pyramids and season from g_basePyramids, as a running club
// career; returns the number of league competitions made.
inline int addBaseLeagues() {
    g_careerActive = true;
    g_career.pyramids = g_basePyramids;
    g_career.season = Season();
    int made = 0;
    for (Pyramid& pyramid : g_career.pyramids) {
        for (Pool& pool : pyramid.pools) {
            if (!pyramid.validTier(pool.tier)) continue;
            const TierConf& tier = pyramid.tiers[pool.tier];
            std::vector<std::vector<int32_t>> groups = pool.groups;
            if (groups.empty()) groups.push_back(pool.teams);
            pool.leagueComps.clear();
            for (int g = 0; g < (int)groups.size(); ++g) {
                if (groups[g].size() < 2) continue;
                Competition c;
                c.name = poolLabel(pyramid, pool, groups.size() > 1 ? g : -1);
                c.shortName = c.name;
                c.kind = 1;
                c.tieBreak = tier.tieBreak;
                c.pointsWin = tier.winPoints;
                c.pointsDraw = tier.drawPoints;
                c.pointsLoss = tier.lossPoints;
                c.setupLeague(groups[g], tier.meetings, 1.0, 40.0, 1);
                pool.leagueComps.push_back((int32_t)g_career.season.competitions.size());
                g_career.season.competitions.push_back(std::move(c));
                ++made;
            }
        }
    }
    return made;
}
