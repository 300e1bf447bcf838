// The three departmental cups of the Marne: the main cup of the district's
// clubs from Régional 1 to Départemental 4, and the two consolation cups of
// the departmental clubs beaten in its first four rounds. Each round is drawn
// when the previous one ends, by the rules of these cups: departmental clubs
// start three rounds before the regional ones, clubs still in the French cup
// or the Grand Est cup skip the early rounds, in the main cup a club two
// divisions below its opponent plays at home, in the consolation cups byes go
// first to clubs that have had none, a club that hosted its last two matches
// plays away against one that has not, and an odd field can be evened out by
// a single balancing match.
//
// Draw state kept with each cup: its waiting list in `heldTeams`, the rounds
// whose entrants have joined a draw in `readyStages` (one bit per round), the
// clubs already exempted in `extraTeams`, the main cup's places after its
// first three rounds in `roundSurvivors`, and the next round to draw in
// `nextRound` (the last drawn round is nextRound - 1).
#include "career/modes/departmental_cups.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "career/career.h"
#include "competition/comp_internal.h"
#include "world/geography.h"
#include "world/rng.h"
#include "world/text.h"
#include "world/world.h"

namespace {

constexpr int MAIN_CUP = 0;
constexpr int KIND_DISTRICT_CUP = 5;
constexpr int MAIN_ROUNDS = 9;
constexpr int CONSOLATION_ROUNDS = 8;
constexpr int LAST_REGIONAL_TIER = 7;        // Régional 3; lower tiers are departmental
constexpr int FIRST_REGIONAL_ROUND = 3;      // Tour 4: where the regional clubs come in
constexpr int REINSTATING_ROUNDS = 4;        // main-cup rounds whose departmental losers are reinstated
constexpr int EXEMPTING_ROUNDS = 5;          // main-cup rounds a club still in another cup skips
constexpr int CONSOLATION_ALL_PLAY = 5;      // consolation rounds from which everybody plays
constexpr int GRAND_EST = 5;                 // region of the Marne's regional cup
constexpr double DAY = 1.0 / 7.0;

const char* const TITLES[3] = {"Coupe de la Marne Vignes - Challenge des Coteaux", "Coupe de la Marne D1/D2",
                               "Coupe de la Marne D3/D4"};
const char* const SHORT_NAMES[3] = {"Marne Vignes", "Marne D1/D2", "Marne D3/D4"};
const char* const FINAL_VENUE = "Stade municipal, Reims (site choisi dans la simulation)";

struct DayMonth {
    int day;
    int month;
};
// The main cup's round days; the consolation cups play the last eight.
constexpr DayMonth MAIN_DAYS[MAIN_ROUNDS] = {{30, 8}, {13, 9}, {11, 10}, {29, 11}, {14, 2},
                                             {7, 3},  {29, 3}, {25, 4},  {16, 5}};

int lastRound(int part) { return part == MAIN_CUP ? MAIN_ROUNDS - 1 : CONSOLATION_ROUNDS - 1; }

int ceilHalf(int n) { return (n + 1) / 2; }

bool isLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// A day of the season starting in `year` in weeks from its week 0, the first
// Monday on or after 1 August.
double seasonDate(int year, DayMonth when) {
    static constexpr int FROM_AUGUST[12] = {31, 30, 31, 30, 31, 31, 28, 31, 30, 31, 30, 31};
    const int months = (when.month + 4) % 12;   // whole months since 1 August
    int days = when.day - 1;
    for (int m = 0; m < months; ++m) days += m == 6 && isLeap(year + 1) ? 29 : FROM_AUGUST[m];
    const int sundayBased = (year + year / 4 - year / 100 + year / 400 + 2) % 7;   // weekday of 1 August
    const int mondayBased = (sundayBased + 6) % 7;
    const int toMonday = (7 - mondayBased) % 7;
    return (double)(days - toMonday) / 7.0;
}

std::vector<std::string> roundNames(int part) {
    const int rounds = part == MAIN_CUP ? MAIN_ROUNDS : CONSOLATION_ROUNDS;
    std::vector<std::string> names;
    for (int r = 0; r < rounds - 3; ++r) names.push_back(fmt("Tour %d", r + 1));
    if (part == MAIN_CUP) names[4] = "16es de finale", names[5] = "8es de finale";
    for (const char* end : {"Quarts de finale", "Demi-finales", "Finale"}) names.push_back(end);
    return names;
}

Competition marneCup(int part, int district, int year) {
    Competition cup;
    cup.name = TITLES[part];
    cup.shortName = SHORT_NAMES[part];
    cup.format = FMT_CUP;
    cup.kind = KIND_DISTRICT_CUP;
    cup.contextId = district;
    cup.stageNames = roundNames(part);
    const int rounds = (int)cup.stageNames.size();
    for (int r = 0; r < rounds; ++r) cup.stageDates.push_back(seasonDate(year, MAIN_DAYS[MAIN_ROUNDS - rounds + r]));
    cup.stageLegs.assign(rounds, 1);
    cup.entrants.assign(rounds, {});
    return cup;
}

int tierOf(int32_t team) { return g_career.tierOfTeam(team); }

bool listed(const std::vector<int32_t>& list, int32_t team) {
    return std::find(list.begin(), list.end(), team) != list.end();
}

// Whether the club is still in the French cup (a regional phase or the
// national phase) or in the Grand Est regional cup.
bool inAnotherCup(int32_t club) {
    const std::vector<Competition>& comps = g_career.season.competitions;
    auto alive = [&](int index) { return index >= 0 && index < (int)comps.size() && aliveIn(comps[index], club); };
    for (int32_t index : g_career.cdfRegionalComps)
        if (alive(index)) return true;
    if (alive(g_career.cdfNationalComp)) return true;
    for (int32_t index : g_career.regionalCupComps)
        if (index >= 0 && index < (int)comps.size() && comps[index].contextId == GRAND_EST && alive(index))
            return true;
    return false;
}

// The club's home matches in the cup counted from its latest stage back to
// its last away match; stages it did not play, or passed on a bye, count for
// nothing.
int homeStreak(const Competition& cup, int32_t club) {
    int streak = 0;
    for (int s = (int)cup.stages.size() - 1; s >= 0; --s) {
        for (const Tie& tie : cup.stages[s].ties) {
            if (tie.teamB < 0) continue;
            if (tie.teamA == club) ++streak;
            else if (tie.teamB == club) return streak;
        }
    }
    return streak;
}

// Who hosts a drawn tie: the first drawn, unless the cup's rule gives the
// match to the second.
Pairing hostFirst(const Competition& cup, int part, int32_t first, int32_t second) {
    bool swap;
    if (part == MAIN_CUP) {
        const int a = tierOf(first), b = tierOf(second);
        swap = a >= 0 && b >= 0 && b >= a + 2;
    } else {
        swap = homeStreak(cup, first) >= 2 && homeStreak(cup, second) < 2;
    }
    return swap ? Pairing{second, first} : Pairing{first, second};
}

// The consolation cups of the season that the main cup feeds.
std::vector<int> consolationCups(const Competition& main) {
    std::vector<int> found;
    const std::vector<Competition>& comps = g_career.season.competitions;
    for (int32_t index : g_career.districtCupComps) {
        if (index < 0 || index >= (int)comps.size() || &comps[index] == &main) continue;
        const int part = marneCupPart(comps[index]);
        if (part > MAIN_CUP && comps[index].startYear == main.startYear) found.push_back(index);
    }
    return found;
}

// The departmental losers of the main cup's round `round` join the
// consolation cup of their level at its round of the same index.
void reinstateLosers(const Competition& main, int round) {
    if (main.currentStage < 0 || main.currentStage >= (int)main.stages.size()) return;
    std::vector<Competition>& comps = g_career.season.competitions;
    const std::vector<int> consolations = consolationCups(main);
    for (const Tie& tie : main.stages[main.currentStage].ties) {
        if (tie.teamB < 0 || tie.winner < 0) continue;
        const int32_t loser = tie.winner == tie.teamA ? tie.teamB : tie.teamA;
        const int tier = tierOf(loser);
        const int part = tier == 8 || tier == 9 ? 1 : tier == 10 || tier == 11 ? 2 : -1;
        for (int index : consolations) {
            Competition& cup = comps[index];
            if (marneCupPart(cup) != part || round >= (int)cup.entrants.size()) continue;
            cup.entrants[round].push_back(loser);
            g_career.season.news.push_back(g_world.teams[loser].name + " est repêchée en " + cup.name + ".");
        }
    }
}

}  // namespace

