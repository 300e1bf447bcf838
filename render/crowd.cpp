// The live stands over the painted ground: supporters who bounce, raise their
// arms, wave scarves, do the wave and light their phones at night, the away
// section in the away colours, the two banners with the capo and his drummers,
// waved flags, flares, the floodlight masts and the scrolling LED ticker.
//
// Everything is a function of the match, the frame's time and the per-seat
// hash of the painted ground, so a supporter is drawn only in the frames in
// which he differs from the painted one; calm supporters cost nothing.
//
// The set-up's supporters' values are read as crowdMood[0] the atmosphere
// level, [1] the chant, [2] the tifo (negative none) and [3] the visiting
// supporters; its stage text is the occasion shown on the ticker.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "club/extensions/supporters.h"
#include "render/match_view.h"
#include "render/surroundings.h"
#include "world/world.h"

// ---------------------------------------------------------------------------
// The crowd's two numbers
// ---------------------------------------------------------------------------
float crowdExcite(const Match& m, int side, int chant) {
    const MatchSetup& s = m.setup;
    // A drill has no crowd mood at all.
    if (s.drill != 0) return 0;
    // Any non-zero side counts as the visitors, which keeps the score index below within 0 and 1.
    side = side != 0 ? 1 : 0;
    // The special moments are tested before the ordinary mood, and the first that applies decides.
    // An offside replay is excluded, so nobody cheers a goal that it shows.
    if (m.phase == Match::Celebration || (m.phase == Match::Replay && m.lastGoalSide >= 0 && !m.offsideReplay))
        return m.lastGoalSide == side ? 1.0f : 0.0f;
    if (m.trophy) return m.trWinner == side ? 0.9f : 0.05f;
    if (m.lap) return m.lapSide == side ? 0.9f : 0.05f;
    if (m.over) {
        // The mood fades after the final whistle down to a floor of 0.35, reached at a sceneTime
        // of 26. At 20 the base is 0.5, so a winning side gets 0.475.
        const float base = std::max(1 - m.sceneTime / 40, 0.35f);
        const int margin = m.score[side] - m.score[1 - side];
        const float k = margin > 0 ? 0.95f : margin == 0 ? 0.55f : margin >= -2 ? 0.35f : 0.03f;
        return base * k;
    }
    float e = s.crowdMood[0] * 0.002f + 0.12f;
    if (side == 1) {
        // The number of visitors scales their mood: 2000 of them give a factor of exactly 1.
        e *= 0.8f + s.crowdMood[3] / 10000.0f;
    } else {
        // For the home side a listed chant replaces the atmosphere value; 4 and 6, the protests in
        // drawSpectator, leave it almost still.
        switch (chant) {
            case 1: e = 0.4f; break;
            case 2: e = 0.32f; break;
            case 3: e = 0.05f; break;
            case 5: e = 0.6f; break;
            case 4:
            case 6: e = 0.02f; break;
            default: break;
        }
    }
    // An attack in the last 22% of the pitch lifts the side to at least 0.5, even over a quiet
    // chant.
    if (m.phase == Match::Play && m.possessionTeam == side && m.progress(side, m.ballPos) > 0.78f)
        e = std::max(e, 0.5f);
    return std::min(e, 1.0f);
}

// The wave runs round the ground once in 2.2 minutes of play, from minutes 12,
// 31, 50, 69 and so on, in a full enough ground with a lively enough crowd.
float crowdWavePhase(const Match& m) {
    const MatchSetup& s = m.setup;
    // A result of -1 means no wave; drawSpectator tests for a value of 0 or more.
    if (s.drill != 0 || s.crowdMood[0] < 45 || g_look.fill < 0.25f || m.over || m.trophy) return -1;
    if (m.phase != Match::SetPiece && m.phase != Match::Play && m.phase != Match::Stoppage) return -1;
    if (m.clock < 10) return -1;
    // Adding 7 makes minute 12 the start of a 19-minute cycle. At 13.1 the remainder is 1.1, so
    // the wave is halfway round.
    const float c = std::fmod(m.clock + 7, 19.0f);
    return c < 2.2f ? c / 2.2f : -1;
}

