// Kicks, passes and shots: kickBall is the one place where the ball leaves a
// foot (counted as a shot or a pass, sounded, rumbled, armed for offside);
// around it the choice and shape of passes, lobs, shots and volleys.
//
// Random draws come from R in the order the code makes them, except the
// volley's, which come from R2.
#include <cmath>
#include <iterator>

#include "match/match_internal.h"

// Bad-weather wobble of a kick, radians, by weather kind.
static const float JIT[] = {
    0.0f,     // canicule
    0.0f,     // chaud
    0.0f,     // temps normal
    0.035f,   // pluie
    0.06f,    // orage
    0.045f,   // neige
};
static_assert(std::size(JIT) == NUM_WEATHERS);

static bool human(const MPlayer& p) { return p.controller >= 0; }

void Match::kickBall(int slot, V2 dir, float speed, float lift, bool curl, bool played, KickAim aim) {
    if (!validSlot(slot)) return;
    MPlayer& k = players[slot];
    statsTouch(slot);
    V2 d = length(dir) > 1e-5f ? normalize(dir) : V2{};
    if (dot(d, d) < 0.01f) d = k.facing;
    pendingPass = pendingShot = -1;
    woodworkCounted = false;
    ballOwner = -1;
    const int weather = setup.weather;
    if ((weather == 3 || weather == 4 || weather == 5) && setup.drill == 0)
        d = rotate(d, (2 * drawR() - 1) * (1.4f - k.composure / 100) * JIT[weather]);

    ballVel = speed * d;
    ballVz = lift;
    ballZ = std::max(ballZ, 0.05f);
    ballSpin = 0;
    lastTouch = slot;
    lastTouchTeam = k.team;
    handBan = played && !k.isKeeper;
    curlTime = curl ? 0.5f : 0.0f;
    curlController = curl ? k.controller : -1;

    if (k.action == 0) k.action = 8;
    k.actionTime = 0;
    k.cooldown = 0.3f;
    k.kickCharging = false;
    k.kickCharge = 0;
    armOffside(slot);

    const bool hard = speed > 21;
    pushCue(hard ? CUE_STRIKE : CUE_PASS);
    if (human(k)) pushRumble(k.controller, hard ? RUMBLE_KICK : 0);

    if (shootout) return;
    const int side = k.team;
    const V2 goal = goalCenter(side);
    const float D = distance(goal, ballPos);
    const bool atGoal = D < 40 && dot(d, normalize(goal - ballPos)) > 0.7f;
    const bool attempt = aim == KickAim::Shot || (aim == KickAim::FirstTime && inOwnBox(1 - side, ballPos));
    if (!passKick && atGoal && speed > 16) {
        // The keepers read any hard ball at their goal as a shot (their reach,
        // the saves beyond them, who scored a deflected goal).
        shotBy = slot;
        shotAge = 0;
        shotDistance = D;
    }
    if (!passKick && atGoal && attempt) {   // a cross or a clearance is no shot
        shots[side] += 1;
        ps(slot).shots += 1;
        pendingShot = slot;
        return;
    }
    if ((played && speed < 23) || passKick) {
        passes[side] += 1;
        pendingPass = slot;
    }
}

