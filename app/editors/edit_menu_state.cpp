/*
 * Holds the storage behind the menu list declared in the header.
 */
#include "app/editors/edit_menu.h"

ListW g_edMenuLW;
