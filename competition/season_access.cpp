/*
 * Answers from g_career at the moment of the call and stores nothing, so a returned pointer holds
 * until the competitions vector reallocates.
 */
#include "competition/season_access.h"

#include <functional>

#include "career/career.h"

double currentSeasonDate() {
    return g_career.season.date;
}

const Competition* seasonCompetition(int index) {
    const std::vector<Competition>& comps = g_career.season.competitions;
    if (index < 0 || index >= (int)comps.size()) return nullptr;
    return &comps[index];
}

int seasonCompetitionIndex(const Competition& comp) {
    const std::vector<Competition>& comps = g_career.season.competitions;
    if (comps.empty()) return -1;
    const Competition* p = &comp;
    // std::less orders unrelated pointers too; a plain < need not.
    std::less<const Competition*> before;
    if (before(p, comps.data()) || !before(p, comps.data() + comps.size())) return -1;
    return (int)(p - comps.data());
}
