// The list states of the career's screens: which row of each list, which tile
// of a menu, which tab or page is lit. They belong to the career shown, so a
// career started or loaded finds every one at its top; the editors' lists,
// the menus before a career and the match's own menus keep theirs.
#pragma once

// Puts every list state of the career's screens back at its top.
void resetCareerLists();
