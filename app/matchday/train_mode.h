// The training centre (screen 40): seven drills of ten attempts with one
// team, their records, the input device that steers them, and the box of the
// last finished series. A drill is a special match the match screen plays.
#pragma once

#include "app/widgets.h"

extern int g_trainTeam;   // team index trained with, -1 none chosen
extern int g_trainCtl;    // device steering the drills (0..1 keyboards, 2..5 gamepads), -1 not chosen
extern ListW g_tmLW;      // the centre's list

// One frame of screen 40.
void screenTrainMode();
// Markers a series of `score` lights: 3 above 8, 2 above 6, 1 from 5, else 0.
int trainMarkers(int score);
// Starts drill `drill` (1..7) with g_trainTeam through the new-match step and
// opens the match screen; false (and nothing changes but a toast) when the
// match refuses the team.
bool trainStartDrill(int drill);
