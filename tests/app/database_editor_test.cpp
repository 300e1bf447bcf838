// The database editor (screen 55) through the shell's frame on the real
// world: the club search (accents, the user's clubs first, the bound, a
// rebuilt world), a reserve side's president, the staff form's bounds and
// deletion, and saves that fail. Pictures: build/test-output/editdb_*.png.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <string>

#include "app/screens.h"
#include "club/staff.h"
#include "editor/edit_lines.h"
#include "render/layout_record.h"
#include "tests/app/editors_fixture.h"
#include "tests/app/english_check.h"
#include "world/text.h"
#include "world/names.h"
#include "world/world_builds.h"

namespace {

using namespace english_check;

class DatabaseEditor : public EditorsTest {
protected:
    void open() {
        g_screen = SCR_EDIT_MENU;
        openEditDbFwd();
        frame();
    }
    bool listed(const std::string& part) {
        for (int t : dbClubList(g_dbFilter))
            if (g_world.teams[t].name.find(part) != std::string::npos) return true;
        return false;
    }
    // The staff form on member k (the member count: a new one), typing ended.
    void staffForm(int k) {
        g_dbTab = 1;
        g_screen = SCR_EDIT_DB;
        dbOpenStaff(k);
        if (g_dbStTyping >= 0) tap(KEY_ENTER);
        frame();
    }
};

TEST_F(DatabaseEditor, TheSearchFoldsAccentsListsTheUsersClubsFirstAndStopsAt400) {
    Team mine = g_world.teams[team("Stade Brestois 29")];
    mine.name = "Mon Club";
    const int made = g_world.addCustomClub(mine);
    open();
    EXPECT_TRUE(g_textMode) << "the search takes typed text";
    const std::vector<int>& all = dbClubList("");
    EXPECT_EQ((int)all.size(), DB_LIST_MAX);
    EXPECT_EQ(all[0], made);
    for (int t : all) EXPECT_EQ(g_world.teams[t].kind, 1) << "no national team";

    type("etienne");
    EXPECT_EQ(g_dbFilter, "etienne");
    EXPECT_TRUE(listed("Étienne"));
    type("zzzq");
    EXPECT_TRUE(dbClubList(g_dbFilter).empty());
    for (int i = 0; i < 4; ++i) tap(KEY_BACKSPACE);

    // Enter opens the highlighted club; back returns to the list, Escape to the menu.
    tap(KEY_ENTER);
    ASSERT_GE(g_dbTeam, 0);
    EXPECT_NE(g_world.teams[g_dbTeam].name.find("Étienne"), std::string::npos);
    EXPECT_FALSE(g_textMode);
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_dbTeam, -1);
    frame();
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_EDIT_MENU);
    EXPECT_EQ(g_dbFilter, "etienne") << "kept between visits";
}

// The squad list's footer names the road the keys take: OK opens the
// player's sheet, and Tab there opens the player editor.
TEST_F(DatabaseEditor, TheSquadListsFooterNamesTheRoadToThePlayerEditor) {
    open();
    tap(KEY_ENTER);
    ASSERT_GE(g_dbTeam, 0);
    layoutStart();
    frame();
    bool named = false;
    for (const LayoutText& text : layoutFrame().texts)
        named |= text.text.find("fiche du joueur, puis Tab : modifier") != std::string::npos;
    layoutStop();
    EXPECT_TRUE(named);
    tap(KEY_ENTER);
    EXPECT_EQ(g_screen, SCR_PLAYER);
    tap(KEY_TAB);
    EXPECT_EQ(g_screen, SCR_PLAYER_EDIT);
}

TEST_F(DatabaseEditor, ARebuiltWorldDropsTheCachedListAndTheOpenClub) {
    Team mine = g_world.teams[team("Stade Brestois 29")];
    mine.name = "Club Qxalpha";
    const int made = g_world.addCustomClub(mine);
    ASSERT_EQ(dbClubList("qxalpha").size(), 1u);
    // A deletion and a creation keep the team count: only the build tells.
    g_world.teams[made].name = "Club Qxbeta";
    ++g_worldBuilds;
    EXPECT_TRUE(dbClubList("qxalpha").empty());
    EXPECT_EQ(dbClubList("qxbeta").size(), 1u);

    open();
    dbOpenClub(made);
    frame();
    EXPECT_EQ(g_dbTeam, made);
    ++g_worldBuilds;
    frame();
    EXPECT_EQ(g_dbTeam, -1) << "back on the club list";
}