void Match::passTo(int from, int to, bool lofted) {
    if (!validSlot(from) || !validSlot(to)) return;
    MPlayer& p = players[from];
    MPlayer& q = players[to];
    float marker = 1e9f;
    for (const MPlayer& o : players)
        if (o.onPitch && o.team != p.team) marker = std::min(marker, distance(o.pos, p.pos));

    // Aim where the receiver will be, with an error that grows with a poor
    // passer and, under pressure, a nervous one.
    const V2 aim = q.pos + (lofted ? 0.9f : 0.45f) * q.vel;
    const V2 v = aim - ballPos;
    const float dist = length(v);
    float e = (100 - p.passing) / 100;
    if (marker < 2.5f) e += (100 - p.composure) / 300;
    const V2 dir = rotate(normalize(v), (0.1f * e + 0.12f * e * e) * (2 * drawR() - 1));

    // Give-and-go: a short ground pass in the opponents' half, and the passer runs on.
    if (!lofted && dist < 18 && !p.isKeeper && progress(p.team, p.pos) > 0.5f && drawR() < 0.35f) {
        p.oneTwoRun = 1.4f;
        p.oneTwoTarget = {clampf(p.pos.x < q.pos.x ? p.pos.x - 2 : p.pos.x + 2, 2, 66),
                          clampf(p.pos.y + 11.0f * attackDir[p.team], 2, 103)};
        q.oneTwoFrom = from;
        q.oneTwoWindow = 1.6f;
    }
    // A human's control follows the ball to the receiver.
    if (human(p) && p.controller < NUM_CONTROLLERS && !q.isKeeper && setup.lifePlayer[p.team] < 0) {
        passReceiver[p.controller] = to;
        receiverWait[p.controller] = std::min(2.2f, dist / 14 + 0.6f);
    }

    float speed, lift;
    if (lofted) {
        speed = clampf(0.62f * dist + 6, 10, 24);
        lift = 5.4f * dist / speed;   // brings the ball down at the aim point
    } else {
        speed = clampf(3 + std::sqrt(8.4f * ballRoll * dist), 8, 25);
        lift = 0;
    }
    passKick = true;
    kickBall(from, dir, speed, lift, human(p), true);
    passKick = false;
}

int Match::bestPassTarget(int slot, V2 dir, bool ignoreOpponents, float maxDistance) const {
    if (!validSlot(slot)) return -1;
    const MPlayer& p = players[slot];
    float cone = 0.62f;
    if (dot(dir, dir) <= 0.01f) {
        dir = p.facing;
        cone = 0.9f;
    } else {
        dir = normalize(dir);
    }
    int best = -1;
    float bestScore = 0;
    const int first = p.team == 0 ? 0 : 11;
    for (int i = first; i < first + 11; ++i) {
        const MPlayer& m = players[i];
        if (i == slot || !m.onPitch || m.action == 7) continue;
        const float r = distance(m.pos, p.pos);
        if (r < 3 || r > maxDistance) continue;
        const float a = std::acos(clampf(dot(normalize(m.pos - p.pos), dir), -1, 1));
        if (a > cone) continue;
        float score = 12 * a + 0.12f * r;
        if (!ignoreOpponents)
            for (const MPlayer& o : players)
                if (o.onPitch && o.team != p.team && segmentDistance(o.pos, p.pos, m.pos) < 1.4f) score += 6;
        if (m.isKeeper) score += 8;
        if (best < 0 || score < bestScore) {
            best = i;
            bestScore = score;
        }
    }
    return best;
}

float Match::shotLift(int slot, V2 dir, float speed, float power, float lift) {
    if (!validSlot(slot)) return lift;
    const MPlayer& s = players[slot];
    const V2 goal = goalCenter(s.team);
    const float D = distance(goal, ballPos);
    if (D < 3 || D > 24 || power < 0.72f || dot(normalize(dir), normalize(goal - ballPos)) < 0.75f) return lift;
    // Close in, a poor or hurried shooter can balloon a hard shot over the bar.
    const float skill = (0.6f * s.shooting + 0.4f * s.composure) / 100;
    const float closeness = clampf((24 - D) / 14, 0, 1);
    const float p = clampf((1.3f - skill) * (power - 0.72f) * 3.6f * closeness, 0, 0.6f);
    if (drawR() >= p) return lift;
    const float t = D / std::max(speed, 8.0f);
    const float u2 = drawR();
    const float u3 = drawR();
    const float over = 1.2f * u3 * (1 - skill) + 1.45f * u2 + 0.15f;   // metres above the bar
    return std::max(lift, (5.4f * t * t + over + CROSSBAR_HEIGHT) / t);
}

