// The computer ball carrier: a give-and-go return at any moment, and at each
// decision instant (every 0.15 to 0.3 s) a shot, a chip, a cut-back, a
// through ball, a cross, a clearance or a pass, in that order of preference;
// otherwise he dribbles on toward goal.
//
// Random draws come from R in the order the decisions are weighed; a draw is
// made only once the conditions before it hold.
#include <cmath>

#include "match/match_internal.h"

namespace {

// What the carrier sees at a decision instant.
struct CarrierView {
    int slot = 0;
    int side = 0;
    V2 goal;          // centre of the goal he attacks
    float L = 0;      // distance to it
    float ax = 0;     // distance across from the goal's centre line
    float d = 0;      // his depth fraction
    float I = 0;      // distance to the nearest opponent, keeper included
};

// True when no opponent on the pitch stands within `room` of the segment a-b
// (`outfieldOnly` leaves the keeper out).
bool laneClear(const Match& m, int side, V2 a, V2 b, float room, bool outfieldOnly) {
    // Slot 0 is the keeper's place in each side, so starting at 1 skips him. An opponent at
    // exactly `room` does not block.
    for (int s = outfieldOnly ? 1 : 0; s < 11; ++s) {
        const MPlayer& o = m.players[(1 - side) * 11 + s];
        if (o.onPitch && segmentDistance(o.pos, a, b) < room) return false;
    }
    return true;
}

// The opponents' last line: the second-highest depth fraction (for `side`)
// among them, 0 with fewer than two.
float lastLine(const Match& m, int side) {
    // The -1 start marks an empty place: with a single opponent on the pitch `second` stays at -1
    // and the final max turns it into 0.
    float first = -1, second = -1;
    for (int s = 0; s < 11; ++s) {
        const MPlayer& o = m.players[(1 - side) * 11 + s];
        if (!o.onPitch) continue;
        const float d = m.progress(side, o.pos);
        // A depth equal to `first` falls to the second test, so two opponents level at 0.8 give
        // 0.8. Depths of 0.97, 0.8 and 0.7 also give 0.8.
        if (d > first) {
            second = first;
            first = d;
        } else if (d > second) {
            second = d;
        }
    }
    return std::max(second, 0.0f);
}

// The inaccuracy of a shot: a poor shooter, nerves in a big or tight career
// match, and a marker close by.
float shotError(const Match& m, const MPlayer& p, const CarrierView& v) {
    const bool tight = m.setup.bigMatch || (m.clock > 75 && std::abs(m.score[0] - m.score[1]) <= 1);
    const float stress = m.setup.personality && tight ? p.stressMul : 1.0f;
    // Shooting 70 without stress gives 0.3. Composure 55 with a marker inside 2 m adds 45 / 450 =
    // 0.1.
    float e = (100 - p.shooting) / 100 * stress;
    if (v.I < 2) e += (100 - p.composure) / 450;
    return e;
}

// One draw decides whether he shoots at all; only then do the further draws choose between chip
// and shot, the side, the error, the speed and the lift. Out of range nothing is drawn, so the
// later choices find R untouched.
bool tryShot(Match& m, const CarrierView& v) {
    const MPlayer& p = m.players[v.slot];
    if (v.L >= 29 || v.ax >= 22) return false;
    const MPlayer& keeper = m.players[(1 - v.side) * 11];
    const bool keeperThere = keeper.onPitch;
    // From 14.5 m, unmarked, this is 0.05 + 0.225 = 0.275; a clear lane makes it 0.525.
    float b = 0.05f + 0.45f * (29 - v.L) / 29 + (v.I < 2.5f ? 0.12f : 0);
    if (laneClear(m, v.side, p.pos, v.goal, 1.4f, true)) {
        b += v.L < 18 ? 0.25f : 0.1f;
        if (v.L < 15 && keeperThere && distance(keeper.pos, p.pos) < 9) b += 0.3f;
    }
    // The angle factor falls from 1.2 straight in front to about 0.2 along the goal line. With
    // `ax` 5.8 at 14.5 m it is 0.8, so 0.525 becomes 0.42.
    float chance = (1.2f - v.ax / std::max(1.0f, v.L)) * b;
    if (v.L > 25) chance *= 0.75f;
    if (instruction(m, v.side, TACTIC_TEMPO) == 0) chance *= 0.8f;
    chance *= p.role.shootingMul;
    if (drawR() >= chance) return false;

    // A chip needs a keeper more than 6 m off his line, and the draw comes last so that it is
    // spent only then.
    if (v.L < 24 && keeperThere && std::fabs(keeper.pos.y - v.goal.y) > 6 && drawR() < 0.5f) {
        const V2 aim = {34 + (3 * drawR() - 1.5f), v.goal.y};
        m.kickBall(v.slot, aim - p.pos, clampf(0.7f * v.L + 4, 10, 20), 0.12f * v.L + 5.5f, false, true,
                   KickAim::Shot);
        return true;
    }
    // Aims at the half of the goal the keeper is not in; a quarter of the shots go to the other
    // half.
    float s = keeperThere && keeper.pos.x < 34 ? 1.0f : -1.0f;
    if (drawR() < 0.25f) s = -s;
    const float e = shotError(m, p, v);
    // The aim is 2.2 to 3.4 m from the centre, within the 3.6 m that checkOut accepts; only the
    // error below can carry it wide.
    float x = 34 + s * (2.2f + 1.2f * drawR());
    // At 20 m with an error of 0.3 the spread is 1 + 1.05 + 0.45 = 2.5 m either way. The square
    // makes poor shooters miss by much more.
    x += (0.05f * v.L + 3.5f * e + 5 * e * e) * (2 * drawR() - 1);
    // Shooting 60 gives 26 to 32 before the clamp.
    const float speed = clampf(18 + p.shooting / 6 + 6 * drawR() - 2, 18, 33);
    const V2 dir = normalize(V2{x, v.goal.y} - p.pos);
    const float lift = m.shotLift(v.slot, dir, speed, (speed - 18) / 15, 0.025f * v.L + 0.3f + 1.7f * drawR());
    m.kickBall(v.slot, dir, speed, lift, false, true, KickAim::Shot);
    return true;
}

bool tryCutBack(Match& m, const CarrierView& v) {
    if (v.d <= 0.88f || v.ax <= 9 || drawR() >= 0.45f) return false;
    int best = -1;
    float bestSpace = 0;
    for (int s = 0; s < 11; ++s) {
        const int i = v.side * 11 + s;
        const MPlayer& q = m.players[i];
        if (i == v.slot || !q.onPitch) continue;
        const float depth = m.progress(v.side, q.pos);
        if (depth < 0.76f || depth > 0.9f || std::fabs(q.pos.x - 34) > 9) continue;
        // Among the mates in the central band, the one with the most room wins, and he still needs
        // more than 2.5 m. The 0.45 draw is spent even when nobody qualifies.
        const float space = nearestDistance(m, 1 - v.side, q.pos);
        if (best < 0 || space > bestSpace) {
            best = i;
            bestSpace = space;
        }
    }
    if (best < 0 || bestSpace <= 2.5f) return false;
    m.passTo(v.slot, best, false);
    return true;
}

// The ball goes to the first runner in slot order who passes every test, not to the best one.
// Passing 80 gives a 0.45 chance of looking for one.
bool tryThroughBall(Match& m, const CarrierView& v) {
    const MPlayer& p = m.players[v.slot];
    if (v.d <= 0.35f || v.d >= 0.8f || drawR() >= p.passing / 400 + 0.25f) return false;
    const float g = lastLine(m, v.side);
    for (int s = 0; s < 11; ++s) {
        const int i = v.side * 11 + s;
        MPlayer& q = m.players[i];
        if (i == v.slot || !q.onPitch || (q.line != 2 && q.line != 3)) continue;
        const float depth = m.progress(v.side, q.pos);
        // The runner must be ahead of the carrier and just short of the last line: with a line at
        // 0.75, between 0.67 and 0.747.
        if (depth <= v.d || depth < g - 0.08f || depth > g - 0.003f) continue;
        // The ball is played 8 m ahead of him and drawn 12% toward the middle, so x = 10 becomes
        // 12.88.
        V2 aim = q.pos + V2{0, 8.0f * m.attackDir[v.side]};
        aim.x += 0.12f * (34 - aim.x);
        const float reach = distance(aim, p.pos);
        if (aim.y < 4 || aim.y > 101 || distance(aim, v.goal) < 9 || reach < 10 || reach > 38) continue;
        if (!laneClear(m, v.side, p.pos, aim, 1.5f, false)) continue;

        // These two fields send the runner: aiControl steers him to `oneTwoTarget` while
        // `oneTwoRun` lasts, in place of his usual place in the shape.
        q.oneTwoRun = 1.6f;
        q.oneTwoTarget = aim;
        const V2 dir = rotate(normalize(aim - p.pos), (100 - p.passing) / 100 * (2 * drawR() - 1) * 0.08f);
        // The speed grows with the root of the distance because roll() brakes the ball mostly at a
        // steady rate set by `ballRoll`. With `ballRoll` 1 and 20 m it is about 13 + 2 = 15.
        const float speed = clampf(std::sqrt(m.ballRoll * 8.4f * reach) + 2, 10, 24);
        // Raised for this kick alone; left on, it would still be set at the next one.
        m.passKick = true;
        m.kickBall(v.slot, dir, speed, 0, false, true);
        m.passKick = false;
        // Even this message draws from R, so changing its condition shifts all later draws.
        if (v.d > 0.5f && drawR() < 0.5f)
            m.say("Passe en profondeur de " + m.playerName(v.slot) + " pour " + m.playerName(i) + " !", 2.2f, false);
        return true;
    }
    return false;
}

bool tryCross(Match& m, const CarrierView& v) {
    const MPlayer& p = m.players[v.slot];
    if (v.d <= p.role.crossDepth || v.ax <= 17 || drawR() >= 0.55f) return false;
    int best = -1;
    float bestScore = 0;
    for (int s = 0; s < 11; ++s) {
        const int i = v.side * 11 + s;
        const MPlayer& q = m.players[i];
        if (i == v.slot || !q.onPitch || m.progress(v.side, q.pos) <= 0.8f || std::fabs(q.pos.x - 34) >= 12) continue;
        // The lowest score wins. The draw can outweigh the position: 2 m off centre with 0.9
        // scores 7.4 and loses to 6 m off with 0.1, which scores 6.6.
        const float score = std::fabs(q.pos.x - 34) + 6 * drawR();
        if (best < 0 || score < bestScore) {
            best = i;
            bestScore = score;
        }
    }
    if (best >= 0) {
        m.passTo(v.slot, best, true);
        return true;
    }
    // With nobody to aim at he still crosses, to a spot 9 m in front of the goal and up to 5 m off
    // centre.
    const V2 to = {34 + 10 * drawR() - 5, v.goal.y - 9.0f * m.attackDir[v.side]};
    const float dist = distance(to, p.pos);
    const float speed = clampf(0.62f * dist + 6, 10, 24);
    // The lift is half of ball.cpp's gravity of 10.8 times the flight time, so the ball lands near
    // the target, drag aside. Over 30 m at speed 24 that is 1.25 s and a lift of 6.75.
    m.kickBall(v.slot, to - p.pos, speed, dist * 5.4f / speed, false, true);
    return true;
}

// No draw guards this choice: once it is reached, an opponent within 4 m in the own box means a
// clearance.
bool tryClearance(Match& m, const CarrierView& v) {
    const MPlayer& p = m.players[v.slot];
    if (!m.inOwnBox(v.side, p.pos) || nearestDistance(m, 1 - v.side, p.pos) >= 4) return false;
    const float across = 0.2f + 0.6f * drawR();
    // The width is mirrored with the direction of attack, so a given draw means the same clearance
    // at either end.
    const float x = m.attackDir[v.side] >= 0 ? PITCH_WIDTH * (1 - across) : PITCH_WIDTH * across;
    const V2 to = {x, m.attackDir[v.side] >= 0 ? 63.0f : 42.0f};
    m.kickBall(v.slot, to - p.pos, 24, 9, false, !p.isKeeper);
    return true;
}

// Three stages: score each mate, compare the best with a bar that depends on pressure, then draw.
// Failing at any of them returns false and he dribbles on.
bool tryPass(Match& m, const CarrierView& v) {
    const MPlayer& p = m.players[v.slot];
    const int tempo = instruction(m, v.side, TACTIC_TEMPO);
    const int style = instruction(m, v.side, TACTIC_PASS_STYLE);
    const float g = lastLine(m, v.side);
    int best = -1;
    float bestScore = 0;
    bool bestLofted = false;
    for (int s = 0; s < 11; ++s) {
        const int i = v.side * 11 + s;
        const MPlayer& q = m.players[i];
        if (i == v.slot || !q.onPitch || q.action == 2) continue;
        const float dist = distance(q.pos, p.pos);
        if (dist < 5 || dist > 42) continue;
        const float depth = m.progress(v.side, q.pos);
        const float space = nearestDistance(m, 1 - v.side, q.pos);
        const bool blocked = !laneClear(m, v.side, p.pos, q.pos, 1.6f, false);
        // At tempo 1 and risk 1, a mate 0.2 further up, 20 m away with 6 m of room, scores 9 + 7.2
        // - 1.6 = 14.6.
        float score = (5 * tempo + 40) * (depth - v.d) * p.role.riskMul + 1.2f * std::min(space, 8.0f) - 0.08f * dist;
        if (blocked) score -= 12;
        if (q.isKeeper) score -= 15;
        if (style == 0) score -= 0.25f * std::max(dist - 20, 0.0f);
        if (style == 2) score += 0.1f * std::min(dist, 35.0f);
        if (depth > g && depth > 0.5f && depth > v.d) score -= 30;   // he would be offside
        // A blocked mate who is far enough and free can be reached over the top, which leaves a
        // penalty of 4 instead of 12.
        const bool lofted = blocked && dist > 15 && space > 4;
        if (lofted) score += 8;
        if (best < 0 || score > bestScore) {
            best = i;
            bestScore = score;
            bestLofted = lofted;
        }
    }
    if (best < 0) return false;
    // The closer the marker, the lower the bar: under 2.2 m even a poor pass will do, while with 5
    // m of room it takes a score above about 14.
    const float z = v.I < 2.2f ? -6.0f : v.I < 5 ? 6.0f : 14.0f;
    if (bestScore <= (1 - tempo) * 1.5f + z + p.role.holdBall) return false;
    static const float TEMPO_PASS[] = {1.1f, 1.0f, 1.2f};
    float q = (v.I < 3 ? 0.9f : 0.45f) / p.role.dribbleMul * TEMPO_PASS[tempo];
    if (v.I < 3 && p.composure > 70) q *= 0.92f;
    // The cap leaves at least a 3% chance of keeping the ball, however hard he is pressed.
    if (drawR() >= std::min(q, 0.97f)) return false;
    m.passTo(v.slot, best, bestLofted);
    return true;
}

// The give-and-go: the ball back to the partner who played it and ran on,
// when his lane is clear and he is further upfield.
bool tryReturnPass(Match& m, int slot, const CarrierView& v) {
    // aiCarrier asks this on every step, not only at decision instants, so a failed 0.8 draw is
    // tried again on the next step while the window lasts.
    MPlayer& p = m.players[slot];
    const int partner = p.oneTwoFrom;
    if (p.oneTwoWindow <= 0 || !validSlot(partner)) return false;
    const MPlayer& q = m.players[partner];
    if (!q.onPitch || q.team != p.team || q.oneTwoRun <= 0) return false;
    for (int s = 0; s < 11; ++s) {
        const MPlayer& o = m.players[(1 - v.side) * 11 + s];
        if (o.onPitch && (segmentDistance(o.pos, p.pos, q.pos) < 1.3f || distance(o.pos, q.pos) < 2.2f)) return false;
    }
    if (m.progress(v.side, q.pos) <= v.d + 0.03f || distance(p.pos, q.pos) >= 20 || drawR() >= 0.8f) return false;
    // Closed before the pass so that one give-and-go is returned only once.
    p.oneTwoWindow = 0;
    m.passTo(slot, partner, false);
    if (v.d > 0.55f)
        m.say("Une-deux entre " + m.playerName(partner) + " et " + m.playerName(slot) + " !", 2.2f, false);
    return true;
}

// Dribbling on toward goal, around an opponent in the way, away from the touchlines.
void dribble(Match& m, int slot, float dt) {
    MPlayer& p = m.players[slot];
    V2 n = normalize(m.goalCenter(p.team) - p.pos);
    int nearest = -1;
    // Starting at 5 ignores opponents 5 m away or more.
    float nearestDist = 5;
    for (int s = 0; s < 11; ++s) {
        const int o = (1 - (p.team & 1)) * 11 + s;
        if (!m.players[o].onPitch) continue;
        const float d = distance(m.players[o].pos, p.pos);
        if (d < nearestDist) {
            nearest = o;
            nearestDist = d;
        }
    }
    if (nearest >= 0) {
        const V2 o = normalize(p.pos - m.players[nearest].pos);
        // `o` points from the opponent to him, so the negated dot is large when the opponent
        // stands ahead. He then veers about 42 degrees, to a side fixed by his slot's parity;
        // otherwise he edges away while going on.
        if (-dot(n, o) > 0.2f) {
            const float side = p.slot % 2 == 1 ? 1.0f : -1.0f;
            n = normalize(n + 0.9f * side * V2{-o.y, o.x});
        } else {
            n = normalize(0.5f * o + 0.7f * n);
        }
    }
    // Forces the heading inward near a touchline, whatever the dodge above chose.
    if (p.pos.x < 3) n.x = std::fabs(n.x) + 0.3f;
    else if (p.pos.x > 65) n.x = -0.3f - std::fabs(n.x);
    stepToward(p.vel, n * (0.84f * runSpeed(p)), 24 * dt);
    // The cap at 1 stops a long step from turning him past the new heading.
    const V2 face = normalize(p.facing + (n - p.facing) * std::min(8 * dt, 1.0f));
    if (dot(face, face) > 0) p.facing = face;
}

}  // namespace

void Match::aiCarrier(int slot, float dt) {
    if (!validSlot(slot) || ballOwner != slot) return;
    const MPlayer& p = players[slot];
    CarrierView v;
    v.slot = slot;
    v.side = p.team & 1;
    v.goal = goalCenter(v.side);
    v.L = distance(p.pos, v.goal);
    v.ax = std::fabs(p.pos.x - 34);
    v.d = progress(v.side, p.pos);
    v.I = nearestDistance(*this, 1 - v.side, p.pos);

    // Comes before the timer, so a return pass need not wait for the next decision.
    if (tryReturnPass(*this, slot, v)) return;
    MPlayer& carrier = players[slot];
    carrier.decisionTimer -= dt;
    if (carrier.decisionTimer <= 0) {
        carrier.decisionTimer = 0.15f + 0.15f * drawR();
        // The short-circuit makes this order both the preference and the draw order; each kick
        // ends the step, since he no longer needs to dribble.
        if (tryShot(*this, v) || tryCutBack(*this, v) || tryThroughBall(*this, v) || tryCross(*this, v) ||
            tryClearance(*this, v) || tryPass(*this, v))
            return;
    }
    dribble(*this, slot, dt);
}
