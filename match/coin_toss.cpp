// The coin toss: the captains meet the referee, the away captain calls, the
// coin decides the winner, who takes the ball (the loser then picks the ends)
// or the ends (and the loser kicks off). A human side decides on the toss
// board through tossNav; a silent one is decided for after a while. The mini
// toss before extra time or a shoot-out has no call: call and coin are drawn
// when it starts, and its result fixes the extra-time kick-off and ends, or
// who kicks first in the shoot-out and at which goal.
#include <cmath>

#include "match/match_internal.h"

namespace {

// Where the captains stand at the toss.
V2 tossSpot(int side) { return side == 0 ? V2{32.6f, 52.9f} : V2{35.4f, 52.9f}; }
// Where the others wait, a few metres off.
V2 standOff(int side, int q) { return {21 + 2.4f * q, side == 0 ? 42.9f : 62.1f}; }

constexpr float CALL_WAIT = 20.0f;     // seconds before a silent human call falls to the highlighted face
constexpr float CHOICE_WAIT = 30.0f;   // ... a silent winner takes the ball
constexpr float ENDS_WAIT = 25.0f;     // ... a silent chooser takes the first ends

const char* faceName(int face) { return face == 0 ? "PILE" : "FACE"; }

// The winner from the call and the coin, announced.
void announceWinner(Match& m) {
    m.winnerSide = m.tossCoin == m.tossCall ? 1 : 0;
    ceremonyLine(m, std::string(faceName(m.tossCoin)) + " ! " + sideName(m, m.winnerSide) +
                        " remporte le tirage au sort.", 2.5f);
}

// One step of a human side's choice on board `board`: the highlighted option
// on a confirm, 0 once `elapsed` passes `limit`, else -1 (still choosing).
int humanChoice(Match& m, int side, int board, float elapsed, float limit, float dt) {
    if (m.tossUI != board) {
        m.tossUI = board;
        m.tossSelection = 0;
    }
    if (m.tossNav(side, m.tossSelection, 2, dt)) return m.tossSelection;
    return elapsed > limit ? 0 : -1;
}

}  // namespace

// Stage 3: the captains meet the referee in the centre circle and the away
// captain calls.
void tossCallStage(Match& m, float dt) {
    const float t = m.ceremonyTime;
    for (int i = 0; i < NUM_SLOTS; ++i) {
        MPlayer& p = m.players[i];
        if (!p.onPitch) continue;
        const int side = p.team & 1;
        if (i == m.captain[side]) {
            ceremonyWalk(p, tossSpot(side), 0.08f, 4, 4, dt);
            p.facing = side == 0 ? V2{1, 0} : V2{-1, 0};
        } else {
            ceremonyWalk(p, standOff(side, slotInSide(i)), 0.08f, 4, 3, dt);
            p.facing = side == 0 ? V2{0, 1} : V2{0, -1};
        }
        p.action = 0;
    }
    m.refMove({34, 51.9f}, 3.6f, {0, 1}, dt);
    if (t <= 1.5f || m.tossCall >= 0) return;

    int call = -1;
    if (m.humanSide(1)) {
        m.tossUI = 1;
        if (!m.tossHintShown) {
            m.tossHintShown = true;
            m.tossSelection = 0;
            ceremonyLine(m, "Choisissez pile ou face avec les flèches, puis validez.", 6.0f);
        }
        if (m.tossNav(1, m.tossSelection, 2, dt) || t > CALL_WAIT) call = m.tossSelection;
    } else {
        call = drawBit(matchR());
    }
    if (call < 0) return;
    m.tossCall = call;
    ceremonyLine(m, m.playerName(m.captain[1]) + " annonce " + faceName(call) + ".", 2.0f);
    m.ceremonyState = 4;
    m.ceremonyTime = 0;
    m.tossCoin = drawBit(matchR());
    m.tossUI = 2;
    m.pushCue(CUE_WHISTLE);
}

