// The camera: it follows the ball (a little ahead of it), the scorer, the
// substitution board or a player sent off, and closes in on a card.
#include "match/match_internal.h"

static V2 midpoint(V2 a, V2 b) { return (a + b) * 0.5f; }

// The first sent-off player still walking inside the pitch, null when none.
static const Walker* redWalker(const Match& m) {
    if (!m.redWalking()) return nullptr;
    for (const Walker& w : m.walkers)
        if (w.sentOff && w.pos.x > -0.3f && w.pos.x < PITCH_WIDTH + 0.3f && w.pos.y > -0.3f &&
            w.pos.y < PITCH_LENGTH + 0.3f && w.timer <= 9.0f)
            return &w;
    return nullptr;
}

void stepCamera(Match& m, float dt) {
    V2 target;
    if (m.phase == Match::TunnelReturn) {
        target = m.sceneTime < 4 ? V2{12, 52.5f} : CENTRE_SPOT;
    } else if (m.phase == Match::Break && m.restartKind == Match::BreakHalfTime && m.phaseTime > 1) {
        target = {12, 52.5f};
    } else {
        target = m.ballPos;
        if (m.phase != Match::SetPiece) target += m.ballVel * 0.25f;
        if (m.phase == Match::Celebration && m.phaseTime > 0.6f && validSlot(m.celebScorer))
            target = m.players[m.celebScorer].pos;
        if (m.phase == Match::Stoppage && m.boardTime > 0) target = {4, 52.5f};
        if (const Walker* w = redWalker(m)) target = w->pos;
    }
    bool closeUp = false;
    if (!m.setup.highlights && m.phase != Match::Play) {
        const float showFrom = m.refCardSecondYellow ? 3.5f : 2.1f;
        if (m.refCardTime > 0 && m.refCardTime < showFrom && validSlot(m.refCardSlot)) {
            target = midpoint(m.refPos, m.players[m.refCardSlot].pos);
            closeUp = true;
        } else if (validSlot(m.cardSlot) && m.cardTime > 0.6f) {
            target = midpoint(m.refPos, m.players[m.cardSlot].pos);
            closeUp = true;
        }
    }
    if (!m.ceremony) m.zoom += ((closeUp ? 2.0f : 1.0f) - m.zoom) * std::min(3 * dt, 1.0f);
    m.camera += (target - m.camera) * std::min((closeUp ? 6.0f : 4.0f) * dt, 1.0f);
}
