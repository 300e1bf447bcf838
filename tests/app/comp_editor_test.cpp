// The competition editor (screen 71) through the shell's frame on the real
// world: the way between its views, the pyramid list and menu, the division
// rules with their limits, the national-cup rules, and the edit scope of a
// club career. Pictures: build/test-output/compedit_*.png.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/editors/comp_editor.h"
#include "app/editors/comp_editor_views.h"
#include "app/screens.h"
#include "app/test_harness.h"
#include "career/career.h"
#include "editor/compedit.h"
#include "editor/pyramid_edit.h"
#include "tests/app/comp_editor_fixture.h"
#include "tests/app/drawn_texts.h"
#include "tests/app/english_check.h"
#include "world/text.h"

namespace {

using namespace english_check;

// ---------------------------------------------------------------------------
// Navigation
// ---------------------------------------------------------------------------
TEST_F(CompEditor, EachEventLeadsToTheViewTheTransitionTableGives) {
    // A reference to the live pyramid, not a copy: the texts and sizes read through g further down
    // show what the deletions in this test have done to it.
    const Pyramid& g = g_basePyramids[ger];
    const std::vector<LI> rows = cePyramidRows(g_basePyramids);
    // The list is sorted by group, so a pyramid's row differs from its index in g_basePyramids.
    // The row is searched by the index that each LI carries in pyr.
    const int gerRow = (int)(std::find_if(rows.begin(), rows.end(), [&](const LI& r) { return r.pyr == ger; }) -
                             rows.begin());
    // A regional division of France has a pool per region; Germany's first has one.
    const int regional = 5;
    // These two sizes decide where the clubs row leads: with several pools the player first
    // chooses one in CE_POOLS, with a single pool the editor goes straight to CE_POOL_CLUBS. Both
    // paths are in the table, so both conditions are asserted first.
    ASSERT_GE(cePoolsForTier(g_basePyramids[fra], regional).size(), 2u);
    ASSERT_EQ(cePoolsForTier(g, 0).size(), 1u);
    // Fourteen rows, 0 to 12 for the values and 13 for the clubs, then insert at 14, delete at 15
    // and "Retour" at 16. The total is 17, so the "Retour" case uses gerRules - 1 = 16.
    const int gerRules = 14 + 2 + 1;   // the value rows and the clubs, insert, delete, then "Retour"

    // One row per event: the view and highlighted row to start from, the key, and the state
    // expected after it. Leaving the rules of division 1 by "Retour" or Escape keeps toTier at 1,
    // whereas the cases that start without a division and do not choose one expect -1.
    struct Case {
        const char* what;
        int mode, pyr, tier;
        ListW* list;   // the list whose row is highlighted
        int row;
        int key;
        int toMode, toTier, toPool;   // toPool -2: not checked
        ListW* reset;                 // null: nothing reset
        int screen;
    } cases[] = {
        {"0: a pyramid", CE_PYRAMIDS, -1, -1, &g_ceLW, gerRow, KEY_ENTER, CE_PYRAMID, -1, -2, &g_ceLW2, SCR_COMP_EDIT},
        {"0: back", CE_PYRAMIDS, -1, -1, &g_ceLW, gerRow, KEY_ESCAPE, CE_PYRAMIDS, -1, -2, nullptr, SCR_EDIT_MENU},
        {"1: a division", CE_PYRAMID, ger, -1, &g_ceLW2, 2, KEY_ENTER, CE_RULES, 2, -1, &g_ceLW, SCR_COMP_EDIT},
        {"1: regions", CE_PYRAMID, ger, -1, &g_ceLW2, actionRow(g, CE_ACT_GEOGRAPHY), KEY_ENTER, CE_REGIONS, -1, -2,
         &g_ceLW, SCR_COMP_EDIT},
        {"1: cup rules", CE_PYRAMID, ger, -1, &g_ceLW2, actionRow(g, CE_ACT_CUP_RULES), KEY_ENTER, CE_CUP_RULES, -1,
         -2, &g_ceLW, SCR_COMP_EDIT},
        {"1: extra cups", CE_PYRAMID, ger, -1, &g_ceLW2, actionRow(g, CE_ACT_EXTRA_CUPS), KEY_ENTER, CE_EXTRA_CUPS, -1,
         -2, &g_ceLW, SCR_COMP_EDIT},
        {"1: Retour", CE_PYRAMID, ger, -1, &g_ceLW2, actionRow(g, CE_ACT_BACK), KEY_ENTER, CE_PYRAMIDS, -1, -2, &g_ceLW,
         SCR_COMP_EDIT},
        {"1: back", CE_PYRAMID, ger, -1, &g_ceLW2, 1, KEY_ESCAPE, CE_PYRAMIDS, -1, -2, &g_ceLW, SCR_COMP_EDIT},
        {"2: clubs, several pools", CE_RULES, fra, regional, &g_ceLW, 13, KEY_ENTER, CE_POOLS, regional, -2, &g_ceLW,
         SCR_COMP_EDIT},
        {"2: clubs, one pool", CE_RULES, ger, 0, &g_ceLW, 13, KEY_ENTER, CE_POOL_CLUBS, 0, cePoolsForTier(g, 0)[0],
         &g_ceLW2, SCR_COMP_EDIT},
        {"2: Retour", CE_RULES, ger, 1, &g_ceLW, gerRules - 1, KEY_ENTER, CE_PYRAMID, 1, -2, nullptr, SCR_COMP_EDIT},
        {"2: back", CE_RULES, ger, 1, &g_ceLW, 3, KEY_ESCAPE, CE_PYRAMID, 1, -2, nullptr, SCR_COMP_EDIT},
        {"6: Retour", CE_CUP_RULES, ger, -1, &g_ceLW, 5, KEY_ENTER, CE_PYRAMID, -1, -2, &g_ceLW2, SCR_COMP_EDIT},
        {"6: back", CE_CUP_RULES, ger, -1, &g_ceLW, 2, KEY_ESCAPE, CE_PYRAMID, -1, -2, &g_ceLW2, SCR_COMP_EDIT},
    };
    for (const Case& c : cases) {
        // The editor is opened anew for each case, since the previous one may have left it on
        // another view or, after Escape on the list, on the editors' menu.
        openCompEditor();
        // Both lists start away from the top, with row 1, scroll 1 and a highlight of 0.5, so
        // isTop can pass only if the event reset the list. at() then overwrites just the list it
        // is given; where that same list is the one to be reset, as in the case with several
        // pools, its row 13 still fails isTop until the reset.
        g_ceLW = g_ceLW2 = ListW{1, 1, 0.5f};
        at(c.mode, c.pyr, c.tier, *c.list, c.row);
        tap(c.key);
        EXPECT_EQ(g_screen, c.screen) << c.what;
        EXPECT_EQ(g_ceMode, c.toMode) << c.what;
        EXPECT_EQ(g_ceTier, c.toTier) << c.what;
        // The marker for "not checked" is -2 because -1 is a real expectation: choosing a division
        // must leave no pool selected.
        if (c.toPool != -2) {
            EXPECT_EQ(g_cePool, c.toPool) << c.what;
        }
        if (c.reset) {
            EXPECT_TRUE(isTop(*c.reset)) << c.what;
        }
        // Only the case that enters a pyramid from the list can show that the row was turned into
        // the right pyramid index; the others have the pyramid set by at().
        if (c.mode == CE_PYRAMIDS && c.key == KEY_ENTER) {
            EXPECT_EQ(g_cePyr, ger) << c.what;
        }
    }

    // A confirmed deletion of a division: back to the menu, no division.
    openCompEditor();
    // Row 15 is the delete row of a pyramid whose structure may change. The question's text is
    // compared before the confirmation, while tiers[1] is still the division to be deleted.
    at(CE_RULES, ger, 1, g_ceLW, 15);
    tap(KEY_ENTER);
    EXPECT_EQ(g_confirm.message, "Supprimer " + g.tiers[1].name + " ?");
    confirmFirst();
    EXPECT_EQ(g_ceMode, CE_PYRAMID);
    // "Retour" keeps the division's index, but a deletion must clear it: with three divisions and
    // index 1 removed, index 1 now names the former third division.
    EXPECT_EQ(g_ceTier, -1);
    EXPECT_EQ(g_toast, "Division supprimée");
    EXPECT_EQ(g_basePyramids[ger].tiers.size(), 2u);

    // Deleting the one division an extra cup admits says so.
    const int cup = addEditorCup(g.key, "Coupe du Bas");
    // The cup's range is narrowed to index 1 alone, the lower of the two divisions left. Deleting
    // that one leaves a single division, index 0, which the range 1 to 1 does not reach.
    editorCupById(cup)->topTier = editorCupById(cup)->bottomTier = 1;
    openCompEditor();
    at(CE_RULES, ger, 1, g_ceLW, 15);
    tap(KEY_ENTER);
    confirmFirst();
    EXPECT_EQ(g_toast, "Division supprimée : une coupe n'admet plus aucune division");
    EXPECT_TRUE(cupAdmitsNoDivision(*editorCupById(cup), (int)g_basePyramids[ger].tiers.size()));
    deleteEditorCup(cup);
}

// Leaving a pool's club list with fewer than two clubs warns; the list,
// saved at every change, is kept as it is.
TEST_F(CompEditor, LeavingAPoolOfFewerThanTwoClubsWarns) {
    Pyramid& g = g_basePyramids[ger];
    const int q = cePoolsForTier(g, 0)[0];
    // With at least two clubs to begin with, the resize to 2 in the first round can only cut the
    // list, never lengthen it with invented entries. The sizes then go down for the same reason.
    ASSERT_GE(g.pools[q].teams.size(), 2u);
    for (const size_t keep : {2u, 1u, 0u}) {
        SCOPED_TRACE(keep);
        g.pools[q].teams.resize(keep);
        ++g_ceEdits;   // as an edit of the pool would
        openCompEditor();
        at(CE_POOL_CLUBS, ger, 0, g_ceLW2, 0);
        // at() sets the mode, pyramid and division but not the pool, so the pool has to be chosen
        // separately, and before the frame that uses it.
        g_cePool = q;
        frame();
        // The toast is emptied in each round. Otherwise the warning of the round with one club
        // would still be there in the round with none and satisfy the check, and the round with
        // two clubs could not expect an empty text.
        g_toast.clear();
        tap(KEY_ESCAPE);
        EXPECT_NE(g_ceMode, CE_POOL_CLUBS);
        EXPECT_EQ(g_toast, keep < 2 ? "Une division doit compter au moins deux clubs" : "");
        // The warning does not block or repair anything: the view is left and the pool still has
        // exactly 2, 1 or 0 clubs.
        EXPECT_EQ(g.pools[q].teams.size(), keep);
    }
}

// There are two levels of fallback. An unknown mode or a pyramid index outside the list leads to
// the pyramid list, while a good pyramid with a bad division index leads only as far as that
// pyramid's menu. Germany has three divisions, indices 0 to 2, so 3 is the first index past the
// end and -1 the first before it.
TEST_F(CompEditor, IndicesThatNameNothingFallBackToTheirList) {
    struct Case {
        int mode, pyr, tier, toMode;
    } cases[] = {
        {12, ger, 0, CE_PYRAMIDS},      {14, ger, 0, CE_PYRAMIDS}, {99, ger, 0, CE_PYRAMIDS},
        {-1, ger, 0, CE_PYRAMIDS},      {CE_RULES, -1, 0, CE_PYRAMIDS}, {CE_PYRAMID, 100000, 0, CE_PYRAMIDS},
        {CE_CUP_RULES, -1, 0, CE_PYRAMIDS}, {CE_RULES, ger, -1, CE_PYRAMID}, {CE_RULES, ger, 3, CE_PYRAMID},
        {CE_POOL_CLUBS, ger, 7, CE_PYRAMID},
    };
    for (const Case& c : cases) {
        openCompEditor();
        at(c.mode, c.pyr, c.tier, g_ceLW, 0);
        // No key is pressed here: the frame itself has to notice the bad indices and change the
        // view, before anything is looked up with them.
        frame();
        EXPECT_EQ(g_ceMode, c.toMode) << c.mode << " " << c.pyr << " " << c.tier;
        EXPECT_EQ(g_screen, SCR_COMP_EDIT);
    }
    // A youth pyramid is not offered by the list, so it is not edited either.
    const int u19 = pyramidOf(g_basePyramids, "U19");
    // pyramidOf skips pyramids that are not editable, so it cannot supply this index. The loop
    // compares the key alone, then puts the editor on the pyramid by force to show that the view
    // refuses it too.
    for (int i = 0; i < (int)g_basePyramids.size(); ++i)
        if (g_basePyramids[i].key == "U19") {
            at(CE_PYRAMID, i, -1, g_ceLW2, 0);
            frame();
            EXPECT_EQ(g_ceMode, CE_PYRAMIDS);
        }
    EXPECT_EQ(u19, -1);
}

// ---------------------------------------------------------------------------
// Pyramid list and menu
// ---------------------------------------------------------------------------
TEST_F(CompEditor, TheListGroupsFranceTheConfederationsOtherKeysAndTheWomenInThatOrder) {
    // Two pyramids with invented keys that belong to no nation. They are appended in the order
    // opposite to the one expected in the list, so only sorting can bring Élan before Elbe.
    Pyramid elbe;
    elbe.key = "ZZB";
    elbe.name = "Elbe";
    elbe.tiers.resize(1);
    elbe.tiers[0].name = "Oberliga";
    // Élan starts as a copy of Elbe and so shares its one division, which is why its label ends in
    // "Oberliga" as well.
    Pyramid elan = elbe;
    elan.key = "ZZA";
    elan.name = "Élan";
    g_basePyramids.push_back(elbe);
    g_basePyramids.push_back(elan);
    const std::vector<LI> rows = cePyramidRows(g_basePyramids);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(g_basePyramids[rows[0].pyr].key, "FRA");
    EXPECT_EQ(rows[0].group, 0);
    // The starting values stand for "none seen": -1 lies before every row and rows.size() after
    // the last, so the later comparison also makes sense if one of the two kinds has no row.
    int lastMen = -1, firstWomen = (int)rows.size(), elanRow = -1, elbeRow = -1;
    for (int i = 0; i < (int)rows.size(); ++i) {
        const Pyramid& p = g_basePyramids[rows[i].pyr];
        if (i > 0) {
            EXPECT_LE(rows[i - 1].group, rows[i].group);
        }
        // Group 10 holds the women's pyramids. Their labels must begin with "[F] ", and rfind with
        // position 0 tests just that start.
        if (rows[i].group == 10) {
            firstWomen = std::min(firstWomen, i);
            EXPECT_EQ(rows[i].label.rfind("[F] ", 0), 0u) << rows[i].label;
        } else {
            lastMen = i;
        }
        if (p.name == "Élan") elanRow = i;
        if (p.name == "Elbe") elbeRow = i;
        EXPECT_TRUE(pyrEditable(p));
    }
    EXPECT_LT(lastMen, firstWomen);
    ASSERT_GE(elanRow, 0);
    EXPECT_EQ(rows[elanRow].group, 9) << "no nation: after the six confederations";
    EXPECT_EQ(rows[elanRow].label, "Élan  -  Oberliga");
    // Compared by raw bytes, É would come after E and put Élan last. Read as E, the two names
    // first differ at the third letter, a before b, so Elbe comes directly below.
    EXPECT_EQ(elbeRow, elanRow + 1) << "É sorts as E";
    // The row above belongs to a lower group, which makes Élan the first of group 9.
    EXPECT_LT(rows[elanRow - 1].group, 9);

    // One division takes the singular, three the plural; the false argument means outside a club
    // career.
    EXPECT_EQ(cePyramidCount(elbe, false), "1 division");
    EXPECT_EQ(cePyramidCount(g_basePyramids[ger], false), "3 divisions");
}

// The restore action exists only while the pyramid is marked as edited and no club career is
// running. The test follows one change from the missing row, through the mark and the file, to the
// confirmed restoration that removes the mark again.
TEST_F(CompEditor, AnEditMarksThePyramidUntilItsRestoration) {
    const std::string name = g_basePyramids[ger].tiers[0].name;
    EXPECT_EQ(actionRow(g_basePyramids[ger], CE_ACT_RESTORE), -1);
    at(CE_RULES, ger, 0, g_ceLW, 6);
    tap(KEY_LEFT);   // "Points victoire"
    EXPECT_EQ(g_basePyramids[ger].tiers[0].winPoints, 2);
    EXPECT_EQ(cePyramidCount(g_basePyramids[ger], false), "3 divisions  (modifié)");
    EXPECT_EQ(cePyramidCount(g_basePyramids[ger], true), "3 divisions") << "no mark in a club career";
    EXPECT_NE(fileText(COMP_EDITS_FILE).find("GER"), std::string::npos);

    // The row is looked up after the edit, because the action was absent before and actionRow then
    // gave -1.
    const int restore = actionRow(g_basePyramids[ger], CE_ACT_RESTORE);
    ASSERT_GE(restore, 0);
    EXPECT_EQ(actionRow(g_basePyramids[ger], CE_ACT_RESTORE, true), -1);
    at(CE_PYRAMID, ger, -1, g_ceLW2, restore);
    tap(KEY_ENTER);
    EXPECT_EQ(g_confirm.message, "Rétablir le championnat d'origine (" + g_basePyramids[ger].name + ") ?");
    confirmFirst();
    EXPECT_EQ(g_toast, "Championnat d'origine rétabli");
    EXPECT_EQ(g_ceMode, CE_PYRAMID);
    // The points go from 3 to 2 by the edit and back to 3 here, so the restoration brings back the
    // rule itself and not only the unmarked label.
    EXPECT_EQ(g_basePyramids[ger].tiers[0].winPoints, 3);
    EXPECT_EQ(cePyramidCount(g_basePyramids[ger], false), "3 divisions");
}

// The structure flag says whether divisions may be added, inserted or deleted and their scope
// changed. Both French pyramids are fixed and Germany's is not, and only the key "FRA" gets the
// cup text with its own name.
TEST_F(CompEditor, FixedStructuresOfferNoDivisionChangesAndFranceHasItsCup) {
    struct Case {
        const char* key;
        const char* cup;
        bool structure;
    } cases[] = {
        {"FRA", "Coupe de France : règles", false},
        {"F:FRA", "Coupe nationale : règles", false},
        {"GER", "Coupe nationale : règles", true},
    };
    for (const Case& c : cases) {
        const int i = pyramidOf(g_basePyramids, c.key);
        ASSERT_GE(i, 0) << c.key;
        const Pyramid& p = g_basePyramids[i];
        const std::vector<CeAction> actions = cePyramidActions(p, false);
        EXPECT_EQ(actionRow(p, CE_ACT_ADD_TIER) >= 0, c.structure) << c.key;
        // actionRow returns a menu row, where the divisions come first. Subtracting their number
        // turns it back into an index in the action list.
        EXPECT_STREQ(actions[actionRow(p, CE_ACT_CUP_RULES) - (int)p.tiers.size()].text, c.cup);

        openCompEditor();
        at(CE_PYRAMID, i, -1, g_ceLW2, actionRow(p, CE_ACT_CUP_RULES));
        tap(KEY_ENTER);
        EXPECT_EQ(g_ceMode, CE_CUP_RULES) << c.key;

        // The rules of its first division: no insert or delete rows, a fixed scope.
        const int scope = p.tiers[0].scope;
        // Row 1 is the scope. Its former value was copied into an int, because p refers to the
        // live pyramid and would already show the new value after the key.
        at(CE_RULES, i, 0, g_ceLW, 1);
        frame();
        tap(KEY_RIGHT);
        if (c.structure) {
            EXPECT_NE(g_basePyramids[i].tiers[0].scope, scope) << c.key;
        } else {
            EXPECT_EQ(g_toast, "Portée géographique fixe pour cette pyramide") << c.key;
            EXPECT_EQ(g_basePyramids[i].tiers[0].scope, scope) << c.key;
        }
        // Row 14 has two meanings. Where the structure is free it inserts a division and the
        // editor stays on the rules; where it is fixed the insert and delete rows are missing, so
        // "Retour" has moved up to 14 and leads to the menu.
        g_ceLW.sel = 14;
        tap(KEY_ENTER);
        EXPECT_EQ(g_ceMode, c.structure ? CE_RULES : CE_PYRAMID) << c.key << ": row 14 is insert or Retour";
        // Without this, the refusal shown for "FRA" could still be standing when "F:FRA" is
        // checked and hide a missing one.
        g_toast.clear();
    }
}

// ---------------------------------------------------------------------------
// Division rules
// ---------------------------------------------------------------------------
TEST_F(CompEditor, EveryValueStepsWithinItsLimits) {
    using Field = int32_t TierConf::*;
    // The field is a pointer to a member of TierConf, which lets one table drive different rules
    // through the same steps. For example, a group size of 50 plus one step would be 51 and is
    // brought down to the limit of 40, while the tie-break goes round its six values, 5 to 0 and 0
    // to 5. The scope goes round National, Régional and District; Zone is outside that round, and
    // either key leads from it to National.
    struct Case {
        const char* what;
        int tier;   // 0 top, 2 bottom of Germany
        int row;
        Field field;
        int start, key, expected;
    } cases[] = {
        {"tie-break wraps right", 1, 11, &TierConf::tieBreak, 5, KEY_RIGHT, 0},
        {"tie-break wraps left", 1, 11, &TierConf::tieBreak, 0, KEY_LEFT, 5},
        {"win points at most 20", 1, 6, &TierConf::winPoints, 20, KEY_RIGHT, 20},
        {"win points at least -10", 1, 6, &TierConf::winPoints, -10, KEY_LEFT, -10},
        {"draw points at least -10", 1, 7, &TierConf::drawPoints, -9, KEY_LEFT, -10},
        {"loss points at least -10", 1, 8, &TierConf::lossPoints, -10, KEY_LEFT, -10},
        {"forfeit at least -20", 1, 9, &TierConf::forfeitPoints, -20, KEY_LEFT, -20},
        {"forfeit at most 20", 1, 9, &TierConf::forfeitPoints, 20, KEY_RIGHT, 20},
        {"meetings at most 4", 1, 10, &TierConf::meetings, 4, KEY_RIGHT, 4},
        {"meetings at least 1", 1, 10, &TierConf::meetings, 1, KEY_LEFT, 1},
        {"a regional group size jumps into range", 2, 2, &TierConf::groupSize, 50, KEY_RIGHT, 40},
        {"group size at least 2", 2, 2, &TierConf::groupSize, 2, KEY_LEFT, 2},
        {"play-off kind stops at 3", 1, 5, &TierConf::playoffPlaces, 3, KEY_RIGHT, 3},
        {"play-off kind at least 0", 1, 5, &TierConf::playoffPlaces, 0, KEY_LEFT, 0},
        {"no play-off for the top", 0, 5, &TierConf::playoffPlaces, 0, KEY_RIGHT, 0},
        {"no promotion for the top", 0, 3, &TierConf::promoted, 0, KEY_RIGHT, 0},
        {"no relegation for the bottom", 2, 4, &TierConf::relegated, 0, KEY_RIGHT, 0},
        {"promotions at most 10", 1, 3, &TierConf::promoted, 10, KEY_RIGHT, 10},
        {"scope: Zone to National rightwards", 1, 1, &TierConf::scope, SCOPE_ZONE, KEY_RIGHT, SCOPE_NATIONAL},
        {"scope: Zone to National leftwards", 1, 1, &TierConf::scope, SCOPE_ZONE, KEY_LEFT, SCOPE_NATIONAL},
        {"scope: National to Régional", 1, 1, &TierConf::scope, SCOPE_NATIONAL, KEY_RIGHT, SCOPE_REGIONAL},
        {"scope: National to District", 1, 1, &TierConf::scope, SCOPE_NATIONAL, KEY_LEFT, SCOPE_DISTRICT},
        {"scope: District to National", 1, 1, &TierConf::scope, SCOPE_DISTRICT, KEY_RIGHT, SCOPE_NATIONAL},
        {"scope: Régional to National", 1, 1, &TierConf::scope, SCOPE_REGIONAL, KEY_LEFT, SCOPE_NATIONAL},
    };
    // The group-size cases act on the third division as a regional one, so its scope is changed
    // before the table runs.
    pyrSetTierScope(g_basePyramids[ger], 2, SCOPE_REGIONAL);
    for (const Case& c : cases) {
        // The starting value is written straight into the division, past the editor's own limits,
        // which is how a size of 50 can be tried at all. Nothing is restored between cases: each
        // one sets only its own field, and the other fields keep what earlier cases left.
        g_basePyramids[ger].tiers[c.tier].*c.field = c.start;
        at(CE_RULES, ger, c.tier, g_ceLW, c.row);
        frame();
        tap(c.key);
        EXPECT_EQ(g_basePyramids[ger].tiers[c.tier].*c.field, c.expected) << c.what;
    }

    // The rows read their values; negative points show as such.
    TierConf& t = g_basePyramids[ger].tiers[1];
    // The values are set directly to limits or special cases, so the rows below must find words
    // for them: one meeting reads "aller simple" instead of a number, and -10 keeps its sign.
    t.lossPoints = -10;
    t.playoffPlaces = 3;
    t.tieBreak = 5;
    t.meetings = 1;
    t.noReserves = false;
    std::vector<std::string> rows = ceRuleRows(g_basePyramids[ger], 1, false, true, true);
    // With the last two arguments true, insert and delete are listed and "Retour" is row 16. With
    // both false the list is two rows shorter and the earlier rows keep their numbers.
    ASSERT_EQ(rows.size(), 17u);
    EXPECT_EQ(rows[5], "Barragistes pour la montée : 3");
    EXPECT_EQ(rows[8], "Points défaite : -10");
    EXPECT_EQ(rows[10], "Matchs contre chaque adversaire : aller simple");
    EXPECT_EQ(rows[11], "Départage : règlement FIFA");
    EXPECT_EQ(rows[12], "Équipes réserves : autorisées");
    EXPECT_EQ(rows[16], "Retour");
    t.scope = 9;
    // These values lie outside their ranges. The rows must still give a valid text, 7 meetings
    // reading as the limit of 4 and tie-break -3 as goal difference, rather than look up a name
    // that does not exist.
    t.meetings = 7;
    t.tieBreak = -3;
    rows = ceRuleRows(g_basePyramids[ger], 1, false, false, false);
    ASSERT_EQ(rows.size(), 15u) << "no insert or delete";
    EXPECT_EQ(rows[1], "Portée : District");
    EXPECT_EQ(rows[10], "Matchs contre chaque adversaire : 4 matchs");
    EXPECT_EQ(rows[11], "Départage : différence de buts");
    // The number of clubs in the brackets depends on the world's data, so only the text before and
    // after it is compared.
    EXPECT_EQ(rows[13].rfind("Clubs de la division (", 0), 0u);
    EXPECT_NE(rows[13].find(") : non modifiables"), std::string::npos);
}

TEST_F(CompEditor, DivisionsAreNamedAddedInsertedAndDeleted) {
    // An emptied name on the third division; Escape keeps what was typed.
    at(CE_RULES, ger, 2, g_ceLW, 0);
    // Enter on the name row starts the typing; a second Enter or an Escape ends it. While it
    // lasts, keys go to the name and not to the view.
    tap(KEY_ENTER);
    ASSERT_TRUE(g_ceTyping);
    // More backspaces than the name has letters; the surplus ones must do nothing. An empty name
    // is not kept: on Enter it becomes "Division " with the position counted from 1, so index 2
    // gives "Division 3".
    for (int i = 0; i < 40; ++i) tap(KEY_BACKSPACE);
    tap(KEY_ENTER);
    EXPECT_FALSE(g_ceTyping);
    EXPECT_EQ(g_basePyramids[ger].tiers[2].name, "Division 3");
    EXPECT_EQ(g_ceMode, CE_RULES);
    // Typing starts again from the present name, so the letters are added at its end: "Division 3"
    // and "No;rd" without the semicolon give "Division 3Nord".
    tap(KEY_ENTER);
    type("No;rd");         // ';' joins the names of a club list: refused
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_basePyramids[ger].tiers[2].name, "Division 3Nord");
    EXPECT_EQ(g_ceMode, CE_RULES) << "the Escape that ends the typing stays on the view";
    EXPECT_NE(fileText(COMP_EDITS_FILE).find("Division 3Nord"), std::string::npos);

