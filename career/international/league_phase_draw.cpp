// The league phase of a league-phase European cup: its 36 clubs in pots, the
// draw of every club's opponents under the country rules, the matchdays, and
// the Swiss pairing when the field or the draw does not allow it.
#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "career/career.h"
#include "career/international/league_phase.h"
#include "world/rng.h"
#include "world/text.h"
#include "world/world.h"
#include "world/world_tables.h"

namespace {

constexpr int FIELD = 36;
constexpr int ATTEMPTS = 600;
constexpr int INTERNAL_TRIES = 260;
constexpr int CROSS_TRIES = 360;
constexpr int CALENDAR_TRIES = 200;
constexpr long MATCHDAY_STEPS = 60000;
constexpr long DRAW_STEPS = 20000000;            // search steps of one draw in all
constexpr int SAME_NATION_FROM = 451;            // attempt from which two clubs of a nation may meet
constexpr int LATE_TRIES_FROM_ATTEMPT = 21;      // ... or late tries of an attempt from this one on
constexpr int LATE_INTERNAL_TRY = 200, LATE_CROSS_TRY = 300;
constexpr int NATION_CAP_UNTIL = 201;            // attempts before it: at most two opponents of a nation

// Seeds looked up once per team.
struct Seeds {
    std::unordered_map<int32_t, float> known;
    float operator()(int32_t team) {
        auto found = known.find(team);
        if (found != known.end()) return found->second;
        return known[team] = clubSeed(team);
    }
};

// The holder first, then by seed, highest first; stable.
void seedOrder(std::vector<int32_t>& teams, int32_t holder, Seeds& seeds) {
    std::stable_sort(teams.begin(), teams.end(), [&](int32_t a, int32_t b) {
        if ((a == holder) != (b == holder)) return a == holder;
        return seeds(a) > seeds(b);
    });
}

bool listed(const std::vector<int32_t>& list, int32_t team) {
    return std::find(list.begin(), list.end(), team) != list.end();
}

// True when the team plays, entered or waits in another league-phase cup of
// the career's season (its reserve list aside).
bool inOtherCup(const Competition& comp, int32_t team) {
    for (const Competition& other : g_career.season.competitions) {
        if (&other == &comp || other.format != FMT_LEAGUE_PHASE) continue;
        const int reserve = leagueStageNumber(other) + 1;
        for (int s = 0; s < (int)other.entrants.size(); ++s)
            if (s != reserve && listed(other.entrants[s], team)) return true;
        if (listed(other.heldTeams, team)) return true;
        for (const Stage& stage : other.stages) {
            for (const std::vector<int32_t>& group : stage.groups)
                if (listed(group, team)) return true;
            for (const Tie& tie : stage.ties)
                if (tie.teamA == team || tie.teamB == team) return true;
        }
    }
    return false;
}

int nationOf(int32_t team) {
    const int nation = g_world.validTeam(team) ? g_world.teams[team].nation : -1;
    return nation >= 0 && nation < NUM_NATIONS ? nation : -1;
}

// One draw in progress over the 36 positions of the ordered field.
struct Draw {
    int pots = 1, perPot = FIELD, perPotMatches = 1, matchdays = 0;
    std::array<int, FIELD> nation{};
    std::vector<std::pair<int, int>> fixtures;      // (home, away) positions
    std::array<std::array<bool, FIELD>, FIELD> met{};
    std::vector<std::array<uint8_t, NUM_NATIONS>> nationCount =
        std::vector<std::array<uint8_t, NUM_NATIONS>>(FIELD);
    std::vector<int> day;                           // matchday of each fixture, -1 none
    long stepsLeft = DRAW_STEPS;

    void reset() {
        fixtures.clear();
        for (auto& row : met) row.fill(false);
        for (auto& row : nationCount) row.fill(0);
    }

