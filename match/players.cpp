// Moving the 22 players in open play: action timers, the controller of each
// player (a human, the keeper's brain or the computer), fatigue, integration,
// sliding-tackle contact, the room around a keeper holding the ball and the
// separation of players who overlap.
//
// Random draws come from R, in slot order, as the contacts happen.
#include <cmath>
#include <iterator>

#include "match/match_internal.h"

// Heat factor of tiredness by weather kind: canicule, chaud, temps normal,
// pluie, orage, neige.
static const float HEAT[] = {1.45f, 1.2f, 1.0f, 1.0f, 1.06f, 1.1f};
static_assert(std::size(HEAT) == NUM_WEATHERS);

// Energy lost per second, by pressing instruction ("Faible", "Normal", "Fort").
static const float PRESSING_DRAIN[] = {-0.92f, -1.0f, -1.15f};
static_assert(std::size(PRESSING_DRAIN) == 3);

constexpr float GRAVITY = 10.8f;          // m/s², players' jumps
constexpr float KEEPER_ROOM = 6.0f;       // opponents kept this far from a keeper holding the ball
constexpr float PLAYER_SPACING = 0.55f;   // two players never stand closer

void startSlide(MPlayer& p, V2 dir, float speed, float actionTime) {
    p.action = 1;
    p.actionTime = actionTime;
    p.tackleDir = dir;
    p.vel = dir * speed;
    p.tackleHit = false;
    p.tackleWon = false;
}

float nearestDistance(const Match& m, int side, V2 at) {
    float best = 1e9f;
    for (int s = 0; s < 11; ++s) {
        const MPlayer& q = m.players[(side & 1) * 11 + s];
        if (q.onPitch) best = std::min(best, distance(q.pos, at));
    }
    return best;
}

// Timers and motion of the actions that run by themselves.
static void stepAction(MPlayer& p, float dt) {
    switch (p.action) {
        case 1:   // sliding tackle
            p.vel *= 1 - 2.2f * dt;
            if (p.actionTime > 0.6f) {
                p.action = 0;
                p.cooldown = 0.25f;
                p.vel = {};
            }
            break;
        case 2:   // on the ground
            p.vel *= 1 - 5 * dt;
            if (p.actionTime > 1.3f) p.action = 0;
            break;
        case 3:   // diving
            p.vel *= 1 - (p.shortDive ? 3.0f : 1.2f) * dt;
            if (p.actionTime > 0.75f) {
                p.action = 2;
                p.actionTime = 0.6f;
                p.vel = {};
                p.shortDive = false;
            }
            break;
        case 8:   // short kicking pose
            if (p.actionTime > 0.2f) p.action = 0;
            break;
        case 9:   // jump for a header
        case 13:  // acrobatic volley
            p.vz -= GRAVITY * dt;
            p.z += p.vz * dt;
            if (p.action == 13) p.vel *= 1 - 3 * dt;
            if (p.z <= 0) {
                p.z = 0;
                if (p.action == 13) {
                    p.action = 2;
                    p.actionTime = 0.7f;
                } else {
                    p.action = 0;
                }
            }
            break;
        default: break;
    }
}

// Sprint reserve and energy. Energy only falls during a match; a shorter real
// half tires players at the same rate per match minute.
static void stepFatigue(const Match& m, MPlayer& p, float dt) {
    const float s = length(p.vel);
    const float heat = HEAT[std::clamp(m.setup.weather, 0, NUM_WEATHERS - 1)];
    if (s > 0.8f * p.topSpeed) {
        const float drain = 0.04f * dt * heat * (1.35f - 0.6f * p.staminaRating) * (p.isKeeper ? 0.5f : 1.0f);
        p.sprintReserve = std::max(0.0f, p.sprintReserve - drain);
    } else {
        const float rate = s < 1.5f ? 0.11f : 0.06f;
        p.sprintReserve = std::min(1.0f, p.sprintReserve + (0.6f + 0.4f * p.energy) * rate * dt);
    }
    const float d = s > 0.85f * p.topSpeed ? 0.0028f : 0.0006f;
    const float pressing = PRESSING_DRAIN[instruction(m, p.team, TACTIC_PRESSING)];
    const float halfFactor = 180.0f / std::max(m.setup.halfSeconds, 60.0f);
    p.energy += halfFactor * heat * dt * d * (1.3f - 0.6f * p.staminaRating) * pressing;
    p.energy = std::max(p.energy, 0.25f);
}