    // Inserted below the third: the view follows it.
    at(CE_RULES, ger, 2, g_ceLW, 14);
    tap(KEY_ENTER);
    EXPECT_EQ(g_toast, "Division insérée : ajoutez-lui au moins deux clubs");
    // The new division goes in below index 2 and takes index 3, and the editor moves to it, since
    // the toast asks the player to give it clubs next.
    EXPECT_EQ(g_ceTier, 3);
    EXPECT_EQ(g_basePyramids[ger].tiers[3].name, "Division 4");

    // Added at the bottom of sixteen.
    while (g_basePyramids[ger].tiers.size() < 16)
        pyrAddTier(g_basePyramids[ger], (int)g_basePyramids[ger].tiers.size() - 1, "Kreisliga");
    // The row is computed again because the divisions come first in the menu: with sixteen of
    // them, each action stands thirteen rows lower than it did with three.
    at(CE_PYRAMID, ger, -1, g_ceLW2, actionRow(g_basePyramids[ger], CE_ACT_ADD_TIER));
    tap(KEY_ENTER);
    EXPECT_EQ(g_toast, "Division ajoutée");
    ASSERT_EQ(g_basePyramids[ger].tiers.size(), 17u);
    EXPECT_EQ(g_basePyramids[ger].tiers[16].name, "Division 17");

