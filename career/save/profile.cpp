// The save profile report.
#include "career/save/profile.h"

#include <algorithm>
#include <cstdlib>

// Collects section sizes in one global list and prints them from a sorted copy. Sections must be
// recorded in writing order, because each size is derived from those already stored.
std::vector<SaveProf> g_saveProf;

std::vector<SaveProf>& saveProfile() { return g_saveProf; }

void saveProfileSection(const char* label, long position, int count) {
    long before = 0;
    // The stored sizes sum to the end of the previous section: with 100 and 50 stored, position
    // 180 gives 30 bytes.
    for (const SaveProf& line : g_saveProf) before += line.bytes;
    g_saveProf.push_back({label, (int)(position - before), count});
}

bool saveProfileEnabled() { return std::getenv("VRLX_SAVE_PROFILE") != nullptr; }

void saveProfileReport(FILE* out) {
    std::vector<SaveProf> lines = g_saveProf;
    long long total = 0;
    for (const SaveProf& line : lines) total += line.bytes;
    // Sorts the copy, so the global list keeps its order.
    std::stable_sort(lines.begin(), lines.end(), [](const SaveProf& a, const SaveProf& b) { return a.bytes > b.bytes; });
    const double MB = 1048576.0;
    std::fprintf(out, "SAVE PROFILE\n");
    for (const SaveProf& line : lines) {
        std::fprintf(out, "%-26s %10.2f MB", line.label, line.bytes / MB);
        if (line.count != 0)
            std::fprintf(out, "   count %ld  avg %.0f B", (long)line.count, (double)line.bytes / (double)line.count);
        std::fprintf(out, "\n");
    }
    std::fprintf(out, "%-26s %10.2f MB\n", "RAW TOTAL", (double)total / MB);
}
