/*
 * Turns queued pulses into motor levels for each gamepad and hands them to raylib. Requests only
 * append pulses to a pad's list, timed on that pad's own clock; rumbleUpdate then advances the
 * clock, mixes the pulses running at that moment, scales them and decides whether to send. The
 * state lives in g_rumble, including the levels last sent, which the next decision is measured
 * against. rumbleStopAll sends at once, without waiting for an update.
 */
#include "platform/rumble.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/raylib/raylib.h"

RumbleState g_rumble;

namespace {

constexpr float SEND_THRESHOLD = 0.02f;  // a level must move this much from the one last sent
constexpr float RESEND_EVERY = 0.5f;     // seconds between sends of a held level
// Twice RESEND_EVERY, so a held level is renewed about half a second before the earlier send runs
// out.
constexpr float SEND_DURATION = 1.0f;    // seconds each send lasts on the device

// A pattern's pulses, with `start` as the offset from the request.
struct Pattern {
    const char* name;
    int count;
    Pulse pulses[4];
};

// The position is the number callers pass, so reordering entries changes what they play; the last
// entry is also the fallback.
const Pattern PATTERNS[] = {
    {"Passe", 1, {{0, 0.07f, 0.05f, 0.35f, 0}}},                                           // 0
    {"Frappe", 1, {{0, 0.16f, 0.55f, 0.8f, 6}}},                                           // 1
    {"Tacle", 1, {{0, 0.2f, 0.7f, 0.25f, 4}}},                                             // 2
    {"Faute subie", 2, {{0, 0.12f, 0.9f, 0.6f, 0}, {0.12f, 0.3f, 0.5f, 0, 5}}},            // 3
    {"Poteau / barre", 2, {{0, 0.08f, 0.4f, 1.0f, 0}, {0.08f, 0.35f, 0, 0.45f, 7}}},       // 4
    {"But marqué", 4,                                                                      // 5
     {{0, 0.14f, 0.8f, 0.9f, 0}, {0.22f, 0.14f, 0.8f, 0.9f, 0}, {0.44f, 0.14f, 0.8f, 0.9f, 0},
      {0.7f, 0.6f, 0.6f, 0.3f, 3}}},
    {"But encaissé", 1, {{0, 0.7f, 0.6f, 0, 3}}},                                          // 6
    {"Arrêt du gardien", 1, {{0, 0.2f, 0.6f, 0.45f, 5}}},                                  // 7
    {"Carton", 2, {{0, 0.09f, 0, 0.6f, 0}, {0.18f, 0.09f, 0, 0.6f, 0}}},                   // 8
    {"Coup de sifflet final", 3,                                                           // 9
     {{0, 0.12f, 0.3f, 0.5f, 0}, {0.25f, 0.12f, 0.3f, 0.5f, 0}, {0.5f, 1.0f, 0.35f, 0.4f, 1.5f}}},
    {"Battements de cœur (penalty)", 2, {{0, 0.08f, 0.55f, 0, 0}, {0.18f, 0.1f, 0.4f, 0, 0}}}, // 10
    {"Tête", 1, {{0, 0.06f, 0.2f, 0.5f, 0}}},                                              // 11
    {"Ferveur du public", 1, {{0, 1.2f, 0.25f, 0.1f, 0.8f}}},                               // 12
    {"Essai", 1, {{0, 0.3f, 0.6f, 0.6f, 0}}},                                              // 13
};
static_assert(std::size(PATTERNS) == RUMBLE_PATTERNS);

bool validPad(int pad) { return pad >= 0 && pad < RUMBLE_PADS; }

void send(int pad, RumblePad& p, float low, float high) {
    SetGamepadVibration(pad, std::max(low, 0.0f), std::max(high, 0.0f), SEND_DURATION);
    p.lastLow = low;
    p.lastHigh = high;
    p.sinceSend = 0;
}

void updatePad(int pad, RumblePad& p, float dt) {
    // The last levels start at -1, so a pad not yet used gets past this test once and sends zeros
    // before going idle.
    if (p.pulses.empty() && p.lastLow == 0 && p.lastHigh == 0) return;  // idle: the clock stands still
    p.clock += dt;
    p.sinceSend += dt;
    const float t = p.clock;
    // The motors mix by maximum, not by sum.
    float low = 0, high = 0;
    for (const Pulse& u : p.pulses) {
        float d = t - u.start;
        if (d < 0 || d > u.duration) continue;
        // Frappe decays at 6 per second: 0.1 s in, its low level 0.55 is multiplied by exp(-0.6),
        // about 0.55, giving 0.30.
        float e = u.decay > 0 ? std::exp(-u.decay * d) : 1.0f;
        low = std::max(low, u.low * e);
        high = std::max(high, u.high * e);
    }
    std::erase_if(p.pulses, [t](const Pulse& u) { return t - u.start > u.duration; });
    // Only an empty list allows this, since waiting pulses hold starts measured on the running
    // clock.
    if (p.pulses.empty()) p.clock = 0;  // the next request starts a new burst

    low *= g_rumble.strength;
    high *= g_rumble.strength;
    p.curLow = low;
    p.curHigh = high;

    // Small drifts add up against the level last sent until they pass the
    // threshold; a stop is always sent.
    bool changed = std::fabs(low - p.lastLow) > SEND_THRESHOLD || std::fabs(high - p.lastHigh) > SEND_THRESHOLD;
    // A last level of 0.01 falling to 0 stays under the threshold; without this test the pad would
    // not become idle.
    bool stop = low == 0 && high == 0 && !(p.lastLow == 0 && p.lastHigh == 0);
    bool held = (low != 0 || high != 0) && p.sinceSend >= RESEND_EVERY;
    if (changed || stop || held) send(pad, p, low, high);
}

}  // namespace

