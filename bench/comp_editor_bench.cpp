// The competition editor on the real world: each frame's own work of the
// pyramid list (every editable pyramid grouped and sorted), of the French
// pyramid's menu (sixteen divisions with their club and pool counts), of a
// division's rules, of the clubs that may join a division (kept, and made
// again), of a pool's clubs, of France's regions and of a cup's page, and
// whole frames drawn.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/editors/comp_editor.h"
#include "app/editors/comp_editor_views.h"
#include "app/screens.h"
#include "bench/support/drawn_frames.h"
#include "bench/support/kept_globals.h"
#include "editor/compedit.h"
#include "editor/geo_names.h"
#include "editor/pyramid_edit.h"
#include "platform/input.h"
#include "world/pyramid.h"
#include "world/text.h"
#include "world/world.h"

namespace {

int french() {
    for (int i = 0; i < (int)g_basePyramids.size(); ++i)
        if (g_basePyramids[i].key == "FRA" && pyrEditable(g_basePyramids[i])) return i;
    return 0;
}

// The editor on a view of the French pyramid, its division `tier`.
void frenchView(int mode, int tier) {
    openCompEditor();
    g_ceMode = mode;
    g_cePyr = french();
    g_ceTier = tier;
}

template <int Mode>
void drawnView(benchmark::State& state, int tier) {
    KeptGlobals kept;
    freshWorld();
    frenchView(Mode, tier);
    drawnFrames(state, SCR_COMP_EDIT, [] {
        IN = MenuInput{};
        screenCompEditor();
    });
    if (g_ceMode != Mode) state.SkipWithError("the view was left");
    openCompEditor();
}

}  // namespace

static void BM_CompEditPyramidList(benchmark::State& state) {
    KeptGlobals kept;
    freshWorld();
    size_t rows = 0;
    for (auto _ : state) {
        const std::vector<LI> list = cePyramidRows(g_basePyramids);
        std::string counts;
        for (const LI& row : list) counts += cePyramidCount(g_basePyramids[row.pyr], false);
        benchmark::DoNotOptimize(counts);
        rows = list.size();
    }
    state.counters["pyramids"] = (double)rows;
}
BENCHMARK(BM_CompEditPyramidList)->Unit(benchmark::kMicrosecond);

// The French menu: the club and pool counts of sixteen divisions over every
// pool, the actions and each division row's texts.
static void BM_CompEditFrenchMenu(benchmark::State& state) {
    KeptGlobals kept;
    freshWorld();
    const Pyramid& p = g_basePyramids[french()];
    for (auto _ : state) {
        const std::vector<CeTierCount> counts = ceTierCounts(p);
        std::string text;
        for (int i = 0; i < (int)counts.size(); ++i) {
            const TierConf& t = p.tiers[i];
            text += fmt("%d clubs / %d poules", counts[i].clubs, counts[i].pools);
            text += fmt("%d/%d/%d pts", t.winPoints, t.drawPoints, t.lossPoints);
        }
        for (const CeAction& a : cePyramidActions(p, false)) text += a.text;
        benchmark::DoNotOptimize(text);
    }
    state.counters["divisions"] = (double)p.tiers.size();
    state.counters["pools"] = (double)p.pools.size();
}
BENCHMARK(BM_CompEditFrenchMenu)->Unit(benchmark::kMicrosecond);

// The rules of the French district division with the most pools.
static void BM_CompEditRulesRows(benchmark::State& state) {
    KeptGlobals kept;
    freshWorld();
    const Pyramid& p = g_basePyramids[french()];
    for (auto _ : state) {
        const bool clubs = tierClubsEditable(p, 9);
        benchmark::DoNotOptimize(ceRuleRows(p, 9, false, clubs, false));
    }
}
BENCHMARK(BM_CompEditRulesRows)->Unit(benchmark::kMicrosecond);

static void BM_CompEditListFrame(benchmark::State& state) { drawnView<CE_PYRAMIDS>(state, -1); }
BENCHMARK(BM_CompEditListFrame)->Unit(benchmark::kMicrosecond);

static void BM_CompEditMenuFrame(benchmark::State& state) { drawnView<CE_PYRAMID>(state, -1); }
BENCHMARK(BM_CompEditMenuFrame)->Unit(benchmark::kMicrosecond);

