// Team shape: where each player's side wants him to stand (formationTarget),
// the lines a mentality makes of a formation (applyMentality), the computer
// manager's mentality (aiTactics), marking at set pieces (markAttackers) and
// whether an attack is under way (attackOngoing).
//
// Most of the shape works in a side's own frame: a depth fraction from the
// side's own goal line (0) to the goal it attacks (1), and a lateral fraction
// across the pitch as fromTeamFrame reads it.
#include <cmath>
#include <iterator>

#include "match/match_internal.h"
#include "world/world.h"

// Depth shift of the block by mentality, "Ultra défensive" .. "Ultra offensive".
static const float SH[] = {-0.08f, -0.04f, 0.0f, 0.04f, 0.08f};
static_assert(std::size(SH) == 5);

// Lateral spread by the width instruction: "Resserré", "Normal", "Large".
static const float WF[] = {0.9f, 1.0f, 1.08f};
static_assert(std::size(WF) == 3);

// Role behaviours that change the shape (RoleEffects::behaviour).
enum ShapeBehaviour : int {
    FALSE_NINE = 1,        // "Faux neuf"
    INSIDE_FORWARD = 2,    // "Attaquant intérieur"
    ATTACKING_BACK = 3,    // "Latéral offensif"
    INVERTED_BACK = 4,     // "Latéral inversé"
    MEZZALA = 5,           // "Mezzala"
    STOPPER = 6,           // "Stoppeur"
    COVER = 7,             // "Couverture"
    SWEEPER = 8,           // "Libéro"
};

constexpr uint32_t MAN_MARKING_BIT = 1u << 10;   // the individual instruction "Marquage individuel"

static const FormationSlot& formationSlot(const Match& m, int side, int slotInSide) {
    return FORMATIONS[std::clamp(m.formation[side & 1], 0, NUM_FORMATIONS - 1)].slots[slotInSide - 1];
}

// The pitch point `metres` from p toward the centre of the side's own goal.
static V2 towardOwnGoal(const Match& m, int side, V2 p, float metres) {
    return p + normalize(m.ownGoal(side) - p) * metres;
}

int markedOpponent(const Match& m, int slot) {
    const MPlayer& p = m.players[slot];
    if (!(p.tactic.instrFlags & MAN_MARKING_BIT) || p.tactic.markTargetId == 0) return -1;
    const int other = 1 - (p.team & 1);
    for (int s = 1; s <= 10; ++s) {
        const int o = other * 11 + s;
        const Player* player = m.squadPlayer(o);
        if (player && static_cast<uint32_t>(player->id) == p.tactic.markTargetId) return m.players[o].onPitch ? o : -1;
    }
    return -1;
}

// The shape at the keeper's slot: a short way out of the goal centre toward the ball.
static V2 keeperSpot(const Match& m, int side) {
    const V2 g = m.ownGoal(side);
    const V2 d = m.ballPos - g;
    const float l = length(d);
    V2 out = l > 0.01f ? g + d * (std::min(0.6f + 0.04f * l, 2.2f) / l)
                       : V2{g.x, g.y == 0 ? 1.0f : PITCH_LENGTH - 1.0f};
    out.x = clampf(out.x, 30, 38);
    return out;
}

// What the shape of one outfield player starts from.
struct ShapeInput {
    int side = 0;
    float bp = 0;        // the ball's depth fraction
    float bx = 0;        // the ball's lateral fraction
    bool poss = false;   // his side has the ball
    float fx = 0, fy = 0;
    int line = 2;
};

// Steps 2 to 5 of the shape: depth by formation, ball and possession,
// mentality and block height, the defenders' cap, then the lateral place.
static void baseShape(const Match& m, const MPlayer& p, const ShapeInput& in, float& v, float& w) {
    const bool poss = in.poss;
    float r = 0.62f * in.fy + 0.48f * in.bp + (poss ? 0.1f : -0.08f);
    if (in.line == 3 && poss) r += 0.05f;
    if (in.line == 1 && !poss) r -= 0.03f;
    r = clampf(r, 0.04f, 0.95f);

    const int mentality = std::clamp(m.mentality[in.side], 0, 4);
    const int defLine = instruction(m, in.side, TACTIC_DEF_LINE);
    float vm = clampf(r + SH[mentality] * (in.line == 3 ? 0.6f : 1.0f), 0.04f, 0.95f);
    vm = clampf(vm + (defLine - 1) * (in.line == 1 ? 0.045f : 0.035f), 0.04f, 0.95f);

    if (in.line == 1) {
        const bool central = std::fabs(in.fx - 0.5f) < 0.2f;
        const float cap = (central ? 0.5f : 0.62f) + (mentality >= 3 ? 0.03f : 0) + (defLine - 1) * 0.04f;
        const float f = std::min(cap, vm);
        if (poss) {
            v = f;
        } else {
            v = std::min(std::max(in.bp - (central ? 0.07f : 0.04f), 0.05f), f);
            if (in.bp < 0.4f) v = std::min(std::max((in.fy - 0.2f) * 0.1f + in.bp - 0.02f, 0.05f), v);
        }
    } else if (in.line == 2 && !poss && in.bp < 0.25f) {
        v = std::min(in.bp + 0.2f, vm);
    } else {
        v = vm;
    }

    const float wf = WF[instruction(m, in.side, TACTIC_WIDTH) % 3];
    const float k = poss ? wf : (wf - 1) * 0.4f + 1;
    w = (0.72f * in.fx + 0.28f * in.bx - 0.5f) * k + 0.5f;
    if (in.line == 1 && !poss) {
        const float x = (p.positioning - 50) / 400;
        w = w * (1 - x) + x * in.bx;
    }
    w = clampf(w, 0.04f, 0.96f);
}

