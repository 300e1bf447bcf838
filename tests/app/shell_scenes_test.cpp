// The shell's test scenes: each scene of a screen built so far runs for 150
// frames in French and in English and leaves build/test-output/
// scene_<name>_<fr|en>.png; the English runs list every drawn text the
// catalogue left in French. The other scenes set their screen and state. The
// built-in language test through the real program passes with the shipped
// catalogues and fails without the English one.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/editors/club_editor.h"
#include "app/editors/comp_editor.h"
#include "app/editors/database.h"
#include "app/language_smoke.h"
#include "app/mode_screens/custom_comp.h"
#include "app/shell_screens.h"
#include "app/test_harness.h"
#include "audio/audio.h"
#include "platform/localization.h"
#include "tests/app/real_program.h"
#include "tests/app/shell_fixture.h"
#include "tests/support/tree_paths.h"

namespace fs = std::filesystem;

namespace {

std::set<std::string> g_untranslated;

// The English texts of the shipped catalogue.
const std::vector<std::string>& englishTexts() {
    static std::vector<std::string> texts;
    if (!texts.empty()) return texts;
    std::istringstream in(readFile(std::string(ZV_BUILD_DIR) + "/locales/en.tsv"));
    std::string line;
    while (std::getline(in, line)) {
        size_t tab = line.find('\t');
        if (line.empty() || line[0] == '#' || line[0] == '@' || tab == std::string::npos) continue;
        texts.push_back(line.substr(tab + 1));
    }
    return texts;
}

// Fitting a translation to a width measures cuts of it ending in "." (and the
// translation layer splits those at its separators); they come back unchanged
// and are English already: part of an English text, or one followed by more.
bool partOfATranslation(const std::string& piece) {
    std::string cut = piece;
    bool fitted = !cut.empty() && cut.back() == '.';
    if (fitted) cut.pop_back();
    while (!cut.empty() && (cut.back() == ' ' || cut.back() == ':')) cut.pop_back();
    if (cut.empty()) return true;
    for (const std::string& t : englishTexts())
        if (t.find(cut) != std::string::npos || (fitted && cut.starts_with(t))) return true;
    return false;
}

// A piece of text counts when it holds a word: three letters or more. Numbers,
// key letters ("A", "L2") and signs are not texts to translate.
void recordShellMiss(const std::string& piece) {
    int letters = 0;
    for (unsigned char c : piece) letters += std::isalpha(c) || c >= 0x80;
    if (letters >= 3 && !partOfATranslation(piece)) g_untranslated.insert(piece);
}

struct ShellSceneRun {
    const char* scene;
    const char* lang;
    const char* ctlRow;  // VRLX_CTL_ROW, or null
    const char* shot;    // picture name after "scene_"
};

class SceneShots : public ShellTest, public ::testing::WithParamInterface<ShellSceneRun> {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        g_aboutPage = 0;
        g_optPos = 0;
        g_ctlLW = ListW{};
        g_soundTest = SoundTestState{};
        i18n::init(std::string(ZV_BUILD_DIR) + "/locales", scratch.file("language.ini"));
        g_untranslated.clear();
    }
    void TearDown() override {
        i18n::setMissHook(nullptr);
        unsetenv("VRLX_CTL_ROW");
        i18n::init(scratch.file("none"), scratch.file("none.ini"));
        g_aboutPage = 0;
        ShellTest::TearDown();
    }
};

}  // namespace

