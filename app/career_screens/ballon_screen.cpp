// The best-player award ceremony (screen 72; see ballon_ceremony.h).
#include <algorithm>
#include <cmath>
#include <string>

#include "app/autosave.h"
#include "app/career_screens/ballon_ceremony.h"
#include "app/career_screens/ceremony_stage.h"
#include "app/career_screens/hub.h"
#include "app/openers.h"
#include "app/screen_frame.h"
#include "app/shell.h"
#include "app/text_utils.h"
#include "career/career.h"
#include "render/render.h"
#include "render/text.h"
#include "world/text.h"
#include "world/world.h"

namespace {

constexpr int TEXT = 10;
// Compared with g_ballonTime, so it counts from the last change of award, not from the opening of
// the screen.
constexpr float REVEAL_SECONDS = 4.0f;
// Place k appears at PLACE_STEP * (4 - k): the third at 1.15 s, the second at 2.30 s. Both must
// stay under REVEAL_SECONDS to come before the laureate.
constexpr float PLACE_STEP = 1.15f;   // the third place shows first, the second next

const Color GOLDC[4] = {{255, 214, 80, 255}, {255, 244, 170, 255}, {214, 150, 32, 255}, {255, 255, 255, 255}};

// Shown when g_ballonEdition names no edition. It returns to the hub directly and not through
// leave(), since there is no edition to mark as shown.
void drawNoEdition() {
    drawTextCentered("La prochaine cérémonie aura lieu fin octobre.", 320, 100, TEXT, C_HI, true);
    drawTextCentered("Le jury du jeu récompense les performances des joueurs et des joueuses.", 320, 122, TEXT, C_TXT,
                     true);
    drawFooter("Retour : carrière");
    if (IN.ok || IN.back) openHub();
}

// Place k (1 the laureate) of the podium, nominee k - 1 of the award.
void drawPlace(int k, const BallonNominee& n, bool revealed, bool women, float t) {
    // Indexed by place - 1: the laureate in the middle, the second on the left, the third on the
    // right. A smaller TOP is a higher step: against the floor at 244 the steps stand 48, 32 and
    // 22 pixels tall.
    static const int X[3] = {320, 196, 444}, TOP[3] = {196, 212, 222}, WIDTH[3] = {96, 84, 84};
    const int x = X[k - 1], top = TOP[k - 1];
    // A beam of light from y 60 down to the step, 68 pixels wide at its foot and more opaque for
    // the laureate.
    fillTriangle({(float)x, 60}, {(float)x - 34, (float)top}, {(float)x + 34, (float)top},
                 Color{255, 245, 200, (unsigned char)(k == 1 ? 46 : 28)});
    podiumBlock(x, top, 244, WIDTH[k - 1], k - 1);
    // A nominee whose team index is no longer valid is drawn in a default kit, so the teams are
    // never indexed out of range.
    const Kit kit = g_world.validTeam(n.team) ? g_world.teams[n.team].kits[0] : Kit{};
    const Looks looks = laureateLooks(n.team, n.playerId);
    // A global flag, set before the sprite is drawn and cleared at the end of this function so
    // that it does not carry over to sprites drawn later.
    g_sprLongHair = looks.longHair || women;
    const bool laureate = k == 1 && revealed;
    if (laureate) {
        drawPlayerSprite(320, 195, kit, looks.skin, looks.hair, 0, 0, 6, false, 0, 3);
        fxBigTrophy(320, 160 - (int)std::floor(std::fabs(std::sin(3 * t)) * 2), 3, 1, t);
    } else {
        // Serves places 2 and 3 only: screenBallon() holds place 1 back until the reveal, and the
        // branch above then takes it.
        drawPosedSprite(x, top - 1, kit, looks.skin, looks.hair, 0, (int)std::floor(3 * t), 0, revealed ? 8 : 0, 3);
    }
    g_sprLongHair = false;
    // The laureate's name goes up 16 more pixels to leave room for the trophy: 196 - 50 - 16 =
    // 130.
    drawTextInWidthCenteredShadow(n.name, x, top - 50 - (laureate ? 16 : 0), k == 1 ? 200 : 150, TEXT, k == 1 ? C_HI : C_TXT);
}

// Ends the ceremony: a first showing marks the edition shown, lets the
// calendar move on when it stopped for the ceremony, and saves.
void leave(BallonEdition& edition) {
    if (!g_ballonReplay) {
        edition.shown = 1;
        // Asked once the edition is marked shown, so the answer already takes that into account. A
        // negative first means nothing else is waiting in the hub.
        if (hubPending().first < 0) g_needAdvance = true;
        // Comes last so that the saved career carries the shown mark. A failed save does not keep
        // the player here.
        autosave();
    }
    openHub();
}

}  // namespace

std::string ballonFiguresText(const BallonNominee& laureate) {
    if (g_career.mode == MODE_NATIONAL) return fmt("Saison des clubs non simulée : élu sur sa note (%d)", laureate.overall);
    return countText(laureate.goals, "but", "buts") + "  /  " + countText(laureate.assists, "passe", "passes") + "  /  " +
           countText(laureate.matches, "match", "matchs");
}

