// The replay ring: the last 8 s of play, written every step, and its playback
// after a goal (and, for the offside review, at half speed).
#include <cmath>

#include "match/match_internal.h"

void Match::record() {
    if (snaps.empty() || ballSnaps.empty()) return;   // not prepared by init
    Snap* frame = &snaps[static_cast<size_t>(recIndex) * NUM_SLOTS];
    for (int i = 0; i < NUM_SLOTS; ++i) {
        const MPlayer& p = players[i];
        Snap& s = frame[i];
        s.pos = p.pos;
        s.z = p.z;
        s.fx = static_cast<int8_t>(std::lround(clampf(p.facing.x, -1, 1) * 100));
        s.fy = static_cast<int8_t>(std::lround(clampf(p.facing.y, -1, 1) * 100));
        s.pose = static_cast<uint8_t>(p.onPitch ? p.action : 7);
        s.run = static_cast<uint8_t>(static_cast<uint32_t>(std::max(0.0f, p.distanceRun) * 2.2f));
    }
    ballSnaps[recIndex] = {ballPos, ballZ};
    recIndex = (recIndex + 1) % REPLAY_FRAMES;
    recCount = std::min(recCount + 1, REPLAY_FRAMES);
}

void Match::startReplay() {
    phase = Replay;
    phaseTime = 0;
    replayCursor = (recIndex - std::min(recCount, GOAL_REPLAY_FRAMES) + REPLAY_FRAMES) % REPLAY_FRAMES;
    replayDone = 0;
}

// The goal replay runs to the newest frame, holds it a moment, then play
// restarts with a kick-off (or a golden goal ends the match).
static void goalReplay(Match& m, float dt) {
    const int next = (m.replayCursor + 1) % REPLAY_FRAMES;
    if (next == m.recIndex || m.phaseTime > 8.5f) m.replayDone += dt;
    else m.replayCursor = next;
    if (m.replayDone <= 1.1f && m.phaseTime <= 10.0f) return;
    for (MPlayer& p : m.players)
        if (p.action == 6) p.action = 0;
    if (m.setup.goldenGoal && m.period >= 2 && !m.shootout) {
        m.afterExtraTime = true;
        m.finishMatch();
        return;
    }
    if (!m.pendingSubs.empty()) {
        // A change asked for before the goal is made before the kick-off: the
        // stoppage makes it, then starts the kick-off.
        m.phase = Match::Stoppage;
        m.phaseTime = 0;
        m.restartKind = Match::KickOff;
        m.restartTeam = m.kickOffTeam;
        m.restartSpot = CENTRE_SPOT;
        return;
    }
    m.beginSetPiece(Match::KickOff, m.kickOffTeam, CENTRE_SPOT);
    m.pushCue(CUE_WHISTLE);
}

// The offside review: half speed, a hold on the photographed frame, then back
// to the stoppage.
static void offsideReview(Match& m, float dt) {
    if (m.replayCursor == m.offsideFrame && m.offsideReplayHold < 2.2f) {
        m.offsideReplayHold += dt;
    } else {
        g_matchRng.offsideHalfStep += 0.5f;
        if (g_matchRng.offsideHalfStep >= 1.0f) {
            g_matchRng.offsideHalfStep -= 1.0f;
            m.replayCursor = (m.replayCursor + 1) % REPLAY_FRAMES;
        }
    }
    const int past = (m.replayCursor - m.offsideFrame + REPLAY_FRAMES) % REPLAY_FRAMES;
    const bool holdOver = m.offsideReplayHold >= 2.2f;
    if (m.replayCursor != m.recIndex && !(holdOver && past >= 71) && m.phaseTime <= 9.0f) return;
    m.offsideReplay = false;
    m.phase = Match::Stoppage;
    m.phaseTime = 0;
}

void stepReplay(Match& m, float dt) {
    if (m.offsideReplay) offsideReview(m, dt);
    else goalReplay(m, dt);
}
