// The training screen (screen 41): the user's club's programme (a focus and
// an intensity, which the monthly cycle applies), the squad's condition,
// morale and ratings, a team talk once a month, and the way to a player's
// positions and role page.
#pragma once

#include <string>
#include <vector>

#include "app/widgets.h"

struct Player;

extern ListW g_trnLW;   // the squad list; never reset by the screen

// The explanations under the buttons, by focus 0..5 and intensity 0..2.
extern const char* const FD[6];
extern const char* const ID[3];

// The team talk's boost for a squad's average morale: 8 below 50, 5 below 70,
// else 2.
int teamTalkBoost(int averageMorale);
// The talk on a squad with the draw u in [0, 1): from 0.12 every morale gains
// the boost, below it loses 3, kept within 10..100. The toast's text.
std::string teamTalk(std::vector<Player>& squad, float u);

void screenTraining();
