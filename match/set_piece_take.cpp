// Taking set pieces: the walk-in to the places of beginSetPiece, the ready
// state with the ball held, a human taker's aim, spin and charge (both
// control styles), a human keeper's dive at a penalty, the computer taker of
// every kind, and the three ways the ball is played: an ordinary delivery, a
// strike (free kicks and penalties, with the penalty's error model and the
// keeper's dive) and a lofted free kick over the wall.
#include <cmath>

#include "club/extensions/supporters.h"
#include "match/match_internal.h"
#include "world/text.h"

namespace {

// Used to reckon flight times and the lift of a penalty. Those sums come out right only while the
// ball falls at this same rate.
constexpr float GRAVITY = 10.8f;

// Who takes the restart and how: the taker, the human record steering him
// (-1 the computer) and the geometry of the goal his side attacks.
struct Restart {
    // Holds a reference to the match and is rebuilt on each ready step, so it keeps nothing from
    // one step to the next. Lasting state belongs in the match or the player.
    Match& m;
    int taker;
    int k;          // controller of the taker's side, -1 none
    int side;       // S
    float line;     // L, the goal line S attacks
    float into;     // sigma, into the pitch from L
    V2 goal;        // G

    MPlayer& t() { return m.players[taker]; }
    bool human() const { return k >= 0; }
    // Open play resumes the moment the ball is played.
    void toPlay() {
        m.phase = Match::Play;
        m.phaseTime = 0;
    }
    // Lets a caller see that a kick has just been played through toPlay, so the same step doesn't
    // play a second one.
    bool stillSetPiece() const { return m.phase == Match::SetPiece; }
};

// A dead zone of 0.1, compared as squares to spare a root.
bool pushed(V2 stick) { return stick.x * stick.x + stick.y * stick.y > 0.01f; }

// Distance from p to the nearest player of `side` on the pitch; a large value with none.
float nearestOpponent(const Match& m, int side, V2 p) {
    float best = 1e9f;
    for (int i = side * 11; i < side * 11 + 11; ++i)
        if (m.players[i].onPitch) best = std::min(best, distance(m.players[i].pos, p));
    return best;
}

// The first record bound to `side`, unless the side's humans may steer only
// another player than `slot`; -1 none.
int recordFor(const Match& m, int side, int slot) {
    if (side != 0 && side != 1) return -1;
    // When the side is tied to one squad player, its human record counts only if the slot asked
    // about holds him. Otherwise the computer acts for the others, even at a penalty.
    const int fixed = m.setup.lifePlayer[side];
    if (fixed >= 0 && (!validSlot(slot) || m.players[slot].squadIndex != fixed)) return -1;
    for (int k = 0; k < NUM_CONTROLLERS; ++k)
        if (m.setup.control[k] == side) return k;
    return -1;
}

// Target fractions of a long kick up the pitch, mirrored for the side's direction.
V2 teamFrameAim(const Match& m, int side, float fx, float fy) {
    // The same half-turn mirroring as in placeKickOff, so fy counts from the side's own goal line.
    if (m.attackDir[side] < 0) fy = 1 - fy;
    else fx = 1 - fx;
    return {PITCH_WIDTH * fx, PITCH_LENGTH * fy};
}

// B. The ordinary delivery, short or long, along spDir.
void deliverRestart(Restart& r, bool longBall) {
    Match& m = r.m;
    MPlayer& t = r.t();
    const int kind = m.spKind;
    const bool human = r.human();
    const V2 stick = human ? V2{m.input[r.k].x, m.input[r.k].y} : V2{};
    if (kind == Match::KickOff) {
        const int receiver = m.bestPassTarget(r.taker, pushed(stick) ? stick : V2{}, false, 25);
        if (receiver >= 0) m.passTo(r.taker, receiver, false);
        else m.kickBall(r.taker, m.spDir, 10, 0, human, true);
    } else if (kind == Match::ThrowIn) {
        const int receiver = m.bestPassTarget(r.taker, m.spDir, longBall, longBall ? 30.0f : 20.0f);
        // The throw leads a moving receiver by 0.4 s of his run. With nobody found it goes a fixed
        // 16 or 10 m along the aim.
        V2 a = receiver >= 0 ? m.players[receiver].pos + 0.4f * m.players[receiver].vel - m.ballPos
                             : m.spDir * (longBall ? 16.0f : 10.0f);
        const float inward = m.spSpot.x < 34 ? 1.0f : -1.0f;
        // The ball has to travel at least 1.2 m into the pitch. An aim pointing out by 3 m is
        // turned to 3 m inward, and the part along the touchline is kept.
        if (a.x * inward < 1.2f) a.x = inward * std::max(1.2f, std::fabs(a.x));
        const float e = std::min(length(a), longBall ? 22.0f : 16.0f);
        const float lift = 0.06f * e + 2.6f;
        // Speed is distance over time in the air. For 5 m the lift is 2.9, the flight 0.54 s and
        // the speed about 8.6. The clamp stops long throws from becoming too fast.
        const float speed = clampf(0.92f * e / (2 * lift / GRAVITY), 5, 17);
        m.kickBall(r.taker, a, speed, lift, human, false);
        // Ends action 5, which updateSetPiece gave the thrower when he became ready.
        t.action = 0;
    } else if (kind == Match::Corner && human && std::fabs(m.spCurl) > 0.02f) {
        // A corner with dialled spin goes exactly where the player aims, without looking for a
        // receiver. The spin is written after the kick so that it is the value left standing.
        m.kickBall(r.taker, m.spDir, longBall ? 20.0f : 15.0f, longBall ? 6.5f : 0.6f, true, false);
        m.ballSpin = 5.5f * m.spCurl;
    } else if (longBall) {
        const int receiver = m.bestPassTarget(r.taker, m.spDir, true, 55);
        if (receiver >= 0) m.passTo(r.taker, receiver, true);
        else m.kickBall(r.taker, m.spDir, 20, 8, human, true);
    } else {
        const int receiver = m.bestPassTarget(r.taker, m.spDir, false, 30);
        if (receiver >= 0) m.passTo(r.taker, receiver, false);
        else m.kickBall(r.taker, m.spDir, 16, 0.5f, human, true);
    }
    // Nobody can be offside straight from these three restarts, so the offside state is reset
    // after the kick.
    if (kind == Match::ThrowIn || kind == Match::Corner || kind == Match::GoalKick) m.offsideReset(7);
    t.cooldown = kind == Match::ThrowIn ? 0.8f : 0.35f;
    m.handBan = !t.isKeeper;
    r.toPlay();
}

// Crowd pressure and the taker's stress under it, for a penalty.
float penaltyPressure(const Match& m, int side) { return supporterPenaltyPressure(m.setup, side); }
float penaltyStress(const Match& m, const MPlayer& t) { return m.setup.personality ? t.stressMul : 1.0f; }

// C. A struck free kick (with the wall's jump) or a penalty with its error
// model and the keeper's dive.
void strikeRestart(Restart& r, V2 direction, float power) {
    Match& m = r.m;
    MPlayer& t = r.t();
    const bool human = r.human();
    const int o = 1 - r.side;
    if (m.spKind != Match::Penalty && m.spKind != Match::ShootoutKick) {
        // Power from 0 to 1 gives speeds of 18 to 32 and lifts of 0.6 to 3.8.
        m.kickBall(r.taker, direction, 14 * power + 18, 3.2f * power + 0.6f, human, true, KickAim::Shot);
        if (std::fabs(m.spCurl) > 0.02f) m.ballSpin = 6.5f * m.spCurl;
        for (int i = o * 11 + 1; i < o * 11 + 11; ++i) {
            MPlayer& p = m.players[i];
            if (!p.onPitch) continue;
            const float d = distance(p.pos, m.spSpot);
            // This band catches the wall, set up at 9.15 m, but also any other opponent standing
            // at that distance. Each jumps with a chance of 0.8.
            if (d < 8 || d > 10.5f) continue;
            if (drawR() < 0.8f) {
                p.action = 9;
                p.actionTime = 0;
                p.z = 0.2f;
                p.vz = 3.0f;
            }
        }
        r.toPlay();
        return;
    }
    // Skill as a share of 1: shooting 80 and composure 70 give 0.76. The factors 1.2 - q and 1.3 -
    // q below keep some error even for a perfect taker.
    const float q = (0.6f * t.shooting + 0.4f * t.composure) / 100;
    // Nerves in a shoot-out start higher and grow by 0.01 with each kick taken by either side, up
    // to 0.35 after ten.
    const float b = m.spKind == Match::Penalty
                        ? 0.15f
                        : 0.25f + 0.01f * std::min(10, m.shootKicks[0] + m.shootKicks[1]);
    const float pressure = penaltyPressure(m, r.side);
    const float stress = penaltyStress(m, t);
    // Height at the goal line, then the direction's error.
    float h0 = 1.5f * power + 0.1f + (1 + 0.02f * pressure) * (1.2f - q) * (0.7f * drawR() - 0.35f);
    // Hitting too hard lifts the ball. At full power with q = 0.76 this adds between about 0.4 and
    // 1.6 m to a base near 1.6 m, enough to clear the bar.
    if (power > 0.75f) h0 += (power - 0.75f) * (9 * drawR() + 3) * (1.3f - q);
    const float h = std::max(0.05f, h0 + (1 - q) * 1.2f * drawR() * b);
    const V2 dir = rotate(normalize(direction), (2 * drawR() - 1) * (0.05f * b * stress + 0.02f) * (1.3f - q));
    // The floor of 6 m keeps the flight time from shrinking toward zero in the division below.
    const float dg = std::max(6.0f, distance(r.goal, m.ballPos));
    const float speed = 13 * power + 17;
    const float tf = dg / speed;
    // Solves the fall equation for the upward speed that brings the ball to height h at the goal.
    // From 11 m at power 0.5 the speed is 23.5, the flight 0.468 s and, for h = 0.85, the lift
    // about 4.34.
    const float lift = (0.5f * GRAVITY * tf * tf + h) / tf;
    m.kickBall(r.taker, dir, speed, lift, human, true, KickAim::Shot);

    const int keeper = o * 11;
    m.penaltyKeeper = keeper;
    MPlayer& gk = m.players[keeper];
    if (gk.onPitch) {
        int dive;
        // A human keeper's dive was stored by updateSetPiece earlier in this step. If he pushed
        // nothing it is 0, and he stays in the middle.
        if (recordFor(m, o, keeper) >= 0) {
            dive = m.diveChoice;
        } else if (drawR() < gk.keeping / 2000 + 0.08f) {   // he reads the kick
            // Where the ball will be after 11 m, measured from the goal's centre and including the
            // taker's error. Within 0.9 m he stays put. Keeping 80 gives a chance of 0.12 to read
            // it like this.
            const float x = 11 * dir.x + m.ballPos.x - 34;
            dive = std::fabs(x) < 0.9f ? 0 : (x < 0 ? -1 : 1);
        } else {
            // Otherwise he guesses: 42% each way and 16% staying in the middle.
            const float g = drawR();
            dive = g < 0.42f ? -1 : g < 0.84f ? 1 : 0;
        }
        if (dive != 0) {
            gk.action = 3;
            gk.actionTime = 0;
            gk.shortDive = false;
            // The better the keeper, the faster he dives: keeping 70 gives 4.1 m/s.
            gk.vel = {dive * (gk.keeping / 70 + 3.1f), 0};
        }
    }
    r.toPlay();
}

// D. The free kick lofted over the wall.
void loftRestart(Restart& r, float power) {
    Match& m = r.m;
    MPlayer& t = r.t();
    // The charge is cleared first, so it doesn't carry over into open play. Power 0 to 1 then
    // gives speeds of 11 to 21 with lifts of 6.2 to 10.
    t.kickCharging = false;
    t.kickCharge = 0;
    t.kickKind = 0;
    m.kickBall(r.taker, m.spDir, 10 * power + 11, 3.8f * power + 6.2f, r.human(), true);
    if (std::fabs(m.spCurl) > 0.02f) m.ballSpin = 5.0f * m.spCurl;
    t.cooldown = 0.35f;
    m.handBan = !t.isKeeper;
    r.toPlay();
}

// The computer's penalty run-up (every ready step) and the keeper's sway on his line.
void penaltyRunUp(Restart& r, float walkIn, float extra, float dt, bool humanKeeper) {
    Match& m = r.m;
    MPlayer& t = r.t();
    // Runs from 0 to 1 over the same wait that computerTaker uses, so the taker reaches the ball
    // on the step he strikes. Change the two together.
    const float run = clampf((m.spTime - walkIn) / (0.9f + extra), 0, 1);
    const V2 d = m.spDir;
    const V2 start = m.spSpot - 2.4f * d + 0.6f * V2{-d.y, d.x};
    if (run < 0.35f) {
        t.pos = start;
        t.vel = {};
    } else {
        // He stands for the first 35% of the run, then moves evenly from 2.4 m behind and 0.6 m
        // beside the ball to 0.5 m behind it. His position is set directly; the velocity isn't
        // used to move him here, but counts toward the distance run.
        const float f = (run - 0.35f) / 0.65f;
        t.pos = start + f * ((m.spSpot - 0.5f * d) - start);
        t.vel = 1.2f * (m.spSpot - start);
    }
    t.distanceRun += length(t.vel) * dt;
    t.facing = d;
    MPlayer& gk = m.players[(1 - r.side) * 11];
    // The computer keeper sways up to 0.35 m either side of the centre, about once every 0.9 s. A
    // human keeper, or one already in another action, is left alone.
    if (gk.onPitch && gk.action == 0 && !humanKeeper) {
        gk.pos.x = 34 + 0.35f * std::sin(7 * m.spTime);
        gk.distanceRun += 3 * dt;
    }
}

void computerKickOff(Restart& r) {
    Match& m = r.m;
    int near = -1;
    float nearD = 0;
    for (int i = r.side * 11 + 1; i < r.side * 11 + 11; ++i) {
        if (i == r.taker || !m.players[i].onPitch) continue;
        const float d = distance(m.players[i].pos, m.spSpot);
        if (near < 0 || d < nearD) near = i, nearD = d;
    }
    int to = near >= 0 && nearD < 9 ? near : -1;
    if (to < 0) {
        float best = 0;
        for (int i = r.side * 11 + 1; i < r.side * 11 + 11; ++i) {
            const MPlayer& p = m.players[i];
            if (i == r.taker || !p.onPitch || p.line != 2) continue;
            const float gap = std::fabs(distance(p.pos, m.spSpot) - 12);
            if (to < 0 || gap < best) to = i, best = gap;
        }
    }
    if (to >= 0) m.passTo(r.taker, to, false);
    else m.kickBall(r.taker, normalize(m.ownGoal(r.side) - m.spSpot), 9, 0, false, true);
    r.toPlay();
}

void computerThrowIn(Restart& r) {
    Match& m = r.m;
    const float inward = m.spSpot.x < 34 ? 1.0f : -1.0f;
    const float p = m.progress(r.side, m.spSpot);
    int best = -1;
    float bestScore = 0;
    for (int i = r.side * 11 + 1; i < r.side * 11 + 11; ++i) {
        const MPlayer& q = m.players[i];
        if (i == r.taker || !q.onPitch) continue;
        const float d = distance(q.pos, m.spSpot);
        // Leaves out team-mates too near, too far, or less than 1 m further into the pitch than
        // the thrower.
        if (d < 4 || d > 18 || (q.pos.x - m.spSpot.x) * inward < 1) continue;
        // Rewards ground gained and a free receiver, with space counted up to 6 m. A progress gain
        // of 0.1, an opponent at 5 m and a 10 m throw score 1 + 7.5 - 2 = 6.5.
        const float score = 10 * (m.progress(r.side, q.pos) - p) +
                            1.5f * std::min(6.0f, nearestOpponent(m, 1 - r.side, q.pos)) - 0.2f * d;
        if (best < 0 || score > bestScore) best = i, bestScore = score;
    }
    if (p > 0.8f && drawR() < 0.35f) {   // a long throw into the box
        MPlayer& t = r.t();
        // Aims 4 m to the thrower's side of the goal's centre and 7 m out. The fixed lift of 4.2
        // stays in the air 0.78 s, so a 14 m throw leaves at 18.
        const V2 a = V2{34 - 4 * inward, r.line + 7 * r.into} - m.ballPos;
        const float e = std::min(length(a), 24.0f);
        m.kickBall(r.taker, a, clampf(e / (2 * 4.2f / GRAVITY), 8, 19), 4.2f, false, false);
        t.action = 0;
        t.cooldown = 0.8f;
        m.handBan = true;
        m.offsideReset(7);
        r.toPlay();
        m.say("Longue touche dans la surface !", 2.0f, false);
        return;
    }
    // Only the aim is handed on: deliverRestart looks for a receiver again along it and may settle
    // on another. With nobody suitable the throw goes infield and a little forward.
    m.spDir = best >= 0 ? normalize(m.players[best].pos - m.spSpot)
                        : normalize(V2{inward, 0.4f * static_cast<float>(m.attackDir[r.side])});
    deliverRestart(r, false);
}

void computerCorner(Restart& r) {
    Match& m = r.m;
    MPlayer& t = r.t();
    const float s = m.spSpot.x < 34 ? -1.0f : 1.0f;
    // One draw picks the plan: 33% near post, 30% far post, 27% the middle and 10% short. A short
    // corner with nobody within 13 m falls back on the ball to the middle.
    const float u = drawR();
    V2 q;
    float c = s;
    if (u < 0.33f) {
        q = {34 + 2.6f * s, r.line + 5 * r.into};
    } else if (u < 0.63f) {
        q = {34 - 3.4f * s, r.line + 6.5f * r.into};
        c = -s;
    } else {
        q = {34, r.line + 10.5f * r.into};
        if (u >= 0.9f) {   // played short to the nearest team-mate within 13 m
            int near = -1;
            float nearD = 0;
            for (int i = r.side * 11 + 1; i < r.side * 11 + 11; ++i) {
                if (i == r.taker || !m.players[i].onPitch) continue;
                const float d = distance(m.players[i].pos, m.spSpot);
                if (d <= 13 && (near < 0 || d < nearD)) near = i, nearD = d;
            }
            if (near >= 0) {
                m.passTo(r.taker, near, false);
                t.cooldown = 0.35f;
                m.handBan = false;
                m.offsideReset(7);
                r.toPlay();
                m.say("Corner joué à deux.", 2.0f, false);
                return;
            }
        }
    }
    int receiver = -1;
    float bestScore = 0;
    for (int i = r.side * 11 + 1; i < r.side * 11 + 11; ++i) {
        const MPlayer& p = m.players[i];
        if (i == r.taker || !p.onPitch) continue;
        const float d = distance(p.pos, q);
        // Only team-mates within 9 m of the chosen zone are considered. Heading and space count
        // for them, and a draw varies who is picked.
        if (d > 9) continue;
        const float score =
            1.5f * drawR() - 0.6f * d + 0.05f * p.heading + 1.2f * std::min(3.0f, nearestOpponent(m, 1 - r.side, p.pos));
        if (receiver < 0 || score > bestScore) receiver = i, bestScore = score;
    }
    if (receiver < 0) {
        m.spDir = normalize(q - m.spSpot);
        deliverRestart(r, true);
        return;
    }
    // The ball is sent halfway between the zone and the receiver, so he has to move onto it. From
    // 34 m the lift is 9.48, and the speed of 27.7 is cut to 26.
    const V2 a = 0.5f * (q + m.players[receiver].pos) - m.ballPos;
    const float e = length(a);
    m.kickBall(r.taker, a, clampf(0.55f * e + 9, 16, 26), clampf(0.22f * e + 2, 6, 10), false, true);
    // The far-post ball curls the opposite way, and the sign follows the direction of attack so
    // that both ends mirror each other. Half the corners get the weaker spin.
    m.ballSpin = c * (m.attackDir[r.side] == -1 ? 2.5f : -2.5f) * (drawR() < 0.5f ? 1.0f : 0.4f);
    t.cooldown = 0.35f;
    m.handBan = false;
    m.offsideReset(7);
    r.toPlay();
}

void computerGoalKick(Restart& r) {
    Match& m = r.m;
    bool shortOption = false;
    for (int i = r.side * 11 + 1; i < r.side * 11 + 11 && !shortOption; ++i) {
        const MPlayer& p = m.players[i];
        // A short kick needs a team-mate within 25 m who has no opponent within 13 m. Even then it
        // is chosen 30% of the time.
        if (p.onPitch && distance(p.pos, m.spSpot) <= 25 && nearestOpponent(m, 1 - r.side, p.pos) > 13)
            shortOption = true;
    }
    const float fy = 0.6f + 0.12f * drawR();
    const float fx = 0.25f + 0.5f * drawR();
    // The aim points upfield for short kicks too, since deliverRestart searches along it.
    m.spDir = normalize(teamFrameAim(m, r.side, fx, fy) - m.spSpot);
    const bool shortKick = shortOption && drawR() < 0.3f;
    deliverRestart(r, !shortKick);
}

void computerFreeKick(Restart& r) {
    Match& m = r.m;
    MPlayer& t = r.t();
    if (t.isKeeper) {   // a keeper's free kick goes long up the pitch
        const float fy = 0.5f + 0.12f * drawR();
        const float fx = 0.2f + 0.6f * drawR();
        const V2 aim = teamFrameAim(m, r.side, fx, fy) - m.spSpot;
        const float speed = 24 + 4 * drawR();
        const float lift = 8 + 2 * drawR();
        m.kickBall(r.taker, aim, speed, lift, false, true);
        m.handBan = false;
        r.toPlay();
        return;
    }
    const float p = m.progress(r.side, m.spSpot);
    const float dg = distance(r.goal, m.spSpot);
    const float across = std::fabs(m.spSpot.x - 34);
    // Far forward but wide, distant or after an offside, the kick is crossed to someone within 12
    // m of a point 9 m in front of goal. If nobody is there, the code goes on to the shot and the
    // plain delivery below.
    if (p > 0.68f && (m.spKind == Match::OffsideFreeKick || across > 18 || dg > 30)) {   // a cross
        const V2 zone = {34, r.line + 9 * r.into};
        int receiver = -1;
        float bestScore = 0;
        for (int i = r.side * 11 + 1; i < r.side * 11 + 11; ++i) {
            const MPlayer& q = m.players[i];
            if (i == r.taker || !q.onPitch) continue;
            const float d = distance(q.pos, zone);
            if (d > 12) continue;
            const float score = 1.5f * drawR() + 0.05f * q.heading - 0.4f * d;
            if (receiver < 0 || score > bestScore) receiver = i, bestScore = score;
        }
        if (receiver >= 0) {
            m.passTo(r.taker, receiver, true);
            t.cooldown = 0.35f;
            m.handBan = false;
            r.toPlay();
            return;
        }
    }
    if (m.spKind == Match::FreeKick && dg < 30 && across < 20 && drawR() < 0.7f) {   // straight at goal
        const float inward = m.spSpot.x < 34 ? 1.0f : -1.0f;
        const float dir = static_cast<float>(m.attackDir[r.side]);
        // Aims 2.5 m past the goal's centre on the side away from the ball, then turns the aim by
        // 0.08 rad. This turn and the spin below take their sign from the same product, so they
        // must change together.
        const V2 aim = rotate(normalize(V2{34 + 2.5f * inward, r.line} - m.spSpot), 0.08f * inward * dir);
        m.kickBall(r.taker, aim, 23, 3.4f + 0.02f * dg, false, true, KickAim::Shot);
        m.ballSpin = 3.5f * inward * dir;
        r.toPlay();
        return;
    }
    deliverRestart(r, p > 0.5f);
}

void computerPenalty(Restart& r) {
    Match& m = r.m;
    MPlayer& t = r.t();
    const float pressure = penaltyPressure(m, r.side);
    const float stress = penaltyStress(m, t);
    // All five draws are made at once, so each penalty uses the same number here whichever branch
    // follows.
    const float u1 = drawR(), u2 = drawR(), u3 = drawR(), u4 = drawR(), u5 = drawR();
    const float side = u1 < 0.5f ? -1.0f : 1.0f;
    // Sideways error in metres at the goal line: with shooting 80, no pressure and normal stress
    // it is at most 0.5.
    const float error = (2 * u4 - 1) * (1 + 0.02f * pressure) * (100 - t.shooting) / 100 * stress * 2.5f;
    float aimX, power;
    if (u2 < 0.15f) {   // down the middle
        aimX = 34 + error;
        power = 0.55f + 0.35f * u5;
    } else {
        // Placed 1.8 to 3.3 m from the centre before the error is added, so a weak shooter can
        // miss the goal. Better shooters stop at power 0.85, while others can reach 1, deeper into
        // the range where strikeRestart lifts the ball.
        aimX = 34 + side * (1.8f + 1.5f * u3) + error;
        power = 0.45f + u5 * (t.shooting > 75 ? 0.4f : 0.55f);
    }
    // A skilled and calm taker chips it 5% of the time. This replaces the aim and power chosen
    // above, error included.
    if (t.shooting > 80 && t.composure > 70 && drawR() < 0.05f) {
        m.say(m.playerName(r.taker) + " tente un tir piqué !", 2.5f, true);
        aimX = 34;
        power = 0.22f;
    }
    strikeRestart(r, normalize(V2{aimX, r.line} - m.spSpot), power);
}

// A.8: the computer taker, once his waiting time is over.
void computerTaker(Restart& r, float walkIn, float dt, bool humanKeeper) {
    Match& m = r.m;
    const int kind = m.spKind;
    const float wait = kind == Match::KickOff ? 0.6f : 0.9f;
    const float extra = kind == Match::ShootoutKick ? 1.2f : 0.0f;
    const bool penalty = kind == Match::Penalty || kind == Match::ShootoutKick;
    // Called before the waiting test because the run-up has to move on every step of the wait.
    if (penalty) penaltyRunUp(r, walkIn, extra, dt, humanKeeper);
    // Counted from the start of the set piece: a penalty is struck after 2 s, a shoot-out kick
    // after 5.1 s.
    if (m.spTime < walkIn + wait + extra) return;
    switch (kind) {
        case Match::KickOff: computerKickOff(r); break;
        case Match::ThrowIn: computerThrowIn(r); break;
        case Match::Corner: computerCorner(r); break;
        case Match::GoalKick: computerGoalKick(r); break;
        case Match::FreeKick:
        case Match::OffsideFreeKick: computerFreeKick(r); break;
        case Match::Penalty:
        case Match::ShootoutKick: computerPenalty(r); break;
        default: r.toPlay(); break;
    }
}

// A.9.5: a free kick or a penalty charged with the kick key (and, at a free
// kick, lofted with the cross key).
void humanCharge(Restart& r, float dt) {
    Match& m = r.m;
    MPlayer& t = r.t();
    const Controls& c = m.input[r.k];
    const bool classic = !m.setup.altControls;
    const bool freeKick = m.spKind == Match::FreeKick;
    const float full = freeKick ? 0.9f : 0.6f;
    const bool kickHeld = classic ? c.passHeld : c.shootHeld;
    const bool kickReleased = classic ? c.passReleased : c.shootReleased;
    if (kickHeld && (!t.kickCharging || t.kickKind == 0)) {
        t.kickCharging = true;
        t.kickKind = 0;
        t.kickCharge += dt;
        if (t.kickCharge > full) strikeRestart(r, m.spDir, 1.0f);
    } else if (kickReleased && t.kickCharging && t.kickKind == 0) {
        // With the classic keys a tap under 0.15 s is a short pass. Otherwise power is the share
        // of the full time: 0.45 s of 0.9 gives 0.5.
        if (freeKick && classic && t.kickCharge < 0.15f) deliverRestart(r, false);
        else strikeRestart(r, m.spDir, clampf(t.kickCharge / full, 0.15f, 1));
    }
    // Stops penalties here, and also a free kick already struck above; without the phase check a
    // second key could play the ball again.
    if (!freeKick || !r.stillSetPiece()) return;
    const bool crossHeld = classic ? c.shootHeld : c.lobHeld;
    const bool crossReleased = classic ? c.shootReleased : c.lobReleased;
    if (crossHeld && ((!t.kickCharging && !kickHeld) || (t.kickCharging && t.kickKind == 1))) {
        t.kickCharging = true;
        t.kickKind = 1;
        t.kickCharge += dt;
        if (t.kickCharge > 0.9f) loftRestart(r, 1.0f);
    } else if (crossReleased && t.kickCharging && t.kickKind == 1) {
        // A tap under 0.12 s becomes a long delivery instead of a loft.
        if (t.kickCharge < 0.12f) deliverRestart(r, true);
        else loftRestart(r, clampf(t.kickCharge / 0.9f, 0.15f, 1));
    }
    if (classic || !r.stillSetPiece()) return;
    if (c.passPressed) deliverRestart(r, false);
    else if (c.throughPressed) deliverRestart(r, true);
}

// A.9: the human taker aims, dials spin and plays the restart.
void humanTaker(Restart& r, float dt) {
    Match& m = r.m;
    MPlayer& t = r.t();
    // One record steers one player, so anyone else it held is released and loses his charge before
    // the taker is bound to it.
    for (int i = 0; i < NUM_SLOTS; ++i) {
        if (i == r.taker || m.players[i].controller != r.k) continue;
        m.players[i].controller = -1;
        m.players[i].kickCharging = false;
    }
    m.controlled[r.k] = r.taker;
    t.controller = r.k;
    const Controls& c = m.input[r.k];
    const V2 stick = {c.x, c.y};
    const int kind = m.spKind;
    const bool penalty = kind == Match::Penalty || kind == Match::ShootoutKick;

    if (kind == Match::FreeKick && t.kickCharging && pushed(stick)) {
        const V2 s = normalize(stick);
        // The cross product of aim and stick: 0 when they line up, 1 or -1 when the stick is
        // square to the aim. The curl eases toward it, by a tenth of the gap per step at dt =
        // 0.02.
        const float n = s.y * m.spDir.x - s.x * m.spDir.y;
        m.spCurl += (n - m.spCurl) * std::min(1.0f, 5 * dt);
    }
    if (kind == Match::Corner || kind == Match::FreeKick) {
        // Holding a spin key takes the curl from 0 to its limit in 0.625 s.
        if (c.spinLeftHeld) m.spCurl -= 1.6f * dt;
        if (c.spinRightHeld) m.spCurl += 1.6f * dt;
        m.spCurl = clampf(m.spCurl, -1, 1);
    }
    // The aim is frozen while a free kick is charged, because the stick is then dialling the curl.
    if (pushed(stick) && !(kind == Match::FreeKick && t.kickCharging)) {
        if (penalty) {
            // The stick picks a point on the goal line up to 3.2 m from the centre, just inside
            // the posts. It acts at once, while other restarts turn gradually.
            m.spDir = normalize(V2{34 + 3.2f * stick.x, r.line} - m.spSpot);
        } else {
            // A stick pushed straight against the aim turns it through the side,
            // or the blend of two opposite directions would never turn at all.
            V2 want = normalize(stick);
            if (dot(want, m.spDir) < -0.999f) want = {-m.spDir.y, m.spDir.x};
            m.spDir = normalize(m.spDir + (want - m.spDir) * std::min(1.0f, 6 * dt));
        }
        t.facing = m.spDir;
    }

    switch (kind) {
        case Match::KickOff:
            if (c.passPressed || c.shootPressed) deliverRestart(r, false);
            break;
        case Match::ThrowIn:
        case Match::Corner:
        case Match::GoalKick:
        case Match::OffsideFreeKick:
            if (c.passPressed) deliverRestart(r, false);
            else if (c.shootPressed || (m.setup.altControls && (c.lobPressed || c.throughPressed)))
                deliverRestart(r, true);
            break;
        case Match::FreeKick:
        case Match::Penalty:
        case Match::ShootoutKick: humanCharge(r, dt); break;
        default: r.toPlay(); break;
    }
}

}  // namespace

