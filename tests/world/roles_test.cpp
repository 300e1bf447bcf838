/*
 * Pins how a position, a role and a slot's tactic turn into names, match effects, aptitudes and
 * defaults. roleEffects is checked in layers: intent alone, then the role at normal intent, then
 * instruction bits on top of both. Depth shifts add up across the layers while the multipliers
 * multiply, so the expected values are written as sums and products of the separate parts. Roles
 * out of range follow two different rules, clamping for names and wrapping for effects, and the
 * tests hold both.
 */
#include <gtest/gtest.h>

#include "world/player.h"
#include "world/positions.h"
#include "world/roles.h"

namespace {

// Builds a tactic from the three inputs the effects tests vary; the other fields keep SlotTactic's
// defaults. Role and intent are narrowed to a byte, so a negative role would arrive as a large
// one: -1 becomes 255.
SlotTactic tactic(int role, int intent = 1, uint32_t flags = 0) {
    SlotTactic t;
    t.role = static_cast<uint8_t>(role);
    t.intent = static_cast<uint8_t>(intent);
    t.instrFlags = flags;
    return t;
}

// Instruction i is bit i of instrFlags, so instructions combine with a bitwise or: bit(8) | bit(9)
// is 256 + 512 = 768.
constexpr uint32_t bit(int i) { return 1u << i; }

// Checks that nothing but the depth has moved; depthShift is left to the caller. Neutral is 1 for
// the multipliers and 0 for the hold, but 0.8 for crossDepth.
void expectNeutralExceptDepth(const RoleEffects& e) {
    EXPECT_FLOAT_EQ(e.widthMul, 1);
    EXPECT_FLOAT_EQ(e.pressingMul, 1);
    EXPECT_FLOAT_EQ(e.shootingMul, 1);
    EXPECT_FLOAT_EQ(e.riskMul, 1);
    EXPECT_FLOAT_EQ(e.dribbleMul, 1);
    EXPECT_FLOAT_EQ(e.crossDepth, 0.8f);
    EXPECT_FLOAT_EQ(e.holdBall, 0);
    EXPECT_FALSE(e.dropShort);
    EXPECT_FALSE(e.deepBuild);
    EXPECT_EQ(e.behaviour, 0);
}

}  // namespace

TEST(Roles, CountsAndNames) {
    // Indexed by detailed position, so the entries must stay in the order of the position
    // constants. A position added or moved there needs the same change here.
    const int counts[NUM_DETAILED_POS] = {3, 4, 5, 4, 3, 3, 4, 5, 3, 3, 4, 4, 4, 3, 7};
    for (int p = 0; p < NUM_DETAILED_POS; ++p) EXPECT_EQ(tacticalRoleCount(p), counts[p]) << p;
    // A position out of range takes the nearest end: -5 reads as position 0 with 3 roles, 99 as
    // the last one with 7.
    EXPECT_EQ(tacticalRoleCount(-5), 3);
    EXPECT_EQ(tacticalRoleCount(99), 7);
    EXPECT_STREQ(tacticalRoleName(POS_GB, 0), "Classique");
    EXPECT_STREQ(tacticalRoleName(POS_PISG, 2), "Piston offensif");
    EXPECT_STREQ(tacticalRoleName(POS_MOC, 3), "Trequartista");
    EXPECT_STREQ(tacticalRoleName(POS_AG, 2), "Attaquant intérieur");
    EXPECT_STREQ(tacticalRoleName(POS_BU, 6), "Attaquant pressing");
    EXPECT_STREQ(tacticalRoleName(POS_DC, -1), "Défenseur");
    EXPECT_STREQ(tacticalInstructionName(0), "Rester derrière");
    EXPECT_STREQ(tacticalInstructionName(10), "Marquage individuel");
    EXPECT_STREQ(tacticalInstructionName(-3), "Rester derrière");
    EXPECT_STREQ(tacticalInstructionName(17), "Dribbler moins");
}