    // The only division stays.
    g_basePyramids[ger].tiers.resize(1);
    // Shortening tiers does not touch the pools, so those of the removed divisions are erased as
    // well. Otherwise they would still point to divisions that no longer exist.
    std::erase_if(g_basePyramids[ger].pools, [](const Pool& pool) { return pool.tier > 0; });
    at(CE_RULES, ger, 0, g_ceLW, 15);
    tap(KEY_ENTER);
    // The refusal comes before the question: with a single division, no dialog may open.
    EXPECT_FALSE(g_confirm.active);
    EXPECT_EQ(g_toast, "Il faut garder au moins une division");
    EXPECT_EQ(g_basePyramids[ger].tiers.size(), 1u);
}

// Changes are saved at once, so a failure has to be reported at the very key that made the change.
// A folder standing at the file's path cannot be opened for writing, and this makes the save fail
// without touching the program.
TEST_F(CompEditor, AFailedWriteSaysSo) {
    ASSERT_EQ(mkdir(scratch.file(COMP_EDITS_FILE).c_str(), 0755), 0);   // a folder in the file's place
    at(CE_RULES, ger, 0, g_ceLW, 6);
    frame();
    tap(KEY_LEFT);
    EXPECT_EQ(g_toast, "Impossible d'enregistrer competitions_perso.txt");
    at(CE_CUP_RULES, ger, -1, g_ceLW, 0);
    // The cup page saves into the same file and must report the failure itself. The toast is
    // emptied first, as the message is the same and the earlier one would pass for it.
    g_toast.clear();
    tap(KEY_ENTER);
    EXPECT_EQ(g_toast, "Impossible d'enregistrer competitions_perso.txt");
}

