#include "platform/crashlog.h"

#include <chrono>
#include <cstdarg>
#include <cstdio>

namespace {

char g_ring[CRASH_RING_SIZE][CRASH_ENTRY_BYTES];
int g_head = 0;   // next entry to write
int g_count = 0;  // entries held

const std::chrono::steady_clock::time_point g_start = std::chrono::steady_clock::now();

double secondsSinceStart() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - g_start).count();
}

}  // namespace

int crashMark(const char* format, ...) {
    char message[CRASH_MESSAGE_BYTES + 1];
    va_list args;
    va_start(args, format);
    std::vsnprintf(message, sizeof message, format, args);
    va_end(args);
    std::snprintf(g_ring[g_head], CRASH_ENTRY_BYTES, "[%9.2f] %s", secondsSinceStart(), message);
    g_head = (g_head + 1) % CRASH_RING_SIZE;
    if (g_count < CRASH_RING_SIZE) ++g_count;
    return g_count;
}

std::vector<std::string> crashLogEntries() {
    std::vector<std::string> out;
    const int first = (g_head - g_count + CRASH_RING_SIZE) % CRASH_RING_SIZE;
    for (int i = 0; i < g_count; ++i) out.emplace_back(g_ring[(first + i) % CRASH_RING_SIZE]);
    return out;
}
