// The club editor's state (see club_editor.h).
#include "app/editors/club_editor.h"

int g_editTeam = -1;
bool g_editForCareer = false;
int g_editBack = 0;
int g_edRow = 0;
int g_edTyping = -1;
Team g_ed;
bool g_edU19 = false;
