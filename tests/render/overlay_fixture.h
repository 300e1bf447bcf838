// Shared fixture of the overlays' tests: the match view's fixture with the
// overlays drawn alone in HUD units (two canvas pixels a unit) and read back
// unit by unit, and the overlays' own state set back around each test.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <string>

#include "match_view_fixture.h"
#include "render/overlays.h"

// Every player with a squad place at his place in the team's shape, on the
// pitch, standing and facing the goal his side attacks first.
inline void inTeamShape(Match& m) {
    for (int i = 0; i < NUM_SLOTS; ++i) {
        MPlayer& p = m.players[i];
        if (p.squadIndex < 0) continue;
        m.formationTarget(i, p.pos);
        p.onPitch = true;
        p.action = 0;
        p.vel = V2{};
        p.facing = V2{0, p.team == 0 ? 1.0f : -1.0f};
    }
}

class OverlayTest : public MatchViewTest {
protected:
    ScoreFlash savedFlash = g_scoreFlash;
    BannerOpening savedBanner = g_bannerOpening;
    static constexpr uint32_t HOME_SHIRT = 0xC81E1E, HOME_SECOND = 0xFFFFFF;
    static constexpr uint32_t AWAY_SHIRT = 0x1E3CC8, AWAY_SECOND = 0xFFE000;

    void SetUp() override {
        MatchViewTest::SetUp();
        g_scoreFlash = ScoreFlash{};
        g_bannerOpening = BannerOpening{};
        m.kits[0] = makeKit(HOME_SHIRT, HOME_SECOND, 0xFFFFFF, 0xC81E1E, 0);
        m.kits[1] = makeKit(AWAY_SHIRT, AWAY_SECOND, 0x1E3CC8, 0x1E3CC8, 0);
        m.keeperColour[0] = 0x20E020;
        m.keeperColour[1] = 0xE0E020;
        m.ballOwner = -1;
        for (int& c : m.controlled) c = -1;
        m.bannerTime = 0;
        m.commentaryTime = 0;
    }
    void TearDown() override {
        g_scoreFlash = savedFlash;
        g_bannerOpening = savedBanner;
        MatchViewTest::TearDown();
    }
    // Draws one overlay in HUD units over a cleared canvas.
    template <class F>
    void hud(F draw) {
        clear();
        rlPushMatrix();
        rlScalef(2, 2, 1);
        draw();
        rlPopMatrix();
    }
    // The canvas pixel of a HUD unit (its top-left pixel).
    Color unit(int x, int y) const { return at(2 * x, 2 * y); }
    // The inked part (any colour but black, whatever the alpha: a translucent
    // black shadow leaves none) of a rectangle of HUD units, in HUD units.
    Box hudBox(int x0, int y0, int x1, int y1) const {
        Box b;
        for (int y = 2 * y0; y < 2 * y1; ++y)
            for (int x = 2 * x0; x < 2 * x1; ++x) {
                const Color c = at(x, y);
                if (c.r == 0 && c.g == 0 && c.b == 0) continue;
                b.x0 = std::min(b.x0, x / 2);
                b.y0 = std::min(b.y0, y / 2);
                b.x1 = std::max(b.x1, x / 2);
                b.y1 = std::max(b.y1, y / 2);
            }
        return b;
    }
    // Pixels within 12 of a colour in each of red, green and blue.
    int hudNear(int x0, int y0, int x1, int y1, Color c) const {
        int n = 0;
        for (int y = 2 * y0; y < 2 * y1; ++y)
            for (int x = 2 * x0; x < 2 * x1; ++x) {
                const Color p = at(x, y);
                n += std::abs(p.r - c.r) <= 12 && std::abs(p.g - c.g) <= 12 && std::abs(p.b - c.b) <= 12;
            }
        return n;
    }
    // Pixels of an exact colour inside a rectangle of HUD units.
    int hudCount(int x0, int y0, int x1, int y1, Color c) const { return count(2 * x0, 2 * y0, 2 * x1, 2 * y1, c); }
    MatchView view(double nowSec = 0.25, float dt = 1.0f / 60) {
        MatchView v = makeMatchView(m, nowSec, dt, false);
        v.camX = 0;
        v.camY = 0;
        return v;
    }
};
