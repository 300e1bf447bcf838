// The referee: a figure that follows play a few metres beside the ball and
// ahead of the attack, steps out of the path of a hard pass, stands at a set
// place for corners, penalties and free kicks, keeps 9 m from a restart, goes
// to the player he shows a card to, and turns the second yellow into the red.
// His step also runs down the timers he keeps for others.
#include <cmath>

#include "match/match_internal.h"
#include "world/text.h"
#include "world/world.h"

namespace {

// Where the referee wants to be by the situation alone.
V2 situationTarget(const Match& m) {
    if (m.refCardTime > 0 && validSlot(m.refCardSlot)) return m.players[m.refCardSlot].pos + V2{1.2f, 0.8f};
    if (validSlot(m.cardSlot) && m.phase != Match::Play && m.players[m.cardSlot].onPitch)
        return m.players[m.cardSlot].pos + V2{1.2f, 0.8f};
    if (m.fightTimer > 0 && validSlot(m.fighterA)) return m.players[m.fighterA].pos + V2{1.5f, 1.5f};
    const V2 spot = m.restartSpot;
    if (m.phase == Match::Stoppage) {
        const int kind = m.restartKind;
        if ((kind == Match::FreeKick || kind == Match::OffsideFreeKick) && m.phaseTime < 3) {
            const int side = m.restartTeam & 1;
            return spot + 6.5f * normalize(m.goalCenter(side) - spot) + V2{spot.x < 34 ? 2.0f : -2.0f, 0};
        }
        if (kind == Match::Penalty) return spot + V2{spot.x < 34 ? 3.0f : -3.0f, spot.y < 52.5f ? 4.0f : -4.0f};
    }
    const bool cornerStoppage = m.phase == Match::Stoppage && m.restartKind == Match::Corner;
    const bool cornerTaken = m.phase == Match::SetPiece && m.spKind == Match::Corner;
    if (cornerStoppage || cornerTaken) {
        const V2 corner = cornerTaken ? m.spSpot : spot;
        return {corner.x < 34 ? 47.0f : 21.0f, corner.y < 52.5f ? 15.0f : 90.0f};
    }
    // Following play: beside the ball and a little ahead of the attack.
    const V2 lead = validSlot(m.ballOwner) ? 0.6f * m.players[m.ballOwner].vel : 0.5f * m.ballVel;
    const V2 p = m.ballPos + lead;
    V2 t = {p.x < 34 ? p.x + 9 : p.x - 9, p.y < 52.5f ? p.y + 7 : p.y - 7};
    if (m.possessionTeam == 0 || m.possessionTeam == 1) t.y += 3.0f * (m.goalCenter(m.possessionTeam).y > 52.5f ? 1 : -1);
    // Out of the path of a hard ball.
    const float speed = length(m.ballVel);
    if (m.ballOwner < 0 && speed > 6) {
        const V2 u = m.ballVel * (1 / speed);
        const V2 rel = m.refPos - m.ballPos;
        const float along = dot(rel, u);
        const float across = std::fabs(rel.x * u.y - rel.y * u.x);
        if (along > 0 && along < 20 && across < 2) t = m.refPos + 3.0f * V2{-u.y, u.x};
    }
    return t;
}

// Turns `facing` toward `wanted` by the share min(rate dt, 1), normalised; a
// facing that comes out too short becomes `wanted` (or `fallback`).
void turnToward(V2& facing, V2 wanted, float share, V2 fallback) {
    facing += (wanted - facing) * std::min(share, 1.0f);
    facing = normalize(facing);
    if (dot(facing, facing) < 0.5f) facing = dot(wanted, wanted) < 0.5f ? fallback : wanted;
}

}  // namespace

V2 refereeTarget(const Match& m) {
    V2 target = situationTarget(m);
    const int kind = m.spKind;
    if (m.phase == Match::SetPiece && kind != Match::KickOff && kind != Match::Penalty && kind != Match::ShootoutKick) {
        const V2 d = target - m.spSpot;
        const float l = length(d);
        if (l < 9) target = m.spSpot + 9.0f * (l <= 0.1f ? normalize(CENTRE_SPOT - m.spSpot) : d * (1 / l));
    }
    target.x = clampf(target.x, 2, 66);
    target.y = clampf(target.y, 2, 103);
    return target;
}

void Match::updateReferee(float dt) {
    // 1. The card he shows; a second yellow turns red 1.7 s before the end.
    if (refCardTime > 0) {
        const float before = refCardTime;
        refCardTime -= dt;
        if (before > 1.7f && refCardTime <= 1.7f && refCardSecondYellow && validSlot(refCardSlot)) {
            pushCue(CUE_CARD_WHISTLE);
            const int side = players[refCardSlot].team & 1;
            int n = 0;
            for (int i = side * 11; i < side * 11 + 11; ++i) n += players[i].sentOff;
            const std::string title =
                n < 2 ? std::string("CARTON ROUGE !")
                      : fmt("%dE ROUGE POUR %s !", n, g_world.teams[teamIndex(side)].shortName.c_str());
            setBanner(title, playerTag(refCardSlot), 2.2f);
            bannerKind = 2;
        }
        if (refCardTime <= 0) refCardSecondYellow = false;
    }
    // 2. Timers kept for others.
    if (commentaryTime > 0) commentaryTime -= dt;
    if (commentaryHold > 0) commentaryHold -= dt;
    for (int k = 0; k < NUM_CONTROLLERS; ++k) {
        if (switchLock[k] > 0) switchLock[k] -= dt;
        if (receiverWait[k] > 0) {
            receiverWait[k] -= dt;
            if (receiverWait[k] <= 0) passReceiver[k] = -1;
        }
    }
    // 3. The ceremony and the mini toss move him themselves.
    if (ceremony || miniToss > 0) return;

    // 4-6. Target, keep-away at restarts, clamp.
    const V2 target = refereeTarget(*this);

    // 7-8. Speed: a quick run to a card or a fight, else by the distance left.
    const V2 gap = target - refPos;
    const float dist = length(gap);
    V2 desired;
    if (dist > 2.2f) {
        const bool urgent = refCardTime > 0 || fightTimer > 0 || (cardSlot >= 0 && phase != Play);
        const float vmax = urgent ? 6.8f : dist > 14 ? 6.0f : dist > 7 ? 4.4f : 2.8f;
        desired = gap * (std::min(1.6f * (dist - 1.1f), vmax) / dist);
    }
    const float k = length(desired) > length(refVel) ? 3.2f : 4.5f;
    refVel += (desired - refVel) * std::min(k * dt, 1.0f);
    refPos += refVel * dt;
    refDistance += length(refVel) * dt;

    // 9. Facing: where he runs, else the ball.
    if (length(refVel) > 0.6f) {
        turnToward(refFacing, normalize(refVel), 8 * dt, {0, 1});
    } else {
        const V2 toBall = ballPos - refPos;
        const V2 wanted = length(toBall) > 0.00001f ? normalize(toBall) : V2{};
        turnToward(refFacing, wanted, 4 * dt, {0, 1});
    }
}

void Match::refMove(V2 target, float maxSpeed, V2 face, float dt) {
    const float d = distance(target, refPos);
    if (d > 0.08f) {
        const float speed = std::min(2.2f * d + 0.6f, maxSpeed);
        const float step = std::min(speed * dt, d);
        const V2 u = (target - refPos) * (1 / d);
        refPos += step * u;
        refDistance += step;
        refVel = speed * u;
        turnToward(refFacing, u, 10 * dt, u);
        return;
    }
    refVel = {};
    if (dot(face, face) > 0.5f) turnToward(refFacing, face, 6 * dt, face);
}
