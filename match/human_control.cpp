// Human control: which player each controller steers (assignHumans), the
// classic two-button style (humanControl), the four-button style
// (humanControlFourButton) and a keeper holding the ball in either style.
//
// Random draws come from R: one for the error of each shot.
#include <cmath>

#include "match/match_internal.h"

constexpr float STICK_DEAD = 0.01f;        // squared stick length below which it is centred
constexpr float TAP_TIME = 0.16f;          // a pass key released sooner is a tap
constexpr float FULL_SHOT = 0.55f;         // seconds of charge for a full-power shot
constexpr float FULL_LOB = 0.6f;
constexpr float KEEPER_HOLD_MAX = 8.0f;    // a human keeper kicks the ball away himself after this

static V2 stickOf(const Controls& c) { return {c.x, c.y}; }
static bool stickPushed(const Controls& c) { return c.x * c.x + c.y * c.y > STICK_DEAD; }

static void clearCharge(MPlayer& p) {
    p.kickCharging = false;
    p.kickCharge = 0;
}

static void startCharge(MPlayer& p, int kind) {
    p.kickCharging = true;
    p.kickKind = kind;
    p.kickCharge = 0;
}

// The shot of a human: the aim turned by an error that grows with a poor
// shooter, power from the charge, lift from the power.
static void humanShot(Match& m, int slot, V2 aim, float p) {
    MPlayer& pl = m.players[slot];
    const float error = (100 - pl.shooting) / 100 * (2 * drawR() - 1) * 0.07f;
    aim = rotate(aim, error);
    const float speed = 15 * p + 17;
    const float b = p < 0.4f ? 0.5f * p + 0.1f : (p - 0.4f) * 8.5f + 0.3f;
    const float lift = m.shotLift(slot, aim, speed, p, b);
    m.kickBall(slot, aim, speed, lift, true, true, KickAim::Shot);
}

// Every controller steering this player asks for another one.
static void requestSwitch(Match& m, int slot, V2 stick) {
    for (int k = 0; k < NUM_CONTROLLERS; ++k) {
        if (m.controlled[k] != slot) continue;
        m.switchRequest[k] = true;
        m.switchStick[k] = stick;
    }
}

static bool opposingCarrierWithin(const Match& m, int slot, float metres) {
    const int c = m.ballOwner;
    return validSlot(c) && m.players[c].team != m.players[slot].team &&
           distance(m.players[c].pos, m.players[slot].pos) < metres;
}

// Assigning players ------------------------------------------------------------------------------

namespace {

struct SideAssign {
    Match& m;
    int side;
    bool taken[NUM_SLOTS] = {};

    bool free(int s) const { return validSlot(s) && !taken[s]; }
    bool ours(int s) const { return validSlot(s) && m.players[s].onPitch && (m.players[s].team & 1) == side; }

    // The on-pitch outfield team-mate nearest to `at` not yet taken, -1 none;
    // `except` is left out.
    int nearestFree(V2 at, int except) const {
        int best = -1;
        float bestDistance = 0;
        for (int s = 1; s <= 10; ++s) {
            const int i = side * 11 + s;
            if (i == except || !ours(i) || taken[i]) continue;
            const float d = distance(m.players[i].pos, at);
            if (best < 0 || d < bestDistance) {
                best = i;
                bestDistance = d;
            }
        }
        return best;
    }

    // A manual switch: the nearest free team-mate to the ball's next place,
    // turned toward the stick when it was pushed.
    int switchTarget(int k, int o, V2 at) const {
        const V2 stick = m.switchStick[k];
        const bool aimed = dot(stick, stick) > 0.25f;
        int best = -1;
        float bestScore = 0;
        for (int s = 1; s <= 10; ++s) {
            const int i = side * 11 + s;
            if (i == o || !ours(i) || taken[i]) continue;
            float score = distance(m.players[i].pos, at);
            const float d = distance(m.players[i].pos, m.players[o].pos);
            if (aimed && d > 0.5f) {
                const float cosine = dot(normalize(stick), (m.players[i].pos - m.players[o].pos) * (1 / d));
                score += (1 - cosine) * 9 + 0.15f * d;
            }
            if (best < 0 || score < bestScore) {
                best = i;
                bestScore = score;
            }
        }
        return best;
    }

