// Screen 22, the controls: the control style, the ten keys of each keyboard
// layout, the six buttons of each gamepad, the sticks' dead zone and a reset.
// A live picture of the keyboard layout or gamepad concerned lights what is
// held. Rebinding waits for the next key or button; a key or button already
// used by another action of the same layout or gamepad is swapped with it.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "app/confirm.h"
#include "app/screen_frame.h"
#include "app/settings.h"
#include "app/shell.h"
#include "app/shell_screens.h"
#include "platform/input.h"
#include "platform/localization.h"
#include "render/text.h"
#include "world/text.h"

// Draws one frame from g_settings and the list's cursor, then acts on that frame's input. The
// cursor decides which picture stands beside the list, and g_ctlCapture decides the mode:
// browsing, or waiting for a new key or button for one row. While a row waits, runCapture has the
// input to itself and the rest of the frame's handling is skipped. Changes go straight into
// g_settings and are saved at once, so leaving the screen has nothing to confirm.
ListW g_ctlLW;
// The list row being rebound, 1 to 20 for a key or from 22 on for a gamepad button; -1 while none
// is.
int g_ctlCapture = -1;
// Seconds since the capture began. It counts up, unlike the dialog's guard, which counts down.
float g_ctlCaptureT = 0;
// Index of the gamepad being configured, from 0; the texts show it plus one.
int g_ctlPad = 0;
// Read on leaving: true returns to the match, false to the options.
bool g_ctlBack = false;

// The order is that of the entries in g_settings.keys[k]. Entries 4 to 9 must also stay in step
// with the gamepad's actions 0 to 5, because drawPadPanel names action i with entry 4 + i.
const char* const ACTION_NAMES[10] = {
    "Haut", "Bas", "Gauche", "Droite", "Passe", "Tir (lob/tacle en classique)", "Pause", "Lob / centre",
    "Passe en profondeur", "Sprint",
};
const char* const PADACT_NAMES[6] = {
    "Passe (défense : changer de joueur)", "Tir (défense : tacle glissé)", "Pause",
    "Lob / centre (défense : presser)", "Passe en profondeur", "Sprint",
};

