// Everything that stands on the pitch, drawn in one pass ordered by depth so
// that a figure further down the pitch overlaps the one behind it: the 22
// players, the ball, the referee, the assistants and goal-line officials, the
// medics and the President. Each figure's ground shadow is drawn as it is
// collected, so every shadow lies under every figure. Also the ball itself and
// the caption clearance test, which asks where the figures stand on the view.
#include <algorithm>
#include <cmath>

#include "render/match_view.h"

// Indexed by a player's controller number, so the order here must follow that numbering.
// collectDrawItems range-checks the number first and adds the ring's alpha separately through
// hexc.
const uint32_t CTRL_COL[NUM_CONTROLLERS] = {
    0xFFE628,   // keyboard 1
    0x3CDCFF,   // keyboard 2
    0xFF5AC8,   // gamepad 1
    0x6EFF6E,   // gamepad 2
    0xFF9628,   // gamepad 3
    0xC8A0FF,   // gamepad 4
};

// Masks for the small and the large ball, where '#' marks a painted pixel. drawBall uses one size
// for both rows and columns, so each mask must stay square.
const char* const M5[5] = {".###.", "#####", "#####", "#####", ".###."};
const char* const M7[7] = {"..###..", ".#####.", "#######", "#######", "#######", ".#####.", "..###.."};
// Column and row of the eight cells round the centre of the 5x5 ball, in ring order. Entries four
// apart lie opposite each other, as (1, 1) and (3, 3) do, and drawBall relies on this when it
// flips bit 4 of the index.
const int R5[8][2] = {{1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 3}, {2, 3}, {1, 3}, {1, 2}};

namespace {

struct BallColours {
    Color fill, shade, outline, panel;
};
constexpr BallColours SNOW_BALL = {{255, 140, 30, 255}, {200, 96, 20, 255}, {140, 60, 10, 255}, {90, 30, 10, 255}};
constexpr BallColours WHITE_BALL = {{246, 246, 250, 255}, {186, 192, 206, 255}, {120, 126, 140, 255}, {34, 36, 44, 255}};

inline void pixel(int x, int y, Color c) { DrawRectangle(x, y, 1, 1, c); }

// A figure's shadow, one pixel right of its feet.
void figureShadow(const MatchView& v, V2 at) {
    DrawEllipse(viewX(v, at.x) + 1, viewY(v, at.y), 4, 1.6f, Color{0, 0, 0, 70});
}

// Shared by drawBall and drawBallShadow so that the ball and its shadow vanish together in live
// play.
bool refereeHoldsBall(const Match& m) { return m.refHasBall || m.ceremonyBall == 2; }

void drawTrail(const MatchView& v, V2 pos, float h) {
    const Match& m = v.m;
    const float s = length(m.ballVel);
    // The speed test is written negated so that a NaN speed also leaves here, and passing it
    // guarantees a non-zero divisor below.
    if (m.ballOwner >= 0 || !(s > 17)) return;
    const V2 u = m.ballVel * (1 / s);
    // Opacity runs from half just above speed 17 to full at 29; at 23 the factor is 0.75.
    const float a = std::min((s - 17) / 12, 1.0f) * 0.5f + 0.5f;
    auto at = [&](float d, int& x, int& y) {
        // Each mark steps back against the velocity but keeps the ball's present height, so the
        // trail is straight even when the flight is curved.
        const V2 p = pos - u * (0.32f * d);
        x = viewX(v, p.x);
        y = viewY(v, p.y) - heightPx(h);
    };
    int x, y;
    at(1, x, y);
    DrawRectangle(x - 1, y - 2, 3, 2, Color{255, 255, 255, (unsigned char)(a * 110)});
    at(2, x, y);
    DrawRectangle(x - 1, y - 2, 2, 2, Color{255, 255, 255, (unsigned char)(a * 90)});
    const int alphas[4] = {70, 50, 30, 10};
    for (int k = 0; k < 4; ++k) {
        at((float)(k + 3), x, y);
        pixel(x, y - 1, Color{255, 255, 255, (unsigned char)(a * alphas[k])});
    }
}

}  // namespace

bool benchRule(const Match& m) {
    return (m.ceremony && m.ceremonyState < 0) || m.phase == Match::TunnelReturn ||
           (m.phase == Match::Break && m.period == 0) || (m.over && !m.trophy);
}

