// The user's edit files, applied whenever the world is built.
//
// Placeholders until the editors exist (the edit files are not read yet, so
// they change nothing, as when the files are absent):
//   loadCustomClubs, loadCompEdits, applyPresidents, applyPlayerEdits;
//   customStaff   the empty list (no user-made staff member)
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Team;

void loadCustomClubs();          // user-made clubs and changes to built-in clubs
void loadCompEdits();            // custom regions, districts, pyramids, cup rules
void applyPresidents();          // president lines of the player edit file
void applyPlayerEdits(Team& team);  // player lines naming this team, on its fresh squad

// One user-made staff member of the staff edit file.
struct CustomStaff {
    std::string name = "Nouveau membre";
    int32_t role = 0;            // staff role 0..7 (StaffRole)
    int32_t level = 2;           // 1..5
    int32_t age = 45;
    std::string place;           // birthplace
    std::string club;            // exact name of his club; empty: a candidate for every club
};

// The user-made staff members, in file order then order of creation, read on
// first use; the staff editor changes the list through this reference.
std::vector<CustomStaff>& customStaff();
