// The managers editor (screen 47) through the shell's frame: the edited
// fields wrap or stop at their ends, the choice survives deletions, typing
// refuses the separator and the 41st byte, an emptied name comes back, every
// change reaches "managers.txt", and Back leads where the visit came from.
// Picture: build/test-output/managers_editor.png.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/matchday/managers.h"
#include "app/mode_screens/managers_screen.h"
#include "app/screens.h"
#include "tests/app/mode_screens_state.h"
#include "tests/app/shell_fixture.h"
#include "tests/support/world_fixture.h"

namespace {

class ManagersScreen : public ShellTest {
protected:
    WorldFixture world;

    void SetUp() override {
        ShellTest::SetUp();
        reset();
    }
    void TearDown() override {
        reset();
        ShellTest::TearDown();
    }
    static void reset() { resetManagersState(); }
    void add(const std::string& name) {
        ManagerDef m;
        m.name = name;
        g_managers.push_back(m);
    }
    // Opens profile k in the editor on row `row`.
    void edit(int k, int row) {
        g_mgEdit = k;
        g_mgLW = ListW{row, 0, -1.0f};
        g_screen = SCR_MANAGERS;
        frame();
    }
    // The profiles as the file holds them now.
    static std::vector<ManagerDef> onFile() {
        const std::vector<ManagerDef> kept = g_managers;
        g_managers.clear();
        g_managersLoaded = false;
        loadManagers();
        std::vector<ManagerDef> read = g_managers;
        g_managers = kept;
        return read;
    }
};

TEST_F(ManagersScreen, FieldsWrapOrStopAndEveryChangeIsWritten) {
    add("Alex Martin");
    g_managers[0].birthDay = 31;
    g_managers[0].birthMonth = 1;
    g_managers[0].age = 84;
    edit(0, 5);
    tap(KEY_RIGHT);
    EXPECT_EQ(g_managers[0].birthDay, 1);
    tap(KEY_LEFT);
    EXPECT_EQ(g_managers[0].birthDay, 31);
    edit(0, 6);
    tap(KEY_LEFT);
    EXPECT_EQ(g_managers[0].birthMonth, 12);
    EXPECT_EQ(managerRowText(6), "Mois de naissance : décembre");
    edit(0, 4);
    tap(KEY_RIGHT);
    tap(KEY_RIGHT);
    EXPECT_EQ(g_managers[0].age, 85);
    for (int i = 0; i < 62; ++i) managerChange(4, -1);
    EXPECT_EQ(g_managers[0].age, 25);
    edit(0, 8);
    tap(KEY_LEFT);
    EXPECT_EQ(managerRowText(8), "Diplôme d'entraîneur : Sans diplôme");
    edit(0, 9);
    tap(KEY_ENTER);
    EXPECT_EQ(g_managers[0].gender, 1);
    frame();
    save("managers_editor");

    const std::vector<ManagerDef> file = onFile();
    ASSERT_EQ(file.size(), 1u);
    EXPECT_EQ(file[0].birthDay, 31);
    EXPECT_EQ(file[0].birthMonth, 12);
    EXPECT_EQ(file[0].age, 25);
    EXPECT_EQ(file[0].diploma, 3);
    EXPECT_EQ(file[0].gender, 1);
}

TEST_F(ManagersScreen, TheChoiceFollowsDeletionsAndOkOnTheChosenRowClearsIt) {
    for (const char* name : {"A", "B", "C"}) add(name);
    edit(1, 10);
    tap(KEY_ENTER);
    EXPECT_EQ(g_managerSel, 1);
    EXPECT_EQ(managerRowText(10), "Manager choisi pour la carrière (OK : retirer)");
    tap(KEY_ENTER);
    EXPECT_EQ(g_managerSel, -1);
    EXPECT_EQ(managerRowText(10), "Choisir ce manager pour la carrière");

    g_managerSel = 2;
    edit(0, 11);
    tap(KEY_ENTER);
    EXPECT_EQ(g_mgEdit, -1) << "back to the list";
    ASSERT_EQ(g_managers.size(), 2u);
    EXPECT_EQ(g_managerSel, 1) << "the same manager stays chosen";
    EXPECT_EQ(g_managers[g_managerSel].name, "C");
    edit(1, 11);
    tap(KEY_ENTER);
    EXPECT_EQ(g_managerSel, -1) << "the chosen one deleted";
    EXPECT_EQ(onFile().size(), 1u);
}

TEST_F(ManagersScreen, TypingRefusesTheSeparatorAndTheFortyFirstByteAndAnEmptyNameComesBack) {
    g_screen = SCR_MANAGERS;
    frame();
    tap(KEY_ENTER);   // "+ Nouveau manager"
    ASSERT_EQ(g_mgEdit, 0);
    ASSERT_TRUE(g_mgTyping);
    for (int i = 0; i < 20; ++i) tap(KEY_BACKSPACE);
    EXPECT_EQ(g_managers[0].name, "");
    tap(KEY_ENTER);
    EXPECT_FALSE(g_mgTyping);
    EXPECT_EQ(g_managers[0].name, "Nouveau manager") << "an emptied name comes back";

    tap(KEY_ENTER);   // row 0: the name again
    ASSERT_TRUE(g_mgTyping);
    for (int i = 0; i < 20; ++i) tap(KEY_BACKSPACE);
    headlessTypeChar('|');
    frame();
    for (int i = 0; i < 41; ++i) {
        headlessTypeChar('a' + i % 26);
        frame();
    }
    tap(KEY_ENTER);
    EXPECT_EQ(g_managers[0].name.size(), 40u);
    EXPECT_EQ(g_managers[0].name.find('|'), std::string::npos);
    EXPECT_EQ(onFile()[0].name, g_managers[0].name);
}

TEST_F(ManagersScreen, BackLeadsWhereTheVisitCameFrom) {
    add("A");
    edit(0, 4);
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_mgEdit, -1) << "a visit from the editor menu: the editor closes on the list";
    EXPECT_EQ(g_screen, SCR_MANAGERS);
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_EDIT_MENU);

    // A visit a career start asked for ends when the editor closes, by Back
    // or by "Terminé", on the screen that asked; "Terminé" goes on with the
    // start that asked, Back leaves it there.
    static int resumed;
    resumed = 0;
    for (bool done : {false, true}) {
        SCOPED_TRACE(done ? "Terminé" : "Back");
        reset();
        EXPECT_FALSE(requireManager(SCR_CAREER_OPT, [] { ++resumed; }));
        ASSERT_EQ(g_screen, SCR_MANAGERS);
        frame();
        tap(KEY_ENTER);   // ends the typing of the new name
        ASSERT_FALSE(g_mgTyping);
        if (done) {
            g_mgLW = ListW{12, 0, -1.0f};
            frame();
        }
        tap(done ? KEY_ENTER : KEY_ESCAPE);
        EXPECT_EQ(g_screen, SCR_CAREER_OPT) << "back to the screen that required a manager";
        EXPECT_EQ(resumed, done ? 1 : 0);
        EXPECT_EQ(g_mgEdit, -1);
        EXPECT_EQ(g_mgReturn, -1);
        EXPECT_EQ(g_mgResume, nullptr);
        EXPECT_EQ(g_managerSel, 0) << "the new manager stays chosen";
    }
}

}  // namespace
