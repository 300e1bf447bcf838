// The staff screen on a hand-made club career, through the shell's frame: the
// candidates by month, year and role, their levels under the status cap, the
// user-made members offered first, and hiring, dismissing and the holder's
// buttons with what they draw.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "app/club_screens/staff_screen.h"
#include "club/staff.h"
#include "editor/edit_files.h"
#include "tests/app/drawn_texts.h"
#include "tests/app/hub_fixture.h"

namespace {

// Checks the staff screen and the candidate lists behind it on a small club career that is built
// inside the test. The fixture looks after the globals they share: the user-made list, the
// selected role and the record of drawn texts. A test calls career() first, then either asks
// staffCandidates() directly or calls openStaff(), which draws one frame, and goes on with clicks
// and keys. Results are read back from the manager's staff, the toast, the current screen and the
// recorded texts.
std::vector<std::string> staffNames(const std::vector<StaffMember>& list) {
    std::vector<std::string> out;
    for (const StaffMember& m : list) out.push_back(m.name);
    return out;
}

// The copy stops one byte short of the buffer, so a longer name is cut instead of running over it.
// The screen shows woman as "(F)" for 1 and "(H)" for 0.
StaffMember staffMember(const char* name, int role, int level, int wage, int woman = 0) {
    StaffMember m;
    std::strncpy(m.name, name, sizeof m.name - 1);
    m.role = role;
    m.level = level;
    m.wage = wage;
    m.woman = woman;
    return m;
}

class StaffScreen : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        g_cstaff.clear();
        g_cstaffLoaded = true;   // no file read: the tests fill the list
    }
    void TearDown() override {
        // The scratch paths are still needed here, so the base class is torn down last.
        drawn_texts::stop(scratch.file("none"), scratch.file("none.ini"));
        g_cstaff.clear();
        g_cstaffLoaded = false;
        g_stfRole = 0;
        HubTest::TearDown();
    }
    // A club career of `status` in 2026 after `months` processed months.
    void career(int status = 0, int months = 4) {
        // Must come first: the lines below adjust the world and the career that makeCareer()
        // builds.
        makeCareer();
        g_career.mode = MODE_CLUB;
        g_career.year = 2026;
        g_world.teams[clubs[0]].status = status;
        ManagerState& m = g_career.manager;
        m.managerMode = 1;
        m.monthsProcessed = months;
        m.staff.clear();
    }
    void openStaff(int role) {
        // Recording starts before the frame, otherwise the texts of the first drawing would be
        // missed.
        drawn_texts::start(scratch.file("zz"), scratch.file("lang.ini"));
        g_stfRole = role;
        g_screen = SCR_STAFF;
        frame();
    }
};

TEST_F(StaffScreen, CandidatesFollowTheMonthTheYearAndTheRole) {
    career(0, 4);
    // The year gives 131 * 2026 = 265406, the four months 3 * 4 = 12, role 3 gives 21 and a
    // constant 11 completes 265450. One more month therefore adds 3, and one more year adds 131.
    EXPECT_EQ(staffCandidateSeed(3), 265450u);
    const std::vector<std::string> first = staffNames(staffCandidates(3));
    ASSERT_EQ(first.size(), 5u);
    EXPECT_EQ(staffNames(staffCandidates(3)), first) << "a second visit of the month";
    EXPECT_NE(staffNames(staffCandidates(2)), first) << "another role";
    g_career.manager.monthsProcessed = 5;
    EXPECT_EQ(staffCandidateSeed(3), 265453u);
    EXPECT_NE(staffNames(staffCandidates(3)), first) << "a month processed";
    g_career.manager.monthsProcessed = 4;
    g_career.year = 2027;
    EXPECT_EQ(staffCandidateSeed(3), 265581u);
    EXPECT_NE(staffNames(staffCandidates(3)), first) << "the next year";
    // A negative seed is widened with its sign.
    g_career.year = -20000000;
    EXPECT_EQ(staffCandidateSeed(0), (uint64_t)(int64_t)(int32_t)(12u + 131u * (uint32_t)-20000000 + 11u));
}

