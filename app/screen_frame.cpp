#include "app/screen_frame.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <iterator>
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

// The lines a row of the key table applies to.
enum class KeyLine {
    Any,            // every line
    OkBesideEnter,  // a line that names OK and Enter both, for different jobs
};

// Where a key's token counts as the key.
enum class KeyWord {
    Whole,        // as a whole word anywhere
    BeforeColon,  // a one-letter key, only before its colon ("Y : boutons")
    Labelled,     // before a colon or a slash, its job given ("Retour : menu")
    Alone,        // ending a hint, its job untold: before a bracket, a bar, a
                  // gap of two spaces or the line's end ("   Retour"), so not
                  // in a phrase ("Retour au match")
};

// A key named in a help line, and what the device last used calls it.
struct FooterKey {
    const char* token;     // as the French help lines write it
    const char* keyboard;  // on the keyboard
    const char* pad;       // on a gamepad
    bool translate;        // a word of the catalogue (else a key's label, the same in every language)
    KeyWord word;          // where the token is the key
    KeyLine line;          // the lines on which the row applies
};
// OK is Enter, Space or the pass key on a keyboard, A on a pad: where a line
// gives Enter a job of its own, OK is Space. Back is Escape or Backspace on a
// keyboard, B on a pad; named alone, its job is told with it. The first row
// that matches a word and applies to the line names it.
constexpr FooterKey FOOTER_KEYS[] = {
    {"OK", "Espace", "A", true, KeyWord::Whole, KeyLine::OkBesideEnter},
    {"OK", "Entrée/Espace", "A", true, KeyWord::Whole, KeyLine::Any},
    {"Entrée", "Entrée", "Start", true, KeyWord::Whole, KeyLine::OkBesideEnter},
    {"Retour", "Échap/Retour arr.", "B", true, KeyWord::Labelled, KeyLine::Any},
    {"Retour", "Échap/Retour arr. : retour", "B : retour", true, KeyWord::Alone, KeyLine::Any},
    {"LB/RB", "Pg préc./Pg suiv.", "LB/RB", true, KeyWord::Whole, KeyLine::Any},
    {"F2", "F2", "Y", false, KeyWord::Whole, KeyLine::Any},
    {"F3", "F3", "X", false, KeyWord::Whole, KeyLine::Any},
    {"Y", "F2", "Y", false, KeyWord::BeforeColon, KeyLine::Any},
    {"X", "F3", "X", false, KeyWord::BeforeColon, KeyLine::Any},
};
constexpr size_t ROW_OK = 1, ROW_ENTER = 2;  // rows that tell whether a line names both

bool wordByte(unsigned char c) { return std::isalnum(c) || c >= 0x80; }

// Whether `token`, the key's token translated, stands at `at` in `text` as that key.
bool keyAt(const std::string& text, size_t at, const std::string& token, KeyWord word) {
    const size_t end = at + token.size();
    if (token.empty() || text.compare(at, token.size(), token) != 0) return false;
    if ((at > 0 && wordByte((unsigned char)text[at - 1])) || (end < text.size() && wordByte((unsigned char)text[end])))
        return false;
    if (word == KeyWord::Whole) return true;
    size_t c = end;
    while (c < text.size() && text[c] == ' ') ++c;
    const bool colon = c < text.size() && text[c] == ':';
    if (word == KeyWord::BeforeColon) return colon;
    if (word == KeyWord::Labelled) return colon || (c < text.size() && text[c] == '/');
    return c >= text.size() || c - end >= 2 || text[c] == ')' || text[c] == '|';
}

bool holdsKey(const std::string& text, const std::string& token, KeyWord word) {
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + 1))
        if (keyAt(text, at, token, word)) return true;
    return false;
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
    const std::string t = i18n::text(help);
    std::string tokens[std::size(FOOTER_KEYS)];
    for (size_t k = 0; k < std::size(FOOTER_KEYS); ++k)
        tokens[k] = FOOTER_KEYS[k].translate ? i18n::text(FOOTER_KEYS[k].token) : FOOTER_KEYS[k].token;
    const bool okBesideEnter = holdsKey(t, tokens[ROW_OK], FOOTER_KEYS[ROW_OK].word) &&
                               holdsKey(t, tokens[ROW_ENTER], FOOTER_KEYS[ROW_ENTER].word);
    // One pass over the line: a name put in is never read as a key again
    // ("Entrée/Espace" holds "Entrée").
    std::string out;
    for (size_t at = 0; at < t.size();) {
        size_t hit = 0;
        while (hit < std::size(FOOTER_KEYS) &&
               ((FOOTER_KEYS[hit].line == KeyLine::OkBesideEnter && !okBesideEnter) ||
                !keyAt(t, at, tokens[hit], FOOTER_KEYS[hit].word)))
            ++hit;
        if (hit == std::size(FOOTER_KEYS)) {
            out += t[at++];
            continue;
        }
        const FooterKey& k = FOOTER_KEYS[hit];
        const char* name = pad ? k.pad : k.keyboard;
        out += k.translate ? i18n::text(name) : std::string(name);
        at += tokens[hit].size();
    }
    return out;
}

std::string hintText(const std::string& help) { return footerText(help, inputPadLastUsed()); }

namespace {

void drawNamedKeys(const std::string& text, int x, int y, int size, Color color, bool shadow) {
    if (shadow) drawTextVerbatim(text, x + shadowOffset(size), y + shadowOffset(size), size, shadowColor(color));
    drawTextVerbatim(text, x, y, size, color);
}

}  // namespace

void drawHint(const std::string& help, int x, int y, int size, Color color, bool shadow) {
    drawNamedKeys(hintText(help), x, y, size, color, shadow);
}

void drawHintCentered(const std::string& help, int cx, int y, int size, Color color, bool shadow) {
    const std::string text = hintText(help);
    drawNamedKeys(text, cx - textWidthVerbatim(text, size) / 2, y, size, color, shadow);
}

void drawFooter(const std::string& help) {
    DrawRectangle(0, 346, 640, 14, Color{12, 20, 40, 235});
    DrawRectangle(0, 346, 640, 1, Color{240, 200, 60, 90});
    const bool pad = inputPadLastUsed();
    // The pad's hint on the right, then the help line in what is left of the
    // bar: smaller when the keys' names make it long, cut only below size 8.
    int right = 634;
    if (g_btnCountPrev >= 1 && gamepadPresent()) {
        const std::string hint = footerText(g_btnFocus < 0 ? "Y : boutons" : "X : activer  Y : bouton suivant", pad);
        const int w = textWidthVerbatim(hint, 10);
        drawTextVerbatim(hint, 632 - w, 348, 10, C_HI);
        right = 632 - w - 10;
    }
    const std::string line = footerText(help, pad);
    const int size = fittingSize(line, right - 6, 10, 8);
    if (size > 0) drawTextVerbatim(line, 6, 348 + (10 - size) / 2, size, C_DIM);
    else drawTextVerbatim(fitTextVerbatim(line, right - 6, 8), 6, 349, 8, C_DIM);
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
