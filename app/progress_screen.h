// The progress screen of a long task (platform/progress.h), drawn from inside
// the task: its title, the current step's name, a bar for a step that counts
// (a block sliding to and fro for one that does not) and a bouncing ball.
#pragma once

#include "platform/progress.h"

// Draws the screen into the current target (the canvas), from the view alone.
void drawProgressScreen(const ProgressView& view);
