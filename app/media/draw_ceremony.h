// The draw ceremony (screen 42): the draws of g_drawQueue
// (app/career_screens/hub.h) shown one after the other, each taken off the
// queue once shown; the hub follows when none is left.
//
// Placeholder until the media screens are built:
//   screenDraw   a card naming the queued draws, the first one with the
//                user's ties or group; confirm or back drops it, and once
//                the queue is empty the hub returns
#pragma once

#include "app/widgets.h"

extern float g_drawT;     // seconds into the draw shown
extern bool g_drawAck;    // the draw shown has been revealed whole
extern ListW g_drawLW;    // the list of the draw shown

// Screen 42, on the frame time.
void screenDraw(float dt);
