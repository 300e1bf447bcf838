// The options, controls and help screens: moving over the board, each setting
// changed and saved, rebinding with swaps and the capture's guard, the dead
// zone, the toasts, and the ways out. Writes options.png, controls_keyboard.png,
// controls_pad.png and help.png.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "app/shell_screens.h"
#include "platform/localization.h"
#include "platform/rumble.h"
#include "render/layout_record.h"
#include "render/text.h"
#include "tests/app/shell_fixture.h"
#include "tests/support/locale_fixture.h"

namespace {

// Positions of rows in the options' navigation order.
constexpr int POS_HALF = 0, POS_RADAR = 3, POS_REFEREE = 6, POS_LANGUAGE = 8, POS_MUSIC = 10, POS_VIBRATION = 11;

// Builds the input of a single click at a point given in canvas pixels, with no other button set.
MenuInput clickAt(int x, int y) {
    MenuInput in;
    in.click = true;
    in.mouseX = (float)x;
    in.mouseY = (float)y;
    return in;
}

// Fixture that drives the screens one frame at a time. The helpers put an input in IN and call the
// screen's function; the results are read from the globals, from the settings file and from the
// drawn pixels.
class ShellScreens : public ShellTest {
protected:
    // The screens keep their selection and capture in globals that outlive a test, so they are set
    // back here. -1 in g_ctlCapture means that no row waits for a key.
    void SetUp() override {
        ShellTest::SetUp();
        g_optPos = 0;
        g_ctlLW = ListW{};
        g_ctlCapture = -1;
        g_ctlCaptureT = 0;
        g_ctlPad = 0;
        g_ctlBack = false;
        rumbleStopAll();
    }
    // Pads and rumble are global too. A pad left connected would break the test that expects a
    // missing one, so all four slots are released before the base class cleans up.
    void TearDown() override {
        for (int p = 0; p < 4; ++p) headlessGamepadDisconnect(p);
        rumbleStopAll();
        rumbleSetStrength(0.8f);
        ShellTest::TearDown();
    }
    // Runs one frame of the options. The screen is set on every call, so a test can go on after a
    // choice has led elsewhere. IN has to be filled after nextFrame() and before the screen reads
    // it.
    void options(MenuInput in) {
        nextFrame();
        g_screen = SCR_OPTIONS;
        IN = in;
        screenOptions();
    }
    // As for the options, with the frame's length as a parameter, because the capture's guard
    // counts time.
    void controls(MenuInput in, float dt = 1.0f / 60) {
        nextFrame();
        g_screen = SCR_CONTROLS;
        IN = in;
        screenControls(dt);
    }
    // The settings as the file holds them.
    Settings saved() const {
        // Reads a new Settings from disk instead of looking at g_settings, so a change that was
        // made but not written fails the check.
        Settings s;
        EXPECT_EQ(s.load(), 1) << "vorlix.ini written";
        return s;
    }
    // A capture of the selected row, past its 0.2 s guard.
    void startCapture() {
        // The row to capture must be selected beforehand. An ASSERT that fails here leaves this
        // helper only, and the calling test runs on.
        controls(with(&MenuInput::ok));
        ASSERT_EQ(g_ctlCapture, g_ctlLW.sel);
        ASSERT_TRUE(g_textMode);
        // One long frame of 0.25 s without a key passes the guard, so the next key pressed is
        // accepted.
        controls({}, 0.25f);
    }
    // The key is down for exactly one frame and released afterwards, so that it does not count as
    // held in the next one.
    void pressKey(int key) {
        headlessKeyDown(key);
        controls({});
        headlessKeyUp(key);
    }
};

}  // namespace

TEST_F(ShellScreens, OptionsSelectionWrapsBothWays) {
    // g_optLW.sel counts rows as listed, while g_optPos counts steps of the navigation order. The
    // two differ: sel 12 is Retour, but position 12 is the sound test.
    options(with(&MenuInput::up));
    EXPECT_EQ(g_optLW.sel, 12) << "up from the first row selects Retour";
    options(with(&MenuInput::down));
    EXPECT_EQ(g_optLW.sel, 0);
    EXPECT_EQ(g_screen, SCR_OPTIONS);
}

