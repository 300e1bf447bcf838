// Taking part in a cup by choice: the French cup's regional rounds for the
// clubs of the lowest metropolitan divisions, and the withdrawal of a team
// from a cup (declined entry, exclusion).
#include <algorithm>

#include "career/career.h"

namespace {

// Départemental 1 and below: their clubs enter the French cup only if the user wants it.
constexpr int FIRST_OPTIONAL_TIER = 8;

bool listsTeam(const Competition& comp, int team) {
    for (const std::vector<int32_t>& round : comp.entrants)
        if (std::find(round.begin(), round.end(), team) != round.end()) return true;
    return false;
}

bool playsIn(const MatchRes& m, int team) {
    return m.home == team || m.away == team;
}

}  // namespace

int Career::userCdfComp() const {
    if (mode != MODE_CLUB || euroOnly || userTeam < 0) return -1;
    int p = -1;
    const int tier = tierOfTeam(userTeam, &p);
    if (p < 0 || tier < FIRST_OPTIONAL_TIER) return -1;
    if (pyramids[p].key != "FRA" || pyramids[p].region >= 0) return -1;
    for (int32_t index : cdfRegionalComps) {
        if (index < 0 || index >= (int)season.competitions.size()) continue;
        if (listsTeam(season.competitions[index], userTeam)) return index;
    }
    return -1;
}

bool Career::withdrawFromCup(int c, int team) {
    if (c < 0 || c >= (int)season.competitions.size()) return false;
    Competition& comp = season.competitions[c];
    bool anyPlayed = false;
    for (const MatchRes& m : comp.matches) {
        if (!m.played) continue;
        if (playsIn(m, team)) return false;
        anyPlayed = true;
    }

    bool found = false;
    for (std::vector<int32_t>& round : comp.entrants) {
        auto it = std::find(round.begin(), round.end(), team);
        if (it == round.end()) continue;
        round.erase(it);
        found = true;
    }

    if (!anyPlayed) {
        if (comp.format == FMT_CUP && !comp.entrants.empty()) {
            // Nothing is played yet: the first round is drawn again without the team.
            comp.stages.clear();
            comp.matches.clear();
            comp.events.clear();
            comp.currentStage = 0;
            comp.nextRound = 0;
            comp.deferredStage = -1;
            comp.heldTeams.clear();
            comp.cupRound(0, comp.entrants[0]);
            return found;
        }
        if (!found) return false;
        if (comp.matches.empty()) return true;
    } else if (!found) {
        return false;
    }

    // The draw stands: each of the team's matches still to play is lost 0-3.
    for (MatchRes& m : comp.matches) {
        if (m.played || !playsIn(m, team)) continue;
        m.homeGoals = m.home == team ? 0 : 3;
        m.awayGoals = m.home == team ? 3 : 0;
        m.played = 1;
    }
    return true;
}
