#include "app/progress_screen.h"

#include <cmath>

#include "app/screen_frame.h"
#include "platform/raylib/raylib.h"
#include "render/text.h"

namespace {

constexpr int BAR_X = 160, BAR_Y = 184, BAR_W = 320, BAR_H = 12;
constexpr int SLIDER_W = 64;             // the block of a step that does not count
constexpr float SLIDER_SECONDS = 1.6f;   // its way there and back
constexpr Color BAR_EDGE{120, 150, 210, 255};
constexpr Color BAR_BACK{12, 22, 44, 255};
constexpr Color BAR_FILL{240, 200, 60, 255};

}  // namespace

void drawProgressScreen(const ProgressView& view) {
    drawStillBackground(view.title);
    drawTextInWidthCenteredShadow(view.step, 320, 146, 600, 20, C_TXT);
    DrawRectangle(BAR_X - 2, BAR_Y - 2, BAR_W + 4, BAR_H + 4, BAR_EDGE);
    DrawRectangle(BAR_X, BAR_Y, BAR_W, BAR_H, BAR_BACK);
    if (view.done >= 0) {
        DrawRectangle(BAR_X, BAR_Y, (int)std::lround(BAR_W * std::fmin(view.done, 1.0)), BAR_H, BAR_FILL);
    } else {
        // To and fro, so that a step that cannot count still shows it runs.
        const float phase = std::fmod((float)view.seconds, SLIDER_SECONDS) / SLIDER_SECONDS;
        const float along = phase < 0.5f ? 2 * phase : 2 - 2 * phase;
        DrawRectangle(BAR_X + (int)std::lround(along * (BAR_W - SLIDER_W)), BAR_Y, SLIDER_W, BAR_H, BAR_FILL);
    }
    drawBouncingBall(320, 262, 250, 16, (float)view.seconds);
    drawTextCentered("Veuillez patienter...", 320, 290, 10, C_DIM, false);
}
