// The people and objects around the pitch: ball boys and stewards, the two
// benches with their substitutes, coach, assistant and physio, the warm-up
// along the touchline, the tifo and the protest banner in the left stand, the
// goals' ground shadows, the television cameras and photographers, the corner
// flags and the players' tunnel. Nothing here is remembered between frames:
// every pose follows from the match and the frame's time.
#include <algorithm>
#include <cmath>

#include "render/surroundings.h"
#include "world/world.h"

// Positions in metres on a pitch 68 by 105. The order matters: drawBallBoysAndStewards picks the
// facing direction and the side of the spare ball from the index, with 0 and 1 behind the top goal
// line, 2 and 3 behind the bottom one, 4 and 5 beyond the right touchline.
const float BB[6][2] = {{17, -2.6f}, {51, -2.6f}, {17, 107.6f}, {51, 107.6f}, {69.9f, 31.5f}, {69.9f, 73.5f}};
// The first column changes meaning: in rows 0 to 3 it is a pitch x and the third column a sprite
// direction, while in rows 4 to 7 it is a pitch y along the right side.
const float ST[8][3] = {{2.5f, -1, 1}, {65.5f, -1, 1}, {2.5f, -2, 0}, {65.5f, -2, 0},
                        {34, -3, 3},   {72, -3, 3},    {6, -3, 3},    {99, -3, 3}};
const float CY[3] = {52.5f, 16.5f, 88.5f};

namespace {

// The casts are needed because colours arrive unsigned, and converting them to signed inside
// braces would be a narrowing error.
Kit kitOf(uint32_t a, uint32_t b, uint32_t c, uint32_t d, int pattern) {
    return Kit{(int32_t)a, (int32_t)b, (int32_t)c, (int32_t)d, pattern};
}

inline void rect(int x, int y, int w, int h, Color c) { DrawRectangle(x, y, w, h, c); }

// Seen on screen within the margins a standing figure needs.
bool figureInView(const MatchView& v, int sx, int sy) {
    // The margins let a figure slide off the edge instead of popping out. With a viewW of 320, sx
    // is accepted from -11 to 331.
    return sx >= -11 && sx < v.viewW + 12 && sy >= -15 && sy < v.viewH + 16;
}

}  // namespace

const Kit BALL_BOY_KIT = kitOf(0x2A5CC8, 0xF4F4F4, 0x1A2A55, 0x1A2A55, 10);
const Kit STEWARD_KIT = kitOf(0xF09020, 0xE8F040, 0x22242C, 0x111111, 9);
const Kit COACH_KIT = kitOf(0x22252E, 0xE8E8E8, 0x1A1C22, 0x111111, 0);
const Kit CAMERA_KIT = kitOf(0x2A2A2A, 0x2A2A2A, 0x1A1A2A, 0x1A1A1A, 0);

// Shirt and second colour are both the bib, so no trim shows. Shorts and socks stay the team's
// own, which still ties the substitutes to their side.
Kit benchBibKit(const Kit& side, int sideIndex) {
    const uint32_t bib = sideIndex == 0 ? 0xF07A20 : 0x30B050;
    return kitOf(bib, bib, (uint32_t)side.shorts, (uint32_t)side.socks, 0);
}

Kit staffKit(const Kit& side) {
    // The mask drops the top byte before comparing with white. White shorts are replaced by a dark
    // blue, since this colour also becomes the staff's top.
    const uint32_t s = ((uint32_t)side.shorts & 0xFFFFFF) == 0xFFFFFF ? 0x1C2A55 : (uint32_t)side.shorts;
    return kitOf(s, (uint32_t)side.shirt, s, 0x151515, 10);
}

// ---------------------------------------------------------------------------
// Ball boys and stewards
// ---------------------------------------------------------------------------
bool ballBoyReady(const Match& m, int i) {
    if (m.phase != Match::SetPiece && m.phase != Match::Stoppage) return false;
    // Boy 0 stands at (17, -2.6), so a ball at (20, 0) is about 4 m away and he is ready. The
    // limit of 12 m is inclusive.
    return distance(m.ballPos, V2{BB[i][0], BB[i][1]}) <= 12;
}

