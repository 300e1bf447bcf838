// The pre-match ceremony: the walk-out from the tunnel while the referee
// fetches the match ball, the anthems, the head of state's greeting, the
// official photo and the handshakes, then the captains' coin toss
// (coin_toss.cpp) and the kick-off. The pause key skips it all with a drawn
// toss; the confirm keys cut the show short and go straight to the toss.
//
// Stages (ceremonyState): -1 walk-out, 10 and 11 the anthems (the away side's
// first when two are sung), 12 the head of state, 0 the photo, 1 to the
// handshake lines, 2 the handshakes, 3 the call, 4 the flip and the choices,
// 5 decided, 99 no ceremony. Every change of stage restarts ceremonyTime.
//
// The match plays no sound itself: an anthem is asked of the match screen
// through anthemRequest (0 or 1 the side, -2 stop), and the screen answers
// with anthemLength and anthemTitle.
#include <cmath>

#include "club/referees.h"
#include "match/match_internal.h"
#include "platform/localization.h"
#include "world/world.h"

namespace {

constexpr float BANNER_SECONDS = 3.0f;

// Spots of player q (0..10) of a side.
V2 tunnelMouth(int side, int q) { return {1.5f + 0.2f * q, side == 0 ? 51.5f : 53.5f}; }
V2 photoSpot(int side, int q) {
    const float centre = side == 0 ? 20.0f : 48.0f;
    if (q <= 5) return {centre + 2.1f * (q - 2.5f), 50.6f};   // back row
    return {centre + 1 + 2.1f * (q - 8), 52.8f};              // front row
}
V2 handshakeLine(int side, int q) { return side == 0 ? V2{21 + 2.4f * q, 49.9f} : V2{51 + 2.4f * q, 55.1f}; }

// A change of stage restarts the stage's clock.
void setStage(Match& m, int stage) {
    m.ceremonyState = stage;
    m.ceremonyTime = 0;
}

// The first step of a stage.
bool onEntry(const Match& m, float dt) { return m.ceremonyTime < 1.5f * dt; }

// The stage after the anthems and the head of state: the photo of a cup
// match, else the walk to the handshakes.
int stageAfterShow(const Match& m) { return m.setup.cupMatch ? 0 : 1; }

// The name of the side's team (full) for the lines of the ceremony.
std::string teamName(const Match& m, int side) {
    const int team = m.teamIndex(side);
    return g_world.validTeam(team) ? g_world.teams[team].name : std::string("?");
}

std::string fixtureLine(const Match& m) { return teamName(m, 0) + " - " + teamName(m, 1); }

// Every player on the pitch walks to spot(side, q) by the walk rule; true when
// all have arrived. `facing` (when not zero) is the direction they face
// afterwards, whatever the rule turned them to.
template <typename Spot>
bool walkAll(Match& m, Spot spot, float eps, float k, float vmax, V2 facing, float dt) {
    bool all = true;
    for (int i = 0; i < NUM_SLOTS; ++i) {
        MPlayer& p = m.players[i];
        if (!p.onPitch) continue;
        all = ceremonyWalk(p, spot(p.team, slotInSide(i)), eps, k, vmax, dt) && all;
        if (dot(facing, facing) > 0) p.facing = facing;
    }
    return all;
}

// Camera and zoom: along the line of the side whose anthem plays, on the head
// of state, on the walk-out, else on the centre spot.
void ceremonyCamera(Match& m, float dt) {
    const float t = m.ceremonyTime;
    const float r = clampf((t - 0.8f) / 8.5f, 0, 1);
    V2 target = CENTRE_SPOT;
    float zoom = 1, rate = 1.5f;
    switch (m.ceremonyState) {
        case -1: {
            float sum = 0;
            int n = 0;
            for (const MPlayer& p : m.players)
                if (p.onPitch && p.pos.x > -1) sum += p.pos.x, ++n;
            target = {std::max(n > 0 ? sum / n : 0.0f, 4.0f), 52.5f};
            break;
        }
        case 10:
        case 11: {
            const bool awayLine = m.ceremonyState == 10 && m.setup.anthemCode.empty();
            target = {(awayLine ? 35.8f : 10.2f) + 22 * r, 52};
            zoom = 2, rate = 3;
            break;
        }
        case 12:
            target = {m.presidentVisible ? m.presidentPos.x : 34.0f, 52};
            zoom = 2, rate = 3;
            break;
        default: break;
    }
    m.camera += (target - m.camera) * std::min(rate * dt, 1.0f);
    m.zoom += (zoom - m.zoom) * std::min(1.8f * dt, 1.0f);
}

// The match ball rests on its stand or in the referee's hands.
void holdCeremonyBall(Match& m) {
    if (m.ceremonyBall == 1) {
        m.ballPos = m.ballStand;
        m.ballZ = 0.95f;
    } else if (m.ceremonyBall == 2) {
        m.ballPos = m.refPos + V2{0.4f, 0.15f};
        m.ballZ = 0.5f;
    } else {
        return;
    }
    m.ballVel = {};
    m.ballOwner = -1;
}

// Stage -1: the sides come out of the tunnel one by one, each to the spot of
// the first scene; the referee fetches the ball from its stand.
void walkOutStage(Match& m, float dt) {
    const float t = m.ceremonyTime;
    bool all = true;
    for (int i = 0; i < NUM_SLOTS; ++i) {
        MPlayer& p = m.players[i];
        if (!p.onPitch) continue;
        const int q = slotInSide(i);
        if (t < 2.6f + 0.45f * q) {   // still waiting in the queue
            all = false;
            continue;
        }
        p.action = 0;
        if (p.pos.x <= 0.8f) {
            ceremonyWalk(p, tunnelMouth(p.team, q), 0.08f, 4, 3.2f, dt);
            all = false;
            continue;
        }
        const V2 spot = m.setup.anthems ? anthemSpot(p.team, q)
                        : m.setup.cupMatch ? photoSpot(p.team, q)
                                           : handshakeLine(p.team, q);
        all = ceremonyWalk(p, spot, 0.08f, 4, 4.0f, dt) && all;
    }

    const V2 fetch = m.ballStand - V2{0.6f, 0.2f};
    if (m.ceremonyBall == 1) {
        if (distance(m.refPos, fetch) > 0.15f) {
            m.refMove(fetch, 3.2f, m.refFacing, dt);
        } else {
            m.ceremonyBall = 2;
            ceremonyLine(m, "L'arbitre récupère le ballon du match sur son présentoir.", 2.5f);
        }
    } else {
        m.refMove({18, 52.5f}, 3.4f, {1, 0}, dt);
    }

    if (t > 2.5f && t < 2.6f) m.setBanner("ENTRÉE DES JOUEURS", fixtureLine(m), BANNER_SECONDS);
    if (all || t > 16) setStage(m, m.setup.anthems ? 10 : stageAfterShow(m));
}

// Stages 10 and 11: the players on the anthem line while an anthem plays.
void anthemStage(Match& m, float dt) {
    const float t = m.ceremonyTime;
    const bool shared = !m.setup.anthemCode.empty();
    const int side = m.ceremonyState == 10 && !shared ? 1 : 0;
    walkAll(m, [](int s, int q) { return anthemSpot(s, q); }, 0.08f, 4, 3, {0, 1}, dt);
    for (MPlayer& p : m.players)
        if (p.onPitch) p.action = 0;
    m.refMove({34, 51}, 3.4f, {0, 1}, dt);

    if (onEntry(m, dt)) {
        m.anthemRequest = side;
        m.anthemLength = 10.5f;
        m.anthemTitle.clear();   // the screen writes the new anthem's title
        m.setBanner("HYMNE NATIONAL", shared ? std::string("La Marseillaise") : teamName(m, side), BANNER_SECONDS);
        if (shared)
            ceremonyLine(m, "Le stade se lève : les deux équipes et le public entonnent La Marseillaise.", 4.5f);
        else
            ceremonyLine(m, "Les joueurs " + sideInSentence(m, side, NameRole::OF) + " entonnent leur hymne national.",
                         4.0f);
    }
    if (t > 1.0f && t < 1.0f + 1.5f * dt && !m.anthemTitle.empty()) {
        m.bannerSub = shared ? m.anthemTitle : teamName(m, side) + " - " + m.anthemTitle;
        m.bannerTime = BANNER_SECONDS;
    }
    if (t <= m.anthemLength) return;
    if (m.ceremonyState == 10 && !shared) {   // the home side's anthem follows
        setStage(m, 11);
        return;
    }
    m.anthemRequest = -2;
    setStage(m, m.setup.headOfState ? 12 : stageAfterShow(m));
}

// Stage 12: the head of state walks along the two lines and greets each player.
void headOfStateStage(Match& m, float dt, bool confirm) {
    const float t = m.ceremonyTime;
    walkAll(m, [](int s, int q) { return anthemSpot(s, q); }, 0.08f, 4, 3, {0, 1}, dt);
    for (MPlayer& p : m.players)
        if (p.onPitch) p.action = 0;
    m.refMove({34, 51}, 3.4f, {0, 1}, dt);

    if (onEntry(m, dt)) {
        m.presidentVisible = true;
        m.presidentPos = {-2.5f, 52.5f};
        m.setBanner("LE PRÉSIDENT DE LA RÉPUBLIQUE", "salue les joueurs", BANNER_SECONDS);
        ceremonyLine(m,
                     "Le président de la République descend sur la pelouse pour saluer les deux équipes, comme le "
                     "veut la tradition de la finale.",
                     5.0f);
    }
    const bool greeting = t >= 3.2f && t < 19.7f;
    V2 target = {-2.5f, 52.5f};
    float speed = 4.0f;
    if (t < 3.2f) target = {9, 52.1f}, speed = 4.5f;
    else if (greeting) target = {9 + 50 * (t - 3.2f) / 16.5f, 52.1f}, speed = 6.0f;
    if (distance(m.presidentPos, target) > 0.05f) stepToward(m.presidentPos, target, speed * dt);
    if (greeting)
        for (MPlayer& p : m.players)
            if (p.onPitch && std::fabs(p.pos.x - m.presidentPos.x) < 0.7f) p.action = 12;

    if (t > 22.2f || (confirm && t > 0.3f)) {
        m.presidentVisible = false;
        setStage(m, stageAfterShow(m));
    }
}

// Stage 0: the two sides pose for the official photo of a cup match.
void photoStage(Match& m, float dt) {
    const float t = m.ceremonyTime;
    for (int i = 0; i < NUM_SLOTS; ++i) {
        MPlayer& p = m.players[i];
        if (!p.onPitch) continue;
        const bool arrived = ceremonyWalk(p, photoSpot(p.team, slotInSide(i)), 0.08f, 4, 4.5f, dt);
        if (arrived || t > 3) p.facing = {0, 1};
        p.action = 0;
    }
    m.refMove({34, 49.5f}, 3.6f, {0, 1}, dt);
    if (t > 1.2f && t < 1.3f) {
        m.setBanner("PHOTO OFFICIELLE", fixtureLine(m), BANNER_SECONDS);
        ceremonyLine(m, "Les deux équipes posent pour la photo officielle avant cette rencontre de coupe.", 3.5f);
    }
    if (t > 5.5f) setStage(m, 1);
}

// Everyone on his handshake-line spot facing the other side, ready for the toss.
void placeForToss(Match& m) {
    for (int i = 0; i < NUM_SLOTS; ++i) {
        MPlayer& p = m.players[i];
        if (!p.onPitch) continue;
        p.pos = handshakeLine(p.team, slotInSide(i));
        p.action = 0;
        p.facing = p.team == 0 ? V2{0, 1} : V2{0, -1};
    }
    setStage(m, 3);
}

// Stage 2: the away side files past the home line and every player shakes hands.
void handshakeStage(Match& m, float dt) {
    const float t = m.ceremonyTime;
    const float slide = 5 * std::max(t - 0.3f, 0.0f);
    for (int i = 0; i < NUM_SLOTS; ++i) {
        MPlayer& p = m.players[i];
        if (!p.onPitch) continue;
        const int q = slotInSide(i);
        if (p.team == 0) {
            ceremonyWalk(p, {21 + 2.4f * q, 50.4f}, 0.08f, 4, 3, dt);
            p.facing = {0, 1};
        } else {
            ceremonyWalk(p, {47 + 2.4f * q - slide, 53.4f}, 0.05f, 8, 9, dt);
            p.facing = {-1, 0};
        }
        p.action = 0;
    }
    for (int a = 0; a < 11; ++a) {
        MPlayer& home = m.players[a];
        if (!home.onPitch) continue;
        for (int b = 11; b < NUM_SLOTS; ++b) {
            MPlayer& away = m.players[b];
            if (!away.onPitch || std::fabs(home.pos.x - away.pos.x) >= 0.8f) continue;
            home.action = away.action = 12;
            away.facing = {0, -1};
        }
    }
    m.refMove({18, 52.5f}, 4.0f, {1, 0}, dt);
    if (t > 1.2f && t < 1.3f) m.setBanner("LES JOUEURS SE SERRENT LA MAIN", "", 2.5f);
    if (t > 10.5f) placeForToss(m);
}

// The pause key: the toss is drawn and the match kicks off at once.
void skipCeremony(Match& m) {
    m.winnerSide = drawBit(matchR());
    m.winnerChoice = drawBit(matchR());
    if (m.winnerChoice == 1) {   // the winner takes the ends: the loser kicks off
        m.endsReversed = matchR().uniform() < 0.5f;
        m.firstKickOff = 1 - m.winnerSide;
    } else {
        m.firstKickOff = m.winnerSide;
    }
    m.ceremonyState = 5;
    m.ceremonyTime = 99;
    m.tossUI = 0;
}

// The ceremony ends: first half, kick-off, and the officials named.
void ceremonyKickOff(Match& m) {
    m.ceremony = false;
    m.tossUI = 0;
    m.ceremonyBall = 0;
    m.ballZ = 0;
    for (MPlayer& p : m.players) {
        if (!p.onPitch) continue;   // an empty slot stays off the pitch
        p.action = 0;
        p.vel = {};
    }
    const int r = m.setup.referee;
    const std::string referee = r >= 0 && r < NUM_REFEREES ? REFEREES[r].name : "";
    ceremonyLine(m,
                 "Coup d'envoi ! L'arbitre de la rencontre : " + referee + ", assisté de " + m.assistants[0].name +
                     " et " + m.assistants[1].name + ".",
                 4.0f);
    m.startPeriod(0);   // ends from the toss, kick-off, whistle; a side short of seven loses
}

}  // namespace

