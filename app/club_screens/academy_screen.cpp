// The youth academy screen (see academy_screen.h).
#include "app/club_screens/academy_screen.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/club_screens/reserves_screen.h"
#include "app/confirm.h"
#include "app/openers.h"
#include "app/screen_frame.h"
#include "app/shell.h"
#include "career/career.h"
#include "club/money.h"
#include "club/staff.h"
#include "platform/input.h"
#include "platform/localization.h"
#include "render/text.h"
#include "world/economy.h"
#include "world/text.h"
#include "world/world.h"

ListW g_acaLW;
const char* const LV[6] = {"aucun",        "école de football", "centre régional",
                           "centre agréé", "centre réputé",     "centre d'élite"};

namespace {

constexpr int MAX_LEVEL = 5;
constexpr int FULL_SQUAD = 32;
constexpr int MIN_U19_SQUAD = 15;   // a side of 14 or fewer gives nobody
constexpr float YOUTH_STRENGTH_GAP = 4.0f;
constexpr int REPLACEMENT_AGE = 16;

const Color POTENTIAL_LIT{255, 210, 60, 255};
const Color POTENTIAL_UNLIT{60, 70, 100, 255};
const Color PIP_OFF{0, 0, 0, 120};

bool userClub() { return g_career.mode == MODE_CLUB && g_world.validTeam(g_career.userTeam); }

void toast(const std::string& text) {
    g_toast = text;
    g_toastT = TOAST_SECONDS;
}

Color rowColour(bool selected, Color colour) { return selected ? BLACK : colour; }

}  // namespace

// The thresholds are tested from the top down, so the first one reached decides: 71 fails 80 and
// 72 and gives class 3. Anything under 56, negative values included, is class 1.
int potentialClass(int potential) {
    return potential >= 80 ? 5 : potential >= 72 ? 4 : potential >= 64 ? 3 : potential >= 56 ? 2 : 1;
}

const char* potentialOpinion(int potentialClass) {
    static const char* const OPINION[5] = {"Doit progresser", "Joueur de complément", "Bon potentiel",
                                           "Très prometteur", "Pépite : future star du club"};
    return OPINION[std::clamp(potentialClass, 1, 5) - 1];
}

int u19Side(int club) {
    // Walks down from the end so that the first match is the one with the highest index.
    for (int t = (int)g_world.teams.size() - 1; t >= 0; --t)
        if (g_world.teams[t].parent == club && g_world.teams[t].category == CAT_U19) return t;
    return -1;
}

// The result maps a displayed row to a squad slot. A row number must go through it before it
// touches side.squad, and the mapping is stale once the squad changes.
std::vector<int> rowsByPotential(const Team& side) {
    std::vector<int> rows(side.squad.size());
    for (int i = 0; i < (int)rows.size(); ++i) rows[i] = i;
    std::stable_sort(rows.begin(), rows.end(),
                     [&](int a, int b) { return side.squad[a].potential > side.squad[b].potential; });
    return rows;
}

int64_t academyPrice(int level, int status) {
    // The cast makes the whole product 64-bit. At level 2 a professional club (status 0) pays 150
    // * 3 * 3 = 1350, another club 40 * 3 * 3 = 360.
    return (status == 0 ? 150 : 40) * (int64_t)(level + 1) * (level + 1);
}

int64_t academyUpkeep(int level, int status) { return (int64_t)level * (status == 0 ? 25 : 6); }

// Runs as the dialog's action, so it checks the career and the cash for itself instead of relying
// on what the panel saw when the button was drawn.
void upgradeAcademy(int64_t price) {
    if (!userClub()) return;
    ManagerState& m = g_career.manager;
    // Cash equal to the price is enough and leaves 0.
    if (m.cash < price) {
        toast("Budget insuffisant");
        return;
    }
    const int club = g_career.userTeam;
    Team& t = g_world.teams[club];
    m.cash -= price;
    m.stadiumCosts += price;
    t.academyLevel = (uint8_t)std::min(t.academyLevel + 1, MAX_LEVEL);
    addReputation(club, 1);
    g_career.season.news.push_back(fmt("Le centre de formation passe au niveau %d.", (int)t.academyLevel));
    toast("Centre de formation amélioré");
}

