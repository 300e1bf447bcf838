// The language screen and the splash: pages of languages, wrapping moves, the
// choice and its preference, the splash's phases, skips and fades, and the
// way from start-up to the main menu. Writes language_fr.png, language_en.png,
// splash_logo.png and splash_warning.png.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/matchday/main_menu.h"
#include "app/openers.h"
#include "app/placeholder_screens.h"
#include "app/start_screens.h"
#include "platform/localization.h"
#include "tests/app/shell_fixture.h"
#include "tests/support/locale_fixture.h"
#include "tests/support/tree_paths.h"

namespace fs = std::filesystem;

namespace {

// Drives the language screen and the splash mostly one frame at a time, with made-up input, and
// checks the globals they change and the pixels they draw. A test first loads languages, either
// seven tiny catalogues or the shipped ones, then opens the language screen or sets the splash's
// phase and clock by hand. languageFrame() and splashFrame() call the screen functions directly,
// while frame() and tap() go through the shell. Language, splash phase and splash clock are
// global, so the teardown puts them back for the next test.
class StartScreens : public ShellTest {
protected:
    void TearDown() override {
        i18n::init(scratch.file("none"), scratch.file("none.ini"));
        g_splashPhase = SPLASH_LOGO;
        g_splashT = 0;
        ShellTest::TearDown();
    }
    // French and six catalogues in a scratch directory: seven languages.
    void sevenLanguages() {
        // Each catalogue holds nothing but its "@name" line, which is enough to be listed. French
        // needs no file and comes first, which gives the indexes the tests use: fr 0, de 1, en 2,
        // es 3, it 4, nl 5, pt 6.
        fs::create_directories(scratch.file("locales"));
        const char* names[][2] = {{"de", "Deutsch"}, {"en", "English"}, {"es", "Español"},
                                  {"it", "Italiano"}, {"nl", "Nederlands"}, {"pt", "Português"}};
        for (auto& n : names) scratch.write(std::string("locales/") + n[0] + ".tsv", std::string("@name\t") + n[1] + "\n");
        i18n::init(scratch.file("locales"), scratch.file("language.ini"));
        // A failed ASSERT leaves only this helper; the calling test would still run on.
        ASSERT_EQ(i18n::languages().size(), 7u);
    }
    // The shipped catalogues and font, as the program finds them.
    void shippedLanguages(const std::string& pref) { i18n::init(std::string(ZV_BUILD_DIR) + "/locales", pref); }
    // The language screen for one frame with this input.
    void languageFrame(MenuInput in) {
        nextFrame();
        // The screen adds its buttons to this counter, so it is cleared to make the count that of
        // a single frame.
        g_btnCount = 0;
        IN = in;
        screenLanguage();
    }
    // Language buttons drawn at rows 0..4 of the page: plain ones are a brighter
    // blue than the backdrop, highlighted ones gold.
    bool rowDrawn(int row) const { return at(182, 122 + 25 * row + 10).b > 100; }
    // Samples one point near the left end of the button, 10 pixels below its top; row 1 is read at
    // y = 122 + 25 + 10 = 157.
    bool rowHighlighted(int row) const { return goldish(at(182, 122 + 25 * row + 10)); }
    // One splash frame of dt seconds with this input.
    void splashFrame(float dt, MenuInput in = {}) {
        nextFrame();
        IN = in;
        // The shell does not fill the input here, so the combined flag is worked out by hand. Tab,
        // moves and a right click leave it false.
        IN.any = IN.ok || IN.back || IN.enter || IN.click;
        screenSplash(dt);
    }
};

}  // namespace

TEST_F(StartScreens, TheSixthOfSevenLanguagesShowsTheSecondPage) {
    sevenLanguages();
    openLanguage(SCR_SPLASH);
    EXPECT_EQ(g_languageChoice, 0) << "French is current";
    // A page holds five languages, so index 5 is the first row of the second page and index 6 the
    // second row.
    g_languageChoice = 5;
    languageFrame({});
    EXPECT_EQ(g_btnCount, 2) << "rows 5 and 6 only";
    EXPECT_TRUE(rowHighlighted(0));
    EXPECT_TRUE(rowDrawn(1));
    EXPECT_FALSE(rowHighlighted(1));
    EXPECT_FALSE(rowDrawn(2));

    g_languageChoice = 0;
    // The page follows the choice within the same frame: the button count checked below already
    // belongs to the page of index 6.
    languageFrame(with(&MenuInput::up));
    EXPECT_EQ(g_languageChoice, 6) << "up from the first wraps to the last";
    EXPECT_EQ(g_btnCount, 2) << "and shows its page";
    EXPECT_TRUE(rowHighlighted(1));
    languageFrame(with(&MenuInput::down));
    EXPECT_EQ(g_languageChoice, 0) << "down from the last wraps to the first";
    EXPECT_EQ(g_btnCount, 5);
    EXPECT_TRUE(rowHighlighted(0));
}

