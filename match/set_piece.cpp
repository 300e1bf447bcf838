// Set pieces: every restart puts the ball dead on its spot, picks the taker
// and his first aim, and gives every player on the pitch a spot to walk to
// (the walk and the kick itself are in set_piece_take.cpp).
#include <cmath>

#include "match/match_internal.h"

namespace {

// The goal a side attacks seen from a restart: its line, the direction into
// the pitch from it, and its centre.
struct AttackFrame {
    float line;    // y of the goal line attacked (0 or 105)
    float into;    // +1 when that line is y = 0, else -1
    V2 goal;       // its centre
};

// The direction rests on an exact comparison, so goalCenter has to give precisely 0 for the goal
// line at that end.
AttackFrame attackFrame(const Match& m, int side) {
    const V2 g = m.goalCenter(side);
    return {g.y, g.y == 0 ? 1.0f : -1.0f, g};
}

// Statistics counter of a restart kind, null for the kinds not counted.
int32_t* restartCounter(Match& m, int kind, int side) {
    // The side indexes the counters unchecked, so the caller must have made sure it is 0 or 1.
    // Ordinary and offside free kicks share one counter.
    switch (kind) {
        case Match::ThrowIn: return &m.throwIns[side];
        case Match::Corner: return &m.corners[side];
        case Match::GoalKick: return &m.goalKicks[side];
        case Match::FreeKick:
        case Match::OffsideFreeKick: return &m.freeKicks[side];
        case Match::Penalty: return &m.penalties[side];
        default: return nullptr;
    }
}

// The side's outfield player on the pitch nearest the spot (the first found on
// a tie), -1 none.
int nearestOutfield(const Match& m, int side, V2 spot) {
    int best = -1;
    float bestD = 0;
    for (int i = side * 11; i < side * 11 + 11; ++i) {
        const MPlayer& p = m.players[i];
        if (!p.onPitch || p.isKeeper) continue;
        const float d = distance(p.pos, spot);
        // The test on best takes the first candidate whatever his distance, so the starting value
        // of bestD doesn't matter.
        if (best < 0 || d < bestD) best = i, bestD = d;
    }
    return best;
}

// The side's player of slots 1..10 on the pitch with the highest score, -1 none.
template <typename Score>
int bestOfSide(const Match& m, int side, bool outfieldOnly, Score score) {
    int best = -1;
    float bestScore = 0;
    for (int i = side * 11; i < side * 11 + 11; ++i) {
        const MPlayer& p = m.players[i];
        if (!p.onPitch) continue;
        // The two modes leave out different players: with outfieldOnly whoever is marked as
        // keeper, otherwise the holder of the side's first slot.
        if (outfieldOnly ? p.isKeeper : p.slot < 1) continue;
        const float s = score(p);
        if (best < 0 || s > bestScore) best = i, bestScore = s;
    }
    return best;
}

// Works from where the players stand now, not from their targets, so it has to run before the
// walk-in moves anyone. A result of -1 is allowed: updateSetPiece then lets the ball go loose.
int chooseTaker(const Match& m, int kind, int side, V2 spot) {
    if (side != 0 && side != 1) return -1;
    const int keeper = side * 11;
    switch (kind) {
        case Match::KickOff: {
            int best = -1;
            for (int i = side * 11 + 1; i < side * 11 + 11; ++i) {
                const MPlayer& p = m.players[i];
                if (p.onPitch && p.line == 3 && (best < 0 || p.shooting > m.players[best].shooting)) best = i;
            }
            return best >= 0 ? best : nearestOutfield(m, side, spot);
        }
        case Match::ThrowIn:
        case Match::Corner:
        case Match::FreeKick:
        case Match::OffsideFreeKick:
            // A free kick inside the side's own box goes to the keeper if he is on the pitch.
            // Throw-ins and corners share these cases but fail both tests and go to the nearest
            // outfield player.
            if ((kind == Match::FreeKick || kind == Match::OffsideFreeKick) && m.inOwnBox(side, spot) &&
                m.players[keeper].onPitch)
                return keeper;
            // Close to goal, skill counts for more than being near: shooting 80 with passing 60
            // scores 72 and loses to 70 with 80, which scores 74. An offside free kick doesn't
            // come through here.
            if (kind == Match::FreeKick && distance(m.goalCenter(side), spot) < 32)
                return bestOfSide(m, side, false, [](const MPlayer& p) { return 0.6f * p.shooting + 0.4f * p.passing; });
            return nearestOutfield(m, side, spot);
        case Match::GoalKick: return m.players[keeper].onPitch ? keeper : nearestOutfield(m, side, spot);
        case Match::Penalty: return bestOfSide(m, side, true, [](const MPlayer& p) { return p.shooting; });
        case Match::ShootoutKick:
            return validSlot(m.shootKicker) && m.players[m.shootKicker].onPitch ? m.shootKicker : -1;
        default: return -1;
    }
}

// Sends every player of `side` but the taker whose target lies closer than r
// to the spot out to r (a target on the spot goes toward `away`).
void pushOut(Match& m, int side, V2 spot, float r, V2 away, int taker) {
    // Only targets change here, not positions. The side's keeper is moved like the others, so
    // later steps that set targets can undo the distance and must be followed by another call
    // where it matters.
    for (int i = side * 11; i < side * 11 + 11; ++i) {
        MPlayer& p = m.players[i];
        if (!p.onPitch || i == taker) continue;
        const V2 d = p.target - spot;
        const float l = length(d);
        if (l >= r) continue;
        // The direction from the spot is kept and only the length grows: a target 3 m away with r
        // = 9 ends three times as far out. Below 0.1 m that direction means nothing, and dividing
        // by l could blow up.
        p.target = spot + r * (l <= 0.1f ? normalize(away - spot) : d * (1 / l));
    }
}

// The side's midfielders and forwards of slots 1..10 on the pitch, the taker
// left out, in slot order.
std::vector<int> attackersOf(const Match& m, int side, int taker) {
    std::vector<int> out;
    for (int i = side * 11 + 1; i < side * 11 + 11; ++i)
        if (m.players[i].onPitch && m.players[i].line > 1 && i != taker) out.push_back(i);
    return out;
}

void placeKickOff(Match& m, int s, int o, V2 spot, int taker) {
    for (int i = 0; i < NUM_SLOTS; ++i) {
        MPlayer& p = m.players[i];
        if (!p.onPitch || p.isKeeper || p.slot < 1 || p.slot > 10) continue;
        const int side = p.team & 1;
        const FormationSlot& f = FORMATIONS[std::clamp(m.formation[side], 0, NUM_FORMATIONS - 1)].slots[p.slot - 1];
        // The formation is squeezed toward the side's own goal and capped at 0.46 of the length,
        // or 48.3 m, short of the halfway line at 52.5. A depth of 0.8 gives 0.496 and is cut to
        // 0.46.
        float yf = std::min(0.46f, 0.62f * f.y), xf = f.x;
        // One axis is mirrored for each direction of attack, so the two sides' shapes are half a
        // turn apart and left stays left for both.
        if (m.attackDir[side] < 0) yf = 1 - yf;
        else xf = 1 - xf;
        p.target = {PITCH_WIDTH * xf, PITCH_LENGTH * yf};
    }
    pushOut(m, o, spot, 9.6f, m.ownGoal(s), taker);
    const float dir = static_cast<float>(m.attackDir[s]);
    // The taker stands 0.6 m behind the ball as his side attacks. This comes after the base loop,
    // which gave him a formation spot too.
    if (taker >= 0) m.players[taker].target = {spot.x + 0.3f, spot.y - 0.6f * dir};
    // The partner is the team-mate whose target, not position, is nearest the ball. He ends about
    // 4.1 m away, well inside the 9 m within which computerKickOff looks for someone to pass to.
    int partner = -1;
    float partnerD = 0;
    for (int i = s * 11 + 1; i < s * 11 + 11; ++i) {
        const MPlayer& p = m.players[i];
        if (!p.onPitch || i == taker) continue;
        const float d = distance(p.target, spot);
        if (partner < 0 || d < partnerD) partner = i, partnerD = d;
    }
    if (partner >= 0) m.players[partner].target = {spot.x - 4, spot.y - dir};
}

void placeCorner(Match& m, int s, int o, V2 spot, int taker) {
    static const float AX[6] = {-3, 3, 0, -6, 6, 0};
    static const float AY[6] = {6, 6, 11, 9, 9, 16};
    const AttackFrame a = attackFrame(m, s);
    const std::vector<int> attackers = attackersOf(m, s, taker);
    // Up to six attackers take the table's places in slot order, each shifted sideways by a draw.
    // The first aims for x = 31, give or take the shift, 6 m from the goal line. Further attackers
    // keep their formation spots.
    for (size_t i = 0; i < attackers.size() && i < 6; ++i)
        m.players[attackers[i]].target = {34 + AX[i] + (2 * drawR() - 1), a.line + a.into * AY[i]};
    int row = 0;
    for (int i = o * 11 + 1; i < o * 11 + 11 && row < 7; ++i) {
        MPlayer& p = m.players[i];
        if (!p.onPitch) continue;
        // Seven defenders fill two rows, four at 4 m from the line and three at 9 m. The columns
        // lie at x = 28.75, 32.25, 35.75 and 39.25.
        p.target = {34 + ((row % 4) - 1.5f) * 3.5f, a.line + a.into * (4 + 5 * (row / 4))};
        ++row;
    }
    pushOut(m, o, spot, 9.2f, m.ownGoal(s), taker);
}

void placeGoalKick(Match& m, int s, int o) {
    const float ownLine = m.ownGoal(s).y;
    // Opponents whose target lies in the kicking side's box are moved straight up the pitch to
    // this depth, keeping their x. Their keeper is exempt.
    const float edge = ownLine == 0 ? 18.5f : PITCH_LENGTH - 18.5f;
    for (int i = o * 11; i < o * 11 + 11; ++i) {
        MPlayer& p = m.players[i];
        if (p.onPitch && !p.isKeeper && m.inOwnBox(s, p.target)) p.target.y = edge;
    }
}

// The wall of n players 9.15 m from the ball across the line to the goal.
void placeWall(Match& m, int o, V2 spot, V2 goal, int n) {
    const V2 u = normalize(goal - spot);
    const V2 perp = {-u.y, u.x};
    const V2 c = spot + 9.15f * u;
    int i = 0;
    for (int k = o * 11 + 1; k < o * 11 + 11 && i < n; ++k) {
        if (!m.players[k].onPitch) continue;
        // Centres the men on the line from ball to goal: with n = 3 the offsets are -0.65, 0 and
        // 0.65 m, with n = 4 they start at -0.975. The wall is made of the first n players on the
        // pitch from slot 1 upward.
        m.players[k].target = c + ((i - (n - 1) / 2.0f) * 0.65f) * perp;
        ++i;
    }
}

// Starts from formation spots, clears the opponents from the ball, then picks a crossing layout, a
// wall or neither. A kick from deep in the side's own part of the pitch matches neither and keeps
// the cleared formation.
void placeFreeKick(Match& m, int kind, int s, int o, V2 spot, int taker) {
    const V2 away = m.ownGoal(s);
    pushOut(m, o, spot, 9.3f, away, taker);
    const AttackFrame a = attackFrame(m, s);
    const float p = m.progress(s, spot);
    const float d = distance(a.goal, spot);
    if (p > 0.45f && (kind == Match::OffsideFreeKick || d >= 34)) {   // a crossing free kick
        const std::vector<int> attackers = attackersOf(m, s, taker);
        // Five attackers line up 18 m from the goal line at x = 24, 29, 34, 39 and 44. The cast
        // comes before the subtraction because an unsigned i less than 2 would wrap round.
        for (size_t i = 0; i < attackers.size() && i < 5; ++i)
            m.players[attackers[i]].target = {34 + 5.0f * (static_cast<float>(i) - 2), a.line + 18 * a.into};
        for (int i = o * 11 + 1; i < o * 11 + 11; ++i) {
            MPlayer& q = m.players[i];
            if (q.onPitch && q.line == 1) q.target.y = a.line + 15.5f * a.into;
        }
        // Marking runs after the attackers have their places, since it works against them. The
        // second pushOut restores the distance for any marker it has sent too near the ball.
        m.markAttackers(o, a.goal, 30);
        pushOut(m, o, spot, 9.3f, away, taker);
    } else if (kind == Match::FreeKick && d < 34) {   // a wall
        static const float FX[4] = {0, -4.5f, 4.5f, -1.5f};
        static const float FY[4] = {11, 7, 7, 14};
        // The nearer the kick, the bigger the wall: five men under 22 m, four under 28 m, else
        // three.
        const int n = d < 22 ? 5 : d < 28 ? 4 : 3;
        placeWall(m, o, spot, a.goal, n);
        const V2 u = normalize(a.goal - spot);
        const V2 perp = {-u.y, u.x};
        // The fifth attacker's place is just past the end man. For five in the wall that is 2.015
        // m from its centre, where the last defender stands at 1.3 m, and 0.3 m nearer the goal.
        const V2 wallEnd = spot + 9.15f * u + ((0.5f * n + 0.6f) * 0.65f) * perp + 0.3f * u;
        const std::vector<int> attackers = attackersOf(m, s, taker);
        for (size_t i = 0; i < attackers.size() && i < 5; ++i)
            m.players[attackers[i]].target = i < 4 ? V2{34 + FX[i], a.line + a.into * FY[i]} : wallEnd;
        m.markAttackers(o, a.goal, 20);
        // Built a second time because marking may have given a wall player another target.
        placeWall(m, o, spot, a.goal, n);
    }
}

void placePenalty(Match& m, int kind, int s, int o, int taker) {
    const AttackFrame a = attackFrame(m, s);
    if (m.players[o * 11].onPitch && o * 11 != taker) m.players[o * 11].target = {34, a.line};
    for (int i = 0; i < NUM_SLOTS; ++i) {
        MPlayer& p = m.players[i];
        if (!p.onPitch || i == taker || p.isKeeper) continue;
        if (kind == Match::ShootoutKick) {
            // The players line up by slot 1.6 m apart, slot 5 at x = 34, with one team on each
            // side of the halfway line at 52.5.
            p.target = {34 + 1.6f * (p.slot - 5), p.team == 0 ? 51.0f : 54.0f};
        } else if (std::fabs(p.target.y - a.line) < 18.5f) {
            // Anyone whose target is within 18.5 m of the goal line is moved back to at least 19
            // m, by a random amount so they don't form a straight row.
            p.target.y = a.line + a.into * (19 + 6 * drawR());
        }
    }
    // The kicking side's keeper waits to one side, out of the line-up. The loop above skipped him.
    if (kind == Match::ShootoutKick && m.players[s * 11].onPitch && s * 11 != taker)
        m.players[s * 11].target = {s == 0 ? 18.0f : 50.0f, a.line + 14 * a.into};
}

}  // namespace