std::string spinText(float curl) {
    // The threshold matches the one below which deliveries ignore the curl. Written as a negation,
    // it also returns an empty text for NaN. A curl of -0.35 reads "EFFET -35".
    if (!(std::fabs(curl) > 0.02f)) return std::string();
    return fmt("EFFET %s%d", curl < 0 ? "-" : "+", static_cast<int>(std::lround(100 * std::fabs(curl))));
}

void Match::updateSetPiece(float dt) {
    const int kind = spKind;
    const float walkIn = kind == ShootoutKick ? 3.0f : 1.1f;
    const float maxSpeed = kind == ShootoutKick ? 6.5f : 10.0f;
    const int s = spTeam;
    spTime += dt;

    // The kicker of a shoot-out kick who stands far away is brought near at once.
    if (kind == ShootoutKick && spTime <= 1.01f * dt && validSlot(spTaker)) {
        const V2 g = goalCenter(players[spTaker].team);
        const V2 start = {34 + 6 * drawR() - 3, g.y + 22 * (g.y == 0 ? 1.0f : -1.0f)};
        if (distance(players[spTaker].pos, start) > 12) players[spTaker].pos = start;
    }

    // The walk-in, then everybody stands on his spot.
    for (MPlayer& p : players) {
        if (!p.onPitch) continue;
        if (spTime <= walkIn) {
            const V2 d = p.target - p.pos;
            const float l = length(d);
            // The speed is capped at l / dt so nobody overshoots: 0.1 m left at dt = 0.02 gives 5
            // m/s and lands him exactly on his target.
            p.vel = l > 0.05f ? d * (std::min(maxSpeed, l / dt) / l) : V2{};
            p.pos += p.vel * dt;
            if (l > 0.3f) p.facing = d * (1 / l);
        } else {
            // Snaps the players to their targets once, on the first step after the walk-in.
            // Repeating it on later steps would undo the penalty run-up and the keeper's sway.
            if (!spReady) p.pos = p.target;
            p.vel = {};
        }
        p.distanceRun += length(p.vel) * dt;
        if (p.cooldown > 0) p.cooldown -= dt;
    }
    if (spTime <= walkIn) return;

    // Remembered before the flag is set, since the taker's own preparation further down also
    // belongs to this first ready step.
    const bool firstReady = !spReady;
    if (firstReady) {
        spReady = true;
        for (int i = 0; i < NUM_SLOTS; ++i) {
            MPlayer& p = players[i];
            if (p.onPitch && i != spTaker) p.facing = normalize(ballPos - p.pos);
        }
    }
    // Reached when chooseTaker found nobody. The match carries on instead of waiting for a kick
    // that can't come.
    if (!validSlot(spTaker) || (s != 0 && s != 1)) {   // nobody to take it: the ball is loose
        phase = Play;
        phaseTime = 0;
        return;
    }
    MPlayer& t = players[spTaker];
    if (firstReady) {
        t.facing = spDir;
        if (kind == ThrowIn) t.action = 5;
    }
    if (kind == ThrowIn) {
        // The ball is put back on each ready step, in the thrower's hands or on the spot, before
        // any kick is tried. Kicks measure their distance from it.
        ballPos = t.pos;
        ballZ = 1.9f;
    } else {
        ballPos = spSpot;
        ballZ = 0;
    }

    const int o = 1 - s;
    const V2 g = goalCenter(s);
    Restart r{*this, spTaker, recordFor(*this, s, spTaker), s, g.y, g.y == 0 ? 1.0f : -1.0f, g};
    const int keeperRecord = recordFor(*this, o, o * 11);
    if ((kind == Penalty || kind == ShootoutKick) && keeperRecord >= 0) {
        const Controls& c = input[keeperRecord];
        // The choice is kept when the stick is let go, so the last push counts. It must be read
        // before the taker acts, because strikeRestart may use it in this same step.
        if (c.x < -0.5f) diveChoice = -1;
        else if (c.x > 0.5f) diveChoice = 1;
        else if (std::fabs(c.y) > 0.5f) diveChoice = 0;
    }
    spAimAid = r.human();   // the view's aiming aid and the caption naming the key
    if (r.human()) humanTaker(r, dt);
    else computerTaker(r, walkIn, dt, keeperRecord >= 0);
}