    // The pair test: attempt A, try t of a draw whose late tries begin at `lateTry`.
    bool allowed(int a, int b, int attempt, int tryNo, int lateTry) const {
        if (a == b || met[a][b]) return false;
        const bool sameNation = nation[a] >= 0 && nation[a] == nation[b];
        if (sameNation && attempt < SAME_NATION_FROM && !(attempt >= LATE_TRIES_FROM_ATTEMPT && tryNo >= lateTry))
            return false;
        if (attempt < NATION_CAP_UNTIL) {
            if (nation[b] >= 0 && nationCount[a][nation[b]] >= 2) return false;
            if (nation[a] >= 0 && nationCount[b][nation[a]] >= 2) return false;
        }
        return true;
    }
    void record(int a, int b) {
        fixtures.push_back({a, b});
        met[a][b] = met[b][a] = true;
        if (nation[b] >= 0) ++nationCount[a][nation[b]];
        if (nation[a] >= 0) ++nationCount[b][nation[a]];
    }
    // Undoes the fixtures recorded after the first `keep`.
    void undoTo(size_t keep) {
        while (fixtures.size() > keep) {
            const auto [a, b] = fixtures.back();
            fixtures.pop_back();
            met[a][b] = met[b][a] = false;
            if (nation[b] >= 0) --nationCount[a][nation[b]];
            if (nation[a] >= 0) --nationCount[b][nation[a]];
        }
    }

    std::vector<int> pot(int p) const {
        std::vector<int> teams(perPot);
        for (int k = 0; k < perPot; ++k) teams[k] = p * perPot + k;
        return teams;
    }

    // The matches inside pot p: a cycle with two per pot, else disjoint pairs.
    bool internalDraw(int p, int attempt) {
        for (int t = 0; t < INTERNAL_TRIES; ++t) {
            std::vector<int> order = pot(p);
            g_rng.shuffle(order);
            std::vector<std::pair<int, int>> pairs;
            if (perPotMatches == 2) {
                for (int i = 0; i < perPot; ++i) pairs.push_back({order[i], order[(i + 1) % perPot]});
            } else {
                for (int i = 0; i + 1 < perPot; i += 2) pairs.push_back({order[i], order[i + 1]});
            }
            // Each pair is tested with the pairs of the try before it
            // recorded, so that a club drawn against two clubs of one nation
            // here does not pass the cap of two opponents of a nation.
            const size_t keep = fixtures.size();
            bool ok = true;
            for (size_t k = 0; k < pairs.size() && ok; ++k) {
                ok = allowed(pairs[k].first, pairs[k].second, attempt, t, LATE_INTERNAL_TRY);
                if (ok) record(pairs[k].first, pairs[k].second);
            }
            if (ok) return true;
            undoTo(keep);
        }
        return false;
    }

    // The matches between pots p and q.
    bool crossDraw(int p, int q, int attempt) {
        const std::vector<int> from = pot(p), to = pot(q);
        for (int t = 0; t < CROSS_TRIES; ++t) {
            std::vector<int> sigma(perPot), tau(perPot);
            for (int k = 0; k < perPot; ++k) sigma[k] = tau[k] = k;
            g_rng.shuffle(sigma);
            g_rng.shuffle(tau);
            if (perPotMatches == 2) {
                bool clash = false;
                for (int k = 0; k < perPot; ++k) clash = clash || sigma[k] == tau[k];
                if (clash) continue;
            }
            const size_t keep = fixtures.size();
            bool ok = true;
            for (int k = 0; k < perPot && ok; ++k) {
                ok = allowed(from[k], to[sigma[k]], attempt, t, LATE_CROSS_TRY);
                if (ok) record(from[k], to[sigma[k]]);
            }
            for (int k = 0; k < perPot && ok && perPotMatches == 2; ++k) {
                ok = allowed(to[tau[k]], from[k], attempt, t, LATE_CROSS_TRY);
                if (ok) record(to[tau[k]], from[k]);
            }
            if (ok) return true;
            undoTo(keep);
        }
        return false;
    }

