// Staff roles, wages, generated members and the initial staff of a club.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "club/staff.h"
#include "editor/edit_files.h"
#include "tests/support/world_fixture.h"
#include "world/rng.h"

namespace {

// The user-made staff list, emptied again when the test ends.
struct CustomStaffGuard {
    // Emptied on entry too, so that members left by earlier code can't take the place of generated
    // ones.
    CustomStaffGuard() { customStaff().clear(); }
    ~CustomStaffGuard() { customStaff().clear(); }
};

// Role and level go in unchecked, so a test can pass values out of range and see how the staff
// code treats them. The age is fixed at 51, which the test of user-made members expects back.
CustomStaff custom(const char* name, int role, int level, const char* club) {
    CustomStaff c;
    c.name = name;
    c.role = role;
    c.level = level;
    c.age = 51;
    c.club = club;
    return c;
}

// The user's club of that status, its staff made anew.
int clubWithStaff(WorldFixture& w, int status, const char* name = "Olympique Test") {
    // Each call adds one more team and makes it the user's. Name and status are set before
    // initStaff because the staff made depends on both: the status picks the roles and levels, the
    // name picks the user-made members.
    const int club = w.addTeam("FRA");
    g_world.teams[club].name = name;
    g_world.teams[club].status = status;
    g_career.userTeam = club;
    g_career.initStaff();
    return club;
}

}  // namespace

TEST(Staff, RoleNamesAndWages) {
    EXPECT_STREQ(staffRoleName(STAFF_ASSISTANT), "Entraîneur adjoint");
    EXPECT_STREQ(staffRoleName(STAFF_DIRECTOR), "Directeur sportif");
    // 8 and -1 lie just outside the known roles: the name falls back to "?" and the description to
    // an empty string.
    EXPECT_STREQ(staffRoleName(8), "?");
    EXPECT_STREQ(staffRoleName(-1), "?");
    EXPECT_STREQ(staffRoleDesc(STAFF_MEDICAL), "Blessures moins longues.");
    EXPECT_STREQ(staffRoleDesc(8), "");
    struct Case { int level, status, wage; };
    // Read as level, status, wage. Levels out of range are covered at both ends: 6 still earns
    // 350, -2 earns nothing. Against that 350, level 5 earns 105 (30 %) with status 1 and 28 (8 %)
    // with status 2, while level 2 with status 2 is unpaid.
    const Case cases[] = {
        {6, 0, 350}, {-2, 0, 0}, {1, 0, 20}, {3, 0, 90},
        {2, 2, 0},   {3, 2, 7},  {5, 2, 28},
        {1, 1, 6},   {2, 1, 13}, {5, 1, 105},
    };
    for (const Case& c : cases) EXPECT_EQ(staffWage(c.level, c.status), c.wage) << c.level << " " << c.status;
}

TEST(Staff, GeneratedMembers) {
    std::set<int> ages;
    std::set<std::string> names;
    // Fixed seeds make the run repeatable, and 3000 of them are enough to meet both ends of the
    // age range.
    for (uint64_t seed = 1; seed <= 3000; ++seed) {
        Rng rng(seed);
        const StaffMember m = makeStaff(STAFF_SCOUT, 4, 1, rng);
        ages.insert(m.age);
        names.insert(m.name);
        EXPECT_EQ(m.role, STAFF_SCOUT);
        EXPECT_EQ(m.level, 4);
        EXPECT_EQ(m.wage, staffWage(4, 1));
        EXPECT_EQ(m.woman, 0);
        // The last byte of the name buffer must stay zero, or reading the name as a C string would
        // run past its end.
        EXPECT_EQ(m.name[sizeof m.name - 1], 0);
        EXPECT_NE(std::string(m.name).find(' '), std::string::npos);
    }
    // The set is sorted, so its two ends are the youngest and the oldest. 32 to 64 makes 33 ages,
    // and a size of 33 proves that none is skipped.
    EXPECT_EQ(*ages.begin(), 32);
    EXPECT_EQ(*ages.rbegin(), 64);
    EXPECT_EQ(ages.size(), 33u);
    EXPECT_GT(names.size(), 500u);
    // Three draws of the generator, whatever the member.
    Rng a(7), b(7);
    // Both generators start from the same seed, so equal states afterwards mean equal numbers of
    // draws. Another count would shift every later result drawn from a shared generator.
    makeStaff(STAFF_FITNESS, 1, 2, a);
    for (int i = 0; i < 3; ++i) b.next();
    EXPECT_EQ(a.state, b.state);
}