TEST_F(StartScreens, LeftAndRightMoveLikeUpAndDown) {
    sevenLanguages();
    openLanguage(SCR_SPLASH);
    // Each case sets its own starting index, so a wrong move in one does not shift the next. The
    // last two cover the wrap at both ends, 0 to 6 and 6 to 0.
    struct Case {
        bool MenuInput::*key;
        int from, to;
    } cases[] = {{&MenuInput::right, 0, 1}, {&MenuInput::down, 1, 2}, {&MenuInput::left, 2, 1},
                 {&MenuInput::up, 1, 0},    {&MenuInput::left, 0, 6}, {&MenuInput::right, 6, 0}};
    for (const Case& c : cases) {
        g_languageChoice = c.from;
        languageFrame(with(c.key));
        EXPECT_EQ(g_languageChoice, c.to) << "from " << c.from;
        EXPECT_EQ(g_screen, SCR_LANGUAGE) << "a move chooses nothing";
    }
}

TEST_F(StartScreens, AChoiceSavesThePreferenceAndGoesOn) {
    sevenLanguages();
    struct Case {
        const char* how;
        MenuInput in;
        int choice;
        const char* code;
    } cases[] = {{"confirm", with(&MenuInput::ok), 2, "en"}, {"Enter", with(&MenuInput::enter), 3, "es"}, {"click", {}, 0, "de"}};
    // The highlight stays on French, index 0, while the pointer is on German. The click must
    // choose the row under the pointer, not the highlighted one.
    cases[2].in.click = true;
    cases[2].in.mouseX = 320;
    cases[2].in.mouseY = 122 + 25 + 10;  // the second row: German
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        openLanguage(SCR_SPLASH);
        // Set after openLanguage(), which moves the highlight to the current language and would
        // undo it.
        g_languageChoice = c.choice;
        g_screen = SCR_LANGUAGE;
        languageFrame(c.in);
        EXPECT_EQ(i18n::language(), c.code);
        // The preference file begins with the two-letter code, so its first two bytes are enough
        // to compare.
        EXPECT_EQ(readBytes(scratch.file("language.ini")).substr(0, 2), c.code) << "saved as the preference";
        EXPECT_EQ(g_screen, SCR_SPLASH);
        EXPECT_EQ(g_toastT, 0) << "no toast";
    }
    // The last case chose German, so a fresh opening must highlight index 1.
    openLanguage(SCR_SPLASH);
    EXPECT_EQ(g_languageChoice, 1) << "the opener highlights the current language";
}

TEST_F(StartScreens, AFailedChoiceSaysSoInBothLanguages) {
    sevenLanguages();
    // The preference cannot be written: the language still changes.
    i18n::init(scratch.file("locales"), scratch.file("missing/language.ini"));
    openLanguage(SCR_SPLASH);
    g_languageChoice = 2;
    languageFrame(with(&MenuInput::ok));
    EXPECT_EQ(i18n::language(), "en");
    EXPECT_EQ(g_toast, "Langue active, préférence non enregistrée / Language active, preference not saved");
    EXPECT_FLOAT_EQ(g_toastT, 2.5f);
    EXPECT_EQ(g_screen, SCR_SPLASH);
    // A catalogue gone since the list was made: the language stays as it was.
    fs::remove(scratch.file("locales/it.tsv"));
    openLanguage(SCR_OPTIONS);
    g_languageChoice = 4;
    languageFrame(with(&MenuInput::ok));
    EXPECT_EQ(i18n::language(), "en");
    EXPECT_EQ(g_toast, "Langue indisponible / Language unavailable");
    // Even a failed choice leaves the screen, for the one given to openLanguage().
    EXPECT_EQ(g_screen, SCR_OPTIONS);
}

TEST_F(StartScreens, FromTheOptionsBackReturnsWithoutChanging) {
    sevenLanguages();
    openLanguage(SCR_OPTIONS);
    // Moves the highlight away from French, so that the check below shows that a highlight alone
    // changes no language.
    g_languageChoice = 3;
    languageFrame(with(&MenuInput::back));
    EXPECT_EQ(g_screen, SCR_OPTIONS);
    EXPECT_EQ(i18n::language(), "fr");
    openLanguage(SCR_SPLASH);
    languageFrame(with(&MenuInput::back));
    EXPECT_EQ(g_screen, SCR_LANGUAGE) << "at start there is no way back";
}

