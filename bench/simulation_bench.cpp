#include <benchmark/benchmark.h>

#include <vector>

#include "career/career.h"
#include "competition/events.h"
#include "competition/season.h"
#include "competition/simulation.h"
#include "world/world.h"

namespace {

// The clubs of the world's league tables with their squads generated: the
// world is built once for every benchmark of this file.
const std::vector<int>& leagueClubs() {
    static const std::vector<int> clubs = [] {
        g_world = World();
        g_world.build();
        std::vector<int> list;
        for (const std::vector<int32_t>& league : g_world.leagueClubs)
            for (int32_t t : league) {
                g_world.ensureSquad(t);
                list.push_back(t);
            }
        return list;
    }();
    return clubs;
}

// Bans and injuries are served match after match, as the schedule does.
void serveCounters(int team) {
    for (Player& p : g_world.teams[team].squad) {
        if (p.suspension > 0) --p.suspension;
        if (p.injury > 0) --p.injury;
    }
}

MatchRes pairing(const std::vector<int>& clubs, size_t k) {
    MatchRes m{};
    m.home = clubs[k % clubs.size()];
    m.away = clubs[(k * 7 + 3) % clubs.size()];
    if (m.away == m.home) m.away = clubs[(k + 1) % clubs.size()];
    m.group = 0;
    return m;
}

}  // namespace

// One quick simulation between real clubs with its events: the result
// (career rules: form, tactical fit and role effects) and the scorers, cards
// and injuries that go with it.
static void BM_SimulateMatchWithEvents(benchmark::State& state) {
    const std::vector<int>& clubs = leagueClubs();
    Competition comp;
    comp.matches.resize(1);
    size_t k = 0;
    for (auto _ : state) {
        comp.matches[0] = pairing(clubs, k++);
        simulateMatch(comp.matches[0], &comp);
        genMatchEvents(comp, 0);
        serveCounters(comp.matches[0].home);
        serveCounters(comp.matches[0].away);
        if (comp.events.size() > 4096) comp.events.clear();
    }
    state.counters["clubs"] = (double)clubs.size();
}
BENCHMARK(BM_SimulateMatchWithEvents)->Iterations(100000)->Unit(benchmark::kMicrosecond);

// The whole path of a computer match in the schedule: simulation, the
// result's book-keeping (match load, morale, position learning) and events.
static void BM_SimulateAndRecordMatch(benchmark::State& state) {
    const std::vector<int>& clubs = leagueClubs();
    Season season;
    season.competitions.resize(1);
    Competition& comp = season.competitions[0];
    comp.matches.resize(1);
    size_t k = 0;
    for (auto _ : state) {
        comp.matches[0] = pairing(clubs, k++);
        simulateMatch(comp.matches[0], &comp);
        season.recordResult(0, 0, false);
        genMatchEvents(comp, 0);
        if (comp.events.size() > 4096) comp.events.clear();
    }
}
BENCHMARK(BM_SimulateAndRecordMatch)->Iterations(100000)->Unit(benchmark::kMicrosecond);