    // With one match per pot every club has an even number of fixtures: walks
    // along unwalked fixtures, each walked one hosted by the club it leaves,
    // so that every club hosts half of its matches.
    void balanceHomes() {
        std::vector<std::vector<int>> of(FIELD);
        for (int f = 0; f < (int)fixtures.size(); ++f) {
            of[fixtures[f].first].push_back(f);
            of[fixtures[f].second].push_back(f);
        }
        std::vector<char> walked(fixtures.size(), 0);
        std::vector<size_t> next(FIELD, 0);
        for (int start = 0; start < FIELD; ++start) {
            std::vector<int> stack{start};
            while (!stack.empty()) {
                const int u = stack.back();
                while (next[u] < of[u].size() && walked[of[u][next[u]]]) ++next[u];
                if (next[u] == of[u].size()) {
                    stack.pop_back();
                    continue;
                }
                const int f = of[u][next[u]];
                walked[f] = 1;
                const int v = fixtures[f].first == u ? fixtures[f].second : fixtures[f].first;
                fixtures[f] = {u, v};
                stack.push_back(v);
            }
        }
    }

    // One matchday's search: every club once, the club with the fewest options first.
    struct Search {
        const Draw& draw;
        const std::vector<std::vector<int>>& options;   // per position, its fixtures still without a day
        std::array<bool, FIELD> placed{};
        int placedCount = 0;
        std::vector<int> chosen;
        long budget = MATCHDAY_STEPS;
        long& total;

        bool run() {
            if (placedCount == FIELD) return true;
            if (budget <= 0 || total <= 0) return false;
            --budget;
            --total;
            int club = -1;
            int fewest = 1 << 30;
            for (int c = 0; c < FIELD; ++c) {
                if (placed[c]) continue;
                int count = 0;
                for (int f : options[c]) count += !placed[opponent(f, c)];
                if (count < fewest) {
                    fewest = count;
                    club = c;
                }
            }
            if (club < 0 || fewest == 0) return false;
            for (int f : options[club]) {
                const int other = opponent(f, club);
                if (placed[other]) continue;
                placed[club] = placed[other] = true;
                placedCount += 2;
                chosen.push_back(f);
                if (run()) return true;
                chosen.pop_back();
                placed[club] = placed[other] = false;
                placedCount -= 2;
            }
            return false;
        }
        int opponent(int f, int c) const {
            return draw.fixtures[f].first == c ? draw.fixtures[f].second : draw.fixtures[f].first;
        }
    };

    // Spreads the fixtures over the matchdays; false when every try fails.
    bool calendar(const std::vector<int32_t>& teams) {
        // Positions by team index: the order in which the clubs' lists are shuffled.
        std::vector<int> byIndex(FIELD);
        for (int k = 0; k < FIELD; ++k) byIndex[k] = k;
        std::stable_sort(byIndex.begin(), byIndex.end(), [&](int a, int b) { return teams[a] < teams[b]; });
        for (int t = 0; t < CALENDAR_TRIES; ++t) {
            day.assign(fixtures.size(), -1);
            bool ok = true;
            for (int d = 0; d < matchdays && ok; ++d) {
                std::vector<std::vector<int>> options(FIELD);
                for (int f = 0; f < (int)fixtures.size(); ++f) {
                    if (day[f] >= 0) continue;
                    options[fixtures[f].first].push_back(f);
                    options[fixtures[f].second].push_back(f);
                }
                for (int c : byIndex) g_rng.shuffle(options[c]);
                Search search{*this, options, {}, 0, {}, MATCHDAY_STEPS, stepsLeft};
                ok = search.run();
                if (ok)
                    for (int f : search.chosen) day[f] = d;
            }
            if (ok) return true;
            if (stepsLeft <= 0) return false;
        }
        return false;
    }

    // One attempt: the draw of the opponents, then its matchdays.
    bool attempt(int a, const std::vector<int32_t>& teams) {
        reset();
        for (int p = 0; p < pots; ++p) {
            if (!internalDraw(p, a)) return false;
            for (int q = p + 1; q < pots; ++q)
                if (!crossDraw(p, q, a)) return false;
        }
        if (perPotMatches == 1) balanceHomes();
        return calendar(teams);
    }
};

}  // namespace

