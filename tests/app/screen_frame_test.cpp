// The screen frame: the title bar with its title, music toggle and back button
// or badge; the footer's pad hint; the team row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/screen_frame.h"
#include "platform/input.h"
#include "platform/localization.h"
#include "render/text.h"
#include "render/text_verbatim.h"
#include "tests/support/tree_paths.h"
#include "tests/app/shell_fixture.h"
#include "tests/support/world_fixture.h"

namespace {

// Records the back input a framed screen received.
bool s_back = false;
void framedScreen() {
    drawBackground("Titre");
    s_back = IN.back;
    drawFooter("Aide");
}

class ScreenFrame : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        s_back = false;
    }
    // A framed fixture screen in a row, keeping the row's back-button flag.
    void install(int screen) {
        g_screens[screen] = ScreenEntry{"fixture", framedScreen, nullptr, g_screens[screen].backButton, true};
    }
    // Draws on a fresh frame with the mouse at (x, y), clicking or not.
    void drawWithMouse(float x, float y, bool click, const std::string& title = "Titre") {
        nextFrame();
        IN = MenuInput{};
        IN.mouseX = x;
        IN.mouseY = y;
        IN.click = IN.any = click;
        drawBackground(title);
    }
    // The leftmost column of the gold hint in the footer, -1 without one.
    int hintLeft() const {
        for (int x = 300; x < 640; ++x)
            for (int y = 348; y < 360; ++y)
                if (goldish(at(x, y))) return x;
        return -1;
    }
};

}  // namespace

TEST_F(ScreenFrame, ATitleTooWideIsCutWithAFullStopWithinItsWidth) {
    // One word too wide for the bar even at the smaller sizes: nothing else fits.
    std::string title(80, 'M');
    drawWithMouse(0, 0, false, title);
    int right = -1;
    for (int x = 0; x < 640; ++x)
        for (int y = 0; y < 26; ++y)
            if (goldish(at(x, y))) right = x;
    EXPECT_GT(right, 470) << "the cut title still fills its width";
    EXPECT_LE(right, 10 + 506) << "and stays inside it";
    // The last mark is a full stop: ink only at the foot of the letters.
    int top = 26;
    for (int y = 0; y < 26; ++y)
        if (goldish(at(right, y))) top = std::min(top, y);
    EXPECT_GE(top, 16) << "a letter, not a full stop, ends the title";
    save("screen_frame_title");
}