// ---------------------------------------------------------------------------
// Frame values
// ---------------------------------------------------------------------------
namespace {

// The index wraps at four, and the mask leaves 24 colour bits, so that sideColours compares plain
// colours.
uint32_t kitColour(const Kit& k, int i) {
    const int32_t c[4] = {k.shirt, k.second, k.shorts, k.socks};
    return (uint32_t)c[i & 3] & 0xFFFFFF;
}

// A side's two colours: the shirt, and the second colour, or the shorts when
// the second colour is the shirt's own.
void sideColours(const Kit& k, uint32_t& c1, uint32_t& c2) {
    c1 = kitColour(k, 0);
    c2 = kitColour(k, 1) == c1 ? kitColour(k, 2) : kitColour(k, 1);
}

// Points into g_world.teams instead of copying, so use it at once; it is null for an index outside
// the list.
const Team* teamOf(int index) {
    return index >= 0 && index < (int)g_world.teams.size() ? &g_world.teams[index] : nullptr;
}

}  // namespace

// The x in metres, along the bottom stand, beyond which the visitors sit. A neutral ground splits
// at the middle of the 68 m width.
float awayLine(const MatchSetup& s) {
    if (isNeutralGround(s)) return 34;
    // The value that a visiting share of 8% would give, used where there is no attendance to
    // divide by.
    if (s.attendance <= 0) return 67.768f;
    // The share is held between 4% and 30%, which moves the line between about 71 and 50; a share
    // of 10% puts it at 66.16.
    return 74.2f - 80.4f * std::clamp((float)s.crowdMood[3] / (float)s.attendance, 0.04f, 0.3f);
}

std::string teamShortName(int index) {
    const Team* t = teamOf(index);
    return t ? t->shortName : std::string();
}

std::string teamFullName(int index) {
    const Team* t = teamOf(index);
    return t ? t->name : std::string();
}

// Must run before drawCrowd in a frame, since the drawing reads these values from the view. The
// chant is worked out once so that both moods agree on it.
void computeCrowdValues(MatchView& v) {
    const Match& m = v.m;
    const int chant = supportersLiveChant(m.setup, m.score[0], m.score[1], m.clock);
    v.crowdChant = (float)chant;
    v.homeExcite = crowdExcite(m, 0, chant);
    v.awayExcite = crowdExcite(m, 1, chant);
    v.wavePhase = crowdWavePhase(m);
}