// ---------------------------------------------------------------------------
// National-cup rules
// ---------------------------------------------------------------------------
TEST_F(CompEditor, TheCupPageStepsTheFinalPhaseAndWritesEachChangeAtOnce) {
    // The size moves in steps of 2 up to 512, and Enter acts like the right key. Zero stands for
    // all eligible clubs; from there the step counts from 64, giving 66 to the right and 62 to the
    // left. From 2 a step left gives 0 again, and from 512 a step right changes nothing.
    struct Case {
        int start, key, expected;
    } cases[] = {
        {0, KEY_RIGHT, 66}, {0, KEY_LEFT, 62}, {0, KEY_ENTER, 66}, {2, KEY_LEFT, 0},
        {512, KEY_RIGHT, 512}, {510, KEY_ENTER, 512}, {64, KEY_LEFT, 62},
    };
    const std::string key = g_basePyramids[ger].key;
    for (const Case& c : cases) {
        CupRule rule;
        rule.finalClubs = c.start;
        setCupRule(key, rule);
        at(CE_CUP_RULES, ger, -1, g_ceLW, 4);
        frame();
        tap(c.key);
        EXPECT_EQ(cupRuleFor(key).finalClubs, c.expected) << c.start << " " << c.key;
    }
    drawn_texts::start(scratch.file("zz"), scratch.file("zz.ini"));
    // A rule with default values is drawn in words instead of as a number. The frame has to run
    // between start and stop for its texts to be found.
    setCupRule(key, CupRule{});
    frame();
    EXPECT_TRUE(drawn_texts::drawn("tous les clubs éligibles"));
    drawn_texts::stop(scratch.file("none"), scratch.file("none.ini"));

    // A toggle writes the file; leaving writes nothing more.
    std::remove(scratch.file(COMP_EDITS_FILE).c_str());
    at(CE_CUP_RULES, ger, -1, g_ceLW, 0);
    frame();
    tap(KEY_ENTER);
    EXPECT_EQ(cupRuleFor(key).played, 0);
    EXPECT_NE(fileText(COMP_EDITS_FILE).find(key), std::string::npos);
    // The file is removed a second time, after the toggle has written it, so that one found at the
    // end could only come from leaving the page. The frame after the Escape is included in that
    // check.
    std::remove(scratch.file(COMP_EDITS_FILE).c_str());
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_ceMode, CE_PYRAMID);
    frame();
    EXPECT_FALSE(fileWritten());
}

