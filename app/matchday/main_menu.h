// The main menu (screen 0): the state of its animated title scene, which the
// splash resets on its way to the menu. The menu itself comes with the
// match-day screens.
#pragma once

extern int g_titleVar;     // variant of the title scene, -1 to choose a new one
extern float g_titleT;     // seconds into the title scene
