// Quick match simulation: simulateMatch, the strength terms and the match load.
//
// Goals: one cheap, deterministic-given-g_rng result per fixture whose odds
// follow the strength gap (tanh keeps huge gaps from exploding), with the
// extra time, away goals and shoot-out a decisive fixture needs; the same
// strength terms for everyone who asks how strong a side is today.

#include "competition/simulation.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <functional>

#include "career/career.h"
#include "club/extensions/personality.h"
#include "club/extensions/sporting.h"
#include "club/life.h"
#include "club/staff.h"
#include "competition/comp_internal.h"
#include "competition/condition.h"
#include "competition/season_access.h"
#include "world/rng.h"
#include "world/roles.h"
#include "world/world.h"

namespace {

constexpr double HOME_ADVANTAGE = 4.0;   // strength points
constexpr int MAX_DRAWN_GOALS = 14;
constexpr double PENALTY_SCORED = 0.76;
constexpr double SUDDEN_DEATH_SCORED = 0.75;

// The instructions a slot plays by: the team's own when it set them, else the
// default of the slot's position.
SlotTactic slotTactic(const Team& team, int position, int slot) {
    if (team.tacticsSet) return team.slotTactics[slot];
    return defaultSlotTactic(position, (int)(team.id & 1u), slot);
}

// What a team plays at a slot: its detailed position, its instructions and
// the formula of its role's aptitude.
struct SlotPlan {
    int position;   // 0..NUM_DETAILED_POS - 1
    SlotTactic tactic;
    AptitudeFormula formula;
};

using TeamPlan = std::array<SlotPlan, 11>;   // slots 0..10

TeamPlan planOf(const Team& t) {
    TeamPlan plan;
    for (int slot = 0; slot < 11; ++slot) {
        const int position = std::clamp(teamSlotPosition(t, t.formation, slot), 0, NUM_DETAILED_POS - 1);
        const SlotTactic tactic = slotTactic(t, position, slot);
        plan[slot] = {position, tactic, aptitudeFormula(position, tactic.role)};
    }
    return plan;
}

// Mean over the outfield slots 1..10 of what a slot's role does to the
// attack, clamped to -0.12 .. 0.18.
double meanRoleEffect(const TeamPlan& plan) {
    double sum = 0;
    for (int slot = 1; slot <= 10; ++slot) {
        RoleEffects e = roleEffects(plan[slot].position, plan[slot].tactic);
        sum += e.depthShift + 0.15 * (e.shootingMul - 1.0) + 0.05 * (e.riskMul - 1.0);
    }
    return std::clamp(sum / 10.0, -0.12, 0.18);
}

// A team that set no tactics plays its formation by the default instructions
// of its variant (the parity of its id): its plan and its mean role effect
// depend on nothing else, so they are worked out once per formation and
// variant, by the same functions, on a team that holds only those two.
struct DefaultPlan {
    TeamPlan plan;
    double roleEffect;
};

const DefaultPlan& defaultPlan(const Team& t) {
    static const auto table = [] {
        std::array<std::array<DefaultPlan, 2>, NUM_FORMATIONS> plans{};
        for (int f = 0; f < NUM_FORMATIONS; ++f)
            for (uint32_t variant = 0; variant < 2; ++variant) {
                Team plain;
                plain.tacticsSet = false;
                plain.formation = f;
                plain.id = variant;
                plans[f][variant].plan = planOf(plain);
                plans[f][variant].roleEffect = meanRoleEffect(plans[f][variant].plan);
            }
        return plans;
    }();
    return table[std::clamp(t.formation, 0, NUM_FORMATIONS - 1)][t.id & 1u];
}

double roleEffectOf(int team) {
    if (!g_world.validTeam(team)) return 0.0;
    const Team& t = g_world.teams[team];
    return t.tacticsSet ? meanRoleEffect(planOf(t)) : defaultPlan(t).roleEffect;
}

double sideStrength(int team, const MatchRes& match, const Competition* competition, RuleProfile rules) {
    if (!g_world.validTeam(team)) return 0.0;
    double s = g_world.teams[team].strength + teamBonus(team) + formFactor(team, rules);
    if (rules == CareerRules) s *= personalityTeamMultiplier(g_career, team, match, competition);
    return s;
}

// One shoot-out: five kicks each, home first, all ten taken; then pairs of
// sudden-death kicks until exactly one of a pair scores.
void shootOut(MatchRes& match) {
    int home = 0, away = 0;
    for (int k = 0; k < 5; ++k) {
        if (g_rng.uniform() < PENALTY_SCORED) ++home;
        if (g_rng.uniform() < PENALTY_SCORED) ++away;
    }
    while (home == away) {
        bool h = g_rng.uniform() < SUDDEN_DEATH_SCORED;
        bool a = g_rng.uniform() < SUDDEN_DEATH_SCORED;
        home += h;
        away += a;
    }
    match.homePens = (int16_t)home;
    match.awayPens = (int16_t)away;
}

// The first leg of a second leg, when it is played; null otherwise (a copy of
// a fixture outside the competition reads as a single match).
const MatchRes* playedFirstLeg(const MatchRes& match, const Competition& comp) {
    if (match.leg != 1 || match.tie < 0 || comp.matches.empty()) return nullptr;
    const MatchRes* base = comp.matches.data();
    std::less<const MatchRes*> before;
    if (before(&match, base) || !before(&match, base + comp.matches.size())) return nullptr;
    int index = (int)(&match - base);
    int stage = comp.stageOfMatch(index);
    if (stage < 0) return nullptr;
    const std::vector<Tie>& ties = comp.stages[stage].ties;
    if (match.tie >= (int)ties.size()) return nullptr;
    int first = ties[match.tie].firstLeg;
    if (first < 0 || first >= (int)comp.matches.size() || first == index) return nullptr;
    const MatchRes& f = comp.matches[first];
    return f.played ? &f : nullptr;
}

// A team's conditions after the recovery since its last match, in whole
// points. Below 100 points, min(100, (int)(c + recovered)) is
// min(100, c + whole) for every condition byte c unless the addition rounds
// up to the next whole number; the spacing of doubles grows with c, so that
// happens for c = 255 first, and one test there settles every c.
struct WholeRecovery {
    int points = 0;    // added to every condition
    int cap = 255;     // 100 after a recovery; a team that never played keeps its conditions
    bool exact = true; // false: each condition needs the double formula