TEST_P(SceneShots, RunsFor150FramesAndLeavesItsPicture) {
    const ShellSceneRun& run = GetParam();
    const bool english = std::string(run.lang) == "en";
    if (english) {
        ASSERT_TRUE(i18n::select("en", false));
        i18n::setMissHook(recordShellMiss);
    }
    if (run.ctlRow) {
        setenv("VRLX_CTL_ROW", run.ctlRow, 1);
    }
    appTestStart(run.scene);
    std::string name = run.scene;
    if (name == "abouttech") {
        EXPECT_EQ(g_aboutPage, 1) << "the first shot shows the second page";
    }
    int first = g_screen;
    for (int f = 0; f < 150; ++f) frame();
    EXPECT_EQ(g_screen, first) << "no input: the scene stays on its screen";
    if (name == "controls" && run.ctlRow != nullptr) {
        EXPECT_EQ(g_ctlLW.sel, 25);
        // The gamepad panel's title and body.
        EXPECT_COLOR(at(415, 150), (Color{50, 52, 60, 255})) << "the gamepad's body, not connected";
    }
    save((std::string("scene_") + run.shot + "_" + run.lang).c_str());
    if (english) {
        std::string list;
        for (const std::string& t : g_untranslated) list += "\n  \"" + t + "\"";
        EXPECT_TRUE(g_untranslated.empty()) << "drawn in French in the English run:" << list;
    }
}

const ShellSceneRun SCENE_RUNS[] = {
    {"main", "fr", nullptr, "main"},          {"main", "en", nullptr, "main"},
    {"language", "fr", nullptr, "language"},  {"language", "en", nullptr, "language"},
    {"drelvo", "fr", nullptr, "drelvo"},      {"drelvo", "en", nullptr, "drelvo"},
    {"options", "fr", nullptr, "options"},    {"options", "en", nullptr, "options"},
    {"controls", "fr", nullptr, "controls"},  {"controls", "en", nullptr, "controls"},
    {"controls", "fr", "25", "controls_pad"}, {"controls", "en", "25", "controls_pad"},
    {"help", "fr", nullptr, "help"},          {"help", "en", nullptr, "help"},
    {"about", "fr", nullptr, "about"},        {"about", "en", nullptr, "about"},
    {"aboutthanks", "fr", nullptr, "aboutthanks"}, {"aboutthanks", "en", nullptr, "aboutthanks"},
    {"abouttech", "fr", nullptr, "abouttech"},     {"abouttech", "en", nullptr, "abouttech"},
    {"soundtest", "fr", nullptr, "soundtest"},     {"soundtest", "en", nullptr, "soundtest"},
};

INSTANTIATE_TEST_SUITE_P(Shell, SceneShots, ::testing::ValuesIn(SCENE_RUNS),
                         [](const ::testing::TestParamInfo<ShellSceneRun>& info) {
                             std::string n = std::string(info.param.shot) + "_" + info.param.lang;
                             for (char& c : n)
                                 if (!std::isalnum((unsigned char)c)) c = '_';
                             return n;
                         });