TEST_F(ShellScreens, OptionsHalfLengthWrapsBetween45And2Minutes) {
    // `half` is an index into HALF_MINUTES, not a number of minutes. 7 is the last entry, 45
    // minutes; one step on wraps to entry 0, 2 minutes, and one step back returns to 7.
    g_settings.half = 7;
    g_optPos = POS_HALF;
    options(with(&MenuInput::ok));
    EXPECT_EQ(HALF_MINUTES[g_settings.half], 2);
    options(with(&MenuInput::left));
    EXPECT_EQ(HALF_MINUTES[g_settings.half], 45);
    EXPECT_EQ(saved().half, 7);
}

TEST_F(ShellScreens, OptionsRadarTogglesAndSaves) {
    // The radar starts on. Confirm, right and left all do the same thing here: they flip the value
    // and write it to the file.
    g_optPos = POS_RADAR;
    options(with(&MenuInput::ok));
    EXPECT_FALSE(g_settings.radar);
    EXPECT_FALSE(saved().radar);
    options(with(&MenuInput::right));
    EXPECT_TRUE(saved().radar);
    options(with(&MenuInput::left));
    EXPECT_FALSE(saved().radar);
}

TEST_F(ShellScreens, OptionsVibrationCyclesAndShakesEveryConnectedPad) {
    // Pads 0 and 2 with a gap between them: the shake must reach each connected slot, not just the
    // first ones in a row.
    headlessGamepadConnect(0, "Pad A");
    headlessGamepadConnect(2, "Pad C");
    g_settings.vibration = false;
    g_optPos = POS_VIBRATION;
    struct Step {
        bool on;
        int force;
        float strength;
    };
    // One full turn from off: force 1, 2, 3, then off again. Off is a flag of its own with
    // strength 0, so the force is compared only while vibration is on.
    const Step steps[] = {{true, 1, 0.45f}, {true, 2, 0.75f}, {true, 3, 1.0f}, {false, 3, 0.0f}};
    for (int i = 0; i < 4; ++i) {
        // Ends the shake of the step before, so any vibration found below was started by this one.
        rumbleStopAll();
        options(with(i % 2 ? &MenuInput::left : &MenuInput::right));  // both directions go forward
        // The screen only asks for the shake; this update sends it to the pads, where the headless
        // layer can read it.
        rumbleUpdate(1.0f / 60);
        SCOPED_TRACE(i);
        EXPECT_EQ(saved().vibration, steps[i].on);
        if (steps[i].on) {
            EXPECT_EQ(g_settings.vibrationForce, steps[i].force);
        }
        EXPECT_FLOAT_EQ(g_rumble.strength, steps[i].strength);
        for (int pad : {0, 2}) {
            float l = 0, r = 0, s = 0;
            bool sent = headlessGamepadVibration(pad, &l, &r, &s);
            EXPECT_EQ(sent && (l > 0 || r > 0), steps[i].on) << "pad " << pad;
        }
        float l = 0, r = 0, s = 0;
        EXPECT_FALSE(headlessGamepadVibration(1, &l, &r, &s) && l > 0) << "pad 1 is not connected";
    }
}

TEST_F(ShellScreens, OptionsMenuMusicCyclesTenValuesAndLeftGoesBack) {
    // Off, but with track 3 remembered. The first step must still start at 0, all themes, and not
    // resume at 3.
    g_settings.music = false;
    g_settings.musicTrack = 3;
    g_optPos = POS_MUSIC;
    std::vector<std::pair<bool, int>> seen;
    for (int i = 0; i < 10; ++i) {
        options(with(&MenuInput::right));
        // While the music is off the track number carries no meaning, so -1 is noted in its place.
        seen.push_back({g_settings.music, g_settings.music ? g_settings.musicTrack : -1});
    }
    std::vector<std::pair<bool, int>> expected = {{true, 0}, {true, 1}, {true, 2}, {true, 3}, {true, 4},
                                                  {true, 5}, {true, 6}, {true, 7}, {true, 8}, {false, -1}};
    EXPECT_EQ(seen, expected) << "off, all themes, tracks 1..8, off";
    // From off, one step left reaches the last track, 8: the ring closes in both directions.
    options(with(&MenuInput::left));
    EXPECT_TRUE(g_settings.music);
    EXPECT_EQ(g_settings.musicTrack, 8);
    EXPECT_EQ(saved().musicTrack, 8);
}