TEST_F(ScreenFrame, TheBadgeShowsOnScreensWithoutAWayBackAndTheBackButtonElsewhere) {
    const Color red{200, 30, 40, 255};
    struct Case {
        int screen;
        bool badge;
    } cases[] = {{0, true}, {28, true}, {63, true}, {93, true}, {1, false}, {6, false}, {12, false}, {92, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("screen " + std::to_string(c.screen));
        install(c.screen);
        g_screen = c.screen;
        frame();
        EXPECT_COLOR(at(600, 7), red) << "badge or button";
        if (c.badge) EXPECT_FALSE(sameColor(at(549, 12), red)) << "the badge starts at 552";
        else EXPECT_COLOR(at(549, 12), red) << "the button starts at 548";
        EXPECT_EQ(sameColor(at(563, 16), WHITE), !c.badge) << "the button's arrow";
    }
}

TEST_F(ScreenFrame, ClickingTheBackButtonActsAsEscape) {
    install(12);
    g_screen = 12;
    frame();
    headlessMouseMove(600, 12);
    headlessMouseButton(MOUSE_BUTTON_LEFT, true);
    frame();
    headlessMouseButton(MOUSE_BUTTON_LEFT, false);
    EXPECT_TRUE(s_back) << "a click on the button";
    frame();
    EXPECT_FALSE(s_back);
    tap(KEY_ESCAPE);
    EXPECT_TRUE(s_back) << "Escape";

    // The click is taken: nothing drawn later sees it. Hovering alone does nothing.
    drawWithMouse(600, 12, true);
    EXPECT_TRUE(IN.back);
    EXPECT_FALSE(IN.click);
    drawWithMouse(600, 12, false);
    EXPECT_FALSE(IN.back);
    EXPECT_COLOR(at(600, 7), (Color{230, 60, 60, 255})) << "hovered";
    drawWithMouse(300, 12, true);
    EXPECT_FALSE(IN.back) << "a click elsewhere";
    EXPECT_TRUE(IN.click);
    // Without a back button the badge takes no click.
    g_noBackBtn = true;
    drawWithMouse(600, 12, true);
    EXPECT_FALSE(IN.back);
    EXPECT_TRUE(IN.click);
}

TEST_F(ScreenFrame, ClickingTheNoteFlipsTheMusicAndSaysSo) {
    g_settings.music = true;
    drawWithMouse(534, 13, true);
    EXPECT_FALSE(g_settings.music);
    EXPECT_EQ(g_toast, "Musique coupée");
    EXPECT_GT(g_toastT, 0);
    EXPECT_FALSE(IN.click) << "the click is taken";
    nextFrame();
    drawWithMouse(0, 100, false);
    EXPECT_COLOR(at(527, 20), (Color{230, 60, 60, 255})) << "the note is struck through";
    drawWithMouse(534, 13, true);
    EXPECT_TRUE(g_settings.music);
    EXPECT_EQ(g_toast, "Musique activée");
    drawWithMouse(0, 100, false);
    EXPECT_COLOR(at(533, 12), WHITE) << "the note's stem, white with music on";
    EXPECT_FALSE(sameColor(at(527, 20), (Color{230, 60, 60, 255})));
    drawWithMouse(534, 13, false);
    EXPECT_TRUE(g_settings.music) << "hovering alone changes nothing";
}

TEST_F(ScreenFrame, ThePadHintNeedsAGamepadAndAButtonInThePreviousFrame) {
    struct Case {
        bool pad;
        bool padUsed;  // the pad pressed a button last, else the keyboard
        int buttonsBefore;
        int focus;
        const char* hint;  // nullptr: no hint
    } cases[] = {
        {false, false, 3, -1, nullptr},
        {true, true, 0, -1, nullptr},
        {true, true, 3, -1, "Y : boutons"},
        {true, true, 3, 1, "X : activer  Y : bouton suivant"},
        {true, false, 3, -1, "F2 : boutons"},
        {true, false, 3, 1, "F3 : activer  F2 : bouton suivant"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pad ? "pad, " : "no pad, ") + std::to_string(c.buttonsBefore) + " buttons, focus " +
                     std::to_string(c.focus) + (c.padUsed ? ", pad used" : ", keyboard used"));
        if (c.pad) headlessGamepadConnect(0, "Pad");
        else headlessGamepadDisconnect(0);
        if (c.padUsed) headlessGamepadButton(0, GAMEPAD_BUTTON_RIGHT_FACE_DOWN, true);
        else headlessKeyDown(KEY_SPACE);
        nextFrame();
        inputPoll(IN, CTL);
        if (c.padUsed) headlessGamepadButton(0, GAMEPAD_BUTTON_RIGHT_FACE_DOWN, false);
        else headlessKeyUp(KEY_SPACE);
        nextFrame();
        ClearBackground(BLACK);
        g_btnCountPrev = c.buttonsBefore;
        g_btnFocus = c.focus;
        drawFooter("Aide");
        if (!c.hint) {
            EXPECT_EQ(hintLeft(), -1);
            continue;
        }
        EXPECT_NEAR(hintLeft(), 632 - textWidth(c.hint, 10), 2);
    }
    headlessGamepadDisconnect(0);
}

TEST_F(ScreenFrame, ASectionRuleFillsTheRestOfTheWidth) {
    drawSection(100, 50, 200, "Effectif");
    int tw = textWidth("Effectif", 10);
    EXPECT_GT(at(100 + tw + 6, 55).r, 100) << "the rule starts after the heading";
    EXPECT_GT(at(100 + 200 - 3, 55).r, 100) << "and ends 2 pixels before the width";
    EXPECT_EQ(at(100 + 200 - 1, 55).r, 0);
    EXPECT_EQ(at(100 + tw + 4, 55).r, 0) << "with a gap after the heading";
}

TEST_F(ScreenFrame, ATeamRowShowsTheStrengthTruncated) {
    WorldFixture world;
    int club = world.addTeam("FRA");
    g_world.teams[club].name = "Olympique Test";
    g_world.teams[club].strength = 73.9f;
    g_world.teams[club].kits[0].shirt = 0x0055A4;
    auto rowPixels = [&](const std::string& right, bool selected) {
        nextFrame();
        ClearBackground(BLACK);
        drawTeamRow(club, 20, 40, 300, selected, right);
        std::vector<Color> px;
        for (int y = 40; y < 56; ++y)
            for (int x = 20; x < 320; ++x) px.push_back(at(x, y));
        return px;
    };
    auto same = [](const std::vector<Color>& a, const std::vector<Color>& b) {
        for (size_t i = 0; i < a.size(); ++i)
            if (!sameColor(a[i], b[i])) return false;
        return true;
    };
    std::vector<Color> plain = rowPixels("", false);
    EXPECT_TRUE(same(plain, rowPixels("73", false))) << "strength 73.9 reads 73";
    EXPECT_FALSE(same(plain, rowPixels("74", false)));
    EXPECT_FALSE(same(rowPixels("", true), plain)) << "dark ink when selected";
    // The picture: a framed screen with a selected row on its highlight bar and a plain row.
    nextFrame();
    drawBackground("Équipes");
    drawSection(20, 40, 300, "Clubs");
    DrawRectangle(20, 55, 300, 14, C_HI);
    drawTeamRow(club, 20, 55, 300, true, "");
    drawTeamRow(club, 20, 70, 300, false, "1er");
    drawFooter("Haut/Bas : choisir");
    save("screen_frame_team_row");
    nextFrame();
    ClearBackground(BLACK);
    drawTeamRow(-1, 20, 40, 300, false, "");
    drawTeamRow((int)g_world.teams.size(), 20, 40, 300, false, "");
    EXPECT_EQ(count(0, 0, 640, 360, BLACK), 640 * 360) << "no team, no row";
}

