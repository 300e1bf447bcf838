// The two narrower careers: a club career that follows chosen clubs through
// the European cups only, and a career of one competition the player defines
// (also the start of the legends and continents modes).
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "career/career.h"
#include "career/international/intl.h"
#include "world/rng.h"
#include "world/world.h"

void Career::newEuroCareer(const std::vector<int32_t>& clubs, int startYear) {
    coachMode = false;
    newClubCareer(clubs.empty() ? 0 : clubs[0], startYear);
    euroOnly = true;
    season.controlledTeams = clubs;
    manager.managerMode = 0;
    manager.noSacking = 1;
    computeEuro(*this, false);
    startSeason();
}

namespace {

// Shuffles a list on g_rng: from the last position down to 1, element i
// swaps with element next() mod (i + 1).
template <typename T>
void shuffleList(std::vector<T>& list) {
    for (size_t i = list.size(); i-- > 1;) std::swap(list[i], list[g_rng.next() % (i + 1)]);
}

// Smallest power of two not below n (1 for n <= 1).
int powerOfTwoAtLeast(int n) {
    int p = 1;
    while (p < n) p *= 2;
    return p;
}

// A league of every entrant, its matchdays spread from week 1.
void customLeague(Competition& comp, const CustomCompDef& def, const std::vector<int32_t>& entrants) {
    comp.format = FMT_LEAGUE;
    const int meetings = std::clamp(def.legs, 1, 4);
    const int n = (int)entrants.size();
    const double span = std::clamp(meetings * (n - 1) * 0.9, 10.0, 40.0);
    comp.setupLeague(entrants, meetings, 1.0, 1.0 + span, 1);
}

// A knock-out cup: the field brought to a power of two by byes for the first
// (best rated, when seeded) entrants, the rest paired at random.
void customKnockout(Competition& comp, const CustomCompDef& def, std::vector<int32_t> entrants, int koLegs,
                    int finalLegs) {
    comp.format = FMT_LADDER;
    comp.paramC = 1;
    const int n = (int)entrants.size();
    const int size = powerOfTwoAtLeast(n);
    const int byes = size - n;
    int rounds = 0;
    while ((1 << rounds) < size) ++rounds;
    for (int i = 0; i < 10; ++i) {
        comp.stageLegs.push_back(i == rounds - 1 ? finalLegs : koLegs);
        comp.stageDates.push_back(2.0 + 5.0 * i);
    }
    if (def.seeded)
        std::stable_sort(entrants.begin(), entrants.end(), [](int32_t a, int32_t b) {
            const float sa = g_world.validTeam(a) ? g_world.teams[a].strength : 0.0f;
            const float sb = g_world.validTeam(b) ? g_world.teams[b].strength : 0.0f;
            return sa > sb;
        });
    std::vector<Pairing> ties;
    for (int i = 0; i < byes && i < n; ++i) ties.push_back({entrants[i], -1});
    std::vector<int32_t> drawn(entrants.begin() + std::min(byes, n), entrants.end());
    shuffleList(drawn);
    for (size_t i = 0; i < drawn.size(); i += 2) ties.push_back({drawn[i], i + 1 < drawn.size() ? drawn[i + 1] : -1});
    if (ties.size() >= 2) shuffleList(ties);
    const int legs = rounds == 1 ? finalLegs : koLegs;
    comp.addKOStage(ties, legs, 2.0, koName(size), rounds == 1 && finalLegs == 1);
}

// Groups, then a knock-out phase of the first one or two of each group and
// possibly the best thirds.
void customGroups(Competition& comp, const CustomCompDef& def, const std::vector<int32_t>& entrants, int koLegs,
                  int finalLegs) {
    comp.format = FMT_TOURNAMENT;
    const int meetings = def.legs >= 2 ? 2 : 1;
    const int groupCount = std::max(def.groups, 1);
    std::vector<std::vector<int32_t>> groups;
    if (def.seeded) {
        groups = potGroups(entrants, groupCount, -1);
    } else {
        groups.resize(groupCount);
        for (size_t i = 0; i < entrants.size(); ++i) groups[i % groupCount].push_back(entrants[i]);
    }
    size_t largest = 0;
    for (const std::vector<int32_t>& g : groups) largest = std::max(largest, g.size());
    const int s = (int)largest;
    const int matchdays = std::max((s % 2 == 0 ? s - 1 : s) * meetings, 1);
    std::vector<double> dates;
    for (int i = 0; i < matchdays; ++i) dates.push_back(1.0 + 3.0 * i);
    comp.addGroupStage(groups, meetings, dates, "Phase de groupes");

    comp.groupQualifiers = def.qualifiers >= 2 ? 2 : 1;
    comp.bestThirds = 0;
    if (def.bestThirds && comp.groupQualifiers == 2)
        comp.bestThirds = std::min(groupCount, powerOfTwoAtLeast(2 * groupCount) - 2 * groupCount);
    const double start = 3.0 * matchdays + 3.0;
    for (int i = 0; i < 6; ++i) comp.stageDates.push_back(start + 4.0 * i);
    comp.stageLegs = {koLegs, finalLegs};
    comp.hostTeam = -1;
}

// A regular season of every entrant in one table, then play-offs of its best.
void customSeasonAndPlayoffs(Competition& comp, const CustomCompDef& def, const std::vector<int32_t>& entrants,
                             int koLegs, int finalLegs) {
    comp.format = FMT_TOURNAMENT;
    const int meetings = def.legs >= 2 ? 2 : 1;
    const int n = (int)entrants.size();
    int size = 2;
    if (n >= 4) size = std::min(n / 2 * 2, def.qualifiers >= 8 ? 8 : def.qualifiers >= 4 ? 4 : 2);
    comp.groupQualifiers = size;
    comp.bestThirds = 0;
    int matchdays = n % 2 == 0 ? n - 1 : n;
    if (meetings == 2) matchdays *= 2;
    std::vector<double> dates;
    for (int i = 0; i < std::max(matchdays, 1); ++i) dates.push_back(1.0 + i);
    comp.addGroupStage({entrants}, meetings, dates, "Saison régulière");
    const double start = matchdays + 3.0;
    for (int i = 0; i < 6; ++i) comp.stageDates.push_back(start + 3.0 * i);
    comp.stageLegs = {koLegs, finalLegs};
    if (size == 8)
        comp.stageNames = {"Play-offs - quarts de finale", "Play-offs - demi-finales", "Play-offs - finale"};
    else if (size == 4)
        comp.stageNames = {"Play-offs - demi-finales", "Play-offs - finale"};
    else
        comp.stageNames = {"Play-offs - finale"};
    comp.hostTeam = -1;
}

}  // namespace