TEST_F(ShellScreens, OptionsRefereeKitCyclesFiveColours) {
    // The shirt is an index from 0 to 4 that starts at 0. Five steps on visit 1, 2, 3, 4 and 0,
    // and one step left from 0 wraps to 4.
    g_optPos = POS_REFEREE;
    std::vector<int> seen;
    for (int i = 0; i < 5; ++i) {
        options(with(i == 0 ? &MenuInput::ok : &MenuInput::right));
        seen.push_back(g_settings.refereeShirt);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 0}));
    options(with(&MenuInput::left));
    EXPECT_EQ(saved().refereeShirt, 4);
}

TEST_F(ShellScreens, OptionsClickOnRetourLeavesAtOnceAnotherRowIsOnlySelected) {
    // The radar row is the fourth of "MATCH": x 14, y 50 + 3 * 17.
    options(clickAt(100, 106));
    // Rows are 17 pixels high, so the fourth spans y 101 to 117 and holds the click at 106. The
    // selection has moved from position 0 to 3.
    EXPECT_EQ(g_optPos, POS_RADAR);
    EXPECT_TRUE(g_settings.radar) << "a first click only selects";
    options(clickAt(100, 106));
    EXPECT_FALSE(g_settings.radar) << "a second click activates";
    EXPECT_EQ(g_screen, SCR_OPTIONS);
    // Retour was not selected before this click. Unlike the radar row it needs no second one.
    options(clickAt(320, 328));
    EXPECT_EQ(g_screen, SCR_MAIN) << "Retour acts on the first click";
}

TEST_F(ShellScreens, OptionsBackSavesAndReturnsByTheFlag) {
    for (bool hub : {true, false}) {
        // With the file gone, the saved() below can find one only if leaving the screen wrote it.
        std::remove(SETTINGS_FILE);
        g_optBack = hub;
        options(with(&MenuInput::back));
        EXPECT_EQ(g_screen, hub ? SCR_HUB : SCR_MAIN);
        // Called for the check inside it; the returned settings are not needed.
        saved();
    }
}

TEST_F(ShellScreens, OptionsOpenTheLanguageSoundTestAndControls) {
    g_optPos = POS_LANGUAGE;
    options(with(&MenuInput::right));
    EXPECT_EQ(g_screen, SCR_LANGUAGE);
    EXPECT_EQ(g_languageBack, SCR_OPTIONS);
    g_optPos = 12;  // "Tester les sons"
    options(with(&MenuInput::ok));
    EXPECT_EQ(g_screen, SCR_SOUND_TEST);
    // Leftovers of an earlier visit: a waiting capture, a way back to the match and a selection
    // far down. Opening the screen from the options must clear all three.
    g_ctlCapture = 4;
    g_ctlBack = true;
    g_ctlLW.sel = 9;
    g_optPos = 13;  // "Configurer le clavier et les manettes"
    options(with(&MenuInput::ok));
    EXPECT_EQ(g_screen, SCR_CONTROLS);
    EXPECT_EQ(g_ctlLW.sel, 0);
    EXPECT_EQ(g_ctlCapture, -1);
    EXPECT_FALSE(g_ctlBack);
    g_optPos = 14;  // "Aide des commandes"
    options(with(&MenuInput::ok));
    EXPECT_EQ(g_screen, SCR_HELP);
}

TEST_F(ShellScreens, OptionsPicture) {
    g_optPos = POS_RADAR;
    // An empty input draws the screen without changing anything. The pixel tested next lies in the
    // radar row, at y 108.
    options({});
    EXPECT_COLOR(at(200, 108), (Color{240, 200, 60, 255})) << "the selected row";
    save("options");
}

