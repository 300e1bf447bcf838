#include "app/editors/comp_editor.h"

#include "app/screens.h"
#include "app/shell.h"
#include "platform/input.h"

int g_ceMode = 0;
ListW g_ceLW;
ListW g_ceLW2;
int g_cePyr = -1;
int g_ceTier = -1;
int g_cePool = -1;
int g_ceTyping = 0;
int g_ceRenameKind = 0;

void openCompEditor() {
    g_ceMode = 0;
    g_ceLW = ListW{};
    g_ceLW2 = ListW{};
    g_cePyr = g_ceTier = g_cePool = -1;
    g_ceTyping = 0;
    g_ceRenameKind = 0;
    g_textMode = false;
    g_screen = SCR_COMP_EDIT;
}
