// The immediate-mode widgets every screen draws with: the button, the
// scrolling list (and its centred text-menu form) and the text field.
//
// Each frame a screen calls its widgets; they draw themselves from the frame's
// menu input (IN) and report at once what the player did. They keep no state
// of their own beyond what the caller passes in (a list's ListW) and the
// shell's gamepad focus counters. Positions and sizes are canvas pixels; texts
// are French source texts, translated when drawn.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// The state of one scrolling list, owned by the screen that shows it.
struct ListW {
    int sel = 0;         // selected item
    int top = 0;         // item drawn in the top row
    float hl = -1.0f;    // highlight bar position in rows below the top row; negative: not placed yet
};

// Called for each visible row: item index, row corner, whether it is the selected item.
using ListRowDrawer = std::function<void(int index, int rowX, int rowY, bool selected)>;

// The rectangle of a button drawn in this frame.
struct ButtonRect {
    int x = 0, y = 0, w = 0, h = 0;
};
// Every button drawn so far in this frame, in drawing order: what the toast
// keeps clear of. The shell forgets them as each frame starts.
const std::vector<ButtonRect>& frameButtons();
void forgetFrameButtons();

// A button; true when it was clicked or activated from the gamepad this frame.
// A disabled button never reports anything. Its rectangle joins frameButtons.
bool button(int x, int y, int w, int h, const std::string& label, bool highlighted, bool enabled);

// Up and Down move a highlight over `count` choices, wrapping; -1, no choice
// highlighted, until the first arrow (Down then highlights the first, Up the
// last), so that a confirm alone never chooses for the player.
void moveHighlight(int& highlight, int count);

// A list of `count` items in the area (x, y, w, rows * rowH): moves with the
// arrows (wrapping), the wheel (three rows a notch) and the mouse. Returns the
// item chosen this frame (confirm or click), or -1. An inactive list only
// draws itself.
int listRun(ListW& st, int count, int x, int y, int w, int rows, int rowH, const ListRowDrawer& drawRow,
            bool active);

// A text menu centred on the canvas, every item visible in rows of 20 pixels,
// always active. Returns like listRun.
int menuRun(ListW& st, const std::vector<std::string>& items, int y, int w);

// Appends this frame's typed characters to `text` (Latin-1 range, no control
// characters, no '|', none of `refused`) as long as it stays within maxBytes
// bytes of UTF-8; Backspace removes one whole character.
void textEdit(std::string& text, size_t maxBytes, const char* refused = nullptr);
// What a name that the competition edits file lists may not hold: the file
// joins club names with it.
constexpr const char* LIST_NAME_REFUSED = ";";
