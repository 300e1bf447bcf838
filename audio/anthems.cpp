// The anthem player: the custom files the player chose per nation code, the
// choice of a nation's anthem, the built-in anthems rendered on first use and
// kept until shutdown, and the anthem list of the sound test.
//
// Starting an anthem by nation code stops every other piece of music (the
// menu track, the jingles, the walk-out music); starting one by play index
// stops only the anthem before it. A custom file plays when it opens; a
// missing or refused one leaves its log line and the built-in anthem plays.
#include <algorithm>

#include "audio/anthem.h"
#include "audio/audio.h"
#include "audio/audio_local.h"

std::map<std::string, std::string> g_anthemFiles;
std::map<int, Sound> g_anthemSnd;
bool g_anthemOn = false;
Sound g_anthemCur;
bool g_anthemMusOn = false;
Music g_anthemMus;
float g_anthemLen = 10.0f;

namespace {

constexpr float CUSTOM_SECONDS_REPORTED = 90.0f;  // the ceremony waits at most this long for a custom file

// The custom file of a code, started; false when it has none or it did not open.
bool playCustomFile(const std::string& code) {
    std::string path = audioAnthemFile(code);
    if (path.empty()) return false;
    Music m = openUserMusic(path);
    if (m.frameCount == 0) return false;
    SetMusicVolume(m, 0.8f);
    PlayMusicStream(m);
    g_anthemMus = m;
    g_anthemMusOn = true;
    // The length reported is bounded; the file itself plays to its end.
    g_anthemLen = std::min(GetMusicTimeLength(m), CUSTOM_SECONDS_REPORTED);
    return true;
}

bool namesAnthem(int index) { return index >= -GENERIC_ANTHEM_COUNT && index < REAL_ANTHEM_COUNT; }

} // namespace

void stopAnthem() {
    if (g_anthemOn) StopSound(g_anthemCur);
    g_anthemOn = false;
    streamUnload(g_anthemMus, g_anthemMusOn);
}

void anthemRelease() {
    stopAnthem();
    walkoutUnload();
    for (auto& [index, sound] : g_anthemSnd) UnloadSound(sound);
    g_anthemSnd.clear();
}

void anthemStateReset() {
    g_anthemSnd.clear();
    g_anthemOn = g_anthemMusOn = g_walkOn = false;
    g_anthemCur = Sound{};
    g_anthemMus = g_walkMus = Music{};
    g_anthemLen = 10.0f;
    g_walkFade = -1.0f;
    g_prevCat = g_prevIdx = -1;
}

// ---------------------------------------------------------------------------
// Custom files
// ---------------------------------------------------------------------------

void audioSetAnthemFile(const std::string& code, const std::string& path) {
    if (path.empty()) g_anthemFiles.erase(code);
    else g_anthemFiles[code] = path;
}

std::string audioAnthemFile(const std::string& code) {
    auto it = g_anthemFiles.find(code);
    return it == g_anthemFiles.end() ? std::string() : it->second;
}

const std::map<std::string, std::string>& audioAnthemFiles() { return g_anthemFiles; }

// ---------------------------------------------------------------------------
// Playing
// ---------------------------------------------------------------------------

std::string audioAnthemName(const std::string& code) {
    int row = realAnthemIndex(code);
    return row >= 0 ? REAL_ANTHEMS[row].title : GENERIC_ANTHEMS[genericAnthemIndex(code)].name;
}

void audioAnthemCode(const std::string& code) {
    if (!g_ok) return;
    stopAnthem();
    stopCurrentTrack();
    stopJingles();
    walkoutUnload();
    if (playCustomFile(code)) return;
    audioAnthemPlayIndex(anthemPlayIndexOf(code));
}

void audioAnthemPlayIndex(int index) {
    if (!g_ok) return;
    stopAnthem();
    if (!namesAnthem(index)) return;
    auto cached = g_anthemSnd.find(index);
    if (cached == g_anthemSnd.end()) {
        // First play: rendered now (this frame waits) and kept for the run.
        audioBankWait();
        Buffer samples = renderAnthemIndex(index);
        cached = g_anthemSnd.emplace(index, soundFromBuffer(samples)).first;
        releaseScratch();
    }
    g_anthemCur = cached->second;
    g_anthemLen = (float)g_anthemCur.frameCount / (float)AUDIO_RATE;
    g_anthemOn = true;
    SetSoundVolume(g_anthemCur, 0.7f);
    PlaySound(g_anthemCur);
}

void audioStopAnthem() {
    if (g_ok) stopAnthem();
}

bool audioAnthemPlaying() { return g_ok && anthemSounding(); }

float audioAnthemSeconds() { return g_anthemLen; }

// ---------------------------------------------------------------------------
// The sound test's list: the 34 scores, then the 6 generic anthems
// ---------------------------------------------------------------------------

int audioAnthemListCount() { return ANTHEM_LIST_COUNT; }

int audioAnthemListIndex(int pos) {
    if (pos < 0 || pos >= ANTHEM_LIST_COUNT) return -GENERIC_ANTHEM_COUNT - 1;  // names no anthem
    return pos < REAL_ANTHEM_COUNT ? pos : REAL_ANTHEM_COUNT - 1 - pos;
}

std::string audioAnthemListName(int pos) {
    if (pos < 0 || pos >= ANTHEM_LIST_COUNT) return std::string();
    if (pos >= REAL_ANTHEM_COUNT) return GENERIC_ANTHEMS[pos - REAL_ANTHEM_COUNT].name;
    const RealAnthem& a = REAL_ANTHEMS[pos];
    std::string name = a.title;
    if (isFrenchRow(pos)) name += " (couplet et refrain)";
    return name + "  (" + a.codes + ")  - " + a.credit;
}

std::string audioAnthemListCredit(int pos) {
    if (pos < 0) return std::string();
    if (pos >= REAL_ANTHEM_COUNT) return "Composition originale du jeu";
    if (isFrenchRow(pos)) return "Partition complète (piano et chant) : domaine public - arrangement du projet";
    const RealAnthem& a = REAL_ANTHEMS[pos];
    return std::string("Partition : ") + a.licence + " - " + a.source;
}

std::vector<float> audioRenderAnthem(int index, int* rate) {
    if (rate) *rate = AUDIO_RATE;
    if (!namesAnthem(index)) return {};
    audioBankWait();
    Buffer samples = renderAnthemIndex(index);
    releaseScratch();
    return samples;
}
