// The main menu by injected input through the shell's frame: submenus and
// Back, the friendly dialog, quitting, the support page, the title variant
// forced by VRLX_TITLE, and the four title scenes as pictures
// (build/test-output/menu_title_*.png).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sstream>

#include "app/matchday/friendly_vs.h"
#include "app/matchday/main_menu.h"
#include "app/matchday/setup_screen.h"
#include "editor/edit_lines.h"
#include "platform/localization.h"
#include "render/layout_record.h"
#include "tests/app/shell_fixture.h"
#include "tests/support/golden.h"
#include "tests/support/tree_paths.h"
#include "tests/support/world_fixture.h"
#include "world/world.h"

namespace {

class MainMenuTest : public ShellTest {
protected:
    WorldFixture world;

    void SetUp() override {
        ShellTest::SetUp();
        g_world.build();
        unsetenv("VRLX_TITLE");
        g_mainSub = 0;
        g_mainLW = ListW{};
        g_titleVar = 0;
        g_titleT = 0;
        g_friendlyHome = g_friendlyAway = -1;
    }
    void TearDown() override {
        unsetenv("VRLX_TITLE");
        g_screen = SCR_MAIN;
        g_mainSub = 0;
        g_mainLW = ListW{};
        ShellTest::TearDown();
    }
    // Moves the highlight down n rows and activates the row.
    void choose(int rowsDown) {
        for (int i = 0; i < rowsDown; ++i) tap(KEY_DOWN);
        tap(KEY_ENTER);
    }
    // Lets the confirm dialog's guard run out.
    void waitGuard() {
        for (int i = 0; i < 30; ++i) frame();
    }
};

TEST_F(MainMenuTest, BackAndSubmenus) {
    frame();
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_MAIN) << "Back at the root does nothing";
    EXPECT_EQ(g_mainSub, 0);

    choose(6);  // "Éditeur  >"
    EXPECT_EQ(g_mainSub, 4);
    EXPECT_EQ(g_mainLW.sel, 0) << "a submenu opens on its first row";
    tap(KEY_DOWN);
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_mainSub, 0);
    EXPECT_EQ(g_mainLW.sel, 6) << "Back returns to the row that opened the submenu";

    // A submenu entered from another highlighted row still opens on its first row.
    choose(0);  // row 6 again
    EXPECT_EQ(g_mainSub, 4);
    EXPECT_EQ(g_mainLW.sel, 0);

    // Back and an activation in one frame only return.
    headlessKeyDown(KEY_ESCAPE);
    tap(KEY_ENTER);
    headlessKeyUp(KEY_ESCAPE);
    EXPECT_EQ(g_mainSub, 0);
    EXPECT_EQ(g_screen, SCR_MAIN);

    // "< Retour" returns to the row that opened it, as Back does.
    g_mainLW = ListW{};
    choose(3);  // "Carrière  >"
    EXPECT_EQ(g_mainSub, 3);
    choose(6);  // "< Retour"
    EXPECT_EQ(g_mainSub, 0);
    EXPECT_EQ(g_mainLW.sel, 3);
}

TEST_F(MainMenuTest, FriendlyDialog) {
    frame();
    choose(0);
    ASSERT_TRUE(g_confirm.active);
    EXPECT_EQ(g_confirm.choice, 0);
    waitGuard();
    tap(KEY_ESCAPE);
    EXPECT_FALSE(g_confirm.active);
    EXPECT_EQ(g_screen, SCR_MAIN) << "Back in the dialog starts nothing";

    g_frEnd = 3;
    tap(KEY_ENTER);
    waitGuard();
    tap(KEY_ENTER);
    EXPECT_EQ(g_screen, SCR_FRIENDLY_VS);
    EXPECT_EQ(g_frEnd, 0);
    EXPECT_GE(g_friendlyHome, 0);
    EXPECT_GE(g_friendlyAway, 0);

    g_screen = SCR_MAIN;
    frame();
    tap(KEY_ENTER);
    waitGuard();
    tap(KEY_RIGHT);
    tap(KEY_ENTER);
    EXPECT_EQ(g_screen, SCR_FRIENDLY_VS);
    EXPECT_EQ(g_frEnd, 5) << "the second button is the direct shoot-out";
}

