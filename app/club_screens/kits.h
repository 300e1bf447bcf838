// The kits screen (screen 62): the user's club redesigns its home, away and
// third kits between seasons on a working copy, with three running players
// wearing them beside the editor, and presents them. During the season the
// copy can be looked at but not changed (kitsEditable).
#pragma once

#include "world/team.h"

extern Kit g_kitEd[3];    // the working copy: home, away, third
extern bool g_kitThird;   // the club is to have a third kit of its own
extern int g_kitRow;      // selected row 0..16: 15 editing rows, present, cancel

// The working copy from the user's club (its generated third kit when it has
// none of its own), row 0, screen 62. Does nothing without a user club.
void openKits();

// The top of row 0..16 on the canvas: 14 pixels apart, 17 after rows 4, 9
// and 14.
int kitRowY(int row);

// A colour one palette step from c: from the palette colour nearest to c (the
// first on a tie), step -1 or +1 around the palette.
int stepKitColour(int c, int step);

void screenKits();
