// One step of a running match: the fixed order in which the parts of the
// engine run, and the step of each phase.
#include <cmath>

#include "match/match_internal.h"
#include "world/text.h"

// The clock runs in open play, at half rate while a set piece is taken, and
// never in a shoot-out. Under career rules the players on the pitch gain the
// same minutes at their position.
static void runClock(Match& m, float dt, float share) {
    if (m.shootout) return;
    const float minutes = m.clockRate() * dt * share;
    m.clock += minutes;
    if (matchRules(m.setup) != CareerRules || minutes <= 0) return;
    for (int i = 0; i < NUM_SLOTS; ++i) {
        const MPlayer& p = m.players[i];
        const Player* player = p.onPitch ? m.squadPlayer(i) : nullptr;
        if (player) m.positionMinutes[{player->id, p.detailedPos}] += minutes;
    }
}

// After a foul a human may hit back: the shot or lob key near the offender
// turns the stoppage into a confrontation. True when it did.
static bool retaliation(Match& m) {
    if (m.phase != Match::Stoppage || m.sinceFoul >= 1.5f) return false;
    if (!validSlot(m.foulVictim) || !validSlot(m.foulOffender)) return false;
    const MPlayer& victim = m.players[m.foulVictim];
    const MPlayer& offender = m.players[m.foulOffender];
    if (!victim.onPitch || !offender.onPitch) return false;
    for (int k = 0; k < NUM_CONTROLLERS; ++k) {
        if (m.setup.control[k] != victim.team) continue;
        if (!m.input[k].shootPressed && !m.input[k].lobPressed) continue;
        const int who = m.controlled[k] >= 0 ? m.controlled[k] : m.foulVictim;
        if (distance(m.players[who].pos, offender.pos) <= 6.0f) {
            m.sinceFoul = 99;
            m.escalate(who, m.foulOffender, true);
            return true;
        }
    }
    return false;
}

// Shoot-out kick: once the ball has stopped being a kick, count it and say how it went.
static void resolveShootoutKick(Match& m) {
    if (m.phaseTime < 0.02f) m.kickPeakZ = 0;
    if (m.ballPos.y <= 0.3f || m.ballPos.y >= PITCH_LENGTH - 0.3f) m.kickPeakZ = std::max(m.kickPeakZ, m.ballZ);

    const float goalY = m.shootEnd == 0 ? 0.0f : PITCH_LENGTH;
    const float speed = length(m.ballVel);
    const bool held = m.ballOwner >= 0 && m.players[m.ballOwner].isKeeper;
    const bool onPitch = m.ballPos.y >= -1 && m.ballPos.y <= 106 && m.ballPos.x >= 0 && m.ballPos.x <= PITCH_WIDTH;
    const bool towardGoal = m.ballVel.y * (goalY - m.ballPos.y) > 0 || speed == 0;
    const bool running = !m.ballInNet && !held && m.phaseTime <= 2.5f && onPitch &&
                         (speed >= 0.5f || m.phaseTime <= 0.8f) && (towardGoal || m.phaseTime <= 0.5f);
    if (running) return;

    const int side = validSlot(m.spTaker) ? m.players[m.spTaker].team : m.spTeam;
    const bool goal = m.ballInNet;
    m.shootKicks[side] += 1;
    m.shootGoals[side] += goal;
    m.kickHistory[side].push_back(goal ? 1 : 0);
    const float d = std::fabs(m.ballPos.x - 34.0f);
    const bool keeperTouched = validSlot(m.lastTouch) && m.players[m.lastTouch].isKeeper &&
                               m.players[m.lastTouch].team != side;
    const char* title;
    if (goal) title = "BUT !", m.lastKickResult = 0;
    else if (keeperTouched) title = "ARRÊT DU GARDIEN !", m.lastKickResult = 1;
    else if ((m.ballPos.y < 0.5f || m.ballPos.y > PITCH_LENGTH - 0.5f) && d < 3.96f && m.kickPeakZ > 2.34f) {
        if (d > 3.36f) title = "SUR LE POTEAU !", m.lastKickResult = 3;
        else title = "AU-DESSUS !", m.lastKickResult = 2;
    } else {
        title = d >= GOAL_HALF_WIDTH ? "À CÔTÉ !" : "RATÉ !";
        m.lastKickResult = 3;
    }
    m.setBanner(title, m.playerTag(m.spTaker), 1.6f);
    m.pushCue(goal ? CUE_GOAL_ROAR : CUE_OOH);
    m.phase = Match::Stoppage;
    m.phaseTime = 0;
    m.restartKind = Match::ShootoutKick;
}