// ---------------------------------------------------------------------------
// Controls
// ---------------------------------------------------------------------------
TEST_F(ShellScreens, ControlsKeyboardPassOntoShotKeySwaps) {
    // Rows are counted through the whole controls list: 0 is the style, 21 the choice of pad, 28
    // the dead zone and 29 the reset, with the key and button actions between them.
    g_ctlLW.sel = 5;  // Clavier 1 - Passe
    startCapture();
    pressKey(KEY_C);
    EXPECT_EQ(g_ctlCapture, -1);
    EXPECT_FALSE(g_textMode);
    // By default pass is X and shot is C. Giving C to pass hands X to shot, so no key of the
    // layout serves two actions and none is left without a key.
    EXPECT_EQ(g_settings.keys[0][KA_PASS], KEY_C);
    EXPECT_EQ(g_settings.keys[0][KA_SHOT], KEY_X);
    EXPECT_EQ(saved().keys[0][KA_SHOT], KEY_X);
}

TEST_F(ShellScreens, ControlsSecondLayoutTakesAKeyOfTheFirst) {
    // The up arrow already belongs to the first layout. Swaps stay inside one layout, so the first
    // keeps the key and both layouts then share it.
    g_ctlLW.sel = 11;  // Clavier 2 - Haut
    startCapture();
    pressKey(KEY_UP);
    EXPECT_EQ(g_settings.keys[1][KA_UP], KEY_UP);
    for (int a = 0; a < KEY_ACTIONS; ++a) {
        EXPECT_EQ(g_settings.keys[0][a], DEFAULT_KEYS[0][a]) << "layout 1 untouched, action " << a;
        if (a != KA_UP) {
            EXPECT_EQ(g_settings.keys[1][a], DEFAULT_KEYS[1][a]);
        }
    }
}

TEST_F(ShellScreens, ControlsPadPassOntoStartSwapsPause) {
    headlessGamepadConnect(0, "Pad A");
    g_ctlLW.sel = 22;  // Manette 1 - Passe
    startCapture();
    // Button 15 is Start and 7 is A. Pass had A by default, so taking Start from pause passes A on
    // to it, as with the keys.
    headlessGamepadButton(0, 15, true);
    controls({});
    headlessGamepadButton(0, 15, false);
    EXPECT_EQ(g_settings.pads[0][PA_PASS], 15);
    EXPECT_EQ(g_settings.pads[0][PA_PAUSE], 7) << "pause takes A";
    EXPECT_EQ(saved().pads[0][PA_PAUSE], 7);
}

TEST_F(ShellScreens, ControlsPadRowWithoutThePadToasts) {
    // Pads count from 0 in the code and from 1 in the text, hence "Manette 2". None is connected
    // in this test, so a capture would wait for a button that cannot come.
    g_ctlPad = 1;
    g_ctlLW.sel = 23;
    controls(with(&MenuInput::ok));
    EXPECT_EQ(g_toast, "Manette 2 non détectée");
    EXPECT_GT(g_toastT, 2.0f);
    EXPECT_EQ(g_ctlCapture, -1);
}

TEST_F(ShellScreens, ControlsDeadZoneStepsAndStops) {
    g_ctlLW.sel = 28;
    // Steps of 0.05 from the default 0.35: nine reach 0.80, and the last two change nothing.
    // Unlike the lists, this value stops at its ends instead of wrapping.
    std::vector<int> seen;
    for (int i = 0; i < 11; ++i) {
        controls(with(&MenuInput::right));
        // Repeated steps of 0.05 are not exact in floating point, so the value is rounded to whole
        // hundredths before it is compared.
        seen.push_back((int)std::lround(g_settings.deadzone * 100));
    }
    EXPECT_EQ(seen, (std::vector<int>{40, 45, 50, 55, 60, 65, 70, 75, 80, 80, 80}));
    // 14 steps lead from 0.80 down to 0.10; the other six show that it stops there.
    for (int i = 0; i < 20; ++i) controls(with(&MenuInput::left));
    EXPECT_FLOAT_EQ(g_settings.deadzone, 0.10f);
    EXPECT_FLOAT_EQ(saved().deadzone, 0.10f);
}