// Stage 4: the coin lands, the winner takes the ball or the ends, then the
// ends are chosen. Nobody moves.
void tossFlipStage(Match& m, float dt) {
    const float t = m.ceremonyTime;
    for (MPlayer& p : m.players) p.vel = {};
    if (t > 2.4f && m.winnerSide < 0) announceWinner(m);
    if (m.winnerSide < 0 || t <= 3.7f) return;

    const int w = m.winnerSide, l = 1 - w;
    if (m.winnerChoice < 0) {
        const int c = m.humanSide(w) ? humanChoice(m, w, 3, t, CHOICE_WAIT, dt) : (drawR() >= 0.5f ? 1 : 0);
        if (c < 0) return;
        m.winnerChoice = c;
        m.endsChooser = c == 0 ? l : w;
        m.firstKickOff = c == 0 ? w : l;
        if (c == 0)
            ceremonyLine(m, sideShortName(m, w) + " prend le ballon : " + sideShortName(m, l) + " choisit son côté.",
                         2.8f);
        m.endsChoice = -1;
        m.tossSelection = 0;
        m.decisionTime = t;
        m.tossUI = m.humanSide(m.endsChooser) ? 4 : 6;
        return;
    }
    if (m.endsChoice >= 0) return;
    int ends = -1;
    if (m.humanSide(m.endsChooser)) ends = humanChoice(m, m.endsChooser, 4, t - m.decisionTime, ENDS_WAIT, dt);
    else if (t - m.decisionTime > 1.2f) ends = drawBit(matchR());
    if (ends < 0) return;
    m.endsChoice = ends;
    m.endsReversed = (m.endsChooser == 0) != (ends == 0);
    m.tossUI = 5;
    ceremonyLine(m, sideShortName(m, m.endsChooser) + " choisit son côté ; " + sideShortName(m, m.firstKickOff) +
                        " donnera le coup d'envoi.", 2.8f);
    m.ceremonyState = 5;
    m.ceremonyTime = 0;
}

bool Match::updateMiniToss(float dt) {
    if (miniToss == 0) return false;
    ceremonyTime += dt;
    const float t = ceremonyTime;

    // The captains walk to the referee; nobody else moves.
    for (MPlayer& p : players) p.vel = {};
    for (int side = 0; side < 2; ++side) {
        const int c = captain[side];
        if (!validSlot(c) || !players[c].onPitch) continue;
        MPlayer& p = players[c];
        const V2 gap = tossSpot(side) - p.pos;
        const float d = length(gap);
        if (d <= 0.2f) continue;
        p.facing = gap * (1 / d);
        p.vel = p.facing * std::min(3 * d, 5.0f);
        p.pos += p.vel * dt;
        p.distanceRun += length(p.vel) * dt;
    }
    refMove({34, 51.9f}, 3.6f, {0, 1}, dt);
    camera += (CENTRE_SPOT - camera) * std::min(2 * dt, 1.0f);

    if (t > 2.4f && winnerSide < 0) announceWinner(*this);
    if (winnerSide >= 0 && t > 3.7f && winnerChoice < 0) {
        const int w = winnerSide, l = 1 - w;
        int c;
        if (humanSide(w)) c = humanChoice(*this, w, 3, t, CHOICE_WAIT, dt);
        else if (miniToss == 1) c = drawBit(matchR2());
        else c = matchR2().uniform() >= 0.8f ? 1 : 0;   // four times in five the computer kicks first
        if (c >= 0) {
            winnerChoice = c;
            if (miniToss == 1) {
                etKickOff = c == 0 ? w : l;
                etEnds = drawBit(matchR2());
                endsChooser = c == 1 ? w : l;
                endsChoice = etEnds;
                say(sideShortName(*this, w) +
                        (c == 0 ? " prend le ballon pour la prolongation." : " choisit son côté pour la prolongation.") +
                        " Coup d'envoi : " + sideShortName(*this, etKickOff) + ".",
                    3.0f, true);
            } else {
                shootFirst = c == 0 ? w : l;
                shootEnd = drawBit(matchR2());
                say(sideShortName(*this, w) +
                        (c == 0 ? " choisit de tirer en premier." : " choisit de laisser tirer l'adversaire en premier.") +
                        " Les tirs se dérouleront " + (shootEnd == 0 ? "dans le but du haut." : "dans le but du bas."),
                    3.5f, true);
            }
            tossUI = 5;
            decisionTime = t;
        }
    }
    if (winnerChoice < 0 || t <= decisionTime + 2.4f) return true;
    miniToss = 0;
    tossUI = 0;
    return false;
}

bool Match::tossNav(int side, int& selection, int count, float dt) {
    if (tossNavTimer > 0) tossNavTimer -= dt;
    bool confirmed = false;
    for (int k = 0; k < NUM_CONTROLLERS; ++k) {
        if (setup.control[k] != side) continue;
        const Controls& c = input[k];
        const float s = std::fabs(c.x) > std::fabs(c.y) ? c.x : c.y;
        const float magnitude = std::fabs(s);
        if (magnitude > 0.5f && tossNavTimer <= 0 && count > 0) {
            const int at = ((selection % count) + count) % count;
            selection = (at + (s > 0 ? 1 : count - 1)) % count;
            tossNavTimer = 0.25f;
            pushCue(CUE_BOUNCE);
        }
        if (magnitude < 0.2f && tossNavTimer > 0.12f) tossNavTimer = 0.12f;
        if (c.passPressed || c.shootPressed || c.lobPressed) confirmed = true;
    }
    if (confirmed) pushCue(CUE_PASS);
    return confirmed;
}