bool ceremonyWalk(MPlayer& p, V2 spot, float eps, float k, float vmax, float dt) {
    const V2 gap = spot - p.pos;
    const float d = length(gap);
    const V2 dir = d > 1e-6f ? gap * (1 / d) : V2{};
    p.vel = d > eps ? dir * std::min(k * d, vmax) : V2{};
    p.pos += p.vel * dt;
    p.distanceRun += length(p.vel) * dt;
    if (d > 0.3f) p.facing = dir;
    return d < 0.3f;
}

void ceremonyLine(Match& m, const std::string& text, float seconds) {
    m.commentary = text;
    m.commentaryTime = seconds;
    m.commentaryHold = 1.2f;
}

std::string sideShortName(const Match& m, int side) {
    const int team = m.teamIndex(side);
    return g_world.validTeam(team) ? g_world.teams[team].shortName : std::string("?");
}

std::string sideName(const Match& m, int side) { return teamName(m, side); }

std::string sideInSentence(const Match& m, int side, NameRole role, bool capital) {
    const int team = m.teamIndex(side);
    if (!g_world.validTeam(team)) return "?";
    return teamNameInSentence(g_world.teams[team], role, i18n::language() == "fr", capital);
}

void Match::updateCeremony(float dt) {
    ceremonyTime += dt;
    if (bannerTime > 0) bannerTime = std::max(0.0f, bannerTime - dt);
    ceremonyCamera(*this, dt);
    holdCeremonyBall(*this);

    bool skip = false, confirm = false;
    for (const Controls& c : input) {
        skip = skip || c.pausePressed;
        confirm = confirm || c.passPressed || c.shootPressed;
    }
    const int stage = ceremonyState;
    const bool cuttable = stage == -1 || stage == 0 || stage == 1 || stage == 2 || stage == 10 || stage == 11;
    if (skip && stage >= -1 && stage <= 4) {
        skipCeremony(*this);
    } else if (confirm && cuttable && ceremonyTime > 0.3f) {
        if (stage == 10 || stage == 11) anthemRequest = -2;
        presidentVisible = false;
        placeForToss(*this);
    } else {
        switch (stage) {
            case -1: walkOutStage(*this, dt); break;
            case 10:
            case 11: anthemStage(*this, dt); break;
            case 12: headOfStateStage(*this, dt, confirm); break;
            case 0: photoStage(*this, dt); break;
            case 1:
                if (walkAll(*this, handshakeLine, 0.08f, 4, 5, {}, dt) || ceremonyTime > 4) setStage(*this, 2);
                break;
            case 2: handshakeStage(*this, dt); break;
            case 3: tossCallStage(*this, dt); break;
            case 4: tossFlipStage(*this, dt); break;
            default:   // 5: decided, everybody waits for the kick-off
                for (MPlayer& p : players) p.vel = {};
                break;
        }
    }
    if (ceremonyState == 5 && ceremonyTime > 1.8f) ceremonyKickOff(*this);
}

V2 anthemSpot(int side, int q) {
    if (side == 0) return {34 - 1.8f - 2.2f * (10 - q), 51};
    return {34 + 1.8f + 2.2f * q, 51};
}
