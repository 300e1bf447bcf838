// Who takes a free ball in open play: headers, the goalkeepers' saves,
// catches and parries, sliding pokes, miscontrols and ordinary control.
//
// Every random draw comes from R, in the order the code makes it.
#include <cmath>

#include "match/match_internal.h"

namespace {

bool human(const MPlayer& p) { return p.controller >= 0; }

// The opponents of player p struck a shot less than `seconds` ago.
bool freshShotAgainst(const Match& m, const MPlayer& p, float seconds) {
    return m.shotBy >= 0 && m.lastTouchTeam != p.team && m.shotAge < seconds;
}

// A keeper may take the ball in his hands inside his own box, unless his own
// side played it to him (the back-pass rule).
bool keeperHands(const Match& m, const MPlayer& k) {
    return m.inOwnBox(k.team, k.pos) && !(m.handBan && m.lastTouchTeam == k.team);
}

// How far a player reaches for the ball and how high it may be.
struct Reach {
    float reach = 0.7f;
    float limit = 0.95f;
};

Reach keeperReach(const Match& m, int slot) {
    const MPlayer& k = m.players[slot];
    const bool diving = k.action == 3;
    const bool hands = keeperHands(m, k);
    Reach r;
    if (slot == m.penaltyKeeper) {
        r.reach = diving ? k.keeping / 330 + 0.7f : k.keeping / 500 + 0.55f;
        r.limit = hands ? (diving ? 2.2f : 2.6f) : 0.95f;
        return r;
    }
    r.reach = diving ? k.keeping / 220 + 1.25f : k.keeping / 400 + 0.85f;
    // A computer keeper reads a human's shot from the edge of the box a little better.
    if (!human(k) && m.lastTouchTeam != k.team && validSlot(m.lastTouch) && human(m.players[m.lastTouch]) &&
        distance(m.players[m.lastTouch].pos, m.ownGoal(k.team)) < 18 && m.shotDistance >= 9 &&
        m.shotDistance <= 20)
        r.reach += m.setup.difficulty == 1 ? 0.04f : m.setup.difficulty == 2 ? 0.1f : 0.0f;
    // A shot from close in or from far out is harder to get to.
    if (freshShotAgainst(m, k, 2.0f) && m.ballOwner < 0) {
        if (m.shotDistance < 9) r.reach *= 0.02f * m.shotDistance + 0.68f;
        else if (m.shotDistance > 20) r.reach *= 0.006f * std::max(0.0f, 30 - m.shotDistance) + 0.76f;
    }
    r.limit = hands ? (diving ? 2.2f : 2.6f) : 0.95f;
    return r;
}

Reach reachOf(const Match& m, int slot) {
    const MPlayer& p = m.players[slot];
    Reach r;
    if (p.isKeeper) r = keeperReach(m, slot);
    else if (p.action == 3) r.reach = p.keeping / 220 + 1.25f;
    if (p.action == 1) r = {1.0f, 0.6f};
    return r;
}

// What player p at distance d can do with the ball in the air: a diving
// header (if he goes for it) or a header.
struct HeaderReach {
    bool diving = false;
    bool header = false;
};

HeaderReach headerReach(const Match& m, const MPlayer& p, float d) {
    const float speed = length(m.ballVel);
    HeaderReach r;
    r.diving = m.ballZ >= 0.45f && m.ballZ < 0.95f && d < 1.1f && m.progress(p.team, p.pos) > 0.8f && speed > 5 &&
               m.lastTouchTeam == p.team;
    r.header = m.ballZ >= 0.95f && m.ballZ < 2.2f + 0.007f * p.heading && d < 0.8f + 0.004f * p.heading &&
               speed > 1.5f;
    return r;
}

// Header of player `slot` at distance d from the ball; true when he went for it
// (the step then ends).
bool tryHeader(Match& m, int slot, float d) {
    MPlayer& p = m.players[slot];
    const float q = m.progress(p.team, p.pos);
    const HeaderReach reach = headerReach(m, p, d);
    bool diving = reach.diving;
    if (diving) diving = human(p) ? m.shootBtn(p.controller, false) : drawR() < 0.45f;
    const bool header = reach.header;
    if (!diving && !header) return false;

    float power = (0.35f * p.shooting + 0.65f * p.heading) / 11 + 9;
    float lift = 2 * drawR() + 0.5f;
    V2 dir = p.facing;
    const V2 stick = human(p) ? V2{m.input[p.controller].x, m.input[p.controller].y} : V2{};
    if (human(p)) {
        if (dot(stick, stick) > 0.01f) dir = stick;
    } else {
        const float spread = 1.6f - p.heading / 90;
        const V2 goal = m.goalCenter(p.team);
        if (q > 0.75f) {
            const float sigma = drawR() < 0.5f ? -1.0f : 1.0f;
            const float across = sigma * (0.5f + 2.5f * drawR());
            const V2 aim = {34 + across + (6 * drawR() - 3) * spread, goal.y};
            dir = aim - m.ballPos;
            lift = 2 * drawR() - 0.5f;
        } else if (q >= 0.35f) {
            const V2 g = normalize(goal - m.ballPos);
            dir = normalize(0.7f * g + V2{spread * (drawR() - 0.5f), 0});
        } else {
            // Clearance toward a wing, past halfway.
            const bool towardZero = m.attackDir[p.team] < 0;
            const float f = towardZero ? (p.pos.x < 34 ? 0.2f : 0.8f) : (p.pos.x < 34 ? 0.8f : 0.2f);
            dir = V2{68 * f, towardZero ? 47.25f : 57.75f} - m.ballPos;
            power += 3;
            lift = 2 * drawR() + 3;
        }
    }
    m.checkOffsideTouch(slot, true);
    if (m.phase != Match::Play) return true;
    m.kickBall(slot, dir, power + (diving ? 3.0f : 0.0f), lift, false, false, KickAim::FirstTime);
    m.curlTime = 0;
    if (diving) {
        p.action = 3;
        p.actionTime = 0;
        const V2 unit = normalize(dir);
        p.vel = 4 * (dot(unit, unit) > 0 ? unit : p.facing);
        m.say("Tête plongeante de " + m.playerName(slot) + " !", 2.4f, false);
    } else {
        p.action = 9;
        p.actionTime = 0;
        p.z = 0.3f;
        p.vz = 2 + p.heading / 80;
    }
    return true;
}

// A shot the keeper could not hold: under his body, or too strong or too
// close. True when the ball got past him (the step ends).
bool keeperBeaten(Match& m, int slot) {
    MPlayer& x = m.players[slot];
    const bool wet = m.setup.weather == 3 || m.setup.weather == 4;
    if (m.ballZ < 0.25f && std::fabs(m.ballPos.x - 34) > 1.6f) {
        const float p = std::max(0.35f, std::min(1.0f, 1.3f - x.keeping / 100)) * (x.action == 3 ? 0.2f : 0.1f) +
                        (wet ? 0.08f : 0.0f);
        if (drawR() < p) {
            x.cooldown = 0.6f;
            m.ballVel = rotate(m.ballVel, 0.1f * drawR() - 0.05f) * 0.93f;
            m.say("Frappe à ras de terre : " + m.playerName(slot) +
                      " est pris à contre-pied, le ballon file sous son corps !",
                  2.6f, false);
            return true;
        }
    }
    if (m.shotDistance > 20 || m.shotDistance < 9) {
        const bool far = m.shotDistance > 20;
        const float f = clampf((length(m.ballVel - x.vel) - 13) / 10, 0, 1);
        const float p = std::max(0.3f, std::min(1.0f, 1.25f - x.keeping / 100)) * f * (far ? 0.17f : 0.24f);
        if (drawR() < p) {
            x.cooldown = 0.6f;
            m.ballVel = rotate(m.ballVel, 0.16f * drawR() - 0.08f) * 0.88f;
            m.pushCue(CUE_KEEPER_SAVE);
            const std::string name = m.playerName(slot);
            m.say(far ? "La frappe de loin est trop puissante pour " + name + " !"
                      : "À bout portant, " + name + " ne peut que l'effleurer !",
                  2.4f, false);
            return true;
        }
    }
    return false;
}

// The slide pokes the ball away.
void slidePoke(Match& m, int slot) {
    MPlayer& x = m.players[slot];
    m.ballVel = 8.5f * x.tackleDir + V2{3 * drawR() - 1.5f, 0};
    m.ballVel.y += 3 * drawR() - 1.5f;
    m.ballVz = 0.5f;
    m.lastTouch = slot;
    m.lastTouchTeam = x.team;
    m.handBan = false;
    x.tackleWon = true;
    if (!m.shootout) m.ps(slot).tackles += 1;
    if (m.offsideActive && m.offsideTeam == 1 - x.team) m.offsideOpponentTouch(slot, 0);
    else m.armOffside(slot);
    m.pushCue(CUE_TACKLE);
    if (human(x)) m.pushRumble(x.controller, RUMBLE_TACKLER);
}

// The keeper catches the ball or parries it.
void catchOrParry(Match& m, int slot, float w) {
    MPlayer& x = m.players[slot];
    const bool ownTouch = m.lastTouchTeam == x.team;
    const float p = ownTouch ? 1.0f : clampf(x.keeping / 215 + 0.26f - std::max(0.0f, w - 8) / 20, 0.12f, 0.97f);
    if (drawR() < p) {
        m.checkOffsideTouch(slot, true);
        if (m.phase != Match::Play) return;
        keeperTakesBall(m, slot);
        x.pos.y = clampf(x.pos.y, 0.6f, PITCH_LENGTH - 0.6f);
        const V2 face = normalize(m.goalCenter(x.team) - x.pos);
        if (dot(face, face) > 0) x.facing = face;
        if (w > 4) {
            m.pushCue(CUE_KEEPER_CATCH);
            m.pushRumble(-1 - x.team, RUMBLE_KEEPER);
        }
        if (w > 18 && !ownTouch) m.say("Belle prise de balle de " + m.playerName(slot) + " !", 2.5f, false);
        return;
    }
    // Parry: pushed back out, or palmed wide.
    const V2 away = m.ballPos - x.pos;
    V2 n = normalize(away);
    if (dot(n, n) == 0) n = {drawR() < 0.5f ? 1.0f : -1.0f, 0};
    const float v = length(m.ballVel);
    const float vy = v > 0 ? m.ballVel.y / v : 0;
    const float s = std::max(4.0f, 0.45f * v);
    V2 dir;
    if (drawR() < 0.5f) dir = {1.6f * n.x + drawR() - 0.5f, -0.6f * vy};
    else dir = {m.ballPos.x < 34 ? -1.2f : 1.2f, 0.5f * vy};
    m.ballVel = s * normalize(dir);
    m.ballVz = 3 * drawR() + 1;
    m.lastTouch = slot;
    m.lastTouchTeam = x.team;
    m.handBan = false;
    x.cooldown = 0.5f;
    m.offsideOpponentTouch(slot, 1);
    m.pushCue(CUE_KEEPER_SAVE);
    m.pushCue(CUE_OOH);
    m.pushRumble(-1 - x.team, RUMBLE_KEEPER);
    if (x.team == 0 && !isNeutralGround(m.setup)) m.pushCue(CUE_APPLAUSE);
}

// The ball comes too fast for a clean first touch; true when it got away.
bool miscontrol(Match& m, int slot, float w) {
    MPlayer& x = m.players[slot];
    float p = (m.ballZ > 0.3f ? 0.08f : 0.0f) + 0.045f * (w - 9) - 0.35f * (0.6f * x.dribbling + 0.4f * x.passing) / 100 +
              0.03f;
    p = clampf(p, 0, 0.45f);
    if (human(x)) p *= 0.6f;
    if (drawR() >= p) return false;
    m.checkOffsideTouch(slot, false);
    if (m.phase != Match::Play) return true;
    V2 vel = {3 * drawR() - 1.5f, 0};
    vel.y = 3 * drawR() - 1.5f;
    m.ballVel = vel + 2.5f * x.facing + 0.3f * m.ballVel;
    m.ballVz = 1.5f * drawR();
    m.lastTouch = slot;
    m.lastTouchTeam = x.team;
    m.handBan = false;
    x.cooldown = 0.3f;
    return true;
}

// A very fast ball bounces off him.
void rebound(Match& m, int slot) {
    MPlayer& x = m.players[slot];
    m.checkOffsideTouch(slot, false);
    if (m.phase != Match::Play) return;
    V2 vel = {6 * drawR() - 3, 0};
    vel.y = 6 * drawR() - 3;
    m.ballVel = vel - 0.25f * m.ballVel;
    m.lastTouch = slot;
    m.lastTouchTeam = x.team;
    m.handBan = false;
    x.cooldown = 0.3f;
}

// A player free to play the ball: on the pitch, out of his cooldown, standing,
// sliding (one poke per slide: none once the slide has won the ball), diving
// or in his kicking pose.
bool mayPlayBall(const MPlayer& p) {
    if (!p.onPitch || p.cooldown > 0) return false;
    if (p.action == 1) return !p.tackleWon;
    return p.action == 0 || p.action == 3 || p.action == 8;
}

}  // namespace