// Order matters here: the restart fields are set first, then the taker, then the aim, and the
// placing comes last because it reads all of them. Play resumes later, from updateSetPiece.
void Match::beginSetPiece(int kind, int team, V2 spot) {
    const int s = team;
    penaltyKeeper = -1;
    pendingPass = pendingShot = touchedShot = -1;
    // Shoot-out kicks and drills stay out of the statistics, and the side is checked before it
    // indexes a counter.
    if (!shootout && (s == 0 || s == 1) && setup.drill == 0) {
        if (int32_t* counter = restartCounter(*this, kind, s)) *counter += 1;
    }
    phase = SetPiece;
    phaseTime = 0;
    autoSubsDone = false;
    spKind = kind;
    spTeam = s;
    spSpot = spot;
    spTime = 0;
    spReady = false;
    spAimAid = false;
    spCurl = 0;
    diveChoice = 0;

    ballPos = spot;
    ballZ = ballVz = ballSpin = 0;
    ballVel = {};
    ballOwner = lastTouch = -1;
    restartTouched = false;
    curlTime = 0;
    curlController = -1;
    handBan = false;
    ballInNet = false;
    lastTouchTeam = possessionTeam = s;
    offsideReset(6);

    spTaker = chooseTaker(*this, kind, s, spot);
    // A throw-in first points straight into the pitch from its touchline, other restarts at the
    // centre of the goal attacked. With no valid side the aim is zero.
    if (kind == ThrowIn) spDir = {spot.x < 1 ? 1.0f : -1.0f, 0.0f};
    else spDir = (s == 0 || s == 1) ? normalize(goalCenter(s) - spot) : V2{};

    for (MPlayer& p : players) {
        p.kickCharging = false;
        p.kickCharge = 0;
        p.cooldown = 0;
        p.vel = {};
        p.z = 0;
        // A player off the pitch keeps his action unless it is 6, which is cleared for everybody.
        if (p.onPitch || p.action == 6) p.action = 0;
    }
    placeForSetPiece();
}