// ---------------------------------------------------------------------------
// Edit scope
// ---------------------------------------------------------------------------
TEST_F(CompEditor, AClubCareerEditsItsOwnPyramidsAndFreezesTheirStructure) {
    // The assignment copies the pyramids, so from here on the career and the templates hold
    // separate German divisions. The later checks rely on the two being able to differ.
    g_career.pyramids = g_basePyramids;
    g_career.mode = MODE_CLUB;
    g_careerActive = true;
    setenv("VRLX_PYR", "GER", 1);
    setenv("VRLX_CEMODE", "1", 1);
    appTestStart("compedit");
    // The variables belong to the whole process and would otherwise still be set for the tests
    // that run after this one.
    unsetenv("VRLX_PYR");
    unsetenv("VRLX_CEMODE");
    ASSERT_EQ(g_cePyr, pyramidOf(g_career.pyramids, "GER"));
    drawn_texts::start(scratch.file("zz"), scratch.file("zz.ini"));
    frame();
    EXPECT_TRUE(drawn_texts::drawn("les règles de championnat s'appliquent à la saison suivante"));
    EXPECT_TRUE(drawn_texts::drawn("structure figée pendant la carrière"));
    drawn_texts::stop(scratch.file("none"), scratch.file("none.ini"));

    const Pyramid& p = g_career.pyramids[g_cePyr];
    EXPECT_EQ(actionRow(p, CE_ACT_ADD_TIER, true), -1);
    struct Case {
        CompEditAction action;
        const char* toast;
    } refused[] = {{CE_ACT_GEOGRAPHY, "Géographie modifiable hors carrière"},
                   {CE_ACT_EXTRA_CUPS, "Coupes personnalisées modifiables hors carrière"}};
    // Both rows stay in the menu during a club career, unlike the one that adds a division.
    // Choosing them only shows the reason for the refusal and leaves the view as it was.
    for (const Case& c : refused) {
        at(CE_PYRAMID, g_cePyr, -1, g_ceLW2, actionRow(p, c.action, true));
        tap(KEY_ENTER);
        EXPECT_EQ(g_ceMode, CE_PYRAMID);
        EXPECT_EQ(g_toast, c.toast);
    }

    // A change of points reaches the career's copy only.
    at(CE_RULES, g_cePyr, 0, g_ceLW, 6);
    frame();
    tap(KEY_LEFT);
    // One step left takes the career's copy from 3 to 2. The template stays at 3, no file is
    // written and the pyramid is not marked, since the change belongs to this career alone.
    EXPECT_EQ(g_career.pyramids[g_cePyr].tiers[0].winPoints, 2);
    EXPECT_EQ(g_basePyramids[ger].tiers[0].winPoints, 3);
    EXPECT_FALSE(fileWritten());
    EXPECT_FALSE(pyrEdited("GER"));
    // The scope is fixed, the clubs closed, no insert or delete.
    g_ceLW.sel = 1;
    // Only the selected row is changed between these refusals. The editor has to stay on the rules
    // throughout, or the next row number would be read by another view.
    tap(KEY_RIGHT);
    EXPECT_EQ(g_toast, "Portée géographique fixe pour cette pyramide");
    g_ceLW.sel = 13;
    tap(KEY_ENTER);
    EXPECT_EQ(g_toast, "Clubs non modifiables en cours de carrière");
    g_ceLW.sel = 14;
    tap(KEY_ENTER);
    EXPECT_EQ(g_ceMode, CE_PYRAMID) << "row 14 is Retour";
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_ceMode, CE_PYRAMIDS);
    frame();
    EXPECT_EQ(g_career.pyramids[pyramidOf(g_career.pyramids, "GER")].tiers[0].winPoints, 2) << "shown on return";

    // A national-team career edits the templates and writes the file.
    g_career.mode = MODE_NATIONAL;
    // With a national-team career the editor works on g_basePyramids again although a career is
    // still active. Hence the index ger, and a template that goes from 3 to 2 only now.
    at(CE_RULES, ger, 0, g_ceLW, 6);
    frame();
    tap(KEY_LEFT);
    EXPECT_EQ(g_basePyramids[ger].tiers[0].winPoints, 2);
    EXPECT_TRUE(fileWritten());
    EXPECT_TRUE(pyrEdited("GER"));
}

