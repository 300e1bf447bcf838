// Screen 89, the sound test: six category tabs (effects, crowd and chants,
// menu music, jingles, anthems, vibration patterns), a list of the category's
// items and a panel showing what plays. Activating the item that plays stops
// it; a vibration pattern plays again each time it is chosen.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "app/screen_frame.h"
#include "app/settings.h"
#include "app/shell.h"
#include "app/shell_screens.h"
#include "app/text_utils.h"
#include "audio/audio.h"
#include "platform/rumble.h"
#include "render/text.h"
#include "world/text.h"

// Draws one frame of a player for short audio previews and gamepad vibrations, and handles its
// input. screenSoundTest first settles the category from tabs and arrows, then drops a sound that
// has ended, then runs the list, and draws the panel last so that it shows what the list just
// started. The state shared by these steps is g_soundTest, where the category being browsed is
// kept apart from the one playing, so changing tab does not stop a sound. Audio goes through
// g_preview, while vibrations go straight to the rumble functions.
SoundTestState g_soundTest;

const SoundPreviewOps AUDIO_PREVIEW = {audioPreviewCount, audioPreviewName,  audioPreview,
                                       audioPreviewStop,  audioPreviewPlaying, audioAnthemListCredit};
// A copy, so putting doubles here leaves AUDIO_PREVIEW intact for restoring the real operations.
SoundPreviewOps g_preview = AUDIO_PREVIEW;

namespace {

constexpr const char* CATS[SOUND_CATEGORIES] = {"BRUITAGES", "AMBIANCE", "MUSIQUES", "JINGLES", "HYMNES", "VIBRATIONS"};
// Must stay the last category: tests of the form "< CAT_VIBRATION" mean "an audio category",
// handled by g_preview.
constexpr int CAT_VIBRATION = 5;
constexpr int SFX_MENU_ADJUST = 23;  // "Menu : réglage"

constexpr Color MUTED{150, 170, 210, 255};
constexpr Color BAR_GREEN{110, 230, 120, 255};
constexpr Color WARNING{255, 110, 100, 255};

std::string itemName(int cat, int i) { return cat == CAT_VIBRATION ? rumbleName(i) : g_preview.name(cat, i); }

bool anyPad() {
    for (int pad = 0; pad < RUMBLE_PADS; ++pad)
        if (IsGamepadAvailable(pad)) return true;
    return false;
}

void drawTabs() {
    SoundTestState& st = g_soundTest;
    for (int i = 0; i < SOUND_CATEGORIES; ++i) {
        // Centre of the tab: 61 for the first and 571 for the last. Tabs are 98 wide at a step of
        // 102, so 4 pixels between them belong to none.
        int c = 61 + 102 * i;
        bool over = IN.mouseX >= c - 49 && IN.mouseX < c + 49 && IN.mouseY >= 32 && IN.mouseY < 50;
        bool current = i == st.cat;
        Color top = current ? Color{255, 220, 90, 255} : over ? Color{70, 104, 170, 255} : Color{40, 64, 116, 255};
        Color bottom = current ? Color{240, 200, 60, 255} : Color{24, 40, 76, 255};
        DrawRectangleGradientV(c - 49, 32, 98, 18, top, bottom);
        drawTextCentered(CATS[i], c, 36, 10, current ? BLACK : C_TXT, false);
        if (over && IN.click) {
            st.cat = i;
            // Consumed here, so that code running later in the frame does not take the same click.
            IN.click = false;
            audioPlay(SFX_MENU_ADJUST);
        }
    }
}

void drawRow(int i, int x, int y, bool selected) {
    const SoundTestState& st = g_soundTest;
    // Both halves are compared, since the same item number exists in several categories.
    bool isPlaying = st.playCat == st.cat && st.playing == i;
    drawTextPx(fmt("%2d", i + 1), x + 6, y + 4, 10, selected ? Color{60, 40, 10, 255} : MUTED);
    drawTextInWidth(itemName(st.cat, i), x + 28, y + 4, 340, 10, selected ? BLACK : isPlaying ? C_HI : C_TXT);
    if (!isPlaying) return;
    float t = (float)GetTime();
    const int h[4] = {(int)(std::fabs(std::sin(6 * t)) * 9), (int)(std::fabs(std::sin(7.7f * t + 1)) * 9),
                      (int)(std::fabs(std::sin(9.4f * t + 2)) * 9), (int)(std::fabs(std::sin(11.1f * t + 3)) * 9)};
    // The bars share a bottom edge at y + 14: a height of 0 spans y + 11 to y + 14, a height of 8
    // starts at y + 3.
    for (int b = 0; b < 4; ++b) DrawRectangle(x + 378 + 4 * b, y + 11 - h[b], 3, h[b] + 3, selected ? BLACK : BAR_GREEN);
}

// Lines of `text` wrapped to 166 pixels, at most `most`, from (450, y) `step` apart.
void drawWrapped(const std::string& text, int y, int step, int most, Color color) {
    std::vector<std::string> lines = wrapTextSz(text, 166, 10);
    for (int l = 0; l < (int)lines.size() && l < most; ++l) drawTextPx(lines[l], 450, y + step * l, 10, color);
}

void drawVibrationPanel() {
    float low = 0, high = 0;
    for (int pad = 0; pad < RUMBLE_PADS; ++pad) {
        // Each motor's bar shows the strongest level among the pads; a level of 0.5 fills 83 of
        // the 166 pixels.
        low = std::max(low, rumbleLevel(pad, 0));
        high = std::max(high, rumbleLevel(pad, 1));
    }
    drawTextPx("Moteur gauche", 450, 148, 10, MUTED);
    DrawRectangle(450, 160, 166, 8, Color{0, 0, 0, 140});
    DrawRectangle(450, 160, (int)(low * 166), 8, BAR_GREEN);
    drawTextPx("Moteur droit", 450, 174, 10, MUTED);
    DrawRectangle(450, 186, 166, 8, Color{0, 0, 0, 140});
    DrawRectangle(450, 186, (int)(high * 166), 8, C_HI);
    if (!anyPad()) drawTextPx("Aucune manette branchée", 450, 218, 10, WARNING);
    if (!g_settings.vibration) drawTextPx("Vibrations coupées (Options)", 450, 232, 10, WARNING);
}

void drawPanel(bool sounding) {
    const SoundTestState& st = g_soundTest;
    DrawRectangleGradientV(440, 58, 186, 234, Color{18, 26, 60, 230}, Color{6, 10, 28, 235});
    DrawRectangle(440, 58, 3, 234, C_HI);
    drawTextPx("EN LECTURE", 450, 64, 10, C_HI);
    if (st.playCat < 0 || st.playing < 0) {
        drawHint("OK : écouter", 450, 82, 10, MUTED);
        return;
    }
    // Five lines at a step of 12 end with one at 128, just above the credit, which begins at 138.
    drawWrapped(itemName(st.playCat, st.playing), 80, 12, 5, WHITE);
    if (st.playCat == 4) drawWrapped(g_preview.credit(st.playing), 138, 11, 6, MUTED);
    if (st.playCat == CAT_VIBRATION) {
        drawVibrationPanel();
        return;
    }
    float t = (float)GetTime();
    for (int m = 0; m < 20; ++m) {
        // Heights run from 4 to 38 while sounding. The flat 2 pixels appear on the frame that
        // starts a sound from silence, because sounding was computed before the list ran.
        int h = sounding ? (int)(std::fabs(std::sin(1.3f * m + (0.6f * m + 3) * t)) * 34) + 4 : 2;
        DrawRectangle(452 + 8 * m, 278 - h, 6, h, m % 3 == 0 ? C_HI : BAR_GREEN);
    }
}

}  // namespace

