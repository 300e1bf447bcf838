// The tactics screen through the shell's frame on a hand-made club career:
// the collective rows under both rule sets and their steps, and the role
// plan's defaults, model switch, slot position, instructions with their
// opposites and the man-marking target.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/club_screens/player_card.h"
#include "app/club_screens/tactics.h"
#include "tests/app/hub_fixture.h"
#include "world/positions.h"
#include "world/roles.h"

namespace {

// Drives the tactics screen on the first club of the hub fixture. Tests set the selected row, slot
// or instruction directly, send one key or click, then read the change in the Team itself.
class Tactics : public HubTest {
protected:
    void TearDown() override {
        // These selections are globals that outlive a test, so a row or slot left here would be
        // the next test's starting point.
        g_tacRow = g_roleSlot = g_roleInstr = 0;
        g_rolePlayerTab = 0;
        g_career.careerRulesOff = false;
        HubTest::TearDown();
    }
    Team& club() { return g_world.teams[clubs[0]]; }
    // The career is made first, then the rule set and tab are chosen, and one frame runs so that
    // whatever the screen sets up on drawing exists before the test looks. Tab 1 asks for the role
    // plan.
    void open(bool rules, int tab = 0) {
        makeCareer();
        g_career.careerRulesOff = !rules;
        g_rolePlayerTab = tab;
        g_screen = SCR_TACTICS;
        frame();
    }
    void stepRow(int row, int key) {
        g_tacRow = row;
        tap(key);
    }
};

TEST_F(Tactics, PlainRulesShowFiveRowsAndNoRolePlan) {
    // Tab 1 is requested although the rules are off, so tacticsSet staying false below shows that
    // the role plan was not reached.
    open(false, 1);
    Team& t = club();
    t.width = 1;
    t.passStyle = 1;
    stepRow(3, KEY_RIGHT);
    EXPECT_EQ(t.width, 2) << "row 3 is the width";
    stepRow(4, KEY_LEFT);
    EXPECT_EQ(t.passStyle, 0) << "row 4 the passing";
    EXPECT_FALSE(t.tacticsSet) << "no role plan drawn";
    // Rows run from 0 to 4, so 5 is one past the end and the next frame must bring it back to 0.
    g_tacRow = 5;
    frame();
    EXPECT_EQ(g_tacRow, 0) << "five rows";
    // Mentality runs from 1 to 3 and wraps: left from 1 gives 3, right from 3 gives 1.
    struct Case {
        int from, key, to;
    } cases[] = {{1, KEY_LEFT, 3}, {3, KEY_RIGHT, 1}, {2, KEY_RIGHT, 3}};
    for (const Case& c : cases) {
        t.mentality = c.from;
        stepRow(1, c.key);
        EXPECT_EQ(t.mentality, c.to) << c.from;
    }
    save("tactics_plain");
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_SQUAD);
}

TEST_F(Tactics, ASystemStepEmptiesTheElevenAndTheSlotTactics) {
    open(true);
    Team& t = club();
    // Starting at 0 makes the left step wrap to the last formation. The eleven and the flag are
    // filled first so that their clearing can be seen.
    t.formation = 0;
    t.savedEleven = {1, 2, 3};
    t.tacticsSet = true;
    stepRow(0, KEY_LEFT);
    EXPECT_EQ(t.formation, NUM_FORMATIONS - 1);
    EXPECT_TRUE(t.savedEleven.empty());
    EXPECT_FALSE(t.tacticsSet);
    ManagerState& m = g_career.manager;
    m.fullManagerMode = 0;
    stepRow(9, KEY_ENTER);
    EXPECT_EQ(m.fullManagerMode, 1);
    save("tactics_career");
}

