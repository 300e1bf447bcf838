// The league-phase European cups: the three cups of a season from their
// places, their stage sequence and qualifying rounds, the knock-out stages
// after the league phase, and the clubs a bigger cup knocks out sent down
// to the next one.
#include "career/international/league_phase.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "career/career.h"
#include "world/rng.h"
#include "world/world.h"

namespace {

// waitingStages and readyStages hold one bit per stage number in 32 bits, so newEuroStart stops at
// this bound; shifting by 32 or more is undefined in C++.
constexpr int STAGE_BITS = 32;
constexpr int SEEDED_SHUFFLES = 60;

bool listed(const std::vector<int32_t>& list, int32_t team) {
    return std::find(list.begin(), list.end(), team) != list.end();
}

bool sameNation(int32_t a, int32_t b) {
    // An invalid team or an unset nation (negative) matches nobody, so two clubs without a nation
    // don't count as a clash.
    if (!g_world.validTeam(a) || !g_world.validTeam(b)) return false;
    return g_world.teams[a].nation >= 0 && g_world.teams[a].nation == g_world.teams[b].nation;
}

template <typename T>
T plannedOr(const std::vector<T>& list, int i, T fallback) {
    return i >= 0 && i < (int)list.size() ? list[i] : fallback;
}

// The three cups as created: names, kind, plan, the places they take and the
// stage numbers that wait for another cup's clubs.
struct CupPlan {
    const char* name;
    const char* shortName;
    int kind;
    int leagueStage, matches, pots;
    std::vector<const char*> stageNames;
    // Position L is the league phase and L + 1 the reserve list: with leagueStage 2, the lists {7,
    // 8, 9, 10} are two qualifying rounds, the league phase and the reserve.
    std::vector<int> lists;          // NewEuroSpots lists, one per stage number
    // Must agree with the targets in routeNewEuro: a stage marked here stays paused until a route
    // sets its ready bit.
    int waiting;                     // bit set of waiting stage numbers
    bool championsPath;
    // One run of entries: L qualifying rounds, then the matchdays, then five knock-out steps. The
    // first cup has 4 + 8 + 5 = 17, the second 2 + 8 + 5 = 15, the third 4 + 6 + 5 = 15.
    std::vector<double> dates;
};

// `cup` must be 0, 1 or 2, in the order of the index and holder arrays of addNewEuroCups; it isn't
// checked. The plans are static, so the returned reference stays valid.
const CupPlan& cupPlan(int cup) {
    static const std::vector<const char*> FOUR_ROUNDS = {"1er tour de qualification", "2e tour de qualification",
                                                         "3e tour de qualification", "Tour de barrage"};
    static const CupPlan PLANS[3] = {
        {"Ligue des champions", "C1", KIND_UCL, 4, 8, 4, FOUR_ROUNDS, {0, 1, 2, 3, 4, 6}, 0, true,
         {-2.6, -0.6, 1.2, 3.0, 7.0, 9.2, 12.0, 14.2, 18.0, 19.2, 24.0, 25.2, 28.2, 31.2, 35.0, 38.5, 43.0}},
        {"Ligue Europa", "C3", KIND_UEL, 2, 8, 4, {"3e tour de qualification", "Tour de barrage"}, {7, 8, 9, 10},
         1 << 0 | 1 << 1 | 1 << 2, false,
         {1.4, 3.2, 7.4, 9.4, 12.4, 14.4, 18.4, 19.4, 24.4, 25.4, 28.4, 31.4, 35.2, 38.7, 42.0}},
        {"Ligue Conférence", "C4", KIND_UECL, 4, 6, 6, FOUR_ROUNDS, {11, 12, 13, 14, 15, 16},
         1 << 1 | 1 << 3 | 1 << 4, false,
         {-2.4, -0.4, 1.6, 3.4, 7.6, 9.6, 12.6, 14.6, 18.6, 19.6, 28.6, 31.6, 35.4, 38.9, 41.6}},
    };
    return PLANS[cup];
}

Competition buildCup(const Career& career, int cup, int32_t holder) {
    const CupPlan& plan = cupPlan(cup);
    Competition c;
    c.name = plan.name;
    c.shortName = plan.shortName;
    c.format = FMT_LEAGUE_PHASE;
    c.kind = plan.kind;
    // The holder travels in hostTeam: leaguePhase sorts that club ahead of better seeds, provided
    // it is in the field.
    c.hostTeam = holder;
    c.paramA = plan.leagueStage;
    c.paramB = plan.matches;
    c.paramC = plan.pots;
    // These names also serve as keys: newEuroLosers and newEuroStageFinished find a qualifying
    // round by its name, so they must differ within a cup and from "Barrages".
    c.stageNames.assign(plan.stageNames.begin(), plan.stageNames.end());
    c.stageDates = plan.dates;
    for (int list : plan.lists) c.entrants.push_back(career.newEuroSpots.lists[list]);
    c.waitingStages = plan.waiting;
    if (plan.championsPath) c.championsPath = career.newEuroSpots.lists[5];
    c.neutralFinal = true;
    c.awayGoalsRule = career.opts[OPT_AWAY_GOALS] != 0;
    return c;
}

// Dates of the knock-out stages: entry D + step of the stage dates, else the default week.
double knockoutDate(const Competition& c, int step) {
    constexpr double DEFAULT_WEEKS[5] = {30, 33, 36, 39, 42};
    // For the first cup's round of 16 the entry is 4 + 8 + 1 = 13, week 31.2; a plan with fewer
    // dates falls back to week 33.
    return plannedOr(c.stageDates, leagueStageNumber(c) + leagueMatchCount(c) + step, DEFAULT_WEEKS[step]);
}
constexpr int PLAY_OFF_STEP = 0, ROUND_OF_16_STEP = 1, EIGHT_STEP = 2, FOUR_STEP = 3, FINAL_STEP = 4;

void finishCup(Competition& c, int32_t winner) {
    c.finished = true;
    c.winner = winner;
}

// A knock-out stage appended and made current.
void addCurrentStage(Competition& c, const std::vector<Pairing>& ties, int legs, double date, const std::string& name,
                     bool neutral) {
    c.addKOStage(ties, legs, date, name, neutral);
    c.currentStage = (int)c.stages.size() - 1;
}

// After the league phase: its table is the final order; the first 24 go on
// to the play-offs (9th to 24th) and the round of 16 (the top eight).
void leaguePhaseFinished(Competition& c, int stage) {
    const std::vector<Standing> rows = c.table(stage, 0);
    c.finalOrder.clear();
    for (const Standing& row : rows) c.finalOrder.push_back(row.team);
    // The play-offs need places 9 to 24 filled. A shorter table ends the cup at once with its
    // leader as winner, or -1 when it is empty.
    if (rows.size() < 24) {
        finishCup(c, rows.empty() ? -1 : rows[0].team);
        return;
    }
    // The top eight sit out the play-offs here; newEuroStageFinished checks that all eight are
    // present before it calls roundOf16.
    c.extraTeams.assign(c.finalOrder.begin(), c.finalOrder.begin() + 8);
    std::vector<Pairing> ties;
    // k = 0 pairs 24th with 9th, k = 7 pairs 17th with 16th. roundOf16 reads the winners by these
    // positions, so the two orders must change together.
    for (int k = 0; k < 8; ++k) ties.push_back({c.finalOrder[23 - k], c.finalOrder[8 + k]});
    addCurrentStage(c, ties, 2, knockoutDate(c, PLAY_OFF_STEP), "Barrages", false);
}

// The round of 16: the play-off winners W1..W8 (from 24th v 9th to 17th v
// 16th) against the top eight, the better-placed club at home second.
void roundOf16(Competition& c, const std::vector<int32_t>& w) {
    const std::vector<int32_t>& top = c.extraTeams;
    // laterRound pairs neighbouring winners, so this order is the bracket: 1st, 8th, 4th and 5th
    // fill one half, 2nd, 7th, 3rd and 6th the other. First and second can't meet before the
    // final.
    const std::vector<Pairing> ties = {{w[7], top[0]}, {w[0], top[7]}, {w[4], top[3]}, {w[3], top[4]},
                                       {w[6], top[1]}, {w[1], top[6]}, {w[5], top[2]}, {w[2], top[5]}};
    addCurrentStage(c, ties, 2, knockoutDate(c, ROUND_OF_16_STEP), "8es de finale", false);
}

// The later rounds: neighbours meet, up to a single-match final.
void laterRound(Competition& c, const std::vector<int32_t>& teams) {
    std::vector<Pairing> ties;
    // With an odd number of teams the last one gets -1 as its opponent, a bye.
    for (size_t k = 0; k < teams.size(); k += 2) ties.push_back({teams[k], k + 1 < teams.size() ? teams[k + 1] : -1});
    const int count = (int)teams.size();
    if (count == 2) {
        addCurrentStage(c, ties, 1, knockoutDate(c, FINAL_STEP), "Finale", c.neutralFinal);
        return;
    }
    const int step = count >= 8 ? EIGHT_STEP : count >= 4 ? FOUR_STEP : FINAL_STEP;
    addCurrentStage(c, ties, 2, knockoutDate(c, step), koName(count), false);
}

// Applies one route: the losers of a cup's qualifying round join a stage of
// the next cup down, once a season; the stage resumes when its cup waits there.
bool applyRoute(Season& season, int from, int fromStage, int to, int toStage) {
    // A round passed without ties counts as done too. It yields no losers, but its ready bit is
    // still set, so the cup below doesn't wait for clubs that will never come.
    if (!newEuroRoundDone(season.competitions[from], fromStage)) return false;
    Competition& target = season.competitions[to];
    const int32_t bit = (int32_t)(1u << toStage);
    // routeNewEuro tries every route again on each pass and each call; this bit keeps the same
    // losers from being added twice.
    if (target.readyStages & bit) return false;
    const std::vector<int32_t> losers = newEuroLosers(season.competitions[from], fromStage);
    if ((int)target.entrants.size() <= toStage) target.entrants.resize(toStage + 1);
    target.entrants[toStage].insert(target.entrants[toStage].end(), losers.begin(), losers.end());
    // Set before the cup resumes, because newEuroStart pauses at a waiting stage as long as this
    // bit is missing.
    target.readyStages |= bit;
    if (target.deferredStage == toStage) target.resume();
    return true;
}

}  // namespace

