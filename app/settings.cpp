#include "app/settings.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/env.h"
#include "platform/paths.h"

Settings g_settings;

namespace {

constexpr size_t MAX_LINE = 255;  // longer lines are skipped whole
constexpr int MUSIC_TRACKS = 8;   // fixed menu tracks a musictrack value can name

// Reads "<prefix><a>_<b>" with two decimal numbers and nothing else.
bool parseIndexedKey(std::string_view key, std::string_view prefix, int& a, int& b) {
    if (!key.starts_with(prefix)) return false;
    key.remove_prefix(prefix.size());
    size_t us = key.find('_');
    if (us == std::string_view::npos || us == 0 || us + 1 == key.size()) return false;
    for (char c : key)
        if (c != '_' && (c < '0' || c > '9')) return false;
    return parseInt(key.substr(0, us), a) && parseInt(key.substr(us + 1), b);
}

// A key or button binding "kb<layout>_<action>" or "pad<gamepad>_<action>".
// Codes are stored as read: raylib answers false for a code it does not know.
bool applyBinding(Settings& s, std::string_view key, int v) {
    int k = 0, a = 0;
    if (parseIndexedKey(key, "kb", k, a) && k >= 0 && k < KEY_LAYOUTS && a >= 0 && a < KEY_ACTIONS) {
        s.keys[k][a] = v;
        return true;
    }
    if (parseIndexedKey(key, "pad", k, a) && k >= 0 && k < PAD_COUNT && a >= 0 && a < PAD_ACTIONS) {
        s.pads[k][a] = v;
        return true;
    }
    return false;
}

int clampInt(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

// Stores one pair; false when the key names no setting.
bool applyPair(Settings& s, std::string_view key, int v) {
    if (key == "half") s.half = v;
    else if (key == "difficulty") s.difficulty = v;
    else if (key == "pitch") s.pitch = v;
    else if (key == "radar") s.radar = v != 0;
    else if (key == "fullscreen") s.fullscreen = v != 0;
    else if (key == "sound") s.sound = v != 0;
    else if (key == "deadzone") s.deadzone = (float)v / 100.0f;
    else if (key == "style") s.style = v != 0;
    else if (key == "music") s.music = v != 0;
    else if (key == "commentary") s.commentary = v != 0;
    else if (key == "musictrack") s.musicTrack = v;
    else if (key == "vibration") s.vibration = v != 0;
    else if (key == "vestiaire") s.lockerRoom = v != 0;
    else if (key == "arbitre_tenue") s.refereeShirt = v >= 0 && v <= 4 ? v : 0;
    else if (key == "vibration_force") s.vibrationForce = clampInt(v, 1, 3);
    else return applyBinding(s, key, v);
    return true;
}

// Applies one line (without its line break); false when it is ignored.
bool applyLine(Settings& s, std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    size_t eq = line.find('=');
    if (eq == std::string_view::npos) return false;
    int v = 0;
    if (!parseInt(line.substr(eq + 1), v)) return false;
    return applyPair(s, line.substr(0, eq), v);
}

// Values the screens use as indices come back into their ranges.
void correctRanges(Settings& s) {
    const Settings d;
    if ((unsigned)s.half >= (unsigned)NUM_HALF) s.half = d.half;
    if (s.difficulty < 0 || s.difficulty > 2) s.difficulty = d.difficulty;
    if (s.pitch < 0 || s.pitch > 5) s.pitch = d.pitch;
    if (s.musicTrack < 0 || s.musicTrack > MUSIC_TRACKS) s.musicTrack = d.musicTrack;
    if (!(s.deadzone >= 0.1f && s.deadzone <= 0.9f)) s.deadzone = d.deadzone;
}

}  // namespace

Settings::Settings() { resetControls(); }

void Settings::resetControls() {
    for (int k = 0; k < KEY_LAYOUTS; ++k)
        for (int a = 0; a < KEY_ACTIONS; ++a) keys[k][a] = DEFAULT_KEYS[k][a];
    for (int p = 0; p < PAD_COUNT; ++p)
        for (int a = 0; a < PAD_ACTIONS; ++a) pads[p][a] = DEFAULT_PAD_BUTTONS[a];
    deadzone = DEFAULT_DEADZONE;
}

float Settings::halfSeconds() const {
    int i = (unsigned)half < (unsigned)NUM_HALF ? half : 1;
    return (float)HALF_MINUTES[i] * 60.0f;
}

// Each line is read whole and applies on its own: a bad line (no '=', not a
// number, an unknown key, too long) is skipped with one log line and never
// costs its neighbours.
int Settings::load(const char* path) {
    std::FILE* f = std::fopen(path, "rb");
    if (!f) return 0;
    std::string line;
    bool tooLong = false;
    int lineNo = 0;
    auto finishLine = [&] {
        ++lineNo;
        if (tooLong || !applyLine(*this, line))
            std::fprintf(stderr, "SETTINGS: line %d ignored [%s]\n", lineNo, path);
        line.clear();
        tooLong = false;
    };
    int c;
    while ((c = std::fgetc(f)) != EOF) {
        if (c == '\n') {
            finishLine();
        } else if (line.size() < MAX_LINE) {
            line.push_back((char)c);
        } else {
            tooLong = true;
        }
    }
    if (!line.empty() || tooLong) finishLine();
    std::fclose(f);
    correctRanges(*this);
    return 1;
}

int Settings::save(const char* path) const {
    std::string text;
    char buf[64];
    auto put = [&](const char* key, int v) {
        std::snprintf(buf, sizeof buf, "%s=%d\n", key, v);
        text += buf;
    };
    put("half", half);
    put("difficulty", difficulty);
    put("pitch", pitch);
    put("radar", radar);
    put("fullscreen", fullscreen);
    put("sound", sound);
    // Rounded, not truncated: one step down from 0.35 is 0.29999998 in floats
    // and must still be written as 30.
    put("deadzone", (int)std::lround(deadzone * 100.0f));
    put("style", style);
    put("music", music);
    put("commentary", commentary);
    put("musictrack", musicTrack);
    put("vibration", vibration);
    put("vestiaire", lockerRoom);
    put("arbitre_tenue", refereeShirt);
    put("vibration_force", vibrationForce);
    for (int k = 0; k < KEY_LAYOUTS; ++k)
        for (int a = 0; a < KEY_ACTIONS; ++a) {
            std::snprintf(buf, sizeof buf, "kb%d_%d=%d\n", k, a, keys[k][a]);
            text += buf;
        }
    for (int p = 0; p < PAD_COUNT; ++p)
        for (int a = 0; a < PAD_ACTIONS; ++a) {
            std::snprintf(buf, sizeof buf, "pad%d_%d=%d\n", p, a, pads[p][a]);
            text += buf;
        }

    // Written beside the file and renamed over it: a failed write never
    // leaves a cut file behind.
    if (!writeFileReplacing(path, text)) {
        std::fprintf(stderr, "SETTINGS: could not write [%s]\n", path);
        return 0;
    }
    return 1;
}
