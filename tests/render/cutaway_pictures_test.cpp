// Pictures of the cut-aways, the boards and the fight panel over France
// against Argentina, written to build/test-output/ for a reviewer:
// cutaway_<n>.png for VRLX_SCENE 0 to 10, 15 and -1, cutaway_card_*.png,
// boards_*.png and fight_panel.png, each also in English (_en). Each is
// checked for what must be on it.
#include <cstdlib>
#include <filesystem>

#include "overlay_fixture.h"
#include "tests/support/locale_fixture.h"
#include "tests/support/tree_paths.h"
#include "world/world.h"

namespace {

class CutAwayPictures : public RenderCanvas {
protected:
    WorldFixture guard;
    FreshRenderer renderer;
    Match m;
    ScoreFlash savedFlash = g_scoreFlash;
    BannerOpening savedBanner = g_bannerOpening;
    CutAwayState savedCut = g_cutAway;
    std::string dir;

    void SetUp() override {
        RenderCanvas::SetUp();
        g_world.build();
        SetRandomSeed(43);
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::string root = std::string(ZV_BUILD_DIR) + "/test-output/locales/CutAwayPictures." + info->name();
        std::filesystem::remove_all(root);
        dir = root + "/locales";
        std::filesystem::create_directories(dir);
        std::filesystem::copy_file(std::string(ZV_SOURCE_DIR) + "/runtime/locales/en.tsv", dir + "/en.tsv");
        std::filesystem::copy_file(DEJAVU_SANS, dir + "/font.ttf");
        i18n::init(dir, root + "/language.ini");
        g_scoreFlash = ScoreFlash{};
        g_bannerOpening = BannerOpening{};
        g_cutAway = CutAwayState{};
        unsetenv("VRLX_SCENE");
        unsetenv("VRLX_FANSEED");

        MatchSetup s = setupFor(World::nationIndex("FRA"), World::nationIndex("ARG"));
        s.control[0] = 0;
        s.stadium = "Stade de France";
        s.televised = true;
        ASSERT_TRUE(initSeeded(m, s, 43));
        m.serial = 43;
        m.ceremony = false;
        m.phase = Match::Stoppage;
        m.zoom = 1;
        m.camera = V2{34, 52.5f};
        m.bannerTime = 0;
        m.commentaryTime = 0;
        m.ballOwner = -1;
        m.clock = 31;
        m.score[0] = 1;
        inTeamShape(m);
        m.refPos = V2{30, 50};
    }
    void TearDown() override {
        unsetenv("VRLX_SCENE");
        unsetenv("VRLX_FANSEED");
        renderShutdown();
        i18n::init(dir + "/none", dir + "/none.ini");
        g_scoreFlash = savedFlash;
        g_bannerOpening = savedBanner;
        g_cutAway = savedCut;
        RenderCanvas::TearDown();
    }
    int hudCount(int x0, int y0, int x1, int y1, Color c) const { return count(2 * x0, 2 * y0, 2 * x1, 2 * y1, c); }
    // Pixels of a rectangle of HUD units that the predicate takes.
    template <class P>
    int hudWhere(int x0, int y0, int x1, int y1, P take) const {
        int n = 0;
        for (int y = 2 * y0; y < 2 * y1; ++y)
            for (int x = 2 * x0; x < 2 * x1; ++x) n += take(at(x, y));
        return n;
    }
    static bool light(Color c) { return c.r > 200 && c.g > 200 && c.b > 200; }
    // The card, also under the camera flash.
    static bool yellowCard(Color c) { return c.r > 240 && c.g > 200 && c.b < 90; }
    static bool redCard(Color c) { return c.r > 220 && c.g < 90 && c.b < 90; }
    // The frame in French, then in English (name_en); the checks look at the French one.
    void shoot(const std::string& name) {
        for (const char* lang : {"en", "fr"}) {
            ASSERT_TRUE(i18n::select(lang, false)) << i18n::lastError();
            clear();
            renderMatch(m, false);
            save((std::string(lang) == "fr" ? name : name + "_en").c_str());
        }
    }
};

TEST_F(CutAwayPictures, EveryForcedScene) {
    for (int n : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, -1}) {
        const std::string value = std::to_string(n);
        setenv("VRLX_SCENE", value.c_str(), 1);
        shoot("cutaway_" + value);
        const int kind = ((n % 11) + 11) % 11;
        const int H = kind >= 9 ? 58 : 46, W = kind >= 9 ? 92 : 76;
        EXPECT_EQ(g_cutAway.kind, kind) << n;
        EXPECT_COLOR(at(4, 40), (Color{230, 230, 240, 255})) << "fully in: the frame's left edge, " << n;
        EXPECT_GT(hudCount(2, H + 24, W + 6, H + 34, Color{190, 30, 40, 255}), 200) << "the label bar, " << n;
        EXPECT_GT(hudWhere(6, H + 25, W, H + 32, light), 10) << "the label, " << n;
    }
}

TEST_F(CutAwayPictures, CardsBoardsAndFight) {
    // A second yellow for an Argentine player, first the yellow then the red.
    m.refCardSlot = 15;
    m.refCardColour = 2;
    m.refCardSecondYellow = true;
    m.refCardTime = 3.0f;
    shoot("cutaway_card_second_yellow");
    EXPECT_GT(hudWhere(83, 20, 93, 36, yellowCard), 100);
    m.refCardTime = 1.0f;
    shoot("cutaway_card_red");
    EXPECT_GT(hudWhere(83, 20, 93, 36, redCard), 100);
    // The French keeper booked.
    m.refCardSlot = 0;
    m.refCardColour = 1;
    m.refCardSecondYellow = false;
    m.players[0].isKeeper = true;
    shoot("cutaway_card_keeper");
    EXPECT_GT(hudCount(10, 60, 40, 82, Color{48, 160, 80, 255}), 200);
    m.refCardTime = 0;

    // A change for Argentina and four minutes of added time, the ball on the left.
    m.phase = Match::Play;
    m.boardTime = 2;
    m.boardTeam = 1;
    m.boardOutNumber = 9;
    m.boardInNumber = 19;
    m.boardOutName = m.playerName(20);
    m.boardInName = "Remplaçant";
    m.addedShown = 4;
    m.addedAnnounced = true;
    m.addedBoardTime = 2.6f;
    m.ballPos = V2{12, 60};
    m.clock = 45.2f;
    shoot("boards_sub_and_added_right");
    EXPECT_GT(hudCount(189, 35, 228, 63, Color{15, 15, 15, 255}), 500) << "the substitution board";
    EXPECT_GT(hudCount(228, 80, 318, 92, Color{190, 30, 40, 255}), 500) << "the added-time caption on the right";
    m.boardTime = 0;
    m.ballPos = V2{60, 60};
    shoot("boards_added_left");
    EXPECT_GT(hudCount(4, 80, 94, 92, Color{190, 30, 40, 255}), 500) << "the added-time caption on the left";
    m.addedBoardTime = 0;

    // The fighting mini-game: the French fighter hurt and hitting back high.
    m.fighterA = 5;
    m.fighterB = 16;
    m.duel = true;
    m.fightTimer = 99;
    m.fightWordSeed = 0.4f;
    m.duelHealth[0] = 22;
    m.duelHealth[1] = 64;
    m.duelGuard[0] = 1;
    m.duelGuard[1] = 2;
    m.duelStrikeTime[0] = 0.2f;
    m.duelFlash[1] = 0.15f;
    shoot("fight_panel");
    EXPECT_GT(hudCount(35, 20, 285, 140, Color{255, 80, 60, 255}), 300) << "the ring";
}

}  // namespace
