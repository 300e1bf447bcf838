// The ends of the French youth competitions: the national U17 and U19 final
// phases once every group of their national pool is over, and their
// champions; the U19 continental cup's groups after its preliminary round and
// its winner; the national phase of the Coupe Tolmière after its regional
// rounds, and its winner.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "career/career.h"
#include "career/honours.h"
#include "world/text.h"
#include "world/world.h"

namespace {

bool listed(const std::vector<int32_t>& list, int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

const char* const TOLMIERE_ROUND_NAMES[] = {"1er tour fédéral", "32es de finale", "16es de finale", "8es de finale",
                                            "Quarts de finale", "Demi-finales", "Finale"};
const double TOLMIERE_LATER_DATES[] = {22, 25, 28, 31.5, 35, 39.5};

// The final phase of a national youth category: quarter-finals pairing each
// group's winner with the next group's runner-up, semi-finals and a final,
// each one match, the final on neutral ground.
Competition finalPhase(const std::string& label, int kind, const std::vector<Pairing>& pairs, double date) {
    Competition comp;
    comp.name = "Championnat National " + label + " - phase finale";
    comp.shortName = "National " + label + " (finale)";
    comp.format = FMT_LADDER;
    comp.meetings = 2;
    comp.kind = kind;
    comp.paramC = 1;
    comp.neutralFinal = true;
    comp.stageNames = {"Quarts de finale", "Demi-finales", "Finale"};
    comp.stageDates = {date, date + 1, date + 2};
    comp.stageLegs = {1, 1, 1};
    comp.addKOStage(pairs, 1, date, "Quarts de finale", false);
    return comp;
}

}  // namespace

// Step A of a category: true when the competition is a group league of the
// national pool of pyramid p, taken over here whatever follows; once every
// group is over, the final phase is made (at most once: `finalComp`).
static bool takeOverNationalGroup(Career& career, int c, int p, const char* label, int kind, int32_t& finalComp) {
    if (p < 0 || finalComp != -1) return false;
    const Competition& comp = career.season.competitions[c];
    if (comp.format != FMT_LEAGUE || comp.contextId < 0 || comp.contextId / 100000 != p) return false;
    const Pyramid& pyramid = career.pyramids[p];
    const int q = pyramid.poolIndex(0, 0);
    if (q < 0 || !listed(pyramid.pools[q].leagueComps, c)) return false;

    std::vector<std::vector<int32_t>> ranked;
    for (int32_t group : pyramid.pools[q].leagueComps) {
        if (group < 0 || group >= (int)career.season.competitions.size()) continue;
        const Competition& league = career.season.competitions[group];
        if (!league.finished) return true;
        ranked.push_back(league.finalOrder);
    }
    const int groups = (int)ranked.size();
    std::vector<Pairing> pairs;
    for (int k = 0; k < groups; ++k) {
        const std::vector<int32_t>& next = ranked[(k + 1) % groups];
        if (!ranked[k].empty() && next.size() >= 2) pairs.push_back({ranked[k][0], next[1]});
    }
    if (pairs.size() < 2) return true;

    const double date = std::max(career.season.date + 0.4, 36.3);
    finalComp = addComp(career.season, finalPhase(label, kind, pairs, date));
    career.season.news.push_back(std::string("National ") + label +
                                 " : la phase finale oppose les deux premiers de chaque poule (quarts, demies et "
                                 "finale en matchs secs).");
    return true;
}

// The national phase of the Coupe Tolmière: the regional qualifiers and the
// clubs of the top U19 division.
static void startTolmiereNational(Career& career, int u19) {
    for (int32_t index : career.u19CupRegionalComps)
        if (index >= 0 && index < (int)career.season.competitions.size() &&
            !career.season.competitions[index].finished)
            return;
    std::vector<int32_t> entrants;
    for (int32_t index : career.u19CupRegionalComps) {
        if (index < 0 || index >= (int)career.season.competitions.size()) continue;
        const std::vector<int32_t>& through = career.season.competitions[index].finalOrder;
        entrants.insert(entrants.end(), through.begin(), through.end());
    }
    for (const Pool& pool : career.pyramids[u19].pools)
        if (pool.tier == 0) entrants.insert(entrants.end(), pool.teams.begin(), pool.teams.end());

    Competition cup;
    cup.name = "Coupe Tolmière";
    cup.shortName = "Tolmière";
    cup.format = FMT_CUP;
    cup.meetings = 2;
    cup.kind = 15;
    cup.neutralFinal = true;
    cup.regionalDraw = true;
    cup.paramA = 1;
    cup.lowerTierHosts = 1;
    cup.stageNames.assign(std::begin(TOLMIERE_ROUND_NAMES), std::end(TOLMIERE_ROUND_NAMES));
    cup.stageDates = {std::max(career.season.date + 0.5, 18.0)};
    cup.stageDates.insert(cup.stageDates.end(), std::begin(TOLMIERE_LATER_DATES), std::end(TOLMIERE_LATER_DATES));
    cup.roundSurvivors = {64, 32, 16, 8, 4, 2, 1};
    cup.entrants = {entrants};

    const int index = addComp(career.season, std::move(cup));
    career.season.competitions[index].cupRound(0, entrants);
    career.u19CupComp = index;
    career.season.news.push_back(
        "Coupe Tolmière : début de la phase nationale avec l'entrée des clubs du National U19.");
}

void Career::onU19CompDone(int c) {
    if (c < 0 || c >= (int)season.competitions.size()) return;
    const int32_t w = season.competitions[c].winner;
    const bool winner = g_world.validTeam(w);
    const std::string label = seasonLabel(year);

    if (takeOverNationalGroup(*this, c, u17Pyramid(), "U17", 22, u17FinalComp)) return;
    if (c == u17FinalComp && winner) {
        u17Champion = w;
        addHonour(w, "Champion de France U17 (" + label + ")");
        season.news.push_back(g_world.teams[w].name + " est sacré champion de France U17 !");
        return;
    }
    const int u19 = u19Pyramid();
    if (u19 < 0) return;
    if (takeOverNationalGroup(*this, c, u19, "U19", 19, u19FinalComp)) return;
    if (c == youthUclPrelimComp && youthUclComp == -1) {
        std::vector<int32_t> teams = youthUclEntrants;
        const std::vector<int32_t>& through = season.competitions[c].finalOrder;
        teams.insert(teams.end(), through.begin(), through.end());
        startYouthGroups(teams);
        return;
    }
    if (c == youthUclComp && winner) {
        season.news.push_back(g_world.teams[w].name + " remporte la Ligue des champions U19 !");
        return;
    }
    if (c == u19FinalComp && winner) {
        u19Champion = w;
        addHonour(w, "Champion de France U19 (" + label + ")");
        season.news.push_back(g_world.teams[w].name + " est sacré champion de France U19 !");
        return;
    }
    if (c == u19CupComp && winner) {
        season.news.push_back(g_world.teams[w].name + " remporte la Coupe Tolmière !");
        return;
    }
    if (listed(u19CupRegionalComps, c) && u19CupComp == -1) startTolmiereNational(*this, u19);
}
