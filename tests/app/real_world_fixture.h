// Shell tests on the real world: the world, the career and the generator are
// kept and given back, the build's catalogues are loaded (French current),
// and the hub's state is forgotten at the end.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/career_screens/hub.h"
#include "platform/localization.h"
#include "tests/app/shell_fixture.h"
#include "tests/support/tree_paths.h"
#include "tests/support/world_fixture.h"
#include "world/rng.h"

// Whether the shell shows the career hub (or the draw that opens over it).
inline bool atHub() { return g_screen == SCR_HUB || g_screen == SCR_DRAW; }

class RealWorldShellTest : public ShellTest {
protected:
    WorldFixture world;
    Rng savedRng = g_rng;

    void SetUp() override {
        ShellTest::SetUp();
        i18n::init(std::string(ZV_BUILD_DIR) + "/locales", scratch.file("language.ini"));
    }
    void TearDown() override {
        i18n::setMissHook(nullptr);
        i18n::init(scratch.file("none"), scratch.file("none.ini"));
        g_pending = {-1, -1};
        g_needAdvance = false;
        g_hubNotice.clear();
        g_hubNoticeShown.clear();
        g_hubCategory = 0;
        g_hubMenu = ListW{};
        resetHub();
        g_rng = savedRng;
        ShellTest::TearDown();
    }
    // A left click at canvas (x, y), then a frame with the button up.
    void click(float x, float y) {
        headlessMouseMove(x, y);
        frame();
        headlessMouseButton(MOUSE_BUTTON_LEFT, true);
        frame();
        headlessMouseButton(MOUSE_BUTTON_LEFT, false);
        frame();
    }
};
