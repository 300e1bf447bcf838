/*
 * Gives the editor's list, open menu and browser mode their starting values.
 */
#include "app/media/ads_editor.h"

ListW g_aeLW;
int g_aeSel = -1;
int g_aeBrowse = -1;
