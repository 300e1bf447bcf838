// Gamepad vibration: timed pulses per gamepad, mixed each frame into one
// level per motor, scaled by a global strength and sent to the gamepad when
// they change. Callers ask for one of fourteen named patterns by number; the
// unit knows nothing of matches.
//
// Goals: a send happens only when a level moves by more than 0.02 from the
// one last sent, or to stop the motors; since a vibration sent to the device
// ends after its duration, a level held unchanged is sent again every 0.5 s.
#pragma once

#include <vector>

constexpr int RUMBLE_PADS = 4;       // gamepads 0..3, raylib's numbers
constexpr int RUMBLE_PATTERNS = 14;  // patterns 0..13

// One timed vibration.
struct Pulse {
    float start;     // pad clock time at which it begins, seconds
    float duration;  // seconds
    float low;       // low-frequency (left) motor level, 0..1
    float high;      // high-frequency (right) motor level, 0..1
    float decay;     // per second; 0 for a constant level
};

struct RumblePad {
    std::vector<Pulse> pulses;  // running and waiting pulses, in request order
    float clock = 0;            // seconds since the current burst of pulses began
    float lastLow = -1;         // levels last sent; -1 before the first send
    float lastHigh = -1;
    float curLow = 0;           // levels of the last update, after the strength
    float curHigh = 0;
    float sinceSend = 0;        // seconds since the last send
};

struct RumbleState {
    RumblePad pad[RUMBLE_PADS];
    float strength = 0.8f;      // multiplier of every level, 0..1; 0 turns vibration off
};

extern RumbleState g_rumble;

void rumbleSetStrength(float s);                      // clamps to 0..1; 0 stops every pad at once
void rumbleStopAll();                                 // empties every pad and sends zeros
void rumblePlay(int pad, int pattern);                // queues a pattern; outside 0..12 plays pattern 13
void rumbleStart(int pad, float strength, float seconds); // one constant pulse, whatever the strength setting
void rumbleUpdate(float dt);                          // once per frame, with the frame time in seconds
const char* rumbleName(int pattern);                  // "" outside 0..13
float rumbleLevel(int pad, int motor);                // last update's level of motor 0 (low) or 1 (high)
