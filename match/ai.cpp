// Computer outfield players without the ball: chasing and intercepting,
// pressing the carrier, jockeying, cutting lanes, marking, support runs and
// the side's shape, with a sliding tackle now and then. The carrier's
// decisions are in ai_carrier.cpp.
//
// Random draws come from R: one per step for a tackle when a tackler is in range.
#include <cmath>
#include <iterator>

#include "match/match_internal.h"

// Tackle attempts by difficulty (easy, normal, hard) and by pressing ("Faible", "Normal", "Fort").
static const float TACKLE_DIFFICULTY[] = {0.6f, 1.0f, 1.3f};
static const float TACKLE_PRESSING[] = {0.8f, 1.0f, 1.25f};
static_assert(std::size(TACKLE_DIFFICULTY) == 3 && std::size(TACKLE_PRESSING) == 3);

// Where the second chaser starts to press, by pressing ("Faible", "Normal", "Fort").
static const float PRESS_LINE[] = {0.6f, 0.45f, 0.3f};
// How long after losing the ball the midfield and attack press back at once.
static const float COUNTER_PRESS[] = {1.0f, 2.0f, 3.0f};
static_assert(std::size(PRESS_LINE) == 3 && std::size(COUNTER_PRESS) == 3);

namespace {

// Where a player without the ball runs, and how hard (a share of his running speed).
struct Run {
    V2 target;
    float factor = 1;
};

// The point `metres` from p toward the centre of the side's own goal.
V2 goalSide(const Match& m, int side, V2 p, float metres) {
    return p + normalize(m.ownGoal(side) - p) * metres;
}

// The player of the side nearest to `at` among the on-pitch players that
// `eligible` accepts, ties to the lower slot; -1 none.
template <typename Eligible>
int nearestOfSide(const Match& m, int side, V2 at, Eligible eligible) {
    int best = -1;
    float bestDistance = 0;
    for (int s = 0; s < 11; ++s) {
        const int i = side * 11 + s;
        const MPlayer& q = m.players[i];
        if (!q.onPitch || !eligible(i, q)) continue;
        const float d = distance(q.pos, at);
        if (best < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

// The team-mate a human steers: the player of the last controller bound to
// the side that steers someone, -1 none.
int humanMate(const Match& m, int side) {
    int h = -1;
    for (int k = 0; k < NUM_CONTROLLERS; ++k)
        if (m.setup.control[k] == side && validSlot(m.controlled[k])) h = m.controlled[k];
    return h;
}

// Where a chaser meets the ball: a little ahead of a rolling ball, or where a
// ball in the air comes down to head height.
V2 interceptionPoint(const Match& m, const MPlayer& p) {
    const float z = m.ballZ, vz = m.ballVz;
    if (z > 1 || vz > 1.5f) {
        float root = vz * vz + 21.6f * (z - 1.7f);
        if (root < 0) root = vz * vz + 21.6f * z;
        const float t = std::max((vz + std::sqrt(std::max(root, 0.0f))) / 10.8f, 0.0f);
        return m.ballPos + t * m.ballVel;
    }
    const float d = distance(p.pos, m.ballPos);
    return m.ballPos + 0.8f * std::min(d / std::max(runSpeed(p), 1.0f), 1.2f) * m.ballVel;
}

// A slide at the ball, where it will be in a moment.
void slideAtBall(Match& m, MPlayer& p) {
    const V2 dir = normalize(m.ballPos + 0.15f * m.ballVel - p.pos);
    startSlide(p, dir, std::max(8.5f, 1.2f * runSpeed(p)), 0);
}

// The chance factor of a chaser's tackle: difficulty, temperament, role and
// pressing; fewer against a carrier running away or inside the own box.
float tackleFactor(const Match& m, const MPlayer& p, const MPlayer& carrier) {
    const int difficulty = std::clamp(m.setup.difficulty, 0, 2);
    float f = TACKLE_DIFFICULTY[difficulty] * (m.setup.personality ? p.traitMul : 1.0f) * p.role.pressingMul *
              TACKLE_PRESSING[instruction(m, p.team, TACTIC_PRESSING)];
    if (difficulty >= 1 && carrier.controller >= 0) f *= 1.15f;
    const V2 running = length(carrier.vel) < 0.5f ? carrier.facing : normalize(carrier.vel);
    if (dot(running, normalize(carrier.pos - p.pos)) > 0.45f) f *= 0.3f;
    if (m.inOwnBox(p.team, carrier.pos)) f *= 0.55f;
    return f;
}

// The point of a fast loose ball's path that the player can reach in time,
// within 9 m of him; false when there is none.
bool interception(const Match& m, const MPlayer& p, V2& point) {
    const float speed = length(m.ballVel);
    if (validSlot(m.ballOwner) || m.lastTouchTeam != 1 - p.team || speed <= 7 || m.ballZ >= 1.6f) return false;
    const V2 dir = m.ballVel * (1 / speed);
    const float ahead = clampf(dot(p.pos - m.ballPos, dir), 0, 1.1f * speed);
    point = m.ballPos + dir * ahead;
    const float d = distance(point, p.pos);
    return d < 9 && ahead / speed + 0.12f > d / std::max(runSpeed(p), 1.0f);
}

// Steps 9a to 9d: pressing high or right after losing the ball, cutting a
// lane, marking a forward near the place the shape gives.
void pressAndMark(const Match& m, int slot, int c, Run& run) {
    const MPlayer& p = m.players[slot];
    const MPlayer& carrier = m.players[c];
    const int side = p.team & 1, other = 1 - side;
    const int pressing = instruction(m, side, TACTIC_PRESSING);
    const float depth = m.progress(carrier.team, carrier.pos);
    const float toCarrier = distance(p.pos, carrier.pos);
    const bool forward = p.line == 2 || p.line == 3;

    if (pressing == 2 && forward && depth < 0.45f && toCarrier < (p.line == 3 ? 12 : 8))
        run = {goalSide(m, side, carrier.pos, 1.6f), 0.95f};
    if (forward && m.sinceLost[side] < COUNTER_PRESS[pressing] && m.progress(side, carrier.pos) > 0.35f &&
        toCarrier < 10) {
        int nearer = 0;
        for (int s = 0; s < 11; ++s) {
            const MPlayer& q = m.players[side * 11 + s];
            if (side * 11 + s != slot && q.onPitch && distance(q.pos, carrier.pos) < toCarrier) ++nearer;
        }
        if (nearer < 2) run = {goalSide(m, side, carrier.pos + 0.25f * carrier.vel, 1.2f), 1.0f};
    }
    if (p.line == 2 && depth > 0.45f) {
        int best = -1;
        float bestDepth = 0;
        for (int s = 1; s <= 10; ++s) {
            const int o = other * 11 + s;
            const MPlayer& q = m.players[o];
            if (o == c || !q.onPitch || distance(q.pos, p.pos) >= 14) continue;
            const float d = m.progress(other, q.pos);
            if (best < 0 || d > bestDepth) {
                best = o;
                bestDepth = d;
            }
        }
        if (best >= 0) run.target = 0.5f * (run.target + carrier.pos + 0.55f * (m.players[best].pos - carrier.pos));
    }
    if (p.line == 1) {
        int best = -1;
        float bestDistance = 9;
        for (int s = 1; s <= 10; ++s) {
            const int o = other * 11 + s;
            const MPlayer& q = m.players[o];
            if (o == c || !q.onPitch) continue;
            const float d = distance(q.pos, run.target);
            if (d < bestDistance) {
                best = o;
                bestDistance = d;
            }
        }
        if (best >= 0) {
            const float s = depth > 0.7f ? 0.8f : 0.6f, k = depth > 0.7f ? 1.0f : 1.5f;
            run.target = (1 - s) * run.target + s * goalSide(m, side, m.players[best].pos, k);
        }
    }
}

}  // namespace

void Match::aiControl(int slot, float dt) {
    if (!validSlot(slot)) return;
    MPlayer& p = players[slot];
    if (p.action != 0 && p.action != 8) return;
    p.oneTwoRun = std::max(0.0f, p.oneTwoRun - dt);
    p.oneTwoWindow = std::max(0.0f, p.oneTwoWindow - dt);
    if (ballOwner == slot) {
        aiCarrier(slot, dt);
        return;
    }

    const int side = p.team & 1;
    const int c = validSlot(ballOwner) ? ballOwner : -1;
    const bool own = c >= 0 && players[c].team == side;
    const bool opp = c >= 0 && !own;
    const V2 P = ballPos + 0.3f * ballVel;
    const float S = runSpeed(p);

    const int G = nearestOfSide(*this, side, P, [](int, const MPlayer& q) {
        return !q.isKeeper && q.action != 2 && q.action != 7;
    });
    const int M = own ? -1 : nearestOfSide(*this, side, P, [G](int i, const MPlayer&) {
        return slotInSide(i) >= 1 && i != G;
    });
    const int H = humanMate(*this, side);
    const bool hold = opp && instruction(*this, side, TACTIC_PRESSING) == 0 &&
                      progress(players[c].team, players[c].pos) < 0.35f && distance(p.pos, players[c].pos) > 7;

    Run run;
    const bool supportRun = p.oneTwoRun > 0 && ((c < 0 && lastTouchTeam == side && distance(p.pos, ballPos) > 2) || own);
    if (supportRun) {
        run = {p.oneTwoTarget, 1.0f};
    } else {
        const bool chasing = (slot == G && !hold) || (slot == M && G == H && !opp);
        if (chasing) {
            run = {interceptionPoint(*this, p), 1.0f};
            if (opp && p.cooldown <= 0) {
                const float d = distance(p.pos, players[c].pos);
                if (d > 0.9f && d < 2.6f &&
                    drawR() < p.tackling / 70 * tackleFactor(*this, p, players[c]) * dt * 0.9f) {
                    slideAtBall(*this, p);
                    return;
                }
            }
        } else if (slot == M && opp) {
            const MPlayer& carrier = players[c];
            const int pressing = instruction(*this, side, TACTIC_PRESSING);
            const float threshold = clampf(PRESS_LINE[pressing] - 0.2f * (p.role.pressingMul - 1), 0.1f, 0.8f);
            const float depth = progress(carrier.team, carrier.pos);
            if (depth > threshold) {
                const float k = depth > 0.75f ? 1.1f : 1.4f;
                run = {carrier.pos + 0.35f * carrier.vel + normalize(ownGoal(side) - carrier.pos) * k, 1.0f};
            } else {
                run = {goalSide(*this, side, carrier.pos, 2.5f), 0.95f};
            }
            if (distance(p.pos, ballPos) < 1.6f) run = {ballPos, 1.0f};
        } else if (p.line == 1 && opp && progress(players[c].team, players[c].pos) > 0.55f &&
                   distance(p.pos, players[c].pos) < p.positioning / 30 + 7 && p.cooldown <= 0) {
            const MPlayer& carrier = players[c];
            run = {goalSide(*this, side, carrier.pos, 1.2f) + 0.2f * carrier.vel, 0.95f};
            if (distance(p.pos, carrier.pos) < 2.4f && drawR() < p.tackling / 70 * dt * 0.6f) {
                slideAtBall(*this, p);
                return;
            }
        } else {
            formationTarget(slot, run.target);
            const float targetDepth = progress(side, run.target), ownDepth = progress(side, p.pos);
            if (possessionTeam == side) run.factor = 0.8f;
            else if (p.line == 2 && targetDepth + 0.12f < ownDepth) run.factor = 0.9f;
            else if (p.line == 1 && targetDepth + 0.04f < ownDepth) run.factor = 1.0f;
            else run.factor = 0.72f;
            if (opp) pressAndMark(*this, slot, c, run);
        }
        V2 point;
        if (!chasing && interception(*this, p, point)) run = {point, 1.0f};
    }
    if (matchRules(setup) == CareerRules && opp) {
        const int marked = markedOpponent(*this, slot);
        if (marked >= 0) run = {goalSide(*this, side, players[marked].pos, 1.6f), 0.95f};
    }

    const V2 to = run.target - p.pos;
    const float l = length(to);
    const V2 desired = l > 0.4f ? to * (std::min(run.factor * S, 2.5f * l) / l) : V2{};
    stepToward(p.vel, desired, 22 * dt);
    const V2 face = length(p.vel) > 0.5f ? normalize(p.vel) : normalize(ballPos - p.pos);
    if (dot(face, face) > 0) p.facing = face;
}