    int after(int condition) const { return std::min(cap, condition + points); }
};

[[gnu::always_inline]] inline WholeRecovery wholeRecovery(bool recovers, double recovered) {
    if (!recovers) return {};
    if (!(recovered >= 0.0 && recovered < 100.0)) return {0, 100, false};
    const int whole = (int)recovered;
    return {whole, 100, (int)(255.0 + recovered) == 255 + whole};
}

// The elevens formFactor chose last, with what they were chosen from. The match
// load and the position learning that follow the same match would choose the
// same players again from the same squad at the same moment: they take these.
KeptElevens g_kept[2];
int g_keptNext = 0;

void keepElevens(int team, const Team& t, bool career, const std::array<int, 11>& plain,
                 const std::array<int, 11>& careerEleven) {
    KeptElevens& k = g_kept[g_kept[0].team == team ? 0 : g_kept[1].team == team ? 1 : (g_keptNext ^= 1)];
    k.team = team;
    k.date = currentSeasonDate();
    k.lastMatchDate = t.lastMatchDate;
    k.formation = t.formation;
    k.squad = t.squad.data();
    k.squadSize = t.squad.size();
    k.savedEleven = t.savedEleven;
    k.career = career;
    k.plain = plain;
    k.careerEleven = careerEleven;
}

}  // namespace

const KeptElevens* keptElevens(int team) {
    if (!g_world.validTeam(team)) return nullptr;
    const Team& t = g_world.teams[team];
    for (const KeptElevens& k : g_kept) {
        if (k.team == team && k.date == currentSeasonDate() && k.lastMatchDate == t.lastMatchDate &&
            k.formation == t.formation && k.squad == t.squad.data() && k.squadSize == t.squad.size() &&
            k.savedEleven == t.savedEleven)
            return &k;
    }
    return nullptr;
}