// Stage sequence ----------------------------------------------------------------------

int newEuroStart(Competition& comp, int stage, std::vector<int32_t> teams) {
    noteCompetitionChange(comp);
    const int L = leagueStageNumber(comp);
    for (int i = stage;; ++i) {
        if (i > L || i < 0 || i >= STAGE_BITS) return 0;
        const int32_t bit = (int32_t)(1u << i);
        if ((comp.waitingStages & bit) && !(comp.readyStages & bit)) {
            // The pause comes before the stage's entrants are added, so clubs that applyRoute puts
            // into that list later are still picked up when the cup goes on.
            comp.heldTeams = std::move(teams);
            comp.deferredStage = i;
            return 0;
        }
        if (i < (int)comp.entrants.size()) teams.insert(teams.end(), comp.entrants[i].begin(), comp.entrants[i].end());
        dedupe(teams);
        if (i == L) {
            leaguePhase(comp, teams);
            return 0;
        }
        std::vector<int32_t> champions, others;
        // Without a champions path every team falls into `others`, and the round is a single draw.
        for (int32_t team : teams) (listed(comp.championsPath, team) ? champions : others).push_back(team);
        std::vector<Pairing> ties;
        for (const std::vector<int32_t>* path : {&champions, &others}) {
            if (path->size() == 1) ties.push_back({path->front(), -1});
            else if (path->size() >= 2) euroSeededPairs(*path, ties);
        }
        // One lone club in each path gives two byes and no match. No stage is appended then: the
        // round is marked as done and the loop takes the same teams to the next stage number.
        if (std::any_of(ties.begin(), ties.end(), [](const Pairing& tie) { return tie.second >= 0; })) {
            addCurrentStage(comp, ties, 2, plannedOr(comp.stageDates, i, 0.0),
                            plannedOr(comp.stageNames, i, std::string("Qualification")), false);
            return 0;
        }
        comp.roundSurvivors.push_back(i);
    }
}