// ---------------------------------------------------------------------------
// Live spectators
// ---------------------------------------------------------------------------
namespace {

// Values shared by all the seats of one frame. It refers to the view instead of owning it, so it
// must not outlive the drawCrowd call.
struct CrowdFrame {
    const MatchView& v;
    int chant;
    float xB;
    bool neutral, hot, evening;
    uint32_t away1, away2;
    double t;
};

inline void rect(int x, int y, int w, int h, Color c) { DrawRectangle(x, y, w, h, c); }

// Perimeter position of a seat in metres, clockwise from the top-left corner.
float perimeterOf(int stand, float x, float y) {
    // Each stand starts where the one before ends: 0, 68, 173 and 241, for a total of 346, the
    // divisor in drawSpectator. The bottom and left stands count backwards to keep the direction.
    switch (stand) {
        case 2: return x;
        case 1: return 68 + std::clamp(y, 0.0f, 105.0f);
        case 3: return 173 + (68 - std::clamp(x, 0.0f, 68.0f));
        default: return 241 + (105 - std::clamp(y, 0.0f, 105.0f));
    }
}

void drawSpectator(const CrowdFrame& f, int px, int py) {
    const MatchView& v = f.v;
    // Ground pixels are five to the metre with a margin of 12 m, so pixel 60 is x = 0. The limits
    // below are the stand fronts, for example 29 for -6.2 m.
    const float x = px / 5.0f - 12, y = py / 5.0f - 12;
    const bool xInside = px >= 29 && px <= 431, yInside = py >= 29 && py <= 616;
    if (xInside == yInside) return;   // inside the ground, or a corner
    int stand;
    float dd;
    if (yInside) {
        stand = px < 29 ? 0 : 1;
        // dd is the depth in metres behind the front of the stand, compared below with how deep
        // the stand is.
        dd = px < 29 ? -6.2f - x : x - 74.2f;
    } else {
        stand = py < 29 ? 2 : 3;
        dd = py < 29 ? -6.2f - y : y - 111.2f;
    }
    const float D = g_look.depth[stand];
    const int kind = g_look.kind[stand];
    if (dd > D || (kind == 2 && dd > D - 2.2f)) return;
    const bool side = stand == 0 || stand == 1;
    // r is the row going back from the pitch and c the place along it, both on the 3-pixel seat
    // grid, so the side stands swap the axes.
    const uint32_t r = side ? px / 3 : py / 3, c = side ? py / 3 : px / 3;
    // The seat's hash settles its occupant's looks and habits without stored state. It has to stay
    // the same as the painted ground's, or live supporters would not match the painted ones they
    // cover.
    const uint32_t h0 = r * 7919u + c * 104729u;
    const uint32_t h1 = (h0 ^ (h0 >> 13)) * 0x5BD1E995u;
    const uint32_t h = h1 ^ (h1 >> 15);
    const bool terrace = kind == 0;
    const Color seat = hexc(terrace ? (r % 2 == 1 ? 0x4A6B3A : 0x44633A) : (r % 2 == 1 ? 0x3A3F58 : 0x323650));
    const float o = (terrace ? 0.6f : 1.0f) * g_look.fill;
    const bool bottom = stand == 3;
    const int sx = px - v.camX, sy = py - v.camY;
    // The 2.4 m before the away line separate the two sets of supporters: empty seats with a grey
    // barrier.
    if (bottom && !f.neutral && x > f.xB - 2.4f && x <= f.xB) {
        rect(sx, sy, 2, 2, seat);
        if (c % 2 == 0) rect(sx, sy + 2, 3, 1, hexc(0x9A9AA8));
        return;
    }
    const bool away = bottom && x > f.xB;
    // Occupancy in thousandths: with a fill of 0.5, an away seat is taken when its hash modulo
    // 1000 is below 750. The away section is packed more tightly than the rest.
    const int limit = (int)((away ? std::min(o + 0.25f, 1.0f) : o) * 1000);
    if ((int)(h % 1000) >= limit) return;

    const uint32_t skin = skinColorOf((int)((h >> 3) % 6));
    float E = away ? v.awayExcite : v.homeExcite;
    // Each seat has a fixed threshold from 0 to 99, so a rising mood adds supporters to those
    // already excited instead of picking new ones.
    bool excited = (int)((h1 >> 17) % 100) < (int)(E * 100);
    const int p = (int)((h >> 11) % 64);
    // The hash gives each supporter a speed of 7 to 11 radians per second and a phase of his own,
    // so the stand does not bounce in step.
    int lift = excited && std::sin((p % 5 + 7) * f.t + p) > 0 ? 1 : 0;
    bool inWave = false;
    if (v.wavePhase >= 0) {
        float d = std::fabs(perimeterOf(stand, x, y) / 346 - v.wavePhase);
        // The circuit is closed, so the shorter way round counts: positions 0.98 and 0.01 are 0.03
        // apart, not 0.97.
        d = std::min(d, 1 - d);
        if (d < 0.035f) {
            inWave = true;
            lift = d < 0.02f ? 2 : 1;
            E = 1;
            excited = true;
        }
    }
    // The matching number advances three times a second through 211 values, so a given seat
    // flashes for a third of a second about every 70 seconds.
    const bool flash = f.evening && (int)((h1 >> 23) % 211) == (int)(3 * f.t) % 211;
    const bool protest = f.chant == 4 || f.chant == 6;
    // Whoever has nothing to show is left to the painted ground. Visitors pass from a mood of 0.25
    // for their scarves, and home supporters during a protest.
    if (!excited && !(away && E > 0.25f) && !(!away && protest) && !flash) return;

    uint32_t body;
    if (away) {
        body = (h >> 5) % 3 == 0 ? f.away2 : f.away1;
        if (f.hot && (h1 >> 25) % 7 == 1) body = skin;
    } else {
        body = (h1 >> 25) % 9 == 2 ? 0xE8E4D8 : CROWD[(h / 10) % 10];
    }
    const uint32_t head = h % 3 == 0 ? 0x2A1E14 : skin;
    // The seat is repainted first to erase the painted supporter, who would otherwise show beneath
    // a lifted body.
    rect(sx, sy, 2, 2, seat);
    rect(sx, sy - lift, 2, 2, hexc(body));
    rect(sx, sy - lift, 2, 1, hexc(head));
    // Half of the excited raise one arm; in the wave everyone raises both.
    if (excited && E > 0.45f && (((h >> 9) & 1) != 0 || inWave)) {
        const int hand = (int)((h >> 13) & 1);
        rect(sx + hand, sy - lift - 1, 1, 1, hexc(skin));
        if (inWave) rect(sx + 1 - hand, sy - lift - 1, 1, 1, hexc(skin));
    }
    if (flash) {
        rect(sx, sy - 1, 2, 2, WHITE);
        DrawCircle(sx + 1, sy, 3, Color{255, 255, 255, 70});
    }
    // Two hash bits that must both be zero pick one visitor in four to hold a scarf, and the slow
    // sine hides it from time to time.
    if (away && E > 0.25f && (h1 & (3u << 19)) == 0 && std::sin(0.2 * p + 3 * f.t) > -0.2)
        rect(sx - 1, sy - 2 - lift, 4, 1, hexc(c % 2 == 1 ? f.away1 : f.away2));
    if (!away && protest && (h1 >> 21) % 3 == 0 && (((h >> 11) + (uint32_t)(int)(6 * f.t)) & 1) != 0)
        rect(sx + 1, sy, 1, 1, hexc(0xF0F0F0));
}

void drawLiveSpectators(const CrowdFrame& f) {
    const MatchView& v = f.v;
    // Starting on a multiple of 3 keeps the seats on the hash's grid while the camera scrolls: a
    // camera at 61 starts at 60.
    const int y0 = std::max(v.camY, 0) / 3 * 3, x0 = std::max(v.camX, 0) / 3 * 3;
    for (int py = y0; py < v.camY + v.viewH + 3; py += 3)
        for (int px = x0; px < v.camX + v.viewW + 3; px += 3) drawSpectator(f, px, py);
}

// ---------------------------------------------------------------------------
// Banners, flags, flares
// ---------------------------------------------------------------------------
void drawHomeBanner(const MatchView& v, const Kit& kit, uint32_t c1, uint32_t c2) {
    const int X0 = 150 - v.camX, y = 24 - v.camY;
    if (!(X0 < v.viewW + 10 && v.camX < 320 && y < v.viewH + 10)) return;
    const int cx = v.camX, cy = v.camY;
    rect(X0, y, 160, 6, hexc(c1));
    rect(X0, y, 160, 1, hexc(c2));
    rect(X0, 29 - cy, 160, 1, hexc(c2));
    drawTextCentered("ALLEZ " + teamShortName(v.m.setup.home) + " !", 230 - cx, y, 5, hexc(c2), false);
    for (int ex : {132, 317}) {
        rect(ex - cx, y, 12, 6, hexc(c2));
        rect(ex + 1 - cx, 25 - cy, 10, 4, hexc(c1));
    }
    const double t = v.nowSec;
    // g_sprPose is shared state read by the sprite drawing, so it is set just before the capo and
    // put back to 0 lest later sprites take his pose.
    g_sprPose = (int)(2 * t) % 2 != 0 ? 5 : 0;
    drawPlayerSprite(230 - cx, 32 - cy, kit, 2, 0, 1, (int)(4 * t), 0, false, 0, 1);
    g_sprPose = 0;
    for (int dx : {215, 245}) {
        DrawEllipse(dx - cx, 30 - cy, 3, 2, hexc(0xC82828));
        DrawEllipse(dx - cx, 29 - cy, 3, 1, hexc(0xF0ECDC));
    }
    // Counts drum beats, 8 a second for a lively crowd and 3 otherwise. The sticks use b and b +
    // 1, so one is up while the other is down.
    const int b = (int)((v.homeExcite > 0.4f ? 8 : 3) * t);
    const Color stick = hexc(0x785028);
    DrawLine(212 - cx, 26 + 2 * (b % 2) - cy, 214 - cx, 29 - cy, stick);
    DrawLine(242 - cx, 26 + 2 * ((b + 1) % 2) - cy, 244 - cx, 29 - cy, stick);
}

void drawAwayBanner(const MatchView& v, float xB, uint32_t c1, uint32_t c2) {
    if (v.camY > 626) return;
    const int y = 617 - v.camY;
    if (y >= v.viewH + 10) return;
    // From metres to ground pixels, starting 1 m past the away line. A line at 66.16 gives 396 and
    // a banner 30 wide; narrower than 21, it is left out.
    const int X0 = (int)std::lround((xB + 1 + 12) * 5) - v.camX;
    const int right = 426 - v.camX, Wb = right - X0;
    if (Wb <= 20) return;
    rect(X0, y, Wb, 6, hexc(c1));
    rect(X0, y, Wb, 1, hexc(c2));
    drawTextCentered(teamShortName(v.m.setup.away), (X0 + right) / 2, y, 5, hexc(c2), false);
}

void drawFlags(const MatchView& v, float xB, bool neutral, const uint32_t col[2][2]) {
    for (int i = 0; i < 10; ++i) {
        // The first seven flags belong to the home side in the top stand, the last three to the
        // visitors in the bottom one.
        const bool home = i < 7;
        if (!home && neutral) continue;
        const float x = home ? i * 11.4f - 0.2f : xB + 2 + 4.5f * (i - 7);
        const float y = home ? -7.8f - 2.2f * (i % 3) : 113.4f + 2.0f * (i % 2);
        const int stand = home ? 2 : 3;
        const float dd = home ? -6.2f - y : y - 111.2f;
        // A flag needs a stand deep enough to hold its bearer, with more room kept free at the
        // back for kind 2.
        if (dd > g_look.depth[stand] - (g_look.kind[stand] == 2 ? 2.4f : 0.4f)) continue;
        const int fx = (int)std::lround((x + 12) * 5) - v.camX, fy = (int)std::lround((y + 12) * 5) - v.camY;
        if (fx < -20 || fx > v.viewW + 20 || fy < -20 || fy > v.viewH + 20) continue;
        const float E = home ? v.homeExcite : v.awayExcite;
        if (E < 0.08f) continue;
        const int s = home ? 0 : 1;
        DrawLine(fx, fy, fx, fy - 9, hexc(0xC8C8C8));
        for (int j = 0; j < 9; ++j) {
            // The cloth is nine one-pixel columns shifted by a travelling sine, which runs faster
            // with the mood: 8 radians per second at an E of 1. Adding i keeps the flags out of
            // step.
            const int w = (int)std::lround(1.2 * std::sin(0.7 * j + (4 * E + 4) * v.nowSec + i));
            rect(fx + j + 1, fy + w - 9, 1, 3, hexc(col[s][0]));
            rect(fx + j + 1, fy + w - 6, 1, 2, hexc(col[s][1]));
        }
    }
}

void drawFlares(const MatchView& v, float xB) {
    const float t = (float)v.nowSec;
    auto flare = [&](int px, int sy, uint32_t seed) {
        const int sx = px - v.camX;
        if (sx >= -30 && sx <= v.viewW + 30 && sy <= v.viewH + 30) fxFlare(sx, sy, t, seed);
    };
    // Such a mood comes with a goal, a trophy or a lap of honour, or for the first moments after a
    // win.
    if (v.homeExcite >= 0.85f && v.camY <= 64)
        for (int k = 0; k < 4; ++k) flare(160 + 45 * k, 24 - v.camY, 31u * k);
    if (v.awayExcite >= 0.85f && v.camY <= 661)
        for (int k = 0; k < 4; ++k)
            flare((int)std::lround((xB + 1.5f + 2.6f * k + 12) * 5), 621 - v.camY, 7 + 31u * k);
}

}  // namespace