int marneCupPart(const Competition& comp) {
    if (comp.kind != KIND_DISTRICT_CUP || comp.contextId < 0 || comp.contextId != districtIndex("Marne")) return -1;
    for (int part = 0; part < 3; ++part)
        if (comp.shortName == SHORT_NAMES[part]) return part;
    return -1;
}

void createMarneCups(Career& career, const std::vector<int32_t>& clubs) {
    const int district = districtIndex("Marne");
    if (clubs.size() < 4 || district < 0) return;
    std::vector<int32_t> early, regional;
    for (int32_t club : clubs)
        (career.tierOfTeam(club) > LAST_REGIONAL_TIER || clubFirstSeason(club) ? early : regional).push_back(club);

    int main = -1;
    for (int part = 0; part < 3; ++part) {
        Competition cup = marneCup(part, district, career.year);
        if (part == MAIN_CUP) {
            cup.entrants[0] = early;
            cup.entrants[FIRST_REGIONAL_ROUND] = regional;
            const int L = (int)early.size(), H = (int)regional.size();
            const int d = std::max(32 - H, 8);
            cup.roundSurvivors = {std::max(3 * (L + 1) / 4, d), std::max(ceilHalf(L), d), d};
        }
        const int index = addCompPublic(career.season, std::move(cup));
        career.districtCupComps.push_back(index);
        career.finalVenues[index] = FINAL_VENUE;
        if (part == MAIN_CUP) main = index;
    }
    marneDraw(career.season.competitions[main], 0, {});
}