// The depth fraction of the last man among the other defenders (line 1) of
// the side on the pitch, 1 when there is none.
static float lastLineDepth(const Match& m, int slot) {
    const int side = m.players[slot].team & 1;
    float last = 1;
    for (int s = 1; s <= 10; ++s) {
        const int i = side * 11 + s;
        const MPlayer& q = m.players[i];
        if (i != slot && q.onPitch && q.line == 1) last = std::min(last, m.progress(side, q.pos));
    }
    return last;
}

// A stopper out of possession steps out to the forward who drops in front of
// him: the nearest such opponent within 11 m, -1 none.
static int stopperVictim(const Match& m, const ShapeInput& in, float a, float w) {
    const V2 spot = m.fromTeamFrame(in.side, clampf(a, 0.04f, 0.95f), clampf(w, 0.04f, 0.96f));
    const int other = 1 - in.side;
    int best = -1;
    float bestDistance = 11;
    for (int s = 1; s <= 10; ++s) {
        const int o = other * 11 + s;
        const MPlayer& q = m.players[o];
        if (!q.onPitch) continue;
        const float depth = m.progress(in.side, q.pos);
        const float d = distance(q.pos, spot);
        if (depth > a + 0.02f && depth < a + 0.2f && d < bestDistance) {
            bestDistance = d;
            best = o;
        }
    }
    return best;
}

// Step 6 under career rules: the role's depth and width, man marking and the
// role behaviours. True when the target is already decided (written to out).
static bool roleShape(const Match& m, int slot, const ShapeInput& in, float& v, float& w, V2& out) {
    const MPlayer& p = m.players[slot];
    const RoleEffects& role = p.role;
    const bool poss = in.poss;
    const float bp = in.bp, bx = in.bx;

    float a = v + role.depthShift * (poss ? 1.0f : 0.4f);
    if (poss && role.dropShort) a = std::min(bp + 0.08f, a);
    if (poss && role.deepBuild) a = 0.12f * bp + 0.25f;
    w = (w - 0.5f) * role.widthMul + 0.5f;

    if (!poss) {
        const int marked = markedOpponent(m, slot);
        if (marked >= 0) {
            out = towardOwnGoal(m, in.side, m.players[marked].pos, 1.6f);
            return true;
        }
    }

    const float h = fractionalPart(m.clock * 0.5f + slot * 0.137f);
    const float o = in.fx < 0.5f ? -1.0f : 1.0f;
    const float g = o * (bx - 0.5f);
    switch (role.behaviour) {
        case FALSE_NINE:
            if (poss) {
                if (bp > 0.5f && h < 0.18f) a += 0.2f;
                else a = std::min(std::max(bp + 0.02f, 0.42f), a);
                w = 0.5f * w + 0.5f * (0.2f * (bx - 0.5f) + 0.5f);
            } else {
                a = std::max(std::min(bp + 0.12f, 0.62f), a);
            }
            break;
        case INSIDE_FORWARD:
            if (poss) {
                w = 0.5f + o * (bp > 0.62f ? 0.12f : 0.2f);
                if (bp > 0.6f && (h < 0.3f || g > 0.08f)) a += 0.12f;
            }
            break;
        case ATTACKING_BACK:
            if (poss) {
                if (bp > 0.4f && g > 0.08f) {
                    a = std::max(bp + 0.07f, a);
                    w = 0.5f + 0.45f * o;
                } else {
                    w = 0.5f + o * std::max(std::fabs(w - 0.5f), 0.4f);
                }
            } else {
                a = std::min(std::max(bp - 0.06f, 0.06f), a);
            }
            break;
        case INVERTED_BACK:
            if (poss) {
                w = 0.5f + 0.16f * o;
                a = clampf(std::max(0.4f * bp + 0.2f, a), 0.3f, 0.55f);
            } else {
                w = 0.2f * w + 0.8f * in.fx;
            }
            break;
        case MEZZALA:
            if (poss) {
                w = 0.5f + 0.22f * o;
                a += bp > 0.5f ? 0.06f : 0.02f;
                if (bp > 0.5f && h < 0.2f) {
                    a += 0.12f;
                    w = 0.5f + 0.15f * o;
                }
            }
            break;
        case STOPPER:
            if (!poss) {
                const int victim = stopperVictim(m, in, a, w);
                if (victim >= 0 && bp > 0.25f) {
                    out = towardOwnGoal(m, in.side, m.players[victim].pos, 1.3f);
                    return true;
                }
            }
            break;
        case COVER:
        case SWEEPER: {
            const bool sweeper = role.behaviour == SWEEPER;
            if (poss) {
                if (sweeper && bp < 0.55f) {
                    a = std::min(std::max(bp + 0.08f, a + 0.05f), 0.5f);
                    w = 0.5f;
                }
            } else {
                const float m1 = sweeper ? 0.05f : 0.03f, m2 = sweeper ? 0.04f : 0.02f;
                a = std::min(std::max(lastLineDepth(m, slot) - m1, 0.04f), a - m2);
                w = 0.7f * w + 0.3f * bx;
            }
            break;
        }
        default: break;
    }

    w = clampf(w, 0.04f, 0.96f);
    v = clampf(a, 0.04f, 0.95f);
    if (poss && (p.detailedPos == POS_AD || p.detailedPos == POS_AG)) {
        for (int s = 0; s <= 10; ++s) {
            const int i = in.side * 11 + s;
            const MPlayer& q = m.players[i];
            if (i != slot && q.onPitch && q.role.behaviour == FALSE_NINE) {
                v = clampf(v + 0.04f, 0.04f, 0.95f);
                break;
            }
        }
    }
    return false;
}

