// Screen 87: the radio or television set of a media invitation, its three
// questions and the report (see media_invite.h).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/media/media_invite.h"
#include "app/media/tv_people.h"
#include "app/openers.h"
#include "app/screen_frame.h"
#include "app/shell.h"
#include "app/text_utils.h"
#include "app/widgets.h"
#include "career/career.h"
#include "club/money.h"
#include "platform/input.h"
#include "platform/localization.h"
#include "render/render.h"
#include "render/text.h"
#include "render/text_verbatim.h"
#include "world/text.h"
#include "world/world.h"

namespace {

// Draws the broadcast set and, below it, the question, the answer's effects or the report, and
// handles the input in the same pass. Every frame screenMedia advances g_mediaT, draws the radio
// or television set for g_mediaKind, then hands over to drawQuestion or, from step 3 on, to
// drawReport. All progress lives in the g_media globals: g_mediaA tells whether the current
// question is answered, g_mediaStep which question is shown.
constexpr float INPUT_AFTER = 0.3f;
// Indexed by the answer: blue for cautious, green for confident, red for bold.
const Color TONE_BOX[3] = {{60, 120, 200, 255}, {60, 160, 80, 255}, {200, 70, 50, 255}};
// Three walls are enough, since kind 3 is drawn as the radio set.
const uint32_t WALL_TOP[3] = {0x0C1A3A, 0x2A0C3A, 0x0A3034};
const uint32_t WALL_BOTTOM[3] = {0x050A1A, 0x12051A, 0x041416};

std::string signedOrZero(int v) { return v > 0 ? fmt("+%d", v) : fmt("%d", v); }

// The clamp keeps a row outside the table from being read; the nearest valid host stands in.
const TvPerson& host() { return TV_HOSTS[std::clamp(g_mediaHost, 0, NUM_TV_HOSTS - 1)]; }

void drawHost(int x, int y, int size, uint32_t clothes, bool talking) {
    const TvPerson& h = host();
    drawBust(x, y, size, h.skin, h.hair, h.woman != 0, clothes, hashStr(h.name), talking);
}

// The remainder keeps non-negative skin and hair values within 0..5. The number made from the club
// stays the same from frame to frame.
void drawCoach(int x, int y, int size, uint32_t clothes, bool talking) {
    const Career& c = g_career;
    drawBust(x, y, size, c.managerSkin % 6, c.managerHair % 6, false, clothes, (uint32_t)(c.userTeam + 99), talking);
}

void drawMicrophone(int x, int y) {
    DrawRectangle(x, y, 2, 26, Color{60, 60, 66, 255});
    DrawRectangle(x - 3, y - 10, 8, 12, Color{30, 30, 34, 255});
    DrawRectangleLines(x - 3, y - 10, 8, 12, Color{120, 120, 130, 255});
}

void drawRadioSet(double clock, bool hostTalks) {
    DrawRectangle(0, 26, 640, 176, Color{26, 24, 30, 255});
    // Odd rows shift by 16, half the 32-pixel pitch, which gives a brick pattern.
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 20; ++col)
            DrawRectangle(6 + col * 32 + (row % 2) * 16, 32 + row * 22, 28, 18, Color{38, 34, 44, 255});
    // The sign runs in steps of two thirds of a second, lit for three and dim for the fourth: at
    // 2.0 s the step is 3, so it is dim until about 2.67 s.
    const bool dim = (int)std::floor(1.5 * clock) % 4 == 3;
    DrawRectangle(270, 36, 100, 24, dim ? Color{90, 20, 20, 255} : Color{220, 30, 30, 255});
    DrawRectangleLines(270, 36, 100, 24, Color{250, 200, 200, 255});
    drawTextCentered("ON AIR", 320, 42, 10, dim ? Color{170, 120, 120, 255} : WHITE, false);
    // The show's name is translated here and the channel is not, so the joined line is measured
    // and drawn verbatim.
    const std::string line = fitTextVerbatim(i18n::text(g_mediaShow) + "  -  " + g_mediaChannel, 300, 10);
    drawTextVerbatim(line, 320 - textWidthVerbatim(line, 10) / 2, 66, 10, C_HI);
    drawHost(90, 86, 72, 0x3A5A7A, hostTalks);
    drawCoach(478, 86, 72, 0x22252E, !hostTalks);
    drawMicrophone(180, 128);
    drawMicrophone(458, 128);
    // The mixing desk.
    DrawRectangle(200, 150, 240, 50, Color{44, 46, 54, 255});
    DrawRectangleLines(200, 150, 240, 50, Color{90, 92, 104, 255});
    for (int k = 0; k < 24; ++k) {
        // Six extra pixels from the thirteenth fader on split the desk into two banks of twelve.
        const int x = 206 + k * 9 + (k >= 12 ? 6 : 0) - 3;
        DrawRectangle(x + 3, 162, 1, 32, Color{20, 20, 24, 255});
        // The level swings between 0.05 and 0.95. Speed and phase both depend on k, so the faders
        // don't move in step.
        const float level = 0.5f + 0.45f * std::sin((float)clock * (1.3f + 0.17f * k) + k);
        DrawRectangle(x, 162 + (int)(26 * (1 - level)), 7, 5, Color{200, 200, 210, 255});
        const Color light = k % 6 == 5 ? Color{230, 50, 40, 255} : k % 6 == 4 ? Color{240, 170, 40, 255}
                                                                              : Color{60, 210, 90, 255};
        // Within each group of six the threshold rises from 0.25 to 0.75. A level of 0.5 can light
        // the first three lamps of a group but not the fourth, which needs more than 0.55.
        const bool lit = level > 0.25f + 0.1f * (k % 6);
        DrawRectangle(x + 1, 154, 5, 4, lit ? light : Color{50, 50, 56, 255});
    }
}