void Match::doLobPlay(int slot, V2 dir, float charge) {
    if (!validSlot(slot)) return;
    const MPlayer& l = players[slot];
    if (charge < 0.16f) {
        const int target = bestPassTarget(slot, dir, true, 50);
        if (target >= 0) passTo(slot, target, true);
        else kickBall(slot, dir, 15, 6.5f, true, true);
        return;
    }
    const float c = std::min(1.0f, charge / 0.6f);
    const V2 goal = goalCenter(l.team);
    const float D = distance(goal, l.pos);
    const bool atGoal = D < 30 && dot(normalize(dir), normalize(goal - l.pos)) > 0.6f;
    const float speed = atGoal ? 10 + 8 * c + 0.12f * D : 12 + 12 * c;
    const float lift = atGoal ? 5 + 3.5f * c : 4.5f + 5 * c;
    dir = rotate(normalize(dir), (2 * drawR() - 1) * (100 - l.shooting) / 100 * 0.05f);
    kickBall(slot, dir, speed, lift, true, true, atGoal ? KickAim::Shot : KickAim::Other);
    if (atGoal) say("Lob tenté par " + playerName(slot) + " !", 1.8f, false);
}

bool Match::tryVolley(int slot) {
    if (!validSlot(slot)) return false;
    MPlayer& v = players[slot];
    if (v.isKeeper || !v.onPitch || v.action != 0 || v.cooldown > 0 || phase != Play) return false;
    if (distance(v.pos, ballPos) > 1.0f || ballOwner >= 0 || length(ballVel) < 4) return false;
    const float q = progress(v.team, v.pos);
    if (q < 0.72f || std::fabs(v.pos.x - 34) > 18) return false;

    const V2 goal = goalCenter(v.team);
    const bool overhead = ballZ >= 1.05f && ballZ < 2.0f && dot(v.facing, normalize(goal - v.pos)) < -0.1f;
    const bool volley = ballZ >= 0.3f && ballZ < 1.05f;
    if (!overhead && !volley) return false;
    Rng& r2 = matchR2();
    if (human(v)) {
        if (!shootBtn(v.controller, false)) return false;
    } else {
        const bool goes = r2.uniform() < (overhead ? 0.35f : 0.6f);
        if (!goes || !(q > 0.82f || lastTouchTeam == v.team)) return false;
    }

    checkOffsideTouch(slot, true);
    if (phase != Play) return true;
    const float sigma = r2.uniform() < 0.5f ? -1.0f : 1.0f;
    const V2 aim = {34 + sigma * (0.5f + 2.7f * r2.uniform()), goal.y};
    const float eSpeed = std::min(0.08f, 0.004f * length(ballVel));
    const float eKind = overhead ? 0.1f : 0.04f;
    const float error = eSpeed + eKind + 0.16f * (100 - v.shooting) / 100 + 0.06f * (100 - v.composure) / 100;
    const V2 dir = rotate(normalize(aim - ballPos), (2 * r2.uniform() - 1) * error);
    float speed, lift;
    if (overhead) {
        speed = 22 + v.shooting / 12;
        lift = 2 * r2.uniform() - 0.5f;
    } else {
        speed = 24 + v.shooting / 9;
        lift = 3.2f * r2.uniform() - 1 + (ballZ > 0.7f ? 1.0f : 0.0f);
    }
    kickBall(slot, dir, speed, lift, human(v), true, KickAim::FirstTime);
    curlTime = 0;
    v.actionTime = 0;
    if (overhead) {
        v.action = 13;
        v.z = 0.9f;
        v.vz = 1.5f;
        say("Un retourné acrobatique de " + playerName(slot) + " !", 3.0f, true);
    } else {
        v.action = 8;
        say("Reprise de volée de " + playerName(slot) + " !", 2.4f, false);
    }
    return true;
}