void drawBallBoysAndStewards(const MatchView& v) {
    const int frame = (int)(6 * v.nowSec);
    for (int i = 0; i < 6; ++i) {
        const int sx = viewX(v, BB[i][0]), sy = viewY(v, BB[i][1]);
        if (!figureInView(v, sx, sy)) continue;
        const bool ready = ballBoyReady(v.m, i);
        const int dir = i < 2 ? 0 : i < 4 ? 1 : 3;
        // Looks come from the index, so each boy keeps his own between frames. A waiting boy
        // kneels (special 1) two pixels lower; a ready one stands with his legs moving.
        drawPosedSprite(sx, sy + (ready ? 0 : 2), BALL_BOY_KIT, (2 * i + 1) % 6, 3 * i % 7, dir, frame, 0,
                        ready ? 0 : 1, 1);
        // A ready boy holds the ball in front of him, so it must be drawn after the sprite.
        // Otherwise it lies beside him, on the pitch side for the two at the right touchline.
        if (ready) drawMiniBall(sx - 2, sy - 9);
        else drawMiniBall(i < 4 ? sx + 4 : sx - 7, sy - 2);
    }
    for (int i = 0; i < 8; ++i) {
        int sx, sy, dir;
        if (i < 4) {
            sx = viewX(v, ST[i][0]);
            // Fixed pitch pixel rows, about 3.2 m above the top goal line and 3.4 m below the
            // bottom one. With the directions in ST, these stewards face the stands, not the play.
            sy = (i < 2 ? 44 : 602) - v.camY;
            dir = (int)ST[i][2];
        } else {
            sx = viewX(v, 71.3f);
            sy = viewY(v, ST[i][0]);
            dir = 2;
        }
        if (!figureInView(v, sx, sy)) continue;
        drawPlayerSprite(sx, sy, STEWARD_KIT, (5 * i + 2) % 6, (2 * i + 1) % 7, dir, 0, 0, false, 0, 1);
    }
}

// ---------------------------------------------------------------------------
// Benches
// ---------------------------------------------------------------------------
int benchMood(const Match& m, int side) {
    const int other = 1 - side;
    const bool celebrating = m.phase == Match::Celebration;
    // Tested before the losing cases, so a side that loses the match but wins the trophy still
    // gets 1. After a level score, the trophy alone lifts a side above 0.
    if ((celebrating && m.lastGoalSide == side) || (m.over && m.score[side] > m.score[other]) ||
        (m.trophy && m.trWinner == side))
        return 1;
    if ((celebrating && m.lastGoalSide == other) || (m.over && m.score[side] < m.score[other])) return -1;
    return 0;
}

