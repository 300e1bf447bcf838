// The CPU time of the whole process, for benchmarks that report what a step
// cost beside its wall time.
#pragma once

#include <ctime>

// Seconds of CPU the process has used, every thread of it (the allocator's
// own included).
inline double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return (double)t.tv_sec + (double)t.tv_nsec * 1e-9;
}
