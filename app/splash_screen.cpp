// Screen 63, the splash: the studio's logo, then a warning page, then the main
// menu. It plays once per run.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "app/matchday/main_menu.h"
#include "app/screen_frame.h"
#include "app/shell.h"
#include "app/start_screens.h"
#include "platform/raylib/raylib.h"
#include "render/text.h"

int g_splashPhase = SPLASH_LOGO;
float g_splashT = 0;

namespace {

constexpr float SKIP_GUARD = 0.4f;  // before this, only confirm, back, a click or Enter skip

// The warning page: a free game, licensed by no football body, and thanks to
// those who made football games before it.
const char* const WARNING_LINES[] = {
    "Jeu gratuit non licencié par les ligues et fédérations de football",
    "ni par aucune autre instance officielle.",
    "",
    "Merci aux créateurs des jeux de football qui nous ont précédés :",
    "leurs matchs et leurs saisons ont inspiré celui-ci.",
};

float phaseSeconds(int phase) { return phase == SPLASH_LOGO ? SPLASH_LOGO_SECONDS : SPLASH_WARNING_SECONDS; }

// Half a second of fade at each end of a phase.
unsigned char fadeAlpha(float t, float duration) {
    float f = std::clamp(std::min(2 * (duration - t), 2 * t), 0.0f, 1.0f);
    return (unsigned char)(int)(255 * f);
}

Color withAlpha(Color c, unsigned char alpha) { return Color{c.r, c.g, c.b, alpha}; }

// On to the main menu, whose title scene starts afresh.
void endSplash() {
    g_titleVar = -1;
    g_titleT = 0;
    g_screen = SCR_MAIN;
}

void drawWarning(unsigned char alpha) {
    drawTextCentered("AVERTISSEMENT", 320, 112, 10, withAlpha(C_HI, alpha), false);
    for (int i = 0; i < 5; ++i)
        if (WARNING_LINES[i][0]) drawTextCentered(WARNING_LINES[i], 320, 136 + 16 * i, 10, withAlpha(C_TXT, alpha), false);
}

// ---------------------------------------------------------------------------
// The logo
// ---------------------------------------------------------------------------
constexpr Color LOGO_PLATE{15, 17, 28, 255};
constexpr Color LOGO_CABLE{77, 46, 49, 255};
constexpr Color LOGO_GOLD{255, 203, 100, 255};
constexpr Color LOGO_RED{210, 46, 63, 255};
constexpr Color LOGO_DARK_RED{92, 24, 43, 255};
constexpr Color LOGO_PINK{255, 102, 102, 255};
constexpr Color LOGO_CREAM{255, 244, 213, 255};
constexpr Color LOGO_TEAL{89, 185, 201, 255};

struct Box {
    int x, y, w, h;
    Color color;
};

// The gamepad in flat rectangles, back to front: edges and grips in dark red,
// the red body, pink highlights and shoulder buttons, the cream cross on the
// left, a yellow and a teal button on the right, two dark slots in the middle.
constexpr Box GAMEPAD[] = {
    {258, 84, 34, 8, LOGO_DARK_RED}, {348, 84, 34, 8, LOGO_DARK_RED},     // shoulder buttons' rims
    {260, 86, 30, 6, LOGO_PINK},     {350, 86, 30, 6, LOGO_PINK},         // shoulder buttons
    {250, 92, 140, 48, LOGO_DARK_RED},                               // body's edge
    {250, 124, 46, 34, LOGO_DARK_RED}, {344, 124, 46, 34, LOGO_DARK_RED}, // grips' edges
    {252, 94, 136, 44, LOGO_RED},                                    // body
    {252, 126, 42, 30, LOGO_RED},    {346, 126, 42, 30, LOGO_RED},        // grips
    {256, 150, 34, 4, LOGO_DARK_RED}, {350, 150, 34, 4, LOGO_DARK_RED},   // grips' shadows
    {254, 95, 132, 2, LOGO_PINK},                                    // top highlight
    {252, 99, 2, 24, LOGO_PINK},                                     // left highlight
    {262, 110, 24, 8, LOGO_CREAM},   {270, 102, 8, 24, LOGO_CREAM},       // direction cross
    {272, 112, 4, 4, LOGO_RED},                                      // its middle
    {354, 104, 10, 10, LOGO_GOLD},   {368, 114, 10, 10, LOGO_TEAL},       // buttons
    {355, 105, 4, 2, LOGO_CREAM},    {369, 115, 4, 2, LOGO_CREAM},        // their shine
    {304, 112, 12, 4, LOGO_DARK_RED}, {324, 112, 12, 4, LOGO_DARK_RED},   // slots
};

constexpr int GLYPH_CELL = 7;       // a glyph cell is 7 by 7 pixels
constexpr int GLYPH_ADVANCE = 42;   // five columns of cells and one cell of space
constexpr int NAME_TOP = 185;

void fill(int x, int y, int w, int h, Color c, unsigned char alpha) { DrawRectangle(x, y, w, h, withAlpha(c, alpha)); }

}  // namespace

