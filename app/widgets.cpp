/*
 * Draws buttons, lists and text menus and turns the frame's input into choices in the same call. A
 * button takes its number from the shell's counter as it is drawn, so the drawing order decides
 * which one the gamepad focus meets. A list first applies input to its selection, then brings the
 * view to it, then paints backgrounds, highlight bar, row contents and scroll bar in that order.
 * Between frames a list's position lives in the caller's ListW; kept here are the button
 * rectangles, to be cleared once a frame. Text entry reads raylib's keyboard queue instead of IN.
 */
#include "app/widgets.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "app/shell.h"
#include "audio/audio.h"
#include "platform/raylib/raylib.h"
#include "render/layout_record.h"
#include "render/text.h"

namespace {

constexpr int SFX_MENU_MOVE = 20;
constexpr int SFX_MENU_VALIDATE = 21;

// Clamped because a plain byte would wrap round: 240 + 22 gives 255, not 6.
unsigned char plus(unsigned char c, int d) { return (unsigned char)std::clamp((int)c + d, 0, 255); }

// The right and bottom edges are excluded, so a point on the border of two touching areas belongs
// to one of them.
bool mouseIn(float x, float y, float w, float h) {
    return IN.mouseX >= x && IN.mouseX < x + w && IN.mouseY >= y && IN.mouseY < y + h;
}

// The animated highlight bar of a list, drawn on the row at position `pos`.
void drawListBar(int x, int barY, int w, int rowH, bool active) {
    DrawRectangleGradientH(x, barY, w, rowH - 1, Color{255, 214, 80, 255}, Color{240, 200, 60, 255});
    // A shine that sweeps across the bar: 18 strips, brightest in the middle.
    double s = std::fmod(260.0 * GetTime(), (double)(w + 160));
    // The sweep starts 80 pixels left of the bar and ends 80 past its right edge, hence the w +
    // 160 above. Opacity rises from 7 at strip 0 to 70 at strip 9, and strips off the bar are
    // skipped.
    for (int k = 0; k < 18; ++k) {
        int sx = x + (int)s - 80 + 2 * k;
        if (sx < x || sx >= x + w - 1) continue;
        DrawRectangle(sx, barY + 1, 2, rowH - 3, Color{255, 255, 255, (unsigned char)(70 - 7 * std::abs(k - 9))});
    }
    DrawRectangle(x, barY, w, 1, Color{255, 255, 255, 140});
    DrawRectangle(x, barY + rowH - 2, w, 1, Color{150, 100, 10, 255});
    DrawRectangle(x, barY, 3, rowH - 1, Color{200, 140, 20, 255});
    DrawRectangle(x + w - 3, barY, 3, rowH - 1, Color{200, 140, 20, 255});
    if (active && x >= 8) {  // a pointer left of the list, bobbing by up to 2 pixels
        double b = std::sin(8.0 * GetTime());
        int ax = x - (int)((0.5 * b + 0.5) * 2) - 6;
        int cy = barY + (rowH - 1) / 2;
        // raylib wants the corners counter-clockwise; in the other order the triangle is not
        // drawn.
        DrawTriangle(Vector2{(float)(ax - 3), (float)(cy - 4)}, Vector2{(float)(ax - 3), (float)(cy + 4)},
                     Vector2{(float)(ax + 2), (float)cy}, Color{255, 225, 90, 255});
    }
}

std::vector<ButtonRect> s_frameButtons;  // the buttons of this frame

}  // namespace

// The reference is to the live list, which grows with each button drawn: read it after the buttons
// it has to cover.
const std::vector<ButtonRect>& frameButtons() { return s_frameButtons; }
void forgetFrameButtons() { s_frameButtons.clear(); }

