// Ball physics: the ball at a player's feet or in a keeper's hands, the free
// ball's flight, bounces and roll, the posts, the crossbar and the net, and the
// ball leaving the pitch. Who takes a free ball is ball_control.cpp.
//
// Every random draw comes from R, in the order the code makes it: the draw
// order is part of what makes a match repeatable.
#include <cmath>

#include "match/match_internal.h"
#include "world/world.h"

namespace {

constexpr float GRAVITY = 10.8f;
constexpr float BOUNCE_MIN_SPEED = 1.8f;      // a slower landing is dead
constexpr float POST_LEFT = 34.0f - GOAL_HALF_WIDTH;
constexpr float POST_RIGHT = 34.0f + GOAL_HALF_WIDTH;
constexpr float POST_RADIUS = 0.19f;          // ball centre to post centre
constexpr float NET_DEPTH = 2.0f;             // the goal volume behind the line
constexpr float HELD_HEIGHT = 1.0f;

bool human(const MPlayer& p) { return p.controller >= 0; }

// The keeper keeps the ball in his hands at his (clamped) position.
void holdBall(Match& m, MPlayer& k) {
    k.pos.x = clampf(k.pos.x, 0.5f, PITCH_WIDTH - 0.5f);
    k.pos.y = clampf(k.pos.y, 0.6f, PITCH_LENGTH - 0.6f);
    m.ballPos = k.pos;
    m.ballZ = HELD_HEIGHT;
    m.ballVel = {};
    m.ballVz = 0;
}

// One opponent's try at the dribbler's ball; true when he won it.
bool tackleAttempt(Match& m, MPlayer& o, int tackler, float dt) {
    MPlayer& p = m.players[tackler];
    float c = p.tackling / (0.25f * o.topSpeed + 0.75f * o.dribbling + p.tackling + 18) * 2.6f * dt;
    if (!human(p)) {
        // Standing between the dribbler and the goal he attacks helps, coming
        // from behind does not.
        const float k = dot(normalize(p.pos - o.pos), normalize(m.goalCenter(o.team) - o.pos));
        if (k > 0.35f) c *= 1.25f + 0.35f * k;
        else if (k < -0.4f) c *= 0.7f;
        c *= p.positioning / 330 + 0.85f;
    } else {
        c *= 1.3f;
    }
    if (human(o)) {
        if (m.setup.difficulty == 2) c *= 1.35f;
        else if (m.setup.difficulty == 0) c *= 0.7f;
    }
    if (drawR() >= c) return false;

    if (!m.shootout) m.ps(tackler).tackles += 1;
    m.ballOwner = -1;
    m.ballVel = 0.7f * p.vel + 3.5f * normalize(m.ballPos - p.pos);
    m.lastTouch = tackler;
    m.lastTouchTeam = p.team;
    o.cooldown = 0.45f;
    m.checkOffsideTouch(tackler, false);
    m.pushCue(CUE_TACKLE);
    if (human(p)) m.pushRumble(p.controller, RUMBLE_TACKLER);
    if (human(o)) m.pushRumble(o.controller, RUMBLE_LOST_BALL);
    return true;
}

// A keeper's committed dive at the dribbler's feet; true when it ended the step.
bool smotherAttempt(Match& m, MPlayer& o, int keeper) {
    MPlayer& k = m.players[keeper];
    k.shortDive = false;
    float c = k.keeping / 280 + 0.5f - (0.6f * o.dribbling + 0.4f * o.topSpeed) / 380;
    if (human(o)) {
        const int difficulty = m.setup.difficulty;
        if (!human(k)) c += difficulty == 1 ? 0.05f : difficulty == 2 ? 0.12f : 0.0f;
        if (difficulty == 0) c -= 0.1f;
        if (difficulty == 2) c += 0.08f;
    }
    c = clampf(c, 0.25f, 0.9f);
    const float u = drawR();
    if (u < c) {
        m.checkOffsideTouch(keeper, true);
        if (m.phase != Match::Play) return true;
        const std::string dribbler = m.playerName(m.ballOwner);
        keeperTakesBall(m, keeper);
        o.cooldown = 0.6f;
        m.say("Superbe sortie de " + m.playerName(keeper) + " dans les pieds de " + dribbler + " !", 2.8f, true);
        m.pushCue(CUE_OOH);
        return true;
    }
    if (u < c + 0.07f && m.inOwnBox(k.team, k.pos)) {
        k.action = 2;
        k.actionTime = 0;
        m.foul(keeper, m.ballOwner, false);
        return true;
    }
    if (u < c + 0.35f) {
        // Parried at the feet: the ball squirts away from the keeper.
        const V2 away = m.ballPos - k.pos;
        const V2 n = dot(away, away) < 0.01f ? V2{1, 0} : normalize(away);
        m.ballOwner = -1;
        m.ballVel = {6 * n.x + 4 * drawR() - 2, 3 * n.y};
        m.lastTouch = keeper;
        m.lastTouchTeam = k.team;
        o.cooldown = 0.4f;
        m.pushCue(CUE_PASS);
        return true;
    }
    return false;
}

// The ball at the owner's feet or in his hands, and the opponents' tries to
// take it from him.
void ownedBall(Match& m, float dt) {
    MPlayer& o = m.players[m.ballOwner];
    if (o.action == 4) {
        holdBall(m, o);
        return;
    }
    m.ballPos = o.pos + (0.45f + std::min(0.35f, 0.04f * length(o.vel))) * o.facing;
    m.ballZ = 0;
    m.ballVel = o.vel;
    m.ballVz = 0;

    const int first = o.team == 0 ? 11 : 0;
    for (int i = first; i < first + 11; ++i) {
        const MPlayer& p = m.players[i];
        if (!p.onPitch || p.action != 0 || p.cooldown > 0) continue;
        if (distance(p.pos, m.ballPos) >= (human(p) ? 0.75f : 0.85f)) continue;
        if (tackleAttempt(m, o, i, dt)) return;
    }
    for (int i = first; i < first + 11; ++i) {
        const MPlayer& k = m.players[i];
        if (!k.isKeeper || !k.onPitch || k.action != 3 || !k.shortDive) continue;
        if (distance(k.pos, m.ballPos) >= 1.3f) continue;
        if (smotherAttempt(m, o, i)) return;
    }
}

// After-touch: the kicker's stick bends, lifts or dips the ball just kicked.
void afterTouch(Match& m, float dt) {
    m.curlTime -= dt;
    if (m.curlController < 0 || m.curlController >= NUM_CONTROLLERS) return;
    const V2 s = {m.input[m.curlController].x, m.input[m.curlController].y};
    const float v = length(m.ballVel);
    if (dot(s, s) <= 0.01f || v <= 3) return;
    const V2 d = m.ballVel * (1 / v);
    const float along = dot(d, s);
    const float across = s.y * d.x - s.x * d.y;
    m.ballSpin = clampf(m.ballSpin + 26 * across * dt, -9, 9);
    if (along < -0.3f) {
        m.ballVel *= 1 - 0.25f * dt;
        m.ballVz += 9 * dt;
    } else if (along > 0.3f) {
        m.ballVz -= 7 * dt;
    }
}

// The flight: gravity, bounces and drag.
void flight(Match& m, float dt) {
    m.ballVz -= GRAVITY * dt;
    m.ballZ += m.ballVz * dt;
    if (m.ballZ <= 0) {
        m.ballZ = 0;
        if (m.ballVz < -BOUNCE_MIN_SPEED) {
            m.ballVz = -m.ballVz * m.ballBounce;
            m.ballVel *= 0.82f;
            if (m.ballVz > 1.2f) m.pushCue(CUE_BOUNCE);
        } else {
            m.ballVz = 0;
        }
    }
    m.ballVel *= 1 - 0.08f * dt;
}

// The roll: resistance, and on worn turf the bobbles and hops.
void roll(Match& m, float dt) {
    const float v = length(m.ballVel);
    const float r = (3 * m.ballRoll + 0.35f * v) * dt;
    if (r >= v) m.ballVel = {};
    else m.ballVel *= (v - r) / v;
    m.ballSpin *= 1 - 3 * dt;
    if (v <= 2.5f || m.turfWear <= 0.05f) return;
    m.ballVel = rotate(m.ballVel, (2 * drawR() - 1) * m.turfWear * 1.4f * dt * std::min(1.0f, v / 10));
    if (drawR() < m.turfWear * m.turfWear * dt * 1.6f) {
        m.ballVz = (2 * drawR() + 1.2f) * m.turfWear;
        m.ballZ = 0.02f;
        m.ballVel = rotate(m.ballVel, (0.7f * drawR() - 0.35f) * m.turfWear);
    }
}

void hitWoodwork(Match& m) {
    m.statsWoodwork();
    m.pushCue(CUE_POST);
    m.pushCue(CUE_OOH);
    m.pushRumble(-1, RUMBLE_WOODWORK);
    m.pushRumble(-2, RUMBLE_WOODWORK);
}

// The two posts and the crossbar of the goal on line `line`.
void woodwork(Match& m, float line, V2 old) {
    for (float x : {POST_LEFT, POST_RIGHT}) {
        const V2 post = {x, line};
        const V2 off = m.ballPos - post;
        if (m.ballZ >= CROSSBAR_HEIGHT || dot(off, off) >= POST_RADIUS * POST_RADIUS) continue;
        // A ball exactly on the post centre goes back the way it came.
        const V2 n = dot(off, off) > 1e-12f ? normalize(off) : normalize(V2{} - m.ballVel);
        const float vn = dot(m.ballVel, n);
        if (vn >= 0) continue;
        m.ballVel = (m.ballVel - 2 * vn * n) * 0.6f;
        m.ballPos = post + 0.2f * n;
        hitWoodwork(m);
    }
    const float before = old.y - line, after = m.ballPos.y - line;
    const bool crossed = before * after <= 0 && old.y != m.ballPos.y;
    if (crossed && std::fabs(m.ballPos.x - 34) < GOAL_HALF_WIDTH && m.ballZ > 2.32f && m.ballZ < 2.64f) {
        m.ballVel.y *= -0.5f;
        m.ballVz = -0.5f * std::fabs(m.ballVz);
        m.ballPos.y = old.y;
        hitWoodwork(m);
    }
}

// Metres behind goal line `line` (negative in front of it).
float behind(float y, float line) { return line == 0 ? -y : y - line; }

bool inGoal(V2 p, float z, float line) {
    const float b = behind(p.y, line);
    return p.x > POST_LEFT && p.x < POST_RIGHT && b > 0 && b < NET_DEPTH && z < CROSSBAR_HEIGHT;
}

// After a goal the ball stays in the net of the nearer end until the restart.
void keepInNet(Match& m) {
    const float line = m.ballPos.y >= CENTRE_SPOT.y ? PITCH_LENGTH : 0;
    const float out = line == 0 ? -1.0f : 1.0f;   // direction into the net
    const float b = behind(m.ballPos.y, line);
    if (b > 1.8f) {
        m.ballPos.y = line + out * 1.8f;
        m.ballVel *= 0.2f;
    } else if (b < 0.12f) {
        // Nothing pushes it back over the line onto the pitch either.
        m.ballPos.y = line + out * 0.12f;
        if (m.ballVel.y * out < 0) m.ballVel.y = 0;
    }
    m.ballPos.x = clampf(m.ballPos.x, 30.49f, 37.51f);
    if (m.ballZ > 2.24f) {
        m.ballZ = 2.24f;
        m.ballVz = 0;
    }
}

// A ball that comes into the goal volume from outside the pitch met the side
// netting, the roof or the back of the net.
void outsideNet(Match& m, float dt, V2 old) {
    for (float line : {0.0f, PITCH_LENGTH}) {
        if (!inGoal(m.ballPos, m.ballZ, line)) continue;
        const float oldZ = m.ballZ - m.ballVz * dt;
        if (inGoal(old, oldZ, line) || behind(old.y, line) <= 0) continue;
        if (old.x <= POST_LEFT) {
            m.ballPos.x = 30.2f;
            m.ballVel.x = -0.25f * std::fabs(m.ballVel.x);
            m.ballVel.y *= 0.5f;
        } else if (old.x >= POST_RIGHT) {
            m.ballPos.x = 37.8f;
            m.ballVel.x = 0.25f * std::fabs(m.ballVel.x);
            m.ballVel.y *= 0.5f;
        } else if (oldZ >= 2.39f) {
            m.ballZ = 2.49f;
            m.ballVz = 0.2f * std::fabs(m.ballVz);
            m.ballVel *= 0.6f;
        } else {
            m.ballPos.y = line == 0 ? -2.14f : PITCH_LENGTH + 2.14f;
            m.ballVel.y *= -0.25f;
            m.ballVel.x *= 0.5f;
        }
    }
}

// The free ball: wind, after-touch, spin, flight or roll, the move, the
// goal frame; then, in open play, volleys and control.
void freeBall(Match& m, float dt) {
    if (m.setup.weather == 4 && m.ballZ > 0.4f) m.ballVel += 0.9f * dt * m.wind;
    if (m.curlTime > 0) afterTouch(m, dt);
    const float v = length(m.ballVel);
    if (std::fabs(m.ballSpin) > 0.01f && v > 1) {
        const V2 d = m.ballVel * (1 / v);
        m.ballVel += dt * m.ballSpin * V2{-d.y, d.x};
        m.ballSpin *= 1 - 0.9f * dt;
    }
    if (m.ballZ > 0 || m.ballVz > 0) flight(m, dt);
    else roll(m, dt);

    const V2 old = m.ballPos;
    m.ballPos += m.ballVel * dt;
    woodwork(m, 0, old);
    woodwork(m, PITCH_LENGTH, old);
    if (m.ballInNet) {
        keepInNet(m);
        return;
    }
    outsideNet(m, dt, old);
    if (m.phase != Match::Play) return;
    for (int i = 0; i < NUM_SLOTS; ++i)
        if (m.tryVolley(i)) return;
    controlFreeBall(m);
}

}  // namespace

