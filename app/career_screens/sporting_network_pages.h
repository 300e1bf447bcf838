// What the hub's staff, scouting, network and partner-club pages compute
// before drawing, for the tests and benchmarks (the pages themselves are
// declared in sporting_hub.h).
#pragma once

#include <string>

#include "club/manager.h"

// The staff role the staff page recruits for: the selected row clamped to
// 0..6 (the director himself, role 7, is never replaced from here).
int sdStaffTarget(int selectedRow);
// The member the staff page would recruit for `role`: drawn from a generator
// seeded by the director's name, the career's year and the role, so the same
// three always give the same member; his level grows with the director's
// staff-management skill.
StaffMember sdStaffCandidate(int role);
// What a scouting mission costs in k EUR: nothing at an amateur club, else a
// tenth of the scouting budget, at least 1.
int sdMissionCost();
// The network page's text: the nations known, then the agencies.
std::string sdNetworkText();
// The partner-club page's text.
std::string sdPartnersText();
