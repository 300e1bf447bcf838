// Lap of honour and pitch invasion: two short scenes the match screen may
// start once the match is over. In the lap the players of a side that has
// just gone through run round the pitch along the boards, one behind the
// other, jumping for joy in turn; in the invasion ninety supporters of a side
// just promoted pour onto the pitch to celebrate with their players. Each ends
// by itself; neither touches the result, the events or the statistics.
#include <cmath>

#include "match/match_internal.h"
#include "world/world.h"

namespace {

constexpr float LAP_SECONDS = 18.0f;
constexpr float LAP_PACE = 3.4f;          // m/s along the track
constexpr float INVASION_SECONDS = 14.0f;
constexpr int INVADERS = 90;

// Walks a player off toward `spot` at 3 m/s; true once he is within `near`.
bool walkOff(MPlayer& p, V2 spot, float near, float dt) {
    p.action = 0;
    const V2 d = spot - p.pos;
    const float l = length(d);
    if (l <= near) {
        p.vel = {};
        return true;
    }
    const V2 dir = d * (1 / l);
    p.vel = dir * 3.0f;
    p.pos += p.vel * dt;
    p.facing = dir;
    p.distanceRun += 3.0f * dt;
    return false;
}

// Mean position of a side's players on the pitch; false when it has none.
bool sideCentre(const Match& m, int side, V2& out) {
    V2 sum;
    int n = 0;
    for (int i = side * 11; i < side * 11 + 11; ++i)
        if (m.players[i].onPitch) sum += m.players[i].pos, ++n;
    if (n == 0) return false;
    out = sum * (1.0f / n);
    return true;
}

// One supporter coming on from behind a goal or a touchline (never at the
// halfway line), heading for one of the players or somewhere in the middle of
// the pitch, in the side's colours or in white or black.
Match::Fan makeFan(const Match& m, int side, Rng& r) {
    Match::Fan fan;
    switch (r.next() % 4) {
        case 0: fan.pos = {68 * r.uniform(), -7}; break;
        case 1: fan.pos = {68 * r.uniform(), 112}; break;
        case 2: fan.pos = {75, 5 + 95 * r.uniform()}; break;
        default: {
            const bool nearEnd = r.uniform() < 0.5f;
            fan.pos = {-7, 33.5f * r.uniform() + (nearEnd ? 5.0f : 66.5f)};
            break;
        }
    }
    const MPlayer& hero = m.players[side * 11 + static_cast<int>(r.next() % 11)];
    if (hero.onPitch && r.uniform() < 0.6f) {
        fan.target = hero.pos;
    } else {
        const float u = r.uniform();
        fan.target = {16 + 36 * u, 27.5f + 50 * r.uniform()};
    }
    fan.target.x += 7 * r.uniform() - 3.5f;
    fan.target.y += 7 * r.uniform() - 3.5f;
    const Kit& kit = m.kits[side];
    const float u = r.uniform();
    if (u < 0.6f) fan.colour = kit.shirt;
    else if (u < 0.8f) fan.colour = kit.second != 0 ? kit.second : 0xF2F2F2;
    else fan.colour = r.uniform() < 0.5f ? 0x222222 : 0xE8E8E8;
    fan.colour2 = fan.colour;
    fan.skin = static_cast<uint8_t>(r.next() % 3);
    fan.hair = static_cast<uint8_t>(r.next() % 7);
    fan.delay = 3 * r.uniform();
    fan.flag = r.uniform() < 0.12f;
    fan.anim = 0;
    return fan;
}

void stepFan(Match::Fan& fan, float time, Rng& r, float dt) {
    if (fan.delay > time) return;
    const V2 d = fan.target - fan.pos;
    const float l = length(d);
    if (l > 0.4f) {
        fan.pos += d * (std::min(3 * l, 6.5f) * dt / l);
        fan.anim += 6.5f * dt;
    } else if (r.uniform() < 0.4f * dt) {
        // Arrived, he wanders a little now and then.
        fan.target.x += 4 * r.uniform() - 2;
        fan.target.y += 4 * r.uniform() - 2;
    }
}

}  // namespace

void Match::startLap(int side) {
    side &= 1;
    lap = true;
    lapSide = side;
    lapTime = 0;
    // One behind the other, 2 m apart: the later ones wait at the start.
    for (int k = 0; k < 11; ++k) lapPos[side * 11 + k] = -2.0f * k;
    const std::string team = sideInSentence(*this, side, NameRole::PLAIN, true);
    setBanner("TOUR D'HONNEUR", team + " est qualifié !", 4);
    say(team + " fête sa qualification avec ses supporters !", 4, true);
    pushCue(CUE_GOAL_ROAR);
}