void keeperTakesBall(Match& m, int keeper) {
    MPlayer& k = m.players[keeper];
    m.ballOwner = keeper;
    m.ballVel = {};
    m.ballVz = m.ballSpin = 0;
    m.curlTime = 0;
    m.lastTouch = keeper;
    m.lastTouchTeam = m.possessionTeam = k.team;
    m.handBan = false;
    k.action = 4;
    k.actionTime = 0;
    k.vel = {};
}

void Match::updateBall(float dt) {
    if (validSlot(ballOwner)) ownedBall(*this, dt);
    else freeBall(*this, dt);
}

// Out of play ----------------------------------------------------------------------------

// The side attacking the goal on line `line`.
static int attackerOf(const Match& m, float line) {
    return (m.goalCenter(0).y == line) ? 0 : 1;
}

void Match::noteRestartTouch() {
    if (validSlot(lastTouch) && lastTouch != spTaker) restartTouched = true;
}

// Whether a ball that crossed the goal line under the bar into the goal that
// `attacker` attacks is a goal. Touched by nobody but the taker since a
// restart, it counts only as the laws allow: no restart scores into the
// taker's own goal (a corner to the other side follows), and a throw-in or an
// indirect free kick does not score into the opponents' goal (a goal kick
// follows). A penalty, a direct free kick, a corner, a goal kick or a kick-off
// may go straight in. The training drills count every goal.
static bool goalByTheLaws(const Match& m, int attacker) {
    if (m.restartTouched || m.setup.drill != 0) return true;
    const int takerSide = validSlot(m.spTaker) ? m.players[m.spTaker].team : m.spTeam;
    if (takerSide != attacker) return m.spKind == Match::Penalty;
    return m.spKind != Match::ThrowIn && m.spKind != Match::OffsideFreeKick;
}