TEST_F(Tactics, RolePlanInstructionsPositionsAndModels) {
    open(true, 1);
    Team& t = club();
    ASSERT_TRUE(t.tacticsSet) << "defaults made on the first frame";
    save("role_plan");

    // "Monter" clears an active "Rester derrière"; deactivating touches nothing else.
    g_roleSlot = 3;
    SlotTactic& s = t.slotTactics[3];
    // An instruction's index is its bit number: with bit 0 set, clicking index 1 must turn flags 1
    // into 2.
    s.instrFlags = 1u << 0;
    g_roleInstr = 1;
    clickAt(465, 180);
    EXPECT_EQ(s.instrFlags, 1u << 1);
    // Both opposites are forced on, flags 3, so that switching off index 0 has a neighbour it
    // could wrongly clear; 2 must remain.
    s.instrFlags |= 1u << 0;
    g_roleInstr = 0;
    clickAt(465, 180);
    EXPECT_EQ(s.instrFlags, 1u << 1) << "deactivating leaves the opposite";

    // The slot's position visits its family only and resets the role.
    const int family = positionFamily(slotPosition(t.formation, 3));
    std::vector<int> seen;
    for (int k = 0; k < 6; ++k) {
        // A non-zero role is put back before each click, otherwise only the first pass would prove
        // the reset.
        s.role = 2;
        clickAt(465, 59);
        EXPECT_EQ(positionFamily(teamSlotPosition(t, t.formation, 3)), family);
        EXPECT_EQ(s.role, 0);
        seen.push_back(s.posOverride);
    }
    // std::unique drops only adjacent repeats, hence the sort; more than one distinct override
    // proves the clicks move the position.
    std::sort(seen.begin(), seen.end());
    EXPECT_GT(std::unique(seen.begin(), seen.end()) - seen.begin(), 1) << "it moves on";

    // No unplayed fixture: no target to choose.
    for (Competition& c : g_career.season.competitions)
        for (MatchRes& r : c.matches) r.played = 1;
    g_roleInstr = 10;
    s.markTargetId = 0;
    clickAt(465, 202);
    EXPECT_EQ(s.markTargetId, 0u);

    // Direct compact, then Possession again: the collective values and the defaults.
    t.width = 2;
    // The button flips the model between 0 and 1. From 0, the first click checks model 1 and a
    // second returns; from 1, the first click already lands on 0. Both paths reach the checks
    // below on model 0.
    const int model = t.tacticModel;
    clickAt(305, 38);
    EXPECT_EQ(t.tacticModel, 1 - model);
    if (t.tacticModel == 1) {
        EXPECT_EQ(t.pressing, 0);
        EXPECT_EQ(t.defLine, 0);
        EXPECT_EQ(t.tempo, 2);
        EXPECT_EQ(t.passStyle, 2);
        clickAt(305, 38);
    }
    EXPECT_EQ(t.tacticModel, 0);
    EXPECT_EQ(t.pressing, 2);
    EXPECT_EQ(t.tempo, 0);
    EXPECT_EQ(t.width, 2) << "the width stays";
    // Slot 3 still carries the flags and position edited above, so this also proves that a model
    // switch overwrites hand-made choices.
    for (int i = 0; i < 11; ++i) {
        const SlotTactic d = defaultSlotTactic(slotPosition(t.formation, i), 0, i);
        EXPECT_EQ(t.slotTactics[i].role, d.role);
        EXPECT_EQ(t.slotTactics[i].instrFlags, d.instrFlags);
        EXPECT_EQ(t.slotTactics[i].posOverride, d.posOverride);
        EXPECT_EQ(t.slotTactics[i].markTargetId, d.markTargetId);
    }
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_SQUAD);
    EXPECT_EQ(g_rolePlayerTab, 0);
}

TEST_F(Tactics, TheMarkingTargetCyclesThroughTheNextOpponent) {
    open(true, 1);
    Team& t = club();
    g_roleSlot = 5;
    g_roleInstr = 10;
    SlotTactic& s = t.slotTactics[5];
    s.markTargetId = 0;
    clickAt(465, 202);
    ASSERT_NE(s.markTargetId, 0u);
    // The team found here is kept for the second click, which must stay with the same opponent and
    // move from squad index 1 to 2.
    int holder = g_world.findPlayer((int)s.markTargetId, nullptr);
    EXPECT_NE(holder, clubs[0]);
    EXPECT_EQ(g_world.teams[holder].squad[1].id, (int)s.markTargetId) << "the candidate at index 1";
    clickAt(465, 202);
    EXPECT_EQ(g_world.teams[holder].squad[2].id, (int)s.markTargetId);
    save("role_plan_marking");
}

}  // namespace
