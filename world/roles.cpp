/*
 * Turns a slot's position, role, intent and instruction bits into one RoleEffects record, and
 * supplies the French labels and starting tactics that go with them. roleEffects drives the
 * calculation: the intent sets a first depth shift, applyRole adjusts the record for the role,
 * then applyInstructions scales or overrides the result. That order matters, because the role step
 * assigns its multipliers while the instruction step multiplies them. The tables are constant and
 * no state survives a call, so the same inputs give the same record.
 */
#include "world/roles.h"

#include <algorithm>
#include <iterator>

#include "world/player.h"
#include "world/positions.h"

namespace {

// Only the first `count` names are set and the rest are null, so a reader must stay below `count`.
// The array is sized for the longest row, the seven roles of BU.
struct RoleList {
    int count;
    const char* names[7];
};

// Rows are indexed by position, and a name's place in its row is the role number that applyRole
// and defaultSlotTactic test, so reordering either changes behaviour as well as labels. `count` is
// also the divisor in roleEffects: a row left out would be zero-filled and make it divide by zero.
const RoleList ROLES[NUM_DETAILED_POS] = {
    {3, {"Classique", "Relanceur", "Libéro"}},                                                  // GB
    {4, {"Latéral défensif", "Latéral soutien", "Latéral offensif", "Latéral inversé"}},        // DD
    {5, {"Défenseur", "Stoppeur", "Couverture", "Relanceur", "Libéro"}},                          // DC
    {4, {"Latéral défensif", "Latéral soutien", "Latéral offensif", "Latéral inversé"}},        // DG
    {3, {"Piston prudent", "Piston standard", "Piston offensif"}},                              // PIS D
    {3, {"Piston prudent", "Piston standard", "Piston offensif"}},                              // PIS G
    {4, {"Sentinelle", "Récupérateur", "Meneur en retrait", "Demi-centre"}},                     // MDC
    {5, {"Soutien", "Box-to-box", "Récupérateur", "Meneur de jeu", "Mezzala"}},                  // MC
    {3, {"Milieu de couloir", "Ailier", "Meneur excentré"}},                                    // MD
    {3, {"Milieu de couloir", "Ailier", "Meneur excentré"}},                                    // MG
    {4, {"Meneur avancé", "Numéro 10", "Attaquant soutien", "Trequartista"}},                   // MOC
    {4, {"Ailier", "Ailier offensif", "Attaquant intérieur", "Meneur excentré"}},               // AD
    {4, {"Ailier", "Ailier offensif", "Attaquant intérieur", "Meneur excentré"}},               // AG
    {3, {"Second attaquant", "Attaquant libre", "Neuf et demi"}},                               // SA
    {7, {"Buteur", "Renard", "Pivot", "Complet", "Profondeur", "Faux neuf", "Attaquant pressing"}},  // BU
};

// The index is the instruction's bit number in instrFlags, so the order must follow the
// Instruction enum.
const char* const INSTRUCTIONS[NUM_INSTRUCTIONS] = {
    "Rester derrière",       // 0
    "Monter",                // 1
    "Presser davantage",     // 2
    "Presser moins",         // 3
    "Décrocher",             // 4
    "Appels profondeur",     // 5
    "Repiquer",              // 6
    "Rester large",          // 7
    "Centrer tôt",           // 8
    "Centrer au fond",       // 9
    "Marquage individuel",   // 10
    "Liberté créative",      // 11
    "Jouer simple",          // 12
    "Tirer davantage",       // 13
    "Garder le ballon",      // 14
    "Dribbler plus",         // 15
    "Dribbler moins",        // 16
};
static_assert(std::size(INSTRUCTIONS) == NUM_INSTRUCTIONS);

bool isFullBack(int p) { return p == POS_DD || p == POS_DG; }
bool isWingBack(int p) { return p == POS_PISD || p == POS_PISG; }
bool isWideMid(int p) { return p == POS_MD || p == POS_MG; }
bool isWinger(int p) { return p == POS_AD || p == POS_AG; }

// The role's own effects, on top of the intent's depth shift.
void applyRole(int position, int role, RoleEffects& e) {
    // Multipliers are still 1 on entry, so they are assigned, while depthShift already holds the
    // intent's share and is mostly added to. A role with no branch keeps what it was given.
    switch (position) {
        case POS_GB:
            if (role == 1) e.riskMul = 1.25f;
            // Assigned rather than added: this role ends at 0.035 whatever the intent.
            if (role == 2) e.depthShift = 0.035f;
            break;
        case POS_DC:
            if (role == 1) { e.pressingMul = 1.4f; e.depthShift += 0.035f; e.behaviour = 6; }
            if (role == 2) { e.pressingMul = 0.7f; e.depthShift -= 0.055f; e.behaviour = 7; }
            if (role == 3) e.riskMul = 1.2f;
            if (role == 4) { e.riskMul = 1.2f; e.dribbleMul = 1.3f; e.behaviour = 8; }
            break;
        case POS_MDC:
            if (role == 0) e.depthShift -= 0.055f;
            if (role == 1) e.pressingMul = 1.4f;
            if (role == 2) e.riskMul = 1.25f;
            if (role == 3) e.deepBuild = true;
            break;
        case POS_MC:
            if (role == 1) { e.pressingMul = 1.25f; e.depthShift += 0.04f; }
            if (role == 2) e.pressingMul = 1.4f;
            if (role == 3) e.riskMul = 1.3f;
            if (role == 4) { e.widthMul = 1.4f; e.behaviour = 5; }
            break;
        case POS_MOC:
            // Applies to each role of the position, role 0 included; the lines below add to it.
            e.riskMul = 1.3f;
            if (role == 1) e.shootingMul = 1.2f;
            if (role == 2) e.depthShift += 0.05f;
            if (role == 3) { e.pressingMul = 0.7f; e.dribbleMul = 1.25f; }
            break;
        case POS_SA:
            e.dropShort = true;
            e.riskMul = 1.2f;
            if (role == 1) { e.widthMul = 1.25f; e.dribbleMul = 1.3f; }
            if (role == 2) { e.depthShift += 0.05f; e.shootingMul = 1.25f; }
            break;
        case POS_BU:
            if (role == 1) { e.shootingMul = 1.4f; e.depthShift += 0.04f; }
            if (role == 2) { e.holdBall = 2; e.dribbleMul = 0.7f; }
            if (role == 3) { e.riskMul = 1.15f; e.dribbleMul = 1.15f; }
            if (role == 4) e.depthShift += 0.08f;
            // With intent 2 the shift comes to 0.07 - 0.12 = -0.05, so this striker sits deeper
            // than neutral despite an attacking intent.
            if (role == 5) { e.dropShort = true; e.depthShift -= 0.12f; e.riskMul = 1.3f; e.behaviour = 1; }
            if (role == 6) e.pressingMul = 1.5f;
            break;
        default:
            if (isFullBack(position)) {
                if (role == 0) e.depthShift -= 0.05f;
                if (role == 2) { e.depthShift += 0.09f; e.behaviour = 3; }
                if (role == 3) { e.widthMul = 0.45f; e.behaviour = 4; }
            } else if (isWingBack(position)) {
                // Roles 0, 1 and 2 add 0.02, 0.06 and 0.10.
                e.depthShift += 0.02f + 0.04f * role;
            } else if (isWinger(position)) {
                if (role <= 1) e.widthMul = 1.15f;
                if (role == 2) { e.widthMul = 0.45f; e.shootingMul = 1.4f; e.behaviour = 2; }
                if (role == 3) { e.widthMul = 1.15f; e.riskMul = 1.3f; e.dropShort = true; }
            } else if (isWideMid(position)) {
                if (role <= 1) e.widthMul = 1.15f;
                if (role == 2) { e.widthMul = 1.15f; e.riskMul = 1.3f; }
            }
            break;
    }
}

// The individual instructions scale what the role left.
void applyInstructions(int position, int role, uint32_t flags, RoleEffects& e) {
    // Opposed instructions may both be set, and both then apply: the two depth ones cancel out,
    // while pressing more and less leaves 1.4 * 0.65 = 0.91.
    auto has = [flags](int bit) { return (flags >> bit) & 1u; };
    if (has(INSTR_STAY_BACK)) e.depthShift -= 0.08f;
    if (has(INSTR_GET_FORWARD)) e.depthShift += 0.08f;
    if (has(INSTR_PRESS_MORE)) e.pressingMul *= 1.4f;
    if (has(INSTR_PRESS_LESS)) e.pressingMul *= 0.65f;
    if (has(INSTR_COME_SHORT)) e.dropShort = true;
    if (has(INSTR_RUN_BEHIND)) e.depthShift += 0.07f;
    if (has(INSTR_CUT_INSIDE)) e.widthMul *= 0.5f;
    if (has(INSTR_STAY_WIDE)) e.widthMul *= 1.4f;
    // The byline wins when both crossing bits are set; with neither, the default 0.8 stays.
    if (has(INSTR_CROSS_BYLINE)) e.crossDepth = 0.9f;
    else if (has(INSTR_CROSS_EARLY)) e.crossDepth = 0.65f;
    if (has(INSTR_FREEDOM)) e.riskMul *= 1.3f;
    if (has(INSTR_PLAY_SIMPLE)) e.riskMul *= 0.65f;
    if (has(INSTR_SHOOT_MORE)) e.shootingMul *= 1.5f;
    // Replaces the role's value instead of scaling it: the BU role 2 goes from 2 to 5, any other
    // player from 0 to 3.
    if (has(INSTR_HOLD_BALL)) e.holdBall = (position == POS_BU && role == 2) ? 5.0f : 3.0f;
    if (has(INSTR_DRIBBLE_MORE)) e.dribbleMul *= 1.5f;
    if (has(INSTR_DRIBBLE_LESS)) e.dribbleMul *= 0.6f;
}

}  // namespace