TEST_F(ShellScreens, ControlsEscapeCancelsACaptureAndStays) {
    g_ctlLW.sel = 5;
    startCapture();
    // Escape is also the usual way out of a screen. During a capture it must end the capture
    // alone: not leave the screen, and not become the key for pass.
    pressKey(KEY_ESCAPE);
    EXPECT_EQ(g_ctlCapture, -1);
    EXPECT_EQ(g_screen, SCR_CONTROLS);
    EXPECT_EQ(g_settings.keys[0][KA_PASS], KEY_X);
    // A gamepad capture is cancelled by Escape too.
    headlessGamepadConnect(0, "Pad A");
    g_ctlLW.sel = 24;
    // The row waits for a pad button here, yet the keyboard's Escape must still end it, and pause
    // keeps its default button 15.
    startCapture();
    pressKey(KEY_ESCAPE);
    EXPECT_EQ(g_ctlCapture, -1);
    EXPECT_EQ(g_settings.pads[0][PA_PAUSE], 15);
}

TEST_F(ShellScreens, ControlsKeyWithinTheGuardIsThrownAway) {
    g_ctlLW.sel = 5;
    // Confirming the row starts the capture. Enter, which comes next, stands for a confirm key
    // that is still going down.
    controls(with(&MenuInput::ok));
    headlessKeyDown(KEY_ENTER);
    controls({}, 0.05f);
    headlessKeyUp(KEY_ENTER);
    // 0.05 + 0.2 = 0.25 s, so the guard has run out by the end of this frame. The early Enter must
    // have been dropped, not kept back and applied now.
    controls({}, 0.2f);
    EXPECT_EQ(g_ctlCapture, 5) << "still waiting";
    EXPECT_EQ(g_settings.keys[0][KA_PASS], KEY_X);
    pressKey(KEY_Q);
    EXPECT_EQ(g_settings.keys[0][KA_PASS], KEY_Q);
}

TEST_F(ShellScreens, ControlsResetRestoresTheDefaults) {
    // One change in each group the reset covers: a key, a button of the third pad, which is not
    // the one on display, and the dead zone.
    g_settings.keys[0][KA_PASS] = KEY_Q;
    g_settings.pads[2][PA_SHOT] = 1;
    g_settings.deadzone = 0.6f;
    g_ctlLW.sel = 29;
    controls(with(&MenuInput::ok));
    // A Settings that was not loaded from disk holds the built-in defaults, which gives the
    // expected button without writing its number here.
    Settings fresh;
    EXPECT_EQ(g_settings.keys[0][KA_PASS], KEY_X);
    EXPECT_EQ(g_settings.pads[2][PA_SHOT], fresh.pads[2][PA_SHOT]);
    EXPECT_FLOAT_EQ(saved().deadzone, DEFAULT_DEADZONE);
    EXPECT_EQ(g_toast, "Commandes par défaut rétablies");
}

TEST_F(ShellScreens, ControlsStyleAndPadChoiceAndTheWayBack) {
    int style = g_settings.style;
    // There are two styles, 0 and 1, so 1 - style is the other one whichever the test began with.
    // Left and confirm both switch.
    controls(with(&MenuInput::left));  // row 0
    EXPECT_EQ(saved().style, 1 - style);
    controls(with(&MenuInput::ok));
    EXPECT_EQ(g_settings.style, style);
    g_ctlLW.sel = 21;
    // From pad 0, left wraps to 3, and confirm goes forward from 3 to 0: four pads in a ring.
    controls(with(&MenuInput::left));
    EXPECT_EQ(g_ctlPad, 3);
    controls(with(&MenuInput::ok));
    EXPECT_EQ(g_ctlPad, 0);
    // The controls open from the options and from a match; g_ctlBack tells which of the two to
    // return to.
    for (bool match : {false, true}) {
        g_ctlBack = match;
        controls(with(&MenuInput::back));
        EXPECT_EQ(g_screen, match ? SCR_MATCH : SCR_OPTIONS);
    }
}

