// The best-player award ceremony (screen 72): one edition of the yearly
// award, the men's and the women's podiums of up to three nominees revealed
// on a stage. The hub opens the edition waiting to be shown in late October
// (openBallon(false)); ending that first showing marks it shown, lets the
// calendar move on when it stopped for the ceremony, and saves. Its menu entry
// replays past editions (openBallon(true)).
#pragma once

#include <string>

struct BallonNominee;

extern bool g_ballonReplay;   // a past edition shown again
extern int g_ballonEdition;   // edition shown, -1 none
extern int g_ballonGender;    // 0 the men's award, 1 the women's
extern float g_ballonTime;    // seconds since the award shown changed

// The line under a laureate: his goals, assists and matches over the period
// the award covers. A national-team career plays no club season, so the
// jury had no figures there: the line says it judged the player's rating.
std::string ballonFiguresText(const BallonNominee& laureate);

// Screen 72, once per frame.
void screenBallon();
