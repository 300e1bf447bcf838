// The locker room (screen 82): the talks before kick-off and at half time.
//
// Placeholder until the match screen's issue builds the locker room:
//   openLocker   goes straight to the match screen (3)
#pragma once

// Opens the locker room in phase 0 (before kick-off), 1 (half time) or 2
// (full time) when the settings ask for it; otherwise the match screen.
void openLocker(int phase);
