// The club editor's tests: the editors' fixture with the club editor, its
// pick and the created clubs' list as at start-up, and helpers to open the
// editor on a club and to start a club career.
#pragma once

#include <string>

#include "app/editors/club_editor.h"
#include "app/openers.h"
#include "career/career.h"
#include "club/stadium.h"
#include "tests/app/editors_fixture.h"
#include "world/pyramid.h"
#include "world/world_tables.h"

class ClubEditorTest : public EditorsTest {
protected:
    void SetUp() override {
        EditorsTest::SetUp();
        resetClubEditor();
    }
    void TearDown() override {
        g_careerActive = false;
        resetClubEditor();
        EditorsTest::TearDown();
    }
    static void resetClubEditor() {
        g_editTeam = -1;
        g_editForCareer = false;
        g_editBack = 0;
        g_edRow = 0;
        g_edTyping = -1;
        g_ed = Team();
        g_edU19 = false;
        edTab = 0;
        an = 0;
        g_geoPickKind = 0;
        g_deptLW = ListW{};
        g_clLW = ListW{};
    }

public:
    // The editor on a new club (team < 0) or on a club, its stadium filled
    // as the first frame fills it.
    void edit(int team, int back = SCR_EDIT_MENU, bool forCareer = false) {
        openClubEditor(team, forCareer, back);
        ASSERT_EQ(g_screen, SCR_CLUB_EDIT);
        frame();
    }
    // A row selected and the key tapped on it.
    void onRow(int row, int key) {
        g_edRow = row;
        tap(key);
    }
    // A club career at `club`, with its season set up.
    static void startCareer(int club) {
        g_careerActive = true;
        g_career.newClubCareer(club, 2026);
    }
    static int nation(const char* code) { return World::nationIndex(code); }
    // A created club of France in region 0 and that region's first district.
    int createdClub(const std::string& name) {
        Team t = g_world.teams[team("Stade Brestois 29")];
        t.name = name;
        t.nation = nation("FRA");
        t.parent = -1;
        t.squad.clear();
        t.squadReady = false;
        t.editedClub = false;
        t.founded = 2026;
        return g_world.addCustomClub(t);
    }
};