TEST(Roles, RoleBeyondTheCountWrapsInEffectsButClampsInNames) {
    // DC has five roles: role 6 names the last one ("Libéro") but acts as
    // role 1 ("Stoppeur").
    EXPECT_STREQ(tacticalRoleName(POS_DC, 6), "Libéro");
    // 6 % 5 = 1, so the effects are those of role 1. Intent 0 is used on both sides to keep the
    // comparison to the role alone.
    RoleEffects wrapped = roleEffects(POS_DC, tactic(6, 0));
    RoleEffects stopper = roleEffects(POS_DC, tactic(1, 0));
    EXPECT_FLOAT_EQ(wrapped.pressingMul, 1.4f);
    EXPECT_EQ(wrapped.behaviour, 6);
    // The cautious intent gives -0.05 and the role adds 0.035, which leaves -0.015: the role's
    // shift is added to the intent's, not put in its place.
    EXPECT_FLOAT_EQ(wrapped.depthShift, -0.05f + 0.035f);
    EXPECT_FLOAT_EQ(wrapped.riskMul, stopper.riskMul);
    EXPECT_FLOAT_EQ(wrapped.dribbleMul, 1);    // not the libero's 1.3
    // BU has seven roles: 9 wraps to 2 ("Pivot"), named "Attaquant pressing".
    EXPECT_STREQ(tacticalRoleName(POS_BU, 9), "Attaquant pressing");
    EXPECT_FLOAT_EQ(roleEffects(POS_BU, tactic(9)).holdBall, 2);
}

TEST(Roles, IntentAloneMovesTheDepth) {
    // Role 0 of POS_MC has no effects of its own, so what shows here comes from the intent: 0
    // pulls back, 1 is neutral and 2 pushes forward. The steps are uneven, -0.05 against 0.07.
    RoleEffects cautious = roleEffects(POS_MC, tactic(0, 0));
    RoleEffects normal = roleEffects(POS_MC, tactic(0, 1));
    RoleEffects attacking = roleEffects(POS_MC, tactic(0, 2));
    EXPECT_FLOAT_EQ(cautious.depthShift, -0.05f);
    EXPECT_FLOAT_EQ(normal.depthShift, 0);
    EXPECT_FLOAT_EQ(attacking.depthShift, 0.07f);
    expectNeutralExceptDepth(cautious);
    expectNeutralExceptDepth(attacking);
}

