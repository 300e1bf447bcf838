// The training drills' records and their file.
#include "app/matchday/train_records.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>

#include "platform/env.h"
#include "platform/paths.h"
#include "world/text.h"

int g_trainBest[TRAIN_DRILLS + 1] = {};
bool g_trainBestLoaded = false;
int g_trainLastDrill = 0;
int g_trainLastScore = -1;
float g_trainLastT = 0;

namespace {

// The record file is a handful of short lines; anything bigger is not ours.
constexpr long MAX_RECORD_FILE = 64 * 1024;

// One decimal int at text[pos] after white space (an optional sign, then
// digits), as the file's "%d" reads it; false when there is none or it does
// not fit an int.
bool readNumber(const std::string& text, size_t& pos, int& out) {
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;
    size_t end = pos;
    if (end < text.size() && (text[end] == '-' || text[end] == '+')) ++end;
    const size_t digits = end;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    if (end == digits || end - pos > 12) return false;
    if (!parseInt(std::string_view(text).substr(pos, end - pos), out)) return false;
    pos = end;
    return true;
}

}  // namespace

int trainBestParse(const std::string& text, int best[TRAIN_DRILLS + 1]) {
    size_t pos = 0;
    int taken = 0;
    for (;;) {
        int drill = 0, score = 0;
        if (!readNumber(text, pos, drill)) break;
        if (pos >= text.size() || text[pos] != '=') break;
        ++pos;
        if (!readNumber(text, pos, score)) break;
        if (drill < 0 || drill > TRAIN_DRILLS) continue;
        best[drill] = std::clamp(score, 0, 10);
        ++taken;
    }
    return taken;
}

void trainBestLoad(const char* path) {
    if (g_trainBestLoaded) return;
    g_trainBestLoaded = true;   // set first: a missing file is not looked for again
    FILE* f = std::fopen(path, "rb");
    if (!f) return;
    std::string text;
    char buf[4096];
    size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0 && (long)text.size() < MAX_RECORD_FILE) text.append(buf, n);
    std::fclose(f);
    if ((long)text.size() > MAX_RECORD_FILE) {
        std::fprintf(stderr, "TRAIN: record file too big, read up to %ld bytes [%s]\n", MAX_RECORD_FILE, path);
        text.resize(MAX_RECORD_FILE);
    }
    trainBestParse(text, g_trainBest);
}

std::string trainBestText(const int best[TRAIN_DRILLS + 1]) {
    std::string text;
    for (int d = 1; d <= TRAIN_DRILLS; ++d) text += fmt("%d=%d\n", d, best[d]);
    return text;
}

bool trainRecordSeries(int drill, int score, const char* path) {
    trainBestLoad(path);
    g_trainLastDrill = drill;
    g_trainLastScore = score;
    g_trainLastT = 0;
    if (drill < 1 || drill > TRAIN_DRILLS || score <= g_trainBest[drill]) return false;
    g_trainBest[drill] = score;
    if (writeFileReplacing(path, trainBestText(g_trainBest))) return true;
    std::fprintf(stderr, "TRAIN: could not write the records [%s]\n", path);
    return false;
}

void trainRecordsReset() {
    std::fill(std::begin(g_trainBest), std::end(g_trainBest), 0);
    g_trainBestLoaded = false;
    g_trainLastDrill = 0;
    g_trainLastScore = -1;
    g_trainLastT = 0;
}