void drawDrelvoLogo(unsigned char alpha, float t) {
    // The studio name's pixel font: 7 rows of 5 columns per letter, bit 0x10
    // the leftmost column.
    static constexpr uint8_t glyphs[6][7] = {
        {0x1E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1E},  // D
        {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11},  // R
        {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F},  // E
        {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F},  // L
        {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04},  // V
        {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E},  // O
    };
    DrawRectangleRounded(Rectangle{224, 67, 192, 104}, 0.25f, 6, withAlpha(LOGO_PLATE, alpha));
    fill(172, 119, 40, 2, LOGO_CABLE, alpha);
    fill(428, 119, 40, 2, LOGO_CABLE, alpha);
    fill(166, 117, 6, 6, LOGO_GOLD, alpha);
    fill(468, 117, 6, 6, LOGO_GOLD, alpha);
    for (const Box& b : GAMEPAD) fill(b.x, b.y, b.w, b.h, b.color, alpha);

    constexpr int count = (int)(sizeof glyphs / sizeof glyphs[0]);
    constexpr int width = count * GLYPH_ADVANCE - GLYPH_CELL;
    const int left = 320 - (width + 1) / 2;
    auto drawName = [&](int dx, int dy, Color top, Color bottom) {
        for (int g = 0; g < count; ++g)
            for (int row = 0; row < 7; ++row)
                for (int col = 0; col < 5; ++col) {
                    if (!(glyphs[g][row] & (0x10 >> col))) continue;
                    fill(left + g * GLYPH_ADVANCE + col * GLYPH_CELL + dx, NAME_TOP + row * GLYPH_CELL + dy,
                         GLYPH_CELL, GLYPH_CELL, row < 3 ? top : bottom, alpha);
                }
    };
    drawName(5, 5, LOGO_DARK_RED, LOGO_DARK_RED);
    drawName(2, 2, LOGO_RED, LOGO_RED);
    drawName(0, 0, LOGO_CREAM, LOGO_GOLD);

    fill(272, 253, 96, 1, Color{99, 67, 60, 255}, alpha);
    drawTextCentered("présente", 320, 265, 10, Color{182, 182, 191, alpha}, false);

    // The sparkle flashes between 0.77 s and 1.33 s, brightest at 1.05 s.
    float glow = std::max(0.0f, 1.0f - std::fabs(t - 1.05f) / 0.28f);
    unsigned char sparkle = (unsigned char)(int)(alpha * glow);
    fill(374, 87, 2, 14, LOGO_CREAM, sparkle);
    fill(368, 93, 14, 2, LOGO_CREAM, sparkle);
}

void screenSplash(float dt) {
    if (g_splashPhase > SPLASH_WARNING) {  // shown again after it ended
        endSplash();
        return;
    }
    g_splashT += dt;
    bool skip = IN.ok || IN.back || IN.click || IN.enter || (IN.any && g_splashT > SKIP_GUARD);
    if (skip || g_splashT >= phaseSeconds(g_splashPhase)) {
        int ended = g_splashPhase++;
        g_splashT = 0;
        if (ended == SPLASH_WARNING) {
            endSplash();
            return;
        }
    }
    unsigned char alpha = fadeAlpha(g_splashT, phaseSeconds(g_splashPhase));
    ClearBackground(BLACK);
    if (g_splashPhase == SPLASH_LOGO) drawDrelvoLogo(alpha, g_splashT);
    else drawWarning(alpha);
    drawHintCentered("OK / clic : passer", 320, 344, 10, Color{90, 100, 130, alpha});
}