TEST(Roles, EffectsOfRoles) {
    // One row per position and role. Rows are filled by position in the list, so the order of
    // these fields must match the columns below; two floats swapped would still compile.
    struct Case {
        int position, role;
        float depth, width, pressing, shooting, risk, dribble, hold;
        bool dropShort, deepBuild;
        int behaviour;
    };
    // Intent 1 throughout, so the depth is the role's own shift.
    const Case cases[] = {
        {POS_GB, 1, 0, 1, 1, 1, 1.25f, 1, 0, false, false, 0},
        {POS_GB, 2, 0.035f, 1, 1, 1, 1, 1, 0, false, false, 0},
        {POS_DC, 2, -0.055f, 1, 0.7f, 1, 1, 1, 0, false, false, 7},
        {POS_DC, 4, 0, 1, 1, 1, 1.2f, 1.3f, 0, false, false, 8},
        {POS_DD, 0, -0.05f, 1, 1, 1, 1, 1, 0, false, false, 0},
        {POS_DG, 2, 0.09f, 1, 1, 1, 1, 1, 0, false, false, 3},
        {POS_DD, 3, 0, 0.45f, 1, 1, 1, 1, 0, false, false, 4},
        {POS_PISD, 0, 0.02f, 1, 1, 1, 1, 1, 0, false, false, 0},
        {POS_PISG, 2, 0.10f, 1, 1, 1, 1, 1, 0, false, false, 0},
        {POS_MDC, 0, -0.055f, 1, 1, 1, 1, 1, 0, false, false, 0},
        {POS_MDC, 3, 0, 1, 1, 1, 1, 1, 0, false, true, 0},
        {POS_MC, 1, 0.04f, 1, 1.25f, 1, 1, 1, 0, false, false, 0},
        {POS_MC, 4, 0, 1.4f, 1, 1, 1, 1, 0, false, false, 5},
        {POS_MD, 1, 0, 1.15f, 1, 1, 1, 1, 0, false, false, 0},
        {POS_MG, 2, 0, 1.15f, 1, 1, 1.3f, 1, 0, false, false, 0},
        {POS_MOC, 0, 0, 1, 1, 1, 1.3f, 1, 0, false, false, 0},
        {POS_MOC, 1, 0, 1, 1, 1.2f, 1.3f, 1, 0, false, false, 0},
        {POS_MOC, 3, 0, 1, 0.7f, 1, 1.3f, 1.25f, 0, false, false, 0},
        {POS_AD, 0, 0, 1.15f, 1, 1, 1, 1, 0, false, false, 0},
        {POS_AG, 2, 0, 0.45f, 1, 1.4f, 1, 1, 0, false, false, 2},
        {POS_AD, 3, 0, 1.15f, 1, 1, 1.3f, 1, 0, true, false, 0},
        {POS_SA, 0, 0, 1, 1, 1, 1.2f, 1, 0, true, false, 0},
        {POS_SA, 1, 0, 1.25f, 1, 1, 1.2f, 1.3f, 0, true, false, 0},
        {POS_SA, 2, 0.05f, 1, 1, 1.25f, 1.2f, 1, 0, true, false, 0},
        {POS_BU, 1, 0.04f, 1, 1, 1.4f, 1, 1, 0, false, false, 0},
        {POS_BU, 2, 0, 1, 1, 1, 1, 0.7f, 2, false, false, 0},
        {POS_BU, 3, 0, 1, 1, 1, 1.15f, 1.15f, 0, false, false, 0},
        {POS_BU, 4, 0.08f, 1, 1, 1, 1, 1, 0, false, false, 0},
        {POS_BU, 5, -0.12f, 1, 1, 1, 1.3f, 1, 0, true, false, 1},
        {POS_BU, 6, 0, 1, 1.5f, 1, 1, 1, 0, false, false, 0},
    };
    for (const Case& c : cases) {
        RoleEffects e = roleEffects(c.position, tactic(c.role));
        // The checks below print only the field that differs, so the trace adds which row it came
        // from.
        SCOPED_TRACE(std::string(detailedPositionName(c.position)) + " role " + std::to_string(c.role));
        EXPECT_FLOAT_EQ(e.depthShift, c.depth);
        EXPECT_FLOAT_EQ(e.widthMul, c.width);
        EXPECT_FLOAT_EQ(e.pressingMul, c.pressing);
        EXPECT_FLOAT_EQ(e.shootingMul, c.shooting);
        EXPECT_FLOAT_EQ(e.riskMul, c.risk);
        EXPECT_FLOAT_EQ(e.dribbleMul, c.dribble);
        EXPECT_FLOAT_EQ(e.holdBall, c.hold);
        // Has no column in the table because none of the listed roles moves it; only the crossing
        // instructions do, in the next test.
        EXPECT_FLOAT_EQ(e.crossDepth, 0.8f);
        EXPECT_EQ(e.dropShort, c.dropShort);
        EXPECT_EQ(e.deepBuild, c.deepBuild);
        EXPECT_EQ(e.behaviour, c.behaviour);
    }
}