// Step 7: in possession nobody stands beyond his margin behind the offside
// line (an attacker now and then gambles on a run); out of possession a
// middle block's back line steps up or drops with the ball.
static float offsideLimits(const Match& m, int slot, const ShapeInput& in, float v) {
    const MPlayer& p = m.players[slot];
    if (in.poss) {
        const float t = m.offsideLine(in.side);
        const float ps = clampf((0.6f * p.positioning + 0.4f * p.composure) / 100, 0.2f, 1.0f);
        float margin = 0.007f - 0.004f * ps;
        const float h2 = fractionalPart(m.clock * 0.41f + slot * 0.613f);
        if (in.line == 3 && h2 < 0.12f * (1 - ps)) margin = -0.005f * (1 - ps) - 0.001f;
        return std::min(v, t - margin);
    }
    const bool opponentsHold = validSlot(m.ballOwner) && (m.players[m.ballOwner].team & 1) != in.side;
    if (in.line == 1 && instruction(m, in.side, TACTIC_DEF_LINE) == 2 && in.bp > 0.3f && in.bp < 0.62f &&
        opponentsHold) {
        const float s = v + (p.positioning >= 58 ? 0.008f : -0.006f);
        return s < 0.04f ? 0.04f : std::min(std::max(in.bp - 0.03f, 0.05f), s);
    }
    return v;
}

void Match::formationTarget(int slot, V2& out) const {
    if (!validSlot(slot)) return;
    const MPlayer& p = players[slot];
    const int side = p.team & 1;
    if (p.slot < 1 || p.slot > 10) {
        out = keeperSpot(*this, side);
        return;
    }
    ShapeInput in;
    in.side = side;
    in.bp = progress(side, ballPos);
    in.bx = attackDir[side] >= 0 ? 1 - ballPos.x / PITCH_WIDTH : ballPos.x / PITCH_WIDTH;
    in.poss = possessionTeam == side;
    const FormationSlot& f = formationSlot(*this, side, p.slot);
    in.fx = f.x;
    in.fy = f.y;
    in.line = p.line;

    float v = 0, w = 0;
    baseShape(*this, p, in, v, w);
    if (matchRules(setup) == CareerRules && roleShape(*this, slot, in, v, w, out)) return;
    v = offsideLimits(*this, slot, in, v);
    out = fromTeamFrame(side, clampf(v, 0.04f, 0.95f), clampf(w, 0.04f, 0.96f));
}

// Lines ---------------------------------------------------------------------------------------

// The outfield slot (1..10) of `line` whose formation value `key` is the
// largest (or smallest), ties to the lower slot; -1 when the line is empty.
template <typename Key>
static int pickInLine(const Match& m, int side, int line, bool largest, Key key) {
    int best = -1;
    float bestValue = 0;
    for (int s = 1; s <= 10; ++s) {
        if (m.players[side * 11 + s].line != line) continue;
        const float value = key(formationSlot(m, side, s));
        if (best < 0 || (largest ? value > bestValue : value < bestValue)) {
            best = s;
            bestValue = value;
        }
    }
    return best;
}