void Career::newCustom(const CustomCompDef& def, const std::vector<int32_t>& controlled) {
    mode = MODE_CUSTOM;
    resetV7();
    customDef = def;

    season = Season();
    season.controlledTeams = controlled;
    season.spare = 2;
    year = 2026;
    seasonSummaries.clear();

    Competition comp;
    comp.name = def.name.empty() ? std::string("Tournoi personnalisé") : def.name;
    comp.shortName = comp.name;
    comp.contextId = CUSTOM_COMPETITION_ID;
    comp.pointsWin = def.winPoints == 2 ? 2 : 3;
    comp.tieBreak = def.tieBreak == 1 ? 3 : def.tieBreak == 2 ? 4 : 0;
    comp.awayGoalsRule = def.awayGoals;
    comp.thirdPlaceMatch = def.thirdPlace;
    comp.cardsPerBan = def.yellowBan > 0 ? def.yellowBan : 99;
    const int koLegs = def.koLegs >= 2 ? 2 : 1;
    const int finalLegs = def.finalLegs >= 2 ? 2 : 1;
    comp.neutralFinal = def.finalLegs < 2;

    std::vector<int32_t> entrants = def.teams;
    shuffleList(entrants);
    switch (def.format) {
        case 0: customLeague(comp, def, entrants); break;
        case 1: customKnockout(comp, def, entrants, koLegs, finalLegs); break;
        case 2: customGroups(comp, def, entrants, koLegs, finalLegs); break;
        default: customSeasonAndPlayoffs(comp, def, entrants, koLegs, finalLegs); break;
    }
    addComp(season, std::move(comp));
}
