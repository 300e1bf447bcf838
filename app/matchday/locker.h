// The locker room (screen 82): the team talks before kick-off, at half time
// and after the match (app/matchday/locker_room.cpp; its screen state is in
// app/matchday/match_screen.h).
#pragma once

#include <string>

struct Match;

// Opens the locker room in phase 0 (before kick-off), 1 (half time) or 2
// (full time) when it applies (the locker-room option on, a match that is
// neither a drill nor a shoot-out only, a side the user runs, no scenario
// unless VRLX_LOCKER is set); otherwise nothing changes.
void openLocker(int phase);
// The same whether or not a scenario runs.
void openLockerRoom(int phase);

// What the coach says to side 0 (home) or 1 (away) of the match in phase 0
// (before kick-off: the opponent, the competition, who the ground is with),
// 1 (half time, by the score) or 2 (full time).
std::string lockerSpeech(const Match& m, int side, int phase);

// The seven slots (0..10) of a side whose lockers are shown, in order: every
// eleventh of seven (0, 1, 3, 4, 6, 7, 9), the slot of the player who
// answers the talk taking the place of its nearest neighbour when it is not
// among them.
void lockerSlots(int speakerSlot, int out[7]);
