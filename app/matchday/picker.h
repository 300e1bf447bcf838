// The picker of clubs and nations (screen 1). The picker comes with the main
// menu's screens.
//
// Placeholder until the main menu is built:
//   openPick   makes the picker current without preparing it
#pragma once

// Opens the picker for purpose `mode` (2: a friendly's teams).
void openPick(int mode);