namespace {

struct BenchPlayer {
    int skin = 0, hair = 0;
    bool longHair = false;
};

// Follows two indices: the bench entry gives a squad index, which gives the player. Each step is
// range checked, and a bad index yields the default look, so the caller can draw the result
// without testing it.
BenchPlayer benchPlayer(const Match& m, int side, int entry) {
    BenchPlayer out;
    const std::vector<int32_t>& list = m.bench[side];
    if (entry < 0 || entry >= (int)list.size()) return out;
    const int team = m.teamIndex(side);
    if (team < 0 || team >= (int)g_world.teams.size()) return out;
    const std::vector<Player>& squad = g_world.teams[team].squad;
    const int q = list[entry];
    if (q < 0 || q >= (int)squad.size()) return out;
    out.skin = squad[q].skin;
    out.hair = squad[q].hair;
    out.longHair = squad[q].female;
    return out;
}

void drawBenchFigure(const BenchPlayer& p, int x, int y, const Kit& kit, int dir, int frame, int pose, int special) {
    // This flag is global and is read while the sprite is drawn. It must be cleared straight
    // after, or the next figure drawn by other code would also get long hair.
    g_sprLongHair = p.longHair;
    drawPosedSprite(x, y, kit, p.skin, p.hair, dir, frame, pose, special, 1);
    g_sprLongHair = false;
}

void drawBench(const MatchView& v, int side) {
    const Match& m = v.m;
    // c is the bench's centre in pitch y, 7.5 m either side of the halfway line at 52.5. g points
    // from the bench towards that line.
    const float c = side == 0 ? 45.0f : 60.0f, g = side == 0 ? 1.0f : -1.0f;
    // Culls on height alone; drawBenches has already tested the horizontal position.
    if (viewY(v, c + 9) < -20 || viewY(v, c - 9) > v.viewH + 20) return;
    const double t = v.nowSec;
    const int mood = benchMood(m, side);
    const bool jumping = mood > 0, down = mood < 0;
    const Kit bib = benchBibKit(m.kits[side], side);
    // At most seven are drawn, one metre (five pitch pixels) apart, but n keeps the full count for
    // the warm-up test below.
    const int n = (int)m.bench[side].size(), shown = std::min(n, 7);
    const int cx = v.camX;
    for (int k = 0; k < shown; ++k) {
        const BenchPlayer p = benchPlayer(m, side, k);
        const int Y = viewY(v, c - 3.3f + k);
        // Adding k to the sine's phase keeps the row from jumping in unison. When the mood is
        // down, the odd entries change to special 4 while the others stay seated with special 1.
        if (jumping)
            drawBenchFigure(p, 51 - cx, Y - (int)(std::fabs(std::sin(k + 7 * t)) * 3) + 1, bib, 2, k + (int)(4 * t), 6,
                            0);
        else
            drawBenchFigure(p, 49 - cx, Y + 3, bib, 2, 0, 0, down && k % 2 == 1 ? 4 : 1);
    }

    // The coach paces along his bench.
    const double a = 0.45 * t + 2 * side;
    // He swings 2.6 m either side of a point 1.5 m nearer halfway than the bench centre: 43.9 to
    // 49.1 for side 0, 55.9 to 61.1 for side 1. One round trip takes about 14 seconds.
    const int Y = viewY(v, (float)(c + 1.5 * g + 2.6 * std::sin(a)));
    const int skin = 3 * side + 1, hair = 5 * side;
    if (jumping)
        drawPlayerSprite(57 - cx, Y - (int)(std::fabs(std::sin(6 * t)) * 4), COACH_KIT, skin, hair, 0, (int)(6 * t), 6,
                         false, 0, 1);
    else if (down)
        drawPosedSprite(57 - cx, Y, COACH_KIT, skin, hair, 0, 0, 0, 4, 1);
    else if ((side + (int)(0.5 * t)) % 3 != 0)
        drawPlayerSprite(57 - cx, Y, COACH_KIT, skin, hair, std::cos(a) > 0 ? 0 : 1, (int)(6 * t), 0, false, 0, 1);
    else
        drawPosedSprite(57 - cx, Y, COACH_KIT, skin, hair, 2, 0, 0, 5, 1);

    // The assistant at the outer end, the physio kneeling at the inner end.
    const Kit staff = staffKit(m.kits[side]);
    drawPosedSprite(53 - cx, (side == 0 ? 262 : 383) - v.camY, staff, 2 * side + 2, side + 1, 2, (int)(5 * t),
                    jumping ? 6 : 0, jumping ? 0 : 8, 1);
    const int P = viewY(v, c + 3.9f);
    drawPosedSprite(49 - cx, P + 3, staff, 4 + side, 4, 2, 0, 0, 1, 1);
    // The white box goes first; the two red bars then leave white at its four corners, which makes
    // a cross.
    rect(52 - cx, P, 4, 3, WHITE);
    rect(53 - cx, P, 2, 3, hexc(0xDC1E1E));
    rect(52 - cx, P + 1, 4, 1, hexc(0xDC1E1E));

    // The last two substitutes shown warm up along the touchline.
    if ((m.phase == Match::SetPiece || m.phase == Match::Play || m.phase == Match::Stoppage) && n > 2) {
        // With n > 2, shown is at least 3, so both entries picked below exist: for n = 3 they are
        // 2 and 1.
        const double a1 = 0.35 * t + side;
        for (int r = 0; r < 2; ++r) {
            const double ar = a1 + 0.9 * r;
            // Side 0 runs between y 20.5 and 40.5, side 1 between 64.5 and 84.5, both away from
            // the halfway line. The opposite sign of the sine is why the direction test below
            // flips the cosine for side 0.
            const float y = side == 0 ? (float)(30.5 - 10 * std::sin(ar)) : (float)(74.5 + 10 * std::sin(ar));
            const int dir = std::cos(ar) * (side == 0 ? -1 : 1) > 0 ? 0 : 1;
            const BenchPlayer p = benchPlayer(m, side, shown - 1 - r);
            drawBenchFigure(p, (r == 0 ? 47 : 43) - cx, viewY(v, y), bib, dir, (int)(7 * t) + r, 0, 0);
        }
    }
}

}  // namespace