    // The choice for controller k, the `index`-th of the side's list, now at o.
    int choose(int k, int index, int o) {
        const int c = validSlot(m.ballOwner) && ours(m.ballOwner) ? m.ballOwner : -1;
        const V2 at = m.ballPos + 0.35f * m.ballVel;
        const bool switchAsked = m.switchRequest[k];
        m.switchRequest[k] = false;

        if (m.receiverWait[k] > 0) {
            const int r = m.passReceiver[k];
            if (validSlot(m.ballOwner) && m.ballOwner != r) {
                m.receiverWait[k] = 0;
                m.passReceiver[k] = -1;
            } else if (ours(r) && free(r)) {
                if (m.ballOwner == r) {
                    m.receiverWait[k] = 0;
                    m.passReceiver[k] = -1;
                    m.switchLock[k] = 0.3f;
                }
                return r;
            }
        }
        if (switchAsked && o >= 0) {
            const int s = switchTarget(k, o, at);
            if (s >= 0) {
                m.switchLock[k] = 0.6f;
                return s;
            }
            return o;
        }
        if (m.switchLock[k] > 0 && o >= 0 && c < 0) return o;
        if (c >= 0 && free(c) && (index == 0 || o == c)) return c;
        if (o >= 0 && m.players[o].kickCharging) return o;
        const int n = nearestFree(at, index == 0 ? -1 : c);
        if (o < 0 || n < 0) return n >= 0 ? n : o;
        if (m.players[o].action == 1) return o;
        const float gain = distance(m.players[o].pos, at) - distance(m.players[n].pos, at);
        return gain > 1.5f ? n : o;
    }
};

// Controller k leaves the player it steered for `to` (-1 nobody).
void handOver(Match& m, int k, int to) {
    const int from = m.controlled[k];
    if (from == to) return;
    if (validSlot(from) && m.players[from].controller == k) {
        m.players[from].controller = -1;
        clearCharge(m.players[from]);
    }
    m.controlled[k] = to;
    if (validSlot(to)) m.players[to].controller = k;
}

}  // namespace

void Match::assignHumans() {
    for (int k = 0; k < NUM_CONTROLLERS; ++k)
        if (setup.control[k] != 0 && setup.control[k] != 1) handOver(*this, k, -1);

    for (int side = 0; side < 2; ++side) {
        SideAssign a{*this, side};
        int index = 0;
        for (int k = 0; k < NUM_CONTROLLERS; ++k) {
            if (setup.control[k] != side) continue;
            int chosen = -1;
            if (setup.lifePlayer[side] >= 0) {
                switchRequest[k] = false;   // a side with a fixed player never switches
                if (index == 0) {
                    for (int s = 0; s < 11; ++s) {
                        const int i = side * 11 + s;
                        if (players[i].onPitch && players[i].squadIndex == setup.lifePlayer[side]) chosen = i;
                    }
                }
            } else {
                const int current = controlled[k];
                const int o = a.ours(current) && a.free(current) ? current : -1;
                chosen = a.choose(k, index, o);
                // A keeper is steered only while he holds the ball.
                if (validSlot(chosen) && players[chosen].isKeeper && players[chosen].action != 4)
                    chosen = o >= 0 && !players[o].isKeeper ? o : -1;
            }
            handOver(*this, k, chosen);
            if (validSlot(chosen)) a.taken[chosen] = true;
            ++index;
        }
    }
}

// A keeper holding the ball ----------------------------------------------------------------------

// The keeper lets go of the ball: out of his hands, 0.6 m in front of him.
static void releaseFromHands(Match& m, MPlayer& k) {
    k.action = 0;
    k.actionTime = 0;
    m.ballOwner = -1;
    m.ballPos = k.pos + k.facing * 0.6f;
    m.handBan = false;
}

