#include "app/screen_frame.h"

#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "app/settings.h"
#include "app/shell.h"
#include "app/text_utils.h"
#include "platform/input.h"
#include "platform/localization.h"
#include "platform/raylib/raylib.h"
#include "render/render.h"
#include "render/text_verbatim.h"
#include "world/world.h"

namespace {

constexpr Color RULE_GOLD{240, 200, 60, 255};
constexpr Color BADGE_RED{200, 30, 40, 255};
constexpr Color HOT_RED{230, 60, 60, 255};
constexpr Color DARK_INK{20, 20, 40, 255};
constexpr int TITLE_WIDTH = 506;

bool mouseIn(int x0, int y0, int x1, int y1) {
    return IN.mouseX >= x0 && IN.mouseX < x1 && IN.mouseY >= y0 && IN.mouseY < y1;
}

// The backdrop last drawn, kept whole: it changes six times a second, and
// the frames between copy it (the same pixels as drawing it, far cheaper: its
// glow alone covers most of the canvas).
struct KeptBackdrop {
    int phase = -1;     // stripe offset it was drawn at, -1 none
    Image pixels{};
};
KeptBackdrop s_backdrop;

// Diagonal stripes that slide right by one pixel every sixth of a second and
// repeat every 16 pixels, a glow under the title, a shade at the bottom and a
// faint pitch motif. Drawn first, over the whole target, with no scissor or
// transform.
void drawBackdrop() {
    const int o = (int)(6 * GetTime()) % 16;
    if (o == s_backdrop.phase && UpdateTargetFromImage(s_backdrop.pixels)) return;
    ClearBackground(Color{20, 34, 64, 255});
    DrawRectangleGradientV(0, 26, 640, 334, Color{24, 40, 76, 255}, Color{12, 22, 44, 255});
    for (int b = -376; b < 640; b += 16) DrawLine(o + b + 16, 360, o + b + 376, 0, Color{26, 44, 82, 150});
    DrawCircleGradient(320, 40, 260, Color{80, 120, 200, 26}, Color{80, 120, 200, 0});
    DrawRectangleGradientV(0, 300, 640, 60, Color{0, 0, 0, 0}, Color{0, 0, 0, 70});
    DrawCircleLines(570, 300, 46, Color{255, 255, 255, 10});
    DrawCircleLines(570, 300, 45, Color{255, 255, 255, 10});
    DrawRectangleLines(440, 210, 1, 180, Color{255, 255, 255, 8});
    UnloadImage(s_backdrop.pixels);
    s_backdrop.pixels = LoadImageFromTarget();
    s_backdrop.phase = o;
}

void drawTitleBar(const std::string& title) {
    DrawRectangleGradientV(0, 0, 640, 26, Color{18, 30, 58, 255}, Color{8, 14, 30, 255});
    DrawRectangle(0, 26, 640, 2, RULE_GOLD);
    DrawRectangle(0, 28, 40, 1, Color{0, 85, 164, 255});
    DrawRectangle(40, 28, 40, 1, WHITE);
    DrawRectangle(80, 28, 40, 1, Color{226, 0, 26, 255});
    // A title too wide for the bar is drawn smaller, then on two lines, and
    // cut between words only when even those are full.
    for (int size : {20, 16, 14}) {
        if (textWidth(title, size) > TITLE_WIDTH) continue;
        drawTextShadow(title, 10, 4 + (20 - size) / 2, size, C_HI);
        return;
    }
    const std::vector<std::string> lines = wrapTextSz(title, TITLE_WIDTH, 10);
    if (lines.size() == 2) {
        drawTextVerbatim(lines[0], 10 + 1, 2 + 1, 10, shadowColor(C_HI));
        drawTextVerbatim(lines[0], 10, 2, 10, C_HI);
        drawTextVerbatim(lines[1], 10 + 1, 13 + 1, 10, shadowColor(C_HI));
        drawTextVerbatim(lines[1], 10, 13, 10, C_HI);
        return;
    }
    drawTextShadow(fitText(title, TITLE_WIDTH, 14), 10, 7, 14, C_HI);
}

// The menu-music toggle: a note, struck through in red while music is off.
void musicToggle() {
    bool hovered = mouseIn(524, 4, 544, 22);
    DrawRectangle(524, 4, 20, 18, hovered ? Color{70, 90, 140, 255} : Color{40, 56, 96, 255});
    DrawRectangleLines(524, 4, 20, 18, Color{120, 150, 210, 255});
    Color ink = g_settings.music ? WHITE : Color{140, 150, 170, 255};
    DrawCircle(531, 17, 2.5f, ink);
    DrawCircle(537, 15, 2.5f, ink);
    DrawRectangle(533, 8, 1, 9, ink);
    DrawRectangle(539, 6, 1, 9, ink);
    DrawRectangle(533, 7, 7, 2, ink);
    if (!g_settings.music) DrawLine(527, 20, 541, 6, HOT_RED);
    if (hovered && IN.click) {
        toggleMusic();
        IN.click = false;
    }
}

// The back button, or the product badge on the screens that have no way back.
void backOrBadge() {
    if (g_noBackBtn) {
        DrawRectangle(552, 6, 80, 14, BADGE_RED);
        drawTextPx("ZORVANE", 554, 8, 10, WHITE);
        return;
    }
    bool hovered = mouseIn(548, 4, 634, 22);
    DrawRectangle(548, 4, 86, 18, hovered ? HOT_RED : BADGE_RED);
    DrawTriangle(Vector2{564, 8}, Vector2{556, 13}, Vector2{564, 18}, WHITE);
    drawTextPx("RETOUR", 570, 8, 10, WHITE);
    if (hovered && IN.click) {
        IN.back = true;
        IN.click = false;
    }
}

bool gamepadPresent() {
    for (int pad = 0; pad < 4; ++pad)
        if (inputAvailable(2 + pad)) return true;
    return false;
}

// A key named in a help line, and what the device last used calls it.
struct FooterKey {
    const char* token;     // as the French help lines write it
    const char* keyboard;  // on the keyboard
    const char* pad;       // on a gamepad
    bool translate;        // a word of the catalogue (else a key's label, the same in every language)
    bool onlyBesideEnter;  // named only where the line gives OK and Enter different jobs
};
// OK is Enter, Space or the pass key on a keyboard, A on a pad: where a line
// tells OK from Enter, OK is the key that is not Enter.
constexpr FooterKey FOOTER_KEYS[] = {
    {"OK", "Espace", "A", true, true},
    {"Entrée", "Entrée", "Start", true, true},
    {"LB/RB", "Pg préc./Pg suiv.", "LB/RB", true, false},
    {"F2", "F2", "Y", false, false},
    {"F3", "F3", "X", false, false},
    {"Y", "F2", "Y", false, false},
    {"X", "F3", "X", false, false},
};

bool wordByte(unsigned char c) { return std::isalnum(c) || c >= 0x80; }

// Where `token` stands as a word of `text` from `from` on, npos when nowhere.
// A one-letter key counts only as a key before its colon ("Y : boutons").
size_t findKeyToken(const std::string& text, const std::string& token, size_t from) {
    for (size_t at = text.find(token, from); at != std::string::npos; at = text.find(token, at + 1)) {
        const size_t end = at + token.size();
        if (at > 0 && wordByte((unsigned char)text[at - 1])) continue;
        if (end < text.size() && wordByte((unsigned char)text[end])) continue;
        if (token.size() == 1) {
            size_t c = end;
            while (c < text.size() && text[c] == ' ') ++c;
            if (c >= text.size() || text[c] != ':') continue;
        }
        return at;
    }
    return std::string::npos;
}

bool hasKeyToken(const std::string& text, const std::string& token) {
    return findKeyToken(text, token, 0) != std::string::npos;
}

void replaceKeyToken(std::string& text, const std::string& token, const std::string& name) {
    for (size_t at = findKeyToken(text, token, 0); at != std::string::npos;
         at = findKeyToken(text, token, at + name.size())) {
        text.replace(at, token.size(), name);
    }
}

}  // namespace

