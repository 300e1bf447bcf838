// The French league cup: the clubs of Ligue 3 play the first round, those of
// Ligue 2 join in the second, and the Ligue 1 clubs complete a field of 32 for
// the "16es de finale".
#include <iterator>
#include <utility>

#include "career/career.h"
#include "world/world.h"

namespace {

constexpr int LEAGUE_CUP_ROUNDS = 7;
constexpr int LAST_32 = 32;
const char* const ROUND_NAMES[LEAGUE_CUP_ROUNDS] = {
    "1er tour", "2e tour", "16es de finale", "8es de finale", "Quarts de finale", "Demi-finales", "Finale",
};
constexpr double ROUND_DATES[LEAGUE_CUP_ROUNDS] = {3.2, 8.2, 14.2, 20.2, 24.2, 30.2, 35.2};

}  // namespace

void Career::startLeagueCup() {
    leagueCupComp = -1;
    const int france = seniorPyramid("FRA");
    if (france < 0 || euroOnly || !opts[OPT_LEAGUE_CUP]) return;

    // The first teams of the three national divisions, in pool order.
    std::vector<int32_t> division[3];
    for (const Pool& pool : pyramids[france].pools) {
        if (pool.tier < 0 || pool.tier > 2) continue;
        for (int32_t t : pool.teams)
            if (g_world.validTeam(t) && g_world.teams[t].parent < 0) division[pool.tier].push_back(t);
    }
    const std::vector<int32_t>& ligue1 = division[0];
    const std::vector<int32_t>& ligue2 = division[1];
    const std::vector<int32_t>& ligue3 = division[2];
    if (ligue1.empty() || ligue3.empty()) return;

    Competition comp;
    comp.name = "Coupe de la Ligue";
    comp.shortName = "CdL";
    comp.format = FMT_CUP;
    comp.meetings = 2;
    comp.tieBreak = 0;
    comp.pointsWin = 3;
    comp.pointsDraw = 1;
    comp.pointsLoss = 0;
    comp.kind = KIND_LEAGUE_CUP;
    comp.noReserves = true;
    comp.neutralFinal = true;
    comp.entrants = {ligue3, ligue2, ligue1, {}, {}, {}, {}};
    comp.roundSurvivors = {(int)ligue3.size() / 2, LAST_32 - (int)ligue1.size(), 16, 8, 4, 2, 1};
    comp.stageNames.assign(std::begin(ROUND_NAMES), std::end(ROUND_NAMES));
    comp.stageDates.assign(std::begin(ROUND_DATES), std::end(ROUND_DATES));
    leagueCupComp = addComp(season, std::move(comp));
    season.competitions[leagueCupComp].cupRound(0, ligue3);
}