void drawBenches(const MatchView& v) {
    // The figures stand at pitch pixel 57 or less, so beyond this camera position they are over 30
    // pixels off the left edge.
    if (v.camX > 89) return;
    drawBench(v, 0);
    drawBench(v, 1);
}

// ---------------------------------------------------------------------------
// Tifo, protest banner, goal shadows
// ---------------------------------------------------------------------------
void drawTifo(const MatchView& v) {
    const Match& m = v.m;
    const int cx = v.camX, cy = v.camY;
    if (m.setup.crowdMood[2] >= 0 && (m.clock < 8 || m.ceremony)) {
        const Color a = hexc((uint32_t)m.kits[0].shirt), b = hexc((uint32_t)m.kits[0].shorts);
        // A chequerboard of 2-pixel squares, 4 across and 16 down: 8 by 32 pixels, which the 10 by
        // 34 frame below surrounds with one pixel to spare.
        for (int i = 0; i < 16; ++i)
            for (int k = 0; k < 4; ++k) rect(30 + 2 * k - cx, 283 + 2 * i - cy, 2, 2, (k + i) % 2 == 1 ? a : b);
        DrawRectangleLines(29 - cx, 282 - cy, 10, 34, hexc(0xF0DC82));
    }
    if ((int)v.crowdChant == 6) {
        rect(31 - cx, 368 - cy, 9, 31, hexc(0xEBEBDC));
        for (int j = 0; j < 7; ++j) rect(33 - cx, 369 + 4 * j - cy, 5, 2, hexc(0xBE1E28));
    }
}

void drawGoalShadows(const MatchView& v) {
    // Pitch pixels: the goal lines lie at rows 60 and 585, so each shadow covers about the two
    // metres behind its line.
    rect(214 - v.camX, 50 - v.camY, 37, 11, Color{0, 0, 0, 45});
    rect(214 - v.camX, 585 - v.camY, 37, 11, Color{0, 0, 0, 45});
}

// ---------------------------------------------------------------------------
// Cameras and photographers
// ---------------------------------------------------------------------------
bool photographerFlashes(const Match& m, int end, int j, double nowSec) {
    const float by = m.ballPos.y;
    // Only a ball less than 25 m from this end's goal line draws flashes.
    if (end == 0 ? by >= 25 : 105 - by >= 25) return false;
    // Hashes the current sixth of a second with the end and the place, so a flash holds for that
    // whole slot and needs no stored state. Roughly one slot in nine fires. The arithmetic is
    // unsigned so that overflow wraps.
    uint32_t h = (uint32_t)(int)(6 * nowSec) * 7919u + (end == 0 ? 0u : 31u) + 104729u * (uint32_t)j;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    h ^= h >> 15;
    return h % 9 == 0;
}

