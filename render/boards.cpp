// The fourth official's two boards as television panels in the live view: the
// substitution panel (numbers leaving and entering, with both names) at the
// top right, and the added-time panel, a small picture of the fourth official
// raising the electronic board, on the side of the screen away from the ball.
// Both slide in and out on the timers the match starts; HUD units.
#include <algorithm>
#include <cmath>

#include "render/overlays.h"
#include "world/text.h"

float subPanelEase(float t) { return std::min(3 * t, 1.0f) * std::min(3 * (3.4f - t), 1.0f); }

int addedPanelX(const MatchView& v, float t) {
    const float k = std::min(3 * (5 - t), 1.0f) * std::min(3 * t, 1.0f);
    const int d = (int)((1 - k) * 110);
    const int bx = pitchPx(v.m.ballPos.x) - v.camX;
    return bx < 161 ? 230 + d : 6 - d;
}

bool addedDigitsRed(float t) { return (int)((5 - t) * 3) % 2 != 0; }

void drawSubstitutionPanel(const MatchView& v) {
    const Match& m = v.m;
    const float t = m.boardTime;
    if (!(t > 0)) return;
    const float k = subPanelEase(t);
    const int s = (int)((1 - k) * 80);
    DrawRectangle(184, 30 - s, 128, 56, Color{0, 0, 0, (unsigned char)(int)(150 * k)});
    DrawRectangle(188, 34 - s, 120, 30, Color{15, 15, 15, 255});
    DrawRectangleLines(188, 34 - s, 120, 30, Color{200, 200, 200, 255});
    drawTextCentered(fmt("%d", m.boardOutNumber), 218, 38 - s, 20, Color{255, 60, 50, 255}, false);
    drawTextCentered(fmt("%d", m.boardInNumber), 278, 38 - s, 20, Color{70, 255, 90, 255}, false);
    DrawTriangle(Vector2{244, (float)(44 - s)}, Vector2{244, (float)(54 - s)}, Vector2{252, (float)(49 - s)},
                 Color{240, 200, 60, 255});
    drawTextInWidth("- " + m.boardOutName, 188, 66 - s, 120, 10, Color{255, 140, 130, 255});
    drawTextInWidth("+ " + m.boardInName, 188, 76 - s, 120, 10, Color{140, 255, 150, 255});
    DrawRectangle(184, 30 - s, 3, 56, sidePrimary(m, m.boardTeam));
}

void drawAddedTimePanel(const MatchView& v) {
    const Match& m = v.m;
    const float t = m.addedBoardTime;
    if (!(t > 0)) return;
    const float time = (float)v.nowSec;
    const int X = addedPanelX(v, t);
    DrawRectangle(X + 2, 26, 88, 70, Color{0, 0, 0, 120});
    DrawRectangle(X - 2, 22, 88, 58, Color{230, 230, 240, 255});
    DrawRectangleGradientV(X, 24, 84, 54, Color{40, 46, 70, 255}, Color{20, 24, 40, 255});
    fxCrowd(X, 26, 84, 22, sidePrimary(m, 0), sidePrimary(m, 1), time, 0.2f, 9, 3);
    DrawRectangle(X, 48, 84, 6, Color{60, 64, 76, 255});
    DrawRectangle(X, 54, 84, 24, Color{46, 128, 56, 255});
    DrawRectangle(X, 54, 84, 1, Color{230, 240, 230, 255});

    // The fourth official, both arms up, facing the viewer.
    drawPlayerSprite(X + 42, 76, refereeKit(m.setup.refereeKit), 1, 0, 0, 0, 5, false, 0, 3);

    // The board over his head, bobbing.
    const int b = (int)std::sin(3 * time);
    DrawRectangle(X + 20, b + 27, 46, 22, Color{0, 0, 0, 120});
    DrawRectangle(X + 19, b + 26, 46, 22, Color{14, 14, 18, 255});
    DrawRectangleLines(X + 19, b + 26, 46, 22, Color{200, 200, 210, 255});
    for (int i = 0; i <= 20; ++i) DrawRectangle(X + 21 + 2 * i, b + 28, 1, 18, Color{30, 30, 36, 255});
    const Color digits = addedDigitsRed(t) ? Color{255, 70, 60, 255} : Color{80, 255, 90, 255};
    drawTextCentered(fmt("+%d", m.addedShown), X + 42, b + 27, 20, digits, false);

    DrawRectangle(X - 2, 80, 88, 12, Color{190, 30, 40, 255});
    drawTextInWidth(fmt("TEMPS ADDITIONNEL : %d MIN", m.addedShown), X, 82, 86, 5, WHITE);
    if ((int)(2 * time) % 2 != 0) DrawCircle(X + 81, 86, 2, WHITE);
}