void marneDraw(Competition& cup, int round, const std::vector<int32_t>& winners) {
    const int part = marneCupPart(cup);
    if (part < 0 || round < 0) return;
    noteCompetitionChange(cup);

    std::vector<int32_t> pool = winners;
    pool.insert(pool.end(), cup.heldTeams.begin(), cup.heldTeams.end());
    cup.heldTeams.clear();
    if (round < (int)cup.entrants.size() && !(cup.readyStages & (1 << round))) {
        pool.insert(pool.end(), cup.entrants[round].begin(), cup.entrants[round].end());
        cup.readyStages |= 1 << round;
    }
    std::sort(pool.begin(), pool.end());
    pool.erase(std::unique(pool.begin(), pool.end()), pool.end());
    g_rng.shuffle(pool);

    const int last = lastRound(part);
    if (round > last) {
        cup.finalOrder = pool;
        cup.finished = true;
        cup.winner = pool.empty() ? -1 : pool[0];
        return;
    }
    const int n = (int)pool.size();
    int target;
    if (part == MAIN_CUP) target = round < FIRST_REGIONAL_ROUND ? std::max(plannedOr(cup.roundSurvivors, round, 1), 1)
                                                                : 1 << (last - round);
    else target = round < CONSOLATION_ALL_PLAY ? std::max(ceilHalf(n), 8) : 1 << (last - round);
    // A final drawn again (see marneStageFinished) is played a week after the last one.
    double date = plannedOr(cup.stageDates, round, latestRoundDate(cup) + 1.0);
    if (!cup.stages.empty() && date <= latestRoundDate(cup)) date = latestRoundDate(cup) + 1.0;
    const std::string name = plannedOr(cup.stageNames, round, std::string("Tour"));
    auto exempted = [&cup](int32_t t) { return listed(cup.extraTeams, t); };

    // An odd consolation field that cannot give its byes: two clubs play a
    // balancing match the day before, and the round is drawn again after it.
    if (part != MAIN_CUP && n % 2 == 1 && n >= 3 &&
        (round >= CONSOLATION_ALL_PLAY ||
         std::all_of(pool.begin(), pool.end(), [&](int32_t t) { return clubFirstSeason(t) || exempted(t); }))) {
        cup.heldTeams.assign(pool.begin() + 2, pool.end());
        cup.nextRound = round;
        cup.currentStage = (int32_t)cup.stages.size();
        cup.addKOStage({hostFirst(cup, part, pool[0], pool[1])}, 1, date - DAY, BALANCING_MATCH, false);
        return;
    }

    std::vector<int32_t> players, exempt;
    for (int32_t t : pool) {
        const bool skips = part == MAIN_CUP && round < EXEMPTING_ROUNDS && !clubFirstSeason(t) && inAnotherCup(t);
        (skips ? exempt : players).push_back(t);
    }
    int ties = std::min((int)players.size() / 2, n - target);
    if (ties < 1) ties = 0;
    if (part != MAIN_CUP && round < last) {
        if (n <= target) {   // nobody plays: everybody waits for the next round
            cup.heldTeams = pool;
            cup.nextRound = round + 1;
            cup.currentStage = (int32_t)cup.stages.size();
            cup.addKOStage({}, 1, date, name, false);
            return;
        }
        const auto firstUnexempted = std::stable_partition(players.begin(), players.end(), exempted);
        const int e = (int)(firstUnexempted - players.begin());
        if (round < CONSOLATION_ALL_PLAY) ties = std::max(ties, ceilHalf(e));
    }
    const auto established = std::stable_partition(players.begin(), players.end(), clubFirstSeason);
    ties = std::max(ties, ceilHalf((int)(established - players.begin())));
    const int half = (int)players.size() / 2;
    const int b = part != MAIN_CUP && round >= CONSOLATION_ALL_PLAY ? half : std::min(ties, half);

    std::vector<Pairing> pairs;
    for (int i = 0; i < b; ++i) pairs.push_back(hostFirst(cup, part, players[2 * i], players[2 * i + 1]));
    std::vector<int32_t> byes(players.begin() + 2 * b, players.end());
    byes.insert(byes.end(), exempt.begin(), exempt.end());
    for (int32_t t : byes) {
        pairs.push_back({t, -1});
        if (part != MAIN_CUP && !exempted(t)) cup.extraTeams.push_back(t);
    }
    cup.nextRound = round + 1;
    cup.currentStage = (int32_t)cup.stages.size();
    cup.addKOStage(pairs, 1, date, name, round == last);
}

