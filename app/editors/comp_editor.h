// The competition editor (screen 71): its view, lists and selection. The
// editor itself comes with the editors.
#pragma once

#include "app/widgets.h"

extern int g_ceMode;        // the editor's view: 0 the pyramids, 1 a pyramid's divisions, ...
extern ListW g_ceLW;        // the main list
extern ListW g_ceLW2;       // the second list
extern int g_cePyr;         // pyramid selected, -1 none
extern int g_ceTier;        // division selected, -1 none
extern int g_cePool;        // pool selected, -1 none
extern int g_ceTyping;      // field being typed into, 0 none
extern int g_ceRenameKind;  // what a rename applies to, 0 none

// Opens the editor on its list of pyramids, nothing selected or typed.
void openCompEditor();