TEST_F(MainMenuTest, QuitSupportAndModes) {
    frame();
    choose(10);  // support row
    EXPECT_STREQ(headlessLastOpenedUrl(), SUPPORT_URL);
    EXPECT_EQ(g_toast, std::string("Navigateur indisponible : ouvrez ") + SUPPORT_URL)
        << "no browser started: the address instead of thanks";
    EXPECT_GE(g_toastT, 5.0f);
    {
        // The address reads in English too, and stays as it is.
        i18n::init(std::string(ZV_BUILD_DIR) + "/locales", scratch.file("language.ini"));
        ASSERT_TRUE(i18n::select("en", false));
        EXPECT_EQ(i18n::text(g_toast), std::string("No browser available: open ") + SUPPORT_URL);
        i18n::init(scratch.file("none"), scratch.file("none.ini"));
    }
    headlessSetUrlOpener(true);
    tap(KEY_ENTER);
    headlessSetUrlOpener(false);
    EXPECT_EQ(g_toast, "Merci pour votre soutien !");
    EXPECT_FLOAT_EQ(g_toastT, TOAST_SECONDS - 1.0f / 60);
    EXPECT_FALSE(g_quit);
    choose(1);  // "Quitter"
    EXPECT_TRUE(g_quit);

    struct Case {
        int sub, row, screen;
    };
    const Case cases[] = {
        {0, 4, SCR_CUSTOM}, {0, 5, SCR_PICK},  {0, 7, SCR_OPTIONS},      {0, 8, SCR_SLOTS},
        {0, 9, SCR_ABOUT},  {1, 0, SCR_LEAGUE_MODE}, {2, 0, SCR_INTL}, {2, 2, SCR_LEGENDS},
        {3, 0, SCR_PICK},   {3, 4, SCR_LIFE_NEW}, {3, 3, SCR_SPORTING_NEW}, {4, 0, SCR_EDIT_MENU},
    };
    for (const Case& c : cases) {
        g_screen = SCR_MAIN;
        g_mainSub = c.sub;
        g_mainLW = ListW{};
        g_confirm = Confirm{};
        frame();
        choose(c.row);
        EXPECT_EQ(g_screen, c.screen) << "submenu " << c.sub << " row " << c.row;
    }
}

// The notice of the lines the start skipped or changed counts the lines,
// names up to two files and counts more.
TEST(EditLinesNotice, CountsTheLinesAndNamesTheFiles) {
    struct Case {
        EditLinesTally tally;
        const char* notice;
    } cases[] = {
        {{1, {"clubs_perso.txt"}},
         "Fichiers d'édition : 1 ligne ignorée ou corrigée (clubs_perso.txt) – détail dans la sortie d'erreur"},
        {{3, {"competitions_perso.txt", "staff_perso.txt"}},
         "Fichiers d'édition : 3 lignes ignorées ou corrigées (competitions_perso.txt, staff_perso.txt) – détail "
         "dans la sortie d'erreur"},
        {{5, {"clubs_perso.txt", "staff_perso.txt", "sponsors.txt"}},
         "Fichiers d'édition : 5 lignes ignorées ou corrigées (3 fichiers) – détail dans la sortie d'erreur"},
    };
    for (const Case& c : cases) EXPECT_EQ(editLinesNotice(c.tally), c.notice);
}

TEST_F(MainMenuTest, TitleVariantFromEnvironment) {
    const struct {
        const char* text;
        int variant;
    } cases[] = {{"6", 2}, {"x", 0}, {"-1", 3}, {"3", 3}, {"", 0}, {"2x", 0}, {"99999999999", 0}};
    for (const auto& c : cases) EXPECT_EQ(titleVariantFromText(c.text), c.variant) << c.text;

    setenv("VRLX_TITLE", "6", 1);
    g_titleVar = -1;
    frame();
    EXPECT_EQ(g_titleVar, 2);
    setenv("VRLX_TITLE", "x", 1);
    g_titleVar = -1;
    frame();
    EXPECT_EQ(g_titleVar, 0);
}