// ---------------------------------------------------------------------------
// Pictures
// ---------------------------------------------------------------------------
using CompEditorPictures = InBothLanguages<CompEditor>;

// Each shot enters through the same variables and appTestStart as the club-career test, with the
// view's number passed as text. The test runs once per language, and the parameter ends the
// picture's name, as in compedit_list_fr.
TEST_P(CompEditorPictures, TheListTheMenusTheRulesAndTheCup) {
    struct Shot {
        const char* key;
        int mode;
        const char* name;
    } shots[] = {
        {nullptr, CE_PYRAMIDS, "list"}, {"FRA", CE_PYRAMID, "fra_menu"}, {"GER", CE_PYRAMID, "ger_menu"},
        {"FRA", CE_RULES, "fra_rules"}, {"GER", CE_RULES, "ger_rules"},  {"FRA", CE_CUP_RULES, "fra_cup"},
        {"GER", CE_CUP_RULES, "ger_cup"},
    };
    // The mark is set without changing any rule, so the German pyramid counts as edited while its
    // values stay those of the world.
    markPyrEdited("GER");
    for (const Shot& s : shots) {
        // The list has no pyramid of its own, so the variable is removed rather than left with a
        // value from elsewhere.
        if (s.key) setenv("VRLX_PYR", s.key, 1);
        else unsetenv("VRLX_PYR");
        setenv("VRLX_CEMODE", fmt("%d", s.mode).c_str(), 1);
        appTestStart("compedit");
        // The rows are selected after the start, just before drawing: the win points on the rules,
        // the first row on the other views that use this list.
        g_ceLW.sel = s.mode == CE_RULES ? 6 : 0;
        g_ceLW2.sel = 2;
        frame();
        frame();
        save(fmt("compedit_%s_%s", s.name, GetParam()).c_str());
    }
    unsetenv("VRLX_PYR");
    unsetenv("VRLX_CEMODE");
    learnNames();
    learnLeagueNames();
    // Asked once, after the last shot and after the names are learned. In case of failure the list
    // itself is printed, so the texts concerned can be read from the test's output.
    const std::string list = frenchMisses();
    EXPECT_TRUE(list.empty()) << "left in French:" << list;
}

// Two languages and seven shots make fourteen pictures.
INSTANTIATE_TEST_SUITE_P(Languages, CompEditorPictures, ::testing::Values("fr", "en"));

}  // namespace
