// The received offers (see offers_screen.h).
#include "app/club_screens/offers_screen.h"

#include <string>
#include <vector>

#include "app/club_screens/market_screen.h"
#include "app/openers.h"
#include "app/screen_frame.h"
#include "app/shell.h"
#include "career/career.h"
#include "club/money.h"
#include "platform/input.h"
#include "render/render.h"
#include "render/text.h"
#include "world/text.h"
#include "world/world.h"

// Lists the offers held in g_career.manager.offers and lets the user answer the selected one.
// screenOffers first checks that a club career is running, then draws the list through offerRow,
// and finally passes the selected index and an action code to answerOffer. The list and the answer
// must use the same order, since the offer is known by its index alone.
ListW g_offLW;

namespace {

void offerRow(const TransferOffer& o, int x, int y, bool selected) {
    const Color ink = rowColor(selected, C_TXT);
    const int ty = y + 2;
    int index = -1;
    const int team = g_world.findPlayer(o.playerId, &index);
    // The offer stores a player id, so the player is searched for at each draw; if he is nowhere
    // to be found, the row says so and stops before index is used.
    if (team < 0) {
        drawTextPx("(joueur parti)", x + 6, ty, 10, ink);
        return;
    }
    const Player& p = g_world.teams[team].squad[index];
    drawTextInWidth(p.name, x + 6, ty, 170, 10, ink);
    drawTextPx(fmt("%d", (int)p.age), x + 188, ty, 10, ink);
    drawTextPx(fmt("%d", p.overall()), x + 224, ty, 10, rowColor(selected, C_HI));
    if (g_world.validTeam(o.buyerClub)) {
        drawKitIcon(g_world.teams[o.buyerClub].kits[0], x + 266, y + 2, 1);
        drawTextInWidth(g_world.teams[o.buyerClub].name, x + 280, ty, 200, 10, ink);
    } else {
        drawTextPx("?", x + 280, ty, 10, ink);
    }
    drawTextPx(money(o.fee), x + 488, ty, 10, rowColor(selected, C_GOOD));
    drawTextPx(money(p.value()), x + 558, ty, 10, rowColor(selected, C_DIM));
}

}  // namespace

void screenOffers() {
    // Without a club career and a valid team there is nothing to show, so the user is sent to the
    // hub before anything is drawn.
    if (g_career.mode != MODE_CLUB || !g_world.validTeam(g_career.userTeam)) {
        openHub();
        return;
    }
    drawBackground("Offres reçues");
    const bool open = g_career.transferWindow();
    drawTextPx(open ? "Mercato ouvert : vous pouvez accepter, refuser ou négocier (+20 %, au risque que le club se "
                      "retire)."
                    : "Mercato fermé : les offres seront à nouveau possibles à l'ouverture du mercato.",
               12, 31, 10, C_DIM);
    drawTextPx("Joueur", 18, 46, 10, C_DIM);
    drawTextPx("Âge", 200, 46, 10, C_DIM);
    drawTextPx("Note", 236, 46, 10, C_DIM);
    drawTextPx("Club acheteur", 280, 46, 10, C_DIM);
    drawTextPx("Offre", 500, 46, 10, C_DIM);
    drawTextPx("Valeur", 570, 46, 10, C_DIM);
    const std::vector<TransferOffer>& offers = g_career.manager.offers;
    const int count = (int)offers.size();
    listRun(
        g_offLW, count, 12, 58, 616, 12, 14,
        [&](int i, int x, int y, bool selected) {
            if (i >= 0 && i < count) offerRow(offers[i], x, y, selected);
        },
        true);
    if (count == 0)
        drawTextCentered("Aucune offre pour le moment. Les clubs se manifestent pendant les mercatos.", 320, 90, 10,
                         C_DIM, true);
    if (g_offLW.sel >= 0 && g_offLW.sel < count) {
        // The codes passed to answerOffer are 0 to accept, 1 to refuse and 2 to negotiate.
        // Refusing stays possible while the window is closed; the other two buttons depend on
        // open.
        int action = -1;
        if (button(12, 238, 150, 16, "Accepter", false, open)) action = 0;
        if (button(170, 238, 150, 16, "Refuser", false, true) && action < 0) action = 1;
        if (button(328, 238, 170, 16, "Négocier (+20 %)", false, open) && action < 0) action = 2;
        if (action >= 0) {
            std::string err;
            // The call comes after the list has been drawn and nothing below reads offers or
            // count, so a change to the list cannot upset this frame.
            g_career.answerOffer(g_offLW.sel, action, err);
            marketToast(err);
        }
    }
    drawFooter("Retour");
    if (IN.back) g_screen = SCR_CLUB_MENU;
}