bool button(int x, int y, int w, int h, const std::string& label, bool highlighted, bool enabled) {
    // Disabled buttons take a number too, so enabling or disabling one does not shift the focus
    // numbers of those after it.
    int index = g_btnCount++;
    s_frameButtons.push_back(ButtonRect{x, y, w, h});
    layoutShape(LayoutShape::Button, x, y, w, h);
    if (index == g_btnFocus) {
        DrawRectangleLines(x - 2, y - 2, w + 4, h + 4, Color{240, 200, 60, 255});
        DrawRectangleLines(x - 1, y - 1, w + 2, h + 2, Color{255, 255, 255, 160});
        if (enabled && g_btnPress) {
            // The press is used up here, so that no button drawn later in the frame answers it as
            // well.
            g_btnPress = false;
            audioPlay(SFX_MENU_VALIDATE);
            return true;
        }
    }
    // Already false for a disabled button, which is why the click test at the end does not check
    // `enabled` again.
    bool hovered = enabled && mouseIn((float)x, (float)y, (float)w, (float)h);
    Color base = !enabled ? Color{40, 50, 70, 255}
                 : highlighted ? Color{240, 200, 60, 255}
                 : hovered ? Color{70, 104, 170, 255}
                           : Color{44, 72, 124, 255};
    Color top{plus(base.r, 22), plus(base.g, 22), plus(base.b, 22), 255};
    Color bottom{plus(base.r, -18), plus(base.g, -18), plus(base.b, -18), 255};
    DrawRectangleGradientV(x, y, w, h, top, bottom);
    if (hovered) DrawRectangle(x, y + h, w, 1, Color{0, 0, 0, 120});
    DrawRectangle(x, y, w, 1, highlighted ? Color{255, 255, 255, 110} : Color{255, 255, 255, 45});
    DrawRectangle(x, y + h - 1, w, 1, Color{0, 0, 0, 90});
    if (hovered && !highlighted) DrawRectangleLines(x, y, w, h, Color{255, 225, 90, 120});
    Color ink = highlighted ? Color{0, 0, 0, 255} : enabled ? C_TXT : C_DIM;
    drawTextInWidthCentered(label, x + w / 2, y + (h - 10) / 2, w - 4, 10, ink);
    if (hovered && IN.click) {
        audioPlay(SFX_MENU_VALIDATE);
        return true;
    }
    return false;
}

void moveHighlight(int& highlight, int count) {
    if (count < 1) {
        highlight = -1;
        return;
    }
    // Adding count - 1 steps back without going negative: with three choices, Up from 0 gives (0 +
    // 2) % 3 = 2.
    if (IN.down) highlight = highlight < 0 ? 0 : (highlight + 1) % count;
    if (IN.up) highlight = highlight < 0 ? count - 1 : (highlight + count - 1) % count;
    // Brings back a highlight left beyond the end when the choices became fewer and no arrow was
    // pressed.
    if (highlight >= count) highlight = count - 1;
}

int listRun(ListW& st, int count, int x, int y, int w, int rows, int rowH, const ListRowDrawer& drawRow,
            bool active) {
    if (count < 1) {
        st.sel = st.top = 0;
        return -1;
    }
    // The last top row that still fills the view; 0 when all items fit.
    int maxTop = std::max(count - rows, 0);
    int listHeight = rows * rowH;
    layoutShape(LayoutShape::Panel, x, y, w, listHeight);
    int result = -1;
    bool wheeled = false;
    if (active) {
        int old = st.sel;
        // Both ends wrap; a selection outside the list comes back into it.
        if (IN.up) st.sel = ((st.sel + count - 1) % count + count) % count;
        if (IN.down) st.sel = ((st.sel + 1) % count + count) % count;
        if (IN.wheel != 0) {
            // A positive wheel scrolls towards the start: from top 10, one notch gives 7. The
            // selection stays where it is.
            st.top = std::clamp(st.top - 3 * (int)IN.wheel, 0, maxTop);
            wheeled = true;
        }
        int clicked = -1;
        // The rowH test guards the division below. With y 100, rows of 20 and top 3, a mouse at
        // 145 is on item 3 + 2 = 5.
        if (rowH > 0 && mouseIn((float)x, (float)y, (float)w, (float)listHeight)) {
            int v = st.top + (int)((IN.mouseY - y) / rowH);
            // A still mouse does not steal the keyboard's selection.
            if (v < count && (IN.moved || IN.click)) st.sel = v;
            // Kept apart from the selection, so that a click outside the items, or on the empty
            // area under a short list, chooses nothing.
            if (v < count && IN.click) clicked = v;
        }
        if (st.sel != old && st.sel < count) audioPlay(SFX_MENU_MOVE);
        result = IN.ok ? st.sel : clicked;
        if (result >= 0) audioPlay(SFX_MENU_VALIDATE);
        else result = -1;
    }
    // Also done for an inactive list, whose items may have become fewer since the last frame.
    if (st.sel > count - 1) st.sel = count - 1;
    // The view follows the selection, except in the frame the wheel moved it.
    if (st.sel >= 0 && !wheeled) {
        if (st.sel < st.top) st.top = st.sel;
        // Scrolls just far enough to make the selection the last visible row: item 12 in a view of
        // 10 rows gives top 3.
        if (st.sel >= st.top + rows) st.top = st.sel - rows + 1;
    }
    st.top = std::clamp(st.top, 0, maxTop);

    // Row backgrounds, striped by item so that the stripes scroll with the items.
    for (int i = st.top; i < st.top + rows && i < count; ++i) {
        int rowY = y + rowH * (i - st.top);
        bool odd = i % 2 != 0;
        DrawRectangle(x, rowY, w, rowH - 1, odd ? Color{44, 72, 124, 255} : Color{38, 62, 108, 255});
        DrawRectangle(x, rowY, w, 1, odd ? Color{62, 90, 146, 255} : Color{56, 80, 130, 255});
    }

    // The highlight bar glides towards the selected row, or jumps there when
    // it has not been placed yet or the selection moved by more than a page.
    float target = (float)(st.sel - st.top);
    if (st.hl < 0 || std::fabs(st.hl - target) > (float)rows) {
        st.hl = target;
    } else {
        // A share of the remaining distance, about 0.37 at 60 frames a second. The cap of 1 keeps
        // a slow frame, where 0.05 * 22 is 1.1, from overshooting the row.
        float step = std::min(std::min(GetFrameTime(), 0.05f) * 22.0f, 1.0f);
        st.hl += step * (target - st.hl);
        if (std::fabs(st.hl - target) < 0.02f) st.hl = target;
    }
    // After a wheel turn the selected row may be out of view, and then no bar is drawn. It comes
    // before the row contents so that they lie on top of it.
    if (target >= 0 && target < (float)rows) drawListBar(x, y + (int)std::lround(st.hl * rowH), w, rowH, active);

    for (int i = st.top; i < st.top + rows && i < count; ++i)
        if (drawRow) drawRow(i, x, y + rowH * (i - st.top), i == st.sel);

    if (count > rows) {
        DrawRectangle(x + w + 2, y, 3, listHeight, Color{0, 0, 0, 100});
        // For 40 items in 10 rows of 20 pixels the thumb is 10 * 200 / 40 = 50 high, and at top 15
        // of 30 it starts 75 down. The minimum of 8 keeps it visible in long lists, and count >
        // rows keeps the divisor above zero.
        int thumb = std::max(rows * listHeight / count, 8);
        int thumbTop = y + (listHeight - thumb) * st.top / (count - rows);
        DrawRectangle(x + w + 2, thumbTop, 3, thumb, C_DIM);
    }
    return result;
}

