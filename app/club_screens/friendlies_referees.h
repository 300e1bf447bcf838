// Two small screens of a club career: the friendlies (screen 35), where the
// user invites one club for a friendly match or three for a four-club
// tournament, and the referees (screen 36), the list of the game's referees
// with their category and three behaviour traits as bars.
#pragma once

#include <string>

#include "app/widgets.h"

struct Referee;

extern ListW g_refLW;  // the referee list; never reset

// The category label of a referee grade 1..5; empty for any other grade.
std::string refereeCategory(int grade);

// One row of the referee list at (x, y): name, category, and the bars of
// severity (red above 70), advantage and crowd influence (red above 60).
void drawRefereeRow(const Referee& r, int x, int y, bool selected);

// One frame of each screen, with its input.
void screenFriendlies();
void screenReferees();