void forgetKeptElevens(int team) {
    for (KeptElevens& k : g_kept)
        if (k.team == team) k.team = -1;
}

// Strength terms ------------------------------------------------------------------

float formFactor(int team, RuleProfile rules) {
    if (!g_world.validTeam(team)) return 0.0f;
    const Team& t = g_world.teams[team];
    if (!t.squadReady || t.squad.empty()) return 0.0f;

    std::array<int, 11> lineup, careerLineup{};
    if (rules == CareerRules) g_world.pickElevenBoth(team, t.formation, lineup, careerLineup);
    else lineup = g_world.pickElevenArray(team, t.formation, PlainRules);
    keepElevens(team, t, rules == CareerRules, lineup, careerLineup);
    // Each starter's condition at today's date, as conditionAt works it out,
    // with what is the same for the whole team worked out once.
    const bool recovers = !(t.lastMatchDate < 0);
    const double recovered =
        recovers ? recoveredSince(t.lastMatchDate, currentSeasonDate(), recoveryRate(team)) : 0.0;
    const Player* const players = t.squad.data();
    double condSum = 0, moraleSum = 0;
    int n = 0;
    if (const WholeRecovery whole = wholeRecovery(recovers, recovered); whole.exact) {
        // Whole numbers of at most 255 each: their sums in integers are the
        // sums the doubles would make one by one.
        int conditions = 0, morales = 0;
        for (int k = 0; k < 11; ++k) {
            if (lineup[k] < 0) continue;
            const Player& p = players[lineup[k]];
            conditions += whole.after(p.condition);
            morales += p.morale;
            ++n;
        }
        condSum = conditions;
        moraleSum = morales;
    } else {
        for (int k = 0; k < 11; ++k) {
            if (lineup[k] < 0) continue;
            const Player& p = players[lineup[k]];
            condSum += conditionAfter(p, recovered);
            moraleSum += p.morale;
            ++n;
        }
    }
    if (n == 0) return 0.0f;
    double correction = (condSum / n - 88.0) * 0.06;
    if (rules != CareerRules) return (float)correction;

    correction += (moraleSum / n - 60.0) * 0.03;
    double fit = 0;
    TeamPlan ownPlan;
    const TeamPlan& plan = t.tacticsSet ? (ownPlan = planOf(t)) : defaultPlan(t).plan;
    for (int k = 0; k < 11; ++k) {
        if (careerLineup[k] < 0) continue;
        const Player& p = players[careerLineup[k]];
        const SlotPlan& slot = plan[k];
        const int overall = p.overall();
        fit += (familiarityRow(p)[slot.position] - 75) * 0.025 +
               (aptitudeBy(p, slot.formula, overall) - overall) * 0.025;
    }
    return (float)(correction + fit / 11.0);   // always over eleven slots
}

float teamStrength(int team, RuleProfile rules) {
    if (!g_world.validTeam(team)) return 0.0f;
    return g_world.teams[team].strength + teamBonus(team) + formFactor(team, rules);
}

// The match load ----------------------------------------------------------------

void applyMatchLoad(int team, int result) {
    loadAfterMatch(team, result, nullptr);
}

namespace {

// A morale after a match: the result's move `delta` (-5..6), then a tenth of
// the way back toward 60 (truncated toward zero), within 10..100. A table per
// move, by the morale before: every player of both sides moves after every
// simulated match.
constexpr int MIN_MORALE_MOVE = -5, MAX_MORALE_MOVE = 6;
constexpr auto MORALE_AFTER = [] {
    std::array<std::array<uint8_t, 256>, MAX_MORALE_MOVE - MIN_MORALE_MOVE + 1> t{};
    for (int d = MIN_MORALE_MOVE; d <= MAX_MORALE_MOVE; ++d)
        for (int before = 0; before < 256; ++before) {
            int morale = before + d;
            morale += (60 - morale) / 10;
            t[d - MIN_MORALE_MOVE][before] = (uint8_t)std::clamp(morale, 10, 100);
        }
    return t;
}();

const uint8_t* moraleAfter(int delta) {
    return MORALE_AFTER[delta - MIN_MORALE_MOVE].data();
}

// A starter's load before his own factors: the draw (0..4), plus a tenth of
// what his stamina lacks from 100, plus 11, by draw and stamina.
constexpr auto DRAWN_LOAD = [] {
    std::array<std::array<double, 256>, 5> t{};
    for (int draw = 0; draw < 5; ++draw)
        for (int stamina = 0; stamina < 256; ++stamina) t[draw][stamina] = (double)draw + (100 - stamina) * 0.1 + 11.0;
    return t;
}();

}  // namespace

