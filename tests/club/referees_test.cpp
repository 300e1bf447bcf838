/*
 * Checks how referees are graded and assigned, and what the user's staff adds to his teams. The
 * referee tests build fixtures with seasonFixture and look up the index returned by refereeFor in
 * REFEREES to read the grade. The staff tests fill g_career and read teamBonus and injuryReduction
 * for teams in different relations to the user's club.
 */
#include <gtest/gtest.h>

#include <set>

#include "club/referees.h"
#include "club/staff.h"
#include "competition/competition.h"
#include "tests/support/world_fixture.h"

namespace {

// Adds a competition with one fixture between two new teams of the given
// league levels to the career's season; returns its index.
int seasonFixture(WorldFixture& w, int kind, const char* name, int homeLevel, int awayLevel) {
    int home = w.addTeam("FRA"), away = w.addTeam("FRA");
    w.setLevel(home, homeLevel);
    w.setLevel(away, awayLevel);
    Competition c;
    c.kind = kind;
    c.name = name;
    MatchRes m{};
    m.home = home;
    m.away = away;
    c.matches.push_back(m);
    g_career.season.competitions.push_back(c);
    return (int)g_career.season.competitions.size() - 1;
}

}  // namespace

TEST(Referees, TableGrades) {
    std::set<std::string> names;
    int women = 0;
    for (const Referee& r : REFEREES) {
        EXPECT_GE(r.grade, 1);
        EXPECT_LE(r.grade, 5);
        names.insert(r.name);
        women += r.woman;
    }
    // A repeated name would be stored once and leave the set smaller than the table.
    EXPECT_EQ(names.size(), (size_t)NUM_REFEREES);
    EXPECT_EQ(women, 6);
    EXPECT_EQ(REFEREES[27].woman, 1);
}

TEST(Referees, GradeFollowsTheFixture) {
    WorldFixture w;
    struct Case { int kind; const char* name; int homeLevel, awayLevel; std::set<int> grades; };
    // In the league rows the lower level number, so the stronger side, sets the grade: 0 and 5
    // give 5, 1 and 4 give 4, 3 and 7 give 2. A friendly accepts either of two grades.
    const Case cases[] = {
        {1, "Ligue", 3, 7, {2}},
        {2, "Coupe de France", 9, 9, {4}},
        {12, "Amical", 99, 99, {1, 2}},
        {3, "Ligue des champions", 99, 99, {5}},
        {1, "Ligue", 0, 5, {5}},
        {1, "Ligue", 1, 4, {4}},
        {1, "Ligue", 2, 2, {3}},
    };
    for (const Case& c : cases) {
        int comp = seasonFixture(w, c.kind, c.name, c.homeLevel, c.awayLevel);
        int ref = refereeFor(comp, 0);
        ASSERT_GE(ref, 0);
        ASSERT_LT(ref, NUM_REFEREES);
        EXPECT_TRUE(c.grades.count(REFEREES[ref].grade)) << c.name << " " << c.homeLevel;
        EXPECT_EQ(refereeFor(comp, 0), ref);   // the same fixture, the same referee
    }
    // A bad competition or match index reads as a fixture of no league.
    for (int m = 0; m < 40; ++m) {
        // The result is used directly as a table index, so even a bad fixture must yield a valid
        // referee. Competition 0 exists from the loop above, which leaves only the match index
        // wrong in the second check.
        EXPECT_LE(REFEREES[refereeFor(-1, m)].grade, 2);
        EXPECT_LE(REFEREES[refereeFor(0, 1000 + m)].grade, 2);
    }
}

TEST(Staff, BonusesWithoutStaffAreNeutral) {
    WorldFixture w;
    int club = w.addTeam("FRA");
    g_career.userTeam = club;
    EXPECT_FLOAT_EQ(teamBonus(club), 0.0f);
    EXPECT_FLOAT_EQ(teamBonus(-1), 0.0f);
    EXPECT_EQ(injuryReduction(club), 0);
    g_career.mode = MODE_NATIONAL;
    EXPECT_FLOAT_EQ(teamBonus(club), 0.0f);
}

TEST(Staff, BonusesFromTheBestStaffOfEachRole) {
    WorldFixture w;
    const int club = w.addTeam("FRA");
    const int reserve = w.addTeam("FRA");
    const int runByUser = w.addTeam("FRA");
    const int other = w.addTeam("FRA");
    g_world.teams[reserve].parent = g_world.teams[runByUser].parent = club;
    g_career.userTeam = club;
    g_career.manager.controlledReserves = {runByUser};
    // Two assistants, of levels 3 and 4: the best one counts, not their sum.
    const int staff[][2] = {{STAFF_ASSISTANT, 3}, {STAFF_ASSISTANT, 4}, {STAFF_FITNESS, 2},
                            {STAFF_RESERVE, 5}, {STAFF_MEDICAL, 3}};
    for (const auto& [role, level] : staff) {
        StaffMember member;
        member.role = role;
        member.level = level;
        g_career.manager.staff.push_back(member);
    }
    EXPECT_EQ(g_career.staffLevel(STAFF_ASSISTANT), 4);
    EXPECT_EQ(g_career.staffLevel(STAFF_SCOUT), 0);
    // Assistant 4 and fitness 2 give 1.6 + 0.5 = 2.1 to the first team; the reserve coach of level
    // 5 gives 3.0 to the reserve side alone.
    EXPECT_FLOAT_EQ(teamBonus(club), 0.4f * 4 + 0.25f * 2);
    EXPECT_FLOAT_EQ(teamBonus(reserve), 0.6f * 5);
    // Same parent as the other reserve, but listed in controlledReserves, so the reserve coach's
    // bonus does not apply.
    EXPECT_FLOAT_EQ(teamBonus(runByUser), 0.0f);
    EXPECT_FLOAT_EQ(teamBonus(other), 0.0f);
    EXPECT_EQ(injuryReduction(club), 1);
    EXPECT_EQ(injuryReduction(reserve), 0);
}
