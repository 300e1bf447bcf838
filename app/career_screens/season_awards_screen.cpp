// The league season awards ceremony (screen 73; see season_awards_ceremony.h).
#include <algorithm>
#include <cmath>
#include <vector>

#include "app/autosave.h"
#include "app/career_screens/ceremony_stage.h"
#include "app/career_screens/season_awards_ceremony.h"
#include "app/openers.h"
#include "app/screen_frame.h"
#include "app/shell.h"
#include "app/text_utils.h"
#include "audio/audio.h"
#include "career/career.h"
#include "render/render.h"
#include "render/text.h"
#include "world/text.h"
#include "world/world.h"

namespace {

// Runs the ceremony as a small page machine: g_awardEdition picks the edition, g_awardPage the
// page, and g_awardTime counts the seconds that open the envelope. Each frame screenSeasonAwards
// advances the time, works out the podium and the last page, draws the page, then handles one
// action. Changing page puts the time back to 0, which seals the next envelope, except in a
// replay, where everything is revealed at once. Leaving a first showing marks the edition shown
// and returns to the season-end page; leaving a replay opens the hub.
constexpr int TEXT = 10;
constexpr int COACH_PAGE = 5;
constexpr int GOALKEEPER_PAGE = 3;
constexpr int PODIUM_PAGE = 6;
constexpr int PODIUM_JINGLE = 4;
constexpr float REVEAL_SECONDS = 1.5f;
constexpr float PLACE_STEP = 0.45f;     // the third place shows first, the winner last

// The confetti of every distinction.
const Color CONF[5] = {{255, 214, 80, 255}, {255, 255, 255, 255}, {90, 200, 255, 255}, {255, 90, 110, 255},
                       {140, 255, 120, 255}};

// The coach of the season collects his award in a dark suit.
constexpr Kit SUIT{0x22252E, 0xE8E8E8, 0x1A1C22, 0x111111, 0};

// The number is the trophy kind handed to fxBigTrophy: the goalkeeper page gives 1, the coach page
// 0, and the player, scorer, assister and young player pages 4.
int trophyKind(int page) {
    if (page == GOALKEEPER_PAGE) return 1;
    if (page == COACH_PAGE) return 0;
    return page == PODIUM_PAGE ? 2 : 4;
}

// The first showing ends on the season-end page, the edition marked shown.
void closeFirstShowing(SeasonAwards& edition) {
    // Set before the save so that the saved career holds it. The season-end page opens the
    // ceremony again as long as this is 0.
    edition.shown = 1;
    autosave();
    g_screen = SCR_SEASON_END;
}

void drawNoEdition() {
    drawTextCentered("Les récompenses seront remises à la fin de votre championnat.", 320, 130, TEXT, C_HI, true);
    drawTextCentered("Joueurs, buteur, passeur, gardien, espoir et entraîneur.", 320, 152, TEXT, C_TXT, true);
    if (button(220, 280, 200, 16, "Retour à la carrière", false, true) || IN.back || IN.ok) openHub();
}

// Place k (1 the champion) of the podium page.
void drawPlace(int k, int team, bool revealed, float t) {
    if (!g_world.validTeam(team)) return;
    // Indexed by place minus one. The champion stands in the middle on the highest block (top 196,
    // as y grows downwards), the second on the left at 212, the third on the right at 222.
    static const int X[3] = {320, 200, 440}, TOP[3] = {196, 212, 222}, WIDTH[3] = {110, 96, 96},
                     NAME_Y[3] = {138, 172, 182};
    const int x = X[k - 1], top = TOP[k - 1];
    podiumBlock(x, top, 250, WIDTH[k - 1], k - 1);
    const Team& side = g_world.teams[team];
    const int size = (int)side.squad.size();
    for (int j = 0; j < 3; ++j) {
        // The three figures borrow the looks of squad entries 0, 3 and 6. A squad too short for an
        // entry leaves p null, and the figure is drawn with skin and hair 0.
        const int member = j == 0 ? 0 : j == 1 ? (size >= 2 ? 3 : 0) : (size >= 3 ? 6 : 0);
        const Player* p = member < size ? &side.squad[member] : nullptr;
        const int skin = p ? p->skin : 0, hair = p ? p->hair : 0;
        // A global switch for the sprite drawing, set for each figure and put back to false after
        // the loop, so that later sprites do not inherit long hair.
        g_sprLongHair = p && p->female;
        if (k == 1 && revealed) {
            // Adding j to the phase makes the three champions hop out of step, each rising at most
            // 3 pixels from y 195.
            const int y = 195 - (int)std::floor(std::fabs(std::sin(6 * t + j)) * 3);
            drawPlayerSprite(298 + 22 * j, y, side.kits[0], skin, hair, 0, (int)std::floor(4 * t) + j, 6, false, 0,
                             2);
        } else {
            drawPosedSprite(x - 22 + 22 * j, top - 1, side.kits[0], skin, hair, 0, (int)std::floor(3 * t) + j, 0,
                            revealed ? 8 : 0, 2);
        }
    }
    g_sprLongHair = false;
    if (k == 1 && revealed) fxBigTrophy(320, 166 - (int)std::floor(std::fabs(std::sin(3 * t)) * 2), 2, 1, t);
    const Color colour = team == g_career.userTeam ? C_GOOD : k == 1 ? C_HI : C_TXT;
    drawTextInWidthCenteredShadow(side.name, x, NAME_Y[k - 1], k == 1 ? 190 : 150, TEXT, colour);
}

void drawPodiumPage(const std::vector<int>& podium, const std::string& league, bool revealed, float t) {
    drawTextInWidthCentered(league, 320, 90, 220, TEXT, C_TXT);
    // Before the reveal, place 3 appears at 0.45 s, place 2 at 0.9 s and the champion at 1.35 s,
    // all within the 1.5 s of REVEAL_SECONDS. The caller must pass at least three teams.
    for (int k = 3; k >= 1; --k)
        if (revealed || g_awardTime >= PLACE_STEP * (4 - k)) drawPlace(k, podium[k - 1], revealed, t);
    if (revealed) {
        fxConfetti(54, 68, 532, 188, t, CONF, 5, 120, 3);
        fxFireworks(60, 122, 520, 80, t, 5, 3);
    }
    stageAudience(274, 32, t, revealed);
}

void drawDistinctionPage(const SeasonAwards& edition, int page, bool revealed, float t) {
    const int kind = trophyKind(page);
    DrawRectangle(412, 216, 30, 34, Color{40, 30, 26, 255});
    DrawRectangle(410, 214, 34, 4, C_HI);
    fxBigTrophy(427, 214, kind, 1, t);
    // Kept apart from the winner's data, because a distinction can end the season without anyone
    // eligible; the page then says so and shows no confetti.
    const bool awarded = edition.awarded[page] != 0;
    const BallonNominee& winner = edition.winners[page];
    if (!revealed) {
        DrawRectangle(290, 180, 60, 38, Color{240, 232, 210, 255});
        DrawRectangleLines(290, 180, 60, 38, Color{180, 150, 90, 255});
        // Runs from 0 to 1 and stays there. The flap's tip moves from y 196, pointing down over
        // the envelope, to 176, pointing up; halfway, at 0.75 s, it is at 186.
        const float open = std::min(g_awardTime / REVEAL_SECONDS, 1.0f);
        fillTriangle({290, 180}, {320, 196 - 20 * open}, {350, 180}, Color{214, 200, 170, 255});
        DrawRectangle(316, 194, 8, 8, Color{190, 30, 40, 255});
        drawTextCentered("Le jury révèle le lauréat...", 320, 154, TEXT, C_TXT, true);
    } else if (awarded) {
        fillTriangle({320, 70}, {280, 250}, {360, 250}, Color{255, 245, 200, 46});
        // Only the figure, its trophy and the club name need a valid team; the winner's name below
        // is drawn either way.
        if (g_world.validTeam(winner.team)) {
            const Team& side = g_world.teams[winner.team];
            const Looks looks = laureateLooks(winner.team, winner.playerId);
            g_sprLongHair = looks.longHair;
            drawPlayerSprite(320, 248, page == COACH_PAGE ? SUIT : side.kits[0], looks.skin, looks.hair, 0, 0, 6,
                             false, 0, 3);
            g_sprLongHair = false;
            fxBigTrophy(320, 210 - (int)std::floor(std::fabs(std::sin(3 * t)) * 2), kind, 1, t);
            drawTextInWidthCentered(side.name, 320, 106, 240, TEXT, C_DIM);
        }
        drawTextInWidthCenteredShadow(winner.name, 320, 88, 220, 20, C_HI);
        fxConfetti(54, 68, 532, 188, t, CONF, 5, 70, page + 1);
    } else {
        drawTextCentered("Aucun joueur éligible cette saison.", 320, 170, TEXT, C_TXT, true);
    }
    stageAudience(274, 32, t, revealed && awarded);
    if (revealed && awarded)
        drawTextCentered(page == COACH_PAGE ? std::string("Récompense attribuée à l'entraîneur du champion.")
                                            : countText(winner.goals, "but", "buts") + "  /  " +
                                                  countText(winner.assists, "passe", "passes") + "  /  " +
                                                  countText(winner.matches, "match", "matchs"),
                         320, 308, TEXT, C_DIM, true);
}

}  // namespace

