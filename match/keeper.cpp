// Goalkeepers that no human steers: shot stopping, the spot between the ball
// and the goal, narrowing the angle and smothering a one-on-one, claiming a
// loose ball, clearing a ball at his feet and distributing the ball he holds.
// Whether a shot that reaches him is caught, parried or missed is the ball's
// business.
//
// Random draws come from R, in the order of the choices below.
#include <cmath>

#include "match/match_internal.h"

constexpr float HOLD_BEFORE_DISTRIBUTING = 1.3f;   // seconds with the ball in his hands
constexpr float PROTECT_RADIUS = 16.0f;            // opponents this close wait after a release
constexpr float PROTECT_TIME = 0.75f;

void Match::gkProtect(int slot) {
    if (!validSlot(slot)) return;
    const MPlayer& k = players[slot];
    for (MPlayer& o : players)
        if (o.onPitch && o.team != k.team && distance(o.pos, k.pos) <= PROTECT_RADIUS)
            o.cooldown = std::max(o.cooldown, PROTECT_TIME);
}

namespace {

// The pitch x of a lateral fraction in the side's own frame.
float acrossFor(const Match& m, int side, float across) {
    return m.attackDir[side] >= 0 ? PITCH_WIDTH * (1 - across) : PITCH_WIDTH * across;
}

// Shot stopping: the keeper dives or steps across toward where a shot will
// cross his line. False when no shot needs him.
bool stopShot(Match& m, MPlayer& k) {
    const float speed = length(m.ballVel);
    if (validSlot(m.ballOwner) || speed <= 6 || m.ballVel.y == 0) return false;
    const float goalY = m.ownGoal(k.team).y;
    if ((goalY - m.ballPos.y) * m.ballVel.y <= 0) return false;   // not toward his goal line
    const float t = (k.pos.y - m.ballPos.y) / m.ballVel.y;
    if (t <= 0 || t >= 1.3f) return false;
    const float x = m.ballPos.x + m.ballVel.x * t;
    const float height = m.ballZ + m.ballVz * t - 5.4f * t * t;
    if (std::fabs(x - 34) >= 5.16f || height >= 2.94f) return false;

    const float gap = x - k.pos.x;
    const float sign = gap < 0 ? -1.0f : 1.0f;
    if (std::fabs(gap) > 0.9f && t < k.keeping / 320 + 0.5f && std::fabs(gap) / k.topSpeed > 0.7f * t) {
        k.action = 3;
        k.actionTime = 0;
        k.shortDive = false;
        k.vel = {sign * (k.keeping / 52 + 3.7f), 0};
        return true;
    }
    const float step = std::fabs(gap) <= 0.1f ? 0 : std::min(6 * std::fabs(gap), k.topSpeed * (k.keeping / 400 + 0.55f));
    k.vel = {sign * step, 0};
    return true;
}

// One-on-one: a rush at the carrier's feet while out of cooldown, else the
// spot that narrows his angle. False when the step ends in the rush (made or
// failed); otherwise `target` and `factor` say where to go.
bool faceCarrier(Match& m, int slot, V2& target, float& factor) {
    MPlayer& k = m.players[slot];
    const MPlayer& c = m.players[m.ballOwner];
    const V2 g = m.ownGoal(k.team);
    if (k.cooldown <= 0) {
        float r = 1.55f;
        if (c.controller >= 0 && k.controller < 0) r = m.setup.difficulty == 2 ? 1.95f : m.setup.difficulty == 1 ? 1.8f : 1.55f;
        const float carrierSpeed = length(c.vel);
        const bool comesAt = carrierSpeed < 1.5f || dot(c.vel * (1 / carrierSpeed), normalize(k.pos - c.pos)) > 0.55f;
        const float d = distance(k.pos, m.ballPos);
        const float reach = comesAt ? r + k.keeping / 250 : 1.05f;
        if (m.inOwnBox(k.team, k.pos) && d > 0.4f && d < reach) {
            const float chance =
                clampf(0.38f + k.keeping / 400 - c.dribbling / 500 + (comesAt ? 0.1f : -0.2f), 0.1f, 0.7f);
            if (drawR() < chance) {
                const V2 dir = normalize(m.ballPos + 0.15f * c.vel - k.pos);
                k.action = 3;
                k.shortDive = true;
                k.vel = dir * (k.keeping / 60 + 5);
                if (dot(dir, dir) > 0) k.facing = dir;
                k.actionTime = 0.2f;
                k.cooldown = 1.4f;
            } else {
                k.cooldown = 0.7f;
            }
            return false;
        }
    }
    const V2 a = m.ballPos + 0.18f * c.vel;
    const float d = distance(a, g);
    const float out = std::min(std::max(d - 2.4f - (100 - k.keeping) / 80, 1.0f), clampf(0.36f * d, 1, k.keeping / 50 + 6.5f));
    target = g + normalize(a - g) * out;
    factor = d < 11 ? k.keeping / 600 + 0.78f : 1.0f;
    return true;
}

// No team-mate (other than a keeper) covers the carrier: nobody nearer to the
// goal than he is by half a metre within 9 m across of the ball.
bool uncovered(const Match& m, int side, V2 g, float F) {
    for (int s = 1; s < 11; ++s) {
        const MPlayer& q = m.players[side * 11 + s];
        if (q.onPitch && !q.isKeeper && distance(q.pos, g) < F - 0.5f && std::fabs(q.pos.x - m.ballPos.x) < 9)
            return false;
    }
    return true;
}

// The team-mate for a short roll out: the best in space whose lane keeps
// every opponent 6 m away, within 30 m; -1 none.
int shortOption(const Match& m, int slot, float& bestScore) {
    const MPlayer& k = m.players[slot];
    const int side = k.team & 1;
    int best = -1;
    for (int s = 1; s < 11; ++s) {
        const int i = side * 11 + s;
        const MPlayer& q = m.players[i];
        if (!q.onPitch) continue;
        const float d = distance(q.pos, k.pos);
        if (d > 30) continue;
        bool open = true;
        for (int o = 0; o < 11 && open; ++o) {
            const MPlayer& opp = m.players[(1 - side) * 11 + o];
            open = !opp.onPitch || segmentDistance(opp.pos, k.pos, q.pos) >= 6;
        }
        if (!open) continue;
        const float score = nearestDistance(m, 1 - side, q.pos) - 0.1f * d;
        if (best < 0 || score > bestScore) {
            best = i;
            bestScore = score;
        }
    }
    return best;
}

// The team-mate for a long kick: the most advanced and freest from the
// middle of the pitch (depth 0.42 at least); -1 none.
int longOption(const Match& m, int slot, float& bestScore) {
    const int side = m.players[slot].team & 1;
    int best = -1;
    for (int s = 1; s < 11; ++s) {
        const int i = side * 11 + s;
        const MPlayer& q = m.players[i];
        if (!q.onPitch) continue;
        const float depth = m.progress(side, q.pos);
        if (depth < 0.42f) continue;
        const float score = 6 * depth + nearestDistance(m, 1 - side, q.pos) - 0.05f * std::fabs(q.pos.x - 34);
        if (best < 0 || score > bestScore) {
            best = i;
            bestScore = score;
        }
    }
    return best;
}

// The punt into the space where the opponents are fewest.
void puntIntoSpace(Match& m, int slot) {
    MPlayer& k = m.players[slot];
    const int side = k.team & 1;
    V2 bestDir;
    float bestScore = 0;
    for (int i = 0; i < 7; ++i) {
        const V2 point = m.fromTeamFrame(side, 0.6f + 0.18f * drawR(), 0.15f + 0.117f * i);
        const V2 dir = normalize(point - k.pos);
        float open = 1e9f;
        for (int o = 0; o < 11; ++o) {
            const MPlayer& opp = m.players[(1 - side) * 11 + o];
            if (opp.onPitch) open = std::min(open, segmentDistance(opp.pos, k.pos, k.pos + dir * 14.0f));
        }
        const float score = open + 1.5f * drawR();
        if (i == 0 || score > bestScore) {
            bestDir = dir;
            bestScore = score;
        }
    }
    m.ballPos = k.pos + bestDir * 0.8f;
    // Two statements: the speed is drawn before the lift on every compiler.
    const float speed = 28 + 4 * drawR();
    const float lift = 12 + 3 * drawR();
    m.kickBall(slot, bestDir, speed, lift, false, true);
}

// A computer keeper's distribution once he has held the ball long enough:
// rolled short to a free team-mate, kicked long to an advanced one, or punted
// into space.
void distribute(Match& m, int slot) {
    MPlayer& k = m.players[slot];
    const int side = k.team & 1;
    const float inward = m.ownGoal(side).y == 0 ? 1.0f : -1.0f;
    k.action = 0;
    k.actionTime = 0;
    m.ballOwner = -1;
    m.ballPos = k.pos + V2{0, 0.8f * inward};

    float shortScore = 0, longScore = 0;
    const int shortMate = shortOption(m, slot, shortScore);
    const int longMate = longOption(m, slot, longScore);
    int pressing = 0;
    for (int o = 0; o < 11; ++o) {
        const MPlayer& opp = m.players[(1 - side) * 11 + o];
        pressing += opp.onPitch && distance(opp.pos, k.pos) < 24;
    }
    const bool builder = matchRules(m.setup) == CareerRules && k.tactic.role == 1;   // "Relanceur"
    if (shortMate >= 0 && shortScore > 11 && pressing < 2 && drawR() < (builder ? 0.75f : 0.35f)) {
        m.ballPos = k.pos + normalize(m.players[shortMate].pos - k.pos) * 0.8f;
        m.passTo(slot, shortMate, false);
    } else if (longMate >= 0 && longScore > 4 && drawR() < 0.65f) {
        const V2 to = m.players[longMate].pos + V2{0, 3.0f * m.attackDir[side]};
        const V2 dir = normalize(to - k.pos);
        const float d = distance(to, k.pos);
        m.ballPos = k.pos + dir * 0.8f;
        m.kickBall(slot, dir, clampf(0.52f * d + 6, 22, 33), clampf(0.2f * d, 9, 15), false, true);
    } else {
        puntIntoSpace(m, slot);
    }
    m.handBan = false;
    k.cooldown = 0.6f;
    m.gkProtect(slot);
}

}  // namespace

