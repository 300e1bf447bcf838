// The friendlies and referees screens (see friendlies_referees.h).
#include "app/club_screens/friendlies_referees.h"

#include <string>
#include <vector>

#include "app/career_screens/hub.h"
#include "app/matchday/picker.h"
#include "app/openers.h"
#include "app/screen_frame.h"
#include "app/shell.h"
#include "career/career.h"
#include "club/referees.h"
#include "platform/input.h"
#include "platform/localization.h"
#include "render/text.h"
#include "world/world.h"

// Runs the friendlies screen, which turns a list of invited clubs into a scheduled match or
// tournament, and the read-only list of referees. On the friendlies screen the guests live in
// g_inviteSel, filled through the picker. They are checked against the world each frame before
// being named, and emptied once organise has handed them to the career. The referees screen draws
// its rows from the fixed REFEREES table and needs no user club.
ListW g_refLW;

std::string refereeCategory(int grade) {
    // The empty first entry lets grades 1 to 5 index the table directly.
    static const char* const CAT[6] = {"", "Fédéral 3", "Fédéral 2", "Fédéral 1", "Ligue 2", "Élite / International"};
    return grade >= 1 && grade <= 5 ? CAT[grade] : "";
}

// A guest must be a club of the world: the list survives a load, and a world
// built since may hold fewer teams.
static void dropUnknownGuests() {
    std::vector<int> kept;
    // Guests that pass keep their order. validTeam has to come first, since it guards the index
    // into the team list.
    for (int t : g_inviteSel)
        if (g_world.validTeam(t) && g_world.teams[t].kind == 1) kept.push_back(t);
    g_inviteSel = std::move(kept);
}

static void organise(bool tournament) {
    // The career gets its own vector of 32-bit ids, built from the guests before they are cleared
    // below; clearing first would schedule an event with nobody invited.
    g_career.addFriendly(std::vector<int32_t>(g_inviteSel.begin(), g_inviteSel.end()), tournament);
    g_toast = tournament ? "Tournoi amical programmé" : "Match amical programmé";
    g_toastT = 2.5f;
    g_inviteSel.clear();
    g_needAdvance = true;
    openHub();
}

void screenFriendlies() {
    if (g_career.mode != MODE_CLUB || !g_world.validTeam(g_career.userTeam)) {
        openHub();
        return;
    }
    // Must run before the names are joined and the guests counted, as both assume valid ids.
    dropUnknownGuests();
    drawBackground("Matchs amicaux");
    drawTextPx("Invitez 1 club pour un match amical, ou 3 clubs pour un tournoi amical (demi-finales puis finale).",
               12, 40, 10, C_TXT);
    drawTextPx("Les matchs amicaux se jouent dès la prochaine date disponible ; les recettes vont au club qui reçoit.",
               12, 54, 10, C_DIM);
    std::string guests;
    for (int t : g_inviteSel) guests += (guests.empty() ? "" : ", ") + g_world.teams[t].name;
    drawTextPx("Clubs invités : " + (guests.empty() ? i18n::text("aucun") : guests), 12, 74, 10, C_HI);
    // Exactly one guest enables the match and exactly three the tournament, which the user's club
    // completes to four. With 0, 2 or more than 3 guests, both buttons stay disabled.
    const int n = (int)g_inviteSel.size();
    // Each button returns at once, because the current screen has changed and a back press in the
    // same frame must not change it again.
    if (button(12, 94, 200, 18, "Choisir les clubs invités", false, true)) {
        openPick(8);
        return;
    }
    if (button(220, 94, 200, 18, "Organiser le match amical", false, n == 1)) {
        organise(false);
        return;
    }
    if (button(428, 94, 200, 18, "Organiser le tournoi", false, n == 3)) {
        organise(true);
        return;
    }
    drawFooter("Retour");
    if (IN.back) g_screen = SCR_CLUB_MENU;
}

// A trait bar: a 60 by 5 dark background and a fill of value * 60 / 100 pixels.
static void traitBar(int x, int y, int value, Color fill) {
    // The value is not clamped, so the fill stays inside its track only for traits from 0 to 100;
    // 75 gives 45 pixels.
    DrawRectangle(x, y, 60, 5, Color{0, 0, 0, 120});
    DrawRectangle(x, y, value * 60 / 100, 5, fill);
}

// The offsets line up with the headings of screenReferees for a row at x = 12: the bars at 298,
// 388 and 478 land on 310, 400 and 490. Move both together. The selected row switches its text to
// black but keeps the bars' colours.
void drawRefereeRow(const Referee& r, int x, int y, bool selected) {
    drawTextPx(r.name, x + 4, y + 1, 10, selected ? BLACK : C_TXT);
    drawTextInWidth(refereeCategory(r.grade), x + 188, y + 1, 106, 10, selected ? BLACK : C_DIM);
    traitBar(x + 298, y + 3, r.severity, r.severity > 70 ? C_BAD : C_HI);
    traitBar(x + 388, y + 3, r.advantage, C_GOOD);
    traitBar(x + 478, y + 3, r.crowdInfluence, r.crowdInfluence > 60 ? C_BAD : C_DIM);
}

void screenReferees() {
    drawBackground("Arbitres");
    drawTextPx("Arbitre", 16, 32, 10, C_DIM);
    drawTextPx("Catégorie", 200, 32, 10, C_DIM);
    drawTextPx("Sévérité", 310, 32, 10, C_DIM);
    drawTextPx("Avantage", 400, 32, 10, C_DIM);
    drawTextPx("Influence du public", 490, 32, 10, C_DIM);
    listRun(g_refLW, NUM_REFEREES, 12, 44, 616, 24, 12,
            [](int i, int x, int y, bool selected) { drawRefereeRow(REFEREES[i], x, y, selected); }, true);
    drawFooter("Sévérité : fréquence des cartons   Avantage : laisse jouer   Influence du public : favorise l'équipe "
               "qui reçoit   Retour");
    // Leads back to the hub, not to the club menu as the friendlies screen does.
    if (IN.back) openHub();
}
