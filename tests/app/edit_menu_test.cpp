// The editor menu (screen 18): the count line of created and modified clubs
// and when it is taken again, the group names, each entry's screen and the
// state it resets, and back from every row. Pictures:
// build/test-output/editmenu_{fr,en}.png.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/editors/comp_editor.h"
#include "app/editors/club_editor.h"
#include "app/matchday/picker.h"
#include "app/media/ads_editor.h"
#include "app/media/walk_music.h"
#include "app/screens.h"
#include "tests/app/editors_fixture.h"
#include "tests/app/english_check.h"
#include "world/text.h"
#include "tests/support/world_fixture.h"
#include "world/world_builds.h"

namespace {

using namespace english_check;

TEST(EditMenuCounts, TheLineIsPluralFromTwoAndACreatedClubIsNeverCountedAsModified) {
    struct Case {
        EditCounts counts;
        const char* line;
    } cases[] = {
        {{0, 0}, "0 club créé   -   0 club modifié"},
        {{1, 1}, "1 club créé   -   1 club modifié"},
        {{2, 0}, "2 clubs créés   -   0 club modifié"},
        {{0, 3}, "0 club créé   -   3 clubs modifiés"},
    };
    // Each half of the line agrees with its own number, and zero stays singular as French wants:
    // {2, 0} gives "2 clubs créés" beside "0 club modifié".
    for (const Case& c : cases) EXPECT_EQ(editCountLine(c.counts), c.line);

    WorldFixture world;
    // Three clubs, so that the counts have one to leave out: a carries both flags, b only the
    // modified one, the third none.
    const int a = world.addTeam("FRA"), b = world.addTeam("FRA");
    world.addTeam("FRA");
    g_world.teams[a].customClub = true;
    g_world.teams[a].editedClub = true;   // both flags: created only
    g_world.teams[b].editedClub = true;
    // The flags are written straight into the teams, which editCounts() does not notice; a new
    // build number makes it count again instead of returning an earlier result.
    ++g_worldBuilds;
    EditCounts n = editCounts();
    EXPECT_EQ(n.created, 1);
    EXPECT_EQ(n.modified, 1);

    // Kept between frames, taken again after a save, a new team or a rebuild.
    g_world.teams[b].editedClub = false;
    EXPECT_EQ(editCounts().modified, 1) << "kept";
    editorsChanged();
    EXPECT_EQ(editCounts().modified, 0);
    // The flag alone would leave the kept count at 1; the team added next is what brings the
    // recount, which finds a and b.
    g_world.teams[b].customClub = true;
    world.addTeam("FRA");
    EXPECT_EQ(editCounts().created, 2);
    g_world.teams[b].customClub = false;
    ++g_worldBuilds;
    EXPECT_EQ(editCounts().created, 1);
}

TEST(EditMenuGroups, EachGroupIsNamedOnItsFirstEntryOnly) {
    // Heads at rows 0, 3 and 5 make the groups 0 to 2, 3 to 4, and from 5 on; the last row must
    // not be a head either.
    for (int r = 0; r < EDIT_MENU_ENTRIES; ++r)
        EXPECT_EQ(editMenuGroupHead(r), r == 0 || r == 3 || r == 5) << r;
    EXPECT_EQ(editMenuGroup(EDIT_MENU_ENTRIES - 1), 3) << "the back entry has no group";
}

class EditMenu : public EditorsTest {
protected:
    // Every state an entry resets, set to something else.
    static void dirty() {
        // Each value differs from the one its entry has to leave, so a reset check can't pass on
        // state that was already right.
        g_editTeam = 5;
        g_editBack = 0;
        g_pickMode = 0;
        g_dbTeam = g_dbPres = g_dbStaffEdit = 3;
        g_dbTyping = 1;
        g_ceMode = 2;
        g_ceLW = g_ceLW2 = ListW{4, 2, 1.0f};
        g_cePyr = g_ceTier = g_cePool = 1;
        g_ceTyping = 1;
        g_ceRenameKind = 2;
        g_anSel = 7;
        g_anLW = ListW{4, 2, 1.0f};
        g_wmLW = ListW{4, 2, 1.0f};
        g_wmName = "Ligue 1";
        g_aeLW = ListW{4, 2, 1.0f};
        g_aeSel = g_aeBrowse = 1;
    }
    // Puts the highlight on the row directly, without arrows, and draws the menu once before
    // Enter; afterwards g_screen holds the screen the entry opened.
    void choose(int row) {
        g_screen = SCR_EDIT_MENU;
        g_edMenuLW = ListW{row, 0, -1.0f};
        frame();
        tap(KEY_ENTER);
    }
};

// A list back at its start; the highlight is tested by its sign, and the dirtied {4, 2, 1.0f}
// fails all three conditions.
bool top(const ListW& l) { return l.sel == 0 && l.top == 0 && l.hl < 0; }

TEST_F(EditMenu, EveryEntryOpensItsScreenWithItsStateReset) {
    // Indexed by menu row, so the order here must follow the menu's. An entry added to the menu
    // needs its case too: a missing one leaves an empty std::function, which throws when called.
    // Entries with nothing to check return true.
    struct Case {
        int screen;
        std::function<bool()> reset;
    } cases[EDIT_MENU_ENTRIES] = {
        {SCR_CLUB_EDIT, [] { return g_editTeam == -1 && g_editBack == SCR_EDIT_MENU; }},
        {SCR_CUSTOM_LIST, [] { return true; }},
        {SCR_PICK, [] { return g_pickMode == 6; }},
        {SCR_EDIT_DB, [] { return g_dbTeam == -1 && g_dbPres == -1 && g_dbStaffEdit == -1 && !g_textMode; }},
        {SCR_MANAGERS, [] { return true; }},
        {SCR_COMP_EDIT,
         [] {
             return g_ceMode == 0 && top(g_ceLW) && top(g_ceLW2) && g_cePyr == -1 && g_ceTier == -1 &&
                    g_cePool == -1 && g_ceTyping == 0 && g_ceRenameKind == 0;
         }},
        {SCR_SPONSORS, [] { return true; }},
        {SCR_ANTHEMS, [] { return g_anSel == -1 && top(g_anLW); }},
        {SCR_WALK_MUSIC, [] { return g_wmName.empty() && top(g_wmLW); }},
        {SCR_ADS_EDIT, [] { return g_aeSel == -1 && g_aeBrowse == -1 && top(g_aeLW); }},
        {SCR_MAIN, [] { return true; }},
    };
    for (int r = 0; r < EDIT_MENU_ENTRIES; ++r) {
        // Dirtied again for every row, or the resets of earlier entries would hide one that is
        // missing.
        dirty();
        choose(r);
        EXPECT_EQ(g_screen, cases[r].screen) << r;
        EXPECT_TRUE(cases[r].reset()) << r;
    }
}

TEST_F(EditMenu, BackLeavesForTheMainMenuFromAnyRowWithoutActing) {
    for (int r = 0; r < EDIT_MENU_ENTRIES; ++r) {
        dirty();
        g_screen = SCR_EDIT_MENU;
        g_edMenuLW = ListW{r, 0, -1.0f};
        frame();
        tap(KEY_ESCAPE);
        EXPECT_EQ(g_screen, SCR_MAIN) << r;
        // The dirtied values must survive: Enter on row 7 would have set g_anSel to -1, on row 3
        // g_dbTeam to -1, on row 5 g_ceMode to 0 and on row 0 g_editTeam to -1.
        EXPECT_EQ(g_anSel, 7) << r;
        EXPECT_EQ(g_dbTeam, 3) << r;
        EXPECT_EQ(g_ceMode, 2) << r;
        EXPECT_EQ(g_editTeam, 5) << r;
    }
}

using EditMenuPictures = InBothLanguages<EditorsTest>;

TEST_P(EditMenuPictures, TheMenuWithItsPanel) {
    const int club = team("Stade Brestois 29");
    // team() gives -1 for an unknown name, which must not reach the index below.
    ASSERT_GE(club, 0);
    g_world.teams[club].editedClub = true;
    // Has the count taken again, since setting the flag by hand does not.
    editorsChanged();
    g_screen = SCR_EDIT_MENU;
    // Row 3 heads the second group and row 10 is the back entry, which has no group.
    for (int row : {3, 10}) {
        g_edMenuLW = ListW{row, 0, -1.0f};
        frame();
        frame();
        save(fmt("editmenu_%s_%s", row == 3 ? "persons" : "back", GetParam()).c_str());
    }
    learnNames();
    const std::string list = frenchMisses();
    EXPECT_TRUE(list.empty()) << "left in French:" << list;
}

// The parameter ends up in the picture's name, so the two languages don't overwrite each other:
// editmenu_persons_fr, editmenu_persons_en.
INSTANTIATE_TEST_SUITE_P(Languages, EditMenuPictures, ::testing::Values("fr", "en"));

}  // namespace
