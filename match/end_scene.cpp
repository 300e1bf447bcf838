// End scene and tunnel: after the final whistle the referee fetches the match
// ball and carries it at his side, the players pair off across the two sides
// and shake hands (a few exchange shirts), then everybody walks off into the
// tunnel while the camera pulls back. The walk into the tunnel also serves the
// half-time break.
#include <algorithm>
#include <vector>

#include "match/match_internal.h"

namespace {

constexpr float TUNNEL_MOUTH_X = 1.2f;     // the tunnel opens just beyond the touchline x = 0
constexpr float TUNNEL_INSIDE_X = -3.0f;
constexpr float MOUTH_RADIUS = 20.0f;      // farther than this a player heads straight inside
constexpr float PAIRS_AFTER = 0.6f;        // seconds after the whistle before the pairs are drawn
constexpr float WALK_OFF_AFTER = 16.0f;    // everybody leaves then, handshakes finished or not
constexpr float SHAKE_SECONDS = 1.2f;
constexpr float SWAP_UNTIL = 2.6f;         // the shirt exchange runs from SHAKE_SECONDS to here
constexpr float SWAP_AT = 1.6f;            // the shirts change hands
constexpr float SWAP_CHANCE = 0.22f;
constexpr float SPOT_RADIUS = 0.12f;       // a player stands at his handshake spot within this

// Each side has its own lane through the tunnel.
float laneY(int side) { return side == 0 ? 51.5f : 53.5f; }

// Walks a player toward `spot` at up to `topSpeed`, slowing on arrival.
void walkPlayer(MPlayer& p, V2 spot, float topSpeed, float dt) {
    const V2 d = spot - p.pos;
    const float l = length(d);
    if (l <= SPOT_RADIUS) {
        p.vel = {};
        return;
    }
    const V2 dir = d * (1 / l);
    p.vel = dir * std::min(3 * l, topSpeed);
    p.pos += p.vel * dt;
    p.distanceRun += length(p.vel) * dt;
    p.facing = dir;
}

// The referee goes for the ball (held just inside the lines when it lies in
// the net) and takes it once he is there.
void fetchBall(Match& m, float dt) {
    if (m.refHasBall) return;
    V2 target = m.ballPos;
    if (m.ballInNet) {
        target.x = std::min(std::max(target.x, 1.0f), 67.0f);
        target.y = std::min(std::max(target.y, 0.5f), 104.5f);
    }
    const V2 d = target - m.refPos;
    const float l = length(d);
    if (l <= SPOT_RADIUS) {
        m.refVel = {};
    } else {
        const V2 dir = d * (1 / l);
        m.refVel = dir * std::min(3 * l, 3.0f);
        m.refPos += m.refVel * dt;
        m.refDistance += length(m.refVel) * dt;
        m.refFacing = dir;
        if (distance(m.refPos, target) > 0.7f) return;
    }
    m.refHasBall = true;
    m.ballInNet = false;
}

// The two waves of handshakes: in each, every side-0 player on the pitch meets
// a side-1 player taken from a fresh shuffle of theirs (repeating it when side 1
// has fewer), so with unequal sides some side-1 players meet several and some
// nobody. Only first-wave pairs may exchange shirts, never a goalkeeper.
void drawPairs(Match& m) {
    std::vector<int32_t> home, away;
    for (int k = 0; k < NUM_SLOTS; ++k)
        if (m.players[k].onPitch) (sideOfSlot(k) == 0 ? home : away).push_back(k);
    if (home.empty() || away.empty()) return;
    Rng& r = matchR();
    for (int wave = 0; wave < 2; ++wave) {
        std::vector<int32_t> shuffled = away;
        for (size_t n = shuffled.size(); n >= 2; --n) std::swap(shuffled[n - 1], shuffled[r.next() % n]);
        for (size_t i = 0; i < home.size(); ++i) {
            Match::EndPair pair;
            pair.home = home[i];
            pair.away = shuffled[i % shuffled.size()];
            pair.wave = wave;
            if (wave == 0) {
                const float u = r.uniform();
                const MPlayer& a = m.players[pair.home];
                const MPlayer& b = m.players[pair.away];
                pair.swapShirts = u < SWAP_CHANCE && a.shirtSide < 0 && b.shirtSide < 0 && !a.isKeeper && !b.isKeeper;
            }
            m.endPairs.push_back(pair);
        }
    }
}

// One step of one active pair: both walk to their spots either side of the
// meeting point, shake hands, maybe exchange shirts, and are done.
void workPair(Match& m, Match::EndPair& pair, float dt) {
    MPlayer& a = m.players[pair.home];
    MPlayer& b = m.players[pair.away];
    if (!pair.placed) {
        pair.placed = true;
        const V2 mid = (a.pos + b.pos) * 0.5f;
        pair.meet = {std::min(std::max(mid.x, 2.0f), 66.0f), std::min(std::max(mid.y, 2.0f), 103.0f)};
    }
    const V2 spotA = pair.meet + V2{-0.45f, 0}, spotB = pair.meet + V2{0.45f, 0};
    const bool aThere = distance(a.pos, spotA) <= SPOT_RADIUS;
    walkPlayer(a, spotA, 2.6f + 0.3f * (pair.home % 3), dt);
    walkPlayer(b, spotB, 2.6f + 0.3f * (pair.away % 3), dt);
    a.action = b.action = 0;
    if (!aThere || distance(b.pos, spotB) > SPOT_RADIUS) return;

    pair.timer += dt;
    a.facing = {1, 0};
    b.facing = {-1, 0};
    if (pair.timer < SHAKE_SECONDS) {
        a.action = b.action = 12;
    } else if (pair.timer < SWAP_UNTIL && pair.swapShirts) {
        a.action = b.action = 6;
        if (pair.timer > SWAP_AT && a.shirtSide == -1) {
            a.shirtSide = 1;
            b.shirtSide = 0;
            const float u = drawR();
            if (u < 0.6f && m.commentaryHold <= 0) {
                m.commentary = m.playerName(pair.home) + " et " + m.playerName(pair.away) + " échangent leur maillot.";
                m.commentaryTime = 2.2f;
                m.commentaryHold = 1.2f;
            }
        }
    } else {
        pair.done = true;
    }
}

// Works the pairs in order, one partner at a time: a pair waits for the whole
// step when one of its players is busy in an earlier one. Players without an
// active pair stand and wait. True when every pair is done.
bool workPairs(Match& m, float dt) {
    int busy[NUM_SLOTS];
    std::fill(std::begin(busy), std::end(busy), -1);
    bool allDone = !m.endPairs.empty();
    for (size_t i = 0; i < m.endPairs.size(); ++i) {
        Match::EndPair& pair = m.endPairs[i];
        if (pair.done) continue;
        allDone = false;
        if (!validSlot(pair.home) || !validSlot(pair.away) || busy[pair.home] >= 0 || busy[pair.away] >= 0) continue;
        busy[pair.home] = busy[pair.away] = static_cast<int>(i);
        workPair(m, pair, dt);
    }
    if (allDone) return true;
    for (int k = 0; k < NUM_SLOTS; ++k) {
        MPlayer& p = m.players[k];
        if (!p.onPitch || busy[k] >= 0) continue;
        p.vel *= 0.9f;
        p.action = 0;
    }
    return false;
}

// Close on the players while they shake hands, then pull back toward the tunnel.
void endSceneCamera(Match& m, bool wide, float dt) {
    V2 target = {14, 52.5f};
    float zoom = 1.2f;
    if (!wide) {
        V2 sum;
        int n = 0;
        for (const MPlayer& p : m.players)
            if (p.onPitch) sum += p.pos, ++n;
        target = n > 0 ? sum * (1.0f / n) : CENTRE_SPOT;
        zoom = 1.7f;
    }
    m.camera += (target - m.camera) * std::min(1.2f * dt, 1.0f);
    m.zoom += (zoom - m.zoom) * std::min(1.5f * dt, 1.0f);
}

// Everybody on the pitch walks off: to the tunnel mouth when near it, then
// inside along his side's lane.
void walkPlayersToTunnel(Match& m, float dt, float speed) {
    for (int k = 0; k < NUM_SLOTS; ++k) {
        MPlayer& p = m.players[k];
        if (!p.onPitch) continue;
        const float lane = laneY(sideOfSlot(k));
        const V2 mouth = {TUNNEL_MOUTH_X, lane};
        const bool toMouth = p.pos.x > 1 && distance(p.pos, mouth) <= MOUTH_RADIUS;
        const V2 target = toMouth ? mouth : V2{TUNNEL_INSIDE_X, lane};
        const V2 d = target - p.pos;
        const float l = length(d);
        if (l > 0.2f) {
            // Slightly different paces, so the players do not move in step.
            const float top = (0.8f + 0.08f * (k % 5)) * speed;
            const V2 dir = d * (1 / l);
            p.vel = dir * std::min(3 * l, top);
            p.pos += p.vel * dt;
            p.distanceRun += length(p.vel) * dt;
            p.facing = dir;
        } else {
            p.vel = {};
            if (toMouth) p.pos = {0, lane};   // on through the mouth at the next step
        }
        p.action = 0;
    }
}

void walkRefereeToTunnel(Match& m, float dt, float speed) {
    const V2 d = V2{TUNNEL_INSIDE_X, 52.5f} - m.refPos;
    const float l = length(d);
    if (l > 0.2f) {
        const V2 dir = d * (1 / l);
        m.refVel = dir * std::min(3 * l, speed);
        m.refPos += m.refVel * dt;
        m.refFacing = dir;
    } else {
        m.refVel = {};
    }
}

}  // namespace

