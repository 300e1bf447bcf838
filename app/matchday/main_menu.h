// The main menu (screen 0): the hub of everything outside a running career,
// a two-level menu over an animated title scene. The splash resets the title
// scene on its way to the menu.
#pragma once

#include <string>

#include "app/widgets.h"

struct EditLinesTally;

extern int g_titleVar;     // variant of the title scene 0..3, -1 to choose a new one
extern float g_titleT;     // seconds into the title scene
extern int g_mainSub;      // submenu shown: 0 the root, 1..4 a submenu
extern ListW g_mainLW;     // the menu's list

// The page the support row opens in the browser.
extern const char* const SUPPORT_URL;

// One frame of the main menu.
void screenMain(float dt);
// The notice the first main menu of a run shows when the start skipped or
// changed lines of the edit files: their count and the files (counted past two).
std::string editLinesNotice(const EditLinesTally& tally);
// Draws the title scene of variant v (0..3) at t seconds, over the whole canvas.
void drawTitleScene(int v, float t);
// The variant VRLX_TITLE forces: its whole-number value brought into 0..3 by a
// remainder that is never negative; 0 for anything that is not a number.
int titleVariantFromText(const char* text);
