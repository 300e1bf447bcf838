// The regional status choice (screen 30; see club_posts.h).
#include <string>

#include "app/career_screens/club_posts.h"
#include "app/career_screens/hub.h"
#include "app/confirm.h"
#include "app/openers.h"
#include "app/screen_frame.h"
#include "app/shell.h"
#include "career/career.h"
#include "club/contracts.h"
#include "club/money.h"
#include "render/text.h"
#include "world/text.h"
#include "world/world.h"

namespace {

// Draws the two statuses a regional club can choose from, with their explanations, and applies the
// player's choice in the same call. The list's selection decides which explanation is lit, and its
// result decides whether a status is set. Choosing and going back both clear statusChoiceOpen and
// return to the hub, so the request does not stay open after the page is left.
constexpr int TEXT = 10;
// Indexed by the list row, so it must keep the order of the labels in screenStatus: row 0 sets
// status 1, row 1 sets status 2.
constexpr int STATUS_OF_ROW[2] = {1, 2};   // semi-professional, amateur

}  // namespace

void screenStatus() {
    static const char* const rows[2] = {"SEMI-PRO", "AMATEUR"};
    drawBackground("Statut du club");
    const int user = g_career.userTeam;
    // Guards the two lines that read the user's team; the rest of the page works without one.
    const bool club = g_world.validTeam(user);
    if (club)
        drawTextCentered(g_world.teams[user].name + " - " + g_career.teamLevelName(user), 320, 36, TEXT, C_HI, true);
    drawTextCentered("En division régionale, le club choisit son statut pour la saison :", 320, 52, TEXT, C_TXT, true);
    // The labels are static, so the lambda needs no capture. Text is centred on the middle of the
    // 300-wide row and limited to 288, which leaves 6 on either side.
    auto drawRow = [](int i, int x, int y, bool selected) {
        drawTextInWidthCentered(rows[i], x + 150, y + 5, 300 - 12, TEXT, selected ? Color{20, 20, 40, 255} : C_TXT);
    };
    const int chosen = listRun(g_statusLW, 2, 170, 72, 300, 2, 20, drawRow, true);
    // Read after listRun, so the lit explanation follows a selection changed in this frame.
    const Color semi = g_statusLW.sel == 0 ? C_TXT : C_DIM;
    const Color amateur = g_statusLW.sel == 1 ? C_TXT : C_DIM;
    drawTextCentered("SEMI-PRO : contrats semi-professionnels (salaire mensuel ~35 % d'un contrat pro)", 320, 124, TEXT,
                     semi, false);
    drawTextCentered("pour les meilleurs joueurs, les autres restent sous licence amateur.", 320, 136, TEXT, semi,
                     false);
    drawTextCentered("Permet de recruter et de garder des joueurs de meilleur niveau. Statut obligatoire en National.",
                     320, 148, TEXT, semi, false);
    drawTextCentered("AMATEUR : tous les joueurs sous licence amateur, aucun salaire à verser.", 320, 166, TEXT,
                     amateur, false);
    drawTextCentered("Les joueurs sous contrat pro de bon niveau refusent de signer. Obligatoire en Départemental.", 320,
                     178, TEXT, amateur, false);
    if (club)
        drawTextCentered(fmt("Statut actuel : %s   -   masse salariale : %s / an", statusName(g_world.teams[user].status), money(g_career.wageBill(user)).c_str()),
                         320, 200, TEXT, C_HI, true);
    drawFooter("OK : choisir");
    // Any other result means that no row was chosen. The choice is tested before the back key and
    // wins if both come in one frame.
    if (chosen == 0 || chosen == 1) {
        const int status = STATUS_OF_ROW[chosen];
        g_career.setUserStatus(status);
        // The flag ends even where the career refuses the change (no club career).
        g_career.manager.statusChoiceOpen = 0;
        g_toast = fmt("Statut %s choisi pour la saison", statusName(status));
        g_toastT = TOAST_SECONDS;
        openHub();
    } else if (IN.back) {
        // Going back sets no status, so this branch leaves the club's status alone.
        g_career.manager.statusChoiceOpen = 0;
        openHub();
    }
}
