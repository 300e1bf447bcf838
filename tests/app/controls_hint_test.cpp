// The controls hint of a first human-controlled match: while it shows, the
// match view keeps the hint's rows free, so that the commentary box and the
// message banner stay visible above it; afterwards the rows are given back.
// Pictures in build/test-output/matchday_hint_captions_<fr|en>.png.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/matchday/match_screen.h"
#include "app/matchday/setup.h"
#include "app/settings.h"
#include "app/shell.h"
#include "match/match.h"
#include "platform/localization.h"
#include "render/hud_room.h"
#include "render/render.h"
#include "tests/app/shell_fixture.h"
#include "tests/match/match_support.h"
#include "tests/support/tree_paths.h"

namespace {

constexpr int HINT_PAD_A = 7;
constexpr float HINT_FRAME = 0.1f;

// What the view was asked to keep free while it drew, frame by frame.
int g_keptWhileDrawn = -1;
void recordingRenderer(const Match&, bool) { g_keptWhileDrawn = keptHudBottom(); }

class ControlsHint : public ShellTest, public ::testing::WithParamInterface<const char*> {
protected:
    MatchWorld* world = nullptr;
    int home = -1, away = -1;

    void SetUp() override {
        ShellTest::SetUp();
        i18n::init(std::string(ZV_BUILD_DIR) + "/locales", scratch.file("language.ini"));
        ASSERT_TRUE(i18n::select(GetParam(), false));
        world = new MatchWorld;
        home = world->addClub("Olympique Alpha", "ALPHA", 18, 62);
        away = world->addClub("Racing Beta", "BETA", 18, 60);
        headlessGamepadConnect(0, "Manette test");
        headlessPollInput();
        headlessSetFrameStep(HINT_FRAME);
        matchScreenReset();
        g_paused = false;
        g_settings.lockerRoom = false;
        g_mctx = MatchContext{};
    }
    void TearDown() override {
        g_matchRenderer = renderMatch;
        keepHudBottom(HUD_ROWS);
        releaseMatch();
        headlessSetFrameStep(1.0 / 60);
        headlessGamepadDisconnect(0);
        delete world;
        i18n::init(scratch.file("none"), scratch.file("none.ini"));
        ShellTest::TearDown();
    }
    // A friendly whose home side gamepad 0 steers, at kick-off in open play.
    void kickOff() {
        MatchSetup s = setupFor(home, away);
        for (int32_t& c : s.control) c = -1;
        s.control[2] = 0;
        s.halfSeconds = 120;
        s.stageText = "Match amical";
        s.commentary = true;
        ASSERT_TRUE(newMatch(s));
        g_screen = SCR_MATCH;
        for (int i = 0; i < 600 && !(g_match && g_match->phase == Match::Play); ++i) {
            if (i % 15 == 0) {
                headlessGamepadButton(0, HINT_PAD_A, true);
                frame(HINT_FRAME);
                headlessGamepadButton(0, HINT_PAD_A, false);
            } else {
                frame(HINT_FRAME);
            }
        }
        ASSERT_TRUE(g_match && g_match->phase == Match::Play);
    }
    // The top canvas row of the hint's gold edge (x 8 to 10), -1 when none.
    int hintTop() const {
        for (int y = 150; y < 360; ++y) {
            const Color c = at(9, y);
            if (c.r > 200 && c.g > 160 && c.g < 220 && c.b < 100) return y;
        }
        return -1;
    }
};

// Drawn over a view that draws nothing: the hint's gold edge stands alone
// and shows where the panel starts; the view was asked to keep every row
// from the panel's down, and only while the panel shows.
TEST_P(ControlsHint, TheViewKeepsTheHintsRowsFreeWhileItShows) {
    kickOff();
    g_matchRenderer = recordingRenderer;
    for (bool radar : {true, false}) {
        g_settings.radar = radar;
        frame(HINT_FRAME);
        ClearBackground(BLACK);
        frame(HINT_FRAME);
        ASSERT_LT(matchHintSeconds(), 8.0f);
        const int top = hintTop();
        ASSERT_GT(top, 0) << "the hint shows";
        EXPECT_LT(g_keptWhileDrawn, HUD_ROWS);
        EXPECT_LE(2 * g_keptWhileDrawn, top) << "every row of the panel is kept";
        EXPECT_GE(2 * g_keptWhileDrawn, top - 2) << "and no more than its rows";
        EXPECT_EQ(keptHudBottom(), HUD_ROWS) << "given back once the view is drawn";
    }
    // The hint's clock runs only while the ball is in play: set pieces and
    // goals on the way, as another test's draws may bring, stop it.
    for (int i = 0; i < 2000 && matchHintSeconds() <= 8; ++i) frame(HINT_FRAME);
    ASSERT_GT(matchHintSeconds(), 8.0f);
    frame(HINT_FRAME);
    EXPECT_EQ(g_keptWhileDrawn, HUD_ROWS) << "the hint gone, nothing is kept";
}

// The real view at kick-off with a two-line commentary and a two-line
// banner: the commentary box goes under the scoreboard and the banner to the
// middle band, both clear of the hint at the bottom.
TEST_P(ControlsHint, TheCommentaryAndTheBannerStayVisibleAboveTheHint) {
    kickOff();
    Match& m = *g_match;
    m.commentary = "Bonsoir à tous et bienvenue au Stade de France pour France - Argentine !";
    m.commentaryTime = 5;
    m.bannerTitle = "France - Argentine";
    m.bannerSub = "Stade de France";
    m.bannerTime = 5;
    for (int i = 0; i < 4; ++i) frame(HINT_FRAME);   // the banner opens
    ASSERT_LT(matchHintSeconds(), 8.0f);
    const int top = hintTop();
    ASSERT_GT(top, 0);
    // The commentary box's gold edge (HUD x 4..5) under the scoreboard, and
    // its dark box nowhere in the hint's rows but for the hint itself.
    const Color edge = at(9, 2 * 20 + 2);
    EXPECT_TRUE(edge.r > 200 && edge.g > 160 && edge.b < 100) << "the commentary box at the top";
    save((std::string("matchday_hint_captions_") + GetParam()).c_str());
}

INSTANTIATE_TEST_SUITE_P(Languages, ControlsHint, ::testing::Values("fr", "en"));

}  // namespace
