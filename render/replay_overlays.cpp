// What a replay adds to the recorded frames: the blinking "REPLAY" corner,
// the fade back to the live match and, when the replay reviews an offside
// call, the freeze frame with its two lines and its verdict.
#include <algorithm>
#include <cmath>

#include "render/overlays.h"
#include "world/text.h"

std::string offsideVerdict(float d) {
    std::string text;
    if (std::fabs(d) < 0.01f) text = "à la limite";
    else if (d > 0) text = fmt("hors-jeu de %.2f m", std::fabs(d));
    else text = fmt("en jeu de %.2f m : l'assistant s'est trompé", std::fabs(d));
    std::replace(text.begin(), text.end(), '.', ',');   // the French decimal comma
    return text;
}

void drawReplayIndicator(const MatchView& v) {
    if (!v.inReplay || (int)(2 * v.nowSec) % 2 == 0) return;
    const int y = broadcasterTagShown(v.m) ? 18 : 4;
    DrawRectangle(272, y - 1, 45, 12, Color{0, 0, 0, 140});
    drawTextPx("REPLAY", 277, y + 1, 10, Color{0, 0, 0, 204});
    drawTextPx("REPLAY", 276, y, 10, Color{255, 80, 80, 255});
}

void drawReturnFade(const MatchView& v) {
    const Match& m = v.m;
    const float f = m.replayDone;
    if (!v.inReplay || m.offsideReplay || !(f > 0)) return;
    DrawRectangle(0, 0, 320, 180, Color{0, 0, 0, (unsigned char)(int)std::min(f / 1.1f * 200, 200.0f)});
    if (f < 0.8f) {
        drawTextCentered("RETOUR AU DIRECT", 161, 86, 10, Color{0, 0, 0, 176}, false);
        drawTextCentered("RETOUR AU DIRECT", 160, 85, 10, Color{255, 255, 255, 220}, false);
    }
}

void drawOffsideFreeze(const MatchView& v) {
    const Match& m = v.m;
    if (!v.inReplay || !m.offsideReplay) return;
    const bool frozen = m.replayCursor == m.offsideFrame;
    if (frozen || (int)(4 * v.nowSec) % 2 != 0) {
        // The lines are placed in view units (pitch pixels from the camera),
        // which are HUD units times the zoom.
        const float z = v.viewZoom;
        auto hud = [z](float viewUnits) { return (int)std::lround(viewUnits * z); };
        const int x = hud(60.0f - v.camX), w = hud(340);
        const int yDef = hud((float)(pitchPx(m.offsideLineY) - v.camY));
        const int yAtt = hud((float)(pitchPx(m.offsideManY) - v.camY));
        if (std::abs(yDef - yAtt) >= 2) {
            const int top = std::min(yDef, yAtt) + 1;
            DrawRectangle(x, top, w, std::abs(yDef - yAtt) - 1, Color{255, 230, 60, 40});
        }
        DrawRectangle(x, yDef, w, 1, Color{255, 60, 60, 230});
        DrawRectangle(x, yAtt, w, 1, Color{255, 230, 60, 230});
    }
    DrawRectangle(4, 140, 190, 26, Color{8, 12, 30, 220});
    DrawRectangle(4, 140, 2, 26, Color{255, 60, 60, 255});
    drawTextPx(frozen ? "ARRÊT SUR IMAGE" : "RALENTI - HORS-JEU", 9, 141, 10, Color{255, 225, 90, 255});
    drawTextInWidth(offsideVerdict(m.offsideReplayMargin), 9, 154, 182, 5, WHITE);
    drawTextPx("Rouge : avant-dernier défenseur   Jaune : attaquant", 9, 160, 5, Color{200, 210, 230, 255});
}
