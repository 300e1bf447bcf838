// Screen 12, the options: every setting as a row of a two-column board in four
// titled sections. Left and right change the selected row, confirm (or a
// second click) activates it; the settings file is written after each change.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "app/openers.h"
#include "app/screen_frame.h"
#include "app/settings.h"
#include "app/shell.h"
#include "app/shell_screens.h"
#include "audio/audio.h"
#include "platform/localization.h"
#include "platform/rumble.h"
#include "render/text.h"
#include "world/text.h"

// Draws the options board and applies one frame of input to g_settings. screenOptions moves
// g_optPos through the order built from SECS, and its drawing loop counts rows in that same order,
// so keyboard position and mouse hit agree. Each label is built from the settings, translated,
// split into name and value and drawn by drawRow. Input then becomes two row numbers, the selected
// row and the activated row, which pick a handler. Handlers change g_settings, pass the change on
// to the audio, window or rumble code where needed, and save; other rows switch g_screen instead.
ListW g_optLW;
// A position in the navigation order, not a row number: position 4 is ROW_COMMENTARY, whose number
// is 8.
int g_optPos = 0;
const char* const DIFF_NAMES[NUM_DIFFICULTIES] = {"Facile", "Normal", "Difficile"};
const char* const PITCH_NAMES[NUM_PITCH_SETTINGS] = {"Normal", "Sec", "Humide", "Boueux", "Gelé", "Aléatoire"};
const char* const REFEREE_KIT_NAMES[NUM_REFEREE_KITS] = {"noire", "jaune", "verte", "rouge", "bleue"};

