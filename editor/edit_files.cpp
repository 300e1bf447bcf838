#include "editor/edit_files.h"

void loadCustomClubs() {}
void loadCompEdits() {}
void applyPresidents() {}
void applyPlayerEdits(Team&) {}
