// Stand-ins for the screens that later issues build: each shows its number
// and its function's name and goes back on back (to the screen its opener
// stored, else to the hub during a career, else to screen 0); screen 0's stand-in
// lists every screen and offers "Quitter".
#pragma once

constexpr float NO_FRAME_TIME = -1.0f;  // the dt a stand-in receives when its screen takes none

// Draws the stand-in of a screen; dt is the frame time, or NO_FRAME_TIME.
void placeholderScreen(int screen, float dt);

// The last stand-in drawn and the frame time it received, for tests.
struct PlaceholderCall {
    int screen = -1;
    float dt = NO_FRAME_TIME;
};
extern PlaceholderCall g_placeholderLast;

// Stand-ins as screen functions, one per screen number.
template <int N>
void placeholderRun() {
    placeholderScreen(N, NO_FRAME_TIME);
}
template <int N>
void placeholderRunDt(float dt) {
    placeholderScreen(N, dt);
}
