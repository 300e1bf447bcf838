// The confirm dialog and the toast, run through the shell's frame with
// injected keys and clicks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/localization.h"
#include "render/text.h"
#include "tests/app/shell_fixture.h"
#include "tests/support/tree_paths.h"

namespace {

class Dialog : public ShellTest {
protected:
    std::vector<std::string> ran;  // actions run, in order
    void SetUp() override {
        ShellTest::SetUp();
        g_screens[12] = ScreenEntry{"fixture", [] {}, nullptr, true, true};
        g_screen = 12;
        frame();
    }
    void ask(bool backOnlyCloses = false) {
        askConfirm("Abandonner la partie ?", [this] { ran.push_back("first"); }, "Oui", "Non",
                   [this] { ran.push_back("second"); });
        g_confirm.backOnlyCloses = backOnlyCloses;
    }
    // Frames of about 1/60 s until the guard is over.
    void waitGuard() {
        for (int i = 0; i < 25; ++i) frame();
    }
    void click(float x, float y) {
        headlessMouseMove(x, y);
        headlessMouseButton(MOUSE_BUTTON_LEFT, true);
        frame();
        headlessMouseButton(MOUSE_BUTTON_LEFT, false);
        frame();
    }
    // Rows of the canvas between y0 and y1 holding text-coloured pixels in the panel.
    bool inkOnRows(int y0, int y1) const {
        for (int y = y0; y < y1; ++y)
            for (int x = 110; x < 530; ++x)
                if (sameColor(at(x, y), C_TXT)) return true;
        return false;
    }
};

}  // namespace

TEST_F(Dialog, EnterWithinTheGuardIsIgnoredThenChoosesTheSecondButton) {
    ask();
    EXPECT_FLOAT_EQ(g_confirmT, 0.35f);
    EXPECT_EQ(g_confirm.choice, 1);
    tap(KEY_ENTER);
    frame();
    EXPECT_TRUE(g_confirm.active);
    EXPECT_TRUE(ran.empty());
    click(240, 209);  // a click on the first button within the guard
    EXPECT_TRUE(ran.empty());
    waitGuard();
    tap(KEY_ENTER);
    EXPECT_FALSE(g_confirm.active);
    EXPECT_EQ(ran, (std::vector<std::string>{"second"}));
}

TEST_F(Dialog, EscapeChoosesTheSecondButtonUnlessBackOnlyCloses) {
    struct Case {
        bool backOnlyCloses;
        std::vector<std::string> ran;
    } cases[] = {{false, {"second"}}, {true, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.backOnlyCloses);
        ran.clear();
        ask(c.backOnlyCloses);
        waitGuard();
        tap(KEY_ESCAPE);
        EXPECT_FALSE(g_confirm.active);
        EXPECT_EQ(ran, c.ran);
    }
}

TEST_F(Dialog, LeftThreeTimesHighlightsTheOtherButton) {
    ask();
    waitGuard();
    for (int i = 0; i < 3; ++i) tap(KEY_LEFT);
    EXPECT_EQ(g_confirm.choice, 0);
    tap(KEY_ENTER);
    EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
}

TEST_F(Dialog, AClickChoosesItsButtonAndAnEmptyActionJustCloses) {
    ask();
    waitGuard();
    click(240, 209);
    EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
    askConfirm("Continuer ?", {}, "Oui", "Non", {});
    waitGuard();
    click(400, 209);
    EXPECT_FALSE(g_confirm.active);
}

TEST_F(Dialog, AnActionThatAsksAgainLeavesTheNewDialogOpen) {
    askConfirm("Supprimer la sauvegarde ?",
               [] { askConfirm("Vraiment ?", {}, "Oui", "Non", {}); }, "Oui", "Non", {});
    waitGuard();
    tap(KEY_LEFT);
    tap(KEY_ENTER);
    EXPECT_TRUE(g_confirm.active);
    EXPECT_EQ(g_confirm.message, "Vraiment ?");
    EXPECT_FLOAT_EQ(g_confirmT, 0.35f);
}

TEST_F(Dialog, TheGamepadAnswersWithConfirmBackAndTheDirectionsNotActivation) {
    headlessGamepadConnect(0, "Manette test");
    ask();
    waitGuard();
    frame();
    headlessGamepadButton(0, 5, true);  // Y focuses the next button: the dialog's are the last two
    frame();
    headlessGamepadButton(0, 5, false);
    headlessGamepadButton(0, 8, true);  // X would activate it, but not while the dialog is open
    frame();
    headlessGamepadButton(0, 8, false);
    frame();
    EXPECT_TRUE(g_confirm.active);
    EXPECT_TRUE(ran.empty());
    auto pressB = [this] {
        headlessGamepadButton(0, 6, true);
        frame();
        headlessGamepadButton(0, 6, false);
        frame();
    };
    pressB();  // the first back drops the focus
    EXPECT_EQ(g_btnFocus, -1);
    EXPECT_TRUE(g_confirm.active);
    pressB();  // the second chooses the second button
    EXPECT_EQ(ran, (std::vector<std::string>{"second"}));
    headlessGamepadDisconnect(0);
}

