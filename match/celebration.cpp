// Goal celebration motion: the scorer runs to his spot and performs his kind
// of celebration, his team-mates join him in a group, a line or a row, the
// other side walks back toward its half and the goalkeepers stand. Each
// player chooses the velocity he wants; one smoothing moves them all.
#include <cmath>

#include "match/match_internal.h"

namespace {

constexpr float GRAVITY = 10.8f;
constexpr float ARRIVED = 0.6f;         // the scorer within this of his spot
constexpr float GROUP_TIME = 5.6f;      // team-mates stop running after this

// Celebration kinds (goal.cpp picks one and the spot it runs to).
enum Kind : int {
    Stand = 0,
    KneeSlide = 1,
    BehindGoal = 2,
    Weave = 3,          // zig-zags on his way
    Jump = 4,
    LieDown = 5,        // the team piles on
    Dance = 6,
    Bench = 7,
    Conga = 8,          // a line behind the scorer, running in a circle
    BigJump = 9,
    Row = 10,           // a row beside him
    Supporters = 11,    // in front of the supporters
    Wide = 12,
    Salute = 13,        // behind the goal, facing the stand
};

// The slide that ends a knee slide (or one already under way).
void slide(MPlayer& p, V2& want) {
    want = 0.9f * p.vel;
    if (p.actionTime > 0.8f) {
        p.action = 6;
        p.actionTime = 10;
    }
}

void scorerArrived(Match& m, MPlayer& p, float t, V2& want) {
    want = {};
    switch (m.celebKind) {
        case KneeSlide:
            if (p.action == 1) slide(p, want);
            else if (p.actionTime < 10) {
                p.action = 1;
                p.actionTime = 0;
                p.tackleDir = p.facing;
                p.vel = 4 * p.facing;
            }
            break;
        case Bench:
        case Row:
        case Wide: p.facing = {0, 1}; break;
        case Conga: {
            want = 3.2f * V2{std::cos(1.6f * t), std::sin(1.6f * t)};
            p.facing = normalize(want);
            break;
        }
        case Supporters:
        case Salute:
            p.facing = m.celebTarget.y < CENTRE_SPOT.y ? V2{0, -1} : V2{0, 1};
            if (m.celebKind == Supporters && !m.celebCuePlayed) {
                m.pushCue(p.team == 0 ? CUE_BOOS : CUE_CROWD_WHISTLES);
                m.celebCuePlayed = true;
            }
            break;
        case Dance:
            p.facing = {std::cos(6 * t), std::sin(6 * t)};
            want = {1.2f * std::cos(3 * t), 0};
            break;
        case LieDown: p.action = 2; break;
        case Jump:
            if (p.z <= 0 && p.vz <= 0 && p.actionTime < 12) {
                p.z = 0.01f;
                p.vz = 5.2f;
                p.actionTime = 12;
            }
            break;
        default:
            if (p.action == 1) slide(p, want);
            break;
    }
}

void moveScorer(Match& m, MPlayer& p, float t, float dt, V2& want) {
    const V2 d = m.celebTarget - p.pos;
    const float l = length(d);
    // On the ground (lying, or sliding on his knees) he does not get up to
    // run: his kind's behaviour once there goes on wherever he is.
    const bool grounded = p.action == 2 || p.action == 1;
    if (m.celebKind == BigJump) {
        if (l > ARRIVED && p.actionTime < 20 && !grounded) {
            p.facing = d * (1 / l);
            p.action = 6;
            want = 6.5f * p.facing;
        } else if (p.actionTime < 20) {
            p.z = 0.01f;
            p.vz = 5.6f;
            p.actionTime = 20;
            want = {};
        } else {
            want = {};
            if (p.z <= 0 && p.vz <= 0) p.facing = {0, 1};
        }
    } else if (l > ARRIVED && !grounded) {
        p.facing = d * (1 / l);
        p.action = 6;
        const float speed = m.celebKind == Conga ? 4.6f : 6.5f;
        want = speed * p.facing;
        if (m.celebKind == Weave || m.celebKind == Conga) {
            const float f = m.celebKind == Weave ? 5.0f : 3.0f;
            const float a = m.celebKind == Weave ? 3.5f : 2.0f;
            want += std::sin(f * t) * a * V2{-p.facing.y, p.facing.x};
        }
    } else {
        scorerArrived(m, p, t, want);
    }
    if (p.z > 0 || p.vz > 0) {
        p.vz -= GRAVITY * dt;
        p.z += p.vz * dt;
        if (p.z <= 0) p.z = p.vz = 0;
        else p.facing = {std::cos(14 * t), std::sin(14 * t)};
    }
    p.actionTime += dt;
}

// Team-mate `slot` of the scorer: his place in the group, line or row.
void moveTeamMate(Match& m, int slot, float t, V2& want) {
    MPlayer& p = m.players[slot];
    const MPlayer& s = m.players[m.celebScorer];
    int rank = 0;
    for (int i = 0; i < slot; ++i) {
        const MPlayer& o = m.players[i];
        if (o.team == p.team && o.onPitch && !o.isKeeper && i != m.celebScorer) ++rank;
    }
    const int kind = m.celebKind;
    const bool pileOn = kind == LieDown && s.action == 2;
    V2 spot;
    if (kind == Conga) {
        const V2 u = length(s.vel) > 0.3f ? normalize(s.vel) : s.facing;
        spot = s.pos - (rank + 1) * 1.05f * u;
    } else if (kind == Row) {
        const float side = rank % 2 == 0 ? -1.0f : 1.0f;
        spot = {s.pos.x + side * ((rank / 2) * 1.1f + 1.1f), s.pos.y};
    } else {
        const float k = pileOn ? 0.45f : 1.0f;
        V2 off = {k * ((slot % 3) - 1) * 1.1f, k * (slot % 2 == 0 ? -0.9f : 0.9f)};
        if (kind == Supporters && t < 2.2f) {
            off *= 3;
            off.y += m.celebTarget.y < CENTRE_SPOT.y ? 3.0f : -3.0f;
        }
        spot = s.pos + off;
    }
    const float arrival = pileOn ? 0.5f : (kind == Conga || kind == Row) ? 0.35f : 1.0f;
    const V2 d = spot - p.pos;
    const float l = length(d);
    if (l <= arrival || t >= GROUP_TIME) {
        want = {};
        const int action = pileOn ? 2 : 6;
        if (p.action != action) {
            p.action = action;
            p.actionTime = 0;
        }
        if (kind == Row && l <= 0.6f) p.facing = {0, 1};
        return;
    }
    const bool line = kind == Conga || kind == Row;
    const float speed = std::min((line ? 3.0f : 2.0f) * l, kind == Conga ? 7.0f : 6.0f);
    want = d * (speed / l);
    p.facing = kind == Conga ? s.facing : d * (1 / l);
    if (p.action == 6) p.action = 0;
}

// A player of the side that conceded (or anybody without a scorer) walks back
// toward his half after the first second.
void walkBack(Match& m, MPlayer& p, float t, V2& want) {
    const V2 spot = {34, m.attackDir[p.team] > 0 ? 36.75f : 68.25f};
    const V2 d = spot - p.pos;
    const float l = length(d);
    want = {};
    if (t <= 1 || l <= 8) return;
    p.facing = d * (1 / l);
    want = 1.6f * p.facing;
}

}  // namespace

void Match::updateCelebration(float dt) {
    const float t = phaseTime;
    const bool scorer = validSlot(celebScorer) && players[celebScorer].onPitch;
    const int scorerSide = scorer ? players[celebScorer].team : -1;
    const float smooth = std::min(6 * dt, 1.0f);
    for (int i = 0; i < NUM_SLOTS; ++i) {
        MPlayer& p = players[i];
        if (!p.onPitch) continue;
        V2 want;
        if (scorer && i == celebScorer) moveScorer(*this, p, t, dt, want);
        else if (p.isKeeper) want = {};
        else if (p.team == scorerSide) moveTeamMate(*this, i, t, want);
        else walkBack(*this, p, t, want);
        p.vel += smooth * (want - p.vel);
        p.pos += p.vel * dt;
        p.distanceRun += length(p.vel) * dt;
    }
}
