// The seventeen brand adverts of the advertising break. Each is a scene drawn
// from primitives as a function of its time t (seconds since the advert
// began) and ends with the brand's banner; loops use fmod of a speed times t.
#include <algorithm>
#include <cmath>
#include <string>

#include "app/media/tv_ad_spots.h"
#include "app/media/tv_paint.h"
#include "app/media/tv_screens.h"
#include "platform/raylib/raylib.h"
#include "render/render.h"
#include "render/text.h"
#include "world/text.h"

namespace {

using tvpaint::hash01;
using tvpaint::rgb;

// A filled triangle whatever the winding of its corners.
void triangle(Vector2 a, Vector2 b, Vector2 c, Color col) {
    // With y pointing down, a negative cross product means the corners run counter-clockwise on
    // screen, the winding raylib fills; the other winding is culled. For a (0, 0), b (0, 10), c
    // (10, 0) it is -100, so the order is kept. Otherwise b and c are swapped.
    const float cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (cross < 0)
        DrawTriangle(a, b, c, col);
    else
        DrawTriangle(a, c, b, col);
}

// Paints the whole 640 x 360 picture, so a scene has to call it before drawing anything else.
void background(Color top, Color bottom) { DrawRectangleGradientV(0, 0, 640, 360, top, bottom); }

// `count` rays turning about (cx, cy) at `speed` radians a second.
void rays(float cx, float cy, int count, float speed, float t, Color col) {
    for (int i = 0; i < count; ++i) {
        const float a = (float)i * 2 * PI / (float)count + speed * t;
        // Half of a ray's opening. Rays stand 2 PI / count apart and open PI / count, so rays and
        // gaps are equally wide: 16 rays stand 22.5 degrees apart and open 11.25.
        const float h = PI / (float)count * 0.5f;
        // 700 pixels reach past the corners from the centres used here (the farthest corner is
        // about 400 away), so the outer edge of a ray stays out of sight.
        triangle(Vector2{cx, cy}, Vector2{cx + 700 * std::cos(a - h), cy + 700 * std::sin(a - h)},
                 Vector2{cx + 700 * std::cos(a + h), cy + 700 * std::sin(a + h)}, col);
    }
}

// A goal with its net, top-left at (x, y).
void goal(int x, int y, int w, int h) {
    // The net has a mesh of 10 pixels. The last lines fall on the far edges only if w and h are
    // multiples of 10, as in both calls below.
    for (int i = 0; i <= w; i += 10) DrawLine(x + i, y, x + i, y + h, rgb(220, 220, 230, 120));
    for (int j = 0; j <= h; j += 10) DrawLine(x, y + j, x + w, y + j, rgb(220, 220, 230, 120));
    // The bar and posts are painted after the net so that they cover the ends of its lines. They
    // stand 4 pixels outside the given rectangle on the left, top and right.
    DrawRectangle(x - 4, y - 4, w + 8, 5, WHITE);
    DrawRectangle(x - 4, y - 4, 5, h + 4, WHITE);
    DrawRectangle(x + w - 1, y - 4, 5, h + 4, WHITE);
}

void pixelCola(float t) {
    background(rgb(200, 20, 30), rgb(140, 10, 20));
    rays(320, 130, 16, 0.5f, t, rgb(235, 50, 60));
    for (int i = 0; i < 30; ++i) {
        // The second argument of hash01 is a separate number for each property, so that speed,
        // phase, lane and size do not follow one another. The bubbles move smoothly only if the
        // same pair gives the same value in each frame.
        const float speed = 30 + 50 * hash01(i, 1);
        // The rise wraps at 220 while the alpha falls to 0 there, so the jump back to the bottom
        // is not seen. At a rise of 110 the bubble is at y 110 with alpha 100.
        const float rise = std::fmod(speed * t + 300 * hash01(i, 2), 220.0f);
        const float x = 120 + 400 * hash01(i, 3) + 4 * std::sin(3 * t + (float)i);
        DrawCircleLines((int)x, (int)(220 - rise), 2 + 3 * hash01(i, 4), rgb(255, 255, 255, (int)(200 * (1 - rise / 220))));
    }
    // The parts of the can are placed from this y, so they bob together by up to 5 pixels.
    const int y = 50 + (int)(5 * std::sin(3 * t));
    DrawRectangleRounded(Rectangle{288, (float)y, 64, 130}, 0.3f, 6, WHITE);
    DrawRectangle(292, y + 2, 56, 6, rgb(200, 200, 210));
    DrawRectangle(288, y + 40, 64, 52, rgb(210, 20, 30));
    drawTextCentered("PIXEL", 320, y + 46, 10, WHITE, false);
    drawTextCentered("COLA", 320, y + 62, 20, WHITE, false);
    DrawRectangle(292, y + 122, 56, 6, rgb(200, 200, 210));
    adSlogan("PIXEL COLA", "Le goût pétillant du 16 bits. À consommer avec modération... de pixels.", WHITE,
             rgb(255, 230, 120), t);
}

void crampons(float t) {
    background(rgb(10, 70, 30), rgb(0, 30, 10));
    for (int i = 0; i < 24; ++i) {
        // A streak runs left from 640 to -120. With hashes up to 1 the longest is 100 pixels, so
        // it has left the picture before it wraps.
        const float x = 640 - std::fmod(600 * t + 700 * hash01(i, 5), 760.0f);
        DrawRectangle((int)x, 12 + i * 9, 40 + (int)(60 * hash01(i, 6)), 1, rgb(120, 220, 140, 90));
    }
    const float in = std::min(t / 1.2f, 1.0f);
    // Slides in fast and brakes: the remaining distance shrinks with the square of the remaining
    // time. x goes from -220, wholly out of sight, to 200; halfway through the 1.2 s it is already
    // at 95.
    const int x = (int)(-220 + (1 - (1 - in) * (1 - in)) * 420);
    DrawRectangleRounded(Rectangle{(float)x, 120, 170, 50}, 0.5f, 6, WHITE);
    DrawRectangle(x + 20, 100, 60, 40, WHITE);
    for (int s = 0; s < 3; ++s) DrawLineEx(Vector2{(float)(x + 70 + 22 * s), 128}, Vector2{(float)(x + 84 + 22 * s), 162}, 5, rgb(210, 20, 30));
    DrawRectangle(x + 4, 166, 162, 8, BLACK);
    for (int s = 0; s < 5; ++s) DrawRectangle(x + 14 + 32 * s, 174, 8, 6, rgb(230, 190, 60));
    // The ball waits until the boot has stopped at x = 200, so it leaves from (390, 150). f
    // restarts the clock at that moment.
    if (t > 1.2f) {
        const float f = t - 1.2f;
        const float bx = (float)x + 190 + 320 * f, by = 150 - 140 * f;
        // The trail is laid back along the flight path and drawn from its far end, so nearer,
        // stronger discs cover fainter ones: alpha is 20 for k = 4 and 110 for k = 1.
        for (int k = 4; k >= 1; --k)
            DrawCircle((int)(bx - 22 * (float)k), (int)(by + 10 * (float)k), 9, rgb(255, 255, 255, 140 - 30 * k));
        DrawCircle((int)bx, (int)by, 10, WHITE);
        DrawCircle((int)bx - 3, (int)by - 2, 3, BLACK);
    }
    adSlogan("CRAMPONS+", "Frappez plus fort. Courez plus vite. Jouez plus pixel.", rgb(255, 230, 60), WHITE, t);
}

void goalFm(float t) {
    background(rgb(50, 30, 120), rgb(10, 20, 60));
    DrawLineEx(Vector2{380, 92}, Vector2{420, 40}, 3, rgb(180, 180, 190));
    for (int i = 0; i < 4; ++i) {
        // Four rings 15 pixels apart fill the 60 pixel cycle evenly, so the spacing holds when one
        // restarts. Each fades to nothing at radius 60, which hides its return to the aerial's
        // tip.
        const float r = std::fmod(40 * t + 15 * (float)i, 60.0f);
        DrawCircleLines(420, 40, r, rgb(255, 200, 120, (int)(220 * (1 - r / 60))));
    }
    drawTextCentered("98.5", 320, 58, 20, WHITE, true);
    DrawRectangleRounded(Rectangle{220, 90, 200, 110}, 0.3f, 6, rgb(240, 130, 30));
    const float pulse = 26 + 3 * std::sin(10 * t);
    DrawCircle(272, 145, pulse, rgb(60, 30, 10));
    DrawCircle(272, 145, pulse * 0.5f, rgb(90, 50, 20));
    for (int b = 0; b < 8; ++b) {
        // Heights swing between 8 and 38. The bar is drawn from 180 - h, so its foot stays at 180
        // and only its top moves; the 1.3 radian step makes the movement run along the row.
        const int h = 8 + (int)(30 * (0.5f + 0.5f * std::sin(7 * t + 1.3f * (float)b)));
        DrawRectangle(316 + b * 12, 180 - h, 8, h, b < 5 ? rgb(60, 220, 90) : rgb(230, 50, 40));
    }
    adSlogan("GOAL FM", "Tout le foot, tout le temps. Les multiplex en direct sur le 98.5.", rgb(255, 170, 60), WHITE, t);
}

void superFilet(float t) {
    const AdTeams teams = adTeams();
    background(rgb(20, 70, 170), rgb(10, 40, 120));
    DrawRectangle(150, 18, 340, 60, WHITE);
    DrawRectangle(150, 18, 340, 20, rgb(210, 20, 30));
    drawTextCentered("SUPER FILET - RAYON FOOTBALL", 320, 23, 10, WHITE, false);
    DrawRectangle(160, 96, 320, 3, rgb(200, 200, 210));
    // These point into the local teams, which must therefore outlive the loop. The two kits
    // alternate along the rail.
    const Kit* order[4] = {&teams.kits[0], &teams.kits[1], &teams.kits[0], &teams.kits[1]};
    for (int i = 0; i < 4; ++i) {
        // Only the shirt sways, by up to 4 pixels. The hanger line below starts from a fixed point
        // on the rail, so it tilts with the movement.
        const int x = 170 + i * 80 + (int)(4 * std::sin(2 * t + (float)i));
        DrawLine(200 + i * 80, 98, x + 24, 112, rgb(200, 200, 210));
        drawKitIcon(*order[i], x, 112, 6);
    }
    const float grow = std::min(t / 0.5f, 1.0f);
    DrawCircle(540, 160, 40 * grow, rgb(255, 220, 40));
    // The price waits until the disc has its full radius of 40, as it would overflow a smaller
    // one; at 0.25 s the radius is only 20.
    if (t >= 0.5f) drawTextCentered("-30%", 540, 150, 20, rgb(200, 20, 20), false);
    adSlogan("SUPER FILET",
             fmt("Les maillots de %s et de %s à prix cassés !", teams.shortName[0].c_str(), teams.shortName[1].c_str()),
             WHITE, rgb(255, 230, 120), t);
}

void amigoal(float t) {
    background(rgb(24, 24, 34), rgb(8, 8, 14));
    DrawRectangleRounded(Rectangle{190, 18, 260, 150}, 0.1f, 4, rgb(120, 120, 130));
    DrawRectangle(202, 28, 236, 128, rgb(40, 140, 60));
    DrawRectangleLines(210, 34, 220, 116, rgb(220, 240, 220));
    DrawLine(320, 34, 320, 150, rgb(220, 240, 220));
    DrawCircleLines(320, 92, 16, rgb(220, 240, 220));
    for (int i = 0; i < 5; ++i) {
        const int x = 230 + i * 42 + (int)(18 * std::sin(2 * t + 1.1f * (float)i));
        // Scatters the players without a table: the remainders 0, 37, 74, 27 and 64 give y = 50,
        // 87, 124, 77 and 114, which keeps the 10 pixel figures inside the touchlines.
        const int y = 50 + (i * 37) % 84;
        DrawRectangle(x, y, 6, 10, i % 2 ? rgb(220, 40, 40) : rgb(40, 90, 230));
    }
    // The vertical swing has twice the frequency of the horizontal one, so the ball traces a
    // figure of eight through the centre spot. It stays within x 230 to 410 and y 52 to 132,
    // inside the pitch.
    DrawCircle((int)(320 + 90 * std::cos(1.5f * t)), (int)(92 + 40 * std::sin(3 * t)), 3, WHITE);
    DrawRectangle(300, 168, 40, 10, rgb(90, 90, 100));
    DrawRectangleRounded(Rectangle{270, 180, 100, 40}, 0.6f, 6, rgb(200, 200, 210));
    DrawRectangle(286, 196, 18, 6, rgb(60, 60, 70));
    DrawRectangle(292, 190, 6, 18, rgb(60, 60, 70));
    DrawCircle(340, 196, 5, rgb(220, 50, 50));
    DrawCircle(354, 204, 5, rgb(50, 160, 230));
    adSlogan("AMIGOAL", "La console qui met le stade dans ton salon. 2 manettes incluses !", rgb(120, 220, 255), WHITE, t);
}

void frites(float t) {
    background(rgb(255, 220, 60), rgb(250, 140, 30));
    for (int i = 0; i < 6; ++i) {
        // Each puff climbs 80 pixels, growing from radius 8 to 18 while it fades to nothing, so
        // its restart at the bottom does not show.
        const float rise = std::fmod(30 * t + 14 * (float)i, 80.0f);
        DrawCircle(270 + i * 20 + (int)(5 * std::sin(2 * t + (float)i)), (int)(86 - rise), 8 + rise / 10,
                   rgb(255, 255, 255, (int)(150 * (1 - rise / 80))));
    }
    for (int i = 0; i < 14; ++i) {
        // The remainder runs 0, 2, 4, 1, 3, giving lengths of 50, 68, 86, 59 and 77 before
        // repeating. The chips all end at y = 170, where the carton, drawn afterwards, hides their
        // feet.
        const int h = 50 + ((i * 7) % 5) * 9;
        DrawRectangle(264 + i * 8, 130 - h + 40, 7, h, rgb(250, 210, 70));
        DrawRectangle(264 + i * 8, 130 - h + 40, 7, 3, rgb(220, 160, 40));
    }
    // Two triangles sharing a diagonal form the carton, 140 pixels wide at the top and 104 at the
    // bottom.
    triangle(Vector2{250, 130}, Vector2{390, 130}, Vector2{372, 214}, rgb(210, 25, 30));
    triangle(Vector2{250, 130}, Vector2{372, 214}, Vector2{268, 214}, rgb(210, 25, 30));
    DrawRectangle(256, 160, 128, 8, WHITE);
    adSlogan("FRITES DU STADE", "Croustillantes à la mi-temps, irrésistibles après les prolongations.", rgb(180, 20, 20),
             rgb(60, 20, 10), t);
}

void mutuelle(float t) {
    const AdTeams teams = adTeams();
    background(rgb(50, 60, 75), rgb(20, 26, 34));
    fxCrowd(0, 150, 640, 76, hexc(teams.homeFirstKit.shirt), hexc(teams.homeFirstKit.shorts), t, 0.3f, 77u, 3);
    // The rain test, the canopy and its ribs share this centre and radius; changing one of them
    // alone would leave rain falling through the umbrella or a dry gap beside it.
    constexpr float CX = 320, CY = 136, R = 118;
    for (int i = 0; i < 120; ++i) {
        const float x = 640 * hash01(i, 7) - std::fmod(120 * t, 40.0f);
        const float y = std::fmod(420 * t + 400 * hash01(i, 8), 260.0f) - 30;
        const float dx = x - CX;
        // Drops below the canopy's curve are left out: straight above the centre that is below y =
        // 18, and 100 pixels to the side below about 73. The width test comes first, which keeps
        // the square root's argument positive.
        if (std::fabs(dx) < R && y > CY - std::sqrt(R * R - dx * dx)) continue;   // sheltered
        DrawLine((int)x, (int)y, (int)(x - 3), (int)(y + 12), rgb(170, 190, 220, 150));
    }
    for (int k = 0; k < 24; ++k) {
        // Angles from PI to 2 PI are the upper half of the circle, as y points down. The colour
        // changes after three of the 24 slices, making eight panels; the nine ribs below fall on
        // the panel edges.
        const float a0 = PI + PI * (float)k / 24, a1 = PI + PI * (float)(k + 1) / 24;
        triangle(Vector2{CX, CY}, Vector2{CX + R * std::cos(a0), CY + R * std::sin(a0)},
                 Vector2{CX + R * std::cos(a1), CY + R * std::sin(a1)}, k / 3 % 2 ? rgb(30, 150, 70) : rgb(40, 180, 90));
    }
    for (int k = 0; k <= 8; ++k) {
        const float a = PI + PI * (float)k / 8;
        DrawLine((int)CX, (int)CY - 10, (int)(CX + R * std::cos(a)), (int)(CY + R * std::sin(a)), rgb(20, 90, 40));
    }
    DrawRectangle((int)CX - 2, (int)CY, 4, 70, rgb(90, 70, 50));
    DrawCircleLines((int)CX - 8, (int)CY + 70, 8, rgb(90, 70, 50));
    adSlogan("MUTUELLE DU SUPPORTER", "Qu'il pleuve ou qu'on perde 3-0, on vous couvre.", WHITE, rgb(200, 240, 220), t);
}

void turboFibre(float t) {
    background(rgb(10, 20, 60), rgb(0, 90, 100));
    for (int i = 0; i < 40; ++i) {
        // x runs from -100 to 660. With hashes up to 1 a streak is at most 80 pixels long, so it
        // both enters and wraps out of sight.
        const float x = std::fmod(700 * t + 760 * hash01(i, 9), 760.0f) - 100;
        DrawRectangle((int)x, 8 + (int)(210 * hash01(i, 10)), 30 + (int)(50 * hash01(i, 11)), 1, rgb(160, 240, 255, 110));
    }
    DrawLine(270, 70, 256, 30, rgb(220, 220, 230));
    DrawLine(370, 70, 384, 30, rgb(220, 220, 230));
    DrawRectangleRounded(Rectangle{240, 70, 160, 50}, 0.3f, 6, WHITE);
    for (int i = 0; i < 5; ++i) {
        // Each light is lit for the first half of a cycle lasting a sixth of a second. The 0.37
        // offsets keep them out of step: at t = 0 only the third is dark.
        const bool on = std::fmod(6 * t + 0.37f * (float)i, 1.0f) < 0.5f;
        DrawCircle(270 + i * 25, 100, 4, on ? rgb(60, 255, 90) : rgb(30, 80, 40));
    }
    // Full at t = 0.4 s, the time quoted by the final caption, so the two must change together. At
    // 0.2 s the bar is 120 pixels wide and the text says 50 %.
    const float p = std::min(2.5f * t, 1.0f);
    DrawRectangle(200, 150, 240, 14, rgb(20, 30, 50));
    DrawRectangle(200, 150, (int)(240 * p), 14, rgb(0, 230, 255));
    DrawRectangleLines(200, 150, 240, 14, WHITE);
    const std::string caption = p < 1 ? fmt("Téléchargement du match : %d %%", (int)(p * 100)) : "Match téléchargé en 0,4 s !";
    drawTextCentered(caption, 320, 172, 10, WHITE, true);
    adSlogan("TURBO FIBRE", "Le replay avant même la fin de l'action. Ping garanti plus bas que votre défense.",
             rgb(0, 230, 255), WHITE, t);
}

void voltAuto(float t) {
    background(rgb(20, 20, 70), rgb(230, 90, 150));
    for (int b = 0; b < 16; ++b) {
        const int h = 50 + (int)(90 * hash01(b, 12));
        const int x = b * 40;
        DrawRectangle(x + 2, 170 - h, 36, h, rgb(30, 24, 60));
        // Whether a window is lit depends on its position and not on t, so the lights do not
        // flicker from frame to frame.
        for (int wy = 170 - h + 6; wy < 160; wy += 10)
            for (int wx = x + 7; wx < x + 34; wx += 9)
                if (hash01(wx * 31 + wy, 13) < 0.45f) DrawRectangle(wx, wy, 4, 5, rgb(255, 220, 120));
    }
    DrawRectangle(0, 170, 640, 56, rgb(40, 40, 50));
    for (int d = 0; d < 9; ++d) {
        // Nine dashes 80 pixels apart make up the 720 cycle, so after each 80 pixel shift a dash
        // stands where its neighbour was and the jump is invisible. The leading 720 keeps the
        // argument positive; subtracting 40 lets a dash slide fully out on the left.
        const float x = std::fmod(720 - std::fmod(300 * t, 80.0f) + 80 * (float)d, 720.0f) - 40;
        DrawRectangle((int)x, 198, 40, 4, rgb(230, 230, 230));
    }
    // The car reaches x = 380 after about 1.4 s and stays there; the road markings keep scrolling,
    // so it still seems to drive.
    const int x = (int)(std::min(0.7f * t, 1.0f) * 380);
    DrawRectangleRounded(Rectangle{(float)x, 176, 130, 28}, 0.5f, 6, WHITE);
    DrawRectangleRounded(Rectangle{(float)x + 26, 160, 70, 24}, 0.5f, 6, WHITE);
    DrawRectangle(x + 36, 166, 22, 12, rgb(120, 170, 230));
    DrawRectangle(x + 62, 166, 24, 12, rgb(120, 170, 230));
    DrawCircle(x + 28, 206, 11, rgb(20, 20, 20));
    DrawCircle(x + 104, 206, 11, rgb(20, 20, 20));
    if (std::fmod(5 * t, 1.0f) < 0.5f)
        for (int s = 0; s < 4; ++s)
            DrawLineEx(Vector2{(float)x - 4, (float)(184 + 5 * s)}, Vector2{(float)x - 18 - 5 * (float)s, (float)(178 + 8 * s)}, 2,
                       rgb(255, 230, 60));
    adSlogan("VOLT AUTO", "Zéro émission, cent pour cent contre-attaque. 0 à 100 km/h plus vite qu'un ailier.", WHITE,
             rgb(255, 230, 160), t);
}

void pizzaPenalty(float t) {
    // Twelve stripes of 30 pixels cover the full height of 360, so this scene needs no
    // background().
    for (int s = 0; s < 12; ++s) DrawRectangle(0, s * 30, 640, 30, s % 2 ? rgb(40, 140, 50) : rgb(50, 160, 60));
    goal(440, 60, 150, 110);
    const float p = std::min(0.8f * t, 1.0f);
    // A straight line from (90, 190) to (515, 115), the middle of the goal, with a sine arch of
    // 100 pixels added. Halfway, the pizza is near (302, 52). Moving the goal means changing 425
    // and 75 as well.
    const float x = 90 + p * 425, y = 190 - std::sin(p * PI) * 100 - p * 75;
    DrawCircle((int)x, (int)y, 22, rgb(220, 160, 60));
    DrawCircle((int)x, (int)y, 18, rgb(230, 80, 40));
    for (int k = 0; k < 4; ++k) {
        // Four diameters 45 degrees apart cut eight slices. The angle follows t and not p, so the
        // pizza goes on spinning in the net.
        const float a = 8 * t + (float)k * PI / 4;
        DrawLine((int)(x - 18 * std::cos(a)), (int)(y - 18 * std::sin(a)), (int)(x + 18 * std::cos(a)),
                 (int)(y + 18 * std::sin(a)), rgb(240, 220, 160));
        DrawCircle((int)(x + 10 * std::cos(a + 0.4f)), (int)(y + 10 * std::sin(a + 0.4f)), 3, rgb(150, 30, 30));
    }
    if (p >= 1) drawTextShadow("BUUUT !", 500, 30, 20, rgb(255, 230, 90));
    adSlogan("PIZZA PENALTY", "Livrée en 11 mètres chrono. Jamais arrêtée par le gardien.", rgb(255, 230, 90), WHITE, t);
}

void eightBit(float t) {
    const int pulse = (int)(30 * (0.5f + 0.5f * std::sin(6 * t)));
    background(rgb(30 + pulse, 10, 50 + pulse), rgb(5, 5, 15));
    for (int i = 0; i < 60; ++i) {
        // A star shows for the first 60 % of each half second; its hash shifts the cycle so that
        // the stars do not blink together.
        if (std::fmod(2 * t + hash01(i, 14) * 3, 1.0f) > 0.6f) continue;
        const int x = (int)(640 * hash01(i, 15)), y = (int)(220 * hash01(i, 16));
        DrawRectangle(x - 1, y, 3, 1, rgb(200, 255, 160));
        DrawRectangle(x, y - 1, 1, 3, rgb(200, 255, 160));
    }
    DrawRectangle(286, 50, 68, 150, rgb(30, 30, 36));
    DrawRectangle(284, 46, 72, 8, rgb(150, 150, 160));
    DrawRectangle(284, 196, 72, 8, rgb(150, 150, 160));
    DrawRectangle(286, 104, 68, 34, rgb(100, 240, 60));
    drawTextCentered("8-BIT", 320, 114, 10, BLACK, false);
    for (int side = 0; side < 2; ++side) {
        const float x = side ? 420.0f : 190.0f;
        triangle(Vector2{x + 20, 60}, Vector2{x - 6, 130}, Vector2{x + 10, 130}, rgb(255, 230, 40));
        triangle(Vector2{x + 4, 120}, Vector2{x + 26, 120}, Vector2{x - 4, 190}, rgb(255, 230, 40));
    }
    adSlogan("8-BIT ENERGY", "Recharge tes 3 vies avant la seconde période. Saveur cartouche soufflée.", rgb(120, 255, 60),
             WHITE, t);
}

void banqueDuBut(float t) {
    background(rgb(10, 70, 40), rgb(0, 25, 15));
    for (int i = 0; i < 14; ++i) {
        const float y = std::fmod(140 * t + 260 * hash01(i, 17), 260.0f) - 30;
        const int x = 40 + (int)(560 * hash01(i, 18));
        DrawCircle(x, (int)y, 7, rgb(250, 215, 80));
        DrawCircle(x, (int)y, 4, rgb(210, 170, 40));
    }
    goal(220, 60, 200, 140);
    // One more bar each third of a second, up to two full rows of four: three bars at 1 s, all
    // eight from about 2.7 s.
    const int bars = std::min((int)(3 * t), 8);
    for (int b = 0; b < bars; ++b) {
        const int row = b / 4, col = b % 4;
        // The upper row is shifted by 19, half the 38 pixel pitch, to stack like bricks. Bar 5 is
        // in row 1, column 1, at (303, 168).
        const int x = 246 + col * 38 + row * 19, y = 184 - row * 16;
        DrawRectangle(x, y, 34, 14, b % 2 ? rgb(220, 180, 50) : rgb(250, 215, 80));
        DrawRectangle(x + 3, y + 2, 28, 3, rgb(255, 240, 160));
    }
    adSlogan("BANQUE DU BUT", "Votre épargne au fond des filets. Taux garanti même en cas de défaite.", rgb(250, 215, 80),
             WHITE, t);
}

void pixelBurger(float t) {
    background(rgb(255, 210, 60), rgb(250, 130, 30));
    rays(320, 120, 12, 0.4f, t, rgb(255, 240, 170, 120));
    struct Layer {
        int thick, width;
        Color colour;
    };
    // Listed from the bottom bun upwards, the order in which the layers land. The loop treats
    // index 5 as the top bun, so a new layer also means changing that test and the cap on built.
    static const Layer LAYERS[6] = {
        {14, 120, {200, 130, 50, 255}}, {10, 130, {110, 60, 30, 255}}, {5, 134, {250, 210, 40, 255}},
        {6, 128, {80, 180, 60, 255}},   {6, 120, {220, 50, 40, 255}},  {26, 124, {215, 140, 55, 255}},
    };
    const int built = std::min((int)(4 * t), 5);
    // Once built is held at 5 the difference grows past 1, and the clamp keeps the last layer at
    // rest. At t = 0.6, layer 2 is falling with settled at 0.4, so it hangs 18 pixels above its
    // place.
    const float settled = std::clamp(4 * t - (float)built, 0.0f, 1.0f);   // the newest layer's fall, 0..1
    int y = 210;
    for (int l = 0; l <= built; ++l) {
        const Layer& layer = LAYERS[l];
        // y is the top of the stack so far. Taking off the thickness first gives this layer's
        // resting top, which the next layer then builds on.
        y -= layer.thick;
        const int drop = l == built ? (int)(30 * (1 - settled)) : 0;
        const int x = 320 - layer.width / 2, top = y - drop;
        if (l == 5) {
            DrawRectangleRounded(Rectangle{(float)x, (float)top, (float)layer.width, (float)layer.thick * 2}, 0.9f, 8,
                                 layer.colour);
            DrawRectangle(x, top + layer.thick, layer.width, layer.thick, LAYERS[0].colour);
            for (int s = 0; s < 7; ++s) DrawRectangle(x + 16 + s * 14, top + 6 + (s % 2) * 6, 4, 2, rgb(255, 245, 210));
        } else {
            DrawRectangleRounded(Rectangle{(float)x, (float)top, (float)layer.width, (float)layer.thick}, 0.5f, 4,
                                 layer.colour);
        }
    }
    adSlogan("PIXEL BURGER", "Double steak, triple fromage, zéro polygone. Menu Mi-temps à 4,99.", rgb(255, 240, 120), WHITE,
             t);
}

void hexaMobile(float t) {
    background(rgb(60, 20, 90), rgb(20, 40, 120));
    for (int i = 0; i < 5; ++i) {
        const float r = std::fmod(50 * t + 30 * (float)i, 150.0f);
        DrawCircleLines(420, 60, r, rgb(180, 200, 255, (int)(200 * (1 - r / 150))));
    }
    const int y = 30 + (int)(6 * std::sin(2.5f * t));
    DrawRectangleRounded(Rectangle{272, (float)y, 96, 176}, 0.2f, 6, rgb(30, 30, 40));
    DrawRectangle(280, y + 14, 80, 144, rgb(40, 170, 80));
    if (t > 0.6f) {
        // The notice fades in over a third of a second from 0.6 s. Box and texts share this alpha
        // so that they appear as one; without the cap it would pass 255.
        const int a = (int)(255 * std::min((t - 0.6f) * 3, 1.0f));
        DrawRectangleRounded(Rectangle{284, (float)y + 40, 72, 34}, 0.3f, 4, rgb(255, 255, 255, a));
        drawTextCentered("BUT !", 320, y + 46, 10, rgb(220, 30, 30, a), false);
        drawTextCentered("en direct", 320, y + 62, 5, rgb(120, 120, 130, a), false);
    }
    adSlogan("HEXA MOBILE", "Le réseau 16G : vous voyez le but avant même qu'il soit marqué.", rgb(120, 220, 255), WHITE, t);
}

void lutinVoyages(float t) {
    DrawRectangleGradientV(0, 0, 640, 170, rgb(250, 120, 40), rgb(255, 200, 110));
    // Drawn between sky and sea: the disc reaches down to y = 196, and the sea painted next cuts
    // it off at the horizon, 170.
    DrawCircle(470, 150, 46, rgb(255, 240, 190));
    DrawRectangleGradientV(0, 170, 640, 190, rgb(30, 90, 170), rgb(10, 40, 100));
    for (int i = 0; i < 12; ++i) {
        const float x = std::fmod(20 * t + 640 * hash01(i, 19), 660.0f) - 20;
        DrawRectangle((int)x, 178 + (int)(46 * hash01(i, 20)), 14, 2, rgb(255, 230, 180, 180));
    }
    // The plane crosses once and does not wrap. Its nose already shows at t = 0, and the 110 pixel
    // fuselage has left on the right after about 4.6 s.
    const float x = -100 + 160 * t, y = 110 - 6 * t;
    DrawRectangleRounded(Rectangle{x, y, 110, 20}, 0.8f, 6, WHITE);
    triangle(Vector2{x + 6, y + 4}, Vector2{x + 22, y + 4}, Vector2{x + 2, y - 18}, rgb(210, 30, 30));
    triangle(Vector2{x + 40, y + 10}, Vector2{x + 70, y + 10}, Vector2{x + 46, y + 36}, rgb(220, 220, 230));
    for (int w = 0; w < 6; ++w) DrawRectangle((int)x + 34 + w * 10, (int)y + 6, 5, 5, rgb(80, 140, 220));
    adSlogan("LUTIN VOYAGES", "Suivez votre équipe à l'extérieur : vols charters, hôtel 3 étoiles... et demie.",
             rgb(255, 250, 200), WHITE, t);
}

void gazonPro(float t) {
    for (int s = 0; s < 12; ++s) DrawRectangle(0, s * 30, 640, 30, s % 2 ? rgb(40, 130, 50) : rgb(60, 160, 70));
    const float x = -70 + 180 * t;
    // The mown strip ends at the mower's rear edge. x is negative for about the first 0.4 s, while
    // the mower is still coming in, and would give a negative width.
    if (x > 0) DrawRectangle(0, 150, (int)x, 30, rgb(130, 210, 120));
    for (int c = 0; c < 10; ++c) {
        const float age = std::fmod(3 * t + 0.1f * (float)c, 1.0f);
        // Clippings fly 60 pixels back, rising about 6 pixels before dropping to 10 below their
        // start, and fade out as age nears 1, where they restart at the mower.
        DrawRectangle((int)(x - 10 - 60 * age), (int)(150 - 30 * age + 40 * age * age + 10 * hash01(c, 21)), 3, 2,
                      rgb(90, 200, 80, (int)(255 * (1 - age))));
    }
    DrawRectangle((int)x, 146, 60, 34, rgb(210, 30, 30));
    DrawRectangle((int)x + 6, 140, 40, 8, rgb(60, 60, 60));
    DrawLineEx(Vector2{x, 150}, Vector2{x - 30, 116}, 3, rgb(60, 60, 60));
    DrawCircle((int)x + 10, 182, 7, BLACK);
    DrawCircle((int)x + 50, 182, 7, BLACK);
    adSlogan("GAZON PRO", "Le gazon des pros, pour votre jardin. Rayures de stade garanties.", rgb(230, 255, 200), WHITE, t);
}

void cafeCorner(float t) {
    background(rgb(70, 40, 20), rgb(25, 12, 6));
    for (int s = 0; s < 3; ++s)
        for (int k = 0; k < 14; ++k) {
            // Fourteen puffs 6 pixels apart fill the 84 pixel cycle, so they read as one unbroken
            // plume. The sideways sway depends on the rise, which bends the plume into a wave.
            const float rise = std::fmod(30 * t + 6 * (float)k, 84.0f);
            DrawCircle(292 + s * 28 + (int)(6 * std::sin(3 * t + 0.3f * rise + (float)s)), (int)(104 - rise), 3,
                       rgb(255, 255, 255, (int)(90 * (1 - rise / 84))));
        }
    DrawEllipse(320, 202, 110, 14, rgb(235, 225, 200));
    // Seven circles one pixel apart make a thick ring. The cup, drawn next, covers most of its
    // left half and leaves the handle.
    for (int r = 16; r <= 22; ++r) DrawCircleLines(394, 150, (float)r, rgb(245, 235, 210));
    DrawRectangleRounded(Rectangle{250, 108, 140, 94}, 0.3f, 6, rgb(245, 235, 210));
    DrawRectangle(250, 108, 140, 8, rgb(120, 70, 30));
    DrawRectangle(352, 40, 3, 70, rgb(160, 160, 170));
    triangle(Vector2{355, 40}, Vector2{355, 60}, Vector2{385, 50}, rgb(220, 30, 30));
    adSlogan("CAFÉ CORNER", "Le petit noir des supporters. Serré comme un score de finale.", rgb(255, 220, 160), WHITE, t);
}

using SpotFn = void (*)(float);
// The position in this table is the number passed to drawBrandSpot, so reordering changes which
// advert a number shows. Keep one function per number: an array with too few initialisers is
// filled up with null pointers.
constexpr SpotFn SPOTS[NUM_BRAND_SPOTS] = {
    pixelCola,      // 0
    crampons,       // 1
    goalFm,         // 2
    superFilet,     // 3
    amigoal,        // 4
    frites,         // 5
    mutuelle,       // 6
    turboFibre,     // 7
    voltAuto,       // 8
    pizzaPenalty,   // 9
    eightBit,       // 10
    banqueDuBut,    // 11
    pixelBurger,    // 12
    hexaMobile,     // 13
    lutinVoyages,   // 14
    gazonPro,       // 15
    cafeCorner,     // 16
};
static_assert(std::size(SPOTS) == NUM_BRAND_SPOTS);

}  // namespace

// A number outside the table draws nothing and leaves the picture as it was. t should not be
// negative: fmod keeps the sign of its first argument, so the looping positions would leave their
// ranges.
void drawBrandSpot(int n, float t) {
    if (n < 0 || n >= NUM_BRAND_SPOTS) return;
    SPOTS[n](t);
}
