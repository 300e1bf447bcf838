// Placeholders of the television screens (see
// app/media/tv_screens.h): titled cards with the routing of the real screens.
#include <string>

#include "app/matchday/broadcast.h"
#include "app/matchday/launch.h"
#include "app/matchday/post_record.h"
#include "app/matchday/setup.h"
#include "app/matchday/tunnel.h"
#include "app/matchday/tv_ads.h"
#include "app/media/tv_screens.h"
#include "app/screen_frame.h"
#include "app/shell.h"
#include "platform/raylib/raylib.h"
#include "render/text.h"
#include "world/text.h"

// Shows the television introduction and the studio as titled cards and chooses the screen that
// comes after them. Both add dt to a running timer, draw their card and hand over once
// TV_CARD_SECONDS is reached or a key or click skips it. The introduction leads to the studio or
// the tunnel as g_setup asks; the studio leads on by g_studioPhase. Timers of the studio and the
// tunnel are zeroed by whoever opens them.
float g_tvIntroT = 0;

namespace {

// A card on the channel's colours with a title and a line under it.
void drawCard(const std::string& title, const std::string& line) {
    ClearBackground(Color{14, 18, 40, 255});
    DrawRectangleGradientV(0, 120, 640, 120, Color{130, 16, 28, 255}, Color{60, 8, 16, 255});
    DrawRectangle(0, 118, 640, 2, Color{240, 200, 60, 255});
    DrawRectangle(0, 240, 640, 2, Color{240, 200, 60, 255});
    drawTextCentered(title, 320, 150, 20, WHITE, true);
    drawTextCentered(line, 320, 190, 10, C_TXT, false);
    const float clock = static_cast<float>(GetTime());
    tvLogo(10, 8, g_tv.channel, clock);
    tvLive(630, 12, clock, "EN DIRECT");
    drawFooter("OK : passer");
}

bool skipped() { return IN.ok || IN.enter || IN.click || IN.back; }

void openTunnel() {
    g_tunT = 0;
    g_screen = SCR_TUNNEL;
}

}  // namespace

void screenTvIntro(float dt) {
    g_tvIntroT += dt;
    drawCard("Présentation du match", g_setup.stageText);
    if (g_tvIntroT >= TV_CARD_SECONDS || skipped()) {
        if (g_setup.studio) {
            g_studioPhase = 0;
            // A time left from an earlier visit could already be past TV_CARD_SECONDS and close
            // the card on its first frame.
            g_studioT = 0;
            g_screen = SCR_STUDIO;
        } else {
            openTunnel();
        }
    }
}

void screenStudio(float dt) {
    g_studioT += dt;
    static const char* const TITLES[3] = {"Le studio avant le match", "Le studio à la mi-temps", "Le studio après le match"};
    // Clamped to 0..2 because it indexes TITLES: a phase of 5 is treated as 2.
    const int phase = g_studioPhase < 0 ? 0 : g_studioPhase > 2 ? 2 : g_studioPhase;
    drawCard(TITLES[phase], g_setup.stageText);
    if (g_studioT < TV_CARD_SECONDS && !skipped()) return;
    if (phase == 0) {
        openTunnel();
        return;
    }
    g_screen = SCR_MATCH;
    // Comes after the switch to the match, so a screen set in there is not overwritten here.
    if (phase == 2) finishMatchToResult();
}