void Match::placeForSetPiece() {
    // Base: keepers a metre off their own line, the others on their formation spots.
    for (int i = 0; i < NUM_SLOTS; ++i) {
        MPlayer& p = players[i];
        if (!p.onPitch) continue;
        if (p.isKeeper) p.target = {34, ownGoal(p.team).y == 0 ? 1.0f : PITCH_LENGTH - 1};
        else formationTarget(i, p.target);
    }
    const int s = spTeam, taker = spTaker;
    if (s == 0 || s == 1) {
        const int o = 1 - s;
        switch (spKind) {
            case KickOff: placeKickOff(*this, s, o, spSpot, taker); break;
            case ThrowIn: pushOut(*this, o, spSpot, 2.5f, ownGoal(s), taker); break;
            case Corner: placeCorner(*this, s, o, spSpot, taker); break;
            case GoalKick: placeGoalKick(*this, s, o); break;
            case FreeKick:
            case OffsideFreeKick: placeFreeKick(*this, spKind, s, o, spSpot, taker); break;
            case Penalty:
            case ShootoutKick: placePenalty(*this, spKind, s, o, taker); break;
            default: break;
        }
        // Done after the layouts so that nothing moves the taker again; placeKickOff has already
        // placed its own. He stands 0.6 m behind the ball against the aim, or 0.3 m outside the
        // line for a throw-in.
        if (taker >= 0 && spKind != KickOff) {
            MPlayer& t = players[taker];
            if (spKind == ThrowIn) t.target = {spSpot.x < 1 ? spSpot.x - 0.3f : spSpot.x + 0.3f, spSpot.y};
            else t.target = spSpot - 0.6f * spDir;
        }
    }
    for (MPlayer& p : players) {
        if (!p.onPitch) continue;
        // The limits reach slightly past the lines because takers of throw-ins and corners stand
        // outside the pitch.
        p.target.x = clampf(p.target.x, -1.5f, 69.5f);
        p.target.y = clampf(p.target.y, -1.0f, 106.0f);
    }
}
