#include <benchmark/benchmark.h>

#include "world/text.h"

// Every table text goes through sanitize at each world build.
static void BM_SanitizeClubName(benchmark::State& state) {
    const char* name = "Fenerbahçe Spor Kulübü_Şükrü Saracoğlu Stadyumu";
    for (auto _ : state) benchmark::DoNotOptimize(sanitize(name));
}
BENCHMARK(BM_SanitizeClubName);

static void BM_HashStr(benchmark::State& state) {
    std::string name = "Olympique Lyonnais";
    for (auto _ : state) benchmark::DoNotOptimize(hashStr(name));
}
BENCHMARK(BM_HashStr);