// Every five match minutes: the computer managers' tactics and the players'
// tempers cooling down (or not, for a side two goals down late on).
static void tacticsCheck(Match& m) {
    if (m.clock - m.lastTacticsCheck < 5) return;
    m.lastTacticsCheck = m.clock;
    m.aiTactics();
    for (int i = 0; i < NUM_SLOTS; ++i) {
        MPlayer& p = m.players[i];
        if (!p.onPitch) continue;
        p.anger = std::max(0.0f, p.anger - 0.06f);
        if (m.clock > 60 && m.score[p.team] <= m.score[1 - p.team] - 2) m.addAnger(i, 0.05f);
        if (p.anger < 0.4f) p.angerState = 0;
    }
}

// The period ends once its time (with added time) is up and the ball is
// somewhere quiet, or 4 minutes later whatever happens; an attack under way
// gets 1.5 minutes more.
static void periodEndCheck(Match& m) {
    const float end = m.periodEnd + m.addedMinutes;
    if (m.clock < end) return;
    const bool quiet = std::fabs(m.ballPos.x - 34.0f) >= 20.66f || (m.ballPos.y >= 17 && m.ballPos.y <= 88);
    if (!quiet && m.clock < end + 4) return;
    if (m.attackOngoing() && m.clock <= end + 1.5f) return;
    m.endPeriod();
}

// Once the added time the fourth official announced has run out, the period
// also ends at the next stoppage or while a restart waits to be taken, so the
// whistle keeps to the board: not before a penalty (it is taken first), nor
// before a card the referee is on his way to show or the medics' care of an
// injured player.
static bool whistleAtRestart(const Match& m) {
    if (m.shootout || m.setup.drill != 0 || !m.addedAnnounced || m.cardSlot >= 0) return false;
    if (m.clock < m.periodEnd + m.addedMinutes || m.medicPatient >= 0) return false;
    for (int i = 0; i < NUM_SLOTS; ++i)
        if (m.players[i].onPitch && m.players[i].injured && !m.treated[i]) return false;
    const int restart = m.phase == Match::SetPiece ? m.spKind : m.restartKind;
    return restart != Match::Penalty && restart != Match::ShootoutKick;
}

static void stepPlay(Match& m, float dt) {
    runClock(m, dt, 1.0f);
    if (m.phaseTime > 1.0f) m.penaltyKeeper = -1;
    m.assignHumans();
    m.updatePlayers(dt);
    if (m.phase == Match::Play) {
        m.updateBall(dt);
        m.checkOut();
        if (!m.shootout) m.offsideUpdate(dt);
        m.record();
        m.countPossession(dt);
    }
    if (m.shootout) {
        if (m.phase == Match::Play) resolveShootoutKick(m);
        return;
    }
    if (m.phase != Match::Play) return;
    stepAddedTime(m);
    tacticsCheck(m);
    periodEndCheck(m);
}

static float celebrationLength(const Match& m) {
    return m.setup.longCelebration && m.setup.drill == 0 ? 8.0f : 6.5f;
}

static void stepCelebration(Match& m, float dt) {
    m.updateCelebration(dt);
    m.updateBall(dt);
    if (m.phaseTime < 1.6f) m.record();
    if (m.phaseTime <= celebrationLength(m)) return;
    for (MPlayer& p : m.players) {
        if (p.onPitch && p.action == 2 && !p.injured) p.action = 6;
        p.z = p.vz = 0;
    }
    m.startReplay();
}

static void stepStoppage(Match& m, float dt) {
    if (whistleAtRestart(m)) {
        m.endPeriod();
        return;
    }
    const float damp = 1 - 4 * dt;
    for (MPlayer& p : m.players) {
        p.vel *= damp;
        p.pos += p.vel * dt;
        p.actionTime += dt;
        if ((p.action == 1 && p.actionTime > 0.6f) || (p.action == 2 && p.actionTime > 1.5f)) {
            p.action = 0;
            p.actionTime = 0;
        }
    }
    m.ballVel *= 1 - 3 * dt;
    m.ballPos += m.ballVel * dt;
    if (m.ballZ > 0 || m.ballVz > 0) {
        m.ballVz -= 10.8f * dt;
        m.ballZ += m.ballVz * dt;
        if (m.ballZ <= 0) m.ballZ = m.ballVz = 0;
    }
    // The incoming substitute walks on once the player he replaces is off.
    if (m.boardTime > 0 && !m.subOutWalking()) {
        for (MPlayer& p : m.players) {
            if (!p.onPitch || p.pos.x >= 0) continue;
            if (distance(p.pos, p.target) > 0.3f) stepToward(p.pos, p.target, 3.0f * dt);
        }
    }
    if (m.phaseTime > 0.6f && !m.autoSubsDone && m.restartKind != Match::ShootoutKick) {
        m.autoSubsDone = true;
        m.autoSubs(0);
        m.autoSubs(1);
    }
    if (m.phaseTime <= 1.6f || m.cardSlot >= 0 || m.boardTime > 0 || !m.pendingSubs.empty() || m.redWalking())
        return;
    if (m.restartKind == Match::ShootoutKick) {
        m.shootoutNext();
        return;
    }
    m.beginSetPiece(m.restartKind, m.restartTeam, m.restartSpot);
    if (m.restartKind == Match::Penalty) m.pushCue(CUE_OOH);
}

