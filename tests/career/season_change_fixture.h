// Finished leagues on hand-made pyramids, for the tests of the season change.
#pragma once

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "career/career.h"
#include "competition/competition.h"
#include "tests/career/pyramid_fixture.h"

// A finished one-group league whose final order is `order`: every side beats
// the sides listed after it, except the pairs of `draws`, which draw.
inline Competition finishedLeague(const std::vector<int32_t>& order, const std::string& name = "Ligue test",
                                  const std::set<std::pair<int32_t, int32_t>>& draws = {}) {
    Competition c;
    c.name = name;
    c.kind = 1;
    c.setupLeague(order, 1, 1.0, 10.0, 1);
    auto place = [&order](int32_t t) { return std::find(order.begin(), order.end(), t) - order.begin(); };
    for (MatchRes& m : c.matches) {
        const bool draw = draws.count({std::min(m.home, m.away), std::max(m.home, m.away)}) > 0;
        m.played = 1;
        m.homeGoals = draw ? 1 : place(m.home) < place(m.away) ? 1 : 0;
        m.awayGoals = draw ? 1 : place(m.home) < place(m.away) ? 0 : 1;
    }
    c.finalOrder = order;
    c.finished = true;
    c.winner = order.empty() ? -1 : order[0];
    return c;
}

// Appends a pool of those groups whose leagues finished in the groups'
// order, registered in g_career's season; returns the pool's index.
inline int addLeaguePool(Pyramid& p, int tier, int key, const std::vector<std::vector<int32_t>>& groups,
                         const std::set<std::pair<int32_t, int32_t>>& draws = {}) {
    const int q = addPool(p, tier, key, groups);
    Pool& pool = p.pools[q];
    pool.groupSize = groups.empty() ? 1 : std::max<int>(1, (int)groups[0].size());
    for (const auto& group : groups) {
        g_career.season.competitions.push_back(finishedLeague(group, "Ligue " + std::to_string(tier), draws));
        pool.leagueComps.push_back((int32_t)g_career.season.competitions.size() - 1);
    }
    return q;
}

// The pool of the pyramid whose team list holds the team, -1 none.
inline int poolOf(const Pyramid& p, int team) {
    for (int q = 0; q < (int)p.pools.size(); ++q)
        if (std::find(p.pools[q].teams.begin(), p.pools[q].teams.end(), team) != p.pools[q].teams.end()) return q;
    return -1;
}

inline int tierIn(const Pyramid& p, int team) {
    const int q = poolOf(p, team);
    return q < 0 ? -1 : p.pools[q].tier;
}

inline bool hasLine(const std::vector<std::string>& lines, const std::string& text) {
    return std::find(lines.begin(), lines.end(), text) != lines.end();
}

inline bool hasLineContaining(const std::vector<std::string>& lines, const std::string& part) {
    for (const std::string& line : lines)
        if (line.find(part) != std::string::npos) return true;
    return false;
}