TEST(Roles, InstructionsScaleWhatTheRoleLeft) {
    // The role's 1.4 for pressing is multiplied by the instruction's 1.4, giving 1.96. The other
    // three multipliers start from 1, so they show the instruction's factor bare.
    RoleEffects a = roleEffects(POS_MDC, tactic(1, 1, bit(2) | bit(11) | bit(15) | bit(6)));
    EXPECT_FLOAT_EQ(a.pressingMul, 1.4f * 1.4f);   // "Récupérateur" pressing more
    EXPECT_FLOAT_EQ(a.riskMul, 1.3f);
    EXPECT_FLOAT_EQ(a.dribbleMul, 1.5f);
    EXPECT_FLOAT_EQ(a.widthMul, 0.5f);

    // The depth sums three parts: 0.07 from the attacking intent, -0.08 from bit 0 and 0.07 from
    // another instruction, 0.06 in all. The width keeps the role's 1.15 and scales it by 1.4,
    // giving 1.61.
    RoleEffects b = roleEffects(POS_AG, tactic(0, 2, bit(0) | bit(5) | bit(7) | bit(12) | bit(13) | bit(16) | bit(3)));
    EXPECT_FLOAT_EQ(b.depthShift, 0.07f - 0.08f + 0.07f);
    EXPECT_FLOAT_EQ(b.widthMul, 1.15f * 1.4f);
    EXPECT_FLOAT_EQ(b.riskMul, 0.65f);
    EXPECT_FLOAT_EQ(b.shootingMul, 1.5f);
    EXPECT_FLOAT_EQ(b.dribbleMul, 0.6f);
    EXPECT_FLOAT_EQ(b.pressingMul, 0.65f);

    RoleEffects c = roleEffects(POS_DC, tactic(0, 1, bit(1) | bit(4) | bit(10)));
    EXPECT_FLOAT_EQ(c.depthShift, 0.08f);
    EXPECT_TRUE(c.dropShort);
    EXPECT_EQ(c.behaviour, 0);                     // marking is the match engine's business

    // Crosses: "Centrer au fond" wins over "Centrer tôt".
    EXPECT_FLOAT_EQ(roleEffects(POS_MD, tactic(0, 1, bit(8))).crossDepth, 0.65f);
    EXPECT_FLOAT_EQ(roleEffects(POS_MD, tactic(0, 1, bit(9))).crossDepth, 0.9f);
    EXPECT_FLOAT_EQ(roleEffects(POS_MD, tactic(0, 1, bit(8) | bit(9))).crossDepth, 0.9f);

    // Holding the ball: 5 for a "Pivot", 3 for anyone else.
    EXPECT_FLOAT_EQ(roleEffects(POS_BU, tactic(2, 1, bit(14))).holdBall, 5);
    EXPECT_FLOAT_EQ(roleEffects(POS_BU, tactic(0, 1, bit(14))).holdBall, 3);
    // The role brings no hold of its own, so 0 + 3 = 3, in line with the 2 + 3 = 5 of the "Pivot"
    // above.
    EXPECT_FLOAT_EQ(roleEffects(POS_MC, tactic(0, 1, bit(14))).holdBall, 3);

    // The goalkeeper's libero sets its depth, then the instructions move it.
    EXPECT_FLOAT_EQ(roleEffects(POS_GB, tactic(2, 0, bit(0))).depthShift, 0.035f - 0.08f);
}

