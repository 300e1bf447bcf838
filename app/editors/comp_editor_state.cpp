#include "app/editors/comp_editor.h"

int g_ceMode = 0;
ListW g_ceLW;
ListW g_ceLW2;
int g_cePyr = -1;
int g_ceTier = -1;
int g_cePool = -1;
int g_ceTyping = 0;
int g_ceRenameKind = 0;