// Fills items unsorted and returns how many were written. The array needs room for every slot plus
// the ball, referee, president, two medics and up to four officials. Shadows and controller rings
// are painted immediately, so call this before any figure is drawn.
int collectDrawItems(const MatchView& v, DrawItem* items) {
    const Match& m = v.m;
    const bool live = !v.inReplay;
    const bool offBench = benchRule(m);
    const bool drill = m.setup.drill != 0;
    int n = 0;
    const Snap* snaps = live ? nullptr : replaySnaps(m);
    for (int i = 0; i < NUM_SLOTS; ++i) {
        V2 at;
        if (live) {
            const MPlayer& p = m.players[i];
            if (!p.onPitch || (offBench && p.pos.x < -1.4f)) continue;
            at = p.pos;
        } else {
            if (!snaps || snaps[i].pose == 7) continue;
            at = snaps[i].pos;
        }
        items[n++] = DrawItem{at.y, 0, i};
        figureShadow(v, at);
        const int c = m.players[i].controller;
        if (live && c >= 0 && c < NUM_CONTROLLERS)
            DrawEllipseLines(viewX(v, at.x), viewY(v, at.y), 5, 2, hexc(CTRL_COL[c], 190));
    }
    // The ball is queued even when the referee holds it, since drawBall makes that check itself.
    // Its shadow is left to drawBallShadow.
    items[n++] = DrawItem{shownBall(v).pos.y, 1, 0};
    if (live && !drill && !(offBench && m.refPos.x < -1.4f)) {
        items[n++] = DrawItem{m.refPos.y, 2, 0};
        figureShadow(v, m.refPos);
    }
    if (!drill && !m.ceremony) {
        V2 officials[4];
        const int count = officialsList(m, officials);
        for (int i = 0; i < count; ++i) {
            // The index refers to the order officialsList gave, and drawPitchLayer looks it up in
            // a second call to that function.
            items[n++] = DrawItem{officials[i].y, 4, i};
            figureShadow(v, officials[i]);
        }
    }
    if (live && m.presidentVisible) {
        items[n++] = DrawItem{m.presidentPos.y, 6, 0};
        figureShadow(v, m.presidentPos);
    }
    if (live && m.medicPatient >= 0) {
        for (int i = 0; i < 2; ++i) {
            items[n++] = DrawItem{m.medicPos[i].y, 5, i};
            figureShadow(v, m.medicPos[i]);
        }
    }
    return n;
}

void sortDrawItems(DrawItem* items, int count) {
    std::sort(items, items + count, [](const DrawItem& a, const DrawItem& b) { return a.depth < b.depth; });
}

// The ball's shadow slides right and fades as the ball rises.
BallShadow ballShadowOf(const MatchView& v) {
    const BallSnap ball = shownBall(v);
    const float h = ball.z;
    // Shrinking and fading stop at a height of about 8.3, while the sideways shift keeps growing.
    // At height 5 the factor is 0.6, giving a shift of 7 pixels, radii of 2.0 by 1.1 and an alpha
    // of about 70.
    const float a = std::min(0.12f * h, 1.0f);
    return BallShadow{viewX(v, ball.pos.x) + (int)(1.5f * h), viewY(v, ball.pos.y) + 1, 2.6f - a, 1.4f - 0.5f * a,
                      (int)(100 - 50 * a)};
}

void drawBallShadow(const MatchView& v) {
    if (!v.inReplay && refereeHoldsBall(v.m)) return;
    const BallShadow s = ballShadowOf(v);
    DrawEllipse(s.x, s.y, s.rx, s.ry, Color{0, 0, 0, (unsigned char)s.alpha});
}

