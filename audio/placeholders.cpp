// Placeholders until the anthems and walk-out issue (#34): the anthem,
// walk-out and sound-test operations are silent; their state exists (the
// playback rules read it) and their queries answer the fixed counts and the
// names the bank already knows. Replaced there by the anthem player, the
// walk-out stream and the sound test.
#include "audio/audio.h"
#include "audio/audio_local.h"

// Holds the anthem, walk-out and preview state that the playback code tests before it starts or
// stops music, with operations that do nothing. Only the table of anthem files really stores what
// it is given; the other queries return fixed values, current state or names from the sound bank.
bool g_anthemOn = false;
Sound g_anthemCur;
bool g_anthemMusOn = false;
Music g_anthemMus;
float g_anthemLen = 10.0f;
bool g_walkOn = false;
Music g_walkMus;
// Negative means no fade is running. From 0 up, audioUpdateStreams lowers it by 0.5 a second and
// unloads the stream once it reaches zero.
float g_walkFade = -1.0f;
// -1 means no preview. Values 1 to 4 make audioMusic return at once.
int g_prevCat = -1;
int g_prevIdx = -1;

namespace {
std::map<std::string, std::string> s_anthemFiles;
}

// Overwrites the handles without unloading them, so loaded streams must be released first. The
// anthem file table is kept.
void anthemStateReset() {
    g_anthemOn = g_anthemMusOn = g_walkOn = false;
    g_anthemCur = Sound{};
    g_anthemMus = g_walkMus = Music{};
    g_anthemLen = 10.0f;
    g_walkFade = -1.0f;
    g_prevCat = g_prevIdx = -1;
}

void audioSetAnthemFile(const std::string& code, const std::string& path) {
    // An empty path removes the entry, and an unknown code is then ignored.
    if (path.empty()) s_anthemFiles.erase(code);
    else s_anthemFiles[code] = path;
}

std::string audioAnthemFile(const std::string& code) {
    // Uses find because operator[] would insert an empty entry for each unknown code.
    auto it = s_anthemFiles.find(code);
    return it == s_anthemFiles.end() ? std::string() : it->second;
}

const std::map<std::string, std::string>& audioAnthemFiles() { return s_anthemFiles; }
std::string audioAnthemName(const std::string&) { return std::string(); }
void audioAnthemCode(const std::string&) {}
void audioAnthemPlayIndex(int) {}
void audioStopAnthem() {}
bool audioAnthemPlaying() { return false; }
float audioAnthemSeconds() { return g_anthemLen; }
int audioAnthemListCount() { return 40; }
// Positions 0 to 33 map to themselves and 34 to 39 to -1 down to -6.
int audioAnthemListIndex(int pos) { return pos < 34 ? pos : 33 - pos; }
std::string audioAnthemListName(int) { return std::string(); }
std::string audioAnthemListCredit(int) { return std::string(); }
std::vector<float> audioRenderAnthem(int, int* rate) {
    if (rate) *rate = AUDIO_RATE;
    return {};
}

void audioWalkoutPlay(const std::string&) {}
void audioWalkoutFade() {}
void audioWalkoutStop() {}
bool audioWalkoutPlaying() { return g_walkOn; }

int audioPreviewCount(int category) {
    const int COUNTS[5] = {SFX_COUNT, 1 + CHANT_COUNT, TRACK_COUNT, JINGLE_COUNT, 40};
    // The cast turns a negative category into a huge number, so one comparison rejects both ends.
    return (unsigned)category < 5u ? COUNTS[category] : 0;
}

std::string audioPreviewName(int category, int item) {
    // An unknown category counts 0 items, so it stops here and never reaches the default case.
    if (item < 0 || item >= audioPreviewCount(category)) return std::string();
    switch (category) {
    case 0: return SFX_NAMES[item];
    case 1:
        return item == 0 ? std::string("Rumeur du stade (boucle)") : std::string("Chant : ") + CHANT_NAMES[item - 1];
    case 2: return TRACKS[item].name;
    case 3: return JINGLE_NAMES[item];
    default: return audioAnthemListName(item);
    }
}

void audioPreview(int, int) {}
void audioPreviewStop() {}
bool audioPreviewPlaying() { return false; }
std::vector<float> audioRenderCrowd(int, int) { return {}; }
