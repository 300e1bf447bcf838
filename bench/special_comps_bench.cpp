#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "bench/support/kept_globals.h"
#include "career/career.h"
#include "career/modes/departmental_cups.h"
#include "career/season_cups.h"
#include "tests/support/world_season.h"
#include "world/geography.h"
#include "world/rng.h"
#include "world/world.h"

// The youth centres' and the Marne's steps of a club career on the real
// world: the first season's youth-centre cup (its 16 centre teams made and
// filled), the season end's moves out of the centres, and the creation of the
// three Marne cups with their first draw. The world and the career are built
// once outside the timed part; each run starts from the state the career
// start left, put back while the timer is paused.

namespace {

// A club career started on the freshly built real world, the program's own
// world and career given back when it goes.
struct RealCareer {
    KeptGlobals kept;
    RealCareer() { freshWorldCareer(); }
};

// The season's competition list and the career's indices back to `count`
// competitions.
void dropCompetitionsFrom(size_t count) {
    while (g_career.season.competitions.size() > count) {
        const int last = (int)g_career.season.competitions.size() - 1;
        g_career.finalVenues.erase(last);
        std::erase(g_career.districtCupComps, last);
        g_career.season.competitions.pop_back();
    }
}

}  // namespace

static void BM_StartPoleCupFirstSeason(benchmark::State& state) {
    RealCareer career;
    // The career start made the centres: the world and the season as they were before.
    const size_t teams = (size_t)*std::min_element(g_career.poleTeams.begin(), g_career.poleTeams.end());
    const size_t competitions = (size_t)g_career.poleCupComp;
    for (auto _ : state) {
        state.PauseTiming();
        dropCompetitionsFrom(competitions);
        g_world.teams.resize(teams);   // its room stays, as the world build leaves room
        g_career.poleTeams.clear();
        state.ResumeTiming();
        g_career.startPoleCup();
    }
    state.counters["centres"] = (double)g_career.poleTeams.size();
    state.counters["fixtures"] = (double)g_career.season.competitions.at(g_career.poleCupComp).matches.size();
}
BENCHMARK(BM_StartPoleCupFirstSeason)->Unit(benchmark::kMillisecond)->Iterations(10);

static void BM_FinishPoleSeason(benchmark::State& state) {
    RealCareer career;
    // A season end: the prospects a year older (the 14-year-olds now 15 move
    // on) and three reserved for the club's U15 side.
    for (int32_t c : g_career.poleTeams)
        for (Player& p : g_world.teams[c].squad) ++p.age;
    int u15 = -1;
    for (int t = 0; t < (int)g_world.teams.size() && u15 < 0; ++t)
        if (g_world.teams[t].parent == g_career.userTeam && g_world.teams[t].category == CAT_U15) u15 = t;
    for (int i = 0; i < 3 && u15 >= 0; ++i)
        g_career.poleRecruits.push_back({g_world.teams[g_career.poleTeams[i]].squad[0].id, u15, g_career.year + 1});
    const std::vector<Team> teams = g_world.teams;
    const Career::Opts opts = g_career.opts;
    const std::vector<PoleRecruit> recruits = g_career.poleRecruits;
    const int32_t nextId = g_world.nextPlayerId;
    size_t moves = 0;
    for (auto _ : state) {
        state.PauseTiming();
        g_world.teams = teams;
        g_world.nextPlayerId = nextId;
        g_career.poleRecruits = recruits;
        g_career.opts = opts;
        std::vector<std::string> notices;
        state.ResumeTiming();
        g_career.finishPoleSeason(notices);
        moves = notices.size();
    }
    state.counters["moves"] = (double)moves;
}
BENCHMARK(BM_FinishPoleSeason)->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_CreateMarneCups(benchmark::State& state) {
    RealCareer career;
    // The Marne's clubs as the season start gathers them; each run adds its
    // three cups after the season's.
    const int france = g_career.seniorPyramid("FRA");
    const int marne = districtIndex("Marne");
    const Pyramid& pyramid = g_career.pyramids[france];
    std::vector<int32_t> candidates;
    for (const Pool& pool : pyramid.pools) {
        if (pool.tier < 5 || pool.tier > 11) continue;
        for (int32_t t : pool.teams)
            if (g_world.teams[t].category == CAT_SENIOR && g_world.teams[t].district == marne) candidates.push_back(t);
    }
    const std::vector<int32_t> clubs = bestSidePerClub(pyramid, candidates);
    const size_t competitions = g_career.season.competitions.size();
    for (auto _ : state) {
        state.PauseTiming();
        dropCompetitionsFrom(competitions);
        state.ResumeTiming();
        createMarneCups(g_career, clubs);
    }
    state.counters["clubs"] = (double)clubs.size();
    state.counters["cups"] = (double)(g_career.season.competitions.size() - competitions);
}
BENCHMARK(BM_CreateMarneCups)->Unit(benchmark::kMillisecond)->Iterations(20);