void Match::gkControl(int slot, float) {
    if (!validSlot(slot)) return;
    MPlayer& k = players[slot];
    if (k.action == 2 || k.action == 3) return;
    const int side = k.team & 1;

    if (k.action == 4) {
        k.vel = {};
        if (k.actionTime > HOLD_BEFORE_DISTRIBUTING) distribute(*this, slot);
        return;
    }
    if (ballOwner == slot) {
        const V2 to = {acrossFor(*this, side, 0.2f + 0.6f * drawR()), ownGoal(side).y == 0 ? 57.75f : 47.25f};
        kickBall(slot, to - ballPos, 24, 9, false, false);
        return;
    }
    if (stopShot(*this, k)) return;

    const V2 g = ownGoal(side);
    const float F = distance(ballPos, g);
    const bool carrierOpp = validSlot(ballOwner) && players[ballOwner].team != side;
    V2 target;
    float factor = 0.8f;
    bool standard = true;
    if (carrierOpp && ((inOwnBox(side, players[ballOwner].pos) && F < 14) || (F < 24 && uncovered(*this, side, g, F)))) {
        if (!faceCarrier(*this, slot, target, factor)) return;
        standard = false;
    } else if (!validSlot(ballOwner) && F < 13 && inOwnBox(side, ballPos) && length(ballVel) < 9 && ballZ < 1) {
        const int rival = nearestToBall(1 - side, -1);
        const float theirs = validSlot(rival) ? distance(players[rival].pos, ballPos) : 100.0f;
        if (distance(k.pos, ballPos) < theirs + 1) {
            target = ballPos;
            factor = 1;
            standard = false;
        }
    }
    if (standard) {
        const float reach = clampf(0.11f * F + 100 * k.role.depthShift, 0.8f, 9);
        target = g + normalize(ballPos - g) * reach;
        target.x = clampf(target.x, 29.34f, 38.66f);
        factor = 0.8f;
    }
    target.y = g.y == 0 ? std::max(target.y, 0.3f) : std::min(target.y, PITCH_LENGTH - 0.3f);

    const V2 to = target - k.pos;
    const float d = length(to);
    k.vel = d > 0.2f ? to * (std::min(4 * d, factor * k.topSpeed) / d) : V2{};
    const V2 face = normalize(ballPos - k.pos);
    if (dot(face, face) > 0) k.facing = face;
}