bool marneStageFinished(Competition& comp, const std::vector<int32_t>& winners) {
    const int part = marneCupPart(comp);
    if (part < 0) return false;
    const int drawn = comp.nextRound - 1;
    if (part == MAIN_CUP && drawn >= 0 && drawn < REINSTATING_ROUNDS) {
        reinstateLosers(comp, drawn);
        if (drawn == 0)
            for (int index : consolationCups(comp)) {
                Competition& cup = g_career.season.competitions[index];
                if (cup.stages.empty()) marneDraw(cup, 0, {});
            }
    }
    // A final that left more than one club (a field kept above the rounds'
    // targets by the early exemptions reaches it with a club on a bye) is
    // played again among them, rather than crowning the tie's winner and
    // dropping the club nobody beat.
    if (drawn == lastRound(part) && winners.size() > 1) {
        marneDraw(comp, drawn, winners);
        return true;
    }
    if (drawn == lastRound(part)) {
        comp.finalOrder = winners;
        comp.finished = true;
        comp.winner = winners.empty() ? -1 : winners[0];
        return true;
    }
    marneDraw(comp, drawn + 1, winners);
    return true;
}

bool aliveIn(const Competition& comp, int team) {
    if (comp.finished) return false;
    for (const Stage& stage : comp.stages) {
        if (stage.finished) continue;
        for (const Tie& tie : stage.ties)
            if ((tie.teamA == team || tie.teamB == team) && (tie.winner < 0 || tie.winner == team)) return true;
    }
    for (const std::vector<int32_t>& round : comp.entrants) {
        if (!listed(round, team)) continue;
        if (comp.stages.empty()) return true;
        for (const Stage& stage : comp.stages)
            for (const Tie& tie : stage.ties)
                if ((tie.teamA == team || tie.teamB == team) && tie.winner >= 0 && tie.winner != team) return false;
        return true;
    }
    return false;
}
