// The user club's staff: roles, levels and what they add to the club.
//
// Placeholders (club management fills them in; until then the club has no
// staff, which is also what every career without staff sees):
//   Career::staffLevel   always 0 (role vacant)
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