void drawCameras(const MatchView& v) {
    const Match& m = v.m;
    const int cx = v.camX;
    if (v.camX >= 73 && v.camX <= 433)
        for (int i = 0; i < 3; ++i) {
            const int Y = viewY(v, CY[i]);
            if (Y < -20 || Y > 200) continue;
            const Color leg = hexc(0x3C3C3C);
            DrawLine(415 - cx, Y, 418 - cx, Y - 6, leg);
            DrawLine(421 - cx, Y, 418 - cx, Y - 6, leg);
            // The operator is drawn before the camera body, which must cover part of him.
            drawPlayerSprite(410 - cx, Y, CAMERA_KIT, i + 1, i, 3, 0, 0, false, 0, 1);
            rect(414 - cx, Y - 10, 7, 4, hexc(0x28282C));
            rect(412 - cx, Y - 9, 2, 2, hexc(0x78A0DC));
            rect(419 - cx, Y - 11, 1, 1, hexc(0xE62828));
        }
    if (v.camX >= -293 && v.camX <= 65) {
        // This camera slides level with the shown ball but stops 8 m short of either goal line: a
        // ball at y = 2 leaves it at 8.
        const int Y = viewY(v, std::clamp(shownBall(v).pos.y, 8.0f, 97.0f));
        rect(45 - cx, Y - 4, 3, 8, hexc(0x1E1E1E));
        rect(42 - cx, Y - 2, 3, 3, hexc(0x78A0DC));
    }
    for (int end = 0; end < 2; ++end) {
        const int py = (end == 0 ? 49 : 596) - v.camY;
        for (int j = 0; j < 8; ++j) {
            const float s = j < 4 ? 1.0f : -1.0f;
            // Four on each side of the goal centre at x = 34, from 5.2 to 14.2 m out, which leaves
            // the goal mouth clear: j = 0 stands at 39.2 and j = 4 at 28.8.
            const int px = viewX(v, 34 + s * (5.2f + 3 * (j % 4)));
            if (px < -10 || px >= 331 || py < -10 || py >= 191) continue;
            rect(px - 2, py - 5, 4, 4, hexc(j % 2 == 1 ? 0xF0821E : 0x3CAA50));
            rect(px - 1, py - 7, 3, 2, hexc(0xD9A066));
            rect(px - 2, py - 1, 4, 2, hexc(0x28283C));
            // Both rows face the pitch, so the camera sits low on the body at the top end, and
            // over the head at the bottom end.
            rect(px - 1, end == 0 ? py - 2 : py - 7, 3, 2, hexc(0x141414));
            if (photographerFlashes(m, end, j, v.nowSec)) {
                DrawCircle(px, py - 4, 3, Color{255, 255, 255, 170});
                rect(px - 1, py - 5, 2, 2, WHITE);
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Corner flags and the tunnel
// ---------------------------------------------------------------------------
void drawCornerFlags(const MatchView& v) {
    // Pitch pixels of the corners: (0 + 12) * 5 = 60, (68 + 12) * 5 = 400 and (105 + 12) * 5 =
    // 585.
    static const int AT[4][2] = {{60, 60}, {400, 60}, {60, 585}, {400, 585}};
    for (int i = 0; i < 4; ++i) {
        const int fx = AT[i][0] - v.camX, fy = AT[i][1] - v.camY;
        if (fx < -8 || fx >= 329 || fy < -8 || fy >= 197) continue;
        DrawLine(fx + 1, fy + 1, fx + 4, fy + 1, Color{0, 0, 0, 70});
        rect(fx, fy - 7, 1, 8, hexc(0xF0F0F0));
        rect(fx + 1, fy - 7, 3, std::sin(6 * v.nowSec + i) > 0 ? 3 : 2, hexc(0xFFD21E));
        rect(fx + 1, fy - 5, 3, 1, hexc(0xE62828));
    }
}

void drawTunnel(const MatchView& v) {
    if (v.camX < -306 || v.camX > 65 || v.camY < 121 || v.camY > 345) return;
    const int cx = v.camX, cy = v.camY;
    const int home = v.m.setup.home;
    // A home index outside the team list gives white bands instead of reading past the list.
    const uint32_t band =
        home >= 0 && home < (int)g_world.teams.size() ? (uint32_t)teamKit(g_world.teams[home], 0).shirt : 0xFFFFFF;
    // The shadow is the roof's own size, shifted two pixels right and down, so it must be drawn
    // before the roof.
    rect(25 - cx, 312 - cy, 33, 26, Color{0, 0, 0, 80});
    rect(23 - cx, 310 - cy, 33, 26, hexc(0x1E2028));
    rect(23 - cx, 310 - cy, 33, 3, hexc(band));
    rect(23 - cx, 333 - cy, 33, 3, hexc(band));
    for (int x = 23; x < 56; x += 6) rect(x - cx, 313 - cy, 1, 20, hexc(0x3C404E));
    // Drawn last, so that it covers the ends of both bands at the pitch side.
    rect(54 - cx, 310 - cy, 2, 26, hexc(0xC8C8D2));
}
