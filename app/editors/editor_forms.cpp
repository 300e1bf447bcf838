// The editors' shared form helpers (see editor_forms.h).
#include "app/editors/editor_forms.h"

#include <cmath>

#include "app/confirm.h"
#include "platform/input.h"
#include "platform/raylib/raylib.h"
#include "world/text.h"

void drawFormBar(int x, int y, int w, int h, bool selected) {
    DrawRectangle(x, y, w, h, selected ? Color{240, 200, 60, 255} : Color{38, 62, 108, 255});
    DrawRectangle(x, y, w, 1, selected ? Color{255, 255, 255, 110} : Color{56, 80, 130, 255});
}

int formClickRow(int x, int y, int w, int rowH, int rows) {
    // Clicks above the column are refused here because the division below truncates toward zero: 5
    // pixels above a 12-pixel row would give row 0. With y 44 and rowH 12, a click at 70 gives 26
    // / 12, row 2.
    if (!IN.click || IN.mouseX < x || IN.mouseX >= x + w || IN.mouseY < y || rowH <= 0) return -1;
    const int r = (int)((IN.mouseY - y) / rowH);
    return r < rows ? r : -1;
}

void formStartTyping() {
    g_textMode = true;
    // GetCharPressed returns 0 once its queue is empty. Without this loop, a key pressed before
    // the field opened would appear in it.
    while (GetCharPressed() != 0) {
    }
}

bool formTypingEnds() {
    return IN.enter || IN.back || IsKeyPressed(KEY_ENTER) || IsKeyPressed(KEY_KP_ENTER) || IsKeyPressed(KEY_ESCAPE);
}

// At 3.2 seconds the remainder is 0.2 and the cursor shows; at 3.7 it is hidden.
std::string formCursor() { return std::fmod(GetTime(), 1.0) < 0.5 ? "_" : ""; }

bool shiftHeld() { return IsKeyDown(KEY_LEFT_SHIFT) || IsKeyDown(KEY_RIGHT_SHIFT); }

void editorToast(const std::string& text) {
    g_toast = text;
    g_toastT = TOAST_SECONDS;
}

void saveFailedToast(const char* file) { editorToast(fmt("Impossible d'enregistrer %s", file)); }
