// The user's anthem files (see anthem_files.h).
#include "app/media/anthem_files.h"

#include <cstdio>
#include <string>

#include "audio/audio.h"
#include "editor/edit_lines.h"
#include "platform/paths.h"

bool g_anLoaded = false;

void loadAnthemFiles() {
    if (g_anLoaded) return;
    g_anLoaded = true;
    std::FILE* in = std::fopen(ANTHEM_FILES_FILE, "rb");
    if (!in) return;
    std::string line;
    bool tooLong = false;
    for (int number = 1; readEditLine(in, ANTHEM_LINE_MAX, line, tooLong); ++number) {
        if (tooLong) {
            logEditLine(ANTHEM_FILES_FILE, number, "line too long");
            continue;
        }
        const size_t bar = line.find('|');
        if (bar == std::string::npos || bar == 0) continue;
        audioSetAnthemFile(line.substr(0, bar), line.substr(bar + 1));
    }
    std::fclose(in);
}

bool saveAnthemFiles() {
    std::string bytes;
    for (const auto& [code, path] : audioAnthemFiles()) bytes += code + "|" + path + "\n";
    if (writeFileReplacing(ANTHEM_FILES_FILE, bytes)) return true;
    std::fprintf(stderr, "ANTHEMS: could not write [%s]\n", ANTHEM_FILES_FILE);
    return false;
}
