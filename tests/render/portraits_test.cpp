/*
 * Draws small portraits and busts on the headless canvas and checks single pixels or whole blocks
 * of them. At size 32 a feature's grid position is also its pixel offset, so expected pixels can
 * be written straight into tables. Where a face depends on its seed, the tests recompute the hash
 * and work out for themselves which feature must appear. Drawings stay on the shared canvas, so it
 * is cleared or painted over before a spot is used again. Busts also depend on a time, which is
 * passed in to make blinking and talking repeatable.
 */
#include <cmath>
#include <vector>

#include "render_fixture.h"

namespace {

// Sets the shirt and second colours only; the other fields keep what Kit's own initialisation
// gives them.
Kit plainKit(uint32_t shirt, uint32_t second) {
    Kit k;
    k.shirt = (int32_t)shirt;
    k.second = (int32_t)second;
    return k;
}

// The cast drops the fraction of each channel instead of rounding: 30 at 0.82 gives 24.6, stored
// as 24. Alpha is forced to opaque.
Color shaded(uint32_t v, float k) {
    Color c = rgb(v);
    return Color{(unsigned char)(c.r * k), (unsigned char)(c.g * k), (unsigned char)(c.b * k), 255};
}

// The seed's hash of the faces: seed times the golden ratio in 32 bits.
uint32_t faceHash(uint32_t seed) { return seed * 0x9E3779B1u; }

class Portrait : public RenderCanvas {};

// The table samples the outermost pixels of features, so a shift or a change of size by one unit
// shows up. Face columns 10 and 21, for example, pin a width of 12.
TEST_F(Portrait, OneGridUnitIsOnePixelAtSize32) {
    const int x = 100, y = 50;
    drawPortrait(x, y, 32, 1, 0, false, plainKit(0xC02030, 0xFFFFFF), 7);
    const Color skin = rgb(SKIN[1]), shade = shaded(SKIN[1], 0.82f), eye = rgb(0x1E1818);
    struct Case {
        int gx, gy;
        Color expected;
        const char* what;
    } cases[] = {
        {10, 16, skin, "face, left column"},   {21, 16, skin, "face, right column"},
        {9, 12, shade, "left ear, top"},       {9, 15, shade, "left ear, bottom"},
        {22, 13, shade, "right ear"},          {12, 13, eye, "left eye"},
        {13, 14, eye, "left eye, last pixel"}, {18, 13, eye, "right eye"},
        {15, 15, shade, "nose"},               {16, 17, shade, "nose, bottom"},
        {4, 30, rgb(0xC02030), "shirt"},       {13, 27, rgb(0xFFFFFF), "collar"},
    };
    for (const auto& c : cases) EXPECT_COLOR(at(x + c.gx, y + c.gy), c.expected) << c.what;
    // Row 16 is the first below the ear, whose rows 12 to 15 are pinned by the table.
    EXPECT_FALSE(sameColor(at(x + 9, y + 16), shade)) << "the ear is 4 units tall";
    EXPECT_FALSE(sameColor(at(x + 14, y + 13), eye)) << "the eye is 2 units wide";
}

TEST_F(Portrait, LengthsNeverFallBelowOnePixel) {
    const int x = 100, y = 50;
    drawPortrait(x, y, 16, 1, 0, false, plainKit(0xC02030, 0xFFFFFF), 7);
    const Color skin = rgb(SKIN[1]), shade = shaded(SKIN[1], 0.82f);
    // m = 0.5: the ears at 9 and 22 fall at pixels 4 and 11, one pixel wide beside the face (5..10).
    EXPECT_COLOR(at(x + 4, y + 6), shade);
    // Grid row 12 halves to pixel row 6. An ear one unit wide would scale to 0.5 and vanish if
    // lengths were simply truncated.
    EXPECT_COLOR(at(x + 11, y + 6), shade);
    EXPECT_COLOR(at(x + 5, y + 6), skin);
    EXPECT_COLOR(at(x + 10, y + 9), skin);
    // The columns just outside both ears must stay free of shade, so the minimum of one pixel does
    // not widen them outwards.
    EXPECT_FALSE(sameColor(at(x + 3, y + 6), shade));
    EXPECT_FALSE(sameColor(at(x + 12, y + 6), shade));
}

// A second colour equal to the shirt gives way to a contrasting one: dark on white, light on navy.
// A second colour that already differs is kept.
TEST_F(Portrait, CollarAlwaysShows) {
    struct Case {
        uint32_t shirt, second, collar;
    } cases[] = {
        {0xFFFFFF, 0xFFFFFF, 0x202020},
        {0x10205A, 0x10205A, 0xF2F2F2},
        {0x10205A, 0xE0C030, 0xE0C030},
    };
    for (const auto& c : cases) {
        clear();
        drawPortrait(100, 50, 32, 0, 0, false, plainKit(c.shirt, c.second), 3);
        EXPECT_COLOR(at(100 + 13, 50 + 26), rgb(c.collar)) << std::hex << c.shirt;
    }
}

// A long-haired person: painted lips, never a beard, moustache or tie.
TEST_F(Portrait, LongHairNeverHasABeardMoustacheOrTie) {
    const Color skin = rgb(SKIN[2]);
    int beards = 0, moustaches = 0;
    for (uint32_t seed = 0; seed < 48; ++seed) {
        uint32_t h = faceHash(seed);
        // Both features come from the hash shifted down 12 bits, one by its low two bits and one
        // modulo 5, so they can differ. Seed 1 gives 648055: its low bits are 3, so no beard, but
        // it divides by 5, so a moustache.
        bool beard = ((h >> 12) & 3) == 0, moustache = (h / 4096) % 5 == 0;
        bool redTie = (h >> 9) & 1;
        for (bool longHair : {false, true}) {
            clear();
            drawPortrait(100, 50, 32, 2, 0, longHair, plainKit(0x2040A0, 0xFFFFFF), seed);
            // This pixel is bare skin unless a beard covers it, so the equality below catches a
            // missing beard as well as an unwanted one.
            bool chinCovered = !sameColor(at(100 + 12, 50 + 20), skin);
            EXPECT_EQ(chinCovered, beard && !longHair) << "portrait seed " << seed << " long " << longHair;
            if (longHair || !beard) {
                EXPECT_COLOR(at(100 + 15, 50 + 19), rgb(longHair ? 0xBE4650 : 0x783C32)) << "mouth, seed " << seed;
            }

            clear();
            drawBustAt(300, 50, 32, 2, 0, longHair, 0x303040, seed, false, 2.0);
            // On the bust the same grid position tells whether there is a moustache, not a beard.
            bool lipCovered = !sameColor(at(300 + 12, 50 + 20), skin);
            EXPECT_EQ(lipCovered, moustache && !longHair) << "bust seed " << seed << " long " << longHair;
            Color tie = at(300 + 15, 50 + 29);
            if (longHair) {
                EXPECT_COLOR(tie, rgb(0x303040)) << "a long-haired presenter wears no tie";
                EXPECT_COLOR(at(300 + 15, 50 + 19), rgb(0xBE3C4B));
            } else {
                EXPECT_COLOR(tie, rgb(redTie ? 0x961E28 : 0x1E3278)) << "seed " << seed;
            }
        }
        beards += beard;
        moustaches += moustache;
    }
    // Without these counts the loop could pass on clean-shaven faces alone. Seed 0 hashes to 0 and
    // so has both features.
    EXPECT_GT(beards, 0) << "the seeds tried include bearded faces";
    EXPECT_GT(moustaches, 0) << "the seeds tried include moustaches";
}

TEST_F(Portrait, SameSeedSameFace) {
    for (uint32_t seed : {0u, 1u, 2u, 99u, 123456u}) {
        clear();
        // Two copies at different places must match pixel for pixel, so neither position nor an
        // earlier draw may influence the face. Size 48 makes a grid unit 1.5 pixels, which brings
        // rounding into the comparison.
        drawPortrait(10, 10, 48, 3, 4, false, plainKit(0x208040, 0xFFFFFF), seed);
        drawPortrait(200, 100, 48, 3, 4, false, plainKit(0x208040, 0xFFFFFF), seed);
        EXPECT_TRUE(samePixels(grab(10, 10, 48, 48), grab(200, 100, 48, 48))) << "portrait seed " << seed;
        clear();
        drawBustAt(10, 10, 48, 3, 4, true, 0x402020, seed, true, 1.5);
        drawBustAt(200, 100, 48, 3, 4, true, 0x402020, seed, true, 1.5);
        EXPECT_TRUE(samePixels(grab(10, 10, 48, 48), grab(200, 100, 48, 48))) << "bust seed " << seed;
    }
    // Hair style is (hash / 128) mod 3; three seeds of three styles draw three heads.
    uint32_t seeds[3] = {0, 0, 0};
    // Bit n of found records that style n has a seed, and 7 means all three are filled. Seeds 1, 2
    // and 3 give styles 0, 1 and 2, so the search ends there.
    for (uint32_t s = 1, found = 0; found < 7 && s < 200; ++s) {
        int style = (int)((faceHash(s) / 128) % 3);
        if (!(found & (1u << style))) {
            seeds[style] = s;
            found |= 1u << style;
        }
    }
    std::vector<Color> heads[3];
    for (int style = 0; style < 3; ++style) {
        clear();
        drawPortrait(10, 10, 32, 0, 0, true, plainKit(0x208040, 0xFFFFFF), seeds[style]);
        drawBustAt(100, 10, 32, 0, 0, false, 0x202020, seeds[style], false, 2.0);
        // Twelve rows stop just above the eyes, leaving the part of the head where the hair style
        // shows.
        heads[style] = grab(100, 10, 32, 12);
        // Long hair ignores the style.
        if (style > 0) {
            clear();
            drawPortrait(10, 10, 32, 0, 0, true, plainKit(0x208040, 0xFFFFFF), seeds[0]);
            std::vector<Color> first = grab(10, 10, 32, 12);
            clear();
            drawPortrait(10, 10, 32, 0, 0, true, plainKit(0x208040, 0xFFFFFF), seeds[style]);
            EXPECT_TRUE(samePixels(first, grab(10, 10, 32, 12)));
        }
    }
    // All three pairs are compared because two heads that both differ from a third could still
    // equal each other.
    EXPECT_FALSE(samePixels(heads[0], heads[1]));
    EXPECT_FALSE(samePixels(heads[1], heads[2]));
    EXPECT_FALSE(samePixels(heads[0], heads[2]));
}

// Eyes shut for one unit of trunc(1.3 t + phase) in nine: 1/1.3 s every 9/1.3 s.
TEST_F(Portrait, BustBlinksForAboutASecondEverySevenSeconds) {
    const double step = 0.005;
    for (uint32_t seed : {0u, 5u, 77u}) {
        // Blinks that start and end inside the run, as (start, length).
        std::vector<double> starts, lengths;
        bool wasClosed = true;  // a blink under way at t = 0 is not counted
        for (double t = 0; t < 15.0; t += step) {
            // Erases the previous sample, so the pixels read next belong to this moment alone.
            DrawRectangle(100, 50, 32, 32, BG);
            drawBustAt(100, 50, 32, 0, 0, false, 0x202020, seed, false, t);
            // Closing the eye clears its upper row, 13, and leaves row 14 dark.
            bool closed = !sameColor(at(100 + 12, 50 + 13), rgb(0x1E1818));
            if (closed) {
                EXPECT_COLOR(at(100 + 12, 50 + 14), rgb(0x1E1818)) << "a closed eye is a line";
            }
            if (closed && !wasClosed) starts.push_back(t);
            // A length is stored only when a counted start is waiting for it. An eye open at t = 0
            // looks like the end of a blink, but 0 < 0 fails, which also keeps back() off an empty
            // vector.
            if (!closed && wasClosed && lengths.size() < starts.size()) lengths.push_back(t - starts.back());
            wasClosed = closed;
        }
        // Fifteen seconds cover more than two periods of 6.92 s, so two starts must appear
        // whatever the seed's phase.
        ASSERT_GE(starts.size(), 2u) << "seed " << seed;
        for (size_t i = 1; i < starts.size(); ++i) EXPECT_NEAR(starts[i] - starts[i - 1], 9 / 1.3, 0.02);
        ASSERT_FALSE(lengths.empty());
        // Each edge is seen at most one step of 0.005 s late, well inside the tolerance of 0.02.
        for (double len : lengths) EXPECT_NEAR(len, 1 / 1.3, 0.02) << "seed " << seed;
    }
}

TEST_F(Portrait, BustTalksNineTimesASecond) {
    // The mouth is one unit tall, or one or two while talking, switching every 1/9 s.
    struct Case {
        double t;
        bool talking;
        // Follows the parity of int(9t): 0.05 gives 0 and 0.16 gives 1, which is tall, while 0.27
        // gives 2, short again. The last case repeats 0.16 in silence and must stay short.
        bool tall;
    } cases[] = {{0.05, true, false}, {0.16, true, true}, {0.27, true, false}, {0.16, false, false}};
    for (const auto& c : cases) {
        clear();
        drawBustAt(100, 50, 32, 0, 0, false, 0x202020, 13, c.talking, c.t);  // a seed without moustache
        // Row 19 holds the mouth in either state; row 20 is painted only when it is two units
        // tall.
        EXPECT_EQ(sameColor(at(100 + 15, 50 + 20), rgb(0x783C32)), c.tall) << "t " << c.t;
    }
    // The public form reads the layer's clock.
    clear();
    drawBust(100, 50, 32, 0, 0, false, 0x202020, 3, true);
    std::vector<Color> live = grab(100, 50, 32, 32);
    clear();
    // The clock is read again here, so the pictures match only while no blink or mouth change
    // falls between the two draws.
    drawBustAt(100, 50, 32, 0, 0, false, 0x202020, 3, true, GetTime());
    EXPECT_TRUE(samePixels(live, grab(100, 50, 32, 32)));
}

}  // namespace