static int lineCount(const Match& m, int side, int line) {
    int n = 0;
    for (int s = 1; s <= 10; ++s) n += m.players[side * 11 + s].line == line;
    return n;
}

static void moveToLine(Match& m, int side, int s, int line) {
    if (s >= 1) m.players[side * 11 + s].line = line;
}

void Match::applyMentality(int side) {
    side &= 1;
    for (int s = 1; s <= 10; ++s) players[side * 11 + s].line = formationSlot(*this, side, s).line;
    const int mt = std::clamp(mentality[side], 0, 4);
    if (matchRules(setup) == CareerRules || mt == 2) return;

    auto depth = [](const FormationSlot& f) { return f.y; };
    auto wideness = [](const FormationSlot& f) { return std::fabs(f.x - 0.5f); };
    if (mt >= 3) {
        if (lineCount(*this, side, 2) >= 2) moveToLine(*this, side, pickInLine(*this, side, 2, true, depth), 3);
        if (mt == 4 && lineCount(*this, side, 1) >= 4)
            moveToLine(*this, side, pickInLine(*this, side, 1, true, wideness), 2);
        return;
    }
    if (lineCount(*this, side, 3) >= 2) moveToLine(*this, side, pickInLine(*this, side, 3, false, depth), 2);
    else if (lineCount(*this, side, 2) >= 3) moveToLine(*this, side, pickInLine(*this, side, 2, false, depth), 1);
    if (mt == 0 && lineCount(*this, side, 2) >= 3)
        moveToLine(*this, side, pickInLine(*this, side, 2, false, depth), 1);
}

// The computer manager ------------------------------------------------------------------------

void Match::aiTactics() {
    for (int side = 0; side < 2; ++side) {
        if (humanSide(side) || setup.managedSide == side) continue;
        int own = score[side], against = score[1 - side];
        if (setup.secondLeg) {
            own += side == 0 ? setup.firstLegHome : setup.firstLegAway;
            against += side == 0 ? setup.firstLegAway : setup.firstLegHome;
        }
        const int d = own - against;
        int m = std::clamp(g_world.teams[teamIndex(side)].mentality, 0, 4);
        if (d <= -2) m = 4;
        else if (d == -1 && clock > 80) m = 4;
        else if (d == -1 && clock > 60) m = 3;
        else if (d == 1 && clock > 85) m = 0;
        else if (d > 0 && clock > 70 && m > 0) m = 1;
        if (teamPlayersCount(side) < 10 && d >= 0) m = std::min(m, 1);
        setMentality(side, m, true);
    }
}

// Set pieces and the end of a period ----------------------------------------------------------

void Match::markAttackers(int side, V2 goal, float radius) {
    side &= 1;
    const int other = 1 - side;
    bool taken[11] = {};
    for (int s = 1; s <= 10; ++s) taken[s] = !players[side * 11 + s].onPitch;
    if (spKind == FreeKick) {
        const V2 wall = spSpot + normalize(goal - spSpot) * 9.15f;
        for (int s = 1; s <= 10; ++s)
            if (distance(players[side * 11 + s].target, wall) <= 3) taken[s] = true;
    }
    for (int a = 1; a <= 10; ++a) {
        const int ai = other * 11 + a;
        const MPlayer& attacker = players[ai];
        if (!attacker.onPitch || ai == spTaker || distance(attacker.target, goal) >= radius) continue;
        int best = -1;
        float bestDistance = 0;
        for (int s = 1; s <= 10; ++s) {
            if (taken[s]) continue;
            const float d = distance(players[side * 11 + s].target, attacker.target);
            if (best < 0 || d < bestDistance) {
                best = s;
                bestDistance = d;
            }
        }
        if (best < 0) return;
        taken[best] = true;
        players[side * 11 + best].target = attacker.target + normalize(goal - attacker.target) * 0.9f;
    }
}

bool Match::attackOngoing() const {
    if (validSlot(ballOwner)) {
        const MPlayer& owner = players[ballOwner];
        if (owner.action == 4) return false;
        return progress(owner.team, ballPos) > 0.6f;
    }
    if (lastTouchTeam != 0 && lastTouchTeam != 1) return false;
    const float p = progress(lastTouchTeam, ballPos);
    if (p > 0.55f && length(ballVel) > 3) return true;
    if (p > 0.4f && ballVel.y * attackDir[lastTouchTeam] > 8) return true;
    return p > 0.78f && ballPos.x > 13.6f && ballPos.x < 54.4f;
}
