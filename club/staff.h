// The user club's staff: roles, levels and what they add to the club.
//
// Placeholders (club management fills them in; until then the club has no
// staff, which is also what every career without staff sees):
//   Career::staffLevel   always 0 (role vacant)
//   controlled reserves  none: every reserve side of the user's club counts as
//                        run by the reserve coach in teamBonus
#pragma once

// Staff roles, the argument of Career::staffLevel.
enum StaffRole : int {
    STAFF_ASSISTANT = 0,
    STAFF_FITNESS = 1,
    STAFF_GOALKEEPING = 2,
    STAFF_SCOUT = 3,
    STAFF_MEDICAL = 4,
    STAFF_ACADEMY = 5,
    STAFF_RESERVE = 6,
    STAFF_DIRECTOR = 7,
};

// Staff bonus on a team's strength in a club career: the user's club 0.4 per
// assistant level + 0.25 per fitness-coach level; an uncontrolled reserve side
// of it 0.6 per reserve-coach level; 0 for everyone else.
float teamBonus(int team);
// Matches taken off a new injury: half the medical level for the user's club
// in a club career, else 0.
int injuryReduction(int team);