TEST_F(MainMenuTest, TitleScenePictures) {
    const Color sky[4] = {{10, 16, 36, 255}, {70, 140, 230, 255}, {60, 30, 90, 255}, {16, 20, 34, 255}};
    const Color grass[4] = {{34, 102, 34, 255}, {34, 102, 34, 255}, {52, 96, 34, 255}, {34, 102, 34, 255}};
    for (int v = 0; v < 4; ++v) {
        g_titleVar = v;
        g_titleT = 0.5f;
        frame();
        save(("menu_title_" + std::to_string(v)).c_str());
        // The sky's top row, clear of the stars, clouds and logo: the gradient
        // samples its first row at the pixel's centre, one step in 240 below SK.
        const Color top = at(200, 0);
        auto near = [](int a, int b) { return std::abs(a - b) <= 1; };
        EXPECT_TRUE(near(top.r, sky[v].r) && near(top.g, sky[v].g) && near(top.b, sky[v].b))
            << "variant " << v << ": " << (int)top.r << "," << (int)top.g << "," << (int)top.b;
        // A dark grass band below the menu panels, away from the runners and the cones.
        int n = 0;
        for (int x = 344; x < 352; ++x)
            for (int y = 337; y < 340; ++y) {
                const Color c = at(x, y);
                n += c.r == grass[v].r && c.g == grass[v].g && c.b == grass[v].b;
            }
        EXPECT_GT(n, 12) << "variant " << v;
    }
}

// The advertising boards scroll where no title is: as they pass, no text of
// the logo, the menu's panels or the boards lies over another, in French and
// in English, at the root and in a submenu.
TEST_F(MainMenuTest, TheBoardsPassWhereNoTitleIs) {
    auto meet = [](const LayoutText& a, const LayoutText& b) {
        const int w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
        const int h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
        return w >= 2 && h >= 2;
    };
    for (const char* lang : {"fr", "en"}) {
        if (std::string(lang) == "en") {
            i18n::init(std::string(ZV_BUILD_DIR) + "/locales", scratch.file("language.ini"));
            ASSERT_TRUE(i18n::select("en", false));
        }
        for (int sub : {0, 4}) {
            g_mainSub = sub;
            g_mainLW = ListW{};
            for (int f = 0; f < 330; f += 10) {  // the boards scroll a whole board's width
                g_titleT = f / 60.0f;
                layoutStart();
                frame();
                const std::vector<LayoutText> texts = layoutFrame().texts;
                layoutStop();
                for (size_t i = 0; i < texts.size(); ++i)
                    for (size_t j = i + 1; j < texts.size(); ++j) {
                        if (texts[i].text == texts[j].text) continue;  // the logo's layers
                        EXPECT_FALSE(meet(texts[i], texts[j]))
                            << lang << " frame " << f << ": " << texts[i].text << " over " << texts[j].text;
                    }
            }
        }
    }
    i18n::init(scratch.file("none"), scratch.file("none.ini"));
}

// The title scene frame by frame, pinned: a digest of the whole picture (the
// menu over it, but for the corner with the build number) after the first,
// second, 45th and 90th frames of each variant, the first one again after the
// others, as tests/app/expected/title_scene_frames.txt states.
TEST_F(MainMenuTest, TitleSceneFramesLookAsTheyDid) {
    auto digest = [] {
        int w = 0, h = 0;
        const Color* px = headlessBackBuffer(&w, &h);
        uint64_t d = 1469598103934665603ull;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (x >= w * 3 / 4 && y >= h * 17 / 18) continue;
                const Color c = px[y * w + x];
                for (unsigned char b : {c.r, c.g, c.b, c.a}) d = (d ^ b) * 1099511628211ull;
            }
        return d;
    };
    std::ostringstream out;
    for (int v : {1, 0, 3, 2, 1}) {
        g_titleVar = v;
        g_titleT = 0;
        for (int f = 1; f <= 90; ++f) {
            frame();
            if (f == 1 || f == 2 || f == 45 || f == 90)
                out << "variant " << v << " frame " << f << " " << std::hex << digest() << std::dec << "\n";
        }
    }
    expectGolden("app/expected/title_scene_frames.txt", out.str());
}

}  // namespace
