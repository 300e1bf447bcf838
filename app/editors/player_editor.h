// The player editor (screen 53): one player of one squad edited on a working
// copy and written back on save; outside a career the change is also kept in
// "joueurs_perso.txt". It edits the player card's player (g_plTeam, g_plIdx)
// and finishes the creation of a new player for the database editor.
#pragma once

#include <string>

#include "world/player.h"

extern Player g_pe;       // the working copy
extern int g_peRow;       // highlighted row
extern int g_peTyping;    // row being typed, -1 none
extern bool g_peNew;      // the player was just appended by newPlayerFor

constexpr int PE_ROWS = 24;
enum PeRow : int {
    PE_NAME = 0, PE_GENDER, PE_SKIN, PE_HAIR, PE_POS, PE_NUMBER, PE_AGE, PE_DAY, PE_MONTH, PE_PLACE, PE_NATION,
    PE_PACE, PE_SHOOTING, PE_PASSING, PE_TACKLING, PE_DRIB, PE_HEAD, PE_POSI, PE_COMP, PE_STAMINA, PE_KEEPING,
    PE_POTENTIAL, PE_SAVE, PE_CANCEL,
};

// The working copy of the card's player: the four derived ratings and the
// birth day, month and place fixed at their present values; screen 53.
void openPlayerEditorFwd();
// Appends a new player (female 0 or 1) to the team's squad and opens the
// editor on it with its name being typed. Refused with a toast for a full
// squad or a gender the side does not take.
void newPlayerFor(int team, int female);

// The value row r shows ("< 12 >", a name...).
std::string playerEditValue(int row);
// Left (-1) or right (+1) on row r, times ten with Shift.
void playerEditStep(int row, int step);
// The last day of a month (February 29).
int monthLength(int month);

void screenPlayerEdit();
