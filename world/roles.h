// Tactical roles and individual instructions of formation slots, and the
// effect record that the quick simulation and the match engine apply.
//
// Each detailed position (world/positions.h) offers three to seven roles; the
// role index is SlotTactic::role, the instructions are the bits of
// SlotTactic::instrFlags.
#pragma once

#include <cstdint>

#include "world/team.h"

struct Player;

constexpr int NUM_INSTRUCTIONS = 17;

enum Instruction : int {
    INSTR_STAY_BACK = 0,       // "Rester derrière"
    INSTR_GET_FORWARD = 1,     // "Monter"
    INSTR_PRESS_MORE = 2,      // "Presser davantage"
    INSTR_PRESS_LESS = 3,      // "Presser moins"
    INSTR_COME_SHORT = 4,      // "Décrocher"
    INSTR_RUN_BEHIND = 5,      // "Appels profondeur"
    INSTR_CUT_INSIDE = 6,      // "Repiquer"
    INSTR_STAY_WIDE = 7,       // "Rester large"
    INSTR_CROSS_EARLY = 8,     // "Centrer tôt"
    INSTR_CROSS_BYLINE = 9,    // "Centrer au fond"
    INSTR_MAN_MARK = 10,       // "Marquage individuel" (read by the match with markTargetId)
    INSTR_FREEDOM = 11,        // "Liberté créative"
    INSTR_PLAY_SIMPLE = 12,    // "Jouer simple"
    INSTR_SHOOT_MORE = 13,     // "Tirer davantage"
    INSTR_HOLD_BALL = 14,      // "Garder le ballon"
    INSTR_DRIBBLE_MORE = 15,   // "Dribbler plus"
    INSTR_DRIBBLE_LESS = 16,   // "Dribbler moins"
};

// What a slot's role, intent and instructions do to its player. The defaults
// are the neutral values.
struct RoleEffects {
    float depthShift = 0;      // forward drift of the player's place (pitch fraction)
    float widthMul = 1;
    float pressingMul = 1;
    float shootingMul = 1;
    float riskMul = 1;         // risk taken in passing
    float dribbleMul = 1;
    float crossDepth = 0.8f;   // how far down the flank a cross is delivered
    float holdBall = 0;        // extra reluctance to release the ball
    bool dropShort = false;    // comes short to receive
    bool deepBuild = false;    // drops between the centre backs to build play
    int32_t behaviour = 0;     // special movement, 0 none (read by the match engine)
};

int tacticalRoleCount(int position);                 // 3..7 (position clamped to 0..14)
const char* tacticalRoleName(int position, int role);  // role clamped to 0..count - 1
const char* tacticalInstructionName(int instruction);  // instruction clamped to 0..16
int roleAptitude(const Player& player, int position, int role);   // 0..100
SlotTactic defaultSlotTactic(int position, int variant, int slot);  // variant: team id's low bit or tactic model
RoleEffects roleEffects(int position, const SlotTactic& tactic);   // role taken modulo the role count