TEST_F(DatabaseEditor, AReserveSidesPresidentIsItsSeniorClubsAndAnUnchangedSaveStoresTheGeneratedOne) {
    const int senior = team("Stade Brestois 29"), reserve = team("Stade Brestois 29 B");
    ASSERT_GE(reserve, 0);
    ASSERT_EQ(seniorClub(reserve), senior);
    const std::string name = presidentName(senior), place = presidentPlace(senior);
    const int age = presidentAge(senior);
    open();
    dbOpenClub(reserve);
    frame();
    click(385, 55);   // "Modifier le président"
    ASSERT_EQ(g_dbPres, senior);
    EXPECT_EQ(g_dbPresT.presName, name);
    g_dbPresRow = 1;
    tap(KEY_ENTER);
    EXPECT_EQ(g_dbPres, senior) << "OK on the age does nothing";
    g_dbPresRow = 3;
    tap(KEY_ENTER);
    EXPECT_EQ(g_dbPres, -1);
    EXPECT_EQ(g_toast, "Président enregistré : " + name);
    ASSERT_EQ(g_pres.size(), 1u);
    EXPECT_EQ(g_pres[0].club, g_world.teams[senior].name);
    EXPECT_EQ(g_pres[0].name, name);
    EXPECT_EQ(g_pres[0].age, age);
    EXPECT_EQ(g_pres[0].place, place);
    EXPECT_NE(fileText(PLAYERS_EDIT_FILE).find("PRES|" + g_world.teams[senior].name + "|" + name), std::string::npos);
    EXPECT_EQ(g_dbTeam, reserve) << "the form closes onto the squad";

    // Ages stop at 25 and 95; back closes without saving.
    dbOpenPresident(senior);
    g_dbPresT.presAge = 95;
    g_dbPresRow = 1;
    tap(KEY_RIGHT);
    EXPECT_EQ(g_dbPresT.presAge, 95);
    g_dbPresT.presAge = 25;
    tap(KEY_LEFT);
    EXPECT_EQ(g_dbPresT.presAge, 25);
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_dbPres, -1);
    EXPECT_EQ(g_world.teams[senior].presAge, age);
}

TEST_F(DatabaseEditor, StaffFormBoundsDeletionAndSaves) {
    // Role wraps, level and age stop, OK on level and age change nothing.
    staffForm(0);
    ASSERT_EQ(g_dbStaffEdit, 0);
    struct Case {
        int row, key, from, to;
    } cases[] = {
        {1, KEY_LEFT, 0, 7}, {1, KEY_RIGHT, 7, 0}, {1, KEY_ENTER, 7, 0}, {2, KEY_LEFT, 1, 1},
        {2, KEY_RIGHT, 5, 5}, {2, KEY_ENTER, 3, 3}, {3, KEY_LEFT, 20, 20}, {3, KEY_RIGHT, 85, 85},
        {3, KEY_ENTER, 40, 40},
    };
    for (const Case& c : cases) {
        int& field = c.row == 1 ? g_dbSt.role : c.row == 2 ? g_dbSt.level : g_dbSt.age;
        g_dbStRow = c.row;
        field = c.from;
        tap(c.key);
        EXPECT_EQ(field, c.to) << c.row << " " << c.from;
        EXPECT_EQ(g_dbStaffEdit, 0) << "the form stays";
    }
    // "Supprimer" on a new member deletes nothing.
    g_dbStRow = 7;
    tap(KEY_ENTER);
    EXPECT_EQ(g_dbStaffEdit, -1);
    EXPECT_TRUE(customStaff().empty());
    EXPECT_EQ(fileText(STAFF_EDIT_FILE), "");

    // A new member saved, then deleted.
    staffForm(0);
    g_dbSt.name = "Jo Le Gall";
    g_dbSt.role = 3;
    g_dbStRow = 6;
    tap(KEY_ENTER);
    EXPECT_EQ(g_toast, "Jo Le Gall enregistré");
    ASSERT_EQ(customStaff().size(), 1u);
    EXPECT_EQ(fileText(STAFF_EDIT_FILE), "S|Jo Le Gall|3|2|45||\n");
    staffForm(0);
    EXPECT_EQ(g_dbSt.name, "Jo Le Gall");
    g_dbStRow = 7;
    tap(KEY_ENTER);
    EXPECT_EQ(g_toast, "Membre du staff supprimé");
    EXPECT_TRUE(customStaff().empty());
    EXPECT_EQ(fileText(STAFF_EDIT_FILE), "");
}

