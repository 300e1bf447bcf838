// Supporter close-ups: an animated head-and-shoulders picture of a woman
// supporter in her club's colours, on the 32 by 32 design grid.
#include <cmath>

#include "render/render_internal.h"

namespace {

// Builds the portrait by painting over itself from back to front. drawFanGirl turns the skin, hair
// and club choices into one FanLook and a DesignGrid that carries position, scale and bobbing,
// then passes both to the part painters. Hair behind, top and head come first, then eyes, blush
// and finally the mouth or gesture. Later parts cover earlier ones, so the order of calls is part
// of the drawing. Time enters through sines and fmod cycles, and nothing is kept between frames.
const Color WHITE_EYE = hexc(0xFAF8F5);
const Color DARK = hexc(0x160E12);
const uint32_t EYE_COLOURS[3] = {0x46825A, 0x5078AF, 0x6E4628};

struct FanLook {
    Color skin, shade, hair, light, brow, eye, c1, c2;
};

Color lightHair(Color h) {
    // Capping each channel before adding stops the byte from wrapping: red 230 becomes 215 + 40 =
    // 255, while 26 becomes 66.
    return Color{(unsigned char)(std::min((int)h.r, 215) + 40), (unsigned char)(std::min((int)h.g, 220) + 35),
                 (unsigned char)(std::min((int)h.b, 225) + 30), 255};
}

void drawHairBehind(const DesignGrid& g, const FanLook& f, int cut, float t) {
    switch (cut) {
    case 0: g.rect(7, 6, 18, 22, f.hair); break;
    case 1: {
        // Tail and lighter tip share d, so they swing together by up to 2 grid units.
        float d = 2 * std::sin(5 * t);
        g.rect(9, 6, 14, 10, f.hair);
        g.rect(22 + d, 8, 4, 12, f.hair);
        g.rect(23 + d, 19, 3, 4, f.light);
        break;
    }
    case 2:
        g.rect(5, 4, 22, 22, f.hair);
        g.rect(4, 10, 2, 12, f.hair);
        g.rect(26, 10, 2, 12, f.hair);
        break;
    // Any cut other than 0, 1 or 2 lands here and gets two plaits, with light bands 3 units apart.
    default:
        g.rect(8, 6, 16, 12, f.hair);
        for (int bx : {7, 22}) {
            g.rect((float)bx, 16, 3, 12, f.hair);
            for (int row : {17, 20, 23, 26}) g.rect((float)bx, (float)row, 3, 1, f.light);
        }
        break;
    }
}

void drawTopAndScarf(const DesignGrid& g, const FanLook& f) {
    g.rect(4, 25, 24, 7, f.c1);
    // The scarf painted next covers the top row of this patch, leaving two rows of skin at the
    // neck.
    g.rect(13, 25, 6, 3, f.skin);
    g.rect(6, 23, 20, 3, f.c2);
    for (int sx = 6; sx <= 22; sx += 4) g.rect((float)sx, 23, 2, 3, f.c1);
    // The hanging end goes over both shirt and scarf, so it must come after them.
    g.rect(20, 25, 3, 7, f.c2);
    g.rect(20, 28, 3, 1, f.c1);
}

void drawHead(const DesignGrid& g, const FanLook& f, int cut) {
    g.rect(14, 20, 4, 4, f.shade);
    g.rect(14, 20, 4, 1, scaleColor(f.shade, 0.9f));
    g.rect(10, 9, 12, 10, f.skin);
    g.rect(11, 8, 10, 1, f.skin);
    g.rect(11, 19, 10, 1, f.skin);
    g.rect(12, 20, 8, 1, f.skin);
    g.rect(14, 21, 4, 1, f.shade);
    g.rect(10, 17, 1, 2, f.shade);
    g.rect(21, 17, 1, 2, f.shade);
    g.rect(9, 12, 1, 3, f.skin);
    g.rect(22, 12, 1, 3, f.skin);
    g.rect(9, 15, 1, 2, hexc(0xFAD75A));
    g.rect(22, 15, 1, 2, hexc(0xFAD75A));
    if (cut == 2) {
        g.rect(9, 5, 14, 4, f.hair);
        g.rect(9, 8, 3, 3, f.hair);
        g.rect(20, 8, 3, 3, f.hair);
        g.rect(13, 8, 2, 1, f.hair);
        g.rect(17, 8, 2, 1, f.hair);
    } else {
        g.rect(9, 5, 14, 3, f.hair);
        // These side strands cover the ears and earrings painted above, which therefore show with
        // cut 2 alone.
        g.rect(9, 8, 2, 9, f.hair);
        g.rect(21, 8, 2, 9, f.hair);
        g.rect(11, 7, 6, 2, f.hair);
        g.rect(17, 7, 3, 1, f.hair);
        g.rect(10, 16, 1, 2, f.hair);
        g.rect(21, 16, 1, 2, f.hair);
    }
    g.rect(12, 5, 5, 1, f.light);
    g.rect(10, 9, 1, 3, f.light);
    // A small heart in the first club colour on the cheek; painted after the hair because its
    // right side overlaps a strand.
    g.rect(19, 16, 1, 1, f.c1);
    g.rect(21, 16, 1, 1, f.c1);
    g.rect(19, 17, 3, 1, f.c1);
    g.rect(20, 18, 1, 1, f.c1);
    g.rect(12, 10.6f, 3, 0.6f, f.brow);
    g.rect(17, 10.6f, 3, 0.6f, f.brow);
}

// One eye at x0; lash offsets differ for the left and the right eye.
void drawEye(const DesignGrid& g, const FanLook& f, float x0, bool right, bool closed) {
    if (closed) {
        g.rect(x0, 13.5f, 3, 0.7f, DARK);
        g.rect(x0 + (right ? 2.8f : -0.5f), 13, 0.7f, 0.7f, DARK);
        return;
    }
    g.rect(x0, 12.5f, 3, 2, WHITE_EYE);
    g.rect(x0 + 0.8f, 12.4f, 1.6f, 2.1f, f.eye);
    g.rect(x0 + 1.2f, 12.9f, 0.8f, 1.2f, DARK);
    g.rect(x0 + 1, 12.5f, 0.6f, 0.6f, WHITE);
    g.rect(x0 - 0.2f, 12, 3.4f, 0.7f, DARK);
    g.rect(x0 + (right ? 3.0f : -0.7f), 11.6f, 0.7f, 0.7f, DARK);
}

void drawSmile(const DesignGrid& g) {
    g.rect(13.5f, 18, 5, 1, hexc(0xD64660));
    g.rect(13, 17.4f, 0.8f, 0.8f, hexc(0xAA2846));
    g.rect(18.2f, 17.4f, 0.8f, 0.8f, hexc(0xAA2846));
    g.rect(15, 18.7f, 2, 0.6f, hexc(0xAA2846));
    g.rect(14.5f, 18, 1, 0.5f, hexc(0xFFBEC8));
}

void drawCheer(const DesignGrid& g, const FanLook& f, float t) {
    g.rect(14, 18, 4, 2.2f, hexc(0x781E2D));
    g.rect(14, 17.8f, 4, 0.8f, hexc(0xD64660));
    g.rect(14.5f, 19.6f, 3, 0.8f, hexc(0xD64660));
    g.rect(15, 18.5f, 2, 0.6f, WHITE);
    float s = 1.5f * std::sin(6 * t);
    // Height changes against the top edge, so the sleeves' lower ends stay at 23 while the hands
    // rise and sink in opposition.
    g.rect(5, 9 + s, 3, 14 - s, f.c1);
    g.rect(24, 9 - s, 3, 14 + s, f.c1);
    g.rect(5, 6 + s, 3, 3, f.skin);
    g.rect(24, 6 - s, 3, 3, f.skin);
    // Eight blocks step evenly from 3 + s to 3 - s, keeping the scarf tilted with the hands: for s
    // = 1.5, from 4.5 to 1.5.
    for (int i = 0; i <= 7; ++i) g.rect(4.0f + 3 * i, 3 + s - 2 * s * i / 7, 3, 3, i % 2 == 0 ? f.c2 : f.c1);
    g.rect(2, 4 + s, 2, 4, f.c2);
    g.rect(28, 4 - s, 2, 4, f.c2);
}

void drawKiss(const DesignGrid& g, const FanLook& f, float t) {
    g.rect(15, 18, 2, 2, hexc(0xD64660));
    g.rect(15.2f, 18.2f, 0.7f, 0.7f, hexc(0xFFC8D2));
    g.rect(18, 19, 4, 3, f.skin);
    float p = std::fmod(0.8f * t, 1.0f);
    if (p < 0) p += 1;
    // The heart flies up and right in whole grid units while it fades: at p = 0.5 it is at (27, 8)
    // with alpha 127.
    float hx = (float)(int)(23 + 8 * p), hy = (float)(int)(14 - 12 * p);
    Color heart = hexc(0xF03C5A, (unsigned char)((1 - p) * 255));
    g.rect(hx, hy, 1.5f, 1.5f, heart);
    g.rect(hx + 2, hy, 1.5f, 1.5f, heart);
    g.rect(hx, hy + 1, 3.5f, 1.5f, heart);
    g.rect(hx + 1, hy + 2.5f, 1.5f, 1, heart);
}

}  // namespace

