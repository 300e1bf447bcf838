// The competition view (screen 8): the competition, stage, group, page and
// round it shows and the state of its list. openCompView sets them; the view
// itself is screenCompView (comps_screens.h), which brings them into range
// every frame.
#pragma once

#include <cstdint>
#include <vector>

#include "app/widgets.h"

struct Stage;

extern int g_cv;         // competition index in the running season
extern int g_cvStage;    // stage shown, -1 for a competition without stages
extern int g_cvGroup;    // group shown
extern int g_cvMode;     // page: 0 the first
extern int g_cvRound;    // round shown, -1 the current one
extern ListW g_cvLW;     // the page's list
extern int g_cvScroll;   // pixels the bracket is scrolled down

// The last group of the stage that holds one of the player's teams; 0 when none does.
int lastUserGroup(const Stage& stage, const std::vector<int32_t>& userTeams);