// A member's club must be a club's name, letter case and accents aside: a
// typo is refused with a toast and the form stays open; the club's own
// spelling is kept, by which its staff finds him.
TEST_F(DatabaseEditor, AStaffMembersClubMustBeAClubsName) {
    struct Case {
        const char* club;
        const char* kept;   // null: refused
    } cases[] = {{"Stade Brestois 29", "Stade Brestois 29"},
                 {"Stade Brestois", nullptr},
                 {"stade brestois 29", "Stade Brestois 29"},
                 {"US BOULOGNE COTE D'OPALE", "US Boulogne Côte d'Opale"},
                 {"", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.club);
        g_cstaff.clear();
        std::remove(STAFF_EDIT_FILE);
        staffForm(0);
        g_dbSt.name = "Jo Le Gall";
        g_dbSt.club = c.club;
        g_dbStRow = 6;
        tap(KEY_ENTER);
        if (c.kept) {
            EXPECT_EQ(g_toast, "Jo Le Gall enregistré");
            ASSERT_EQ(customStaff().size(), 1u);
            EXPECT_EQ(customStaff()[0].club, c.kept);
        } else {
            EXPECT_EQ(g_toast, std::string("Aucun club ne s'appelle ") + c.club);
            EXPECT_TRUE(customStaff().empty());
            EXPECT_EQ(fileText(STAFF_EDIT_FILE), "");
            EXPECT_EQ(g_dbStaffEdit, 0) << "the form stays open";
        }
    }
}

TEST_F(DatabaseEditor, SavesThatCannotBeWrittenClaimNothing) {
    ASSERT_EQ(mkdir(scratch.file("staff_perso.txt.tmp").c_str(), 0755), 0);
    ASSERT_EQ(mkdir(scratch.file("joueurs_perso.txt.tmp").c_str(), 0755), 0);
    staffForm(0);
    g_dbStRow = 6;
    tap(KEY_ENTER);
    EXPECT_EQ(g_toast, "Impossible d'enregistrer staff_perso.txt");
    g_dbTab = 0;
    dbOpenPresident(team("Stade Brestois 29"));
    g_dbPresRow = 3;
    tap(KEY_ENTER);
    EXPECT_EQ(g_toast, "Impossible d'enregistrer joueurs_perso.txt");
    EXPECT_EQ(fileText(STAFF_EDIT_FILE), "");
    EXPECT_EQ(fileText(PLAYERS_EDIT_FILE), "");
}

using DatabasePictures = InBothLanguages<DatabaseEditor>;

TEST_P(DatabasePictures, TheListTheSquadAndTheForms) {
    open();
    g_dbFilter = "brest";
    frame();
    save(fmt("editdb_list_%s", GetParam()).c_str());
    dbOpenClub(team("Stade Brestois 29"));
    frame();
    save(fmt("editdb_squad_%s", GetParam()).c_str());
    dbOpenPresident(g_dbTeam);
    frame();
    save(fmt("editdb_president_%s", GetParam()).c_str());
    g_dbPres = -1;
    customStaff().push_back(CustomStaff{"Jo Le Gall", 3, 4, 52, "Quimper", "Stade Brestois 29"});
    g_dbTab = 1;
    frame();
    save(fmt("editdb_staff_%s", GetParam()).c_str());
    dbOpenStaff(0);
    frame();
    save(fmt("editdb_staffform_%s", GetParam()).c_str());
    learnNames();
    learnPyramidNames(g_basePyramids);
    const std::string list = frenchMisses();
    EXPECT_TRUE(list.empty()) << "left in French:" << list;
}

INSTANTIATE_TEST_SUITE_P(Languages, DatabasePictures, ::testing::Values("fr", "en"));

}  // namespace