TEST_F(ShellScreens, ControlsPictures) {
    // The selected row decides the panel: a key row shows the keyboard, a pad row such as 25 the
    // gamepad.
    g_ctlLW.sel = 6;
    headlessKeyDown(KEY_C);
    controls({});
    EXPECT_COLOR(at(522, 138), C_GOOD) << "the held shot key is lit";
    // Released before the pad's picture, so the headless keyboard does not carry a held key into
    // the next frames.
    headlessKeyUp(KEY_C);
    save("controls_keyboard");
    headlessGamepadConnect(0, "Pad A");
    g_ctlLW.sel = 25;
    headlessGamepadButton(0, 7, true);
    controls({});
    controls({});
    EXPECT_COLOR(at(566, 154), WHITE) << "the held A button";
    save("controls_pad");
}

// ---------------------------------------------------------------------------
// Help
// ---------------------------------------------------------------------------
TEST_F(ShellScreens, HelpReturnsToTheOptionsOnConfirmBackOrClick) {
    // Each flag is tried alone through a pointer to its member. The mouse position set below
    // matters for the click, which may land in the middle of the page.
    for (auto flag : {&MenuInput::ok, &MenuInput::back, &MenuInput::click}) {
        nextFrame();
        g_screen = SCR_HELP;
        IN = with(flag);
        IN.mouseX = 300;
        IN.mouseY = 200;
        screenHelp();
        EXPECT_EQ(g_screen, SCR_OPTIONS);
    }
    // Moves and page keys must leave the help open, so it does not close on just any input.
    for (auto flag : {&MenuInput::up, &MenuInput::down, &MenuInput::pageDown}) {
        nextFrame();
        g_screen = SCR_HELP;
        IN = with(flag);
        screenHelp();
        EXPECT_EQ(g_screen, SCR_HELP);
    }
    save("help");
}

TEST_F(ShellScreens, HelpCutsALongTranslatedLine) {
    std::string dir = scratch.file("locales");
    std::filesystem::create_directories(dir);
    // 200 of the widest letter overrun any line of the page, so the text has to be cut.
    std::string wide(200, 'W');
    // A catalogue maps the French text to its translation, with a tab between them. The key must
    // match the help line exactly, or the French would be drawn and nothing would need cutting.
    scratch.write("locales/en.tsv", "@name\tEnglish\nPasse : changer de joueur\t" + wide + "\n");
    i18n::init(dir, scratch.file("language.ini"));
    ASSERT_TRUE(i18n::select("en", false));
    nextFrame();
    IN = {};
    screenHelp();
    // The second card's first line: x 323 + 5, y 32 + 18, cut at 295 pixels.
    auto inked = [&](int x0, int x1) {
        // Counts bright pixels, red and blue both above 200, in the ten pixel rows of that text
        // line.
        int n = 0;
        for (int y = 50; y < 60; ++y)
            for (int x = x0; x < x1; ++x) n += at(x, y).r > 200 && at(x, y).b > 200;
        return n;
    };
    // The line starts at x 328 and may take 295 pixels, so it ends by 623. Ink is expected in 560
    // to 621 and none from 624 to 639.
    EXPECT_GT(inked(560, 622), 0) << "the line runs up to its limit";
    EXPECT_EQ(inked(624, 640), 0) << "and stops there";
    // The catalogue is global. Pointing it at a folder that does not exist drops the English
    // texts, so the tests that follow see French again.
    i18n::init(scratch.file("none"), scratch.file("none.ini"));
}