TEST_F(StaffScreen, GeneratedLevelsRiseUnderTheStatusCap) {
    // lo and hi are the lowest and highest level that the candidate at that position may ever
    // have. With status 0 the last one reaches 5, with status 1 the cap is 4 and with status 2 it
    // is 3, which squeezes the last positions to a single level.
    struct Case {
        int status;
        int lo[5], hi[5];
    } cases[] = {
        {0, {1, 1, 2, 3, 4}, {1, 2, 3, 4, 5}},
        {1, {1, 1, 2, 3, 4}, {1, 2, 3, 4, 4}},
        {2, {1, 1, 2, 3, 3}, {1, 2, 3, 3, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "status " << c.status);
        career(c.status);
        std::set<int> seen[5];
        // Starts at -1 so that a negative month count is covered too. The 41 months times all
        // roles give enough lists for both ends of every range to turn up.
        for (int month = -1; month < 40; ++month) {
            g_career.manager.monthsProcessed = month;
            for (int role = 0; role < NUM_STAFF_ROLES; ++role) {
                const std::vector<StaffMember> list = staffCandidates(role);
                ASSERT_EQ(list.size(), 5u);
                for (int k = 0; k < 5; ++k) {
                    EXPECT_EQ(list[k].role, role);
                    EXPECT_EQ(list[k].wage, staffWage(list[k].level, c.status));
                    seen[k].insert(list[k].level);
                }
            }
        }
        // The sets are sorted, so begin() is the lowest level seen and rbegin() the highest. Both
        // must be reached exactly; staying inside the range is not enough.
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(*seen[k].begin(), c.lo[k]) << "candidate " << k;
            EXPECT_EQ(*seen[k].rbegin(), c.hi[k]) << "candidate " << k;
        }
    }
}

TEST_F(StaffScreen, UserMadeMembersComeFirstWithinTheirLimits) {
    career(2);
    // The name has to equal the club given in the list below, since a bound member is offered only
    // to the club of that name.
    g_world.teams[clubs[0]].name = "Club 0";
    g_career.manager.staff = {staffMember("Déjà Là", 3, 2, 10)};
    // The first 28 bytes are plain and each "é" takes two. A cut at 31 bytes would split the
    // second "é", so it is dropped whole and 30 bytes remain.
    const std::string longName = "Elodie-Marguerite de la Fertéé-Saint";
    g_cstaff = {
        {"Autre Club", 3, 2, 50, "", "Club 1"},   // bound to another club
        {"Déjà Là", 3, 2, 50, "", ""},           // named like a staff member
        {"Mauvais Poste", 9, 2, 50, "", ""},     // no role of the staff
        {"Autre Rôle", 4, 2, 50, "", ""},
        {"Niveau Neuf", 3, 9, 61, "Brest", "Club 0"},
        {longName, 3, 0, 33, "", ""},
        {"Troisième", 3, 2, 44, "", ""},
        {"Quatrième", 3, 2, 44, "", ""},
    };
    // Four entries pass for role 3: "Niveau Neuf", the long name, "Troisième" and "Quatrième". The
    // first three are taken in list order and generated candidates fill the other two places.
    const std::vector<StaffMember> list = staffCandidates(3);
    ASSERT_EQ(list.size(), 5u);
    EXPECT_STREQ(list[0].name, "Niveau Neuf");
    EXPECT_EQ(list[0].level, 5) << "above the amateur cap, never beyond 5";
    EXPECT_EQ(list[0].age, 61);
    EXPECT_EQ(list[0].wage, staffWage(5, 2));
    // Level 0 is raised to 1, the lower end of the range, just as 9 was lowered to 5.
    EXPECT_EQ(list[1].level, 1);
    EXPECT_EQ(std::string(list[1].name), "Elodie-Marguerite de la Ferté") << "31 bytes at most, whole characters";
    EXPECT_STREQ(list[2].name, "Troisième");
    for (int k = 3; k < 5; ++k) {
        EXPECT_NE(std::string(list[k].name), "Quatrième") << "three user-made members at most";
        EXPECT_LE(list[k].level, 3);
    }
    for (const StaffMember& m : list) EXPECT_EQ(m.woman, 0);
    EXPECT_EQ(staffCandidates(4)[0].name, std::string("Autre Rôle"));
}

