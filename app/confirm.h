// The confirm dialog and the toast: one modal yes-or-no question and one
// line of short feedback, both global and drawn by the shell over whatever
// screen is current.
//
// A screen only calls askConfirm, or sets g_toast and g_toastT, and goes on
// drawing itself as usual. While the dialog is open the screen underneath
// still runs every frame but receives no input.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/widgets.h"  // ButtonRect
#include "platform/input.h"

struct Confirm {
    bool active = false;             // the dialog is open
    bool backOnlyCloses = false;     // back closes it without choosing (else back chooses the second button)
    std::string message;             // French source text
    std::string label1;              // text of the left button
    std::string label2;              // text of the right button
    std::function<void()> action1;   // run when the left button is chosen; may be empty
    std::function<void()> action2;   // run when the right button is chosen; may be empty
    int choice = 0;                  // highlighted button: 0 left, 1 right
};

extern Confirm g_confirm;
extern float g_confirmT;       // seconds during which the dialog still ignores keys and clicks
extern std::string g_toast;    // French source text of the toast
extern float g_toastT;         // seconds the toast still shows; hidden at 0 or less

constexpr float CONFIRM_GUARD = 0.35f;  // seconds a new dialog ignores keys and clicks
constexpr float TOAST_SECONDS = 2.5f;   // how long the shell's own toasts show

// Opens the dialog, replacing any open one: the right button highlighted,
// keys and clicks ignored for 0.35 s. A caller may change g_confirm right
// after (the quit question sets backOnlyCloses and highlights the left button).
void askConfirm(const std::string& message, std::function<void()> action1, const std::string& label1,
                const std::string& label2, std::function<void()> action2);

// Draws and resolves the open dialog over the screen, from the menu input the
// shell saved before the screen ran (restored into IN). The chosen action runs
// after the dialog has closed, so it may open a new one.
void confirmRun(const MenuInput& saved, float dt);
// Draws the toast at the bottom of the canvas while its timer runs, counting
// it down by dt: on its usual row unless a button of the frame lies there,
// else on the nearest row that covers none.
void toastRun(float dt);
constexpr int TOAST_Y = 320;        // the toast's usual top
constexpr int TOAST_H = 16;         // its height
constexpr int TOAST_TOP_MIN = 30;   // the highest top: under the title bar
constexpr int TOAST_TOP_MAX = 330;  // the lowest top: above the footer
// The top of a toast x..x+w wide that covers none of `buttons`.
int toastTop(int x, int w, const std::vector<ButtonRect>& buttons);