bool promoteFromAcademy(int u19, int index) {
    const int club = g_career.userTeam;
    if (!g_world.validTeam(club) || !g_world.validTeam(u19) || index < 0 ||
        index >= (int)g_world.teams[u19].squad.size())
        return false;
    // The size test below reads the squad, so the squad has to be there first.
    g_world.ensureSquad(club);
    if ((int)g_world.teams[club].squad.size() >= FULL_SQUAD) {
        toast("Effectif de l'équipe première complet (32)");
        return false;
    }
    // A side of exactly 15 may give a player. The test runs before anything is moved, so a refusal
    // leaves both squads as they were.
    if ((int)g_world.teams[u19].squad.size() < MIN_U19_SQUAD) {
        toast("Effectif U19 trop réduit");
        return false;
    }
    const int status = g_world.teams[club].status;
    // p is read again for the news and the toast after the push_back below. That call can
    // reallocate the U19 squad only, not the first team's, where p now stands.
    Player& p = moveToFirstTeam(u19, index, club);
    p.contractKind = (uint8_t)(status == 0 ? 0 : status == 1 ? 1 : 2);
    Team& side = g_world.teams[u19];
    // The newcomer is asked for at 4 points under the side's strength, so a side at 40 asks for
    // 36. His age is then set to 16 whatever makeYouth chose, and he joins at the end of the
    // squad, not in the slot left free.
    Player youth = g_world.makeYouth(u19, p.pos, side.strength - YOUTH_STRENGTH_GAP);
    youth.age = REPLACEMENT_AGE;
    side.squad.push_back(youth);
    g_career.season.news.push_back(
        p.name + fmt(" (%d ans) est promu du centre de formation en équipe première.", (int)p.age));
    toast(p.name + " rejoint l'équipe première");
    return true;
}

static void academyPanel(const Team& club) {
    const int level = club.academyLevel;
    // L is the level capped at 5, the last index of LV; the name and the figures shown use it.
    const int L = std::min(level, MAX_LEVEL);
    DrawRectangle(12, 316, 616, 26, Color{20, 34, 64, 255});
    const std::string title = fmt("Centre de formation : niveau %d / 5 (%s)", L, i18n::text(LV[L]).c_str());
    drawTextPx(title, 18, 319, 10, C_HI);
    // The pips stand at x 260, or after a title that reaches there.
    const int pipX = std::max(260, 18 + textWidth(title, 10) + 8);
    // Pip k is lit when the level exceeds k: level 2 lights pips 0 and 1.
    for (int k = 0; k < MAX_LEVEL; ++k) DrawRectangle(pipX + 12 * k, 320, 10, 8, level > k ? C_GOOD : PIP_OFF);
    drawTextPx(fmt("Jeunes : potentiel +%d, niveau +%d. Entretien : %s / mois.", 2 * L, L,
                   money(academyUpkeep(L, club.status)).c_str()),
               18, 330, 10, C_DIM);
    if (level >= MAX_LEVEL) return;
    const int64_t price = academyPrice(level, club.status);
    // The dialog's action holds its own copy of the price, since this local is gone when the
    // player answers. The sum charged is therefore the one the question showed.
    if (button(440, 321, 180, 16, "Améliorer : " + money(price), false, true))
        askConfirm(fmt("Améliorer le centre de formation (niveau %d) pour %s ?", level + 1, money(price).c_str()),
                   [price] { upgradeAcademy(price); }, "Améliorer", "Annuler", nullptr);
    // Above the button, which the panel's second line leaves no room beside.
    if (club.status == 0 && level == 0) {
        const char* mandatory = "Obligatoire pour un club professionnel !";
        drawTextPx(mandatory, 620 - textWidth(mandatory, 10), 303, 10, C_BAD);
    }
}