TEST_F(Dialog, ThreeLinesOfMessageAt145And157And169) {
    askConfirm("Une question assez longue pour tenir sur trois lignes dans la boîte de dialogue, car elle "
               "explique en détail ce qui va se passer quand le joueur aura choisi de continuer ou non.",
               {}, "Continuer", "Annuler", {});
    // Drawn over the main menu, with the interface font shipped beside the program.
    i18n::init(std::string(ZV_BUILD_DIR) + "/locales", scratch.file("language.ini"));
    g_screen = SCR_MAIN;
    frame();
    save("shell_dialog");
    i18n::init(scratch.file("none"), scratch.file("none.ini"));
    EXPECT_TRUE(inkOnRows(145, 155));
    EXPECT_TRUE(inkOnRows(157, 167));
    EXPECT_TRUE(inkOnRows(169, 179));
    EXPECT_FALSE(inkOnRows(181, 200)) << "no fourth line";
    EXPECT_FALSE(inkOnRows(136, 144));
    EXPECT_COLOR(at(100, 135), (Color{240, 200, 60, 255}));  // the panel's outline
    EXPECT_EQ(g_btnCountPrev, 2) << "the dialog's two buttons count for the focus (the menu draws none)";
}

// A label wider than the usual 140-pixel button widens it outward instead of
// being cut; short labels keep the usual buttons.
TEST_F(Dialog, ALongLabelWidensItsButtonInsteadOfBeingCut) {
    i18n::init(std::string(ZV_BUILD_DIR) + "/locales", scratch.file("language.ini"));
    auto rightmostInk = [this] {
        int last = -1;
        for (int y = 203; y < 215; ++y)
            for (int x = 330; x < 540; ++x)
                if (sameColor(at(x, y), C_TXT)) last = std::max(last, x);
        return last;
    };
    askConfirm("Type de match amical :", {}, "Match complet", "Séance de tirs au but directe", {});
    g_confirm.choice = 0;  // the long label drawn in the text colour
    frame();
    save("shell_dialog_long_label");
    int longInk = rightmostInk();
    EXPECT_GT(longInk, 470) << "the label runs past where the usual button ends";
    EXPECT_LT(longInk, 530) << "and stays inside the widened button";

    askConfirm("Abandonner la partie ?", {}, "Oui", "Non", {});
    g_confirm.choice = 0;
    frame();
    EXPECT_FALSE(sameColor(at(475, 208), at(331, 208))) << "a short label keeps the 140-pixel button";
    i18n::init(scratch.file("none"), scratch.file("none.ini"));
}

TEST_F(Dialog, TheScreenUnderneathGetsNoInputButTheMousePosition) {
    static MenuInput seen;
    g_screens[12] = ScreenEntry{"fixture", [] { seen = IN; }, nullptr, true, true};
    ask();
    waitGuard();
    headlessMouseMove(50, 60);
    headlessKeyDown(KEY_DOWN);
    frame();
    headlessKeyUp(KEY_DOWN);
    EXPECT_FALSE(seen.down);
    EXPECT_FALSE(seen.moved);
    EXPECT_EQ(seen.mouseX, 50);
    EXPECT_EQ(seen.mouseY, 60);
    EXPECT_EQ(g_confirm.choice, 0) << "the dialog got the key";
}

TEST_F(Dialog, AToastOf2Point5SecondsLastsAbout150Frames) {
    g_toast = "Partie enregistrée";
    g_toastT = 2.5f;
    const Color grey{90, 90, 90, 255};
    int shown = 0;
    for (int i = 0; i < 200; ++i) {
        ClearBackground(grey);
        frame();
        if (!sameColor(at(320, 321), grey)) ++shown;
    }
    EXPECT_GE(shown, 150);
    EXPECT_LE(shown, 151);
    EXPECT_LE(g_toastT, 0);
}

// The toast keeps clear of the buttons the frame drew: on its usual row when
// none lies there, else on the nearest row that covers none.
TEST_F(Dialog, AToastTakesTheNearestRowThatCoversNoButton) {
    EXPECT_EQ(toastTop(270, 100, {}), TOAST_Y);
    EXPECT_EQ(toastTop(270, 100, {{8, 326, 150, 16}}), TOAST_Y) << "a button beside the toast";
    EXPECT_EQ(toastTop(270, 100, {{0, 312, 640, 20}}), 296) << "a row of buttons: just above it";
    EXPECT_EQ(toastTop(270, 100, {{260, 318, 100, 6}}), 324) << "a low button: just below it";

    // Through the frame: a screen's button at the toast's usual place stays uncovered.
    g_screens[12] = ScreenEntry{"fixture", [] { button(250, 318, 140, 16, "Valider", false, true); }, nullptr,
                                true, true};
    g_screen = 12;
    g_toast = "Liste validée";
    g_toastT = 2.5f;
    frame();
    ASSERT_EQ(frameButtons().size(), 1u);
    const Color body = at(320, 326);
    EXPECT_GT(body.b, 60) << "the button's blue, not the toast's black";
}
