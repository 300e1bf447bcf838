// The match officials as pixel figures in the referee's kit: the referee
// (moved by the match; he shows cards, blows the whistle, signals restarts and
// carries the match ball), the two assistant referees (moved here, level with
// the second-last player of their half or with the ball, flagging restarts and
// offside), the goal-line officials a set-up may ask for, and the fourth
// official holding up the substitution board.
#include <algorithm>
#include <cmath>

#include "club/referees.h"
#include "render/match_view.h"

const uint32_t SH[5] = {
    0x151515,   // black
    0xF2D21B,   // yellow
    0x2FA84F,   // green
    0xC8202A,   // red
    0x2457B8,   // blue
};

const int MS[6][2] = {{0, 0}, {0, 4}, {1, 3}, {2, 2}, {2, 6}, {3, 1}};

AssistantRuns g_assist;

namespace {

constexpr Color HAND{230, 190, 150, 255};
constexpr Color FLAG_RED{230, 40, 40, 255};
constexpr Color FLAG_YELLOW{250, 220, 40, 255};
constexpr Color FLAG_STAFF{220, 220, 220, 255};

inline void pixel(int x, int y, Color c) { DrawRectangle(x, y, 1, 1, c); }
inline void line(int x0, int y0, int x1, int y1, Color c) { DrawLine(x0, y0, x1, y1, c); }

bool throwInOrCorner(int kind) { return kind == Match::ThrowIn || kind == Match::Corner; }

// A throw-in or corner just given, or a stoppage about to restart with one
// (also a goal kick when `goalKicks`), live and in a match under way: where
// it is taken and its kind; false when there is none.
bool restartSignal(const Match& m, bool goalKicks, V2& spot, int& kind, int& side) {
    if (m.setup.drill != 0 || m.ceremony || m.over) return false;
    if (m.phase == Match::SetPiece && throwInOrCorner(m.spKind) && m.spTime < 1.6f) {
        spot = m.spSpot;
        kind = m.spKind;
        side = m.spTeam;
        return true;
    }
    if (m.phase == Match::Stoppage && m.phaseTime < 2.5f &&
        (throwInOrCorner(m.restartKind) || (goalKicks && m.restartKind == Match::GoalKick))) {
        spot = m.restartSpot;
        kind = m.restartKind;
        side = m.restartTeam;
        return true;
    }
    return false;
}

// The four-way sprite direction of a facing vector.
int fourWay(V2 f) {
    if (std::fabs(f.x) > 1.1f * std::fabs(f.y)) return f.x > 0 ? 2 : 3;
    return f.y > 0 ? 0 : 1;
}

}  // namespace

// ---------------------------------------------------------------------------
// Kit and looks
// ---------------------------------------------------------------------------
Kit refereeKit(int choice) {
    const int k = std::clamp(choice, 0, 4);
    Kit kit;
    kit.shirt = (int32_t)SH[k];
    kit.second = 0x151515;
    kit.shorts = 0x101010;
    kit.socks = k > 0 ? 0x151515 : 0x101010;
    kit.pattern = k > 0 ? 10 : 0;
    return kit;
}

RefereeLook refereeLook(int r) {
    RefereeLook look;
    if (r >= 0 && r < NUM_REFEREES && REFEREES[r].woman) {
        look.skin = 1;
        look.hair = 3;
        look.hairStyle = 0;
        look.longHair = true;
        return look;
    }
    const int* ms = MS[wrapIndex(r + 6, 6)];
    look.skin = ms[0];
    look.hair = ms[1];
    look.hairStyle = r % 3 == 2 ? 5 : 0;
    return look;
}

CardShow refereeCard(float t, int kind, bool secondYellow) {
    CardShow show;
    if (secondYellow) {
        show.armUp = t > 0 && t < 3.4f && !(t >= 1.6f && t <= 1.9f);
        show.red = t <= 1.75f && kind == 2;
    } else {
        show.armUp = t > 0 && t < 1.8f;
        show.red = kind == 2;
    }
    return show;
}

// ---------------------------------------------------------------------------
// Assistant referees
// ---------------------------------------------------------------------------
void assistantTargets(const Match& m, bool inReplay, float target[2]) {
    float ys[NUM_SLOTS];
    int n = 0;
    const Snap* snaps = inReplay ? replaySnaps(m) : nullptr;
    for (int i = 0; i < NUM_SLOTS; ++i) {
        if (inReplay) {
            if (snaps && snaps[i].pose != 7) ys[n++] = snaps[i].pos.y;
        } else if (m.players[i].onPitch) {
            ys[n++] = m.players[i].pos.y;
        }
    }
    std::sort(ys, ys + n);
    target[0] = n < 3 ? 78.75f : ys[n - 2];   // the second-last player of the bottom half
    target[1] = n < 3 ? 26.25f : ys[1];       // and of the top half
    const float b = inReplay ? replayBall(m).pos.y : m.ballPos.y;
    if (!(52.5f < b && b < target[0])) target[0] = b;
    if (!(target[1] < b && b < 52.5f)) target[1] = b;
    target[0] = std::min(target[0], 104.5f);
    target[1] = std::max(target[1], 0.5f);
    V2 spot;
    int kind, side;
    if (!inReplay && restartSignal(m, false, spot, kind, side)) {
        const float py = std::clamp(spot.y, 0.5f, 104.5f);
        target[spot.x < 34 ? 0 : 1] = py;   // the assistant on the ball's touchline goes level with it
    }
}