TEST(Staff, InitialStaffByStatus) {
    WorldFixture w;
    RngGuard rng;
    CustomStaffGuard guard;
    // A wage of -1 means that it is worked out from each member's level, since the status 0 staff
    // mixes levels 2 and 3. Otherwise the one figure holds for the whole staff.
    struct Case { int status; std::vector<int> roles, levels; int wage; };
    const Case cases[] = {
        {0,
         {STAFF_ASSISTANT, STAFF_FITNESS, STAFF_MEDICAL, STAFF_GOALKEEPING, STAFF_SCOUT, STAFF_ACADEMY,
          STAFF_DIRECTOR},
         {3, 3, 3, 3, 2, 3, 3}, -1},
        {1, {STAFF_ASSISTANT, STAFF_FITNESS, STAFF_MEDICAL, STAFF_DIRECTOR}, {2, 2, 2, 2}, 13},
        {2, {STAFF_ASSISTANT, STAFF_DIRECTOR}, {1, 1}, 0},
    };
    for (const Case& c : cases) {
        clubWithStaff(w, c.status);
        const std::vector<StaffMember>& staff = g_career.manager.staff;
        // Stops the test on a wrong size, as the loop below uses the staff's index on the expected
        // lists.
        ASSERT_EQ(staff.size(), c.roles.size()) << c.status;
        for (size_t i = 0; i < staff.size(); ++i) {
            EXPECT_EQ(staff[i].role, c.roles[i]) << c.status;
            EXPECT_EQ(staff[i].level, c.levels[i]) << c.status;
            EXPECT_EQ(staff[i].wage, c.wage >= 0 ? c.wage : staffWage(c.levels[i], 0)) << c.status;
        }
    }
    // The same draw of the shared generator, the same staff.
    g_rng = Rng(41);
    clubWithStaff(w, 0);
    const std::string first = g_career.manager.staff[0].name;
    g_rng = Rng(41);
    // Same club and same seed as before, so only the generator's state could have changed the
    // name.
    g_career.initStaff();
    EXPECT_EQ(std::string(g_career.manager.staff[0].name), first);
    // Without club management the club has no sporting director.
    g_career.manager.managerMode = 0;
    // The mode is put back to 1 afterwards, so that the empty staff checked last comes from the
    // career mode alone.
    g_career.initStaff();
    for (const StaffMember& m : g_career.manager.staff) EXPECT_NE(m.role, STAFF_DIRECTOR);
    g_career.manager.managerMode = 1;
    // No staff outside a club career.
    g_career.mode = MODE_CUSTOM;
    g_career.initStaff();
    EXPECT_TRUE(g_career.manager.staff.empty());
}

TEST(Staff, UserMadeMembersOfTheClub) {
    WorldFixture w;
    CustomStaffGuard guard;
    customStaff() = {
        custom("Sans Club", STAFF_ASSISTANT, 5, ""),
        custom("Autre Casse", STAFF_ASSISTANT, 5, "olympique test"),
        custom("Premier Adjoint", STAFF_ASSISTANT, 4, "Olympique Test"),
        custom("Second Adjoint", STAFF_ASSISTANT, 200, "Olympique Test"),
        custom("Rôle Inconnu", 9, 3, "Olympique Test"),
        custom("Rôle Négatif", -1, 3, "Olympique Test"),
        custom("Recruteur Maison Au Nom Trop Lé", STAFF_SCOUT, 0, "Olympique Test"),
    };
    // The list has to be filled before this call, which makes the staff and reads it.
    clubWithStaff(w, 1);
    const std::vector<StaffMember>& staff = g_career.manager.staff;
    std::vector<int> roles;
    for (const StaffMember& m : staff) roles.push_back(m.role);
    // A status 1 club starts with assistant, fitness, medical and director. The user-made
    // assistant replaces the generated one and goes to the end; the scout is added although this
    // status generates none. The members with no club, a club name in another case, or role 9 or
    // -1 are left out.
    EXPECT_EQ(roles, (std::vector<int>{STAFF_FITNESS, STAFF_MEDICAL, STAFF_DIRECTOR, STAFF_ASSISTANT, STAFF_SCOUT}));
    const StaffMember& assistant = staff[3];
    EXPECT_EQ(std::string(assistant.name), "Second Adjoint");   // the later one for a role stays
    EXPECT_EQ(assistant.level, 5);                                 // clamped to 1..5
    EXPECT_EQ(assistant.age, 51);
    EXPECT_EQ(assistant.wage, staffWage(5, 1));
    // The name kept is 30 bytes long: the "é" takes bytes 31 and 32 in UTF-8, so a plain cut at 31
    // would leave half of it.
    const StaffMember& scout = staff[4];
    EXPECT_EQ(scout.level, 1);
    // Cut to 31 bytes at a character boundary, never inside the "é".
    EXPECT_EQ(std::string(scout.name), "Recruteur Maison Au Nom Trop L");
}
