// The editor screens' tests: the shell on the real world built in a scratch
// directory (no edit file there, so the files the editors write start empty),
// the editors' state as at start-up, and helpers to type text and find teams.
#pragma once

#include <string>

#include "app/club_screens/player_card.h"
#include "app/editors/anthems_editor.h"
#include "app/editors/database.h"
#include "app/editors/edit_menu.h"
#include "app/matchday/main_menu.h"
#include "app/editors/player_editor.h"
#include "editor/edit_files.h"
#include "tests/app/real_world_fixture.h"
#include "world/world.h"

class EditorsTest : public RealWorldShellTest {
protected:
    void SetUp() override {
        RealWorldShellTest::SetUp();
        resetEditors();
        g_world.build();
    }
    void TearDown() override {
        resetEditors();
        g_peditsLoaded = false;
        g_cstaffLoaded = false;
        RealWorldShellTest::TearDown();
    }
    static void resetEditors() {
        g_pedits.clear();
        g_pres.clear();
        g_peditsLoaded = true;
        g_cstaff.clear();
        g_cstaffLoaded = true;
        g_edMenuLW = ListW{};
        g_dbTab = 0;
        g_dbTeam = g_dbPres = g_dbStaffEdit = -1;
        g_dbTyping = 0;
        g_dbFilter.clear();
        g_dbLW = g_dbSqLW = g_dbStLW = ListW{};
        g_peNew = false;
        g_peTyping = -1;
        g_plTeam = g_plIdx = -1;
        g_plBack = 0;
        g_anSel = -1;
        g_anLW = ListW{};
    }

public:
    // Moves a list's highlight to `row` with the arrows.
    void moveTo(const ListW& list, int row) {
        for (int i = 0; i < 300 && list.sel != row; ++i) tap(list.sel < row ? KEY_DOWN : KEY_UP);
        ASSERT_EQ(list.sel, row);
    }
    // From the main menu's first frame through "Éditeur  >" to the editors'
    // menu, drawn once.
    void toTheEditorsMenu() {
        g_screen = SCR_MAIN;
        frame();
        moveTo(g_mainLW, 6);   // "Éditeur  >"
        tap(KEY_ENTER);
        ASSERT_EQ(g_mainSub, 4);
        tap(KEY_ENTER);        // "Éditeurs (clubs, joueurs, sponsors, managers)"
        ASSERT_EQ(g_screen, SCR_EDIT_MENU);
        frame();
    }
    // Types ASCII text, one character a frame.
    void type(const std::string& text) {
        for (char c : text) {
            headlessTypeChar((unsigned char)c);
            frame();
        }
    }
    // The first team named exactly `name`, -1 none.
    static int team(const std::string& name) {
        for (int t = 0; t < (int)g_world.teams.size(); ++t)
            if (g_world.teams[t].name == name) return t;
        return -1;
    }
    // The whole content of a file of the scratch directory ("" when missing).
    std::string fileText(const char* name) const {
        std::string text;
        if (std::FILE* f = std::fopen(scratch.file(name).c_str(), "rb")) {
            char buf[4096];
            for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, n);
            std::fclose(f);
        }
        return text;
    }
};
