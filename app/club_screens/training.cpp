// The training screen (see training.h).
#include "app/club_screens/training.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/club_screens/player_card.h"
#include "app/openers.h"
#include "app/screen_frame.h"
#include "app/shell.h"
#include "career/career.h"
#include "club/manager.h"
#include "competition/condition.h"
#include "platform/input.h"
#include "render/text.h"
#include "world/positions.h"
#include "world/rng.h"
#include "world/text.h"
#include "world/world.h"

// Lets the user set the training programme and intensity of the club and follow the condition and
// morale of the squad. The choices are stored in the manager state; the one thing here that
// changes players is teamTalk, which alters their morale at once. The list state kept in g_trnLW
// supplies the row for the player card, and since rows follow the order of the squad, that row is
// also the player's index.
ListW g_trnLW;

// In the order of the trainingFocus values, 0..5; the table below follows trainingIntensity, 0..2.
const char* const FD[6] = {
    "Travail varié : progression répartie sur toutes les qualités.",
    "Vitesse et endurance : les joueurs tiennent mieux physiquement.",
    "Passes et frappes : jeu au sol plus précis.",
    "Tacles et endurance : défense plus solide.",
    "Frappes et vitesse : attaquants plus efficaces.",
    "Séances spécifiques des gardiens (les joueurs de champ travaillent l'endurance).",
};
const char* const ID[3] = {
    "Récupération rapide, moral en hausse, progression lente, peu de blessures.",
    "Équilibre entre progression et fraîcheur.",
    "Progression rapide mais fatigue accrue, récupération plus lente et risque de blessure.",
};

int teamTalkBoost(int average) { return average < 50 ? 8 : average < 70 ? 5 : 2; }

std::string teamTalk(std::vector<Player>& squad, float u) {
    int sum = 0;
    for (const Player& p : squad) sum += p.morale;
    const int boost = teamTalkBoost(sum / std::max(1, (int)squad.size()));
    const bool success = u >= 0.12f;
    // The sum is made in int, so a loss cannot wrap below zero before the clamp to 10..100. Near
    // the upper limit a player gains less than the message says.
    for (Player& p : squad) p.morale = (uint8_t)std::clamp(p.morale + (success ? boost : -3), 10, 100);
    return success ? fmt("Le groupe est remotivé : moral +%d", boost) : "Le discours passe mal... moral -3";
}

namespace {

// Canvas positions of the columns. The first ten must stay in the order of the values array in
// drawRow; the last two head the gauges.
constexpr int HEAD_X[12] = {190, 222, 254, 286, 314, 342, 370, 398, 426, 454, 490, 570};
const char* const HEADS[12] = {"ÂGE", "NOTE", "POT", "VIT", "TIR", "PAS", "TAC", "DRI", "TÊT", "END", "CONDITION",
                               "MORAL"};

// The player card on the selected row's player, on its positions page.
void openSelectedPlayer(int club) {
    const std::vector<Player>& squad = g_world.teams[club].squad;
    // Needs a squad that is not empty, as the upper bound would otherwise be -1, below the lower
    // one; the caller checks this. The clamp covers a selection left over from a larger squad.
    const int row = std::clamp(g_trnLW.sel, 0, (int)squad.size() - 1);
    g_psychArchive = false;
    g_plBack = SCR_TRAINING;
    g_plLW = ListW{};
    g_plTeam = club;
    g_plIdx = row;
    g_screen = SCR_PLAYER;
    g_rolePlayerTab = 1;
}

void drawRow(int club, const Player& p, int x, int y, bool selected) {
    const Color ink = selected ? BLACK : C_TXT;
    drawTextPx(uiPosName(p.pos), x + 4, y + 1, 10, ink);
    drawTextInWidth(p.name, x + 30, y + 1, 130, 10, ink);
    const int values[10] = {p.age, p.overall(), p.potential, p.pace, p.shooting, p.passing, p.tackling, p.drib(),
                            p.head(), p.stamina};
    for (int i = 0; i < 10; ++i)
        drawTextPx(fmt("%d", values[i]), HEAD_X[i] + 4, y + 1, 10, selected ? BLACK : i == 1 ? C_HI : C_TXT);
    const int c = playerCond(club, p);
    const Color cc = c < 60 ? C_BAD : c < 80 ? C_HI : C_GOOD;
    DrawRectangle(494, y + 3, 50, 5, Color{0, 0, 0, 120});
    // Half a pixel per point fills the 50 px gauge at 100: a condition of 73 gives 36 px in the
    // middle colour. Morale below uses two fifths, so 100 fills its 40 px.
    DrawRectangle(494, y + 3, c / 2, 5, cc);
    drawTextPx(fmt("%d", c), x + 536, y + 1, 10, selected ? BLACK : cc);
    const int m = p.morale;
    DrawRectangle(574, y + 3, 40, 5, Color{0, 0, 0, 120});
    DrawRectangle(574, y + 3, m * 2 / 5, 5, m < 45 ? C_BAD : m < 70 ? C_HI : C_GOOD);
    if (p.injury > 0) drawTextPx("BLES", x + 160, y + 1, 10, C_BAD);
}

}  // namespace