int menuRun(ListW& st, const std::vector<std::string>& items, int y, int w) {
    int n = (int)items.size();
    auto drawItem = [&](int i, int rowX, int rowY, bool selected) {
        drawTextInWidthCentered(items[i], rowX + w / 2, rowY + 5, w - 12, 10, selected ? Color{20, 20, 40, 255} : C_TXT);
    };
    // As many rows as items, so the list neither scrolls nor shows a scroll bar; 320 is the centre
    // the menu is laid around.
    return listRun(st, n, 320 - w / 2, y, w, n, 20, drawItem, true);
}

void textEdit(std::string& text, size_t maxBytes, const char* refused) {
    // Several characters can arrive in one frame, so the queue is read until it gives 0.
    for (int cp = GetCharPressed(); cp != 0; cp = GetCharPressed()) {
        // Control characters, anything beyond Latin-1 and the field separator
        // of the program's text files are refused, and the field's own.
        if (cp < 32 || cp >= 256 || cp == '|') continue;
        if (cp < 0x80 && refused && std::strchr(refused, cp)) continue;
        char bytes[2];
        size_t n = 0;
        if (cp < 0x80) {
            bytes[n++] = (char)cp;
        } else {
            // The two-byte UTF-8 form: "é", 0xE9, becomes C3 A9.
            bytes[n++] = (char)(0xC0 | (cp >> 6));
            bytes[n++] = (char)(0x80 | (cp & 0x3F));
        }
        // A character goes in whole or not at all: with one byte left "é" is dropped, while a
        // plain letter after it still fits.
        if (text.size() + n <= maxBytes) text.append(bytes, n);
    }
    if (IsKeyPressed(KEY_BACKSPACE) || IsKeyPressedRepeat(KEY_BACKSPACE)) {
        // One whole character: continuation bytes, then the byte that starts it.
        while (!text.empty()) {
            unsigned char removed = (unsigned char)text.back();
            text.pop_back();
            // For "é" the loop removes A9, a continuation byte, and goes on, then C3, which is
            // above 0xBF, and stops.
            if (removed < 0x80 || removed > 0xBF) break;
        }
    }
}