void screenSoundTest() {
    SoundTestState& st = g_soundTest;
    drawBackground("Son et musique : tout écouter");
    // The category indexes st.lw below, and the state can be set from outside this screen.
    st.cat = std::clamp(st.cat, 0, SOUND_CATEGORIES - 1);
    drawTabs();
    // Adding 5 modulo 6 steps back by one without going negative: 0 gives 5, and 3 gives 2.
    if (IN.left) st.cat = (st.cat + 5) % SOUND_CATEGORIES;
    if (IN.right) st.cat = (st.cat + 1) % SOUND_CATEGORIES;
    const int n = st.cat == CAT_VIBRATION ? RUMBLE_PATTERNS : g_preview.count(st.cat);

    // Done before the list runs, so that OK on a sound that has just ended replays it instead of
    // counting as a stop. Vibrations are left out because g_preview.playing() knows only audio;
    // their panel stays until another choice or the way back.
    if (st.playCat >= 0 && st.playCat < CAT_VIBRATION && !g_preview.playing()) st.playCat = st.playing = -1;
    const bool sounding = st.playCat >= 0 && st.playCat < CAT_VIBRATION;

    int h = listRun(st.lw[st.cat], n, 20, 58, 410, 13, 18, drawRow, true);
    if (h >= 0) {
        if (st.playCat == st.cat && st.cat < CAT_VIBRATION && st.playing == h) {
            g_preview.stop();
            st.playCat = st.playing = -1;
        } else if (st.cat == CAT_VIBRATION) {
            for (int pad = 0; pad < RUMBLE_PADS; ++pad)
                if (IsGamepadAvailable(pad)) rumblePlay(pad, h);
            // Recorded even when no pad is connected, so the panel opens and can say so.
            st.playing = h;
            st.playCat = CAT_VIBRATION;
        } else {
            g_preview.play(st.cat, h);
            st.playing = h;
            st.playCat = st.cat;
        }
    }
    drawPanel(sounding);
    drawTextPx(fmt("%d éléments dans cette rubrique", n), 20, 298, 10, MUTED);
    drawFooter("Gauche/Droite : rubrique   Haut/Bas : choisir   OK : écouter / arrêter   Retour : options");
    if (IN.back) {
        g_preview.stop();
        // Only the playing item is cleared; the category and the list positions stay in
        // g_soundTest.
        st.playCat = st.playing = -1;
        g_screen = SCR_OPTIONS;
    }
}
