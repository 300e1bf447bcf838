// The Swiss league phase: every team plays a fixed number of different
// opponents, paired matchday by matchday.
#include <algorithm>
#include <map>
#include <set>

#include "competition/comp_internal.h"
#include "world/rng.h"
#include "world/text.h"

namespace {

constexpr int PAIRING_ATTEMPTS = 400;
constexpr int LAST_NATION_RULE_ATTEMPT = 200;  // later attempts allow same-nation pairings

using PairSet = std::set<std::pair<int32_t, int32_t>>;

std::pair<int32_t, int32_t> key(int32_t a, int32_t b) { return {std::min(a, b), std::max(a, b)}; }

// One pairing attempt over a fresh shuffle: each free position takes the first
// later free position it may meet. Returns false at the first team left without
// a partner; `pairs` then holds what was paired before.
bool tryPairing(const std::vector<int32_t>& teams, const PairSet& met, int attempt, std::vector<Pairing>& pairs) {
    std::vector<int32_t> order = teams;
    g_rng.shuffle(order);
    std::vector<char> taken(order.size(), 0);
    pairs.clear();
    for (size_t i = 0; i < order.size(); ++i) {
        if (taken[i]) continue;
        size_t j = i + 1;
        for (; j < order.size(); ++j) {
            if (taken[j] || met.count(key(order[i], order[j]))) continue;
            if (attempt <= LAST_NATION_RULE_ATTEMPT && sameNation(order[i], order[j])) continue;
            break;
        }
        if (j >= order.size()) return false;
        taken[i] = taken[j] = 1;
        pairs.push_back({order[i], order[j]});
    }
    return true;
}

}  // namespace

void Competition::setupSwiss(const std::vector<int32_t>& teams, int matchdays, const std::vector<double>& dates) {
    noteCompetitionChange(*this);
    Stage stage;
    stage.type = STAGE_LEAGUE_PHASE;
    stage.name = "Phase de ligue";
    stage.legs = 1;
    stage.groups = {teams};

    PairSet met;
    std::map<int32_t, int> homeCount;
    for (int k = 0; k < matchdays; ++k) {
        std::vector<Pairing> pairs;
        for (int attempt = 0; attempt < PAIRING_ATTEMPTS; ++attempt)
            if (tryPairing(teams, met, attempt, pairs)) break;

        Round round;
        round.name = fmt("Journée %d", k + 1);
        // Callers give at least one date; without one the phase starts at firstDate.
        round.date = dates.empty() ? firstDate : dates[std::min(k, (int)dates.size() - 1)];
        for (const Pairing& p : pairs) {
            met.insert(key(p.first, p.second));
            int ha = homeCount[p.first], hb = homeCount[p.second];
            bool bAtHome = ha != hb ? hb < ha : g_rng.uniform() < 0.5f;
            int32_t host = bAtHome ? p.second : p.first;
            int32_t guest = bAtHome ? p.first : p.second;
            homeCount[host]++;
            round.matches.push_back(appendFixture(*this, newFixture(host, guest, 0, -1)));
        }
        stage.rounds.push_back(std::move(round));
    }
    stages.push_back(std::move(stage));
}
