// The world build when the player has filled his edit files: 500 created
// clubs and 5,000 player records (ten places of each club), plus a
// president per club. The share of the edit files is what reading them and
// applying them adds to a build (the players apply as the squads are made).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench/support/scratch_dir.h"
#include "editor/edit_files.h"
#include "world/text.h"
#include "world/world.h"

namespace {

constexpr int CLUBS = 500;
constexpr int PLACES = 10;

// A scratch data directory holding the two files, made the working directory
// while it lives.
struct EditFilesDir {
    std::filesystem::path was = std::filesystem::current_path();
    std::filesystem::path dir = benchScratchDir("zorvane-edit-bench");

    EditFilesDir() {
        std::filesystem::create_directories(dir);
        std::ofstream clubs(dir / "clubs_perso.txt"), players(dir / "joueurs_perso.txt");
        for (int c = 0; c < CLUBS; ++c) {
            clubs << "CLUB|Club Perso " << c << "|CP" << c << "|Stade " << c << "|Ville " << c << "|" << c % 96
                  << "|0055A4|FFFFFF|0055A4|1|" << 30 + c % 40 << ".0|1950|" << 1000 + c
                  << "|1|2|2|2|Sponsor|0||0|000000|000000|000000|0|FRA|" << 0 << "|-1|-1\n";
            for (int s = 0; s < PLACES; ++s)
                players << "P|Club Perso " << c << "|" << s << "|Joueur " << s
                        << "|2|" << s + 1 << "|25|60|60|60|60|20|60|0|0|0|0|0|0||-1|60\n";
        }
        for (int c = 0; c < CLUBS; ++c) players << "PRES|Club Perso " << c << "|Président " << c << "|60|Lyon|0\n";
        std::filesystem::current_path(dir);
    }
    ~EditFilesDir() {
        std::filesystem::current_path(was);
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

void forgetPlayerEdits() {
    g_pedits.clear();
    g_pres.clear();
    g_peditsLoaded = false;
}

}  // namespace

static void BM_WorldBuildWithEditFiles(benchmark::State& state) {
    EditFilesDir files;
    World w;
    for (auto _ : state) {
        state.PauseTiming();
        forgetPlayerEdits();
        state.ResumeTiming();
        w.build();
        benchmark::DoNotOptimize(w.teams.data());
    }
    state.counters["teams"] = (double)w.teams.size();
    forgetPlayerEdits();
}
BENCHMARK(BM_WorldBuildWithEditFiles)->Unit(benchmark::kMillisecond);

// Reading both files, applying the presidents and the players' records to
// the 500 created clubs' squads, on the world the tables make.
static void BM_EditFilesShare(benchmark::State& state) {
    EditFilesDir files;
    World tables;
    {
        std::filesystem::current_path(files.was);
        tables.build();
        std::filesystem::current_path(files.dir);
    }
    World w;
    for (auto _ : state) {
        state.PauseTiming();
        w = tables;
        forgetPlayerEdits();
        state.ResumeTiming();
        loadCustomClubs(w);
        applyPresidents(w);
        for (int t = tables.builtinCount; t < (int)w.teams.size(); ++t) {
            Team& team = w.teams[t];
            applyPlayerEdits(w, team, t);
        }
        benchmark::DoNotOptimize(w.teams.data());
    }
    state.counters["clubs"] = (double)(w.teams.size() - tables.builtinCount);
    state.counters["records"] = (double)g_pedits.size();
    forgetPlayerEdits();
}
BENCHMARK(BM_EditFilesShare)->Unit(benchmark::kMillisecond);
