// The competition editor's tests: the editors' fixture with the editor opened
// on the real world, the German and French pyramids found, and helpers to put
// the editor on a view, answer its questions and find its rows.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "app/editors/comp_editor.h"
#include "app/screens.h"
#include "career/career.h"
#include "editor/compedit.h"
#include "editor/pyramid_edit.h"
#include "tests/app/editors_fixture.h"

// The first editable pyramid of the list with that key, -1 none.
inline int pyramidOf(const std::vector<Pyramid>& pyramids, const std::string& key) {
    for (int i = 0; i < (int)pyramids.size(); ++i)
        if (pyramids[i].key == key && pyrEditable(pyramids[i])) return i;
    return -1;
}

// The row of an action in the menu of p (divisions first).
inline int actionRow(const Pyramid& p, CompEditAction kind, bool clubCareer = false) {
    const std::vector<CeAction> actions = cePyramidActions(p, clubCareer);
    for (int i = 0; i < (int)actions.size(); ++i)
        if (actions[i].kind == kind) return (int)p.tiers.size() + i;
    return -1;
}

inline bool isTop(const ListW& l) { return l.sel == 0 && l.top == 0 && l.hl < 0; }

class CompEditor : public EditorsTest {
protected:
    void SetUp() override {
        EditorsTest::SetUp();
        openCompEditor();
        ger = pyramidOf(g_basePyramids, "GER");
        fra = pyramidOf(g_basePyramids, "FRA");
        ASSERT_GE(ger, 0);
        ASSERT_GE(fra, 0);
    }
    void TearDown() override {
        g_careerActive = false;
        openCompEditor();
        EditorsTest::TearDown();
    }
    // The editor on a view of a pyramid, a row of the view's list highlighted.
    void at(int mode, int pyr, int tier, ListW& list, int row) {
        g_screen = SCR_COMP_EDIT;
        g_ceMode = mode;
        g_cePyr = pyr;
        g_ceTier = tier;
        list = ListW{row, 0, -1.0f};
    }
    // Chooses the first button of the open dialog.
    void confirmFirst() {
        ASSERT_TRUE(g_confirm.active);
        g_confirmT = 0;
        g_confirm.choice = 0;
        tap(KEY_ENTER);
    }
    bool fileWritten() const {
        std::FILE* f = std::fopen(scratch.file(COMP_EDITS_FILE).c_str(), "rb");
        if (f) std::fclose(f);
        return f != nullptr;
    }
    Pyramid& pyr(int i) { return ceEditedPyramids()[i]; }
    int ger = -1, fra = -1;
};