void Match::updateLap(float dt) {
    lapTime += dt;
    if (bannerTime > 0) bannerTime = std::max(0.0f, bannerTime - dt);
    // Nothing else runs the commentary's timers while the lap owns the step.
    if (commentaryTime > 0) commentaryTime -= dt;
    if (commentaryHold > 0) commentaryHold -= dt;
    const int side = lapSide & 1;
    int leader = -1;
    for (int i = side * 11; i < side * 11 + 11; ++i) {
        MPlayer& p = players[i];
        if (!p.onPitch) continue;
        lapPos[i] += LAP_PACE * dt;
        const V2 d = lapPoint(std::max(0.0f, lapPos[i])) - p.pos;
        const float l = length(d);
        if (l > 0.1f) {
            const float speed = std::min(l > 3 ? 5.5f : LAP_PACE, 4 * l);
            const V2 dir = d * (1 / l);
            p.vel = dir * speed;
            p.pos += p.vel * dt;
            p.facing = dir;
            p.distanceRun += speed * dt;
        } else {
            p.vel = {};
        }
        // The runners jump for joy in turn.
        p.action = (static_cast<int>(lapTime * 2.5f) + i) % 4 == 0 ? 6 : 0;
        if (leader < 0 || lapPos[i] > lapPos[leader]) leader = i;
    }
    const int other = 1 - side;
    for (int i = other * 11; i < other * 11 + 11; ++i)
        if (players[i].onPitch) walkOff(players[i], {-3, other == 0 ? 51.5f : 53.5f}, 0.3f, dt);
    if (leader >= 0) camera += (players[leader].pos - camera) * std::min(1.0f, 2 * dt);
    if (lapTime <= LAP_SECONDS) return;
    lap = false;
    for (MPlayer& p : players)
        if (p.action == 6) p.action = 0;
}

// A closed track 2.2 m inside the lines, 328.4 m long, from the near
// touchline at halfway toward the goal line y = 0.
V2 Match::lapPoint(float s) const {
    constexpr float TRACK = 328.4f;
    s = std::fmod(s, TRACK);
    if (s < 0) s += TRACK;
    if (s < 50.3f) return {2.2f, 52.5f - s};
    if (s < 113.9f) return {2.2f + (s - 50.3f), 2.2f};
    if (s < 214.5f) return {65.8f, 2.2f + (s - 113.9f)};
    if (s < 278.1f) return {65.8f - (s - 214.5f), 102.8f};
    return {2.2f, 102.8f - (s - 278.1f)};
}

void Match::startInvasion(int side) {
    side &= 1;
    invasion = true;
    invSide = side;
    invTime = 0;
    fans.clear();
    fans.reserve(INVADERS);
    Rng& r = matchR2();
    for (int k = 0; k < INVADERS; ++k) fans.push_back(makeFan(*this, side, r));
    for (int i = side * 11; i < side * 11 + 11; ++i)
        if (players[i].onPitch) players[i].action = 6;
    say("Envahissement de terrain ! Les supporters " + sideInSentence(*this, side, NameRole::OF) +
            " déferlent sur la pelouse pour fêter la montée avec leurs joueurs !",
        6, true);
    setBanner("ENVAHISSEMENT DE TERRAIN !", "La fête de la montée", 4);
    pushCue(CUE_GOAL_ROAR);
}

void Match::updateInvasion(float dt) {
    invTime += dt;
    const int side = invSide & 1, other = 1 - side;
    for (int i = side * 11; i < side * 11 + 11; ++i) {
        MPlayer& p = players[i];
        if (!p.onPitch) continue;
        p.action = 6;
        p.vel = {};
        p.distanceRun += 4 * dt;   // the jumping animation
    }
    for (int i = other * 11; i < other * 11 + 11; ++i)
        if (players[i].onPitch) walkOff(players[i], {-3, 52.5f}, 0.5f, dt);
    Rng& r = matchR2();
    for (Fan& fan : fans) stepFan(fan, invTime, r, dt);
    V2 centre;
    if (sideCentre(*this, side, centre)) camera += (centre - camera) * std::min(1.0f, 1.5f * dt);
    if (bannerTime > 0) bannerTime = std::max(0.0f, bannerTime - dt);
    if (commentaryTime > 0) commentaryTime -= dt;
    if (commentaryHold > 0) commentaryHold -= dt;
    if (invTime > INVASION_SECONDS) invasion = false;
}