TEST_F(StartScreens, TheLanguageScreenInFrenchAndInEnglish) {
    shippedLanguages(scratch.file("language.ini"));
    openLanguage(SCR_SPLASH);
    g_screen = SCR_LANGUAGE;
    frame();
    save("language_fr");
    EXPECT_TRUE(rowHighlighted(0)) << "Français";
    EXPECT_TRUE(rowDrawn(1));
    // A single point could fall between two letters, so one gold hit among three points across the
    // title is enough.
    EXPECT_TRUE(goldish(at(320 - 10, 58 + 8)) || goldish(at(320, 58 + 8)) || goldish(at(320 + 10, 58 + 8)))
        << "the product name";
    EXPECT_COLOR(at(560, 8), (Color{200, 30, 40, 255})) << "the badge, no back button";
    ASSERT_TRUE(i18n::select("en", false));
    openLanguage(SCR_SPLASH);
    frame();
    save("language_en");
    EXPECT_TRUE(rowHighlighted(1)) << "English";
    EXPECT_FALSE(rowHighlighted(0));
    // Reloading the catalogues forgets protected texts; the opener registers
    // the screen's own again, so no part of them is translated.
    const char* keys = "Flèches / Arrows - Entrée / Enter - Souris / Mouse - Manette / Gamepad";
    // English is active at this point, so getting the key back unchanged shows that the text is
    // protected.
    EXPECT_EQ(i18n::text(keys), keys);
}