TEST(Roles, Aptitude) {
    Player p;
    // The six values differ from one another and from the overrides, so a formula that reads the
    // wrong attribute is likely to miss its expected result.
    p.pace = 60; p.shooting = 70; p.passing = 80; p.tackling = 50; p.goalkeeping = 40; p.stamina = 90;
    // The overrides appear unchanged in the expected sums, which spares the test from repeating
    // how these attributes are derived without them.
    p.dribOverride = 66; p.headOverride = 55; p.posiOverride = 72; p.compOverride = 61;
    struct Case { int position, role, aptitude; };
    // Each result is a weighted mean: the divisor is the sum of the weights, and integer division
    // drops the fraction. For POS_DC role 0, 55 + 72 + 100 = 227, and 227 / 4 gives 56, not 57.
    // Several positions share a formula, such as POS_MC role 0 and POS_MOC role 3.
    const Case cases[] = {
        {POS_GB, 0, (3 * 40 + 72) / 4},
        {POS_GB, 2, (80 + 2 * 40 + 60) / 4},
        {POS_DC, 0, (55 + 72 + 2 * 50) / 4},
        {POS_DC, 3, (72 + 50 + 2 * 80) / 4},
        {POS_DC, 4, (72 + 50 + 2 * 80) / 4},
        {POS_MDC, 2, (61 + 72 + 2 * 80) / 4},
        {POS_MDC, 1, (72 + 2 * 50 + 90) / 4},
        {POS_MC, 1, (80 + 50 + 60 + 2 * 90 + 72) / 6},
        {POS_MC, 0, (72 + 66 + 90 + 2 * 80) / 5},
        {POS_DD, 0, (72 + 66 + 90 + 2 * 80) / 5},
        {POS_PISG, 2, (72 + 66 + 90 + 2 * 80) / 5},
        {POS_MOC, 3, (72 + 66 + 90 + 2 * 80) / 5},
        {POS_AD, 0, (80 + 70 + 60 + 2 * 66) / 5},
        {POS_SA, 2, (80 + 70 + 60 + 2 * 66) / 5},
        {POS_BU, 5, (61 + 2 * 80 + 66) / 4},
        {POS_BU, 2, (61 + 70 + 2 * 55) / 4},
        {POS_BU, 0, (60 + 2 * 70 + 72) / 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(roleAptitude(p, c.position, c.role), c.aptitude)
            << detailedPositionName(c.position) << " role " << c.role;
    // With both inputs at 99 the weighted mean is (3 * 99 + 99) / 4 = 99, which stays within the
    // upper bound.
    p.goalkeeping = 99; p.posiOverride = 99;
    EXPECT_LE(roleAptitude(p, POS_GB, 0), 100);
}

TEST(Roles, DefaultSlotTactics) {
    struct Case { int position, variant, slot, role, intent; };
    // The slot matters as well as the position: in variant 0, POS_MC gets role 1 in slot 5 but
    // role 3 in slot 6, and in variant 1 the two POS_BU slots get roles 2 and 4.
    const Case cases[] = {
        {POS_GB, 0, 0, 0, 0}, {POS_DC, 0, 2, 3, 0}, {POS_DD, 0, 4, 2, 2}, {POS_DG, 0, 1, 2, 2},
        {POS_PISD, 0, 5, 0, 1}, {POS_MDC, 0, 5, 2, 0}, {POS_MC, 0, 5, 1, 1}, {POS_MC, 0, 6, 3, 1},
        {POS_MD, 0, 8, 0, 1}, {POS_MOC, 0, 8, 0, 1}, {POS_AD, 0, 9, 2, 2}, {POS_AG, 0, 7, 2, 2},
        {POS_SA, 0, 9, 0, 2}, {POS_BU, 0, 10, 5, 2},
        {POS_GB, 1, 0, 0, 0}, {POS_DC, 1, 2, 0, 0}, {POS_DD, 1, 4, 0, 1}, {POS_MDC, 1, 5, 0, 0},
        {POS_MC, 1, 6, 2, 1}, {POS_AD, 1, 9, 0, 2}, {POS_BU, 1, 9, 2, 2}, {POS_BU, 1, 10, 4, 2},
    };
    for (const Case& c : cases) {
        SlotTactic t = defaultSlotTactic(c.position, c.variant, c.slot);
        SCOPED_TRACE(std::string(detailedPositionName(c.position)) + " variant " + std::to_string(c.variant));
        EXPECT_EQ(t.role, c.role);
        EXPECT_EQ(t.intent, c.intent);
        // Defaults choose only a role and an intent; the position override, instructions and
        // marking target have the same value in every case.
        EXPECT_EQ(t.posOverride, 255);
        EXPECT_EQ(t.instrFlags, 0u);
        EXPECT_EQ(t.markTargetId, 0u);
    }
}