static void drawYouthRow(const Player& p, int x, int y, bool selected) {
    drawTextInWidth(p.name, x + 6, y + 2, 165, 10, rowColour(selected, C_TXT));
    drawTextPx(uiPosName(p.pos), x + 184, y + 2, 10, rowColour(selected, C_TXT));
    drawTextPx(std::to_string(p.age), x + 228, y + 2, 10, rowColour(selected, C_TXT));
    drawTextPx(std::to_string(p.overall()), x + 268, y + 2, 10, rowColour(selected, C_HI));
    const int cls = potentialClass(p.potential);
    // Gold squares would vanish in the selected row's highlight: they are black there.
    const Color lit = rowColour(selected, POTENTIAL_LIT);
    // The class runs from 1 to 5, so at least one square is lit. A potential of 72 is class 4 and
    // lights four.
    for (int j = 0; j < 5; ++j)
        DrawRectangle(x + 308 + 9 * j, y + 4, 7, 7, j == 0 || cls >= j + 1 ? lit : POTENTIAL_UNLIT);
    drawTextPx(potentialOpinion(cls), x + 388, y + 2, 10, rowColour(selected, C_DIM));
}

void screenAcademy() {
    if (!userClub()) {
        openHub();
        return;
    }
    const int club = g_career.userTeam;
    drawBackground("Centre de formation");
    academyPanel(g_world.teams[club]);
    const int u = u19Side(club);
    // Without a U19 side there is no squad to list, so the screen handles its own footer and back
    // key here and stops.
    if (u < 0) {
        drawTextCentered("Le club n'a pas encore d'équipe U19.", 320, 80, 10, C_TXT, true);
        drawTextCentered("Créez-la depuis l'écran Réserves (elle débute en District U19).", 320, 96, 10, C_DIM, true);
        drawFooter("Retour");
        if (IN.back) g_screen = SCR_CLUB_MENU;
        return;
    }
    // Comes before the rows are built, as their number is the squad's size at that moment.
    g_world.ensureSquad(u);
    const Team& side = g_world.teams[u];
    const std::vector<int> rows = rowsByPotential(side);
    drawTextPx(side.name + "  -  " + i18n::text(g_career.teamLevelName(u)), 12, 31, 10, C_HI);
    drawTextPx(fmt("Formateur (staff jeunes) : niveau %d. À 20 ans, les joueurs quittent les U19 (réserve ou équipe "
                   "première).",
                   g_career.staffLevel(STAFF_ACADEMY)),
               12, 43, 10, C_DIM);
    drawTextPx("Joueur", 18, 58, 10, C_DIM);
    drawTextPx("Poste", 190, 58, 10, C_DIM);
    drawTextPx("Âge", 240, 58, 10, C_DIM);
    drawTextPx("Note", 280, 58, 10, C_DIM);
    drawTextPx("Potentiel", 320, 58, 10, C_DIM);
    drawTextPx("Avis du formateur", 400, 58, 10, C_DIM);
    listRun(g_acaLW, (int)rows.size(), 12, 70, 616, 16, 14,
            [&](int i, int x, int y, bool selected) { drawYouthRow(side.squad[rows[i]], x, y, selected); }, true);
    const int sel = g_acaLW.sel;
    // The list state outlives the visit, so its selection may lie beyond a squad that has since
    // shrunk. The range is tested before the button is run, so without a valid row there is no
    // button. A promotion makes rows out of date, which is harmless here because only the footer
    // and the back key follow.
    if (sel >= 0 && sel < (int)rows.size() && button(12, 300, 260, 16, "Promouvoir en équipe première", false, true))
        promoteFromAcademy(u, rows[sel]);
    drawFooter("OK / clic : choisir un jeune   Retour");
    if (IN.back) g_screen = SCR_CLUB_MENU;
}
