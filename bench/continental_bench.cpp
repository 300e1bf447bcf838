#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>
#include <vector>

#include "career/career.h"
#include "career/international/club_world_cup.h"
#include "bench/support/kept_globals.h"
#include "tests/support/world_season.h"
#include "world/rng.h"
#include "world/world.h"

namespace {

// A club career on the freshly built real world started in `year`, its first
// season simulated to the end (the club world cup included in its years).
void playedFirstSeason(int year) {
    freshWorld();
    g_careerActive = true;
    g_career.newClubCareer(firstFrenchClub(), year);
    g_career.season.advance(true);
}

}  // namespace

// The coefficients and European places of a season's end on the real world:
// the season's points of every country and club, then next season's places
// from the new ranking and every country's finished league and cup. Each run
// starts again from the same finished first season.
static void BM_EuroPlacesAtSeasonEnd(benchmark::State& state) {
    KeptGlobals kept;
    playedFirstSeason(2026);
    const std::vector<UefaCountry> countries = g_career.uefaCountries;
    std::vector<std::array<float, 5>> clubs(g_world.teams.size());
    for (size_t t = 0; t < clubs.size(); ++t)
        std::copy(std::begin(g_world.teams[t].coeffPoints), std::end(g_world.teams[t].coeffPoints), clubs[t].begin());
    size_t placed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        g_career.uefaCountries = countries;
        for (size_t t = 0; t < clubs.size(); ++t)
            std::copy(clubs[t].begin(), clubs[t].end(), g_world.teams[t].coeffPoints);
        g_rng = Rng(0xC0FFEE);
        state.ResumeTiming();
        computeUefaPoints(g_career);
        computeEuro(g_career, true);
    }
    for (const std::vector<int32_t>& list : g_career.euroSpots.lists) placed += list.size();
    state.counters["clubs_placed"] = (double)placed;
}
BENCHMARK(BM_EuroPlacesAtSeasonEnd)->Unit(benchmark::kMillisecond)->Iterations(20);

// The club world cup of 2029 on the real world, once the season 2028-29 has
// been played: the clubs of the other confederations checked (the real world
// holds them all, so none is added), the 32 qualified and drawn, the
// competition registered. Each run takes out the one the run before made.
static void BM_ClubWorldCupCreate(benchmark::State& state) {
    KeptGlobals kept;
    playedFirstSeason(2028);
    // The season's own world cup, made when its champions' cup ended, goes.
    std::vector<Competition>& comps = g_career.season.competitions;
    comps.erase(std::remove_if(comps.begin(), comps.end(), [](const Competition& c) { return c.kind == 28; }),
                comps.end());
    const size_t teams = g_world.teams.size();
    const size_t competitions = comps.size();
    int created = -1;
    for (auto _ : state) {
        state.PauseTiming();
        comps.resize(competitions);
        g_career.season.news.clear();
        g_rng = Rng(0xC0FFEE);
        state.ResumeTiming();
        created = cwcCreate(g_career);
    }
    state.counters["created"] = created >= 0 ? 1 : 0;
    state.counters["clubs_added"] = (double)(g_world.teams.size() - teams);
}
BENCHMARK(BM_ClubWorldCupCreate)->Unit(benchmark::kMillisecond)->Iterations(20);

// The season start of a club career on the real world: every competition of
// the season created and drawn, the continental cups among them. Each run
// builds the same season again.
static void BM_SeasonStart(benchmark::State& state) {
    KeptGlobals kept;
    freshWorldCareer();
    for (auto _ : state) {
        state.PauseTiming();
        g_rng = Rng(0xC0FFEE);
        state.ResumeTiming();
        g_career.startSeason();
    }
    state.counters["competitions"] = (double)g_career.season.competitions.size();
}
BENCHMARK(BM_SeasonStart)->Unit(benchmark::kMillisecond)->Iterations(5);