namespace {

// Rows of the list.
constexpr int ROW_STYLE = 0;
// Rows 1 to 20, between the style and this one, are the two keyboards' ten keys each. The row
// numbers are used in arithmetic below, so inserting a row means moving those that follow.
constexpr int ROW_PAD_CHOICE = 21;
constexpr int ROW_FIRST_PAD_ACTION = 22;
constexpr int ROW_DEADZONE = 28;
constexpr int ROW_RESET = 29;
constexpr int ROW_BACK = 30;

constexpr float CAPTURE_GUARD = 0.2f;  // seconds during which a capture throws keys away
constexpr int KEY_ESC = 256;

constexpr Color INK_GOLD{255, 225, 90, 255};
constexpr Color DARK{30, 30, 36, 255};
constexpr Color INK{20, 20, 30, 255};

// A negative row fails this test and the next one, so the result of listRun can be passed without
// checking it first.
bool isKeyRow(int row) { return row >= 1 && row <= 20; }
bool isPadActionRow(int row) { return row >= ROW_FIRST_PAD_ACTION && row < ROW_FIRST_PAD_ACTION + PAD_ACTIONS; }

std::string styleText() {
    if (g_settings.style == 0) return "Style de jeu : CLASSIQUE (2 boutons)";
    std::string name = FOUR_BUTTON_STYLE;
    // toupper is undefined for negative values, hence the cast to unsigned char before the call.
    for (char& ch : name) ch = (char)std::toupper((unsigned char)ch);
    return "Style de jeu : " + name + " (4 boutons + sprint)";
}

// The row's text and its value column ("" for none).
void rowTexts(int row, std::string& text, std::string& value) {
    // Cleared first because only key and button rows set a value; the other branches rely on it
    // being empty.
    value.clear();
    if (row == ROW_STYLE) {
        text = styleText();
    } else if (isKeyRow(row)) {
        // Row 15 gives 14 / 10 = 1 and 14 % 10 = 4: the second keyboard's "Passe".
        int k = (row - 1) / 10, a = (row - 1) % 10;
        text = fmt("Clavier %d - %s", k + 1, ACTION_NAMES[a]);
        value = keyName(g_settings.keys[k][a]);
    } else if (row == ROW_PAD_CHOICE) {
        text = fmt("Manette à configurer : %d  %s", g_ctlPad + 1,
                   IsGamepadAvailable(g_ctlPad) ? "(branchée)" : "(non détectée)");
    } else if (isPadActionRow(row)) {
        int a = row - ROW_FIRST_PAD_ACTION;
        text = fmt("Manette %d - %s", g_ctlPad + 1, PADACT_NAMES[a]);
        value = padButtonName(g_settings.pads[g_ctlPad][a]);
    } else if (row == ROW_DEADZONE) {
        // The stored fraction is a float and may lie a hair under the whole percentage, so it is
        // rounded, not cut off.
        text = fmt("Zone morte des sticks : %d%%", (int)std::lround(g_settings.deadzone * 100));
    } else if (row == ROW_RESET) {
        text = "Rétablir les commandes par défaut";
    } else {
        text = "Retour";
    }
}

void drawListRow(int row, int x, int y, bool selected, bool capturing) {
    std::string text, value;
    rowTexts(row, text, value);
    if (capturing && row == g_ctlCapture) value = std::fmod(GetTime(), 0.6) < 0.3 ? "???" : "";
    bool hasValue = isKeyRow(row) || isPadActionRow(row);
    Color ink = selected ? BLACK : row == ROW_STYLE ? INK_GOLD : C_TXT;
    // Beside a value the text stops at x + 246, leaving 16 pixels before the value column at x +
    // 262. Without one it may run on to x + 364.
    drawTextInWidth(text, x + 8, y + 2, hasValue ? 238 : 356, 10, ink);
    if (!value.empty()) drawTextInWidth(value, x + 262, y + 2, 100, 10, selected ? BLACK : INK_GOLD);
}

// Draws shadow, face, lower edge and label in that order, each over the last. A held key's colours
// win over the highlight, so pressing the selected key still shows.
void drawKeyCap(int x, int y, int w, const std::string& label, bool highlighted, bool lit) {
    DrawRectangle(x + 2, y + 3, w, 18, Color{0, 0, 0, 120});
    DrawRectangle(x, y, w, 18, lit ? C_GOOD : highlighted ? INK_GOLD : Color{220, 224, 232, 255});
    DrawRectangle(x, y + 14, w, 4,
                  lit ? Color{60, 150, 70, 255} : highlighted ? Color{200, 160, 40, 255} : Color{160, 164, 176, 255});
    drawTextInWidthCentered(label, x + w / 2, y + 3, w - 4, 10, INK);
}

// An action's name beside its key in the keyboard panel: the list's name,
// but for the shot, which says only what it does in the current style.
const char* panelActionName(int action) {
    if (action == 5) return g_settings.style == 0 ? "Lob / tacle" : i18n::label("ui.controls.shot", "Tir");
    return ACTION_NAMES[action];
}

// Codes of 0 or less count as not held, without asking raylib.
bool keyHeld(int key) { return key > 0 && IsKeyDown(key); }

void drawKeyboardPanel(int sel) {
    // Rows 11 to 20 show the second keyboard; any other row sent here, such as the style or the
    // reset, shows the first.
    int k = sel >= 11 && sel <= 20 ? 1 : 0;
    // The action to highlight, or -1, which matches none. Row 17 gives 6, "Pause".
    int f = isKeyRow(sel) ? (sel - 1) % 10 : -1;
    const int* keys = g_settings.keys[k];
    drawTextCentered(fmt("CLAVIER %d", k + 1), 509, 40, 10, INK_GOLD, false);
    std::string sub = g_settings.style == 0 ? std::string("Style classique : 2 boutons")
                                            : std::string("Style ") + FOUR_BUTTON_STYLE + " : 4 boutons + sprint";
    drawTextCentered(sub, 509, 54, 10, C_DIM, false);
    // Lays the four directions out as an arrow cluster: up on top, then left, down and right
    // beneath. DIR holds the action for each place, since the table's order is up, down, left,
    // right. For i = 1 that is action 2, drawn at x 451, y 102.
    static constexpr int DIR[4] = {0, 2, 1, 3}, DX[4] = {0, -1, 0, 1}, DY[4] = {0, 1, 1, 1};
    for (int i = 0; i < 4; ++i)
        drawKeyCap(491 + 40 * DX[i], 80 + 22 * DY[i], 36, keyName(keys[DIR[i]]), DIR[i] == f, keyHeld(keys[DIR[i]]));
    // The action beside its key, whole, on two lines when it needs them: up
    // to the right column's key on the left, up to the panel's edge on the right.
    for (int j = 0; j < 6; ++j) {
        int a = 4 + j;
        // Two columns of three, filled row by row: j = 3 is action 7, at x 519, y 162.
        int x = 402 + 117 * (j % 2), y = 136 + 26 * (j / 2);
        drawKeyCap(x, y, 46, keyName(keys[a]), a == f, keyHeld(keys[a]));
        drawTextInWidth(panelActionName(a), 454 + 117 * (j % 2), y + 2, j % 2 == 0 ? 61 : 51, 10,
                        a == f ? INK_GOLD : C_TXT, 10);
    }
    drawTextCentered("Touches allumées en direct.", 509, 288, 10, C_DIM, false);
}

void drawPadPanel(int sel) {
    const int p = g_ctlPad;
    const bool avail = IsGamepadAvailable(p);
    // The button code bound to the selected action, compared below with each drawn part to outline
    // it. On the gamepad choice and dead zone rows it is -1, so nothing is outlined.
    const int B = isPadActionRow(sel) ? g_settings.pads[p][sel - ROW_FIRST_PAD_ACTION] : -1;
    // Changes colour every quarter of a second. The shoulders and face buttons use it; the other
    // parts have a steady outline.
    const Color blink = (int)(GetTime() * 4) % 2 == 1 ? INK_GOLD : WHITE;
    // Availability is tested first, so an absent gamepad lights nothing.
    auto held = [&](int button) { return avail && IsGamepadButtonDown(p, button); };
    // Takes floats as parameters so that the integer coordinates convert at the call; written
    // straight into Rectangle's braces they would be a narrowing error.
    auto rounded = [](float x, float y, float w, float h) { return Rectangle{x, y, w, h}; };

    drawTextCentered(fmt("MANETTE %d", p + 1), 509, 40, 10, INK_GOLD, false);
    if (avail) drawTextInWidthCentered(GetGamepadName(p), 509, 54, 218, 10, C_GOOD);
    else drawTextCentered("non détectée", 509, 54, 10, C_BAD, false);

    struct Shoulder {
        int button, x, y;
        Color c;
        const char* label;
    };
    // The codes here and below are raylib's gamepad button numbers, the same ones the bindings
    // store, so they can be compared with B and passed to held directly.
    const Shoulder SHOULDERS[] = {{10, 417, 92, {90, 94, 110, 255}, "L2"},
                                  {9, 417, 102, {110, 114, 130, 255}, "L1"},
                                  {12, 561, 92, {90, 94, 110, 255}, "R2"},
                                  {11, 561, 102, {110, 114, 130, 255}, "R1"}};
    for (const Shoulder& s : SHOULDERS) {
        DrawRectangleRounded(rounded(s.x, s.y, 40, 8), 0.5f, 4, held(s.button) ? C_GOOD : s.c);
        if (B == s.button) DrawRectangleRoundedLinesEx(rounded(s.x - 2, s.y - 2, 44, 12), 0.5f, 4, 1, blink);
    }
    Color body = avail ? Color{70, 74, 90, 255} : Color{50, 52, 60, 255};
    // Drawn after the shoulders, whose lower row reaches y 110 and so tucks under the body's top
    // at 108.
    DrawRectangleRounded(rounded(409, 108, 200, 84), 0.55f, 10, body);
    DrawCircle(443, 178, 30, body);
    DrawCircle(575, 178, 30, body);
    DrawRectangleRounded(rounded(409, 108, 200, 10), 0.5f, 6, Color{255, 255, 255, 25});
    // Shoulder labels over the body's top, so the grips do not hide them.
    for (const Shoulder& s : SHOULDERS) drawTextCentered(s.label, s.x + 20, s.y - 1, 10, Color{230, 230, 240, 255}, false);

    // Directional pad: up, down, left, right are buttons 1, 3, 4, 2.
    DrawRectangle(442, 135, 10, 10, DARK);
    struct Arm {
        int button, x, y, w, h;
    };
    const Arm ARMS[] = {{1, 442, 124, 10, 12}, {3, 442, 144, 10, 12}, {4, 431, 135, 12, 10}, {2, 451, 135, 12, 10}};
    for (const Arm& a : ARMS) {
        DrawRectangle(a.x, a.y, a.w, a.h, held(a.button) ? C_GOOD : DARK);
        if (B == a.button) DrawRectangleLines(a.x - 1, a.y - 1, a.w + 2, a.h + 2, INK_GOLD);
    }
    struct Face {
        int button, x, y;
        Color c;
        const char* letter;
    };
    const Face FACES[] = {{5, 571, 126, {240, 200, 50, 255}, "Y"},
                          {6, 585, 140, {220, 60, 60, 255}, "B"},
                          {7, 571, 154, {80, 200, 90, 255}, "A"},
                          {8, 557, 140, {70, 120, 230, 255}, "X"}};
    for (const Face& f : FACES) {
        // The larger disc goes first; the button's own disc of radius 7 then covers its middle,
        // leaving a ring 3 pixels wide.
        if (B == f.button) DrawCircle(f.x, f.y, 10, blink);
        DrawCircle(f.x, f.y, 7, held(f.button) ? WHITE : f.c);
        drawTextCentered(f.letter, f.x, f.y - 5, 10, INK, false);
    }
    struct Middle {
        int button;
        Rectangle r, outline;
    };
    const Middle MIDDLES[] = {{13, {487, 132, 12, 6}, {485, 130, 16, 10}},
                              {14, {503, 124, 12, 12}, {501, 122, 16, 16}},
                              {15, {519, 132, 12, 6}, {517, 130, 16, 10}}};
    for (const Middle& m : MIDDLES) {
        DrawRectangleRounded(m.r, 0.6f, 4, held(m.button) ? C_GOOD : Color{40, 40, 48, 255});
        if (B == m.button) DrawRectangleRoundedLinesEx(m.outline, 0.6f, 4, 1, INK_GOLD);
    }
    struct Stick {
        int x, y, axisX, axisY, button;
    };
    // Axes 0 and 1 are the left stick's x and y, 2 and 3 the right one's. Buttons 16 and 17 are
    // the presses on the sticks.
    const Stick STICKS[] = {{479, 170, 0, 1, 16}, {539, 170, 2, 3, 17}};
    for (const Stick& s : STICKS) {
        DrawCircle(s.x, s.y, 13, DARK);
        // The dead zone at the scale of the stick's 13-pixel radius: 0.10 gives 1.3 pixels, 0.80
        // gives 10.4.
        DrawCircleLines(s.x, s.y, g_settings.deadzone * 13, Color{255, 120, 80, 120});
        int kx = s.x, ky = s.y;
        if (avail) {
            // The raw axis value, with no dead zone applied; a full push moves the knob 6 pixels.
            kx += (int)(GetGamepadAxisMovement(p, s.axisX) * 6);
            ky += (int)(GetGamepadAxisMovement(p, s.axisY) * 6);
        }
        DrawCircle(kx, ky, 9, held(s.button) ? C_GOOD : Color{90, 94, 108, 255});
        if (B == s.button) DrawCircleLines(s.x, s.y, 15, INK_GOLD);
    }
    // Each action under its short name, as in the keyboard panel, with its
    // button: whole, on two lines when it needs them.
    for (int i = 0; i < PAD_ACTIONS; ++i) {
        // The action name is translated on its own; the button name is already the program's.
        std::string line = i18n::text(panelActionName(4 + i)) + " : " + padButtonName(g_settings.pads[p][i]);
        drawTextInWidth(line, i % 2 == 0 ? 402 : 519, 216 + 22 * (i / 2), 103, 10,
                        sel == ROW_FIRST_PAD_ACTION + i ? INK_GOLD : C_TXT, 10);
    }
    drawTextCentered("Boutons allumés en direct.", 509, 288, 10, C_DIM, false);
}

// Gives `code` to entry a of a table of n bindings; another entry holding it takes a's old code.
void bindSwapping(int* table, int n, int a, int code) {
    // Kept before the overwrite, for the entry that loses its code. With codes 5, 6, 7, giving
    // entry 0 the code 6 leaves 6, 5, 7. A table without duplicates therefore stays without them,
    // and giving an entry its own code changes nothing.
    int old = table[a];
    for (int i = 0; i < n; ++i)
        if (i != a && table[i] == code) table[i] = old;
    table[a] = code;
}

// Undoes startCapture. Every way out of a capture must pass here, or g_textMode would stay set
// while browsing.
void endCapture() {
    g_ctlCapture = -1;
    g_textMode = false;
}

// Called once a frame while a row waits. It returns with the capture still open until a key or
// button is bound or Escape cancels.
void runCapture(float dt) {
    g_ctlCaptureT += dt;
    DrawRectangle(150, 160, 340, 40, Color{0, 0, 0, 220});
    DrawRectangleLines(150, 160, 340, 40, Color{240, 200, 60, 255});
    // Row 20 is the last key row, so a higher one means a gamepad button.
    bool pad = g_ctlCapture > 20;
    drawTextCentered(pad ? fmt("Appuyez sur un bouton de la manette %d", g_ctlPad + 1)
                         : std::string("Appuyez sur une touche du clavier"),
                     320, 168, 10, INK_GOLD, false);
    drawTextCentered("Échap : annuler", 320, 184, 10, C_DIM, false);
    if (g_ctlCaptureT < CAPTURE_GUARD) {
        // The press that started the capture may still be in raylib's key queue and would be bound
        // at once. GetKeyPressed takes one key off per call and gives 0 when the queue is empty.
        while (GetKeyPressed() != 0) {
        }
        return;
    }
    if (pad) {
        // Escape is read from the keyboard here too, since any gamepad button may be the one to
        // bind.
        if (IsKeyPressed(KEY_ESC)) {
            endCapture();
            return;
        }
        // If several buttons go down in the same frame, the lowest number wins.
        for (int button = 1; button <= 17; ++button) {
            if (!IsGamepadButtonPressed(g_ctlPad, button)) continue;
            bindSwapping(g_settings.pads[g_ctlPad], PAD_ACTIONS, g_ctlCapture - ROW_FIRST_PAD_ACTION, button);
            g_settings.save();
            endCapture();
            return;
        }
        return;
    }
    int key = GetKeyPressed();
    if (key == 0) return;
    // Tested before binding, so a capture cannot assign Escape to an action.
    if (key == KEY_ESC) {
        endCapture();
        return;
    }
    int k = (g_ctlCapture - 1) / 10, a = (g_ctlCapture - 1) % 10;
    bindSwapping(g_settings.keys[k], KEY_ACTIONS, a, key);
    g_settings.save();
    endCapture();
}

void startCapture(int row) {
    g_ctlCapture = row;
    // Restarts the guard; a time left from an earlier capture would let the opening press through.
    g_ctlCaptureT = 0;
    g_textMode = true;
}

void toast(const std::string& text) {
    g_toast = text;
    g_toastT = TOAST_SECONDS;
}

}  // namespace

