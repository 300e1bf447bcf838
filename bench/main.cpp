// The benchmarks' entry: memory set up as the game's own main sets it up, so
// the figures are those of the game.
#include <benchmark/benchmark.h>

#include "platform/heap.h"

int main(int argc, char** argv) {
    prepareHeap();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
