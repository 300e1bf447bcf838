// The staff screen (screen 33): the eight staff roles of the user's club with
// the member holding each, and five candidates for the selected role, hired,
// dismissed or renewed from here.
//
// The candidates are no list of the screen: they are made again every frame
// from a generator seeded by the months the monthly cycle has run, the year
// and the role, so they stay the same for a month and change with it.
#pragma once

#include <cstdint>
#include <vector>

#include "club/manager.h"

extern int g_stfRole;   // selected role 0..7, kept between visits

// The generator's seed for a role: 3 x months processed + 131 x year +
// 7 x role + 11 in 32-bit arithmetic, widened with its sign.
uint64_t staffCandidateSeed(int role);

// The five candidates of `role` for the user's club: up to three user-made
// members first (role matching, club empty or the user club's name, a name no
// staff member carries; level clamped to 1..5, name cut to 31 bytes), then
// generated ones rising in level under the status cap (5 professional, 4
// semi-professional, 3 amateur). Empty without a user club.
std::vector<StaffMember> staffCandidates(int role);

// What the confirm dialogs' actions do: the copy replaces every member of its
// role; a dismissal removes every member of the role.
void hireStaff(const StaffMember& member);
void dismissStaffRole(int role);

void screenStaff();
