// The club editor on the real world: the own work of a frame of the editor
// (the rows of its four tabs), of the district pick over France's 92
// districts and of the list of 500 created clubs; the three screens' whole
// frames drawn; and the world built again after a created club's deletion.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/career_screens/career_labels.h"
#include "app/editors/club_editor.h"
#include "app/openers.h"
#include "app/screens.h"
#include "bench/support/drawn_frames.h"
#include "bench/support/kept_globals.h"
#include "editor/edit_files.h"
#include "editor/geo_names.h"
#include "platform/input.h"
#include "world/geography.h"
#include "world/text.h"
#include "world/world.h"
#include "world/world_tables.h"

namespace {

int brestForEditor() {
    for (int t = 0; t < (int)g_world.teams.size(); ++t)
        if (g_world.teams[t].name == "Stade Brestois 29") return t;
    return g_world.firstClub;
}

// n created clubs appended to the world, copies of Brest renamed.
void appendCreatedClubs(int n) {
    Team model = g_world.teams[brestForEditor()];
    model.squad.clear();
    model.squadReady = false;
    model.parent = -1;
    for (int i = 0; i < n; ++i) {
        model.name = fmt("Club créé %d", i);
        model.department = i % NUM_DEPTS;
        g_world.addCustomClub(model);
    }
}

// Runs in a scratch directory, so that the edit files written stay there.
struct ScratchCwd {
    std::string old;
    ScratchCwd() {
        char buf[4096];
        old = getcwd(buf, sizeof buf) ? buf : ".";
        char tmpl[] = "/tmp/zvbench-clubedit-XXXXXX";
        if (mkdtemp(tmpl) && chdir(tmpl) == 0) return;
    }
    ~ScratchCwd() {
        if (chdir(old.c_str()) != 0) std::abort();
    }
};

}  // namespace

// The rows of every tab of a built-in club's editor, each value as drawn.
static void BM_ClubEditRows(benchmark::State& state) {
    KeptGlobals kept;
    freshWorld();
    openClubEditor(brestForEditor(), false, SCR_MAIN);
    initStadium(g_ed, 10, -1.0f);
    size_t rows = 0;
    for (auto _ : state) {
        rows = 0;
        for (int tab = 0; tab < NUM_ETABS; ++tab) {
            edTab = tab;
            g_edRow = -1;
            const std::vector<ClubEditLine> lines = clubEditRows();
            rows += lines.size();
            benchmark::DoNotOptimize(lines.data());
        }
    }
    edTab = 0;
    state.counters["rows"] = (double)rows;
}
BENCHMARK(BM_ClubEditRows)->Unit(benchmark::kMicrosecond);

// The district pick's own work: every French district with its region's name.
static void BM_DeptPickDistricts(benchmark::State& state) {
    KeptGlobals kept;
    freshWorld();
    size_t n = 0;
    for (auto _ : state) {
        const std::vector<GeoDistrictDef> districts = geoDistricts("FRA", -1);
        std::string text;
        for (const GeoDistrictDef& d : districts) text += d.name + geoRegionName("FRA", d.region);
        benchmark::DoNotOptimize(text);
        n = districts.size();
    }
    state.counters["districts"] = (double)n;
}
BENCHMARK(BM_DeptPickDistricts)->Unit(benchmark::kMicrosecond);

// The created clubs' list's own work with 500 clubs: the list, then each
// row's department and note.
static void BM_CustomListRows(benchmark::State& state) {
    KeptGlobals kept;
    freshWorld();
    appendCreatedClubs(MAX_CUSTOM_CLUBS);
    size_t n = 0;
    for (auto _ : state) {
        std::vector<int> list;
        for (int t = g_world.firstClub; t < (int)g_world.teams.size(); ++t)
            if (g_world.teams[t].customClub) list.push_back(t);
        std::string text;
        for (int t : list) {
            const Team& team = g_world.teams[t];
            text += team.department >= 0 ? deptName(team.department) : "-";
            text += fmt("note %d  (fondé en %d)", (int)team.strength, team.founded);
        }
        benchmark::DoNotOptimize(text);
        n = list.size();
    }
    state.counters["clubs"] = (double)n;
}
BENCHMARK(BM_CustomListRows)->Unit(benchmark::kMicrosecond);

static void BM_ClubEditFrame(benchmark::State& state) {
    KeptGlobals kept;
    freshWorld();
    openClubEditor(brestForEditor(), false, SCR_MAIN);
    drawnFrames(state, SCR_CLUB_EDIT, [] {
        IN = MenuInput{};
        screenClubEdit();
    });
}
BENCHMARK(BM_ClubEditFrame)->Unit(benchmark::kMicrosecond);

static void BM_DeptPickFrame(benchmark::State& state) {
    KeptGlobals kept;
    freshWorld();
    openClubEditor(-1, false, SCR_MAIN);
    g_geoPickKind = 0;
    g_deptLW = ListW{};
    drawnFrames(state, SCR_DEPT_PICK, [] {
        IN = MenuInput{};
        screenDeptPick();
    });
}
BENCHMARK(BM_DeptPickFrame)->Unit(benchmark::kMicrosecond);

static void BM_CustomListFrame(benchmark::State& state) {
    KeptGlobals kept;
    freshWorld();
    appendCreatedClubs(MAX_CUSTOM_CLUBS);
    g_clLW = ListW{};
    drawnFrames(state, SCR_CUSTOM_LIST, [] {
        IN = MenuInput{};
        screenCustomList();
    });
}
BENCHMARK(BM_CustomListFrame)->Unit(benchmark::kMicrosecond);

// A deletion: the clubs file written without the club and the world built
// again from the files (ten created clubs on file).
static void BM_CreatedClubDeletion(benchmark::State& state) {
    KeptGlobals kept;
    ScratchCwd scratch;
    freshWorld();
    for (auto _ : state) {
        state.PauseTiming();
        std::remove("clubs_perso.txt");
        g_world.build();
        appendCreatedClubs(10);
        if (!saveCustomClubs()) state.SkipWithError("the clubs file cannot be written");
        g_world.build();
        int first = -1;
        for (int t = g_world.firstClub; t < (int)g_world.teams.size() && first < 0; ++t)
            if (g_world.teams[t].customClub) first = t;
        state.ResumeTiming();
        if (!deleteCreatedClub(first)) state.SkipWithError("nothing was deleted");
    }
    std::remove("clubs_perso.txt");
}
BENCHMARK(BM_CreatedClubDeletion)->Unit(benchmark::kMillisecond)->Iterations(5);
