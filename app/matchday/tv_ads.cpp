// Opening an advertising break, and the channel logo and live tag.
#include "app/matchday/tv_ads.h"

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "app/matchday/custom_ads.h"
#include "app/matchday/setup.h"
#include "app/shell.h"
#include "audio/audio.h"
#include "platform/raylib/raylib.h"
#include "render/text.h"

// Prepares an advertising break and draws the channel dressing. openTvAds shuffles the built-in
// adverts with the user's images, stores the result and the following screen in the g_ads
// variables, then switches to the break screen and starts its jingle. tvLogo and tvLive keep no
// state: their animation depends on the time passed in.
int g_adsSpots[3] = {0, 1, 2};
int g_adsCount = 3;
int g_adsIdx = 0;
float g_adsT = 0;
int g_adsNext = SCR_TV_INTRO;

void openTvAds(int phase, int next) {
    g_adsNext = next;
    g_adsIdx = 0;
    g_adsT = 0;
    g_adsCount = phase == 0 ? 3 : 2;
    const int userImages = static_cast<int>(customTvAds().size());
    std::vector<int> spots(NUM_BUILTIN_ADS + userImages);
    for (int i = 0; i < (int)spots.size(); ++i) spots[i] = i;
    // The seed mixes whole seconds of the clock with teams and phase; unsigned arithmetic lets it
    // wrap without undefined behaviour.
    uint32_t s = static_cast<uint32_t>(static_cast<int64_t>(GetTime())) + static_cast<uint32_t>(g_setup.away) * 17u +
                 static_cast<uint32_t>(g_setup.home) * 131u + static_cast<uint32_t>(phase) * 7u;
    // A Fisher-Yates shuffle from the end: place i - 1 swaps with one of the first i places,
    // picked from the generator's upper bits.
    for (uint32_t i = static_cast<uint32_t>(spots.size()); i >= 2; --i) {
        s = s * 1103515245u + 12345u;
        std::swap(spots[i - 1], spots[(s >> 16) % i]);
    }
    // One of the user's own pages always opens the break.
    if (userImages > 0) {
        // k picks one user image, which is then swapped to the front; the other entries are kept,
        // so no spot is repeated.
        const uint32_t k = ((s * 1103515245u + 12345u) >> 16) % static_cast<uint32_t>(userImages);
        for (int& spot : spots)
            if (spot == NUM_BUILTIN_ADS + static_cast<int>(k)) std::swap(spot, spots[0]);
    }
    // Three spots are filled even when two are shown; the built-in adverts alone guarantee that
    // many.
    for (int i = 0; i < 3; ++i) g_adsSpots[i] = spots[i];
    g_screen = SCR_TV_ADS;
    // The first spot selects jingle 5, 6 or 7; spot 19, for example, gives 5 + 1 = 6.
    audioJingleForce(5 + g_adsSpots[0] % 3);
}

void tvLogo(int x, int y, const std::string& channel, float t) {
    const std::string name = channel.empty() ? "FOOT TV" : channel;
    const int w = textWidth(name, 20);
    DrawRectangle(x + 2, y + 2, w + 34, 24, Color{0, 0, 0, 90});
    DrawRectangleGradientV(x, y, w + 26, 24, Color{220, 30, 40, 255}, Color{130, 10, 20, 255});
    DrawTriangle(Vector2{(float)(x + w + 26), (float)y}, Vector2{(float)(x + w + 26), (float)(y + 24)},
                 Vector2{(float)(x + w + 34), (float)y}, Color{200, 24, 34, 255});
    DrawRectangle(x, y, w + 26, 2, Color{255, 255, 255, 110});
    // The cycle lasts 5 s, and the shine crosses the box during its first 1.67 s.
    const float c = std::fmod(0.6f * t, 3.0f);
    if (c < 1) {
        static constexpr unsigned char SHINE[8] = {12, 24, 36, 48, 60, 48, 36, 24};
        const int h = x + static_cast<int>(c * static_cast<float>(w + 46));
        for (int i = 0; i < 8; ++i) {
            const int col = h - 10 + i;
            // The band starts and ends beyond the box, so columns outside it are dropped.
            if (col >= x && col < x + w + 26) DrawRectangle(col, y + 2, 1, 22, Color{255, 255, 255, SHINE[i]});
        }
    }
    DrawCircle(x + 10, y + 12, 4, WHITE);
    DrawCircle(x + 10, y + 12, 2, Color{220, 30, 40, 255});
    drawTextShadow(name, x + 18, y + 2, 20, WHITE);
}

void tvLive(int x, int y, float t, const std::string& msg) {
    const int w = textWidth(msg, 10);
    DrawRectangle(x - w - 18, y, w + 18, 14, Color{0, 0, 0, 150});
    // Green and blue swing between 40 and 100 under a full red, which makes the dot pulse.
    const unsigned char v = static_cast<unsigned char>(40 + 60 * (0.5f + 0.5f * std::sin(5 * t)));
    DrawCircle(x - w - 11, y + 7, 3.5f, Color{255, v, v, 255});
    drawTextPx(msg, x - w - 5, y + 2, 10, WHITE);
}
