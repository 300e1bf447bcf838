#include "app/test_params.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <string_view>

#include "platform/env.h"

namespace {

using K = ParamKind;

}  // namespace

// Ranges: what the target of each parameter accepts. Rows of lists the
// screens clamp themselves are kept within 0..99.
const SceneParamDef SCENE_PARAMS[] = {
    {"VRLX_TV_HUD", K::Presence, 0, 0},
    {"VRLX_CER", K::Presence, 0, 0},
    {"VRLX_ASSIST", K::Presence, 0, 0},
    {"VRLX_PRES", K::Presence, 0, 0},
    {"VRLX_POST", K::Whole, 0, 2},             // post-match page
    {"VRLX_TURF", K::Whole, 0, 100},           // turf quality, percent
    {"VRLX_METEO", K::Whole, 0, 5},            // weather
    {"VRLX_PENSONLY", K::Presence, 0, 0},
    {"VRLX_TROPHY_TIER", K::Whole, 0, 4},      // trophy tier
    {"VRLX_SCORE", K::Text, 0, 2},             // two digits, see paramScore
    {"VRLX_LOCKER_PHASE", K::Whole, 0, 2},     // pre-match, half time, full time
    {"VRLX_CLOCK", K::Real, 0, 120},           // match clock, minutes
    {"VRLX_PAUSE", K::Presence, 0, 0},
    {"VRLX_ENDTEST", K::Presence, 0, 0},
    {"VRLX_CELEB", K::Whole, 0, 13},           // goal celebration
    {"VRLX_SECOND", K::Presence, 0, 0},
    {"VRLX_AD", K::Wrapped, 0, 17},            // advertising spot, one of 18
    {"VRLX_AE_ROW", K::Whole, 0, 99},          // advertising editor row
    {"VRLX_TVPH", K::Whole, 0, 3},             // television opening shot, 3 the booth
    {"VRLX_ITW", K::Presence, 0, 0},
    {"VRLX_FRROW", K::Whole, 0, 99},           // friendly chooser row
    {"VRLX_FRSEARCH", K::Text, 0, 32},         // the chooser's search field
    {"VRLX_PRESET", K::Whole, 0, 10},          // custom-competition preset
    {"VRLX_SIM", K::Whole, 0, 1000},           // the user's matches simulated first
    {"VRLX_MEDIA", K::Presence, 0, 0},
    {"VRLX_MEDIA_A", K::Whole, 0, 2},          // media answer
    {"VRLX_MEDIA_END", K::Presence, 0, 0},
    {"VRLX_CUPNEWS", K::Whole, 0, 999},        // competition kind, 0 the first clipping
    {"VRLX_PRESS", K::Presence, 0, 0},
    {"VRLX_PRESS_Q", K::Whole, 0, 9},          // press question
    {"VRLX_PRESS_A", K::Whole, 0, 2},          // press answer
    {"VRLX_TRAIN_DRILL", K::Whole, 1, 7},      // training drill
    {"VRLX_COUNTRY", K::Text, 0, 8},           // country code of a pyramid
    {"VRLX_HUB_CATEGORY", K::Whole, 0, 99},    // hub menu category
    {"VRLX_HUB_SIMPLE", K::Presence, 0, 0},
    {"VRLX_HUB_FINISHED", K::Presence, 0, 0},
    {"VRLX_HUB_OPEN", K::Whole, 0, 99},        // hub menu row
    {"VRLX_SUPPORTER_PAGE", K::Whole, 0, 7},   // supporters' page
    {"VRLX_DIRECTOR_PAGE", K::Whole, 0, 9},    // sporting director's page
    {"VRLX_SPORTING_PAGE", K::Whole, 0, 20},   // sporting-director hub page
    {"VRLX_MUSEUM_SAVE", K::Text, 0, 255},     // path of a career save to read
    {"VRLX_MUSEUM_PAGE", K::Whole, 0, 11},     // museum page
    {"VRLX_MUSEUM_DEMO", K::Presence, 0, 0},
    {"VRLX_AWARD_PAGE", K::Whole, 0, 99},      // season awards page
    {"VRLX_PYR", K::Text, 0, 32},              // pyramid key
    {"VRLX_CEMODE", K::Whole, 0, 99},          // competition editor view
    {"VRLX_SEL", K::Text, 0, 8},               // nation code
    {"VRLX_CTL_ROW", K::Whole, 0, 99},         // controls screen row
    {"VRLX_MEDIA_KIND", K::Whole, 0, 3},       // media channel kind
    {"VRLX_MEDIA_Q", K::Whole, 0, 10},         // media first question
    {"VRLX_TURN", K::Presence, 0, 0},          // the season end turned over under the progress screen
};
static_assert(std::size(SCENE_PARAMS) == SCENE_PARAM_COUNT);

namespace {

const char* envOf(SceneParam p) { return std::getenv(SCENE_PARAMS[p].name); }

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

// A whole number; one too large for an int still reads, as the nearest int,
// so that it is clamped like any other.
bool parseWhole(std::string_view text, long long& out) {
    int value = 0;
    if (parseInt(text, value)) {
        out = value;
        return true;
    }
    std::string_view s = trimmed(text);
    bool negative = !s.empty() && s.front() == '-';
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) s.remove_prefix(1);
    if (s.empty() || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    out = negative ? (long long)INT_MIN - 1 : (long long)INT_MAX + 1;
    return true;
}

bool parseReal(std::string_view text, double& out) {
    std::string_view s = trimmed(text);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return false;
    double value = 0;
    auto [end, err] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (err != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) return false;
    out = value;
    return true;
}

// Cut to at most `bytes` bytes without splitting a UTF-8 character.
std::string cutText(std::string text, size_t bytes) {
    if (text.size() <= bytes) return text;
    size_t n = bytes;
    while (n > 0 && ((unsigned char)text[n] & 0xC0) == 0x80) --n;
    text.resize(n);
    return text;
}

}  // namespace

bool paramSet(SceneParam p) { return envOf(p) != nullptr; }

int readParamInt(SceneParam p, const char* value, int fallback) {
    const SceneParamDef& d = SCENE_PARAMS[p];
    long long n = 0;
    if (!value || !parseWhole(value, n)) return fallback;
    long long lo = (long long)d.lo, hi = (long long)d.hi;
    if (d.kind == ParamKind::Wrapped) {
        long long m = hi - lo + 1;
        return (int)(lo + ((n - lo) % m + m) % m);
    }
    return (int)std::clamp(n, lo, hi);
}

double readParamReal(SceneParam p, const char* value, double fallback) {
    double x = 0;
    if (!value || !parseReal(value, x)) return fallback;
    return std::clamp(x, SCENE_PARAMS[p].lo, SCENE_PARAMS[p].hi);
}

std::string readParamText(SceneParam p, const char* value, const std::string& fallback) {
    if (!value) return fallback;
    return cutText(value, (size_t)SCENE_PARAMS[p].hi);
}

int paramInt(SceneParam p, int fallback) { return readParamInt(p, envOf(p), fallback); }

double paramReal(SceneParam p, double fallback) { return readParamReal(p, envOf(p), fallback); }

std::string paramText(SceneParam p, const std::string& fallback) { return readParamText(p, envOf(p), fallback); }

bool paramScore(int& home, int& away) {
    const char* v = envOf(P_SCORE);
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (!v || std::string_view(v).size() < 2 || !digit(v[0]) || !digit(v[1])) return false;  // what follows is not read
    home = v[0] - '0';
    away = v[1] - '0';
    return true;
}