// A sliding tackle meets an opponent. False when it ends in a foul, which
// ends the step of all players.
static bool slideContact(Match& m, int slot) {
    MPlayer& t = m.players[slot];
    const int other = 1 - (t.team & 1);
    for (int s = 0; s < 11; ++s) {
        const int vi = other * 11 + s;
        MPlayer& v = m.players[vi];
        if (!v.onPitch || v.action == 2 || v.action == 4) continue;
        if (distance(v.pos, t.pos) >= 0.85f) continue;
        const bool owns = m.ballOwner == vi;
        if (!owns && distance(v.pos, m.ballPos) >= 1.8f) continue;

        t.tackleHit = true;
        if (t.tackleWon) {   // the slide took the ball first: the man goes down, no foul
            v.action = 2;
            v.actionTime = 0.4f;
            v.vel = 2 * t.tackleDir;
            if (owns) {
                m.ballOwner = -1;
                m.ballVel = 5 * t.tackleDir;
                m.lastTouch = slot;
                m.lastTouchTeam = t.team;
            }
            return true;
        }
        const float across = std::fabs(v.facing.x * t.tackleDir.y - v.facing.y * t.tackleDir.x);
        const bool fromBehind = dot(v.facing, t.tackleDir) > 0.55f;
        float q = 0.08f * across + (fromBehind ? -0.3f : 0) +
                  (t.tackling - (0.6f * v.dribbling + 0.4f * v.topSpeed)) / 110 + 0.28f;
        q = clampf(q, 0.06f, 0.85f);
        const float u = drawR();
        if (u < q) {
            if (owns) {
                m.ballOwner = -1;
                const float ox = 2 * drawR() - 1;
                const float oy = 2 * drawR() - 1;
                m.ballVel = 6.5f * t.tackleDir + V2{ox, oy};
                m.lastTouch = slot;
                m.lastTouchTeam = t.team;
            }
            t.tackleWon = true;
            if (drawR() < 0.35f) {
                v.action = 2;
                v.actionTime = 0.6f;
                v.vel = 1.5f * t.tackleDir;
            }
            m.pushCue(CUE_PASS);
        } else if (u < q + (1 - q) * (fromBehind ? 0.85f : 0.55f)) {
            m.foul(slot, vi, fromBehind);
            return false;
        } else {
            v.cooldown = 0;
        }
        return true;
    }
    return true;
}

// Opponents near a keeper holding the ball are pushed out of his room.
static void protectKeepers(Match& m, float dt) {
    for (int side = 0; side < 2; ++side) {
        const MPlayer& k = m.players[side * 11];
        if (!k.onPitch || k.action != 4) continue;
        for (int s = 0; s < 11; ++s) {
            MPlayer& o = m.players[(1 - side) * 11 + s];
            if (!o.onPitch) continue;
            const V2 d = o.pos - k.pos;
            const float l = length(d);
            if (l >= KEEPER_ROOM) continue;
            const V2 away = l > 0.01f ? d * (1 / l) : V2{0, k.pos.y < PITCH_LENGTH / 2 ? 1.0f : -1.0f};
            o.pos += away * std::min(9 * dt, KEEPER_ROOM - l);
            if (o.controller < 0) o.vel = away * 4.0f;
        }
    }
}

// Overlapping players step apart, each half the overlap; two on the very
// same spot have no direction to part along and stay.
static void separate(Match& m) {
    for (int i = 0; i < NUM_SLOTS; ++i) {
        MPlayer& a = m.players[i];
        if (!a.onPitch) continue;
        for (int j = i + 1; j < NUM_SLOTS; ++j) {
            MPlayer& b = m.players[j];
            if (!b.onPitch) continue;
            const V2 d = a.pos - b.pos;
            const float l = length(d);
            if (l <= 0.001f || l >= PLAYER_SPACING) continue;
            const V2 push = d * ((PLAYER_SPACING - l) / 2 / l);
            a.pos += push;
            b.pos -= push;
        }
    }
}

void Match::updatePlayers(float dt) {
    for (int i = 0; i < NUM_SLOTS; ++i) {
        MPlayer& p = players[i];
        if (!p.onPitch) continue;
        p.actionTime += dt;
        if (p.cooldown > 0) p.cooldown -= dt;
        stepAction(p, dt);

        if (phase == Play) {
            if (p.controller >= 0 && p.controller < NUM_CONTROLLERS) humanControl(i, input[p.controller], dt);
            else if (p.isKeeper) gkControl(i, dt);
            else aiControl(i, dt);
        }

        stepFatigue(*this, p, dt);
        p.pos += p.vel * dt;
        p.pos.x = clampf(p.pos.x, -2.5f, 70.5f);
        p.pos.y = clampf(p.pos.y, -2.0f, 107.0f);
        p.distanceRun += length(p.vel) * dt;

        if (p.action == 1 && !p.tackleHit && phase == Play && !slideContact(*this, i)) return;
    }
    protectKeepers(*this, dt);
    separate(*this);
}