// A throw to the best team-mate along the facing, or along it into space.
static void keeperThrow(Match& m, int slot, float charge) {
    MPlayer& k = m.players[slot];
    const float c = std::min(std::max(charge - 0.14f, 0.0f) / 0.6f, 1.0f);
    const int r = m.bestPassTarget(slot, k.facing, false, 30 * c + 22);
    const float speed = 16 * c + 10;
    if (r >= 0 && c < 0.05f) m.passTo(slot, r, false);
    else if (r >= 0) m.kickBall(slot, m.players[r].pos + 0.45f * m.players[r].vel - m.ballPos, speed, 0.8f, true, true);
    else m.kickBall(slot, k.facing, speed, 0.8f, true, true);
}

// The quick throw of the four-button style's through-ball key.
static void keeperQuickThrow(Match& m, int slot) {
    MPlayer& k = m.players[slot];
    const int r = m.bestPassTarget(slot, k.facing, false, 55);
    if (r < 0) {
        m.kickBall(slot, k.facing, 20, 1, true, true);
        return;
    }
    const MPlayer& q = m.players[r];
    const V2 lead = length(q.vel) > 1 ? normalize(q.vel) * 6.0f : V2{0, 6.0f * m.attackDir[q.team]};
    const V2 to = q.pos + lead - m.ballPos;
    m.kickBall(slot, to, std::min(0.5f * length(to) + 10, 26.0f), 0.6f, true, true);
}

// The key that lets a charge of `kind` go in the control style.
static bool kindHeld(const Controls& c, int kind, bool fourButton) {
    if (fourButton) return kind == 0 ? c.shootHeld : kind == 1 ? c.lobHeld : c.passHeld;
    return kind == 0 ? c.passHeld : c.shootHeld;
}

static void keeperInHands(Match& m, int slot, const Controls& c, float dt) {
    MPlayer& k = m.players[slot];
    const bool four = m.setup.altControls;
    k.vel = {};
    if (stickPushed(c)) {
        k.facing = normalize(stickOf(c));
        const V2 walk = k.facing * (0.55f * runSpeed(k));
        if (m.inOwnBox(k.team, k.pos + walk * dt)) k.vel = walk;
    }

    bool quick = false;
    if (!k.kickCharging) {
        if (four) {
            if (c.shootPressed) startCharge(k, 0);
            else if (c.lobPressed) startCharge(k, 1);
            else if (c.passPressed) startCharge(k, 2);
            else quick = c.throughPressed;
        } else {
            if (c.passPressed) startCharge(k, 0);
            else if (c.shootPressed) startCharge(k, 1);
        }
    }
    if (quick) {
        releaseFromHands(m, k);
        keeperQuickThrow(m, slot);
    } else if (!k.kickCharging) {
        if (k.actionTime <= KEEPER_HOLD_MAX) return;
        releaseFromHands(m, k);
        m.kickBall(slot, k.facing, 25, 10, true, true);
    } else {
        k.kickCharge += dt;
        const float full = k.kickKind == 1 ? FULL_LOB : FULL_SHOT;
        if (kindHeld(c, k.kickKind, four) && k.kickCharge <= full) return;
        const float charge = k.kickCharge;
        const int kind = k.kickKind;
        releaseFromHands(m, k);
        if (kind == 2 || (kind == 0 && !four && charge < TAP_TIME)) {
            keeperThrow(m, slot, charge);
        } else if (kind == 1) {
            const float p = std::min(charge / FULL_LOB, 1.0f);
            m.kickBall(slot, k.facing, 12 * p + 16, 6 * p + 7, true, true);
        } else {
            const float p = clampf(charge / FULL_SHOT, 0.25f, 1.0f);
            m.kickBall(slot, k.facing, 14 * p + 18, 8 * p + 2, true, true);
        }
    }
    clearCharge(k);
    m.gkProtect(slot);
}

// The classic style -------------------------------------------------------------------------------

