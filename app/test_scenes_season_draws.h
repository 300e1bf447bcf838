// The season scenes' whole-season run behind "drawall": one club per tier of
// the French senior pyramid plays its first season through, every draw of its
// competitions shown by the draw ceremony frame by frame, headless and
// unpaced. The scene runs every tier; tests run a few.
#pragma once

#include <cstdio>
#include <vector>

// Bounds of the run: the user's fixtures simulated per club, and the frames
// one due draw may take before it is cut (a cut draw counts this many).
constexpr int DRAWALL_MAX_FIXTURES = 6000;
constexpr int DRAWALL_MAX_FRAMES_PER_DRAW = 20000;

// The clubs of the run, in pool order: for the first pool of each tier that
// holds teams, its team at position n / 3 of its n teams. With `tiers` empty
// every tier of the pyramid counts, else only those listed. Empty when there
// is no French senior pyramid.
std::vector<int> drawAllClubs(const std::vector<int>& tiers);

// Plays one season of each club in a fresh club career under the standard
// options (its reserve sides controlled too), the draw ceremony run through
// every draw that falls due, and writes "drawall <club> ok (<frames> frames)"
// to `out` after each club with the draw frames of the whole run so far. The
// draw frames of the whole run.
int playDrawAll(const std::vector<int>& clubs, std::FILE* out);