void dedupe(std::vector<int32_t>& list) {
    std::vector<int32_t> kept;
    kept.reserve(list.size());
    for (int32_t team : list)
        if (team >= 0 && !listed(kept, team)) kept.push_back(team);
    list = std::move(kept);
}

void leaguePhase(Competition& comp, const std::vector<int32_t>& arriving) {
    const int L = leagueStageNumber(comp);
    const int N = leagueMatchCount(comp);
    Seeds seeds;
    std::vector<int32_t> teams = arriving;
    dedupe(teams);
    seedOrder(teams, comp.hostTeam, seeds);
    if ((int)teams.size() > FIELD) teams.resize(FIELD);
    if ((int)teams.size() < FIELD && L + 1 < (int)comp.entrants.size()) {
        std::vector<int32_t> reserve = comp.entrants[L + 1];
        std::stable_sort(reserve.begin(), reserve.end(), [&](int32_t a, int32_t b) { return seeds(a) > seeds(b); });
        for (int32_t team : reserve) {
            if ((int)teams.size() >= FIELD) break;
            if (team >= 0 && !listed(teams, team) && !inOtherCup(comp, team)) teams.push_back(team);
        }
        seedOrder(teams, comp.hostTeam, seeds);
    }
    comp.roundSurvivors.push_back(L);

    if ((int)teams.size() == FIELD && buildLeaguePhase(comp, teams, L, N, potCount(comp))) return;
    std::vector<double> dates;
    for (int d = 0; d < N; ++d)
        dates.push_back(L + d < (int)comp.stageDates.size() ? comp.stageDates[L + d] : 10.0 + 2.0 * d);
    comp.setupSwiss(teams, N, dates);
    comp.currentStage = (int)comp.stages.size() - 1;
}

bool buildLeaguePhase(Competition& comp, const std::vector<int32_t>& teams, int leagueStage, int matches, int pots,
                      int* attemptUsed) {
    pots = std::max(1, pots);
    if ((int)teams.size() != FIELD || pots > FIELD || FIELD % pots != 0) return false;
    Draw draw;
    draw.pots = pots;
    draw.perPot = FIELD / pots;
    draw.perPotMatches = matches / pots;
    draw.matchdays = matches;
    // Other shapes give each club a number of matches other than `matches`:
    // no calendar of that many matchdays exists.
    if ((draw.perPotMatches != 1 && draw.perPotMatches != 2) || draw.perPotMatches * pots != matches) return false;
    for (int k = 0; k < FIELD; ++k) draw.nation[k] = nationOf(teams[k]);

    int found = -1;
    for (int a = 0; a < ATTEMPTS && found < 0 && draw.stepsLeft > 0; ++a)
        if (draw.attempt(a, teams)) found = a;
    if (found < 0) return false;
    if (attemptUsed) *attemptUsed = found;

    noteCompetitionChange(comp);
    Stage stage;
    stage.type = STAGE_LEAGUE_PHASE;
    stage.name = "Phase de ligue";
    stage.legs = 1;
    stage.groups = {teams};
    for (int d = 0; d < matches; ++d) {
        Round round;
        round.name = fmt("Journée %d", d + 1);
        const int entry = leagueStage + d;
        round.date = entry >= 0 && entry < (int)comp.stageDates.size() ? comp.stageDates[entry] : 10.0 + 2.0 * d;
        for (int f = 0; f < (int)draw.fixtures.size(); ++f) {
            if (draw.day[f] != d) continue;
            MatchRes m;
            m.home = teams[draw.fixtures[f].first];
            m.away = teams[draw.fixtures[f].second];
            m.group = 0;
            m.tie = -1;
            comp.matches.push_back(m);
            round.matches.push_back((int32_t)comp.matches.size() - 1);
        }
        stage.rounds.push_back(std::move(round));
    }
    comp.stages.push_back(std::move(stage));
    comp.currentStage = (int)comp.stages.size() - 1;
    return true;
}