void Match::humanControl(int slot, const Controls& c, float dt) {
    if (!validSlot(slot)) return;
    MPlayer& p = players[slot];
    if (p.action == 1 || p.action == 2 || p.action == 3 || p.action == 9) return;
    if (p.action == 4) {
        keeperInHands(*this, slot, c, dt);
        return;
    }
    if (setup.altControls) {
        humanControlFourButton(slot, c, dt);
        return;
    }

    const bool owns = ballOwner == slot;
    const bool pushed = stickPushed(c);
    const V2 stick = normalize(stickOf(c));
    const float S = runSpeed(p);
    const V2 desired = pushed ? stick * (S * (owns ? 0.84f : 1.0f)) : V2{};
    stepToward(p.vel, desired, 32 * dt);
    if (pushed) p.facing = owns ? normalize(p.facing + (stick - p.facing) * std::min(14 * dt, 1.0f)) : stick;
    const V2 aim = pushed ? stick : p.facing;

    if (!owns) {
        clearCharge(p);
        if (c.shootPressed || (c.passPressed && opposingCarrierWithin(*this, slot, 4.5f)))
            startSlide(p, aim, std::max(9.0f, 1.25f * S), 0);
        else if (c.passPressed && setup.lifePlayer[p.team] < 0)
            requestSwitch(*this, slot, stickOf(c));
        return;
    }

    if (c.passPressed && !(p.kickCharging && p.kickKind == 1)) startCharge(p, 0);
    if (c.shootPressed && !(p.kickCharging && p.kickKind == 0)) startCharge(p, 1);
    if (!p.kickCharging) return;
    p.kickCharge += dt;
    if (p.kickKind == 1) {
        if (c.shootHeld && p.kickCharge <= FULL_LOB) return;
        const float charge = p.kickCharge;
        clearCharge(p);
        doLobPlay(slot, aim, charge);
        return;
    }
    if (c.passHeld && p.kickCharge <= FULL_SHOT) return;
    const float charge = p.kickCharge;
    clearCharge(p);
    if (charge < TAP_TIME) {
        const int r = bestPassTarget(slot, stickOf(c), false, 40);
        if (r >= 0) passTo(slot, r, false);
        else kickBall(slot, p.facing, 15, 0, true, true);
        return;
    }
    humanShot(*this, slot, aim, std::min(charge / FULL_SHOT, 1.0f));
}

// The four-button style -----------------------------------------------------------------------------

// A pass of the four-button style: a tap finds the best team-mate along the
// aim, a longer press plays a harder ball further. Control follows a pass to
// a team-mate who is not a keeper, unless the side has a fixed player.
static void fourButtonPass(Match& m, int slot, V2 aim, float charge) {
    const MPlayer& p = m.players[slot];
    int r;
    if (charge < 0.14f) {
        r = m.bestPassTarget(slot, aim, false, 40);
        if (r >= 0) m.passTo(slot, r, false);
        else m.kickBall(slot, aim, 15, 0, true, true);
    } else {
        const float c = std::min((charge - 0.14f) / 0.6f, 1.0f);
        r = m.bestPassTarget(slot, aim, false, 40 * c + 14);
        const V2 dir = r >= 0 ? m.players[r].pos + 0.45f * m.players[r].vel - m.ballPos : aim;
        m.kickBall(slot, dir, 17 * c + 9, 0, true, true);
    }
    const int k = p.controller;
    if (r >= 0 && !m.players[r].isKeeper && m.setup.lifePlayer[p.team] < 0 && k >= 0 && k < NUM_CONTROLLERS) {
        m.passReceiver[k] = r;
        m.receiverWait[k] = std::min(distance(p.pos, m.players[r].pos) / 14 + 0.6f, 2.2f);
    }
}

// A ball played ahead of the best team-mate along the aim, into his run.
static void throughBall(Match& m, int slot, V2 aim) {
    const int r = m.bestPassTarget(slot, aim, false, 45);
    if (r < 0) {
        m.kickBall(slot, aim, 18, 0.2f, true, true);
        return;
    }
    const MPlayer& q = m.players[r];
    const V2 lead = length(q.vel) >= 1 ? normalize(q.vel) * 7.0f : V2{0, 7.0f * m.attackDir[q.team]};
    V2 to = q.pos + lead;
    to.x = clampf(to.x, 1, 67);
    to.y = clampf(to.y, 1, 104);
    const float d = distance(to, m.ballPos);
    m.kickBall(slot, to - m.ballPos, std::min(0.55f * d + 9, 24.0f), 0.3f, true, true);
}