void drawCrowd(const MatchView& v) {
    const Match& m = v.m;
    const MatchSetup& s = m.setup;
    // The initialisers follow the field order of CrowdFrame. The two zeros are the away colours,
    // which must be filled in before the spectators are drawn.
    CrowdFrame f{v, (int)v.crowdChant, awayLine(s), isNeutralGround(s), s.weather == 0 || s.weather == 1, s.evening,
                 0, 0, v.nowSec};
    uint32_t col[2][2];
    sideColours(m.kits[0], col[0][0], col[0][1]);
    sideColours(m.kits[1], col[1][0], col[1][1]);
    f.away1 = col[1][0];
    f.away2 = col[1][1];
    drawLiveSpectators(f);
    if (!f.neutral) {
        if (g_look.depth[2] > 2 && v.camY <= 33) drawHomeBanner(v, m.kits[0], col[0][0], col[0][1]);
        drawAwayBanner(v, f.xB, col[1][0], col[1][1]);
    }
    drawFlags(v, f.xB, f.neutral, col);
    if (!f.neutral) drawFlares(v, f.xB);
}

// ---------------------------------------------------------------------------
// Floodlight masts and the LED ticker
// ---------------------------------------------------------------------------
void drawMasts(const MatchView& v) {
    static const int MASTS[4][2] = {{13, 13}, {448, 13}, {13, 633}, {448, 633}};
    const bool on = v.m.setup.evening;
    for (const auto& at : MASTS) {
        const int mx = at[0] - v.camX, my = at[1] - v.camY;
        // The margins cover the parts that reach beyond the foot, such as the lamps 26 pixels
        // above it, so a mast does not pop in at the screen edge.
        if (mx < -30 || my < -40 || mx > v.viewW + 30 || my > v.viewH + 40) continue;
        rect(mx - 1, my - 18, 3, 20, hexc(0x464A56));
        rect(mx - 8, my - 26, 17, 9, hexc(0x323642));
        for (int row : {my - 25, my - 21})
            for (int lx : {mx - 7, mx - 3, mx + 1, mx + 5}) rect(lx, row, 3, 3, hexc(on ? 0xFFFCDC : 0xBEC4D2));
        if (on) DrawCircleGradient(mx, my - 22, 16, hexc(0xFFFAD2, 80), hexc(0xFFFAD2, 0));
    }
}

