// The fight panel: while the fighting mini-game runs, a boxing ring fills the
// middle of the screen with both fighters facing each other, their health
// bars, names and guards, a star and a cartoon word on each hit, dizzy stars
// over a fighter low on health, and the line that explains the keys. Drawn
// from the match's fight record; HUD units.
#include <algorithm>
#include <cmath>

#include "render/overlays.h"

const char* const POW[3] = {"PAF !", "BAM !", "POW !"};

bool fightPanelShown(const Match& m) {
    return m.duel && m.fightTimer > 0 && validSlot(m.fighterA) && validSlot(m.fighterB);
}

const char* fightWord(const Match& m, int fighter) {
    const int slot = fighter == 0 ? m.fighterA : m.fighterB;
    return POW[wrapIndex((int)(3 * m.fightWordSeed) + slot, 3)];
}

Color healthBarColour(float h) {
    if (h > 0.5f) return Color{90, 220, 90, 255};
    if (h > 0.25f) return Color{240, 200, 60, 255};
    return Color{240, 60, 50, 255};
}

int healthBarWidth(float h) { return (int)(h * 100); }

namespace {

// One fighter: i 0 (A, on the left) or 1 (B).
void drawFighter(const Match& m, int i, float time) {
    const int slot = i == 0 ? m.fighterA : m.fighterB;
    const MPlayer& p = m.players[slot];
    const int side = p.team & 1;
    const Player* sq = m.squadPlayer(slot);
    const int skin = sq ? sq->skin : 0, hair = sq ? sq->hair : 0;
    const bool hit = m.duelFlash[i] > 0;

    DrawEllipse(i == 0 ? 135 : 185, 132, 14, 3, Color{0, 0, 0, 90});
    int x = m.duelStrikeTime[i] != 0 ? (i == 0 ? 142 : 178) : (i == 0 ? 135 : 185);
    if (hit) x += (int)(40 * time) % 2 != 0 ? 2 : -2;
    const int y = 132 + (int)(std::sin(6 * time + i) * 1.5f);
    const int pose = m.duelStrikeTime[i] > 0 ? 6 : m.duelGuard[i] != 0 ? 5 : 0;
    drawPlayerSprite(x, y, m.kits[side], skin, hair, i == 0 ? 2 : 3, 0, pose, p.isKeeper,
                     (uint32_t)m.keeperColour[side], 4);

    if (hit) {
        DrawPoly(Vector2{i == 0 ? 139.0f : 181.0f, 92}, 8, 10, 200 * time, Color{255, 230, 80, 230});
        drawTextPx(fightWord(m, i), i == 0 ? 125 : 167, 70, 10, WHITE);
    }

    const float h = std::max(m.duelHealth[i], 0.0f) / 100;
    if (h < 0.3f) {
        for (float a : {4 * time, 4 * time + 2.1f, 4 * time + 4.2f})
            DrawRectangle((int)(std::cos(a) * 9) + (i == 0 ? 134 : 184), (int)(2 * std::sin(a)) + 78, 3, 3,
                          Color{255, 230, 60, 255});
    }
    const int bx = i == 0 ? 43 : 177;
    const int w = healthBarWidth(h);
    DrawRectangle(bx - 1, 61, 102, 9, Color{0, 0, 0, 220});
    DrawRectangle(bx, 62, w, 7, healthBarColour(h));
    DrawRectangle(bx, 62, w, 2, Color{255, 255, 255, 80});

    drawTextInWidth(m.playerName(slot), bx, 72, 100, 10, WHITE);
    const int guard = m.duelGuard[i];
    if (guard == 1 || guard == 2)
        drawTextPx(guard == 1 ? "garde haute" : "garde basse", bx, 82, 10, Color{170, 185, 220, 255});
}

}  // namespace

void drawFightPanel(const MatchView& v) {
    const Match& m = v.m;
    if (!fightPanelShown(m)) return;
    const float time = (float)v.nowSec;
    DrawRectangle(38, 23, 250, 120, Color{0, 0, 0, 130});
    DrawRectangleGradientV(35, 20, 250, 120, Color{40, 14, 14, 245}, Color{16, 6, 10, 245});
    fxCrowd(37, 32, 246, 26, sidePrimary(m, 0), sidePrimary(m, 1), time, 0.3f, 77, 3);
    DrawRectangle(37, 32, 246, 26, Color{0, 0, 0, 90});
    DrawRectangle(41, 114, 238, 22, Color{60, 120, 60, 255});
    for (int y : {66, 76, 86}) DrawRectangle(41, y, 238, 1, Color{230, 60, 50, 180});
    DrawRectangleLines(35, 20, 250, 120, Color{255, 80, 60, 255});

    DrawRectangle(126, 16, 68, 13, Color{200, 30, 30, 255});
    drawTextCentered("BAGARRE !", 160, 17, 10, WHITE, false);

    drawFighter(m, 0, time);
    drawFighter(m, 1, time);

    const char* keys = "Passe : coup haut  Tir : coup bas  Haut/Bas : garde";
    const int w = textWidth(keys, 10);
    DrawRectangle(156 - w / 2, 143, w + 8, 12, Color{0, 0, 0, 170});
    drawTextPx(keys, 160 - w / 2, 144, 10, WHITE);
}