int tacticalRoleCount(int position) {
    return ROLES[std::clamp(position, 0, NUM_DETAILED_POS - 1)].count;
}

const char* tacticalRoleName(int position, int role) {
    const RoleList& r = ROLES[std::clamp(position, 0, NUM_DETAILED_POS - 1)];
    // An excess role stops at the last name here, whereas roleEffects wraps it.
    return r.names[std::clamp(role, 0, r.count - 1)];
}

const char* tacticalInstructionName(int instruction) {
    return INSTRUCTIONS[std::clamp(instruction, 0, NUM_INSTRUCTIONS - 1)];
}

SlotTactic defaultSlotTactic(int position, int variant, int slot) {
    int p = std::clamp(position, 0, NUM_DETAILED_POS - 1);
    SlotTactic t;
    t.role = 0;
    t.posOverride = 255;
    t.instrFlags = 0;
    t.markTargetId = 0;
    // The `<=` test below relies on the numeric order of the positions: those after POS_MOC are
    // the forwards, which get intent 2.
    if (p == POS_GB || p == POS_DC || p == POS_MDC) t.intent = 0;
    else if (p <= POS_MOC) t.intent = 1;
    else t.intent = 2;

    // Slot parity gives neighbours in the same position different roles: under variant 0, MC in
    // slots 6 and 7 get roles 3 and 1.
    bool odd = slot % 2 != 0;
    // Positions not named in the chosen branch keep role 0. Full backs here also have their intent
    // raised from 1 to 2, for a total shift of 0.07 + 0.09 = 0.16.
    if (variant == 0) {
        if (p == POS_MDC || p == POS_AD || p == POS_AG) t.role = 2;
        else if (p == POS_BU) t.role = 5;
        else if (isFullBack(p)) { t.role = 2; t.intent = 2; }
        else if (p == POS_DC) t.role = 3;
        else if (p == POS_MC) t.role = odd ? 1 : 3;
    } else {
        if (p == POS_MC) t.role = 2;
        else if (p == POS_BU) t.role = odd ? 2 : 4;
    }
    return t;
}

RoleEffects roleEffects(int position, const SlotTactic& tactic) {
    int p = std::clamp(position, 0, NUM_DETAILED_POS - 1);
    RoleEffects e;
    // Any intent other than 0 or 2 leaves the shift at 0.
    if (tactic.intent == 0) e.depthShift = -0.05f;
    else if (tactic.intent == 2) e.depthShift = 0.07f;
    // Wraps a role beyond the position's list, so role 4 of a three-role position acts as role 1.
    int role = tactic.role % tacticalRoleCount(p);
    // Must precede the instructions, or its assignments would erase their products: a DC of role 1
    // told to press more reaches 1.4 * 1.4 = 1.96.
    applyRole(p, role, e);
    applyInstructions(p, role, tactic.instrFlags, e);
    return e;
}