static void BM_CompEditRulesFrame(benchmark::State& state) { drawnView<CE_RULES>(state, 9); }
BENCHMARK(BM_CompEditRulesFrame)->Unit(benchmark::kMicrosecond);

static void BM_CompEditCupFrame(benchmark::State& state) { drawnView<CE_CUP_RULES>(state, -1); }
BENCHMARK(BM_CompEditCupFrame)->Unit(benchmark::kMicrosecond);

// View 5 on the French pyramid's top division: every club of the fifteen
// other divisions, kept between frames.
static void BM_CompEditAddClubKept(benchmark::State& state) {
    KeptGlobals kept;
    freshWorld();
    frenchView(CE_ADD_CLUB, 0);
    const Pyramid& p = g_basePyramids[g_cePyr];
    ceCandidates(p);
    for (auto _ : state) benchmark::DoNotOptimize(ceCandidates(p).size());
    state.counters["clubs"] = (double)ceCandidates(p).size();
    openCompEditor();
}
BENCHMARK(BM_CompEditAddClubKept)->Unit(benchmark::kMicrosecond);

// The same list made again, as after a move of a club.
static void BM_CompEditAddClubRebuilt(benchmark::State& state) {
    KeptGlobals kept;
    freshWorld();
    frenchView(CE_ADD_CLUB, 0);
    const Pyramid& p = g_basePyramids[g_cePyr];
    for (auto _ : state) {
        ++g_ceEdits;
        benchmark::DoNotOptimize(ceCandidates(p).size());
    }
    openCompEditor();
}
BENCHMARK(BM_CompEditAddClubRebuilt)->Unit(benchmark::kMicrosecond);

// View 3's own work: the sorted clubs of the largest pool of a French
// district division, then each row's note.
static void BM_CompEditPoolClubs(benchmark::State& state) {
    KeptGlobals kept;
    freshWorld();
    frenchView(CE_POOL_CLUBS, 9);
    const Pyramid& p = g_basePyramids[g_cePyr];
    for (int pool : cePoolsForTier(p, 9))
        if (g_cePool < 0 || p.pools[pool].teams.size() > p.pools[g_cePool].teams.size()) g_cePool = pool;
    for (auto _ : state) {
        std::string notes;
        for (int team : cePoolClubs(p)) notes += fmt("note %d", (int)g_world.teams[team].strength);
        benchmark::DoNotOptimize(notes);
    }
    state.counters["clubs"] = (double)cePoolClubs(p).size();
    openCompEditor();
}
BENCHMARK(BM_CompEditPoolClubs)->Unit(benchmark::kMicrosecond);

// View 7's own work on France: its regions and the districts of each.
static void BM_CompEditRegions(benchmark::State& state) {
    KeptGlobals kept;
    freshWorld();
    for (auto _ : state) {
        std::string counts;
        for (const GeoRegionDef& r : geoRegions("FRA")) counts += fmt("%d", (int)geoDistricts("FRA", r.id).size());
        benchmark::DoNotOptimize(counts);
    }
}
BENCHMARK(BM_CompEditRegions)->Unit(benchmark::kMicrosecond);

// View 11's own work: a regional cup's rows.
static void BM_CompEditCupRows(benchmark::State& state) {
    KeptGlobals kept;
    freshWorld();
    EditorCupDef cup;
    cup.nation = "FRA";
    cup.scope = 1;
    cup.area = 3;
    for (auto _ : state) benchmark::DoNotOptimize(ceCupRows(cup, "FRA"));
    editorCups().clear();
}
BENCHMARK(BM_CompEditCupRows)->Unit(benchmark::kMicrosecond);

static void BM_CompEditAddClubFrame(benchmark::State& state) { drawnView<CE_ADD_CLUB>(state, 0); }
BENCHMARK(BM_CompEditAddClubFrame)->Unit(benchmark::kMicrosecond);

static void BM_CompEditRegionsFrame(benchmark::State& state) { drawnView<CE_REGIONS>(state, -1); }
BENCHMARK(BM_CompEditRegionsFrame)->Unit(benchmark::kMicrosecond);