void screenTraining() {
    const int club = g_career.userTeam;
    if (careerRules() != CareerRules || g_career.mode != MODE_CLUB || !g_world.validTeam(club)) {
        openHub();
        return;
    }
    g_world.ensureSquad(club);
    std::vector<Player>& squad = g_world.teams[club].squad;
    ManagerState& m = g_career.manager;
    drawBackground("Entraînement");
    // On the intensity row, right of its three buttons: the title bar keeps its music and back controls.
    if (button(370, 50, 252, 14, "Poste / rôle du joueur sélectionné", false, true) && !squad.empty()) {
        openSelectedPlayer(club);
        return;
    }
    drawTextPx("Programme :", 16, 35, 10, C_DIM);
    for (int i = 0; i < 6; ++i)
        if (button(90 + 90 * i, 32, 86, 14, trainFocusName(i), m.trainingFocus == i, true)) m.trainingFocus = i;
    drawTextPx("Intensité :", 16, 53, 10, C_DIM);
    for (int i = 0; i < 3; ++i)
        if (button(90 + 90 * i, 50, 86, 14, trainIntName(i), m.trainingIntensity == i, true))
            m.trainingIntensity = i;
    // The arrows stop at the lowest and highest intensity, whereas Tab wraps round the six
    // programmes.
    if (IN.left && m.trainingIntensity > 0) --m.trainingIntensity;
    if (IN.right && m.trainingIntensity < 2) ++m.trainingIntensity;
    if (IN.tab) m.trainingFocus = (m.trainingFocus + 1) % 6;
    // The limits keep a stored value above the range from reading past the tables.
    drawTextPx(FD[std::min<int>(m.trainingFocus, 5)], 16, 68, 10, C_TXT);
    drawTextPx(ID[std::min<int>(m.trainingIntensity, 2)], 16, 79, 10, C_DIM);

    const int n = (int)squad.size();
    // The averages divide by the squad size, so an empty squad skips them.
    if (n > 0) {
        int cond = 0, morale = 0;
        for (const Player& p : squad) {
            cond += playerCond(club, p);
            morale += p.morale;
        }
        drawTextPx(fmt("Condition moyenne : %d %%    Moral moyen : %d %%    Préparateur physique : niveau %d", cond / n,
                       morale / n, g_career.staffLevel(1)),
                   16, 93, 10, C_HI);
    }
    drawTextPx("P   Joueur", 16, 107, 10, C_DIM);
    for (int i = 0; i < 12; ++i) drawTextPx(HEADS[i], HEAD_X[i], 107, 10, C_DIM);
    listRun(g_trnLW, n, 12, 119, 616, 17, 12,
            [&](int i, int x, int y, bool selected) { drawRow(club, squad[i], x, y, selected); }, true);

    // The team talk, once a month index of the season: the memory of the last
    // one lives while the program runs.
    static int talkMonth = -99, talkYear = -1;
    // A month index covers 4.2 units of the season date: date 10 gives 2 and date 13 gives 3. The
    // year is compared as well, so that the same index in the next season allows a new talk.
    const int month = (int)(g_career.season.date / 4.2), year = g_career.year;
    if (button(470, 68, 150, 14, "Discours au groupe", false, month != talkMonth || year != talkYear)) {
        // The month is recorded whether the talk succeeds or not, so a failed one cannot be tried
        // again at once.
        talkMonth = month;
        talkYear = year;
        g_toast = teamTalk(squad, g_rng.uniform());
        g_toastT = 2.5f;
    }
    drawFooter("Tab : programme   Gauche/Droite : intensité   La condition baisse après chaque match et remonte "
               "chaque semaine   Retour");
    if (IN.back) g_screen = SCR_CLUB_MENU;
}
