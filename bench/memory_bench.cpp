// The game's resident memory, measured on the program itself, run headless
// from the folder the build puts it in beside the benchmarks:
//   - first_screens: three seconds after launch, on the splash and the main
//     menu, with the whole sound bank made;
//   - after_friendly: France - Argentina from its last minute to the
//     post-match pages, 3000 frames.
// Reports the resident size at the end (rss_mb) and the peak (peak_rss_mb).
// Aims: at most 78 MB on the first screens and 84 MB after the friendly.
// On a busy machine the sound bank may not be whole after three seconds: a
// first_screens figure far above or below the others is such a run.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/paths.h"

extern char** environ;

namespace {

double residentMegabytesOf(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024;
    return 0;
}

struct Run {
    bool ok = false;
    double rss = 0;   // megabytes, last seen while it ran
    double peak = 0;  // megabytes
};

// Runs the game headless with the given variables; it ends by itself after
// its frames, or is stopped after `seconds` when it has none.
Run runGameFor(const std::vector<std::string>& vars, double seconds) {
    std::vector<std::string> env = {"ZV_HEADLESS=1", "VRLX_EVERY=1000000"};
    for (char** e = environ; *e; ++e) {
        std::string v = *e;
        if (v.rfind("VRLX_", 0) != 0 && v.rfind("ZV_", 0) != 0) env.push_back(v);
    }
    env.insert(env.end(), vars.begin(), vars.end());
    std::vector<char*> envp;
    for (std::string& v : env) envp.push_back(v.data());
    envp.push_back(nullptr);
    std::string program = appDir() + "zorvane";
    char* argv[] = {program.data(), nullptr};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    Run run;
    const int spawned = posix_spawn(&pid, program.c_str(), &quiet, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) return run;
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, WNOHANG, &usage) == 0) {
        if (std::chrono::steady_clock::now() >= until) {
            kill(pid, SIGTERM);
            wait4(pid, &status, 0, &usage);
            break;
        }
        if (double now = residentMegabytesOf(pid); now > 0) run.rss = now;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    run.peak = usage.ru_maxrss / 1024.0;
    run.ok = run.rss > 0;
    return run;
}

void report(benchmark::State& state, const Run& run) {
    if (!run.ok) {
        state.SkipWithError("the game could not be run (build the zorvane target)");
        return;
    }
    state.counters["rss_mb"] = run.rss;
    state.counters["peak_rss_mb"] = run.peak;
}

void BM_MemoryFirstScreens(benchmark::State& state) {
    Run run;
    for (auto _ : state) run = runGameFor({"VRLX_FRAMES=1000000000"}, 3.0);
    report(state, run);
}
BENCHMARK(BM_MemoryFirstScreens)->Name("BM_Memory/first_screens")->Iterations(1)->Unit(benchmark::kSecond);

void BM_MemoryAfterFriendly(benchmark::State& state) {
    Run run;
    for (auto _ : state) run = runGameFor({"VRLX_TEST=match", "VRLX_ENDTEST=1", "VRLX_FRAMES=3000"}, 120.0);
    report(state, run);
}
BENCHMARK(BM_MemoryAfterFriendly)->Name("BM_Memory/after_friendly")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
