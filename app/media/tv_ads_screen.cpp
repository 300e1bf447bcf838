// Screen 84, the advertising break of a televised match: the spots of the
// break one after the other, the overlays over them (advert tag, channel,
// countdown, progress), the skipping rules and the end of the break. Also the
// banner every drawn advert ends with, the channel's own promotion and the
// user's full-screen TV pages.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/matchday/broadcast.h"
#include "app/matchday/custom_ads.h"
#include "app/matchday/setup.h"
#include "app/matchday/tv_ads.h"
#include "app/media/tv_ad_spots.h"
#include "app/media/tv_screens.h"
#include "app/screen_frame.h"
#include "app/shell.h"
#include "audio/audio.h"
#include "match/match.h"
#include "platform/raylib/raylib.h"
#include "render/render.h"
#include "render/text.h"
#include "render/text_verbatim.h"
#include "world/text.h"
#include "world/world.h"

namespace {

// Plays the spots listed in g_adsSpots in turn, then hands over to the screen in g_adsNext. Each
// frame screenTvAds passes a bounded time step to screenTvAdsStep, which advances g_adsT, has
// drawAdSpot choose the artwork, lays the overlays on top and reads the input last. nextSpot moves
// g_adsIdx on, and once it reaches g_adsCount the break is over. The drawing works from the spot
// number, the time and the shared match state, and keeps nothing of its own between frames.
constexpr Color CHANNEL_RED{190, 30, 40, 255};

// The channel promotion: the broadcast's own advert for the match.
void drawChannelPromo(float t) {
    ClearBackground(Color{10, 14, 30, 255});
    fxSpotlights(40, 0, 560, 200, t, 4, Color{200, 220, 255, 255});
    const std::string channel = g_tv.channel.empty() ? "FOOT TV" : g_tv.channel;
    DrawRectangle(200, 60, 240, 40, CHANNEL_RED);
    drawTextCentered(channel, 320, 70, 20, WHITE, false);
    const AdTeams teams = adTeams();
    drawKitIcon(teams.kits[0], 180, 120, 6);
    drawKitIcon(teams.kits[1], 412, 120, 6);
    const bool halfTime = g_adsNext == SCR_HALFTIME;
    drawTextCentered(halfTime ? "À SUIVRE" : "CE SOIR", 320, 130, 20, C_HI, true);
    drawTextCentered(halfTime ? "LA SECONDE PÉRIODE" : "EN DIRECT", 320, 156, 10, WHITE, false);
    const std::string brand = fitText(teams.shortName[0] + " - " + teams.shortName[1], 600, 20);
    adSlogan(brand, fmt("Avant-match, mi-temps et après-match : toute l'émission sur %s.", channel.c_str()), C_HI, WHITE,
             t);
}

// The user's k-th TV page, fitted to the canvas, fading in from black.
void drawTvPage(int k, float t) {
    ClearBackground(BLACK);
    const std::vector<std::string> pages = customTvAds();
    // An index past the end of the list gives no image, and the page then stays black for its
    // time.
    const Texture2D* image = k < (int)pages.size() ? adTexture(pages[k]) : nullptr;
    if (image && image->width > 0 && image->height > 0) {
        const float w = (float)image->width, h = (float)image->height;
        // The smaller ratio keeps the whole picture visible: 1000 x 1000 gives 0.36, so 360 x 360
        // with 140 px of black on either side.
        const float s = std::min(640 / w, 360 / h);
        DrawTexturePro(*image, Rectangle{0, 0, w, h}, Rectangle{(640 - w * s) / 2, (360 - h * s) / 2, w * s, h * s},
                       Vector2{0, 0}, 0, WHITE);
    }
    const float fade = 1 - std::min(3 * t, 1.0f);
    DrawRectangle(0, 0, 640, 360, Color{0, 0, 0, (unsigned char)(fade * 255)});
}

// The tag, the channel, the countdown and the spot's progress over the spot.
void drawBreakOverlays() {
    DrawRectangle(536, 8, 96, 14, Color{0, 0, 0, 150});
    drawTextPx("PUBLICITÉ", 542, 10, 10, WHITE);
    if (!g_tv.channel.empty()) {
        DrawRectangle(8, 8, textWidth(g_tv.channel, 10) + 10, 14, Color{190, 30, 40, 220});
        drawTextPx(g_tv.channel, 13, 10, 10, WHITE);
    }
    const std::string countdown = fmt("Retour au match dans %d s   (OK : passer)", tvAdsSecondsLeft());
    const int w = textWidthVerbatim(hintText(countdown), 10) + 12;
    DrawRectangle(320 - w / 2, 338, w, 14, Color{0, 0, 0, 150});
    drawHintCentered(countdown, 320, 340, 10, Color{230, 230, 240, 255});
    DrawRectangle(0, 356, (int)(std::min(g_adsT / TV_AD_SECONDS, 1.0f) * 640), 4, C_HI);
}

// The next spot, or the end of the break into g_adsNext.
void nextSpot() {
    ++g_adsIdx;
    g_adsT = 0;
    if (g_adsIdx < g_adsCount) {
        const int spot = g_adsSpots[std::clamp(g_adsIdx, 0, 2)];
        // Maps any spot number, negative ones too, to jingle 5, 6 or 7: spot 4 gives 6 and spot -1
        // gives 7.
        audioJingleForce(((spot % 3) + 3) % 3 + 5);
        return;
    }
    g_screen = g_adsNext;
    if (g_adsNext == SCR_TV_INTRO) audioJingle(1);
}

}  // namespace