void drawFanGirl(int x, int y, int size, int skin, int hair, int cut, Color c1, Color c2, float t, int gesture) {
    float m = size / 32.0f;
    float f = gesture == 0 ? 7.0f : 3.0f, a = gesture == 0 ? 1.2f : 0.5f;
    // Bobbing is applied to the grid origin, so the parts move as one. At size 64, m is 2 and a
    // cheer moves the picture at most 2 after truncation.
    DesignGrid g{x, y + (int)(std::sin(f * t) * a * m), m};

    int skinIndex = wrapIndex(skin, NUM_SKINS);
    FanLook look;
    look.skin = hexc(skinColorOf(skin));
    look.shade = scaleColor(look.skin, 0.85f);
    look.hair = hexc(hairColorOf(hair));
    look.light = lightHair(look.hair);
    look.brow = scaleColor(look.hair, 0.8f);
    look.brow.a = 230;
    look.eye = hexc(EYE_COLOURS[wrapIndex(skin + hair, 3)]);
    look.c1 = c1;
    look.c2 = c2;

    drawHairBehind(g, look, cut, t);
    drawTopAndScarf(g, look);
    drawHead(g, look, cut);

    // Shut for 0.12 of every 3.1 seconds; the skin offset keeps supporters of different skins from
    // blinking together.
    bool blink = std::fmod(0.7f * skinIndex + t, 3.1f) < 0.12f;
    bool wink = gesture == 1 && std::fmod(t, 2.4f) < 0.9f;
    drawEye(g, look, 12, false, blink);
    drawEye(g, look, 17, true, blink || wink);
    g.rect(15.6f, 15.4f, 0.8f, 1.2f, look.shade);
    g.rect(11, 16.5f, 2, 1, hexc(0xF58C96, 110));
    // Fainter than the left blush because it lies over the cheek heart, whose club colour should
    // still show.
    g.rect(19, 16.5f, 2, 1, hexc(0xF58C96, 70));

    switch (gesture) {
    case 0: drawCheer(g, look, t); break;
    case 2: drawKiss(g, look, t); break;
    case 3:
        drawSmile(g);
        // Painted last so that these patches cover the hair beside the face.
        g.rect(7, 15, 3, 6, look.skin);
        g.rect(22, 15, 3, 6, look.skin);
        break;
    // Gesture 1 also comes here; its wink was handled with the eyes.
    default: drawSmile(g); break;
    }
}