void Match::checkOut() {
    if (phase != Play || ballInNet) return;
    noteRestartTouch();
    const int touched = lastTouchTeam < 0 ? 0 : (lastTouchTeam & 1);
    const bool pastLine = ballPos.y < -0.12f || ballPos.y > PITCH_LENGTH + 0.12f;
    const float line = ballPos.y < -0.12f ? 0.0f : PITCH_LENGTH;
    const bool underBar = std::fabs(ballPos.x - 34) < 3.6f && ballZ < CROSSBAR_HEIGHT;
    if (shootout) {
        if (pastLine && underBar) goalScored(attackerOf(*this, line));
        return;
    }
    if (ballPos.x < -0.12f || ballPos.x > PITCH_WIDTH + 0.12f) {
        pushCue(CUE_WHISTLE);
        phase = Stoppage;
        phaseTime = 0.6f;
        restartKind = ThrowIn;
        restartTeam = 1 - touched;
        restartSpot = {clampf(ballPos.x, 0, PITCH_WIDTH), clampf(ballPos.y, 0.5f, PITCH_LENGTH - 0.5f)};
        setBanner("TOUCHE", "", 1.0f);
        ballOwner = -1;
        return;
    }
    if (!pastLine) return;
    const int attacker = attackerOf(*this, line);
    if (underBar && goalByTheLaws(*this, attacker)) {
        goalScored(attacker);
        return;
    }
    pushCue(CUE_WHISTLE);
    phase = Stoppage;
    phaseTime = 0.5f;
    if (touched != attacker) {
        restartKind = Corner;
        restartTeam = attacker;
        restartSpot = {ballPos.x < 34 ? 0.3f : PITCH_WIDTH - 0.3f, line == 0 ? 0.3f : PITCH_LENGTH - 0.3f};
        setBanner("CORNER", "", 1.0f);
        const int team = teamIndex(attacker);
        if (g_world.validTeam(team))
            say("Corner pour " + sideInSentence(*this, attacker, NameRole::PLAIN) + ".", 2.2f, false);
    } else {
        restartKind = GoalKick;
        restartTeam = 1 - attacker;
        restartSpot = {ballPos.x < 34 ? 28.0f : 40.0f, line == 0 ? 5.5f : PITCH_LENGTH - 5.5f};
        setBanner("SORTIE DE BUT", "", 1.0f);
    }
    ballOwner = -1;
}

int Match::nearestToBall(int side, int exceptSlot) const {
    const V2 spot = ballPos + 0.3f * ballVel;
    int best = -1;
    float bestDistance = 0;
    for (int i = 0; i < NUM_SLOTS; ++i) {
        const MPlayer& p = players[i];
        if (p.team != side || p.isKeeper || !p.onPitch || i == exceptSlot || p.action == 2 || p.action == 7) continue;
        const float d = distance(p.pos, spot);
        if (best < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}