void controlFreeBall(Match& m) {
    // Headers first: the outfield players standing within reach of the ball in
    // the air go for it nearest first, whichever side they play for (ties to
    // the lower slot); the first who heads it ends the step.
    int headers[NUM_SLOTS];
    float headerDistance[NUM_SLOTS];
    int count = 0;
    for (int i = 0; i < NUM_SLOTS; ++i) {
        const MPlayer& p = m.players[i];
        if (p.isKeeper || p.action != 0 || !mayPlayBall(p)) continue;
        const float d = distance(p.pos, m.ballPos);
        const HeaderReach reach = headerReach(m, p, d);
        if (!reach.diving && !reach.header) continue;
        int k = count++;
        for (; k > 0 && headerDistance[k - 1] > d; --k) {
            headers[k] = headers[k - 1];
            headerDistance[k] = headerDistance[k - 1];
        }
        headers[k] = i;
        headerDistance[k] = d;
    }
    for (int k = 0; k < count; ++k)
        if (tryHeader(m, headers[k], headerDistance[k])) return;

    // The other candidates: the nearest wins (ties to the lower slot).
    int best = -1;
    float bestDistance = 0;
    for (int i = 0; i < NUM_SLOTS; ++i) {
        const MPlayer& p = m.players[i];
        if (!mayPlayBall(p)) continue;
        const float d = distance(p.pos, m.ballPos);
        const Reach r = reachOf(m, i);
        if (d >= r.reach || m.ballZ >= r.limit || m.ballPos.y < -0.06f || m.ballPos.y > PITCH_LENGTH + 0.06f) continue;
        if (best < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    if (best < 0) return;
    MPlayer& x = m.players[best];
    if (x.isKeeper && best != m.penaltyKeeper && freshShotAgainst(m, x, 1.5f) && keeperBeaten(m, best)) return;

    if (m.offsideActive && m.offsideTeam == x.team) {
        m.checkOffsideTouch(best, true);
        if (m.phase != Match::Play) return;
    }
    m.statsTouch(best);
    const float w = length(m.ballVel - x.vel);
    if (x.action == 1) {
        slidePoke(m, best);
        return;
    }
    const bool hands = x.isKeeper && keeperHands(m, x);
    if (hands) {
        catchOrParry(m, best, w);
        return;
    }
    if (!x.isKeeper && w > 9 && w <= 17 && m.lastTouch >= 0 && miscontrol(m, best, w)) return;
    if (!x.isKeeper && w > 17) {
        rebound(m, best);
        return;
    }
    if (x.isKeeper && m.inOwnBox(x.team, x.pos) && m.commentaryTime <= 0)
        m.say("Passe en retrait : " + m.playerName(best) + " n'a pas le droit de la prendre à la main, il joue au pied.",
              2.4f, false);
    m.takePossession(best);
}