TEST_F(StaffScreen, HiringAndDismissingChangeTheWholeRole) {
    career(0);
    // Two members share role 3 on purpose: a hire has to replace both, not only the one shown as
    // holder.
    g_career.manager.staff = {staffMember("Adjoint Un", 0, 2, 45), staffMember("Recruteur Un", 3, 1, 20),
                              staffMember("Recruteur Deux", 3, 4, 180), staffMember("Médecin Bénévole", 4, 2, 0, 1)};
    openStaff(3);
    // Copied before the hire, so that the new member and the later list can be compared with what
    // was on offer.
    const std::vector<StaffMember> offered = staffCandidates(3);
    EXPECT_TRUE(drawn_texts::drawn("bénévole")) << "a volunteer's wage";
    EXPECT_TRUE(drawn_texts::drawn("Médecin Bénévole (F)"));
    EXPECT_TRUE(drawn_texts::drawn("Recruteur Deux (H)")) << "the last member of the role holds it";
    EXPECT_TRUE(drawn_texts::drawn("Se séparer du titulaire du poste"));
    EXPECT_FALSE(drawn_texts::drawn("Gestion du directeur sportif"));

    clickAt(587, 85 + 24 * 2);   // the third candidate's button
    answerFirst();
    const std::vector<StaffMember>& staff = g_career.manager.staff;
    // Four members less the two of role 3, plus the one hired, make three. The reference follows
    // the career's own list through the later dismissal as well.
    ASSERT_EQ(staff.size(), 3u);
    EXPECT_STREQ(staff.back().name, offered[2].name);
    EXPECT_EQ(staff.back().level, offered[2].level);
    EXPECT_EQ(g_toast, "Nouveau membre du staff engagé");
    // The seed uses only month, year and role, so a hire does not reshuffle the generated names.
    EXPECT_EQ(staffNames(staffCandidates(3)), staffNames(offered)) << "the same candidates for the month";
    for (const StaffMember& m : staff) EXPECT_TRUE(m.role != 3 || std::string(m.name) == offered[2].name);

    clickAt(100, 264);   // dismiss the holder
    answerFirst();
    EXPECT_EQ(g_career.staffLevel(3), 0);
    EXPECT_EQ(staff.size(), 2u);
    // Forgets the texts recorded so far; the dismiss button was drawn earlier and would otherwise
    // still count as drawn.
    drawn_texts::again();
    frame();
    EXPECT_TRUE(drawn_texts::drawn("(poste vacant)"));
    EXPECT_FALSE(drawn_texts::drawn("Se séparer du titulaire du poste")) << "no holder buttons on a vacant role";
    EXPECT_EQ(g_screen, SCR_STAFF);
}

TEST_F(StaffScreen, HolderButtonsAndTheWayOut) {
    career(0);
    openStaff(7);
    EXPECT_EQ(drawn_texts::g_drawn.count("(poste vacant)"), 1u) << "an empty staff";
    EXPECT_FALSE(drawn_texts::drawn("Se séparer du titulaire du poste"));
    EXPECT_FALSE(drawn_texts::drawn("Prolonger"));

    g_career.manager.staff = {staffMember("Directeur", STAFF_DIRECTOR, 3, 90)};
    drawn_texts::again();
    frame();
    EXPECT_TRUE(drawn_texts::drawn("Gestion du directeur sportif"));
    // Creates the contract records from the staff list, one for the single member here, so they
    // can be shortened before the renewal.
    g_career.directorSync();
    ASSERT_EQ(g_career.director.staffContracts.size(), 1u);
    // Both terms are set to 1 because renewing the sporting director must lift the staff contract
    // and the director's own profile to 3 together.
    g_career.director.staffContracts[0].yearsLeft = 1;
    g_career.director.profile.contractYears = 1;
    clickAt(270, 264);   // renew
    EXPECT_EQ(g_toast, "Contrat du staff renouvelé pour trois saisons.");
    EXPECT_EQ(g_career.manager.staff.size(), 1u);
    EXPECT_EQ(g_career.director.staffContracts[0].yearsLeft, 3);
    EXPECT_EQ(g_career.director.profile.contractYears, 3);
    tap(KEY_DOWN);
    EXPECT_EQ(g_stfRole, 0) << "the roles wrap";
    tap(KEY_UP);
    EXPECT_EQ(g_stfRole, 7);
    // Role rows start at y = 46 and are 26 high, so y = 103 lies 5 pixels inside the row of role
    // 2.
    clickAt(100, 46 + 26 * 2 + 5);
    EXPECT_EQ(g_stfRole, 2) << "a click on a role row";
    // The click above selected role 2, and the management button is there only for the director's
    // role.
    g_stfRole = 7;
    clickAt(100, 299);
    EXPECT_EQ(g_screen, SCR_DIRECTOR);

    g_screen = SCR_STAFF;
    frame();
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_CLUB_MENU);
    g_screen = SCR_STAFF;
    g_career.userTeam = -1;
    frame();
    frame();
    EXPECT_EQ(g_screen, SCR_HUB) << "no user club";
}

}  // namespace
