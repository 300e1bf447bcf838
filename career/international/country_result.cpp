// A country's season outcome for the European places: its top league's order,
// the club that takes its cup place and the cup's beaten finalist.
#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

#include "career/career.h"
#include "career/international/euro_internal.h"
#include "career/international/euro_places.h"
#include "editor/compedit.h"
#include "world/rng.h"
#include "world/world.h"

namespace {

constexpr int EUROPEAN_CUP_PLACE = 2;   // editor cup qualification: the national cup's European place

// A club of the world: a team index below the team count whose team is a club.
bool worldClub(int32_t team) { return g_world.validTeam(team) && g_world.teams[team].kind == 1; }

// The teams ranked by strength plus a uniform number in [-spread, spread)
// drawn for each in list order, highest first, equal values by lower index.
std::vector<int32_t> rankedWithChance(const std::vector<int32_t>& teams, float spread) {
    std::vector<std::pair<float, int32_t>> keyed;
    for (int32_t t : teams) keyed.push_back({g_world.teams[t].strength + (g_rng.uniform() * 2 * spread - spread), t});
    std::sort(keyed.begin(), keyed.end(),
              [](const auto& a, const auto& b) { return std::tie(b.first, a.second) < std::tie(a.first, b.second); });
    std::vector<int32_t> order;
    for (const auto& [value, t] : keyed) order.push_back(t);
    return order;
}

std::vector<int32_t> leagueOrder(const Career& career, const Pool& top, bool finished) {
    if (finished && !top.leagueComps.empty()) {
        const Competition* league = seasonComp(career, top.leagueComps[0]);
        if (league && league->finished) return league->finalOrder;
    }
    if (career.euroOnly) return rankedWithChance(top.teams, 6.0f);
    std::vector<int32_t> order = top.teams;
    sortByRating(order);
    return order;
}

// The country's national cup: the French cup's national phase, else the
// last foreign cup of the pyramid.
const Competition* nationalCup(const Career& career, const std::string& code, int pyramid) {
    if (code == "FRA") return seasonComp(career, career.cdfNationalComp);
    const Competition* cup = nullptr;
    for (int32_t index : career.foreignCupComps)
        if (const Competition* c = seasonComp(career, index); c && c->contextId == pyramid) cup = c;
    return cup;
}

CountryResult pyramidResult(const Career& career, const std::string& code, int p, bool finished) {
    CountryResult result;
    const Pyramid& pyramid = career.pyramids[p];
    const int q = pyramid.poolIndex(0, 0);
    if (q >= 0) result.clubs = leagueOrder(career, pyramid.pools[q], finished);

    const Competition* cup = nationalCup(career, code, p);
    if (finished && cup && g_world.validTeam(cup->winner)) {
        result.cupWinner = cup->winner;
        if (!cup->stages.empty() && cup->stages.back().ties.size() == 1) {
            const Tie& final = cup->stages.back().ties[0];
            result.cupFinalist = final.teamA == cup->winner ? final.teamB : final.teamA;
        }
    } else if (result.clubs.size() >= 4) {
        result.cupWinner = result.clubs[1 + g_rng.next() % 3];
    }
    if (!cupRuleFor(code).europeanPlace) result.cupWinner = result.cupFinalist = -1;

    for (const EditorCupDef& def : g_editorCups) {
        if (!def.active || def.nation != code || def.qualification != EUROPEAN_CUP_PLACE) continue;
        const int32_t winner = editorCupWinner(career, def.id, finished);
        if (winner < 0) continue;
        result.cupWinner = winner;
        result.cupFinalist = -1;
        break;
    }

    result.clubs.erase(std::remove_if(result.clubs.begin(), result.clubs.end(), isReserveSide), result.clubs.end());
    if (isReserveSide(result.cupWinner)) result.cupWinner = -1;
    if (isReserveSide(result.cupFinalist)) result.cupFinalist = -1;
    return result;
}

// The nation's senior first-team clubs of the world, in team order, wherever
// they play (Liechtenstein's play in the Swiss pyramid).
std::vector<int32_t> nationClubs(const std::string& code) {
    std::vector<int32_t> clubs;
    const int nation = World::nationIndex(code.c_str());
    if (nation < 0) return clubs;
    for (int t = 0; t < (int)g_world.teams.size(); ++t) {
        const Team& team = g_world.teams[t];
        if (team.nation == nation && team.kind == 1 && team.parent < 0 && team.category == CAT_SENIOR)
            clubs.push_back(t);
    }
    return clubs;
}

// A country without a career pyramid: its clubs ranked with chance, the cup
// winner among the first four.
CountryResult clubListResult(const std::string& code) {
    CountryResult result;
    const std::vector<int32_t> clubs = nationClubs(code);
    if (clubs.empty()) return result;
    result.clubs = rankedWithChance(clubs, 7.0f);
    const size_t n = result.clubs.size();
    result.cupWinner = n == 1 ? result.clubs[0] : result.clubs[g_rng.next() % std::min<size_t>(n, 4)];
    if (code == "LIE") result.clubs.clear();   // no league places, only the cup's
    return result;
}

}  // namespace

const Competition* seasonComp(const Career& career, int index) {
    const std::vector<Competition>& comps = career.season.competitions;
    return index >= 0 && index < (int)comps.size() ? &comps[index] : nullptr;
}

bool isReserveSide(int32_t team) { return g_world.validTeam(team) && g_world.teams[team].parent >= 0; }

int32_t editorCupWinner(const Career& career, int id, bool finished) {
    if (finished)
        for (int32_t index : career.editorCupComps)
            if (const Competition* cup = seasonComp(career, index);
                cup && cup->kind == KIND_EDITOR_CUP && cup->contextId == id && worldClub(cup->winner))
                return cup->winner;
    const auto kept = career.editorCupWinners.find(id);
    return kept != career.editorCupWinners.end() && worldClub(kept->second) ? kept->second : -1;
}

void sortByRating(std::vector<int32_t>& teams) {
    std::stable_sort(teams.begin(), teams.end(),
                     [](int32_t a, int32_t b) { return g_world.teams[a].strength > g_world.teams[b].strength; });
}

CountryResult countryResult(const Career& career, const std::string& code, bool finished) {
    const int p = seniorPyramidOf(career.pyramids, code.c_str());
    return p >= 0 ? pyramidResult(career, code, p, finished) : clubListResult(code);
}