std::vector<int> seasonAwardsPodium(std::string& league) {
    std::vector<int> podium;
    int pyramid = -1, pool = -1, group = -1;
    // tierOfTeam also fills pyramid, pool and group, so they may serve as indices only once its
    // result is known not to be negative.
    if (g_awardReplay || g_career.tierOfTeam(g_career.userTeam, &pyramid, &pool, &group) < 0) return podium;
    const std::vector<int32_t>& leagues = g_career.pyramids[pyramid].pools[pool].leagueComps;
    if (group < 0 || group >= (int)leagues.size()) return podium;
    const int comp = leagues[group];
    if (comp < 0 || comp >= (int)g_career.season.competitions.size()) return podium;
    const Competition& table = g_career.season.competitions[comp];
    // Three places are needed, since the podium page reads all three. league is written only after
    // this test, so an empty result leaves the caller's string alone.
    if (table.finalOrder.size() < 3) return podium;
    podium.assign(table.finalOrder.begin(), table.finalOrder.begin() + 3);
    league = table.name;
    return podium;
}

void screenSeasonAwards() {
    static const char* const labels[7] = {"Joueur de la saison",
                                          "Meilleur buteur",
                                          "Meilleur passeur",
                                          "Gardien de la saison",
                                          "Espoir de la saison (21 ans et moins)",
                                          "Entraîneur de la saison",
                                          "Podium du championnat"};
    drawBackground("La soirée du championnat");
    const int count = (int)g_career.seasonAwards.size();
    // Must come before the reference into seasonAwards is taken; -1 and an index past the end both
    // lead to the waiting page.
    if (g_awardEdition < 0 || g_awardEdition >= count) {
        drawNoEdition();
        return;
    }
    SeasonAwards& edition = g_career.seasonAwards[g_awardEdition];
    g_awardTime += GetFrameTime();
    const float t = (float)GetTime();
    const bool revealed = g_awardTime >= REVEAL_SECONDS || g_awardReplay;

    std::string league;
    const std::vector<int> podium = seasonAwardsPodium(league);
    // Without a podium the last page is 5 and the header counts 6 distinctions; with one it is 6
    // and the count is 7. The clamp below keeps the page inside labels and stops the podium page
    // from being drawn with an empty podium.
    const int last = podium.empty() ? COACH_PAGE : PODIUM_PAGE;
    g_awardPage = std::clamp(g_awardPage, 0, last);
    const int page = g_awardPage;

    drawTextInWidthCenteredShadow(edition.league, 320, 36, 570, TEXT, C_HI);
    drawTextCentered(fmt("Saison %d / %d  -  Distinction %d sur %d", edition.year, edition.year + 1, page + 1,
                         last + 1),
                     320, 50, TEXT, C_DIM, true);
    stageBackdrop(62, t, revealed);
    drawTextCentered(labels[page], 320, 74, TEXT, C_HI, false);
    drawStageFloor(250, 54);
    if (page == PODIUM_PAGE) drawPodiumPage(podium, league, revealed, t);
    else drawDistinctionPage(edition, page, revealed, t);

    // The arrow key needs its own test on page, or it would take g_awardPage below 0.
    const bool previous = button(28, 322, 98, 16, "Précédent", false, page > 0) || (IN.left && page > 0);
    const bool next = button(390, 322, 222, 16, page < last ? "Récompense suivante" : "Continuer", false, true) ||
                      IN.ok || IN.right || IN.enter;
    // The button is drawn only in a replay with at least two editions to choose from.
    const bool older = g_awardReplay && count >= 2 && button(154, 322, 212, 16, "Édition précédente", false, true);
    if (previous) {
        --g_awardPage;
        g_awardTime = 0;
    } else if (next) {
        // The first press on a sealed envelope only opens it: 2 is past REVEAL_SECONDS, so the
        // next frame is revealed. A second press moves on.
        if (!revealed) {
            g_awardTime = 2;
            return;
        }
        if (page < last) {
            ++g_awardPage;
            g_awardTime = 0;
            // Played on the step into the podium page, so it sounds once and not on each frame
            // spent there.
            if (g_awardPage == PODIUM_PAGE) audioJingle(PODIUM_JINGLE);
        } else {
            if (g_awardReplay) openHub();
            else closeFirstShowing(edition);
            return;
        }
    } else if (older) {
        // Steps back one edition and wraps round: with 3 editions, 0 goes to (0 + 2) % 3 = 2.
        // Adding count first avoids a negative remainder.
        g_awardEdition = (g_awardEdition + count - 1) % count;
        g_awardPage = 0;
        g_awardTime = 0;
    } else if (IN.back) {
        // Leaving early from a first showing counts as having seen it, on whichever page the
        // player stops.
        if (g_awardReplay) openHub();
        else closeFirstShowing(edition);
        return;
    }
    drawFooter("Jury du jeu : performances dans ce championnat   OK : suite   Retour");
}