// The scenes of the screens other issues build set the screen and the state
// those screens start from.
TEST_F(ShellTest, TheOtherScenesSetTheirScreenAndState) {
    struct Case {
        const char* scene;
        int screen;
    } cases[] = {
        {"pick", SCR_PICK},           {"customcomp", SCR_CUSTOM}, {"managers", SCR_MANAGERS},
        {"sponsors", SCR_SPONSORS},   {"leaguemode", SCR_LEAGUE_MODE}, {"intlopt", SCR_INTL},
        {"editmenu", SCR_EDIT_MENU},  {"editdb", SCR_EDIT_DB},    {"deptpick", SCR_DEPT_PICK},
        {"editor", SCR_CLUB_EDIT},    {"compedit", SCR_COMP_EDIT}, {"anthems", SCR_ANTHEMS},
        {"help", SCR_HELP},           {"soundtest", SCR_SOUND_TEST}, {"about", SCR_ABOUT},
    };
    for (const Case& c : cases) {
        g_screen = SCR_MAIN;
        appTestStart(c.scene);
        EXPECT_EQ(g_screen, c.screen) << c.scene;
    }
    EXPECT_EQ(g_dbFilter, "brest");
    EXPECT_EQ(g_dbTeam, -1);
    EXPECT_EQ(g_cdefPreset, 1) << "VRLX_PRESET unset";

    g_optBack = true;
    appTestStart("options");
    EXPECT_EQ(g_screen, SCR_OPTIONS);
    EXPECT_FALSE(g_optBack) << "back to the main menu";

    // "custom" appends twelve teams to what is chosen already.
    g_customSel = {99};
    appTestStart("custom");
    EXPECT_EQ(g_screen, SCR_CUSTOM);
    ASSERT_GE(g_customSel.size(), 1u);
    EXPECT_EQ(g_customSel[0], 99);
    g_customSel.clear();

    // "compedit" with a pyramid key that names none: the view and tier from the
    // parameters, no pyramid.
    setenv("VRLX_PYR", "ZZZ", 1);
    setenv("VRLX_CEMODE", "2", 1);
    appTestStart("compedit");
    EXPECT_EQ(g_cePyr, -1);
    EXPECT_EQ(g_ceMode, 2);
    EXPECT_EQ(g_ceTier, 0);
    unsetenv("VRLX_CEMODE");
    appTestStart("compedit");
    EXPECT_EQ(g_ceMode, 1) << "view 1 by default with a pyramid key";
    unsetenv("VRLX_PYR");
    appTestStart("compedit");
    EXPECT_EQ(g_ceMode, 0);
    EXPECT_EQ(g_ceTier, -1);
}

// ---------------------------------------------------------------------------
// The built-in language test through the real program
// ---------------------------------------------------------------------------
TEST_F(RealProgram, TheLanguageFlowPassesWithTheShippedCatalogues) {
    EXPECT_EQ(run("VRLX_TEST=language-flow VRLX_FRAMES=100 VRLX_EVERY=1000"), 0) << err;
    std::string result = readFile(dir.file(LANGUAGE_TEST_FILE));
    EXPECT_EQ(result.rfind("PASS ", 0), 0u) << result;
}

TEST_F(RealProgram, TheLanguageFlowFailsWithoutTheEnglishCatalogue) {
    // The program and its catalogues as run() lays them out, less en.tsv.
    fs::copy_file(std::string(ZV_BUILD_DIR) + "/zorvane", dir.file("zorvane"));
    fs::copy(std::string(ZV_BUILD_DIR) + "/locales", dir.file("locales"), fs::copy_options::recursive);
    fs::remove(dir.file("locales/en.tsv"));
    std::string cmd = "cd '" + dir.path + "' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u ZV_HEADLESS "
                      "VRLX_TEST=language-flow VRLX_FRAMES=100 ./zorvane > out.txt 2> err.txt";
    int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 9);
    std::string result = readFile(dir.file(LANGUAGE_TEST_FILE));
    EXPECT_EQ(result.rfind("FAIL ", 0), 0u) << result;
}

// Every item of the sound test reads in English: the effects, chants, tracks
// and jingles, and the anthems' credits (their titles are the anthems' own names).
TEST(SoundTestEnglish, EveryItemAndCreditIsTranslated) {
    ScratchDir scratch;
    i18n::init(std::string(ZV_BUILD_DIR) + "/locales", scratch.file("language.ini"));
    ASSERT_TRUE(i18n::select("en", false));
    g_untranslated.clear();
    i18n::setMissHook(recordShellMiss);
    for (int cat = 0; cat < 4; ++cat)
        for (int i = 0; i < audioPreviewCount(cat); ++i) (void)i18n::text(audioPreviewName(cat, i));
    for (int i = 0; i < audioPreviewCount(4); ++i) (void)i18n::text(audioAnthemListCredit(i));
    i18n::setMissHook(nullptr);
    i18n::init(scratch.file("none"), scratch.file("none.ini"));
    std::string list;
    for (const std::string& t : g_untranslated) list += "\n  \"" + t + "\"";
    EXPECT_TRUE(g_untranslated.empty()) << "left in French:" << list;
}