// A shot aimed at the goal picks a corner or the middle of the goal line.
static V2 shotAim(const Match& m, const MPlayer& p, V2 aim) {
    const V2 goal = m.goalCenter(p.team);
    const V2 toGoal = normalize(goal - p.pos);
    if (dot(aim, toGoal) <= 0.55f) return aim;
    float x = 34;
    if (aim.x > toGoal.x + 0.08f) x = 37.06f;
    else if (aim.x < toGoal.x - 0.08f) x = 30.94f;
    return normalize(V2{x, goal.y} - p.pos);
}

void Match::humanControlFourButton(int slot, const Controls& c, float dt) {
    if (!validSlot(slot)) return;
    MPlayer& p = players[slot];
    if (p.action == 1 || p.action == 2 || p.action == 3 || p.action == 9) return;

    const bool owns = ballOwner == slot;
    const bool pushed = stickPushed(c);
    const V2 stick = normalize(stickOf(c));
    float S = runSpeed(p);
    const bool sprint = c.sprintHeld && pushed && p.energy > 0.15f && p.sprintReserve > 0.12f;
    if (sprint) {
        S *= 1.2f;
        p.energy = std::max(0.0f, p.energy - 0.006f * dt);
        p.sprintReserve = std::max(0.0f, p.sprintReserve - 0.035f * dt);
    }

    V2 desired, direction;
    const bool opponentCarrier = validSlot(ballOwner) && players[ballOwner].team != p.team;
    if (c.lobHeld && !owns && opponentCarrier) {
        direction = normalize(players[ballOwner].pos - p.pos);
        desired = direction * (1.08f * S);
    } else if (pushed) {
        direction = stick;
        desired = stick * (S * (owns ? (sprint ? 0.9f : 0.84f) : 1.0f));
    }
    stepToward(p.vel, desired, (sprint ? 26.0f : 32.0f) * dt);
    if (dot(direction, direction) > 0) {
        const float turn = std::min((sprint ? 9.0f : 14.0f) * dt, 1.0f);
        p.facing = owns ? normalize(p.facing + (direction - p.facing) * turn) : direction;
    }
    const V2 aim = pushed ? stick : p.facing;

    if (!owns) {
        clearCharge(p);
        const bool passKey = c.passPressed || c.throughPressed;
        if (c.shootPressed) startSlide(p, aim, std::max(9.0f, 1.25f * S), 0);
        else if (passKey && opposingCarrierWithin(*this, slot, 2.2f))
            startSlide(p, normalize(players[ballOwner].pos - p.pos), 6, 0.25f);
        else if (passKey && setup.lifePlayer[p.team] < 0)
            requestSwitch(*this, slot, stickOf(c));
        return;
    }

    if (!p.kickCharging) {
        if (c.passPressed) startCharge(p, 2);
        else if (c.lobPressed) startCharge(p, 1);
        else if (c.shootPressed) startCharge(p, 0);
        else if (c.throughPressed) {
            throughBall(*this, slot, aim);
            return;
        }
    }
    if (!p.kickCharging) return;
    // The pass charges up to 0.75 s and the shot up to 0.55 s; the lob leaves by itself after 0.6 s.
    const float cap = p.kickKind == 2 ? 0.75f : p.kickKind == 0 ? FULL_SHOT : 1e9f;
    p.kickCharge = std::min(p.kickCharge + dt, cap);
    const float charge = p.kickCharge;
    switch (p.kickKind) {
        case 2:
            if (c.passHeld) return;
            clearCharge(p);
            fourButtonPass(*this, slot, aim, charge);
            return;
        case 1:
            if (c.lobHeld && charge <= FULL_LOB) return;
            clearCharge(p);
            doLobPlay(slot, aim, charge);
            return;
        default:
            if (c.shootHeld) return;
            clearCharge(p);
            humanShot(*this, slot, shotAim(*this, p, aim), clampf(charge / FULL_SHOT, 0.25f, 1.0f));
            return;
    }
}