bool loadAfterMatch(int team, int result, const std::array<int, 11>* starters) {
    if (!g_world.validTeam(team)) return false;
    Team& t = g_world.teams[team];
    if (!t.squadReady || t.squad.empty()) return false;

    // Each player's condition recovered up to today, as conditionAt works it
    // out, with what is the same for the whole team worked out once: the
    // byte fields written below could otherwise alias the team's own fields,
    // which would then be read again for every player.
    const double date = currentSeasonDate();
    const bool recovers = t.lastMatchDate >= 0;
    const double recovered = recovers ? recoveredSince(t.lastMatchDate, date, recoveryRate(team)) : 0.0;
    Player* const players = t.squad.data();
    const size_t n = t.squad.size();
    // A choice of the starters here reads the recovered conditions; starters
    // already known let one walk over the squad do both.
    if (!starters && recovers)
        for (size_t i = 0; i < n; ++i) players[i].condition = (uint8_t)conditionAfter(players[i], recovered);
    t.lastMatchDate = (float)date;

    const std::array<int, 11> eleven = starters ? *starters : g_world.pickElevenArray(team, t.formation, PlainRules);

    const Career& c = g_career;
    double adjust = 0;
    if (careerRules() == CareerRules && c.mode == MODE_CLUB && team == c.userTeam)
        adjust = c.manager.trainingIntensity == 2 ? 2.0 : c.manager.trainingIntensity == 0 ? -2.0 : 0.0;
    const bool olympic = c.mode == MODE_NATIONAL && (c.intlType == 7 || c.intlType == 11);
    // Morale moves by kind of player: an outfield player off the pitch, a
    // goalkeeper off it, a starter (either).
    const uint8_t* const starterMove = moraleAfter(result > 0 ? 6 : result == 0 ? 1 : -5);
    const uint8_t* const moraleMoves[4] = {moraleAfter(result > 0 ? 0 : -1), moraleAfter(result > 0 ? 1 : 0),
                                           starterMove, starterMove};
    const bool recoverHere = starters && recovers;
    // Whether the shortfall below 72 a choice takes off moved (see the line-up
    // choice): it moves exactly when the condition capped at 72 does.
    bool shortfallMoved = false;
    auto loadStarter = [&](Player& p) {
        double load = DRAWN_LOAD[g_rng.next() % 5][p.stamina] + adjust;
        if (olympic) load *= 1.3;
        if (p.pos == 0) load *= 0.45;
        const int before = p.condition;
        p.condition = (uint8_t)std::max(25, (int)(p.condition - load));
        shortfallMoved |= std::min(before, 72) != std::min<int>(p.condition, 72);
    };

    if (n <= 64) {
        // Everyone first, with no branch on who started; then the starters
        // alone, in squad order (the order of their draws).
        uint64_t startersMask = 0;
        for (int i : eleven) startersMask |= uint64_t{(size_t)(unsigned)i < n} << (i & 63);
        auto walk = [&](auto recover) {
            for (size_t i = 0; i < n; ++i) {
                Player& p = players[i];
                recover(p);
                const unsigned kind = (unsigned)((startersMask >> i) & 1) * 2 + (p.pos == 0);
                p.morale = moraleMoves[kind][p.morale];
            }
        };
        if (const WholeRecovery whole = wholeRecovery(recoverHere, recovered); whole.exact)
            walk([whole](Player& p) { p.condition = (uint8_t)whole.after(p.condition); });
        else
            walk([recovered](Player& p) { p.condition = (uint8_t)conditionAfter(p, recovered); });
        for (uint64_t left = startersMask; left != 0; left &= left - 1) loadStarter(players[std::countr_zero(left)]);
        return shortfallMoved;
    }
    for (size_t i = 0; i < n; ++i) {   // the largest edited squads
        Player& p = players[i];
        if (recoverHere) p.condition = (uint8_t)conditionAfter(p, recovered);
        const bool started = std::find(eleven.begin(), eleven.end(), (int)i) != eleven.end();
        if (started) loadStarter(p);
        p.morale = moraleMoves[started ? 2 : p.pos == 0][p.morale];
    }
    return shortfallMoved;
}

