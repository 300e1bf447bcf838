// The scripted test harness: VRLX_TEST names a scenario that start-up prepares
// and the frame loop then runs for VRLX_FRAMES frames.
#pragma once

// Prepares the scenario `name`; an unknown name leaves the program as started.
void appTestStart(const char* name);