void drawTvSet(const Team& club, double clock, bool hostTalks) {
    const int k = std::clamp(g_mediaKind, 0, 2);
    DrawRectangleGradientV(0, 26, 640, 176, hexc(WALL_TOP[k]), hexc(WALL_BOTTOM[k]));
    for (int i = 0; i < 7; ++i) {
        // The pulse stays within 0..1, so the alpha runs from 30 to 90. The phase step of 0.9 per
        // bar makes the glow travel across the wall.
        const float pulse = 0.5f + 0.5f * std::sin((float)clock * 2.0f + i * 0.9f);
        DrawRectangle(30 + i * 92, 30, 6, 120, Color{255, 255, 255, (unsigned char)(30 + 60 * pulse)});
    }
    // The title box.
    DrawRectangle(200, 34, 240, 62, Color{10, 12, 20, 220});
    DrawRectangleLines(200, 34, 240, 62, C_HI);
    drawKitIcon(club.kits[0], 208, 42, 2);
    drawTextShadow(fitText(g_mediaShow, 190, 20), 232, 38, 20, WHITE);
    const std::string guest = fitText(fmt("Invité : l'entraîneur de %s", club.name.c_str()), 226, 10);
    drawTextVerbatim(guest, 208, 66, 10, C_HI);
    drawTextVerbatim(fitTextVerbatim(g_mediaChannel, 226, 10), 208, 80, 10, C_TXT);
    const TvPerson& h = host();
    drawHost(70, 96, 84, h.clothes, hostTalks);
    drawCoach(486, 96, 84, 0x22252E, !hostTalks);
    // The desk with its light strip and name plates.
    DrawRectangle(40, 168, 560, 34, Color{30, 32, 44, 255});
    // The strip changes every half second between amber and the shirt colour of the club's first
    // kit.
    const bool amber = (int)std::floor(2 * clock) % 2 == 1;
    DrawRectangle(40, 168, 560, 3, amber ? Color{240, 170, 40, 255} : hexc((uint32_t)club.kits[0].shirt & 0xFFFFFF));
    DrawRectangle(52, 178, 124, 16, Color{14, 16, 24, 255});
    drawTextVerbatim(fitTextVerbatim(h.name, 116, 10), 56, 181, 10, WHITE);
    DrawRectangle(464, 178, 124, 16, Color{230, 160, 40, 255});
    const std::string coach = g_career.managerName.empty() ? i18n::text("L'entraîneur") : g_career.managerName;
    drawTextVerbatim(fitTextVerbatim(coach, 116, 10), 468, 181, 10, BLACK);
}

// The keyboard waits 0.3 s after g_mediaT restarts, so the press that gave an answer does not also
// skip its effects. Clicks on buttons are not held back.
bool pastDelay() { return g_mediaT > INPUT_AFTER; }

int answerKey() {
    for (int i = 0; i < 3; ++i)
        if (IsKeyPressed(KEY_ONE + i) || IsKeyPressed(KEY_KP_1 + i)) return i;
    return -1;
}