// The result -------------------------------------------------------------------------

GoalRates simulationRates(const MatchRes& match, const Competition* competition, RuleProfile rules) {
    double sh = sideStrength(match.home, match, competition, rules);
    double sa = sideStrength(match.away, match, competition, rules);
    double d = sh - sa + (match.neutral ? 0.0 : HOME_ADVANTAGE) + lifeBribeDelta(match);
    double x = std::tanh(d / 30.0);
    GoalRates r{1.38 * std::exp(30.0 * x / 22.0), 1.13 * std::exp(-30.0 * x / 22.0)};
    if (rules == CareerRules) {
        double eh = roleEffectOf(match.home), ea = roleEffectOf(match.away);
        r.home *= 1.0 + eh + 0.45 * ea;
        r.away *= 1.0 + ea + 0.45 * eh;
    }
    r.home = std::clamp(r.home, 0.12, 4.2);
    r.away = std::clamp(r.away, 0.12, 4.2);
    if (competition && competition->kind == KIND_YOUTH_CENTRE) {   // 40-minute matches
        r.home *= 4.0 / 9.0;
        r.away *= 4.0 / 9.0;
    }
    return r;
}

int poissonGoals(double rate) {
    const double limit = std::exp(-rate);
    double product = 1.0;
    int draws = 0;
    do {
        product *= g_rng.uniform();
        ++draws;
    } while (product > limit && draws <= MAX_DRAWN_GOALS);
    return std::min(draws - 1, MAX_DRAWN_GOALS);
}

int compressScore(int goals) {
    return goals > 6 ? 6 + (goals - 6) / 3 : goals;
}

void settleDecisive(MatchRes& match, const Competition* competition, const GoalRates& rates) {
    // Scores of the first leg as this fixture's sides see them: F1a is what
    // this home side scored away in the first leg.
    int f1h = 0, f1a = 0;
    bool awayGoals = false;
    if (competition) {
        if (const MatchRes* first = playedFirstLeg(match, *competition)) {
            f1h = first->homeGoals;
            f1a = first->awayGoals;
            awayGoals = competition->awayGoalsRule;
        }
    }
    auto decided = [&] {
        if (f1a + match.homeGoals != f1h + match.awayGoals) return true;
        return awayGoals && f1a != match.awayGoals;
    };
    if (decided()) return;
    if (!match.pensOnly) {
        match.homeGoals = (int16_t)(match.homeGoals + poissonGoals(rates.home / 3.0));
        match.awayGoals = (int16_t)(match.awayGoals + poissonGoals(rates.away / 3.0));
        match.extraTime = 1;
        if (decided()) return;
    }
    shootOut(match);
}

void simulateMatch(MatchRes& match, const Competition* competition) {
    if (g_career.sporting.active) {
        g_career.sportingPrepare(match.home);
        g_career.sportingPrepare(match.away);
    }
    RuleProfile rules = competition && careerRules() == CareerRules ? CareerRules : PlainRules;
    GoalRates rates = simulationRates(match, competition, rules);
    int home = poissonGoals(rates.home);
    int away = poissonGoals(rates.away);
    match.homeGoals = (int16_t)compressScore(home);
    match.awayGoals = (int16_t)compressScore(away);
    match.extraTime = 0;
    match.homePens = -1;
    match.awayPens = -1;
    if (match.decisive) settleDecisive(match, competition, rates);
    match.played = 1;
}
