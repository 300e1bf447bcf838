/*
 * Gives loadCompEdits an empty body, so calling it has no effect.
 */
#include "editor/edit_files.h"

void loadCompEdits() {}