namespace {

// Row numbers; the number is the row's identity everywhere on the screen.
enum OptRow {
    // The first six, ROW_HALF to ROW_SOUND, must stay together and in front: screenOptions tests
    // them as a range before calling stepBasic. ICO is indexed by these numbers too, so a
    // renumbering must reorder it.
    ROW_HALF = 0, ROW_DIFFICULTY, ROW_PITCH, ROW_RADAR, ROW_FULLSCREEN, ROW_SOUND, ROW_CONTROLS, ROW_MUSIC,
    ROW_COMMENTARY, ROW_VIBRATION, ROW_LOCKER, ROW_HELP, ROW_BACK, ROW_REFEREE, ROW_SOUND_TEST, ROW_LANGUAGE,
};

// Each entry is a case number of drawOptIcon; 13 has no case of its own and gets the default ball.
constexpr int ICO[OPT_ROWS] = {0, 2, 1, 6, 6, 9, 3, 9, 10, 3, 11, 12, 13, 5, 9, 6};  // icon of each row
constexpr const char* const* REFKN = REFEREE_KIT_NAMES;

struct Section {
    const char* title;
    int icon;
    std::vector<int> rows;
};
// The order here sets both the drawing and the up/down navigation, and the first section alone
// fills the left column. A row missing here could be neither seen nor reached, except ROW_BACK,
// which is added and drawn separately.
const Section SECS[] = {
    {"MATCH", 13, {ROW_HALF, ROW_DIFFICULTY, ROW_PITCH, ROW_RADAR, ROW_COMMENTARY, ROW_LOCKER, ROW_REFEREE}},
    {"AFFICHAGE", 6, {ROW_FULLSCREEN, ROW_LANGUAGE}},
    {"SON & MUSIQUE", 9, {ROW_SOUND, ROW_MUSIC, ROW_VIBRATION, ROW_SOUND_TEST}},
    {"COMMANDES", 3, {ROW_CONTROLS, ROW_HELP}},
};

constexpr Color INK_GOLD{255, 225, 90, 255};
constexpr Color SECTION_BAR{30, 50, 100, 255};
constexpr Color ROW_SELECTED{240, 200, 60, 255};
constexpr Color ROW_PLAIN{24, 40, 76, 255};
constexpr Color STRIPE{70, 110, 180, 255};
constexpr Color ICON_ON_SELECTED{40, 30, 10, 255};
constexpr Color ICON_DARK{20, 24, 40, 255};
// Rows are 15 high but 17 apart, so a click in the 2-pixel gap hits no row.
constexpr int ROW_W = 302, ROW_H = 15, ROW_STEP = 17;
constexpr int SFX_MENU_MOVE = 20;  // the menu move sound

// The navigation order: the sections' rows, then "Retour".
std::vector<int> navigationOrder() {
    std::vector<int> order;
    for (const Section& s : SECS) order.insert(order.end(), s.rows.begin(), s.rows.end());
    order.push_back(ROW_BACK);
    return order;
}

const char* yesNo(bool on) { return on ? "oui" : "non"; }

std::string languageName() {
    for (const i18n::Language& l : i18n::languages())
        if (l.code == i18n::language()) return l.name;
    return "Français";
}

std::string musicValue() {
    if (!g_settings.music) return "non";
    if (g_settings.musicTrack == 0) return "tous les thèmes";
    // Setting 0 stands for all themes, so track k of the audio list is stored as k + 1.
    return audioTrackName(g_settings.musicTrack - 1);
}

std::string vibrationValue() {
    if (!g_settings.vibration) return "non";
    if (g_settings.vibrationForce <= 1) return "faibles";
    return g_settings.vibrationForce == 2 ? "moyennes" : "fortes";
}

// The French label of a row, values filled in.
std::string rowLabel(int row) {
    const Settings& s = g_settings;
    switch (row) {
    // The clamps here and below keep an out-of-range setting from indexing past its name table;
    // they change the label, not the stored value.
    case ROW_HALF: return fmt("Durée d'une mi-temps : %d min", HALF_MINUTES[std::clamp(s.half, 0, NUM_HALF - 1)]);
    case ROW_DIFFICULTY: return fmt("Difficulté : %s", DIFF_NAMES[std::clamp(s.difficulty, 0, 2)]);
    case ROW_PITCH: return fmt("Terrain : %s", PITCH_NAMES[std::clamp(s.pitch, 0, 5)]);
    case ROW_RADAR: return fmt("Radar : %s", yesNo(s.radar));
    case ROW_FULLSCREEN: return fmt("Plein écran : %s  (F11)", yesNo(s.fullscreen));
    case ROW_SOUND: return fmt("Son : %s", yesNo(s.sound));
    case ROW_CONTROLS: return "Configurer le clavier et les manettes";
    case ROW_MUSIC: return "Musique des menus : " + musicValue();
    case ROW_COMMENTARY: return fmt("Commentaires : %s", yesNo(s.commentary));
    case ROW_VIBRATION: return "Vibrations des manettes : " + vibrationValue();
    case ROW_LOCKER: return fmt("Scènes de vestiaire : %s", yesNo(s.lockerRoom));
    case ROW_HELP: return "Aide des commandes  (F12 = capture d'écran)";
    case ROW_BACK: return "Retour";
    // C++ keeps the sign in a remainder, so 5 is added and the modulo taken again: -1 gives -1,
    // then 4, "bleue".
    case ROW_REFEREE: return std::string("Tenue des arbitres : ") + REFKN[((s.refereeShirt % 5) + 5) % 5];
    case ROW_SOUND_TEST: return "Tester les sons, musiques, hymnes et vibrations";
    case ROW_LANGUAGE: return "Langue : " + languageName();
    default: return "";
    }
}

bool mouseIn(int x, int y, int w, int h) {
    return IN.mouseX >= x && IN.mouseX < x + w && IN.mouseY >= y && IN.mouseY < y + h;
}

// One row at (x, y); returns true when a click activates it.
bool drawRow(int row, int x, int y, bool selected, bool blink) {
    // The label is translated whole, before the split, so the separator searched for is the one
    // the translation uses.
    std::string label = i18n::text(rowLabel(row));
    std::string name = label, value;
    const RowParts parts = splitRowLabel(label);
    if (parts.split) {
        name = parts.name;
        value = parts.value;
    }
    DrawRectangle(x + 2, y + 2, ROW_W, ROW_H, Color{0, 0, 0, 60});
    DrawRectangle(x, y, ROW_W, ROW_H, selected ? ROW_SELECTED : ROW_PLAIN);
    DrawRectangle(x, y, 3, ROW_H, selected ? WHITE : STRIPE);
    drawOptIcon(ICO[row], x + 6, y + 1, selected ? ICON_ON_SELECTED : INK_GOLD);
    // Texts are translated already; the name and the value are drawn as they are.
    drawTextInWidth(name, x + 22, y + 3, value.empty() ? 272 : 145, 10, selected ? BLACK : C_TXT);
    if (!value.empty()) {
        // Fitted before it is measured, so that the badge is sized for the text really drawn.
        value = fitText(value, 121, 10);
        int w = textWidth(value, 10);
        // The value comes from a translated label, so it is compared with the translated words;
        // comparing with the French ones would lose the colours in other languages.
        Color badge = value == i18n::text("oui")   ? Color{40, 140, 60, 255}
                      : value == i18n::text("non") ? Color{110, 40, 40, 255}
                                                   : Color{14, 22, 44, 255};
        // The badge grows leftwards from a fixed right edge at x + 288: a value 20 pixels wide
        // gives a box from x + 258, 30 wide, with 5 pixels on each side of the text.
        DrawRectangle(x + 278 - w, y + 2, w + 10, 11, badge);
        drawTextPx(value, x + 283 - w, y + 3, 10, WHITE);
        if (selected && blink) {
            drawTextPx("<", x + 270 - w, y + 3, 10, BLACK);
            drawTextPx(">", x + 292, y + 3, 10, BLACK);
        }
    }
    // The selected flag dates from before this click is applied, which is why a first click on
    // another row selects it without activating it.
    return IN.click && mouseIn(x, y, ROW_W, ROW_H) && selected;
}

void save() { g_settings.save(); }

void cycleMusic(bool left) {
    int n = audioTrackCount();
    // Off is 0, all themes 1 and the tracks 2 to n + 1, so there are n + 2 states. Adding n + 1 is
    // one step back without going negative: with 3 tracks, left from off gives (0 + 4) % 5 = 4,
    // the last track, and right from there gives 0, off.
    int c = g_settings.music ? g_settings.musicTrack + 1 : 0;
    int next = (c + (left ? n + 1 : 1)) % (n + 2);
    g_settings.music = next != 0;
    if (next > 0) g_settings.musicTrack = next - 1;  // turning the music off keeps the track
    audioMusicEnabled(g_settings.music);
    audioSetTrackMode(g_settings.musicTrack);
    save();
}

// Weak, medium, strong, off, weak again; each step but "off" is felt at once.
void cycleVibration() {
    Settings& s = g_settings;
    if (s.vibration) {
        ++s.vibrationForce;
        // Strengths run from 1 to 3; stepping past 3 switches vibration off, and the next
        // activation starts again at 1. Left and right both move forward, since no direction is
        // passed in.
        if (s.vibrationForce > 3) s.vibration = false;
    } else {
        s.vibration = true;
        s.vibrationForce = 1;
    }
    save();
    applyVibration();
    if (!s.vibration) return;
    for (int pad = 0; pad < RUMBLE_PADS; ++pad)
        if (IsGamepadAvailable(pad)) rumblePlay(pad, 5);
}

// Rows 0..5 by a step d of -1 or +1.
void stepBasic(int row, int d) {
    Settings& s = g_settings;
    switch (row) {
    case ROW_HALF: s.half = (s.half + d + NUM_HALF) % NUM_HALF; break;
    // Adding the count before the modulo keeps a step back from going negative: 0 - 1 + 3 = 2, so
    // left from "Facile" wraps to "Difficile".
    case ROW_DIFFICULTY: s.difficulty = (s.difficulty + d + 3) % 3; break;
    case ROW_PITCH: s.pitch = (s.pitch + d + 6) % 6; break;
    case ROW_RADAR: s.radar = !s.radar; break;
    case ROW_FULLSCREEN:
        s.fullscreen = !s.fullscreen;
        // This call flips the window mode rather than setting it, so it must run exactly once for
        // each flip of the flag.
        ToggleBorderlessWindowed();
        break;
    case ROW_SOUND:
        s.sound = !s.sound;
        audioSetEnabled(s.sound);
        break;
    default: break;
    }
    save();
}

}  // namespace

