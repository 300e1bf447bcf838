// What the scenes of the other career modes (app/test_scenes_modes.cpp)
// share with the national-team scenes (app/test_scenes_nations.cpp).
#pragma once

// A senior coach career of France, running, the hub to advance on its next
// frame (app/test_scenes_nations.cpp).
void coachOfFrance();

// Up to `bound` calendar steps of the running season that simulate every
// match, the user's included (Season::advance(true)); stops at the first step
// that answers no fixture. The steps that answered one.
int advanceSeasonSteps(int bound);
// The competition view (8) of `comp` on its current stage; the hub when the
// season holds no such competition, so that no view opens on a bad index.
void compViewOrHub(int comp);