// Every line names its keys for the device last used: OK and Back are keys
// nowhere, the page and focus keys are named wherever a line gives them, in
// French and in English.
TEST_F(ScreenFrame, TheFooterNamesTheKeysOfTheDeviceLastUsed) {
    const std::string callup =
        "Gauche/Droite : colonne   OK : ajouter / retirer   LB/RB : poste   Entrée : valider   Retour";
    const std::string tv = "OK : plan suivant   Entrée : passer la présentation";
    const std::string hub = "Gauche/droite/Tab : rubrique | Haut/bas : choix | OK : ouvrir | Retour : menu";
    enum Device { KEYBOARD, PAD };
    struct Case {
        const char* lang;
        std::string help;
        Device device;
        std::string shown;
    } cases[] = {
        // OK beside Enter: OK is Space, Enter keeps its own job.
        {"fr", callup, KEYBOARD,
         "Gauche/Droite : colonne   Espace : ajouter / retirer   Pg préc./Pg suiv. : poste   Entrée : valider   "
         "Échap/Retour arr. : retour"},
        {"fr", callup, PAD,
         "Gauche/Droite : colonne   A : ajouter / retirer   LB/RB : poste   Start : valider   B : retour"},
        {"fr", tv, KEYBOARD, "Espace : plan suivant   Entrée : passer la présentation"},
        {"fr", tv, PAD, "A : plan suivant   Start : passer la présentation"},
        // OK alone: Enter or Space.
        {"fr", "OK : continuer", KEYBOARD, "Entrée/Espace : continuer"},
        {"fr", "OK : continuer", PAD, "A : continuer"},
        {"fr", "OK / clic : passer", KEYBOARD, "Entrée/Espace / clic : passer"},
        {"fr", "Clic/OK : titulaire/remplaçant", PAD, "Clic/A : titulaire/remplaçant"},
        {"fr", "Gauche/Droite ou OK : changer", KEYBOARD, "Gauche/Droite ou Entrée/Espace : changer"},
        {"fr", "OK / Retour : continuer", KEYBOARD, "Entrée/Espace / Échap/Retour arr. : continuer"},
        {"fr", "OK / Retour : continuer", PAD, "A / B : continuer"},
        {"fr", hub, KEYBOARD,
         "Gauche/droite/Tab : rubrique | Haut/bas : choix | Entrée/Espace : ouvrir | Échap/Retour arr. : menu"},
        {"fr", hub, PAD, "Gauche/droite/Tab : rubrique | Haut/bas : choix | A : ouvrir | B : menu"},
        // Back is a key given a job or ending a hint, not in a phrase; "retour" is a job.
        {"fr", "Retour au match dans 5 s   (OK : passer)", KEYBOARD,
         "Retour au match dans 5 s   (Entrée/Espace : passer)"},
        {"fr", "Choisissez le joueur   (Retour : annuler)", PAD, "Choisissez le joueur   (B : annuler)"},
        {"fr", "OK : retour", PAD, "A : retour"},
        // Enter alone is the keyboard's: a name is typed there.
        {"fr", "Tapez le nom   Entrée : valider", PAD, "Tapez le nom   Entrée : valider"},
        {"fr", "LB/RB : onglet   Retour", KEYBOARD, "Pg préc./Pg suiv. : onglet   Échap/Retour arr. : retour"},
        {"fr", "LB/RB : onglet   Retour", PAD, "LB/RB : onglet   B : retour"},
        {"fr", "Choisissez (Retour)", KEYBOARD, "Choisissez (Échap/Retour arr. : retour)"},
        {"fr", "Retour / clic : annuler", PAD, "B / clic : annuler"},
        {"fr", "Gauche/Droite : pays organisateur   Y : boutons", KEYBOARD,
         "Gauche/Droite : pays organisateur   F2 : boutons"},
        {"fr", "Gauche/Droite : pays organisateur   Y : boutons", PAD, "Gauche/Droite : pays organisateur   Y : boutons"},
        {"fr", "X : activer  Y : bouton suivant", KEYBOARD, "F3 : activer  F2 : bouton suivant"},
        {"fr", "F3 : activer  F2 : bouton suivant", PAD, "X : activer  Y : bouton suivant"},
        {"fr", "OKAPI   Entrées   Retours   Y : boutons", KEYBOARD, "OKAPI   Entrées   Retours   F2 : boutons"},
        // The English catalogue's lines name the same keys in English.
        {"en", callup, KEYBOARD,
         "Left/Right: column   Space: add / remove   PgUp/PgDn: position   Enter: confirm   Esc/Backspace: back"},
        {"en", callup, PAD, "Left/Right: column   A: add / remove   LB/RB: position   Start: confirm   B: back"},
        {"en", "OK : continuer", KEYBOARD, "Enter/Space: continue"},
        {"en", hub, KEYBOARD, "Left/right/Tab: section | Up/down: choose | Enter/Space: open | Esc/Backspace: menu"},
        {"en", hub, PAD, "Left/right/Tab: section | Up/down: choose | A: open | B: menu"},
        {"en", "Retour au match dans 5 s   (OK : passer)", KEYBOARD, "Back to the match in 5 s   (Enter/Space: skip)"},
        {"en", "OK : retour", KEYBOARD, "Enter/Space: back"},
    };
    i18n::init(std::string(ZV_BUILD_DIR) + "/locales", scratch.file("language.ini"));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lang) + ": " + c.help + (c.device == PAD ? " (pad)" : " (keyboard)"));
        ASSERT_TRUE(i18n::select(c.lang, false));
        EXPECT_EQ(footerText(c.help, c.device == PAD), c.shown);
    }
    i18n::init(scratch.file("none"), scratch.file("none.ini"));
}

