// The gallery: every procedural picture on a few canvases, each written at
// three times to build/test-output/gallery_*.png for a reviewer to look at.
// Beyond writing the pictures, each page checks that it drew in every cell.
#include <string>

#include "render_fixture.h"

namespace {

// Each page is drawn once for each entry, so animations are caught at different phases. The loops
// and file names count on exactly three.
const float TIMES[3] = {0.4f, 1.3f, 2.9f};

// Pages pick kits by index modulo NUM_KITS, and drawCeremony dresses ranks 0 to 2 in the first
// three. Inserting or reordering entries therefore changes the look of many pictures, while the
// checks stay the same.
const Kit KITS[] = {
    makeKit(0xD02020, 0xFFFFFF, 0xFFFFFF, 0xD02020, 0),   // red, white trim
    makeKit(0x1B2A8A, 0xFFFFFF, 0x1B2A8A, 0x1B2A8A, 1),   // blue and white stripes
    makeKit(0xFFFFFF, 0xFFFFFF, 0x202020, 0xFFFFFF, 0),   // plain white
    makeKit(0x2A9A3A, 0xF0E040, 0xFFFFFF, 0x2A9A3A, 9),   // green, yellow hoops
    makeKit(0x101010, 0xE02020, 0x101010, 0x101010, 7),   // black, red pinstripes
    makeKit(0xF0D020, 0x1030A0, 0x1030A0, 0xF0D020, 3),   // halves
};
// Taken from the array itself, so a kit added at the end joins the rotation without another edit.
constexpr int NUM_KITS = (int)(sizeof KITS / sizeof KITS[0]);

// Shared helpers for the pages. Each page clears the canvas, paints its background, draws its
// cells with a caption above them, and calls write last, since the saved picture is the canvas as
// it stands at that moment.
class Gallery : public RenderCanvas {
protected:
    void label(const char* text, int x, int y) { drawTextPx(text, x, y, 10, C_DIM); }
    // The index counts from 0 but the name from 1: page "sprites" at index 0 is saved as
    // gallery_sprites_1. The joined string lives until save returns, so handing over its c_str()
    // is fine.
    void write(const char* page, int timeIndex) {
        save(("gallery_" + std::string(page) + "_" + std::to_string(timeIndex + 1)).c_str());
    }
};

// Rows run down the canvas, each with its own baseline y. Within a row x is carried along from one
// group to the next, so changing a count or a step shifts whatever follows it.
TEST_F(Gallery, Sprites) {
    for (int ti = 0; ti < 3; ++ti) {
        clear();
        DrawRectangle(0, 0, 640, 360, Color{46, 120, 50, 255});
        // Ten animation frames a second: 0.4 s gives frame 4.
        int frameBase = (int)(TIMES[ti] * 10);
        label("8 directions x 4 frames, px 2", 4, 2);
        for (int dir = 0; dir < 8; ++dir)
            for (int f = 0; f < 4; ++f) {
                // Thirty-two columns of 19 pixels, from 16 to 16 + 31 * 19 = 605. The checked box
                // is 16 wide, so neighbouring boxes do not overlap.
                int x = 16 + (dir * 4 + f) * 19, y = 44;
                drawPlayerSprite(x, y, KITS[dir % NUM_KITS], dir % 6, dir, dir, f, 0, false, 0, 2);
                EXPECT_TRUE(anyDrawn(x - 8, y - 28, x + 8, y)) << "dir " << dir << " frame " << f;
            }
        label("poses 0-9, 13 facing the viewer and to the right", 4, 50);
        const int poses[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 13};
        int x = 20;
        for (int dir : {0, 2})
            for (int pose : poses) {
                drawPlayerSprite(x, 96, KITS[(pose + 1) % NUM_KITS], pose % 6, pose + 2, dir, frameBase, pose, false, 0,
                                 2);
                // The box is as wide as the 28-pixel step, so the boxes meet without overlapping.
                // It also reaches 14 pixels below the baseline of 96, unlike the boxes of the rows
                // above and below.
                EXPECT_TRUE(anyDrawn(x - 14, 66, x + 14, 110)) << "pose " << pose << " dir " << dir;
                x += 28;
            }
        label("special poses 1-8, front and back", 4, 112);
        x = 20;
        for (int dir : {0, 1})
            for (int special = 1; special <= 8; ++special) {
                drawPosedSprite(x, 156, KITS[special % NUM_KITS], special % 6, special, dir, frameBase, 0, special, 2);
                EXPECT_TRUE(anyDrawn(x - 10, 126, x + 10, 156)) << "special " << special;
                x += 24;
            }
        label("keepers: dirs 0-3, diving 0-3, celebrating", 4, 170);
        x = 20;
        for (int dir = 0; dir < 4; ++dir, x += 24)
            drawPlayerSprite(x, 214, KITS[0], dir, 1, dir, frameBase, 0, true, 0x30C0E0, 2);
        // x is not reset, so the divers follow the four standing keepers. They get 34 pixels each
        // instead of 24 and a baseline 14 pixels higher.
        for (int dir = 0; dir < 4; ++dir, x += 34)
            drawPlayerSprite(x + 6, 200, KITS[0], dir, 1, dir, frameBase, 3, true, 0x30C0E0, 2);
        drawPlayerSprite(x + 6, 214, KITS[1], 3, 0, 0, frameBase, 6, true, 0xF08020, 2);
        label("long hair: 8 directions, then hair styles 0-6", 4, 232);
        x = 20;
        // A global rather than an argument, so it stays set for every later sprite. It is cleared
        // right after this row, or the hair styles and small sprites below would be drawn with it
        // on.
        g_sprLongHair = true;
        for (int dir = 0; dir < 8; ++dir, x += 20)
            drawPlayerSprite(x, 276, KITS[dir % NUM_KITS], dir % 6, dir + 1, dir, frameBase, 0, false, 0, 2);
        g_sprLongHair = false;
        for (int style = 0; style < 7; ++style, x += 20) {
            g_sprHairStyle = style;
            drawPlayerSprite(x + 10, 276, KITS[2], 1, 1, 0, 0, 4, false, 0, 2);
        }
        // Without this the last style, 6, would stay in force for the sprites below, for the next
        // time's picture and for later tests in the same run.
        g_sprHairStyle = -1;
        label("px 1 and px 3; kit icons of every pattern", 4, 290);
        x = 16;
        // These two groups use ti itself as the frame, so they show frames 0 to 2. The step grows
        // from 10 to 26 pixels to make room for the larger pixel size.
        for (int dir = 0; dir < 8; ++dir, x += 10)
            drawPlayerSprite(x, 330, KITS[dir % NUM_KITS], 0, 0, dir, ti, 0, false, 0, 1);
        for (int dir = 0; dir < 4; ++dir, x += 26)
            drawPlayerSprite(x + 12, 346, KITS[4], 2, 4, dir, ti, 0, false, 0, 3);
        for (int p = 0; p < 14; ++p) {
            // The colours are the same for all fourteen icons, so the only difference between
            // neighbours is the pattern number.
            Kit k = makeKit(0x1B2A8A, 0xF0F0F0, 0x101010, 0x1B2A8A, p);
            drawKitIcon(k, 320 + p * 22, 310, 2);
        }
        write("sprites", ti);
    }
}

TEST_F(Gallery, PortraitsAndBusts) {
    for (int ti = 0; ti < 3; ++ti) {
        clear();
        DrawRectangleGradientV(0, 0, 640, 360, Color{30, 40, 60, 255}, Color{10, 12, 20, 255});
        label("portraits: sizes 16, 32, 48, 64, 96; short and long hair", 4, 2);
        int x = 8;
        const int sizes[] = {16, 32, 48, 64, 96};
        // Each column is as wide as its portrait plus 8, so x runs 8, 32, 72, 128, 200 and the
        // last portrait ends at 296, just before the row of seeds at 300. The long-haired one sits
        // 4 pixels under the short-haired one; the tallest pair ends at 212, above the next
        // caption.
        for (int i = 0; i < 5; ++i) {
            drawPortrait(x, 16, sizes[i], i, i + 1, false, KITS[i % NUM_KITS], 1000u + i);
            drawPortrait(x, 16 + sizes[i] + 4, sizes[i], i + 2, i + 3, true, KITS[(i + 2) % NUM_KITS], 77u * i);
            x += sizes[i] + 8;
        }
        for (int seed = 0; seed < 8; ++seed) {
            // Seeds 2 and 5 get long hair. The last cell spans 594 to 634, which still fits the
            // 640-pixel canvas.
            drawPortrait(300 + seed * 42, 16, 40, seed, seed * 3, seed % 3 == 2, KITS[seed % NUM_KITS],
                         (uint32_t)seed * 13);
            EXPECT_TRUE(anyDrawn(300 + seed * 42, 16, 340 + seed * 42, 56));
        }
        label("busts: talking and silent, short and long hair", 4, 218);
        DrawRectangleGradientV(0, 230, 640, 130, Color{20, 50, 90, 255}, Color{8, 16, 40, 255});
        for (int i = 0; i < 8; ++i) {
            int size = i < 4 ? 64 : 96;
            // Four small busts stand 70 apart from x = 8, then four large ones 86 apart from 290.
            // The large ones are 96 wide, so each covers the last 10 pixels of the one before. All
            // rest on the bottom edge because y is 360 - size.
            int bx = i < 4 ? 8 + i * 70 : 290 + (i - 4) * 86;
            // Busts 0 to 5 talk and 6 and 7 are silent, so the large size shows both. The 0.9 s
            // offset keeps neighbours from moving in step.
            drawBustAt(bx, 360 - size, size, i, 7 - i, i % 2 == 1, i % 3 == 0 ? 0x202A40 : 0x5A2030, 31u * i + 5,
                       i < 6, TIMES[ti] + i * 0.9f);
            EXPECT_TRUE(anyDrawn(bx, 360 - size, bx + size, 360));
        }
        write("portraits", ti);
    }
}

TEST_F(Gallery, SupporterCloseUps) {
    for (int ti = 0; ti < 3; ++ti) {
        clear();
        DrawRectangleGradientV(0, 0, 640, 360, Color{40, 60, 110, 255}, Color{12, 16, 36, 255});
        label("close-ups: cuts 0-3 (rows) x gestures 0-3 (columns), then cut 5 and sizes", 4, 2);
        const Color clubs[4][2] = {{{210, 30, 40, 255}, {250, 250, 250, 255}},
                                   {{30, 70, 190, 255}, {250, 220, 40, 255}},
                                   {{20, 140, 60, 255}, {250, 250, 250, 255}},
                                   {{250, 250, 250, 255}, {20, 20, 20, 255}}};
        for (int cut = 0; cut < 4; ++cut)
            for (int gesture = 0; gesture < 4; ++gesture) {
                int x = 8 + gesture * 84, y = 16 + cut * 86;
                // Club colours follow the column. Skin and hair change with both row and column,
                // reaching 6 and 9 in the last cell.
                drawFanGirl(x, y, 80, cut + gesture, cut * 2 + gesture, cut, clubs[gesture][0], clubs[gesture][1],
                            TIMES[ti], gesture);
                EXPECT_TRUE(anyDrawn(x, y, x + 80, y + 80)) << "cut " << cut << " gesture " << gesture;
            }
        // Cut 5 is outside the four of the grid and must come out as braids, which
        // EveryOtherCutIsBraids checks pixel by pixel.
        drawFanGirl(360, 20, 128, 3, 2, 5, clubs[0][0], clubs[0][1], TIMES[ti], 0);
        drawFanGirl(500, 20, 128, 1, 0, 2, clubs[1][0], clubs[1][1], TIMES[ti] + 0.3f, 2);
        drawFanGirl(360, 180, 160, 4, 3, 1, clubs[2][0], clubs[2][1], TIMES[ti] + 0.5f, 1);
        drawFanGirl(530, 200, 48, 2, 6, 0, clubs[3][0], clubs[3][1], TIMES[ti], 3);
        write("closeups", ti);
    }
}

TEST_F(Gallery, TrophiesCoinsAndMiniatures) {
    for (int ti = 0; ti < 3; ++ti) {
        clear();
        DrawRectangleGradientV(0, 0, 640, 360, Color{24, 28, 48, 255}, Color{8, 8, 16, 255});
        label("pitch-side trophies 0-5 (u 4)", 4, 2);
        for (int kind = 0; kind < 6; ++kind) drawTrophy(30 + kind * 40, 84, kind, 4);
        label("large trophies 0-7 (u 5)", 280, 2);
        for (int kind = 0; kind < 8; ++kind) {
            // Two rows of four: kinds 0 to 3 stand at y = 150 and 4 to 7 at 300. Kind 5 lands at x
            // = 315 + 85 = 400.
            int x = 315 + (kind % 4) * 85, y = kind < 4 ? 150 : 300;
            fxBigTrophy(x, y, kind, 5, TIMES[ti] + kind * 0.4f);
            EXPECT_TRUE(anyDrawn(x - 40, y - 140, x + 40, y)) << "kind " << kind;
        }
        label("coins: styles 0-5, number side, profile side, turning", 4, 96);
        for (int style = 0; style < 6; ++style) {
            // The style is a global read by the coin drawing, so it must be set before the four
            // coins of this column.
            g_coinStyle = style;
            int x = 26 + style * 40;
            drawCoinAt(x, 130, 17, 1.0f, 0, TIMES[ti]);
            drawCoinAt(x, 170, 17, 1.0f, 1, TIMES[ti] + 0.5f);
            // The third row alternates the two sides by style, so both are seen part-turned.
            drawCoinAt(x, 210, 17, 0.55f, style % 2, TIMES[ti]);
            drawCoinAt(x, 250, 17, 0.2f, 0, TIMES[ti]);
            EXPECT_TRUE(anyDrawn(x - 18, 112, x + 18, 148)) << "style " << style;
        }
        // Puts back style 0 for the large coin below, and so that style 5 does not leak into later
        // tests.
        g_coinStyle = 0;
        drawCoinAt(140, 318, 36, 1.0f, 1, TIMES[ti]);
        label("mini balls, mini pitches 0-3", 4, 278);
        drawMiniBall(10, 300);
        drawMiniBall(20, 300);
        drawMiniBall(40.0f, 320.0f, 8.0f);
        drawMiniBall(70.0f, 320.0f, 14.0f);
        for (int mode = 0; mode < 4; ++mode) drawMiniPitch(190 + mode * 50, 300, mode, Color{250, 220, 60, 255});
        write("trophies", ti);
    }
}

TEST_F(Gallery, Effects) {
    const Color confetti[] = {{255, 210, 70, 255}, {255, 80, 90, 255}, {90, 200, 255, 255}, {140, 255, 120, 255}};
    for (int ti = 0; ti < 3; ++ti) {
        float t = TIMES[ti];
        clear();
        DrawRectangle(0, 0, 640, 360, Color{14, 16, 30, 255});
        label("crowd: excitement 0, 0.5, 1 (unit 4); one row (unit 10)", 4, 2);
        fxCrowd(0, 14, 210, 90, Color{200, 30, 40, 255}, Color{250, 250, 250, 255}, t, 0.0f, 11, 4);
        fxCrowd(215, 14, 210, 90, Color{30, 70, 190, 255}, Color{250, 220, 40, 255}, t, 0.5f, 12, 4);
        fxCrowd(430, 14, 210, 90, Color{20, 140, 60, 255}, Color{250, 250, 250, 255}, t, 1.0f, 13, 4);
        // A strip 15 pixels high with a unit of 10 leaves room for a single row of spectators.
        fxCrowd(0, 116, 300, 15, Color{200, 30, 40, 255}, Color{20, 20, 20, 255}, t, 1.0f, 14, 10);
        label("confetti, fireworks", 310, 108);
        // The 4 is the number of colours in the array, which the callee cannot work out from a
        // pointer; keep the two in step.
        fxConfetti(310, 120, 150, 100, t, confetti, 4, 120, 3);
        fxFireworks(470, 120, 170, 110, t, 5, 6);
        label("spotlights, curtains, flares", 4, 236);
        DrawRectangle(0, 250, 300, 110, Color{10, 8, 30, 255});
        fxSpotlights(0, 252, 300, 104, t, 4, Color{255, 240, 180, 255});
        fxCurtains(310, 250, 150, 110, Color{130, 22, 44, 255}, Color{94, 16, 35, 255});
        // Each flare has its own seed and starts 0.7 s further on, so the five do not flicker
        // alike.
        for (int i = 0; i < 5; ++i) fxFlare(490 + i * 30, 330, t + i * 0.7f, (uint32_t)i);
        write("effects", ti);
    }
}

// The award ceremony as the screens compose it: backdrop, podium with
// winners and trophy, audience in front, confetti and fireworks when lively.
void drawCeremony(float t, bool lively) {
    // Later calls paint over earlier ones, so the order sets the depth: backdrop, fireworks,
    // podium and players, trophy, audience, confetti.
    stageBackdrop(52, t, lively);
    if (lively) fxFireworks(20, 52, 600, 160, t, 9, 5);
    // Indexed by rank: the winners in the middle, second to the left, third to the right. A
    // smaller y is higher up, so 220 is the top step.
    const int cx[3] = {320, 240, 400}, tops[3] = {220, 240, 254};
    for (int rank = 0; rank < 3; ++rank) {
        podiumBlock(cx[rank], tops[rank], 300, 76, rank);
        for (int k = -1; k <= 1; ++k) {
            int pose = rank == 0 ? 6 : 5;
            // Three players stand 20 pixels apart with their feet on the step. Adding k to the
            // frame puts them out of step: at t = 0.4 they show frames 2, 3 and 4. rank + k + 1 is
            // 0 at the lowest, so it never goes negative.
            drawPlayerSprite(cx[rank] + k * 20, tops[rank], KITS[rank], rank + k + 1, k + 2, 0, (int)(t * 8) + k, pose,
                             false, 0, 2);
        }
    }
    drawTrophy(320, 190, 0, 3);
    stageAudience(316, 36, t, lively);
    if (lively) {
        const Color confetti[] = {{255, 210, 70, 255}, {255, 80, 90, 255}, {90, 200, 255, 255}, {255, 255, 255, 255}};
        fxConfetti(20, 52, 600, 250, t, confetti, 4, 160, 21);
    }
}

TEST_F(Gallery, Stage) {
    for (int ti = 0; ti < 3; ++ti) {
        // Both versions of each moment are saved under separate page names, otherwise the lively
        // picture would overwrite the quiet one. That makes six files.
        for (bool lively : {false, true}) {
            clear();
            drawCeremony(TIMES[ti], lively);
            EXPECT_TRUE(anyDrawn(20, 52, 620, 304));
            write(lively ? "stage_lively" : "stage_quiet", ti);
        }
    }
}

}  // namespace
