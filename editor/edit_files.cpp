#include "editor/edit_files.h"

void loadCustomClubs() {}
void loadCompEdits() {}
void applyPresidents() {}
void applyPlayerEdits(Team&) {}

std::vector<CustomStaff>& customStaff() {
    static std::vector<CustomStaff> members;
    return members;
}
