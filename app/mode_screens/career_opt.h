// Screen 29, the career options: the last step before a club career starts.
// It shows the club chosen in the picker, lets the player set the options of
// the new career in twelve rows with a help panel beside them, and starts the
// career. The options last for the run: another club chosen keeps them.
#pragma once

#include <string>
#include <vector>

#include "app/widgets.h"
#include "career/career.h"

extern int g_newTeam;            // the club of the new career, -1 none
extern int g_newBack;            // screen back returns to: 1 the picker, 32 the created clubs, 0 the main menu
extern ListW g_coptLW;           // the twelve rows
extern bool g_optNoSack;         // sacking switched off
extern int g_optBudget;          // 0 "Serré" (cash halved), 1 "Normal", 2 "Confortable" (cash doubled)
extern Career::Opts g_optRules;  // the options copied into the career

constexpr int COPT_ROWS = 12;
constexpr int COPT_BACK_ROW = 10;   // "< Choisir un autre club"
constexpr int COPT_START_ROW = 11;  // "> COMMENCER LA CARRIÈRE"

// The club counts as French here: not a women's team, and its nation "FRA".
bool coptFrench(int team);
// The text of row 0..11 and its help text, as the screen shows them now.
std::string coptRowText(int row);
std::string coptHelp(int row);
// Changes row 0..9 by d (-1 left, +1 right); rows 4 and 6 only for a French
// club.
void coptChange(int row, int d);
// Starts the career with the options (requireManager first: without any
// manager it opens the managers screen instead).
void coptStart();

void screenCareerOpt();
