#include "app/confirm.h"

#include <algorithm>
#include <utility>

#include "app/text_utils.h"
#include "app/widgets.h"
#include "platform/raylib/raylib.h"
#include "render/layout_record.h"
#include "render/text.h"

Confirm g_confirm;
float g_confirmT = 0;
std::string g_toast;
float g_toastT = 0;

void askConfirm(const std::string& message, std::function<void()> action1, const std::string& label1,
                const std::string& label2, std::function<void()> action2) {
    g_confirm = Confirm{};
    g_confirm.active = true;
    g_confirm.message = message;
    g_confirm.label1 = label1;
    g_confirm.label2 = label2;
    g_confirm.action1 = std::move(action1);
    g_confirm.action2 = std::move(action2);
    g_confirm.choice = 1;
    g_confirmT = CONFIRM_GUARD;
}

namespace {

// Closes the dialog, then runs a copy of the action: the action may open a
// new dialog, which then stays open.
void resolve(const std::function<void()>& action) {
    if (!action) {
        g_confirm.active = false;
        return;
    }
    std::function<void()> run = action;
    g_confirm.active = false;
    run();
}

int confirmButtonWidth(const std::string& label) {
    return std::clamp(textWidth(label, 10) + 8, 140, 200);
}

}  // namespace

void confirmRun(const MenuInput& saved, float dt) {
    IN = saved;
    // The key or click that opened the dialog can never answer it; the buttons
    // still light up under the mouse meanwhile.
    if (g_confirmT > 0) {
        g_confirmT -= dt;
        IN.click = IN.enter = IN.up = IN.down = IN.left = IN.right = IN.ok = IN.back = false;
    }
    DrawRectangle(0, 0, 640, 360, Color{0, 0, 20, 170});
    layoutCover();  // what the screen drew lies under the veil
    DrawRectangle(100, 135, 440, 90, Color{20, 34, 64, 255});
    DrawRectangleLines(100, 135, 440, 90, Color{240, 200, 60, 255});
    std::vector<std::string> lines = wrapTextSz(g_confirm.message, 410, 10);
    for (size_t i = 0; i < lines.size(); ++i) drawTextCentered(lines[i], 320, 145 + 12 * (int)i, 10, C_TXT, false);

    if (IN.up || IN.down || IN.left || IN.right) g_confirm.choice = 1 - g_confirm.choice;
    // A label too long for the usual 140 pixels widens its button outward,
    // keeping the 20-pixel gap in the middle, up to the panel's margin.
    int w1 = confirmButtonWidth(g_confirm.label1);
    int w2 = confirmButtonWidth(g_confirm.label2);
    bool first = button(310 - w1, 201, w1, 16, g_confirm.label1, g_confirm.choice == 0, true);
    bool second = button(330, 201, w2, 16, g_confirm.label2, g_confirm.choice == 1, true);
    if (IN.ok) {
        if (g_confirm.choice == 0) first = true;
        else second = true;
    }
    if (IN.back) {
        if (g_confirm.backOnlyCloses) {
            g_confirm.active = false;
            IN.back = false;
            return;
        }
        if (!first) second = true;
    }
    if (first) resolve(g_confirm.action1);
    else if (second) resolve(g_confirm.action2);
}

int toastTop(int x, int w, const std::vector<ButtonRect>& buttons) {
    auto clear = [&](int y) {
        for (const ButtonRect& b : buttons)
            if (x < b.x + b.w && b.x < x + w && y < b.y + b.h && b.y < y + TOAST_H) return false;
        return true;
    };
    // The nearest row to the usual one, below it down to the footer first at
    // equal distance, then above it up to the title bar.
    for (int d = 0; d <= TOAST_Y - TOAST_TOP_MIN; ++d) {
        if (TOAST_Y + d <= TOAST_TOP_MAX && clear(TOAST_Y + d)) return TOAST_Y + d;
        if (d > 0 && clear(TOAST_Y - d)) return TOAST_Y - d;
    }
    return TOAST_Y;
}

void toastRun(float dt) {
    if (g_toastT <= 0) return;
    g_toastT -= dt;
    int w = textWidth(g_toast, 10) + 20;
    const int x = 320 - w / 2;
    const int y = toastTop(x, w, frameButtons());
    DrawRectangle(x, y, w, TOAST_H, Color{0, 0, 0, 200});
    layoutOverlay(true);
    drawTextCentered(g_toast, 320, y + 3, 10, C_HI, false);
    layoutOverlay(false);
}
