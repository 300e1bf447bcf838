// The competition editor played as a player would, through the shell's frame
// with keys only: from the main menu to the German pyramid, a rule changed and
// a division added, back to the main menu; the edits survive a world build
// and reach the leagues of a German club career.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/editors/comp_editor.h"
#include "app/matchday/main_menu.h"
#include "app/screens.h"
#include "app/test_blocks.h"
#include "career/career.h"
#include "editor/pyramid_edit.h"
#include "tests/app/editors_fixture.h"

namespace {

class CompEditorRoad : public EditorsTest {
protected:
    void SetUp() override {
        EditorsTest::SetUp();
        g_mainSub = 0;
        g_mainLW = ListW{};
    }
    void TearDown() override {
        g_careerActive = false;
        g_mainSub = 0;
        g_mainLW = ListW{};
        openCompEditor();
        EditorsTest::TearDown();
    }
    // Moves a list's highlight to `row` with the arrows.
    void moveTo(const ListW& list, int row) {
        for (int i = 0; i < 300 && list.sel != row; ++i) tap(list.sel < row ? KEY_DOWN : KEY_UP);
        ASSERT_EQ(list.sel, row);
    }
    static int german(const std::vector<Pyramid>& pyramids) {
        for (int i = 0; i < (int)pyramids.size(); ++i)
            if (pyramids[i].key == "GER") return i;
        return -1;
    }
};

TEST_F(CompEditorRoad, AGermanRuleAndDivisionFromTheMainMenuReachANewCareer) {
    g_screen = SCR_MAIN;
    frame();
    moveTo(g_mainLW, 6);   // "Éditeur  >"
    tap(KEY_ENTER);
    ASSERT_EQ(g_mainSub, 4);
    tap(KEY_ENTER);        // "Éditeurs (clubs, joueurs, sponsors, managers)"
    ASSERT_EQ(g_screen, SCR_EDIT_MENU);
    frame();
    moveTo(g_edMenuLW, 5);   // "Compétitions de carrière"
    tap(KEY_ENTER);
    ASSERT_EQ(g_screen, SCR_COMP_EDIT);
    frame();

    const int ger = german(g_basePyramids);
    ASSERT_GE(ger, 0);
    const std::vector<LI> rows = cePyramidRows(g_basePyramids);
    int row = 0;
    while (row < (int)rows.size() && rows[row].pyr != ger) ++row;
    moveTo(g_ceLW, row);
    tap(KEY_ENTER);
    ASSERT_EQ(g_ceMode, CE_PYRAMID);
    ASSERT_EQ(g_cePyr, ger);
    frame();
    tap(KEY_ENTER);        // division 1
    ASSERT_EQ(g_ceMode, CE_RULES);
    ASSERT_EQ(g_ceTier, 0);
    frame();
    moveTo(g_ceLW, 6);     // "Points victoire : 3"
    tap(KEY_LEFT);
    EXPECT_EQ(g_basePyramids[ger].tiers[0].winPoints, 2);
    tap(KEY_ESCAPE);
    ASSERT_EQ(g_ceMode, CE_PYRAMID);
    frame();
    moveTo(g_ceLW2, 3);    // "+ Ajouter une division en bas de la pyramide", below the three divisions
    tap(KEY_ENTER);
    EXPECT_EQ(g_toast, "Division ajoutée");
    ASSERT_EQ(g_basePyramids[ger].tiers.size(), 4u);
    EXPECT_EQ(g_basePyramids[ger].tiers[3].name, "Division 4");
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_ceMode, CE_PYRAMIDS);
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_EDIT_MENU);
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_MAIN);

    // The world built again reads the edits back.
    g_world.build();
    const int rebuilt = german(g_basePyramids);
    ASSERT_GE(rebuilt, 0);
    ASSERT_EQ(g_basePyramids[rebuilt].tiers.size(), 4u);
    EXPECT_EQ(g_basePyramids[rebuilt].tiers[0].winPoints, 2);
    EXPECT_EQ(g_basePyramids[rebuilt].tiers[3].name, "Division 4");
    EXPECT_TRUE(pyrEdited("GER"));

    // A German club career's first league counts two points a win.
    const int club = firstClubOfTier(g_basePyramids[rebuilt], 0);
    ASSERT_GE(club, 0);
    startClubCareer(club);
    const int careerGer = german(g_career.pyramids);
    ASSERT_GE(careerGer, 0);
    const Pyramid& p = g_career.pyramids[careerGer];
    ASSERT_EQ(p.tiers.size(), 4u);
    int leagues = 0;
    for (const Pool& pool : p.pools) {
        if (pool.tier != 0) continue;
        for (int32_t comp : pool.leagueComps) {
            ASSERT_GE(comp, 0);
            ASSERT_LT(comp, (int)g_career.season.competitions.size());
            EXPECT_EQ(g_career.season.competitions[comp].pointsWin, 2);
            ++leagues;
        }
    }
    EXPECT_GT(leagues, 0);
}

}  // namespace
