/*
 * Defines the anthem editor's row selection, which starts at row 0.
 */
#include "app/editors/anthems_editor.h"

int g_anSel = 0;
