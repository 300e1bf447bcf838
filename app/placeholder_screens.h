// A fake screen for tests: a test puts placeholderRun<N> or placeholderRunDt<N>
// into a row of the dispatch table to see whether and when the shell draws
// that row, without running the real screen; no row of the game's own table
// uses it. The fake shows its number and its function's name and goes back
// on back (to the screen its opener stored, else to the hub during a career,
// else to screen 0); as screen 0 it lists every screen and offers "Quitter".
#pragma once

constexpr float NO_FRAME_TIME = -1.0f;  // the dt the fake receives when its screen takes none

// Draws the fake of a screen; dt is the frame time, or NO_FRAME_TIME.
void placeholderScreen(int screen, float dt);

// The last fake drawn and the frame time it received, for tests.
struct PlaceholderCall {
    int screen = -1;
    float dt = NO_FRAME_TIME;
};
extern PlaceholderCall g_placeholderLast;

// The fake as screen functions, one per screen number.
template <int N>
void placeholderRun() {
    placeholderScreen(N, NO_FRAME_TIME);
}
template <int N>
void placeholderRunDt(float dt) {
    placeholderScreen(N, dt);
}