// The first case that applies wins: goal, final whistle, ceremony, then score with advertisements.
// Cases that set no colours keep the defaults of TickerMessage.
TickerMessage tickerMessage(const Match& m, double nowSec) {
    const MatchSetup& s = m.setup;
    const std::string home = teamShortName(s.home), away = teamShortName(s.away);
    char line[512];
    TickerMessage out;
    if (m.phase == Match::Celebration && m.lastGoalSide >= 0) {
        out.text = "  BUT !  BUT !  BUT !  " + teamShortName(m.lastGoalSide == 0 ? s.home : s.away) + "  ";
        const bool even = (int)(6 * nowSec) % 2 == 0;
        out.background = even ? 0x0A0A28 : 0x280A0A;
        out.colour = even ? 0xFFFFFF : 0xFFDC50;
    } else if (m.over) {
        // snprintf cuts a line that exceeds the buffer and still ends it properly, so long team
        // names cannot overrun it.
        std::snprintf(line, sizeof line, "  MERCI À TOUS !  %s %d - %d %s   BON RETOUR   ", home.c_str(), m.score[0],
                      m.score[1], away.c_str());
        out.text = line;
        out.colour = 0xFFFFFF;
    } else if (m.ceremony) {
        out.text = "  BIENVENUE  -  " + teamFullName(s.home) + "  -  " + teamFullName(s.away) + "  -  ";
        if (!s.stageText.empty()) out.text += s.stageText + "  ";
    } else {
        std::snprintf(line, sizeof line,
                      "  %s %d - %d %s   PIXEL COLA   CRAMPONS+   GOAL FM 98.5   SUPER BUT   TURBO FIBRE   VOLT AUTO"
                      "   PIZZA PENALTY   ",
                      home.c_str(), m.score[0], m.score[1], away.c_str());
        out.text = line;
    }
    return out;
}