// A row's value badge is cut at the separator the catalogue gives: the English
// labels write "Radar: yes" where French writes "Radar : oui".
TEST_F(ShellScreens, OptionsRowsSplitTheirValueInBothLanguages) {
    // A label without a separator is not split, and both its parts stay empty: the caller has to
    // draw the whole label itself.
    struct Case {
        const char* label;
        bool split;
        const char* name;
        const char* value;
    } cases[] = {{"Radar : oui", true, "Radar", "oui"},
                 {"Radar: yes", true, "Radar", "yes"},
                 {"Sound: no", true, "Sound", "no"},
                 {"Retour", false, "", ""},
                 {"Aide des commandes  (F12 = capture d'écran)", false, "", ""}};
    for (const Case& c : cases) {
        const RowParts p = splitRowLabel(c.label);
        EXPECT_EQ(p.split, c.split) << c.label;
        EXPECT_EQ(p.name, c.name) << c.label;
        EXPECT_EQ(p.value, c.value) << c.label;
    }
    // The program's own catalogue from the build folder, so the real translations are tested and
    // not samples.
    i18n::init(std::string(ZV_BUILD_DIR) + "/locales", scratch.file("language.ini"));
    ASSERT_TRUE(i18n::select("en", false));
    for (const char* french : {"Radar : oui", "Son : non"}) {
        // The whole label is translated first and split afterwards. Its value must then equal the
        // translation of "oui" or "non" on its own, or the badge and the plain word would
        // disagree.
        const RowParts p = splitRowLabel(i18n::text(french));
        EXPECT_TRUE(p.split) << french;
        EXPECT_EQ(p.value, std::string(french).find("oui") != std::string::npos ? i18n::text("oui") : i18n::text("non"));
    }
    i18n::init(scratch.file("none"), scratch.file("none.ini"));
}

// The keyboard panel's texts stand whole in their room, in both languages and
// both styles: none is cut, none runs past the panel or over another text.
TEST_F(ShellScreens, ControlsPanelTextsAreWhole) {
    i18n::init(std::string(ZV_BUILD_DIR) + "/locales", scratch.file("language.ini"));
    struct Case {
        const char* language;
        int style;
    };
    // Connected so that the pad's panel can show a live pad on row 23.
    headlessGamepadConnect(0, "Pad A");
    for (const Case c : {Case{"fr", 0}, Case{"fr", 1}, Case{"en", 0}, Case{"en", 1}}) {
        for (const int row : {6, 23}) {  // the keyboard's panel, the gamepad's
            SCOPED_TRACE(std::string(c.language) + " style " + std::to_string(c.style) + " row " + std::to_string(row));
            ASSERT_TRUE(i18n::select(c.language, false));
            g_settings.style = c.style;
            g_ctlLW.sel = row;
            // Recording has to start before the screen draws. The frame is copied out before
            // recording stops, and the checks work on that copy.
            layoutStart();
            controls({});
            const LayoutFrame drawn = layoutFrame();
            layoutStop();
            std::vector<LayoutText> panel;
            for (const LayoutText& t : drawn.texts)
                if (t.x >= 392 && t.y >= 34 && t.y < 304) panel.push_back(t);
            // Without this minimum a panel that drew nothing, or moved out of the region above,
            // would pass the checks below with an empty list.
            EXPECT_GE(panel.size(), 12u);
            // The rooms of the panel's texts: a key's cap, a column of actions, a pad's line.
            for (const LayoutFit& f : drawn.fits)
                for (const int room : {32, 42, 51, 61, 103}) EXPECT_NE(f.width, room) << "cut in the panel: " << f.text;
            for (size_t i = 0; i < panel.size(); ++i) {
                const LayoutText& t = panel[i];
                EXPECT_LE(t.x + t.w, 625) << t.text;
                for (size_t j = i + 1; j < panel.size(); ++j) {
                    const LayoutText& u = panel[j];
                    // Two boxes are apart when one ends before the other begins, across or down.
                    // Touching edges count as apart: a text from x 400, 50 wide, may be followed
                    // by one at 450.
                    const bool apart = t.x + t.w <= u.x || u.x + u.w <= t.x || t.y + t.h <= u.y || u.y + u.h <= t.y;
                    EXPECT_TRUE(apart) << t.text << " / " << u.text;
                }
            }
        }
    }
    i18n::init(scratch.file("none"), scratch.file("none.ini"));
}
