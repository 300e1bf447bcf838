// The user club's staff: roles, levels, wages, how a member is made and what
// the staff adds to the club's matches. The records are StaffMember
// (club/manager.h), held in ManagerState::staff in hiring order.
#pragma once

#include <cstdint>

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
constexpr int NUM_STAFF_ROLES = 8;
constexpr int MIN_STAFF_LEVEL = 1;
constexpr int MAX_STAFF_LEVEL = 5;

const char* staffRoleName(int role);   // "Entraîneur adjoint"...; "?" outside 0..7
const char* staffRoleDesc(int role);   // what the role does for the club; "" outside 0..7

// Yearly wage in k EUR of a member of that level (clamped to 0..5) at a club
// of that status: 0, 20, 45, 90, 180, 350 at a professional club, 30 % of it
// at a semi-professional one, 8 % from level 3 at an amateur one (nothing
// below). Truncated.
int32_t staffWage(int level, int status);

// A new staff member of that role and level for a club of that status
// (0 professional, 1 semi-professional, 2 amateur): three draws of `rng`, a
// French first name, a surname and an age of 32 to 64; the wage of
// staffWage.
StaffMember makeStaff(int role, int level, int status, Rng& rng);

// Staff bonus on a team's strength in a club career: the user's club 0.4 per
// assistant level + 0.25 per fitness-coach level; an uncontrolled reserve side
// of it 0.6 per reserve-coach level; 0 for everyone else.
float teamBonus(int team);
// Matches taken off a new injury: half the medical level for the user's club
// in a club career, else 0.
int injuryReduction(int team);