// A line made long by its keys' names is drawn whole in the bar, smaller.
TEST_F(ScreenFrame, AFooterLongerThanTheBarIsDrawnSmallerWithinIt) {
    const std::string help = "Haut/Bas : produit   Gauche/Droite : prix   OK : mettre en vente   LB/RB : onglet   "
                             "Retour   Tab : fiche du joueur";
    ASSERT_GT(textWidthVerbatim(footerText(help, false), 10), 628);
    nextFrame();
    ClearBackground(BLACK);
    drawFooter(help);
    int right = -1;
    for (int x = 0; x < 640; ++x)
        for (int y = 346; y < 360; ++y)
            if (at(x, y).r > 100) right = x;
    EXPECT_GT(right, 500) << "the line is drawn";
    EXPECT_LT(right, 635) << "and ends within the bar";
    // The picture: the smaller line under a framed screen, as the keyboard names its keys.
    nextFrame();
    drawBackground("Boutique");
    drawFooter(help);
    save("screen_frame_long_footer");
}

// The device last used: a gamepad's button or stick, the keyboard's keys or
// the mouse's buttons, whichever came last.
TEST_F(ScreenFrame, TheDeviceLastUsedIsTheOneThatLastMovedTheMenus) {
    headlessGamepadConnect(0, "Pad");
    auto poll = [&] {
        nextFrame();
        inputPoll(IN, CTL);
        return inputPadLastUsed();
    };
    EXPECT_FALSE(poll()) << "the keyboard until a pad is used";
    headlessGamepadButton(0, GAMEPAD_BUTTON_RIGHT_FACE_DOWN, true);
    EXPECT_TRUE(poll());
    headlessGamepadButton(0, GAMEPAD_BUTTON_RIGHT_FACE_DOWN, false);
    EXPECT_TRUE(poll()) << "nothing pressed: the pad stays the last used";
    headlessKeyDown(KEY_ENTER);
    EXPECT_FALSE(poll());
    headlessKeyUp(KEY_ENTER);
    headlessGamepadAxis(0, GAMEPAD_AXIS_LEFT_Y, 1.0f);
    EXPECT_TRUE(poll()) << "the stick moves the menus too";
    headlessGamepadAxis(0, GAMEPAD_AXIS_LEFT_Y, 0.0f);
    headlessMouseButton(MOUSE_BUTTON_LEFT, true);
    EXPECT_FALSE(poll()) << "a click is the keyboard's side";
    headlessMouseButton(MOUSE_BUTTON_LEFT, false);
    headlessGamepadDisconnect(0);
    inputForgetLastDevice();
}