void euroSeededPairs(std::vector<int32_t> teams, std::vector<Pairing>& ties) {
    if (teams.size() < 2) {
        for (int32_t team : teams) ties.push_back({team, -1});
        return;
    }
    std::vector<float> seed(teams.size());
    std::vector<size_t> order(teams.size());
    for (size_t k = 0; k < teams.size(); ++k) {
        seed[k] = clubSeed(teams[k]);
        order[k] = k;
    }
    // Sorting positions instead of teams looks each seed up once; equal seeds keep the order in
    // which they came.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return seed[a] > seed[b]; });
    std::vector<int32_t> sorted;
    for (size_t k : order) sorted.push_back(teams[k]);
    // Of seven clubs the best takes the bye, the next three are seeded and the last three
    // unseeded.
    if (sorted.size() % 2 == 1) {
        ties.push_back({sorted.front(), -1});
        sorted.erase(sorted.begin());
    }
    const size_t h = sorted.size() / 2;
    const std::vector<int32_t> seeded(sorted.begin(), sorted.begin() + (std::ptrdiff_t)h);
    std::vector<int32_t> unseeded(sorted.begin() + (std::ptrdiff_t)h, sorted.end());
    // When no shuffle separates the nations, as with clubs all from one country, the last order
    // stands and compatriots meet.
    for (int shuffle = 0; shuffle < SEEDED_SHUFFLES; ++shuffle) {
        g_rng.shuffle(unseeded);
        bool clash = false;
        for (size_t k = 0; k < h && !clash; ++k) clash = sameNation(seeded[k], unseeded[k]);
        if (!clash) break;
    }
    for (size_t k = 0; k < h; ++k) ties.push_back({unseeded[k], seeded[k]});
}

