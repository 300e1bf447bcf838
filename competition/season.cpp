#include "competition/season.h"

#include "career/career.h"
#include "world/world.h"

bool clubFirstSeason(int team) {
    if (!g_world.validTeam(team) || g_career.clubDebuts.empty()) return false;
    const int parent = g_world.teams[team].parent;
    for (const auto& [club, year] : g_career.clubDebuts)
        if (year == g_career.year && (club == team || (parent >= 0 && club == parent))) return true;
    return false;
}

bool Season::isCareerSeason() const {
    return this == &g_career.season;
}

int Competition::stageOfMatch(int match) const {
    for (int s = (int)stages.size() - 1; s >= 0; --s)
        for (const Round& r : stages[s].rounds)
            for (int32_t m : r.matches)
                if (m == match) return s;
    return -1;
}