// The inputs are tried at 0.2 s and some again at 0.6 s, to show that the answer does not depend
// on how far the phase has run. A skip from the logo leads to the warning, not straight to the
// menu.
TEST_F(StartScreens, OnlyConfirmBackClickOrEnterSkipASplashPhase) {
    struct Case {
        const char* what;
        bool MenuInput::*key;
        float at;
        bool skips;
    } cases[] = {
        {"confirm", &MenuInput::ok, 0.2f, true},     {"back", &MenuInput::back, 0.2f, true},
        {"click", &MenuInput::click, 0.2f, true},    {"Enter", &MenuInput::enter, 0.2f, true},
        {"Tab", &MenuInput::tab, 0.2f, false},       {"a move", &MenuInput::down, 0.2f, false},
        {"confirm later", &MenuInput::ok, 0.6f, true}, {"Tab later", &MenuInput::tab, 0.6f, false},
        {"a right click", &MenuInput::rightClick, 0.6f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_screen = SCR_SPLASH;
        g_splashPhase = SPLASH_LOGO;
        g_splashT = c.at;
        splashFrame(0.01f, with(c.key));
        EXPECT_EQ(g_splashPhase, c.skips ? SPLASH_WARNING : SPLASH_LOGO);
    }
}

TEST_F(StartScreens, SkippingTheLogoStartsTheWarningAtNoOpacity) {
    g_screen = SCR_SPLASH;
    g_splashPhase = SPLASH_LOGO;
    // Well into the logo phase on purpose: if the clock were carried over into the warning, the
    // page would appear at once instead of black.
    g_splashT = 0.98f;
    splashFrame(0.02f, with(&MenuInput::ok));
    EXPECT_EQ(g_splashPhase, SPLASH_WARNING);
    EXPECT_EQ(g_splashT, 0);
    EXPECT_EQ(count(0, 0, 640, 360, BLACK), 640 * 360) << "the warning fades in from nothing";
    // A quarter of a second is half of the fade, so some pixels of the text area must no longer be
    // black.
    splashFrame(0.25f);
    EXPECT_LT(count(0, 100, 640, 230, BLACK), 640 * 130) << "half faded in";
    // Skipping the warning page leads to the main menu, drawn from the next frame.
    g_titleVar = 4;
    g_titleT = 3;
    splashFrame(0.01f, with(&MenuInput::click));
    EXPECT_EQ(g_screen, SCR_MAIN);
    EXPECT_EQ(g_titleVar, -1) << "the menu's title scene starts afresh";
    EXPECT_EQ(g_titleT, 0);
    // The splash plays once: shown again, it goes straight to the menu.
    g_screen = SCR_SPLASH;
    splashFrame(0.01f);
    EXPECT_EQ(g_screen, SCR_MAIN);
}

TEST_F(StartScreens, TheLogoFadesAndItsSparkleFlashesAround1_05Seconds) {
    shippedLanguages(scratch.file("language.ini"));
    const Color cream{255, 244, 213, 255};
    struct Case {
        float t;
        bool sparkle;
    } cases[] = {{0.6f, false}, {0.9f, true}, {1.2f, true}, {1.5f, false}};
    for (const Case& c : cases) {
        g_splashPhase = SPLASH_LOGO;
        // splashFrame() moves the clock on by 0.01 s before drawing, so starting that much earlier
        // draws the picture at exactly c.t.
        g_splashT = c.t - 0.01f;
        splashFrame(0.01f);
        EXPECT_EQ(at(381, 93).g > 60, c.sparkle) << c.t << ": the sparkle's arm over the controller's dark edge";
    }
    g_splashT = 1.04f;
    splashFrame(0.01f);
    EXPECT_COLOR(at(375, 89), cream) << "brightest at 1.05 s";
    EXPECT_COLOR(at(370, 94), cream);
    EXPECT_COLOR(at(320, 70), (Color{15, 17, 28, 255})) << "the plate";
    EXPECT_COLOR(at(169, 120), (Color{255, 203, 100, 255})) << "a cable's plug";
    EXPECT_COLOR(at(200, 188), cream) << "D: top rows cream";
    EXPECT_COLOR(at(200, 230), (Color{255, 203, 100, 255})) << "D: lower rows yellow";
    save("splash_logo");
    // Fades: nothing at the start, full at mid-phase, nothing at the end.
    g_splashT = 0;
    // A step of zero draws the picture at the time just set, without moving the clock.
    splashFrame(0);
    EXPECT_EQ(count(0, 0, 640, 360, BLACK), 640 * 360);
    g_splashT = 2.59f;
    splashFrame(0.0f);
    // The area is 250 by 60 pixels, and fewer than 15000 black ones mean that something of the
    // logo is still visible just before the phase ends.
    EXPECT_LT(count(200, 180, 450, 240, BLACK), 250 * 60) << "still a trace at 2.59 s";
}

TEST_F(StartScreens, TheWarningPage) {
    shippedLanguages(scratch.file("language.ini"));
    g_splashPhase = SPLASH_WARNING;
    // With the step of 0.01 s the page is drawn at 3 s, long after its fade-in.
    g_splashT = 2.99f;
    splashFrame(0.01f);
    save("splash_warning");
    // The page is black, so any pixel of another colour in the band counts as text.
    auto inkOnRows = [&](int y0, int y1) { return count(0, y0, 640, y1, BLACK) < 640 * (y1 - y0); };
    EXPECT_TRUE(inkOnRows(112, 122)) << "AVERTISSEMENT";
    for (int i : {0, 1, 3, 4}) {
        EXPECT_TRUE(inkOnRows(136 + 16 * i, 146 + 16 * i)) << "line " << i;
    }
    EXPECT_FALSE(inkOnRows(136 + 32, 146 + 32)) << "the empty line";
    EXPECT_TRUE(inkOnRows(344, 354)) << "how to skip";
}

TEST_F(StartScreens, WithoutInputTheSplashLasts8_6SecondsThenTheMainMenu) {
    openLanguage(SCR_SPLASH);
    ASSERT_EQ(g_screen, SCR_LANGUAGE);
    g_splashPhase = SPLASH_LOGO;
    g_splashT = 0;
    // Enter confirms the highlighted language, which opens the splash through the shell as at a
    // real start.
    tap(KEY_ENTER);
    EXPECT_EQ(g_screen, SCR_SPLASH) << "the language chosen, on to the splash";
    const float dt = 1.0f / 60;
    int frames = 0;
    g_placeholderLast = PlaceholderCall{};
    // The limit of 1000 frames, nearly 17 s, ends the loop if the splash never finishes.
    while (g_screen == SCR_SPLASH && frames < 1000) {
        frame(dt);
        ++frames;
        // Frame 100 is about 1.7 s and frame 200 about 3.3 s, so the change from logo to warning
        // has to fall between them.
        if (frames == 100) {
            EXPECT_EQ(g_splashPhase, SPLASH_LOGO);
        }
        if (frames == 200) {
            EXPECT_EQ(g_splashPhase, SPLASH_WARNING);
        }
    }
    // 8.6 s is 516 frames at 60 per second; the tolerance allows two frames either way for
    // rounding in the summed clock.
    EXPECT_NEAR(frames * dt, 8.6, 2.5 * dt);
    EXPECT_EQ(g_screen, SCR_MAIN);
    // The loop ends on the frame that switches screens, and the menu is first drawn on the one
    // after, so one more is needed before its clock can run.
    frame(dt);
    EXPECT_GT(g_titleT, 0) << "the main menu is drawn next (its title clock runs)";
}