namespace {

void drawTickerBoard(const MatchView& v, const TickerMessage& msg, int y, int firstX, int P) {
    // Clips the board, ground pixels 20 to 440, to the view with 4 pixels to spare; an empty span
    // means there is nothing to draw.
    const int L = std::max(20 - v.camX, -4), R = std::min(v.viewW + 4, 440 - v.camX);
    if (L >= R) return;
    rect(L, y, R - L, 10, hexc(msg.background));
    // Copies of the text follow each other every P pixels, and those that end left of the board
    // are skipped. P must be positive, or the loop would not advance.
    for (int x = firstX; x < R; x += P)
        if (x + P > L) drawTextPx(msg.text, x, y, 10, hexc(msg.colour));
    rect(L, y, R - L, 1, Color{255, 255, 255, 40});
    // Darkening every other column gives the look of separate LEDs.
    for (int x = L; x < R; x += 2) rect(x, y, 1, 10, Color{0, 0, 0, 60});
}

}  // namespace

void drawTicker(const MatchView& v) {
    const TickerMessage msg = tickerMessage(v.m, v.nowSec);
    const int w = textWidth(msg.text, 10);
    // The minimum of 40 keeps the repeat distance positive even for an empty text.
    const int P = w > 40 ? w : 40;
    // Scrolls 28 pixels a second and wraps after one text length, which goes unseen because the
    // next copy then stands in the same place: with P = 200, ten seconds give 80.
    const int o = (int)std::fmod(28 * v.nowSec, (double)P);
    if (v.camY <= 44 && 30 - v.camY <= v.viewH + 4) drawTickerBoard(v, msg, 30 - v.camY, 20 - v.camX - o, P);
    if (v.camY <= 619 && 605 - v.camY <= v.viewH + 4) drawTickerBoard(v, msg, 605 - v.camY, P / 2 + 20 - v.camX - o, P);
}