void screenBallon() {
    drawBackground("Cérémonie du meilleur joueur");
    // The range check below also ensures count is at least 1, which the modulo for replayed
    // editions depends on.
    const int count = (int)g_career.ballonEditions.size();
    if (g_ballonEdition < 0 || g_ballonEdition >= count) {
        drawNoEdition();
        return;
    }
    if (g_ballonGender != 1) g_ballonGender = 0;
    BallonEdition& edition = g_career.ballonEditions[g_ballonEdition];
    const bool women = g_ballonGender == 1;
    // Two clocks: g_ballonTime paces the reveal and restarts with each award, while t runs on so
    // that the animations do not jump.
    g_ballonTime += GetFrameTime();
    const float t = (float)GetTime();
    drawTextCentered(fmt("28 octobre %d  -  %s", edition.year,
                         women ? "Trophée de la meilleure joueuse" : "Trophée du meilleur joueur"),
                     320, 36, TEXT, C_HI, true);
    if (g_ballonReplay) {
        const bool older = button(22, 36, 24, 14, "<", false, true) || IN.left;
        const bool newer = button(594, 36, 24, 14, ">", false, true) || IN.right;
        if (older || newer) {
            // Wraps at both ends: with 3 editions, older from 0 gives (0 + 2) % 3 = 2 and newer
            // from 2 gives 0. The frame stops here because edition still refers to the previous
            // one.
            g_ballonEdition = (g_ballonEdition + (older ? count - 1 : 1)) % count;
            g_ballonTime = 0;
            return;
        }
    }

    const BallonNominee* nominees = women ? edition.women : edition.men;
    // Clamped to the three places of the podium, since drawPlace() indexes its tables by place.
    // With 0 nominees no laureate is announced, and winner below is not read.
    const int nominated = std::clamp<int>(women ? edition.womenCount : edition.menCount, 0, 3);
    const bool revealed = g_ballonTime >= REVEAL_SECONDS || g_ballonReplay;
    const bool laureate = revealed && nominated > 0;
    const BallonNominee& winner = nominees[0];

    stageBackdrop(52, t, revealed);
    if (laureate) {
        drawTextCentered(women ? "LAURÉATE" : "LAURÉAT", 320, 63, TEXT, C_TXT, false);
        drawTextInWidthCenteredShadow(winner.name, 320, 77, 220, 20, C_HI);
        if (g_world.validTeam(winner.team))
            drawTextInWidthCentered(g_world.teams[winner.team].name, 320, 97, 220, TEXT, C_DIM);
    } else {
        drawTextCentered(women ? "MEILLEURE JOUEUSE" : "MEILLEUR JOUEUR", 320, 68, 20, C_HI, true);
        drawTextCentered(fmt("Édition %d", edition.year), 320, 92, TEXT, C_DIM, false);
    }
    drawStageFloor(244, 60);
    if (!laureate) {
        DrawRectangle(314, 214, 12, 30, Color{30, 30, 40, 255});
        DrawRectangle(312, 212, 16, 3, C_HI);
        fxBigTrophy(320, 212, 3, 2, t);
    }
    // Goes from the third place to the first, so the laureate is drawn last, over the others. At
    // 2.5 s with three nominees, places 3 and 2 are visible and place 1 still waits.
    for (int k = std::min(nominated, 3); k >= 1; --k)
        if (revealed || (k > 1 && g_ballonTime >= PLACE_STEP * (4 - k)))
            drawPlace(k, nominees[k - 1], revealed, women, t);
    if (laureate) {
        fxConfetti(54, 58, 532, 192, t, GOLDC, 4, 110, 7);
        fxFireworks(60, 112, 520, 90, t, 11, 3);
        stageAudience(270, 36, t, true);
        drawTextCentered(ballonFiguresText(winner), 320, 310, TEXT, C_DIM, true);
    } else {
        stageAudience(270, 36, t, revealed);
        drawTextCentered("Le jury va révéler le podium...", 320, 310, TEXT, C_TXT, true);
    }

    const bool men = button(52, 34, 96, 14, "Masculin", !women, true);
    const bool womenAward = button(492, 34, 96, 14, "Féminin", women, true);
    if (men || womenAward || IN.tab) {
        // A clicked button wins over Tab pressed in the same frame. Clicking the award already
        // shown also restarts its reveal, except in a replay, which is revealed from the start.
        g_ballonGender = IN.tab && !men && !womenAward ? 1 - g_ballonGender : womenAward ? 1 : 0;
        g_ballonTime = 0;
    }
    const bool main = button(216, 326, 208, 14, revealed ? "Continuer la carrière" : "Révéler le podium", false, true);
    drawFooter(g_ballonReplay ? "Jury simulé   G/D : édition   Tab : masculin/féminin   Retour"
                              : "Jury simulé   Tab : masculin/féminin   OK : révéler / continuer");
    // Back leaves at any moment, even before the reveal. OK takes two presses: the first moves the
    // clock past REVEAL_SECONDS, and as revealed was computed earlier in the frame, only a later
    // press can leave.
    if (IN.back || ((main || IN.enter || IN.ok) && revealed)) leave(edition);
    else if (main || IN.enter || IN.ok) g_ballonTime = REVEAL_SECONDS + 1;
}