// Has two states for each question: while g_mediaA is negative it offers the answers, afterwards
// it shows the chosen one with its effects until the user goes on.
void drawQuestion(const Team& club) {
    const MediaQuestion& q = MEDIA_Q[std::clamp(g_mediaQ[std::clamp(g_mediaStep, 0, 2)], 0, NUM_MEDIA_QUESTIONS - 1)];
    DrawRectangle(20, 206, 600, 34, Color{236, 238, 244, 255});
    drawTextPx(fmt("%s - question %d / 3", host().name, g_mediaStep + 1), 28, 209, 10, Color{120, 30, 30, 255});
    const std::vector<std::string> lines = wrapTextSz(fmt(q.question, club.name.c_str()), 570, 10);
    // Only the first wrapped line is drawn, so a question with the club's name in it has to fit
    // 570 pixels.
    if (!lines.empty()) drawTextVerbatim(lines[0], 28, 224, 10, Color{30, 30, 40, 255});

    if (g_mediaA < 0) {
        int chosen = -1;
        moveHighlight(g_mediaHi, 3);
        for (int i = 0; i < 3; ++i) {
            const int y = 254 + 24 * i;
            const bool lit = i == g_mediaHi;
            // The button has no label of its own: it supplies the row and the click, and the tone
            // box and answer are drawn over it, so it must come first.
            if (button(20, y - 4, 600, 19, "", lit, true)) chosen = i;
            DrawRectangle(24, y - 1, 76, 13, TONE_BOX[i]);
            drawTextCentered(MEDIA_TONE[i], 62, y, 10, WHITE, false);
            const std::string answer = i18n::text("« " + std::string(q.answers[i]) + " »");
            drawTextVerbatim(fitTextVerbatim(answer, 490, 10), 108, y, 10, lit ? BLACK : C_TXT);
        }
        // A click wins over a digit key, and a digit over confirming the highlight. Confirming
        // with nothing highlighted chooses nothing.
        if (chosen < 0 && pastDelay()) chosen = answerKey();
        if (chosen < 0 && pastDelay() && g_mediaHi >= 0 && IN.ok) chosen = g_mediaHi;
        drawFooter("Haut/Bas puis Entrée, ou 1/2/3 : votre réponse");
        if (chosen >= 0) {
            // Setting g_mediaA closes the answering branch from the next frame on, so mediaApply
            // runs once per question. It runs before g_mediaStep moves, as it works on the current
            // question.
            g_mediaA = chosen;
            g_mediaT = 0;
            mediaApply(chosen);
        }
        return;
    }
    DrawRectangle(20, 250, 600, 40, Color{20, 24, 36, 235});
    const std::string said = i18n::text("Vous : « " + std::string(q.answers[std::clamp(g_mediaA, 0, 2)]) + " »");
    drawTextVerbatim(fitTextVerbatim(said, 580, 10), 30, 256, 10, C_HI);
    drawTextPx(g_mediaEffect, 30, 272, 10, C_GOOD);
    const bool go = button(220, 300, 200, 18, g_mediaStep < 2 ? "Question suivante" : "Fin de l'émission", false, true);
    drawFooter("OK : continuer");
    if (go || (pastDelay() && (IN.ok || IN.enter))) {
        // After the third question the step becomes 3 and the next frame shows the report.
        // Clearing the highlight keeps the old choice from being confirmed for the new question.
        ++g_mediaStep;
        g_mediaA = -1;
        g_mediaHi = -1;
        g_mediaT = 0;
    }
}

void drawReport(const Team& club) {
    DrawRectangle(20, 206, 600, 114, Color{16, 20, 32, 240});
    DrawRectangleLines(20, 206, 600, 114, Color{80, 90, 120, 255});
    const std::string thanks =
        std::string(host().name) + " : " +
        i18n::text(mediaFarewell(club.shortName, g_career.season.date));
    drawTextVerbatim(fitTextVerbatim(thanks, 580, 10), 30, 214, 10, C_TXT);
    drawTextCentered("BILAN DE L'ÉMISSION", 320, 234, 10, C_HI, false);
    std::string totals = "Président " + signedOrZero(g_mediaTot[0]) + "   ";
    // The supporters' total is left out when the career runs without them.
    if (g_career.supportersEnabled()) totals += "Supporters " + signedOrZero(g_mediaTot[1]) + "   ";
    totals += "Vestiaire " + signedOrZero(g_mediaTot[2]);
    drawTextCentered(totals, 320, 250, 10, C_GOOD, false);
    drawTextCentered(fmt("Cachet versé au club : %s",
                         money(MEDIA_FEE[std::clamp(g_mediaKind, 0, NUM_MEDIA_KINDS - 1)]).c_str()),
                     320, 266, 10, C_TXT, false);
    const bool go = button(220, 292, 200, 18, "Retour au bureau", false, true);
    drawFooter("OK : continuer");
    // Back also closes the report, whereas the questions ignore it.
    if (go || (pastDelay() && (IN.ok || IN.enter || IN.back))) mediaClose();
}

}  // namespace

std::string mediaFarewell(const std::string& club, double date) {
    // 30.4 weeks are about 213 days, which falls at the start of March.
    constexpr double MARCH = 30.4;   // weeks from 1 August
    return date >= MARCH ? fmt("« Merci d'être venu, et bonne fin de saison à %s ! »", club.c_str())
                         : fmt("« Merci d'être venu, et bonne suite de saison à %s ! »", club.c_str());
}

void screenMedia() {
    // Without a valid club there is no kit or name to draw, so the screen returns to the hub
    // before anything uses them.
    const Team* club = g_world.validTeam(g_career.userTeam) ? &g_world.teams[g_career.userTeam] : nullptr;
    if (!club) {
        openHub();
        return;
    }
    g_mediaT += GetFrameTime();
    const double clock = GetTime();
    const int kind = std::clamp(g_mediaKind, 0, NUM_MEDIA_KINDS - 1);
    drawBackground(std::string(kind == 3 ? "Invitation à la radio" : "Invitation à la télévision") + " - " +
                   KINDN[kind]);
    // The host speaks while an answer is awaited and the coach once it is given. In the report
    // g_mediaA is -1 again, so the host speaks the farewell.
    const bool hostTalks = g_mediaA < 0;
    if (kind == 3)
        drawRadioSet(clock, hostTalks);
    else
        drawTvSet(*club, clock, hostTalks);
    if (g_mediaStep >= 3)
        drawReport(*club);
    else
        drawQuestion(*club);
}