void drawBall(const MatchView& v) {
    const Match& m = v.m;
    const bool live = !v.inReplay;
    if (live && refereeHoldsBall(m)) return;   // under the referee's arm
    const BallSnap ball = shownBall(v);
    const float h = ball.z;
    const int X = viewX(v, ball.pos.x);
    int Y = viewY(v, ball.pos.y) - heightPx(h);
    // Only the ball is lifted here; its shadow stays where ballShadowOf puts it.
    if (live && m.ballOwner >= 0 && m.ballOwner < NUM_SLOTS && m.players[m.ballOwner].action == 4) Y -= 6;
    // This square covers the same area as the small ball, so it shows only at the four corners the
    // mask leaves blank. The large ball hides it completely.
    if (h > 1.5f) DrawRectangle(X - 2, Y - 3, 5, 5, Color{0, 0, 0, 60});
    if (live) drawTrail(v, ball.pos, h);
    if (live && m.ballInNet)
        for (int k = -3; k <= 3; ++k)
            pixel(X + 2 * k, Y - 3 + (int)(1.5 * std::sin(30 * v.nowSec + k)), Color{240, 240, 240, 200});

    const BallColours& col = m.setup.weather == 5 ? SNOW_BALL : WHITE_BALL;
    const bool big = h > 2.2f;
    const int size = big ? 7 : 5, half = big ? 3 : 2;
    const char* const* map = big ? M7 : M5;
    const int left = X - half, top = Y - 1 - half;
    for (int r = 0; r < size; ++r)
        for (int c = 0; c < size; ++c) {
            if (map[r][c] != '#') continue;
            // A pixel is inner only if its right and lower neighbours are painted too, which puts
            // the outline on the right and bottom edges. On the small ball, row 2 column 3 sums to
            // 5 and gets the fill, row 3 column 3 sums to 6 and gets the shade, and row 3 column 4
            // is outline.
            const bool inner = c + 1 < size && map[r][c + 1] == '#' && r + 1 < size && map[r + 1][c] == '#';
            pixel(left + c, top + r, !inner ? col.outline : r + c <= size ? col.fill : col.shade);
        }

    // Two opposite panels, placed by where the ball lies so they roll with it.
    const float along = (ball.pos.x + ball.pos.y) * 4;
    // The panels move one ring place for each quarter unit of x + y. A sum of 2.6 gives 10, which
    // wraps to entry 2 with entry 6 opposite. Converting a non-finite float to int is undefined,
    // hence the fallback to 0.
    const int f = std::isfinite(along) ? (int)std::floor(along) : 0;
    for (int e : {wrapIndex(f, 8), wrapIndex(f, 8) ^ 4}) {
        const int dx = R5[e][0], dy = R5[e][1];
        if (!big) {
            pixel(left + dx, top + dy, col.panel);
        } else {
            // Stretches ring cells 1, 2 and 3 to 1, 3 and 5 on the 7x7 ball. The fainter second
            // pixel widens the panel inwards from the outer columns.
            const int px = left + 2 * dx - 1, py = top + 2 * dy - 1;
            pixel(px, py, col.panel);
            pixel(2 * dx - 1 < 3 ? px + 1 : px - 1, py, Color{col.panel.r, col.panel.g, col.panel.b, 150});
        }
    }
    // Compared with zero because a negative odd number leaves a remainder of -1.
    if (f % 2 != 0) pixel(X, Y - 1, Color{col.panel.r, col.panel.g, col.panel.b, 170});
    // The highlight goes on last, as a panel can land on the same pixel.
    if (!big) {
        pixel(left + 1, top + 1, WHITE);
    } else {
        pixel(left + 1, top + 2, WHITE);
        pixel(left + 2, top + 1, WHITE);
    }
}

void drawPitchLayer(const MatchView& v) {
    const Match& m = v.m;
    // Must run before collectDrawItems and the officialsList call below, so that both see the same
    // positions for this frame.
    if (m.setup.drill == 0 && !m.ceremony) updateAssistants(m, v.inReplay, v.dt);
    DrawItem items[MAX_DRAW_ITEMS];
    const int count = collectDrawItems(v, items);
    drawBallShadow(v);
    sortDrawItems(items, count);
    V2 officials[4];
    const int officialCount = officialsList(m, officials);
    for (int k = 0; k < count; ++k) {
        const DrawItem& item = items[k];
        // The kind numbers are those written by collectDrawItems, with 0 for players falling to
        // the default; change both together.
        switch (item.kind) {
            case 1: drawBall(v); break;
            case 2: drawReferee(v); break;
            case 3: break;
            case 4:
                if (item.index < officialCount) drawOfficial(v, item.index, officials[item.index]);
                break;
            case 5: drawMedic(v, item.index); break;
            case 6: drawPresident(v); break;
            default: drawPlayerFigure(v, item.index); break;
        }
    }
}

// True if the referee, or the player a card concerns, stands within the caption's area.
bool captionBlocked(const MatchView& v, int top, int w, int h) {
    auto covers = [&](V2 at) {
        const int sx = viewX(v, at.x), sy = viewY(v, at.y);
        // The box is centred on x = 160 with 8 pixels spare at each side and above. The point
        // tested is the feet, so 22 pixels are added below to catch a body reaching up into the
        // text. With top 30, w 100 and h 20, it blocks x from 103 to 217 and y from 23 to 71.
        return 152 - w / 2 < sx && sx < w / 2 + 168 && top - 8 < sy && sy < top + h + 22;
    };
    const Match& m = v.m;
    if (covers(m.refPos)) return true;
    const int focus = m.refCardTime > 0 ? m.refCardSlot : m.cardSlot;
    // Without a valid player on the pitch, the referee alone decides.
    if (focus < 0 || focus >= NUM_SLOTS || !m.players[focus].onPitch) return false;
    return covers(m.players[focus].pos);
}