void drawBackground(const std::string& title) {
    drawBackdrop();
    drawTitleBar(title);
    musicToggle();
    backOrBadge();
}

void drawStillBackground(const std::string& title) {
    drawBackdrop();
    drawTitleBar(title);
    DrawRectangle(552, 6, 80, 14, BADGE_RED);
    drawTextPx("ZORVANE", 554, 8, 10, WHITE);
}

std::string footerText(const std::string& help, bool pad) {
    std::string t = i18n::text(help);
    const bool okAndEnter = hasKeyToken(t, i18n::text("OK")) && hasKeyToken(t, i18n::text("Entrée"));
    for (const FooterKey& k : FOOTER_KEYS) {
        if (k.onlyBesideEnter && !okAndEnter) continue;
        const std::string from = k.translate ? i18n::text(k.token) : std::string(k.token);
        const char* name = pad ? k.pad : k.keyboard;
        const std::string to = k.translate ? i18n::text(name) : std::string(name);
        if (from != to) replaceKeyToken(t, from, to);
    }
    return t;
}

void drawFooter(const std::string& help) {
    DrawRectangle(0, 346, 640, 14, Color{12, 20, 40, 235});
    DrawRectangle(0, 346, 640, 1, Color{240, 200, 60, 90});
    const bool pad = inputPadLastUsed();
    drawTextVerbatim(footerText(help, pad), 6, 348, 10, C_DIM);
    if (g_btnCountPrev < 1 || !gamepadPresent()) return;
    const std::string hint = footerText(g_btnFocus < 0 ? "Y : boutons" : "X : activer  Y : bouton suivant", pad);
    drawTextVerbatim(hint, 632 - textWidthVerbatim(hint, 10), 348, 10, C_HI);
}

void drawSection(int x, int y, int w, const std::string& text) {
    drawTextPx(text, x + 2, y, 10, C_HI);
    int tw = textWidth(text, 10);
    DrawRectangle(x + tw + 6, y + 5, w - tw - 8, 1, Color{240, 200, 60, 120});
}

void drawTeamRow(int team, int x, int y, int w, bool selected, const std::string& right) {
    if (!g_world.validTeam(team)) return;
    const Team& t = g_world.teams[team];
    int y1 = y + 1;
    Color ink = selected ? DARK_INK : C_TXT;
    drawKitIcon(t.kits[0], x + 3, y1, 1);
    // The name takes the row up to the right-hand text, 8 pixels before it.
    const std::string text = right.empty() ? std::to_string((int)t.strength) : right;
    const int rightWidth = textWidth(text, 10);
    drawTextInWidth(t.name, x + 16, y1, w - 16 - rightWidth - 12, 10, ink);
    drawTextPx(text, x + w - rightWidth - 4, y1, 10, ink);
}

void drawBouncingBall(int x, int shadowY, int restY, int lift, float t) {
    const float a = std::fabs(std::sin(3 * t));
    DrawEllipse(x, shadowY, 7 - 3 * a, 2, Color{0, 0, 0, 90});
    const int y = restY - (int)(lift * a);
    DrawCircle(x, y, 7, WHITE);
    DrawCircleLines(x, y, 7, Color{40, 40, 40, 255});
    DrawPoly(Vector2{(float)x, (float)y}, 5, 2.6f, 90 * t, Color{30, 30, 30, 255});
}