AdTeams adTeams() {
    AdTeams out;
    const int n = (int)g_world.teams.size();
    const bool valid = g_setup.home >= 0 && g_setup.home < n && g_setup.away >= 0 && g_setup.away < n;
    if (!valid) return out;
    matchKits(g_setup, out.kits);
    out.shortName[0] = g_world.teams[g_setup.home].shortName;
    out.shortName[1] = g_world.teams[g_setup.away].shortName;
    out.homeFirstKit = g_world.teams[g_setup.home].kits[0];
    return out;
}

int tvAdsSecondsLeft() {
    const float left = (float)(g_adsCount - g_adsIdx) * TV_AD_SECONDS - g_adsT;
    // Rounds up so that 0 shows only at the end; the small allowance keeps float error from adding
    // a second, as 7.00005 shows 7 and not 8.
    return std::max(0, (int)std::ceil(left - 1e-4f));
}

void adSlogan(const std::string& brand, const std::string& slogan, Color brandColour, Color sloganColour, float t) {
    const float a = std::min(3 * t, 1.0f);
    const float full = (float)(std::min(textWidth(brand, 40), 540) + 60);
    // Opens fast and settles: at t = 1/6, a is 0.5 and the banner already has 75% of its full
    // width.
    const float w = (1 - (1 - a) * (1 - a)) * full;
    const int left = (int)(320 - w / 2);
    DrawRectangle((int)(324 - w / 2), 230, (int)w, 50, Color{0, 0, 0, 110});
    DrawRectangleGradientV(left, 226, (int)w, 50, Color{20, 20, 30, 210}, Color{0, 0, 0, 230});
    DrawRectangle(left, 226, (int)w, 2, brandColour);
    DrawRectangle(left, 274, (int)w, 2, brandColour);
    // The 80 px added to the width keep the divisor above zero while the banner is still closed,
    // and let the gleam run off the right edge before it starts again.
    const float p = std::fmod(260 * t, w + 80);
    for (int i = -40; i <= -23; ++i) {
        const float x = p + (float)i;
        if (x <= 0 || x >= w) continue;
        // Opacity peaks at 34 for i = -31 and falls by 3 a column, to 7 at i = -40, so it stays
        // positive over the band.
        DrawRectangle(left + (int)x, 228, 1, 46, Color{255, 255, 255, (unsigned char)(34 - 3 * std::abs(i + 31))});
    }
    if (a < 1)
        drawTextCentered(brand, 320, 242, 20, brandColour, true);
    else
        drawTextCentered(brand, 320, 232, 40, brandColour, true);
    if (t > 0.8f) {
        const float b = std::min((t - 0.8f) * 3, 1.0f);
        const int sw = textWidth(slogan, 10) + 16;
        DrawRectangle(320 - sw / 2, 282, sw, 14, Color{0, 0, 0, (unsigned char)(150 * b)});
        Color c = sloganColour;
        c.a = (unsigned char)(255 * b);
        drawTextCentered(slogan, 320, 284, 10, c, true);
    }
    static constexpr unsigned char VIGNETTE[6] = {60, 50, 40, 30, 20, 10};
    for (int i = 0; i < 6; ++i) {
        DrawRectangle(0, 3 * i, 640, 3, Color{0, 0, 0, VIGNETTE[i]});
        DrawRectangle(0, 357 - 3 * i, 640, 3, Color{0, 0, 0, VIGNETTE[i]});
    }
}

// A negative number, or one between the brands and NUM_BUILTIN_ADS, falls to the channel's
// promotion, so drawTvPage receives an index of 0 or more.
void drawAdSpot(int spot, float t) {
    if (spot >= 0 && spot < NUM_BRAND_SPOTS)
        drawBrandSpot(spot, t);
    else if (spot < NUM_BUILTIN_ADS)
        drawChannelPromo(t);
    else
        drawTvPage(spot - NUM_BUILTIN_ADS, t);
}

void screenTvAdsStep(float dt) {
    // The clamps come before g_adsSpots is read, so the index used below stays within 0..2
    // whatever the caller left in the globals.
    g_adsCount = std::clamp(g_adsCount, 1, 3);
    g_adsIdx = std::clamp(g_adsIdx, 0, g_adsCount - 1);
    g_adsT += dt;
    audioCrowd(false, 0);
    audioSupporters(3, 0);
    drawAdSpot(g_adsSpots[g_adsIdx], g_adsT);
    drawBreakOverlays();
    if (IN.ok || IN.back || IN.enter) {
        if (g_adsT <= TV_AD_SKIP_AFTER) return;
        // Back and Enter leave the whole break and are tested first, because Enter can raise IN.ok
        // as well and would otherwise skip a single spot.
        if (IN.back || IN.enter) {
            g_adsIdx = g_adsCount - 1;   // nextSpot steps past the last spot
            nextSpot();
        } else {
            nextSpot();
        }
        return;
    }
    if (g_adsT >= TV_AD_SECONDS || (IN.click && g_adsT > TV_AD_SKIP_AFTER)) nextSpot();
}

void screenTvAds() {
    const float frame = GetFrameTime();
    // A stall counts for at most 0.1 s, so a slow frame cannot swallow a spot; a zero frame time
    // counts as 1/60 s so the break still moves on.
    screenTvAdsStep(frame > 0 ? std::min(frame, 0.1f) : 1.0f / 60);
}