// The sides leave for the tunnel at half-time; the second half starts when
// they are in (and the locker room is over, when the screen shows one).
static void halfTimeBreak(Match& m, float dt) {
    if (m.phaseTime < 3.6f) {
        const float kp = 1 - std::min(2.5f * dt, 1.0f), kb = 1 - std::min(2.0f * dt, 1.0f);
        const float kr = 1 - std::min(3.0f * dt, 1.0f);
        for (MPlayer& p : m.players) {
            if (!p.onPitch) continue;
            p.vel *= kp;
            p.pos += p.vel * dt;
            if (p.action != 2) p.action = 0;
        }
        m.ballVel *= kb;
        m.ballPos += m.ballVel * dt;
        m.refVel *= kr;
        m.refPos += m.refVel * dt;
        return;
    }
    m.walkToTunnel(dt, 4.6f);
    bool allIn = true;
    for (const MPlayer& p : m.players)
        if (p.onPitch && p.pos.x > -1.4f) allIn = false;
    if (!m.halfTimeTunnel && ((allIn && m.phaseTime > 5.6f) || m.phaseTime > 18)) m.halfTimeTunnel = true;
    if (m.halfTimeTunnel && (!m.setup.waitHalfTime || m.lockerDone)) m.startPeriod(1);
}

// Between the extra-time halves the players walk to their spots at the other end.
static void changeOfEnds(Match& m, float dt) {
    if (!m.endsReady) {
        m.endsReady = true;
        for (int i = 0; i < NUM_SLOTS; ++i)
            m.endsTarget[i] = {m.players[i].pos.x, PITCH_LENGTH - m.players[i].pos.y};
        m.setBanner("CHANGEMENT DE CÔTÉ", "", 2.5f);
    }
    for (int i = 0; i < NUM_SLOTS; ++i) {
        MPlayer& p = m.players[i];
        if (!p.onPitch) continue;
        const V2 d = m.endsTarget[i] - p.pos;
        const float l = length(d);
        if (l <= 0.3f || m.phaseTime < 0.8f) {
            p.vel = {};
            continue;
        }
        p.vel = d * (std::min(2 * l, 4.5f) / l);
        p.facing = d * (1 / l);
        p.pos += p.vel * dt;
        p.distanceRun += length(p.vel) * dt;
    }
}

// The short toss before extra time or a shoot-out, from 2 s into the break
// until it is made. True while it runs.
static bool miniTossStep(Match& m, float dt) {
    const bool beforeExtra = m.restartKind == Match::BreakExtraTime;
    bool& done = beforeExtra ? m.etTossDone : m.shootTossDone;
    if (m.miniToss == 0) {
        m.miniToss = beforeExtra ? 1 : 2;
        m.ceremonyTime = 0;
        m.tossCall = drawBit(matchR());
        m.tossCoin = drawBit(matchR());
        m.winnerSide = m.winnerChoice = m.endsChooser = -1;
        m.tossUI = 2;
        m.endsChoice = -1;
        m.decisionTime = 0;
        m.updateCaptain(0);
        m.updateCaptain(1);
        m.say(beforeExtra ? "Nouveau tirage au sort avant la prolongation."
                          : "Tirage au sort avant la séance de tirs au but.",
              2.5f, true);
        m.pushCue(CUE_WHISTLE);
    }
    if (m.updateMiniToss(dt)) return true;
    m.miniToss = 0;
    done = true;
    m.phaseTime = 2.9f;
    return false;
}

static void stepBreak(Match& m, float dt) {
    const bool realMatch = m.setup.drill == 0;
    const int kind = m.restartKind;
    if (realMatch && kind == Match::BreakHalfTime && m.period == 0) {
        halfTimeBreak(m, dt);
        return;
    }
    if (realMatch && kind == Match::BreakEnds) {
        changeOfEnds(m, dt);
        if (m.phaseTime < 6.0f) return;
    }
    if (realMatch && (kind == Match::BreakExtraTime || kind == Match::BreakShootout)) {
        const bool done = kind == Match::BreakExtraTime ? m.etTossDone : m.shootTossDone;
        if (!done && m.phaseTime > 2.0f) {
            miniTossStep(m, dt);
            return;
        }
    }
    if (m.phaseTime <= 3.0f) return;
    switch (kind) {
        case Match::BreakHalfTime: m.startPeriod(1); break;
        case Match::BreakExtraTime: m.startPeriod(2); break;
        case Match::BreakEnds: m.startPeriod(3); break;
        case Match::BreakShootout:
            m.shootout = true;
            if (!m.shootTossDone) m.shootFirst = drawBit(matchR());
            m.shootGoals[0] = m.shootGoals[1] = 0;
            m.shootKicks[0] = m.shootKicks[1] = 0;
            m.shootoutSetup();
            break;
        default: m.finishMatch(); break;
    }
}

