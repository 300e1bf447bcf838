// National-cup rules and the player's extra cups in memory.
#include <gtest/gtest.h>

#include "editor/compedit.h"
#include "tests/editor/comp_edits_guard.h"

TEST(CupRules, AnUnsetKeyHasTheDefaultRuleAndASecondRuleReplacesTheFirst) {
    CompEditsGuard guard;
    const CupRule unset = cupRuleFor("ENG");
    // Each switch is 0 or 1, so a sum of 4 means that all four are on.
    EXPECT_EQ(unset.played + unset.extraTime + unset.neutralFinal + unset.europeanPlace, 4);
    EXPECT_EQ(unset.finalClubs, 0);

    CupRule first;
    first.played = 0;
    setCupRule("ENG", first);
    CupRule second;
    second.extraTime = 0;
    second.finalClubs = 16;
    setCupRule("ENG", second);
    const CupRule kept = cupRuleFor("ENG");
    // The first rule set played to 0. Reading 1 back shows that the second call stored its whole
    // struct and did not merge it with the earlier one.
    EXPECT_EQ(kept.played, 1);
    EXPECT_EQ(kept.extraTime, 0);
    EXPECT_EQ(kept.finalClubs, 16);
    EXPECT_EQ(g_cupRules.size(), 1u);
}

TEST(ExtraCups, IdsAreNeverReusedAndAnEmptyNameGetsOne) {
    CompEditsGuard guard;
    EXPECT_EQ(addEditorCup("GER", "Pokal Nord"), 1);
    EXPECT_EQ(addEditorCup("GER", ""), 2);
    ASSERT_NE(editorCupById(2), nullptr);
    EXPECT_EQ(editorCupById(2)->name, "Nouvelle coupe");
    // This refers to the list's own entry, so it is read before the deletes and adds below change
    // the list.
    const EditorCupDef& fresh = *editorCupById(1);
    EXPECT_EQ(fresh.nation, "GER");
    EXPECT_EQ(fresh.scope, 0);
    EXPECT_EQ(fresh.area, -1);
    EXPECT_EQ(fresh.bottomTier, 99);
    EXPECT_EQ(fresh.finalClubs, 32);
    EXPECT_EQ(fresh.active + fresh.extraTime + fresh.neutralFinal, 3);

    EXPECT_TRUE(deleteEditorCup(2));
    EXPECT_FALSE(deleteEditorCup(2));
    EXPECT_FALSE(deleteEditorCup(77));
    // Two cups have been made and id 2 deleted, yet the next id is 3, which now sits at index 1.
    EXPECT_EQ(addEditorCup("GER", "Pokal Süd"), 3);
    EXPECT_EQ(editorCups().size(), 2u);
    EXPECT_EQ(editorCups()[1].id, 3);

    // Emptied directly so that the loop fills the list from nothing; a cup left over would make
    // its last add fail.
    editorCups().clear();
    EXPECT_FALSE(deleteEditorCup(1));
    for (int i = 0; i < MAX_EDITOR_CUPS; ++i) ASSERT_GT(addEditorCup("ESP", ""), 0);
    EXPECT_EQ(addEditorCup("ESP", ""), -1);
    EXPECT_EQ((int)editorCups().size(), MAX_EDITOR_CUPS);
}