void updateAssistants(const Match& m, bool inReplay, float dt) {
    if (!g_assist.started || g_assist.serial != m.serial) {
        g_assist.started = true;
        g_assist.serial = m.serial;
        g_assist.y[0] = 78.75f;
        g_assist.y[1] = 26.25f;
    }
    float target[2];
    assistantTargets(m, inReplay, target);
    const float k = std::min(4 * dt, 1.0f), limit = 7 * dt;
    for (int i = 0; i < 2; ++i) {
        const float step = std::clamp((target[i] - g_assist.y[i]) * k, -limit, limit);
        g_assist.y[i] += step;
        g_assist.vel[i] = step / std::max(dt, 0.001f);
        g_assist.anim[i] += std::fabs(step);
    }
}

int officialsList(const Match& m, V2 out[4]) {
    out[0] = V2{-1.1f, g_assist.y[0]};
    out[1] = V2{69.1f, g_assist.y[1]};
    if (!m.setup.goalLineOfficials) return 2;
    out[2] = V2{40.5f, -0.9f};
    out[3] = V2{27.5f, 105.9f};
    return 4;
}

// ---------------------------------------------------------------------------
// The referee
// ---------------------------------------------------------------------------
namespace {

void drawWhistle(const MatchView& v, int X, int Y, int dir) {
    const int j = dir == 3 ? X - 2 : X + 1;
    pixel(j, Y - 10, HAND);
    pixel(j, Y - 11, Color{220, 225, 235, 255});
    const double o = std::fmod(6 * v.nowSec, 1.0);
    const int J = dir == 3 ? X + 3 - (int)(4 * o) - 7 : X + 3 + (int)(4 * o);
    const Color sound{255, 255, 255, (unsigned char)(int)((1 - o) * 200)};
    pixel(J, Y - 13, sound);
    pixel(dir == 3 ? J - 1 : J + 1, Y - 14, sound);
    pixel(J, Y - 15, sound);
}

// The arm showing the restart of a stoppage: straight up for an indirect free
// kick, towards the goal or the spot for a corner, a free kick or a penalty.
void drawRestartArm(const MatchView& v, int X, int Y) {
    const Match& m = v.m;
    const Color sleeve = hexc((uint32_t)refereeKit(m.setup.refereeKit).shirt);
    if (m.restartKind == Match::OffsideFreeKick) {
        DrawRectangle(X - 1, Y - 18, 2, 7, sleeve);
        DrawRectangle(X - 1, Y - 19, 2, 2, HAND);
        return;
    }
    if (m.restartKind != Match::Corner && m.restartKind != Match::FreeKick && m.restartKind != Match::Penalty) return;
    const V2 target = m.restartKind == Match::Penalty ? m.restartSpot : m.goalCenter(m.restartTeam);
    const V2 d = target - m.refPos;
    const float l = length(d);
    const V2 u = l < 0.00001f ? V2{} : d * (1 / l);
    const int ex = X + (int)(7 * u.x), ey = Y + (int)(4 * u.y) - 10;
    line(X, Y - 10, ex, ey, sleeve);
    line(X, Y - 9, ex, ey + 1, sleeve);
    DrawRectangle(ex - 1, ey - 1, 2, 2, HAND);
}

}  // namespace

void drawReferee(const MatchView& v) {
    const Match& m = v.m;
    const int X = viewX(v, m.refPos.x), Y = viewY(v, m.refPos.y);
    const CardShow card = refereeCard(m.refCardTime, m.refCardColour, m.refCardSecondYellow);
    const int frame = length(m.refVel) > 0.4f ? (int)(m.refDistance * 1.8f) : 0;
    const int dir = card.armUp ? 0 : fourWay(m.refFacing);
    const RefereeLook look = refereeLook(m.setup.referee);
    g_sprLongHair = look.longHair;
    g_sprHairStyle = look.hairStyle;
    drawPlayerSprite(X, Y, refereeKit(m.setup.refereeKit), look.skin, look.hair, dir, frame, card.armUp ? 6 : 0, false,
                     0, 1);
    g_sprLongHair = false;
    g_sprHairStyle = -1;

    if (!card.armUp) {
        if (dir == 0) {
            pixel(X - 2, Y - 7, Color{250, 210, 60, 255});    // badge
            pixel(X + 1, Y - 7, Color{205, 210, 220, 255});   // whistle on its cord
        }
        if ((m.phase == Match::Stoppage && m.phaseTime < 0.7f) || (m.phase == Match::Break && m.phaseTime < 1) ||
            (m.phase == Match::Celebration && m.phaseTime < 0.6f))
            drawWhistle(v, X, Y, dir);
    }
    if (m.refHasBall || m.ceremonyBall == 2) {
        const bool facesRight = m.refFacing.x > 0 && 1.1f * std::fabs(m.refFacing.y) < std::fabs(m.refFacing.x);
        drawMiniBall(facesRight ? X - 4 : X + 3, Y - 8);
    }
    if (card.armUp) {
        DrawRectangle(X + 3, Y - 19, 3, 4, card.red ? Color{230, 30, 30, 255} : Color{255, 220, 0, 255});
        DrawRectangle(X + 5, Y - 18, 1, 3, card.red ? Color{160, 15, 20, 255} : Color{205, 165, 0, 255});
        pixel(X + 3, Y - 19, Color{255, 250, 210, 255});
        pixel(X + 4, Y - 15, HAND);
    } else if (m.phase == Match::Stoppage && m.phaseTime < 2.2f) {
        drawRestartArm(v, X, Y);
    }
}

