// The user club's staff: roles, levels and what they add to the club.
//
// Placeholder (club management fills it in; until then the club has no staff,
// so every role reads vacant):
//   Career::initStaff   hires nobody
//   makeStaff           a member of that role and level with the record's
//                       other defaults (no name, age 40, no wage)
#pragma once

struct Rng;
struct StaffMember;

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

// A new staff member of that role and level for a club of that status
// (0 professional, 1 semi-professional, 2 amateur).
StaffMember makeStaff(int role, int level, int status, Rng& rng);

// Staff bonus on a team's strength in a club career: the user's club 0.4 per
// assistant level + 0.25 per fitness-coach level; an uncontrolled reserve side
// of it 0.6 per reserve-coach level; 0 for everyone else.
float teamBonus(int team);
// Matches taken off a new injury: half the medical level for the user's club
// in a club career, else 0.
int injuryReduction(int team);