void Match::walkToTunnel(float dt, float speed) {
    walkPlayersToTunnel(*this, dt, speed);
    walkRefereeToTunnel(*this, dt, speed);
}

void Match::updateEndScene(float dt) {
    sceneTime += dt;
    if (bannerTime > 0) bannerTime = std::max(0.0f, bannerTime - dt);
    // Nothing else runs the commentary's timers, nor the card caption's, once
    // the match is over.
    if (commentaryTime > 0) commentaryTime -= dt;
    if (commentaryHold > 0) commentaryHold -= dt;
    if (refCardTime > 0) refCardTime = std::max(0.0f, refCardTime - dt);

    fetchBall(*this, dt);
    if (refHasBall) {
        ballOwner = -1;
        ballVel = {};
        ballVz = 0;
    }
    if (endPairs.empty() && sceneTime > PAIRS_AFTER) drawPairs(*this);

    const bool late = sceneTime > WALK_OFF_AFTER;
    // Once the time is up the handshakes stop, so that nobody is held back on
    // his way to the tunnel by a pair that never met.
    const bool allDone = !late && workPairs(*this, dt);
    if (late || allDone || endPairs.empty()) {
        walkPlayersToTunnel(*this, dt, 3.2f);
        // The referee leaves with the match ball, never without it.
        if (refHasBall) walkRefereeToTunnel(*this, dt, 3.2f);
    }

    if (refHasBall) {
        ballPos = refPos + V2{refFacing.x >= 0 ? 0.35f : -0.35f, 0.05f};
        ballZ = 1.0f;
    }
    endSceneCamera(*this, allDone || late, dt);
}