void rumbleSetStrength(float s) {
    g_rumble.strength = std::clamp(s, 0.0f, 1.0f);
    // This drops the queued pulses too, so raising the strength later does not bring them back.
    if (g_rumble.strength == 0) rumbleStopAll();
}

void rumbleStopAll() {
    for (int i = 0; i < RUMBLE_PADS; ++i) {
        RumblePad& p = g_rumble.pad[i];
        p.pulses.clear();
        p.clock = 0;
        p.curLow = p.curHigh = 0;
        send(i, p, 0, 0);
    }
}

void rumblePlay(int pad, int pattern) {
    if (!validPad(pad) || !(g_rumble.strength > 0)) return;
    const Pattern& pat = PATTERNS[pattern >= 0 && pattern < RUMBLE_PATTERNS - 1 ? pattern : RUMBLE_PATTERNS - 1];
    RumblePad& p = g_rumble.pad[pad];
    for (int i = 0; i < pat.count; ++i) {
        Pulse u = pat.pulses[i];
        // Offsets become clock times: at clock 0.5, pattern 8 starts its pulses at 0.5 and 0.68,
        // alongside those already queued.
        u.start += p.clock;
        p.pulses.push_back(u);
    }
}

void rumbleStart(int pad, float strength, float seconds) {
    if (!validPad(pad)) return;
    RumblePad& p = g_rumble.pad[pad];
    p.pulses.push_back(Pulse{p.clock, seconds, strength, strength * 0.75f, 0});
}

void rumbleUpdate(float dt) {
    for (int i = 0; i < RUMBLE_PADS; ++i) updatePad(i, g_rumble.pad[i], dt);
}

const char* rumbleName(int pattern) {
    return pattern >= 0 && pattern < RUMBLE_PATTERNS ? PATTERNS[pattern].name : "";
}

float rumbleLevel(int pad, int motor) {
    if (!validPad(pad)) return 0;
    // Every motor number but 0 reads the high level.
    return motor == 0 ? g_rumble.pad[pad].curLow : g_rumble.pad[pad].curHigh;
}
