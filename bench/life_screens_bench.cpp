// The player-life screens on the real world, in the middle of a footballer's
// first season at Laval: each frame's own work of the new-player form (its
// rows), of the private life (the footballer looked up for the header, the
// betting tab's scan of the season's leagues), of the promotion check the hub
// runs after each advance and of the bribe offer (its three prices), and each
// whole frame drawn.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "app/career_screens/hub.h"
#include "app/career_screens/hub_checks.h"
#include "app/career_screens/user_matches.h"
#include "app/mode_screens/bribe_screen.h"
#include "app/mode_screens/life_new.h"
#include "app/mode_screens/life_screen.h"
#include "app/openers.h"
#include "app/screens.h"
#include "app/shell.h"
#include "app/test_blocks.h"
#include "bench/support/drawn_frames.h"
#include "bench/support/kept_globals.h"
#include "bench/support/scratch_dir.h"
#include "career/career.h"
#include "club/life.h"
#include "competition/season.h"
#include "platform/input.h"
#include "world/world.h"

namespace {

// A footballer of `age` starting at Laval, played as the hub plays up to
// week 20 (December), his club's matches simulated; the next match pending.
// The start's automatic save goes to a scratch directory.
struct LifeMidSeason {
    KeptGlobals kept;

    explicit LifeMidSeason(int age) {
        freshWorld();
        const std::filesystem::path cwd = std::filesystem::current_path();
        const std::filesystem::path scratch = benchScratchDir("zorvane_life_bench");
        std::filesystem::create_directories(scratch);
        std::filesystem::current_path(scratch);
        openLifeNew();
        g_lifeNew.name = "Ewen Talabardon";
        g_lifeNew.age = (uint8_t)age;
        lifeStartCareer(requireTeam("Stade Lavallois"));
        std::filesystem::current_path(cwd);
        std::error_code ignored;
        std::filesystem::remove_all(scratch, ignored);
        while (g_career.season.date < 20) {
            const FixtureRef next = g_career.season.advance(false);
            if (next == ADVANCE_AWARD) continue;
            if (next < 0) break;
            lifeCheckPromotion();
            g_pending = {fixtureCompetition(next), fixtureMatch(next)};
            simulateUserMatch();
            monthlyAwards();
        }
        FixtureRef next = ADVANCE_AWARD;
        while (next == ADVANCE_AWARD) next = g_career.season.advance(false);
        g_pending = next >= 0 ? std::pair<int, int>{fixtureCompetition(next), fixtureMatch(next)}
                              : std::pair<int, int>{-1, -1};
        g_needAdvance = false;
        for (BallonEdition& edition : g_career.ballonEditions) edition.shown = true;
        ++g_lvlStampCounter;
    }
    ~LifeMidSeason() { ++g_lvlStampCounter; }
    static double fixtures() {
        size_t n = 0;
        for (const Competition& c : g_career.season.competitions) n += c.matches.size();
        return (double)n;
    }
};

}  // namespace

static void BM_LifeNewRows(benchmark::State& state) {
    KeptGlobals kept;
    freshWorld();
    openLifeNew();
    for (auto _ : state) {
        size_t bytes = 0;
        for (int r = 0; r < LIFE_ROWS; ++r) bytes += lifeRowText(r).size();
        bytes += std::string(lifeStartLine(g_lifeNew.age)).size();
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_LifeNewRows)->Unit(benchmark::kMicrosecond);

// The footballer looked up, at 17 in a youth side and at 22 in the first team.
static void BM_LifePlayerLookup(benchmark::State& state) {
    LifeMidSeason season((int)state.range(0));
    int team = -1;
    for (auto _ : state) benchmark::DoNotOptimize(g_career.lifePlayer(&team));
    state.counters["first_team"] = team == g_career.userTeam;
}
BENCHMARK(BM_LifePlayerLookup)->Arg(17)->Arg(22)->Unit(benchmark::kMicrosecond);

// The check the hub runs after each advance, for a footballer not yet called up.
static void BM_LifePromotionCheck(benchmark::State& state) {
    LifeMidSeason season(17);
    int team = -1;
    g_career.lifePlayer(&team);
    if (team == g_career.userTeam) {
        state.SkipWithError("already in the first team");
        return;
    }
    for (auto _ : state) {
        lifeCheckPromotion();
        benchmark::ClobberMemory();
    }
    g_career.lifePlayer(&team);
    state.counters["called_up"] = team == g_career.userTeam;
}
BENCHMARK(BM_LifePromotionCheck)->Unit(benchmark::kMicrosecond);

// The betting tab's list: the season's league fixtures of the coming weeks.
static void BM_LifeBetMatches(benchmark::State& state) {
    LifeMidSeason season(22);
    size_t offered = 0;
    for (auto _ : state) {
        const std::vector<std::pair<int, int>> list = lifeBetMatches();
        offered = list.size();
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["offered"] = (double)offered;
    state.counters["fixtures"] = LifeMidSeason::fixtures();
}
BENCHMARK(BM_LifeBetMatches)->Unit(benchmark::kMicrosecond);

static void BM_BribeCosts(benchmark::State& state) {
    LifeMidSeason season(22);
    const auto [c, m] = hubPending();
    if (c < 0) {
        state.SkipWithError("no next match");
        return;
    }
    for (auto _ : state)
        for (int k = 0; k < BRIBE_KINDS; ++k) benchmark::DoNotOptimize(g_career.bribeCost(c, m, k));
}
BENCHMARK(BM_BribeCosts)->Unit(benchmark::kMicrosecond);

static void BM_LifeNewFrame(benchmark::State& state) {
    KeptGlobals kept;
    freshWorld();
    openLifeNew();
    const int left = drawnFrames(state, SCR_LIFE_NEW, [] {
        IN = MenuInput{};
        screenLifeNew();
    });
    if (left != SCR_LIFE_NEW) state.SkipWithError("the screen was left");
}
BENCHMARK(BM_LifeNewFrame)->Unit(benchmark::kMicrosecond);

// The private life drawn on each of its four tabs.
static void BM_LifeFrame(benchmark::State& state) {
    LifeMidSeason season(22);
    const int tab = (int)state.range(0);
    const int left = drawnFrames(state, SCR_LIFE, [tab] {
        IN = MenuInput{};
        g_lifeTab = tab;
        screenLife();
    });
    g_lifeTab = 0;
    if (left != SCR_LIFE) state.SkipWithError("the screen was left");
}
BENCHMARK(BM_LifeFrame)->DenseRange(0, LIFE_TABS - 1)->Unit(benchmark::kMicrosecond);

static void BM_BribeFrame(benchmark::State& state) {
    LifeMidSeason season(22);
    const int left = drawnFrames(state, SCR_BRIBE, [] {
        IN = MenuInput{};
        screenBribe();
    });
    if (left != SCR_BRIBE) state.SkipWithError("the screen was left");
}
BENCHMARK(BM_BribeFrame)->Unit(benchmark::kMicrosecond);