void screenControls(float dt) {
    drawBackground("Configuration des commandes");
    // Read once, before the list runs: a capture started at the end of this frame shows its prompt
    // from the next one.
    const bool capturing = g_ctlCapture >= 0;
    auto drawer = [capturing](int row, int x, int y, bool selected) { drawListRow(row, x, y, selected, capturing); };
    int activated = listRun(g_ctlLW, CTL_ROWS, 14, 34, 370, 14, 21, drawer, !capturing);

    DrawRectangle(392, 34, 234, 270, Color{6, 12, 28, 220});
    DrawRectangleLines(392, 34, 234, 270, Color{90, 130, 200, 255});
    // Read after listRun, so the picture follows the cursor within the same frame.
    const int sel = g_ctlLW.sel;
    if (sel >= ROW_PAD_CHOICE && sel <= ROW_DEADZONE) drawPadPanel(sel);
    else drawKeyboardPanel(sel);

    if (capturing) {
        runCapture(dt);
        // Skips everything below, so a key pressed to be bound cannot also change a setting or
        // leave the screen.
        return;
    }
    drawFooter("OK : changer la touche / le bouton   Gauche/Droite : régler   Retour");
    if (IN.left || IN.right) {
        int d = IN.left ? -1 : 1;
        if (sel == ROW_DEADZONE) {
            // Whole hundredths, so that repeated steps land on 0.10 and 0.80 exactly.
            int hundredths = (int)std::lround(g_settings.deadzone * 100) + 5 * d;
            // At 0.10 a step left gives 5, which is held at 10; at 0.45 a step right gives 50,
            // stored as 0.50.
            g_settings.deadzone = std::clamp(hundredths, 10, 80) / 100.0f;
            g_settings.save();
        } else if (sel == ROW_PAD_CHOICE) {
            // PAD_COUNT is added because -1 % PAD_COUNT is negative in C++; a step left from the
            // first gamepad must reach the last.
            g_ctlPad = (g_ctlPad + d + PAD_COUNT) % PAD_COUNT;
        } else if (sel == ROW_STYLE) {
            g_settings.style = 1 - g_settings.style;
            g_settings.save();
        }
    }
    if (activated == ROW_BACK || IN.back) {
        g_settings.save();
        g_screen = g_ctlBack ? SCR_MATCH : SCR_OPTIONS;
        return;
    }
    if (activated == ROW_STYLE) {
        g_settings.style = 1 - g_settings.style;
        g_settings.save();
    } else if (isKeyRow(activated)) {
        startCapture(activated);
    } else if (activated == ROW_PAD_CHOICE) {
        g_ctlPad = (g_ctlPad + 1) % PAD_COUNT;
    } else if (isPadActionRow(activated)) {
        // An absent gamepad could never send the button awaited, so the capture is refused with a
        // message.
        if (IsGamepadAvailable(g_ctlPad)) startCapture(activated);
        else toast(fmt("Manette %d non détectée", g_ctlPad + 1));
    } else if (activated == ROW_RESET) {
        g_settings.resetControls();
        g_settings.save();
        toast("Commandes par défaut rétablies");
    }
}