// ---------------------------------------------------------------------------
// The officials of the list
// ---------------------------------------------------------------------------
namespace {

// The flag raised for offside: by the assistant the match names, or, while
// "HORS-JEU" shows without one named, by the assistant of the ball's half.
bool flagRaised(const Match& m, int i) {
    if (m.flagTime > 0 && m.flagAssistant == i) return true;
    return m.bannerTime > 0 && m.bannerTitle == "HORS-JEU" && m.flagAssistant < 0 &&
           i == (m.ballPos.y > 52.5f ? 0 : 1);
}

// A throw-in, corner or goal kick on this assistant's side: the flag held out
// towards where play restarts. False when there is none to show.
bool drawRestartFlag(const MatchView& v, int i, int X, int Y) {
    const Match& m = v.m;
    V2 spot;
    int kind, side;
    if (!restartSignal(m, true, spot, kind, side)) return false;
    if ((i == 0) != (spot.x < 34)) return false;
    const int s = kind == Match::ThrowIn ? (m.goalCenter(side).y > 52.5f ? 1 : -1) : (spot.y > 52.5f ? 1 : -1);
    const int B = i == 0 ? X + 4 : X;
    const int d = (kind == Match::GoalKick ? 6 : 3) * (i == 0 ? 1 : -1);
    const int e = kind == Match::GoalKick ? 0 : (int)(7.0f * s) - (kind == Match::Corner ? 3 : 0);
    const int tx = B + d - 2, ty = Y + e - 10;
    line(B - 2, Y - 10, tx, ty, FLAG_STAFF);
    DrawRectangle(tx - 1, ty - 1, 3, 2, FLAG_RED);
    DrawRectangle(tx - 1, ty + 1, 3, 1, FLAG_YELLOW);
    return true;
}

}  // namespace

void drawOfficial(const MatchView& v, int i, V2 at) {
    const Match& m = v.m;
    const int X = viewX(v, at.x), Y = viewY(v, at.y);
    int dir = i == 2 ? 0 : i == 3 ? 1 : i == 0 ? 2 : 3;
    int frame = 0, pose = 0;
    const bool assistant = i <= 1;
    const bool flagUp = assistant && !v.inReplay && flagRaised(m, i);
    if (assistant) {
        const float vel = g_assist.vel[i];
        if (std::fabs(vel) > 0.5f) frame = (int)(g_assist.anim[i] * 1.8f);
        if (std::fabs(vel) > 2.5f) dir = vel > 0 ? 0 : 1;   // running along the line
        if (flagUp) {
            dir = i == 0 ? 2 : 3;
            frame = 0;
            pose = 6;
        }
    }
    drawPlayerSprite(X, Y, refereeKit(m.setup.refereeKit), (3 * i + 1) % 4, (5 * i + 2) % 7, dir, frame, pose, false,
                     0, 1);
    if (!assistant) return;   // the goal-line officials carry no flag
    if (!v.inReplay && !flagUp && drawRestartFlag(v, i, X, Y)) return;
    const int F = i == 0 ? X + 8 : X;
    const int top = flagUp ? Y - 16 : Y - 8;
    DrawRectangle(F - 4, top, 1, flagUp ? 7 : 5, FLAG_STAFF);
    const int fx = i == 0 ? F - 3 : F - 7;
    DrawRectangle(fx, top, 3, 2, FLAG_RED);
    DrawRectangle(fx, top + 2, 3, 1, FLAG_YELLOW);
}

void drawFourthOfficial(const MatchView& v) {
    const Match& m = v.m;
    if (v.inReplay || !(m.boardTime > 0)) return;
    drawPlayerSprite(53 - v.camX, 323 - v.camY, refereeKit(m.setup.refereeKit), 1, 0, 0, 0, 5, false, 0, 1);
    DrawRectangle(48 - v.camX, 303 - v.camY, 11, 7, Color{20, 20, 20, 255});
    DrawRectangle(49 - v.camX, 304 - v.camY, 4, 5, Color{230, 50, 40, 255});
    DrawRectangle(54 - v.camX, 304 - v.camY, 4, 5, Color{60, 220, 70, 255});
}
