// Tactical roles and individual instructions of formation slots, and the
// effect record that the quick simulation and the match engine apply.
//
// Each detailed position (world/positions.h) offers three to seven roles; the
// role index is SlotTactic::role, the instructions are the bits of
// SlotTactic::instrFlags.
#pragma once

#include <algorithm>
#include <cstdint>

#include "world/player.h"
#include "world/positions.h"
#include "world/team.h"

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
SlotTactic defaultSlotTactic(int position, int variant, int slot);  // variant: team id's low bit or tactic model
RoleEffects roleEffects(int position, const SlotTactic& tactic);   // role taken modulo the role count

// How well a player suits a position's role, 0..100: one formula of the
// ratings per position and role. The form factor asks for every slot of every
// simulated match, so a team's plan keeps each slot's formula.
enum AptitudeFormula : uint8_t {
    APT_KEEPER,          // goalkeeper, classic
    APT_KEEPER_PASSER,   // goalkeeper, other roles
    APT_DC_PASSER,       // centre back who builds play
    APT_DC,              // other centre backs
    APT_MDC_PLAYMAKER,   // deep playmaker
    APT_MDC,             // other defensive midfielders
    APT_BU_FALSE_NINE,
    APT_BU_TARGET,
    APT_BU,              // other strikers
    APT_WIDE_FORWARD,    // wingers and second strikers
    APT_BOX_TO_BOX,      // central midfielder, box-to-box
    APT_GENERAL,         // backs, wing backs, other midfielders
};

constexpr AptitudeFormula aptitudeFormula(int position, int role) {
    switch (std::clamp(position, 0, NUM_DETAILED_POS - 1)) {
        case POS_GB: return role == 0 ? APT_KEEPER : APT_KEEPER_PASSER;
        case POS_DC: return (role == 3 || role == 4) ? APT_DC_PASSER : APT_DC;
        case POS_MDC: return role == 2 ? APT_MDC_PLAYMAKER : APT_MDC;
        case POS_BU: return role == 5 ? APT_BU_FALSE_NINE : role == 2 ? APT_BU_TARGET : APT_BU;
        case POS_AD:
        case POS_AG:
        case POS_SA: return APT_WIDE_FORWARD;
        case POS_MC:
            if (role == 1) return APT_BOX_TO_BOX;
            [[fallthrough]];
        default: return APT_GENERAL;   // DD, DG, wing backs, other MC roles, MD, MG, MOC
    }
}

// The aptitude by its formula, given the player's overall() (composure
// derives from it).
[[gnu::always_inline]] inline int aptitudeBy(const Player& pl, AptitudeFormula formula, int overall) {
    const int pace = pl.pace, shooting = pl.shooting, passing = pl.passing;
    const int tackling = pl.tackling, goalkeeping = pl.goalkeeping, stamina = pl.stamina;
    int v;
    switch (formula) {
        case APT_KEEPER: v = (3 * goalkeeping + pl.posi()) / 4; break;
        case APT_KEEPER_PASSER: v = (passing + 2 * goalkeeping + pace) / 4; break;
        case APT_DC_PASSER: v = (pl.posi() + tackling + 2 * passing) / 4; break;
        case APT_DC: v = (pl.head() + pl.posi() + 2 * tackling) / 4; break;
        case APT_MDC_PLAYMAKER: v = (composureOf(pl, overall) + pl.posi() + 2 * passing) / 4; break;
        case APT_MDC: v = (pl.posi() + 2 * tackling + stamina) / 4; break;
        case APT_BU_FALSE_NINE: v = (composureOf(pl, overall) + 2 * passing + pl.drib()) / 4; break;
        case APT_BU_TARGET: v = (composureOf(pl, overall) + shooting + 2 * pl.head()) / 4; break;
        case APT_BU: v = (pace + 2 * shooting + pl.posi()) / 4; break;
        case APT_WIDE_FORWARD: v = (passing + shooting + pace + 2 * pl.drib()) / 5; break;
        case APT_BOX_TO_BOX: v = (passing + tackling + pace + 2 * stamina + pl.posi()) / 6; break;
        default: v = (pl.posi() + pl.drib() + stamina + 2 * passing) / 5; break;
    }
    return std::clamp(v, 0, 100);
}

[[gnu::always_inline]] inline int roleAptitude(const Player& pl, int position, int role) {
    return aptitudeBy(pl, aptitudeFormula(position, role), pl.overall());
}