bool newEuroRoundDone(const Competition& comp, int stage) { return listed(comp.roundSurvivors, stage); }

std::vector<int32_t> newEuroLosers(const Competition& comp, int stage) {
    std::vector<int32_t> losers;
    if (stage < 0 || stage >= (int)comp.stageNames.size()) return losers;
    for (const Stage& s : comp.stages) {
        // Found by name, since a passed round leaves no stage and stage numbers therefore don't
        // match positions in comp.stages.
        if (s.type != STAGE_KNOCKOUT || s.name != comp.stageNames[stage]) continue;
        for (const Tie& tie : s.ties)
            if (tie.teamB >= 0 && tie.winner >= 0) losers.push_back(tie.winner == tie.teamA ? tie.teamB : tie.teamA);
    }
    return losers;
}

// Knock-out stages --------------------------------------------------------------------

int newEuroStageFinished(Competition& comp, const std::vector<int32_t>& winners) {
    const int S = comp.currentStage;
    if (S < 0 || S >= (int)comp.stages.size()) return 0;
    // This reference points into comp.stages, and the calls below may append a stage and move the
    // vector. Each branch returns right after such a call; don't read `stage` after one.
    const Stage& stage = comp.stages[S];
    const int L = leagueStageNumber(comp);

    int qualifying = -1;
    for (int d = 0; d < L && d < (int)comp.stageNames.size(); ++d)
        if (comp.stageNames[d] == stage.name) qualifying = d;
    if (stage.type == STAGE_KNOCKOUT && qualifying >= 0) {
        // Marks the round as done, which is what lets routeNewEuro send its losers down; nothing
        // is sent from here.
        comp.roundSurvivors.push_back(qualifying);
        newEuroStart(comp, qualifying + 1, winners);
        return 0;
    }
    if (stage.type == STAGE_LEAGUE_PHASE) {
        leaguePhaseFinished(comp, S);
        return 0;
    }
    // If either list isn't exactly eight long, the winners go on to laterRound and meet as
    // neighbours.
    if (stage.name == "Barrages" && comp.extraTeams.size() == 8 && winners.size() == 8) {
        roundOf16(comp, winners);
        return 0;
    }
    if (winners.size() <= 1) {
        const int32_t winner = winners.empty() ? -1 : winners[0];
        finishCup(comp, winner);
        comp.finalOrder.assign(winners.begin(), winners.end());
        return 0;
    }
    laterRound(comp, winners);
    return 0;
}

// The season's cups and their routes ---------------------------------------------------

void Career::addNewEuroCups() {
    int32_t* indices[3] = {&uclComp, &uelComp, &ueclComp};
    const int32_t holders[3] = {uclHolder, uelHolder, ueclHolder};
    for (int cup = 0; cup < 3; ++cup) {
        *indices[cup] = addCompPublic(season, buildCup(*this, cup, holders[cup]));
        // The competition is indexed anew because adding a cup can move the vector. The second cup
        // pauses at once at stage 0; the third can draw stage 0 and waits at stage 1.
        newEuroStart(season.competitions[*indices[cup]], 0, {});
    }
    // Rounds passed during newEuroStart are already done, so their routes are applied now instead
    // of after some later match.
    routeNewEuro(-1, -1);
}

// The arguments are ignored: every route is tested on each call, and those already applied are
// skipped.
void Career::routeNewEuro(int, int) {
    const int count = (int)season.competitions.size();
    for (int cup : {uclComp, uelComp, ueclComp})
        if (cup < 0 || cup >= count) return;
    if (season.competitions[uclComp].format != FMT_LEAGUE_PHASE) return;
    struct Route {
        int from, fromStage, to, toStage;
    };
    // A route may lead straight into a league phase: losers of the first cup's stage 3 enter the
    // second cup at 2, and losers of the second cup's stage 1 enter the third at 4.
    const Route routes[] = {{uclComp, 0, ueclComp, 1}, {uclComp, 1, uelComp, 0}, {uclComp, 2, uelComp, 1},
                            {uclComp, 3, uelComp, 2},  {uelComp, 0, ueclComp, 3}, {uelComp, 1, ueclComp, 4}};
    constexpr int MAX_PASSES = 20;
    // A cup that resumes may pass a round at once and so open another route, hence the repeated
    // passes until one applies nothing.
    for (int pass = 0; pass < MAX_PASSES; ++pass) {
        bool applied = false;
        // applyRoute stands left of the ||, so it runs for each route even after an earlier one
        // has applied.
        for (const Route& r : routes) applied = applyRoute(season, r.from, r.fromStage, r.to, r.toStage) || applied;
        if (!applied) return;
    }
}