// Back from the tunnel: each player walks out to the tunnel mouth, then to
// his kick-off spot; the kick-off follows when all are there.
static void stepTunnelReturn(Match& m, float dt) {
    m.sceneTime += dt;
    bool allThere = true;
    for (int i = 0; i < NUM_SLOTS; ++i) {
        MPlayer& p = m.players[i];
        if (!p.onPitch) continue;
        const float lane = p.team == 0 ? 51.5f : 53.5f;
        if (m.sceneTime < 0.3f * slotInSide(i) + 0.4f) {
            allThere = false;
            continue;
        }
        // Still in the tunnel: first to its mouth (a spot left of the mouth
        // is walked to straight, so he never turns back to the mouth).
        const bool inTunnel = p.pos.x < std::min(0.8f, p.target.x);
        const V2 d = (inTunnel ? V2{1.5f, lane} : p.target) - p.pos;
        const float l = length(d);
        if (!inTunnel && l <= 0.25f) {
            p.vel = {};
            p.facing = normalize(m.ballPos - p.pos);
            continue;
        }
        allThere = false;
        if (l <= 1e-6f) continue;
        const float speed = std::min(3 * l + 0.5f, 5.5f);
        const float step = std::min(speed * dt, l);
        p.vel = d * (speed / l);
        p.facing = d * (1 / l);
        p.pos += d * (step / l);
        p.distanceRun += step;
    }
    const V2 refSpot = {28.0f, 56.5f};
    m.refMove(refSpot, 3.8f, normalize(m.ballPos - refSpot), dt);
    if (!allThere && m.sceneTime <= 14.0f) return;
    m.phase = Match::SetPiece;
    m.phaseTime = 0;
    m.spTime = 0;
    m.spReady = false;
    m.pushCue(CUE_WHISTLE);
}

void Match::update(float dt) {
    // 1. After-match scenes that own the whole step.
    if (trophy) { updateTrophy(dt); return; }
    if (lap) { updateLap(dt); return; }
    // 2. Timers that run whatever happens.
    sinceLost[0] += dt;
    sinceLost[1] += dt;
    if (offsidePending < 0 && flagTime > 0) flagTime = std::max(0.0f, flagTime - dt);
    // 3. The finished match: its end scene.
    if (over) {
        if (invasion) updateInvasion(dt);
        else if (setup.drill == 0) updateEndScene(dt);
        return;
    }
    // 4-7. Time, medics, weather.
    phaseTime += dt;
    shotAge += dt;
    updateMedics(dt);
    stepThunder(*this, dt);
    stepHeatBreak(*this);
    // 8. Touches and assists.
    trackTouch();
    // 9. The referee.
    updateReferee(dt);
    sinceFoul += dt;
    // 10-16. Whatever owns the step before play.
    if (ceremony) { updateCeremony(dt); return; }
    if (shootUI > 0) {
        if (bannerTime > 0) bannerTime = std::max(0.0f, bannerTime - dt);
        updateShootUI(dt);
        return;
    }
    if (updateFight(dt)) return;
    if (retaliation(*this)) return;
    if (bannerTime > 0) bannerTime = std::max(0.0f, bannerTime - dt);
    // The fourth official's board is held up for its seconds, whatever stops play.
    if (addedBoardTime > 0) addedBoardTime = std::max(0.0f, addedBoardTime - dt);
    if (setup.drill != 0 && trainingUpdate(dt)) return;
    if (phase != Replay) updatePending(dt);
    // 17. The phase.
    switch (phase) {
        case SetPiece:
            if (whistleAtRestart(*this)) {
                endPeriod();
                break;
            }
            updateSetPiece(dt);
            runClock(*this, dt, 0.5f);
            updateBall(dt);
            record();
            break;
        case Play: stepPlay(*this, dt); break;
        case Celebration: stepCelebration(*this, dt); break;
        case Stoppage: stepStoppage(*this, dt); break;
        case Break: stepBreak(*this, dt); break;
        case Replay: stepReplay(*this, dt); break;
        case TunnelReturn: stepTunnelReturn(*this, dt); break;
        default: break;
    }
    // 18. The camera.
    stepCamera(*this, dt);
}
