// The editors played as a player would, through the shell's frame with keys,
// clicks and typed text: from the main menu to the database editor, a Brest
// player edited from his card, the president saved, a staff member created,
// France's anthem heard, and back to the main menu; every edit reaches its
// file.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/matchday/main_menu.h"
#include "app/media/anthem_files.h"
#include "app/screens.h"
#include "audio/audio.h"
#include "editor/edit_lines.h"
#include "tests/app/editors_fixture.h"
#include "world/world_tables.h"

namespace {

class EditorsRoad : public EditorsTest {
protected:
    void SetUp() override {
        EditorsTest::SetUp();
        g_mainSub = 0;
        g_mainLW = ListW{};
        g_anLoaded = true;
    }
    void TearDown() override {
        g_mainSub = 0;
        g_mainLW = ListW{};
        g_anLoaded = false;
        EditorsTest::TearDown();
    }
    // Moves a form's row with the arrows.
    void rowTo(const int& current, int row) {
        for (int i = 0; i < 40 && current != row; ++i) tap(current < row ? KEY_DOWN : KEY_UP);
        ASSERT_EQ(current, row);
    }
};

TEST_F(EditorsRoad, FromTheMainMenuThroughEveryEditorAndBack) {
    ASSERT_NO_FATAL_FAILURE(toTheEditorsMenu());
    moveTo(g_edMenuLW, 3);   // "Joueurs, présidents, staff"
    tap(KEY_ENTER);
    ASSERT_EQ(g_screen, SCR_EDIT_DB);

    // The club by its name, then its squad.
    frame();
    type("brest");
    ASSERT_EQ(g_dbFilter, "brest");
    const int club = team("Stade Brestois 29");
    const std::vector<int>& list = dbClubList(g_dbFilter);
    const auto at = std::find(list.begin(), list.end(), club);
    ASSERT_NE(at, list.end());
    moveTo(g_dbLW, (int)(at - list.begin()));
    tap(KEY_ENTER);
    ASSERT_EQ(g_dbTeam, club);

    // A player: his card, Tab, the editor, pace up, saved, back on the squad.
    const int pace = g_world.teams[club].squad[0].pace;
    tap(KEY_ENTER);
    ASSERT_EQ(g_screen, SCR_PLAYER);
    tap(KEY_TAB);
    ASSERT_EQ(g_screen, SCR_PLAYER_EDIT);
    rowTo(g_peRow, PE_PACE);
    tap(KEY_RIGHT);
    rowTo(g_peRow, PE_SAVE);
    tap(KEY_ENTER);
    ASSERT_EQ(g_screen, SCR_PLAYER);
    EXPECT_EQ(g_world.teams[club].squad[0].pace, std::min(pace + 1, 99));
    tap(KEY_ESCAPE);
    ASSERT_EQ(g_screen, SCR_EDIT_DB);
    EXPECT_EQ(g_dbTeam, club);

    // The president, saved as he is.
    click(385, 55);   // "Modifier le président"
    ASSERT_EQ(g_dbPres, club);
    rowTo(g_dbPresRow, 3);
    tap(KEY_ENTER);
    EXPECT_EQ(g_dbPres, -1);
    EXPECT_EQ(g_toast.rfind("Président enregistré : ", 0), 0u);

    // The staff tab: a new member, named, saved.
    click(274, 37);   // "Staff"
    ASSERT_EQ(g_dbTab, 1);
    moveTo(g_dbStLW, 0);
    tap(KEY_ENTER);
    ASSERT_EQ(g_dbStaffEdit, 0);
    ASSERT_EQ(g_dbStTyping, 0);
    for (int i = 0; i < 14; ++i) tap(KEY_BACKSPACE);
    type("Jo Le Gall");
    tap(KEY_ENTER);
    rowTo(g_dbStRow, 6);
    tap(KEY_ENTER);
    EXPECT_EQ(g_toast, "Jo Le Gall enregistré");
    tap(KEY_ESCAPE);
    ASSERT_EQ(g_screen, SCR_EDIT_MENU);

    // France's anthem heard, then back three times to the main menu.
    moveTo(g_edMenuLW, 7);   // "Hymnes nationaux"
    tap(KEY_ENTER);
    ASSERT_EQ(g_screen, SCR_ANTHEMS);
    const std::vector<int> nations = anthemNations();
    const auto france = std::find(nations.begin(), nations.end(), World::nationIndex("FRA"));
    ASSERT_NE(france, nations.end());
    moveTo(g_anLW, (int)(france - nations.begin()));
    tap(KEY_ENTER);
    ASSERT_EQ(g_anSel, World::nationIndex("FRA"));
    tap(KEY_ENTER);   // "Écouter l'hymne"
    for (int i = 0; i < 3; ++i) tap(KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_MAIN);

    // Every edit is in its file.
    const std::string players = fileText(PLAYERS_EDIT_FILE);
    EXPECT_NE(players.find("P|Stade Brestois 29|0|"), std::string::npos) << players;
    EXPECT_NE(players.find("PRES|Stade Brestois 29|"), std::string::npos) << players;
    EXPECT_EQ(fileText(STAFF_EDIT_FILE), "S|Jo Le Gall|0|2|45||\n");
}

}  // namespace
