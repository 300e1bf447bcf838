// Shared fixture of the match view's tests: a headless canvas and a match
// between two hand-made clubs, with the renderer's own state (pitch slots,
// board adverts, assistants) set back to a fresh start around each test.
#pragma once

#include <string>
#include <vector>

#include "render/match_view.h"
#include "render_fixture.h"
#include "tests/match/match_support.h"

// The renderer's own state set back to a fresh start (no ground painted, no
// board adverts, no sponsor hook, assistants at their spots) for one test,
// and the board adverts given back after it.
struct FreshRenderer {
    std::vector<std::string> savedAds = g_boardAds;
    uint32_t savedAdsVer = g_boardAdsVer;
    FreshRenderer() {
        g_boardAds.clear();
        g_sponsorImagePath = nullptr;
        g_assist = AssistantRuns{};
        releasePitchTextures();
    }
    ~FreshRenderer() {
        releasePitchTextures();
        g_boardAds = savedAds;
        g_boardAdsVer = savedAdsVer;
        g_sponsorImagePath = nullptr;
    }
    FreshRenderer(const FreshRenderer&) = delete;
    FreshRenderer& operator=(const FreshRenderer&) = delete;
};

class MatchViewTest : public RenderCanvas {
protected:
    MatchWorld world;
    FreshRenderer renderer;
    int home = -1, away = -1;
    Match m;

    void SetUp() override {
        RenderCanvas::SetUp();
        home = world.addClub("Rouges", "ROU", 16);
        away = world.addClub("Bleus", "BLE", 16);
        MatchSetup s = setupFor(home, away);
        s.control[0] = -1;
        ASSERT_TRUE(initSeeded(m, s, 5));
        m.serial = 1;
        m.ceremony = false;
        m.phase = Match::Play;
        m.zoom = 1;
    }
    // The frame's values with the camera at the texture's corner, so that a
    // pitch pixel drawn without a transform is the canvas pixel of the same
    // coordinates.
    MatchView cornerView(double nowSec = 0.25) {
        MatchView v = makeMatchView(m, nowSec, 1.0f / 60, false);
        v.camX = 0;
        v.camY = 0;
        return v;
    }
    // The same, with the camera placed so that pitch pixel (px, py) is drawn at
    // canvas pixel (320, 180).
    MatchView viewCentredOn(int px, int py, double nowSec = 0.25) {
        MatchView v = makeMatchView(m, nowSec, 1.0f / 60, false);
        v.camX = px - 320;
        v.camY = py - 180;
        return v;
    }
    // Every player off the pitch, so that a test draws only what it places.
    void emptyPitch() {
        for (MPlayer& p : m.players) p.onPitch = false;
    }
};
