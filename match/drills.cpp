// Training drills: the training centre plays set-piece and finishing drills on
// the match engine, side 0 in training. Each attempt is a short situation that
// ends with a goal (goal.cpp counts it), a save or a miss; the scoreboard shows
// the successes against the misses. No clock, ceremony, medics or weather.
//
// Drills (setup.drill): 1 penalty, 2 free kick, 3 corner, 4 (and any other
// value) an attack from an indirect free kick, 5 saving penalties (side 0's
// keeper faces side 1's penalties: a save or a miss is his success), 6 one on
// one against the keeper, 7 a long shot.
#include <cmath>

#include "match/match_internal.h"
#include "world/text.h"

namespace {

constexpr int SHOOTER = 9;            // side 0's player in the one-on-one drills
constexpr int KEEPER = 11;            // side 1's goalkeeper
constexpr float DEFENDER_HOLD = 0.3f; // seconds before the defending side's ball ends an attempt
constexpr float DEAD_BALL_SPEED = 0.6f;
constexpr float LONG_SHOT_LIMIT = 0.83f;   // fraction of the length a long shot must be struck from

const char* drillTitle(int drill) {
    switch (drill) {
        case 1: return "PENALTY";
        case 2: return "COUP FRANC";
        case 3: return "CORNER";
        case 5: return "ARRÊTEZ LE PENALTY";
        case 6: return "FACE-À-FACE";
        case 7: return "FRAPPE DE LOIN";
        default: return "ATTAQUE";
    }
}

// Seconds of open play an attempt may last.
float timeLimit(int drill) {
    switch (drill) {
        case 1: return 3.5f;
        case 4: return 25.0f;
        case 5: return 3.5f;
        case 6: return 9.0f;
        default: return 8.0f;
    }
}

// The one-on-one drills: only the shooter and the opposing keeper stay; the
// shooter starts with the ball at `spot`, the keeper a metre off his line.
void startOneOnOne(Match& m, V2 spot, float goalY, float into) {
    for (int i = 0; i < NUM_SLOTS; ++i) {
        if (i == SHOOTER || i == KEEPER) continue;
        MPlayer& p = m.players[i];
        p.onPitch = false;
        p.action = 7;
        p.controller = -1;
        p.pos = p.target = {-20, -20};
        p.vel = {};
    }
    const V2 goal = {34, goalY};
    MPlayer& shooter = m.players[SHOOTER];
    shooter.pos = shooter.target = spot;
    shooter.vel = {};
    shooter.facing = normalize(goal - spot);
    MPlayer& keeper = m.players[KEEPER];
    keeper.pos = keeper.target = {34, goalY + into};
    keeper.vel = {};
    keeper.facing = normalize(spot - keeper.pos);
    m.ballPos = spot;
    m.phase = Match::Play;
    m.phaseTime = 0;
    m.takePossession(SHOOTER);   // checks the touch for offside first
}

// The attempt is over without a goal: out of time, the defending side has the
// ball, a penalty lies dead, or the long shot was not struck from far enough.
bool attemptOver(const Match& m) {
    const int drill = m.setup.drill;
    if (m.attemptTime > timeLimit(drill)) return true;
    const int defending = drill == 5 ? 0 : 1;
    if (m.attemptTime > DEFENDER_HOLD && validSlot(m.ballOwner) && m.players[m.ballOwner].team == defending)
        return true;
    if ((drill == 1 || drill == 5) && m.ballOwner < 0 && length(m.ballVel) < DEAD_BALL_SPEED && m.attemptTime > 1)
        return true;
    return drill == 7 && m.ballOwner == SHOOTER && m.progress(0, m.players[SHOOTER].pos) > LONG_SHOT_LIMIT;
}

// Saving penalties: the keeper kept the ball out.
void countSave(Match& m) {
    m.successes += 1;
    m.setBanner("ARRÊT !", "", 1.0f);
}

}  // namespace

void Match::trainingNext() {
    attempt += 1;
    attemptTime = 0;
    score[0] = successes;
    score[1] = std::max(0, attempt - 1 - successes);

    ballPos = {0, 0};
    ballZ = ballVz = ballSpin = 0;
    ballVel = {};
    ballOwner = lastTouch = lastTouchTeam = lastToucher = assistFrom = -1;
    curlTime = 0;
    curlController = -1;
    ballInNet = false;
    for (MPlayer& p : players) {
        p.action = p.onPitch ? 0 : 7;
        p.energy = std::max(p.energy, 0.9f);
        p.sprintReserve = 1;
        p.cooldown = 0;
        p.z = p.vz = 0;
    }

    const int drill = setup.drill;
    const float g = goalCenter(0).y;           // the goal side 0 attacks
    const float s = g == 0 ? 1.0f : -1.0f;     // from that goal into the pitch
    switch (drill) {
        case 1: beginSetPiece(Penalty, 0, {34, g + 11 * s}); break;
        case 2: {
            const float d = 18 + 12 * drawR();
            const float a = -0.7f + 1.4f * drawR();
            beginSetPiece(FreeKick, 0, {34 + d * std::sin(a), g + s * d * std::cos(a)});
            break;
        }
        case 3: {
            const float x = drawR() < 0.5f ? 0.3f : PITCH_WIDTH - 0.3f;
            beginSetPiece(Corner, 0, {x, g == 0 ? 0.3f : PITCH_LENGTH - 0.3f});
            break;
        }
        case 5: {
            const float own = ownGoal(0).y;
            beginSetPiece(Penalty, 1, {34, own + (own == 0 ? 11.0f : -11.0f)});
            break;
        }
        case 6:
        case 7: {
            const float u = drawR(), u2 = drawR();
            const float along = drill == 6 ? 24 + 4 * u : 22 + 8 * u;
            startOneOnOne(*this, {22 + 24 * u2, g + s * along}, g, s);
            break;
        }
        default: {
            const float u = drawR(), u2 = drawR();
            beginSetPiece(OffsideFreeKick, 0, {22 + 24 * u, g + s * (36 + 12 * u2)});
            break;
        }
    }
    setBanner(drillTitle(drill), fmt("Essai %d", attempt), 1.2f);
}

bool Match::trainingUpdate(float dt) {
    const int drill = setup.drill;
    if (phase == Play) {
        attemptTime += dt;
        if (attemptOver(*this)) {
            if (drill == 5) countSave(*this);
            else setBanner("RATÉ", "", 1.0f);
            phase = Stoppage;
            phaseTime = 0.8f;
            restartKind = -2;   // no restart: the next attempt follows
            pushCue(CUE_WHISTLE);
        }
    } else if (drill == 5 && phase == Stoppage && restartKind >= 0) {
        // The penalty went wide or over, or the keeper turned it behind: the
        // ball is out of play and he kept it out.
        countSave(*this);
        restartKind = -2;
    }
    const bool next = (phase == Stoppage && phaseTime > 1.6f) || (phase == Celebration && phaseTime > 1.8f) ||
                      phase == Break || phase == Replay;
    if (!next) return false;
    if (phase == Celebration)
        for (MPlayer& p : players)
            if (p.action == 6) p.action = 0;
    trainingNext();
    return true;
}