// Looks for the French " : " first and then for ": ", so "Son : oui" and "Sound: on" both split,
// with the separator dropped. The first match counts, so later colons stay in the value. Without a
// separator, or with nothing before it, split is left unset and drawRow shows the label as a
// single text.
RowParts splitRowLabel(const std::string& label) {
    RowParts parts;
    size_t at = label.find(" : ");
    size_t width = 3;
    if (at == std::string::npos) {
        at = label.find(": ");
        width = 2;
    }
    if (at == std::string::npos || at == 0) return parts;
    parts.split = true;
    parts.name = label.substr(0, at);
    parts.value = label.substr(at + width);
    return parts;
}

// Resets the controls screen's list, capture and back state before switching, so that nothing from
// an earlier visit carries over.
void openControlsFromOptions() {
    g_ctlLW = ListW{};
    g_ctlCapture = -1;
    g_ctlBack = false;
    g_screen = SCR_CONTROLS;
}

void screenOptions() {
    // Must come before the rows: it paints the whole canvas, and its music and back buttons clear
    // IN.click when hit, so that click cannot also act on the board. The back button sets IN.back,
    // which is read at the end of this function.
    drawBackground("Options");
    static const std::vector<int> order = navigationOrder();
    const int n = (int)order.size();
    // g_optPos is a global used to index the order below, so it is brought into range first.
    g_optPos = std::clamp(g_optPos, 0, n - 1);
    if (IN.up) {
        // Adding n - 1 steps back without a negative remainder: with 16 positions, up from 0 gives
        // 15, "Retour".
        g_optPos = (g_optPos + n - 1) % n;
        audioPlay(SFX_MENU_MOVE);
    }
    if (IN.down) {
        g_optPos = (g_optPos + 1) % n;
        audioPlay(SFX_MENU_MOVE);
    }
    // Changes three times a second and is on in the odd thirds: 0.4 s gives 1, on; 0.7 s gives 2,
    // off.
    bool blink = (int)((float)GetTime() * 3) % 2 == 1;

    // The board: "MATCH" on the left, the other three sections on the right.
    int clicked = -1, clickedPos = -1;
    // Counts across all sections and must advance once per row, as navigationOrder does, or the
    // highlight would drift from the selection.
    int pos = 0;
    int colY[2] = {32, 32};
    for (int si = 0; si < (int)std::size(SECS); ++si) {
        const Section& sec = SECS[si];
        int col = si == 0 ? 0 : 1;
        int x = col == 0 ? 14 : 324;
        int y = colY[col];
        DrawRectangle(x, y, ROW_W, 15, SECTION_BAR);
        DrawRectangle(x, y + 14, ROW_W, 1, INK_GOLD);
        drawOptIcon(sec.icon, x + 4, y + 1, INK_GOLD);
        drawTextPx(sec.title, x + 22, y + 2, 10, INK_GOLD);
        int ry = y + 18;
        for (int row : sec.rows) {
            bool selected = pos == g_optPos;
            if (drawRow(row, x, ry, selected, blink)) clicked = row;
            if (IN.click && mouseIn(x, ry, ROW_W, ROW_H)) clickedPos = pos;
            ry += ROW_STEP;
            ++pos;
        }
        // ry is already one step past the last row, so the next section starts 8 pixels below it.
        // "AFFICHAGE" starts at 32, its rows lie at 50 and 67, ry ends at 84, and the next bar is
        // at 92.
        colY[col] = ry - ROW_STEP + 25;
    }
    // Applied after the loop so that every row was drawn and tested against the old selection;
    // moving it earlier would let one click both select and activate.
    if (clickedPos >= 0) g_optPos = clickedPos;

    // "Retour" acts on the first click.
    bool backSelected = order[g_optPos] == ROW_BACK;
    DrawRectangle(240, 320, 160, 16, backSelected ? ROW_SELECTED : Color{120, 30, 40, 255});
    drawTextCentered("Retour", 320, 323, 10, backSelected ? BLACK : WHITE, false);
    if (IN.click && mouseIn(240, 320, 160, 16)) clicked = ROW_BACK;

    const int X = order[g_optPos];
    g_optLW.sel = X;
    // A is the row activated in this frame, or -1 for none, with confirm taking precedence over a
    // click. Left and right do not set A; they act on X through turn.
    const int A = IN.ok ? X : clicked;
    const bool left = IN.left, right = IN.right;
    const bool turn = left || right;

    if (A == ROW_REFEREE || (X == ROW_REFEREE && turn)) {
        // Left adds 3 + 1 = 4, which modulo 5 is one step back (0 becomes 4); right and confirm
        // add 1 (4 becomes 0).
        g_settings.refereeShirt = ((g_settings.refereeShirt + 3 * (left ? 1 : 0) + 1) % 5 + 5) % 5;
        save();
    }
    if (A == ROW_LANGUAGE || (X == ROW_LANGUAGE && turn)) {
        // This row has no value to step here, so left and right open the language screen just as
        // confirm does.
        openLanguage(SCR_OPTIONS);
        return;
    }
    if (A == ROW_SOUND_TEST) {
        g_screen = SCR_SOUND_TEST;
        return;
    }
    if (A == ROW_CONTROLS) {
        openControlsFromOptions();
        return;
    }
    if (A == ROW_MUSIC || (X == ROW_MUSIC && turn)) cycleMusic(left);
    if (A == ROW_COMMENTARY || (X == ROW_COMMENTARY && turn)) {
        g_settings.commentary = !g_settings.commentary;
        save();
    }
    if (A == ROW_VIBRATION || (X == ROW_VIBRATION && turn)) cycleVibration();
    if (A == ROW_LOCKER || (X == ROW_LOCKER && turn)) {
        g_settings.lockerRoom = !g_settings.lockerRoom;
        save();
    }
    // Confirm or a click on one of the first six rows steps forward; otherwise the arrows give the
    // direction. An arrow on any other row also reaches stepBasic, whose default case changes
    // nothing and just saves.
    int d = A >= ROW_HALF && A <= ROW_SOUND ? 1 : left ? -1 : right ? 1 : 0;
    if (d != 0) stepBasic(X, d);

    drawFooter("Gauche/Droite : modifier   Retour");
    if (A == ROW_HELP) {
        g_screen = SCR_HELP;
    } else if (A == ROW_BACK || IN.back) {
        save();
        g_screen = g_optBack ? SCR_HUB : SCR_MAIN;
    }
}

