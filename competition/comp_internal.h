// Helpers shared by the competition engine's own units; not for other subsystems.
#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "competition/competition.h"
#include "world/positions.h"
#include "world/world.h"

// A new, unplayed fixture between two teams: no goals, no penalties, no flags.
inline MatchRes newFixture(int32_t home, int32_t away, int16_t group, int16_t tie) {
    MatchRes m{};
    m.home = home;
    m.away = away;
    m.group = group;
    m.tie = tie;
    return m;
}

// Appends a fixture to the competition and returns its index.
inline int32_t appendFixture(Competition& c, const MatchRes& m) {
    c.matches.push_back(m);
    return (int32_t)c.matches.size() - 1;
}

// Nation of a team, -1 for none or an invalid team.
inline int teamNation(int32_t team) { return g_world.validTeam(team) ? g_world.teams[team].nation : -1; }
// Two teams of one nation; a team without a nation shares it with nobody.
inline bool sameNation(int32_t a, int32_t b) {
    int na = teamNation(a);
    return na >= 0 && na == teamNation(b);
}
inline float teamStrength(int32_t team) { return g_world.validTeam(team) ? g_world.teams[team].strength : 0.0f; }

// Stage ends ----------------------------------------------------------------
// Finishes the competition with the given winner (-1 none).
inline void finishCompetition(Competition& c, int32_t winner) {
    c.finished = true;
    c.winner = winner;
}
// The only winner when exactly one remains, else -1.
inline int32_t singleSurvivor(const std::vector<int32_t>& winners) { return winners.size() == 1 ? winners[0] : -1; }
// Date of a stage's last round; firstDate for a stage without rounds.
inline double lastRoundDate(const Competition& c, int stage) {
    if (stage < 0 || stage >= (int)c.stages.size() || c.stages[stage].rounds.empty()) return c.firstDate;
    return c.stages[stage].rounds.back().date;
}
// Date of the latest round of any stage; firstDate for a competition without rounds.
inline double latestRoundDate(const Competition& c) {
    double latest = c.firstDate;
    bool any = false;
    for (const Stage& s : c.stages)
        for (const Round& r : s.rounds) {
            latest = any ? std::max(latest, r.date) : r.date;
            any = true;
        }
    return latest;
}
// A fallback date for a round drawn after the competition's last one: the
// planned fallback, or one week after that last round when it is later.
inline double dateAfterLastRound(const Competition& c, double fallback) {
    return std::max(fallback, latestRoundDate(c) + 1.0);
}
// A planned date the competition's creator should have given: entry i, or
// when it is missing a logged "SEASON: ..." line and the fallback.
double requiredDate(const Competition& c, int i, double fallback);
// The name of the single match that balances a cup's field before its round.
inline const char* const BALANCING_MATCH = "Match d'ajustement du tableau";

// Planned list entry i when the list is long enough, else the fallback.
template <typename T>
T plannedOr(const std::vector<T>& list, int i, T fallback) {
    return i >= 0 && i < (int)list.size() ? list[i] : fallback;
}
// The teams of a list followed by the planned entrants of stage i, if any.
inline std::vector<int32_t> withEntrants(const Competition& c, std::vector<int32_t> teams, int i) {
    if (i >= 0 && i < (int)c.entrants.size()) teams.insert(teams.end(), c.entrants[i].begin(), c.entrants[i].end());
    return teams;
}

// Next steps of the tournament formats, after the common stage end.
void tournamentStageFinished(Competition& c, const std::vector<int32_t>& winners, const std::vector<int32_t>& losers);
void championsCupStageFinished(Competition& c, const std::vector<int32_t>& winners, const std::vector<int32_t>& losers);
void continentalCupStageFinished(Competition& c, const std::vector<int32_t>& winners);
// Play order of h seeded pairings (best seed's pairing first, the two best
// seeds in opposite halves); only entries below h, each once.
std::vector<int> seedingOrder(int h);

// The elevens formFactor chose for a team, and what they were chosen from.
struct KeptElevens {
    int team = -1;
    double date = 0;                  // the season date of the choice
    float lastMatchDate = 0;          // the team's, at the choice
    int formation = 0;
    const Player* squad = nullptr;    // the squad's storage and size, at the choice
    size_t squadSize = 0;
    std::vector<int32_t> savedEleven;
    bool career = false;              // careerEleven was chosen too
    std::array<int, 11> plain{}, careerEleven{};
};
// formFactor's last elevens for the team when it still stands where they were
// chosen (same date, last match, formation, squad and saved eleven); null
// otherwise. Whoever changed who can play since (a ban or injury served)
// must not take them.
const KeptElevens* keptElevens(int team);
void forgetKeptElevens(int team);
// applyMatchLoad with the starters already known (null: chosen here). True
// when the load moved a starter's condition below 72 or further below it,
// which a career-rules choice counts against him.
bool loadAfterMatch(int team, int result, const std::array<int, 11>* starters);

// Quick simulation, in steps (the tests drive them one by one) ------------------

// Expected goals of both sides of a fixture.
struct GoalRates {
    double home = 0;
    double away = 0;
};
// Expected goals from the strengths, venue, bribe and, under career rules, the
// role effects; clamped, and scaled for the short youth-centre matches.
GoalRates simulationRates(const MatchRes& match, const Competition* competition, RuleProfile rules);
// Goals of one side by Knuth's method on g_rng, at most 14.
int poissonGoals(double rate);
// A big score kept believable: above 6, 6 + (score - 6) / 3.
int compressScore(int goals);
// Extra time, away goals and penalties of a decisive fixture whose regular
// time is already in `match`.
void settleDecisive(MatchRes& match, const Competition* competition, const GoalRates& rates);
// Forgets the kick-off calendar's caches: the tiers, the teams' fixtures and
// league days, the rounds' first kick-offs (they otherwise follow the season's
// competition count, year, storage and noted changes).
void resetTierCache();

// Forgets the historic names already resolved (they are otherwise kept for the
// program's run).
void resetWinnerCache();
