// The competition editor played as a player would, through the shell's frame
// with keys and typed text: from the main menu to the German pyramid, where a
// rule is changed, a division added, a region made, a division made regional,
// a club moved and a regional cup created, back to the main menu; the edits
// survive a world build and reach a German club career's season.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/editors/comp_editor.h"
#include "app/matchday/main_menu.h"
#include "app/screens.h"
#include "app/test_blocks.h"
#include "career/career.h"
#include "competition/competition.h"
#include "editor/compedit.h"
#include "editor/geo_names.h"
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
    // From the main menu through the editor menu to the German pyramid's menu.
    void toGermanPyramid(int ger) {
        ASSERT_NO_FATAL_FAILURE(toTheEditorsMenu());
        moveTo(g_edMenuLW, 5);   // "Compétitions de carrière"
        tap(KEY_ENTER);
        ASSERT_EQ(g_screen, SCR_COMP_EDIT);
        frame();
        const std::vector<LI> rows = cePyramidRows(g_basePyramids);
        int row = 0;
        while (row < (int)rows.size() && rows[row].pyr != ger) ++row;
        moveTo(g_ceLW, row);
        tap(KEY_ENTER);
        ASSERT_EQ(g_ceMode, CE_PYRAMID);
        ASSERT_EQ(g_cePyr, ger);
        frame();
    }
    static int german(const std::vector<Pyramid>& pyramids) {
        for (int i = 0; i < (int)pyramids.size(); ++i)
            if (pyramids[i].key == "GER") return i;
        return -1;
    }
};

TEST_F(CompEditorRoad, AGermanRuleAndDivisionFromTheMainMenuReachANewCareer) {
    const int ger = german(g_basePyramids);
    ASSERT_GE(ger, 0);
    toGermanPyramid(ger);
    if (HasFatalFailure()) return;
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

TEST_F(CompEditorRoad, AGermanRegionDivisionClubAndCupFromTheMainMenuReachANewCareer) {
    const int ger = german(g_basePyramids);
    ASSERT_GE(ger, 0);
    toGermanPyramid(ger);
    if (HasFatalFailure()) return;

    // "Régions et districts": Bavière with one district.
    moveTo(g_ceLW2, 4);
    tap(KEY_ENTER);
    ASSERT_EQ(g_ceMode, CE_REGIONS);
    frame();
    tap(KEY_ENTER);        // "+ Créer une région"
    ASSERT_EQ(g_ceMode, CE_REGION);
    for (int i = 0; i < 20; ++i) tap(KEY_BACKSPACE);
    type("Bavi;\xE8re");   // ';' joins the names of a club list: refused in every name it could reach
    tap(KEY_ENTER);
    const int region = g_ceGeoRegion;
    EXPECT_EQ(geoRegionName("GER", region), "Bavière");
    moveTo(g_ceLW2, 1);    // "+ Ajouter un district"
    tap(KEY_ENTER);
    ASSERT_EQ(g_ceMode, CE_DISTRICT);
    for (int i = 0; i < 20; ++i) tap(KEY_BACKSPACE);
    type("Ober;bayern");
    tap(KEY_ENTER);
    ASSERT_EQ(geoDistricts("GER", region).size(), 1u);
    EXPECT_EQ(geoDistricts("GER", region)[0].name, "Oberbayern");
    for (int i = 0; i < 5 && g_ceMode != CE_PYRAMID; ++i) tap(KEY_ESCAPE);
    ASSERT_EQ(g_ceMode, CE_PYRAMID);
    frame();

    // The third division becomes regional; one of its clubs goes up to the first.
    moveTo(g_ceLW2, 2);
    tap(KEY_ENTER);
    ASSERT_EQ(g_ceMode, CE_RULES);
    frame();
    moveTo(g_ceLW, 1);     // "Portée : National"
    tap(KEY_RIGHT);
    EXPECT_EQ(g_basePyramids[ger].tiers[2].scope, SCOPE_REGIONAL);
    moveTo(g_ceLW, 13);    // the clubs
    tap(KEY_ENTER);
    if (g_ceMode == CE_POOLS) tap(KEY_ENTER);
    ASSERT_EQ(g_ceMode, CE_POOL_CLUBS);
    frame();
    moveTo(g_ceLW2, 1);
    tap(KEY_ENTER);
    ASSERT_EQ(g_ceMode, CE_MOVE_CLUB);
    const int moved = g_ceClub;
    frame();
    tap(KEY_ENTER);        // division 1
    EXPECT_EQ(g_toast, g_world.teams[moved].name + " passe en " + g_basePyramids[ger].tiers[0].name);
    for (int i = 0; i < 5 && g_ceMode != CE_PYRAMID; ++i) tap(KEY_ESCAPE);
    ASSERT_EQ(g_ceMode, CE_PYRAMID);
    frame();

    // A regional cup that qualifies for the national cup.
    moveTo(g_ceLW2, 6);    // "Coupes régionales / personnalisées"
    tap(KEY_ENTER);
    ASSERT_EQ(g_ceMode, CE_EXTRA_CUPS);
    frame();
    tap(KEY_ENTER);        // "+ Créer une coupe"
    ASSERT_EQ(g_ceMode, CE_EXTRA_CUP);
    for (int i = 0; i < 20; ++i) tap(KEY_BACKSPACE);
    type("Coupe de ;Bavi\xE8re");
    tap(KEY_ENTER);
    const int cup = g_ceCupId;
    moveTo(g_ceLW2, 2);
    tap(KEY_RIGHT);        // "Régionale"
    moveTo(g_ceLW2, 9);
    tap(KEY_RIGHT);        // "Qualification en coupe nationale"
    for (int i = 0; i < 8 && g_screen != SCR_MAIN; ++i) tap(KEY_ESCAPE);
    ASSERT_EQ(g_screen, SCR_MAIN);

    // The world built again; a German club career's season.
    g_world.build();
    const int rebuilt = german(g_basePyramids);
    ASSERT_GE(rebuilt, 0);
    EXPECT_EQ(g_basePyramids[rebuilt].tiers[2].scope, SCOPE_REGIONAL);
    const EditorCupDef* def = editorCupById(cup);
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->name, "Coupe de Bavière");
    EXPECT_EQ(def->scope, 1);
    EXPECT_EQ(def->area, region);
    EXPECT_EQ(def->qualification, 1);
    startClubCareer(firstClubOfTier(g_basePyramids[rebuilt], 0));
    const Pyramid& p = g_career.pyramids[german(g_career.pyramids)];
    bool regionalPool = false;
    for (const Pool& pool : p.pools) regionalPool |= pool.tier == 2 && pool.key == region && !pool.teams.empty();
    EXPECT_TRUE(regionalPool);
    bool inTop = false;
    for (const Pool& pool : p.pools)
        if (pool.tier == 0) inTop |= std::find(pool.teams.begin(), pool.teams.end(), moved) != pool.teams.end();
    EXPECT_TRUE(inTop);
    bool cupStarted = false;
    for (const Competition& c : g_career.season.competitions) cupStarted |= c.kind == KIND_EDITOR_CUP && c.contextId == cup;
    EXPECT_TRUE(cupStarted);
}

}  // namespace