// Icons are drawn in a cell of about 12 by 12 pixels with its corner at (x, y). The colour c tints
// only some of them; the pitch, cards, moon and default ball, among others, have fixed colours and
// look the same on a selected row.
void drawOptIcon(int type, int x, int y, Color c) {
    auto rect = [&](int rx, int ry, int w, int h, Color col) { DrawRectangle(x + rx, y + ry, w, h, col); };
    auto circle = [&](int cx, int cy, float r, Color col) { DrawCircle(x + cx, y + cy, r, col); };
    auto v = [&](float vx, float vy) { return Vector2{(float)x + vx, (float)y + vy}; };
    switch (type) {
    case 0:  // stopwatch
        circle(6, 6, 5, c);
        // A smaller dark disc painted over the first leaves a ring, so the order of the two
        // matters.
        circle(6, 6, 4, ICON_DARK);
        rect(6, 3, 1, 4, c);
        rect(6, 6, 3, 1, c);
        break;
    case 1:  // pitch
        rect(1, 2, 10, 8, Color{50, 150, 60, 255});
        rect(6, 2, 1, 8, WHITE);
        DrawRectangleLines(x + 1, y + 2, 10, 8, WHITE);
        break;
    // The rotation of -90 degrees puts a corner at the top, since y grows downwards.
    case 2: DrawPoly(v(6, 6), 5, 5.5f, -90, c); break;  // pentagon
    case 3:  // tactics board
        rect(1, 1, 10, 10, Color{230, 232, 236, 255});
        DrawCircleLines(x + 4, y + 4, 2, Color{40, 80, 220, 255});
        DrawLine(x + 6, y + 6, x + 10, y + 10, Color{220, 40, 40, 255});
        DrawLine(x + 10, y + 6, x + 6, y + 10, Color{220, 40, 40, 255});
        break;
    case 4:  // shirt
        rect(2, 2, 8, 9, c);
        rect(0, 2, 12, 3, c);
        rect(4, 2, 4, 1, ICON_DARK);
        break;
    case 5:  // cards
        rect(2, 1, 6, 9, Color{255, 220, 0, 255});
        rect(5, 3, 6, 9, Color{230, 40, 40, 255});
        break;
    case 6:  // whistle
        circle(5, 7, 4, c);
        rect(5, 3, 6, 3, c);
        circle(5, 7, 2, ICON_DARK);
        break;
    case 7:  // list
        rect(1, 1, 10, 2, c);
        for (int ry : {4, 7, 10}) rect(1, ry, 10, 2, Color{180, 190, 210, 255});
        break;
    case 8:  // exchange
        // Both triangles list their corners counter-clockwise as seen on screen, the order raylib
        // expects.
        DrawTriangle(v(1, 4), v(6, 8), v(6, 0), Color{230, 60, 50, 255});
        DrawTriangle(v(11, 8), v(6, 4), v(6, 12), Color{60, 200, 80, 255});
        break;
    case 9:  // headset
        rect(0, 6, 12, 5, Color{160, 170, 190, 255});
        rect(1, 2, 2, 4, c);
        rect(9, 2, 2, 4, c);
        rect(3, 7, 6, 2, Color{50, 150, 60, 255});
        break;
    case 10:  // moon
        circle(6, 6, 5, Color{240, 230, 160, 255});
        // The dark disc, shifted 2 pixels right and 2 up, covers part of the light one and leaves
        // a crescent.
        circle(8, 4, 4, ICON_DARK);
        break;
    case 11:  // three balls
        circle(4, 4, 3, Color{255, 200, 50, 255});
        circle(7, 7, 3, Color{220, 225, 235, 255});
        circle(4, 8, 3, Color{220, 225, 235, 255});
        break;
    case 12:  // screen
        rect(0, 2, 12, 8, c);
        rect(1, 3, 10, 6, Color{60, 120, 200, 255});
        DrawLine(x + 3, y, x + 6, y + 2, c);
        DrawLine(x + 9, y, x + 6, y + 2, c);
        break;
    default:  // ball
        circle(6, 6, 5, WHITE);
        circle(5, 5, 2, Color{30, 30, 30, 255});
        break;
    }
}
