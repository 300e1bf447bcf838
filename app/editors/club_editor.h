// The club editor (screen 19): the club being edited, where the changes go and
// the form's row and typing state. openClubEditor prepares it; the editor
// itself comes with the editors.
#pragma once

#include "world/team.h"

extern int g_editTeam;         // team edited, negative for a new club
extern bool g_editForCareer;   // changes go into the running career
extern int g_editBack;         // screen the editor returns to
extern int g_edRow;            // selected row of the form
extern int g_edTyping;         // row being typed into, -1 none
extern Team g_ed;              // the club as edited
extern bool g_edU19;           // the club has (or will have) youth sides
