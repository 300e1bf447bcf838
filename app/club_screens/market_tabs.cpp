// The transfer market's squad tabs: sales, releases, wages, extensions and
// loans out; the transfer log; shirt numbers; loans and quotas (see
// market_screen.h).
#include <algorithm>
#include <cstring>
#include <numeric>
#include <string>
#include <vector>

#include "app/career_screens/career_labels.h"
#include "app/club_screens/market_screen.h"
#include "app/confirm.h"
#include "app/screen_frame.h"
#include "app/shell.h"
#include "app/widgets.h"
#include "career/career.h"
#include "club/contracts.h"
#include "club/money.h"
#include "club/quota.h"
#include "club/squad_moves.h"
#include "platform/input.h"
#include "platform/localization.h"
#include "render/text.h"
#include "world/text.h"
#include "world/world.h"
#include "world/world_tables.h"

namespace {

// Draws the market's tabs frame by frame: a tab function prints its headings, runs the shared list
// state g_mkLW over the squad or the transfer log, then reads the buttons drawn for the selected
// row. Changes to contracts, loans and sales go through g_career, while shirt numbers are written
// straight into the squad. Since such calls may alter the squad vector, players are looked up
// again by index, and the confirmation callbacks carry ids rather than pointers. The loans tab
// works in two steps: loansTabLines lays out positioned lines and marketLoansTab draws them.
const char* const KINDS[3] = {"pro", "fédéral", "amateur"};
constexpr int AMATEUR_CONTRACT = 2;
constexpr int LOAN_WAGE_SHARE = 50;
constexpr int LOANS_BOTTOM = 318;

// The pointer leads into the squad vector, so it must not be kept across a call that adds or
// removes players. An index outside the squad, such as -1 for no selection, gives nullptr; the
// club itself is not checked and must be valid.
Player* squadPlayer(int club, int index) {
    std::vector<Player>& squad = g_world.teams[club].squad;
    return index >= 0 && index < (int)squad.size() ? &squad[index] : nullptr;
}

std::string teamName(int team) { return g_world.validTeam(team) ? g_world.teams[team].name : std::string("?"); }

void sellRow(const MarketFrame& f, int i, int x, int y, bool selected) {
    const Player* p = squadPlayer(f.club, i);
    if (!p) return;
    const Color ink = rowColor(selected, C_TXT);
    const int ty = y + 1;
    drawTextPx(uiPosName(p->pos), x + 4, ty, 10, ink);
    drawTextInWidth(p->name, x + 22, ty, 150, 10, ink);
    drawTextPx(fmt("%d", (int)p->age), x + 182, ty, 10, ink);
    // The same sort test picks the column's heading in marketSellTab, so both must change
    // together.
    const int rating = g_mkSort == MARKET_SORT_ROLE ? marketRoleScore(*p) : p->overall();
    drawTextPx(fmt("%d", rating), x + 214, ty, 10, rowColor(selected, C_HI));
    drawTextPx(fmt("%d", (int)p->goals), x + 254, ty, 10, ink);
    const int years = contractYears(*p);
    const bool amateur = p->contractKind == AMATEUR_CONTRACT;
    // The remainder keeps the label index inside KINDS: a kind of 4 would read "fédéral". A
    // contract with one year or less is drawn in C_BAD, except for amateurs.
    drawTextPx(fmt("%s, %d an%s", KINDS[p->contractKind % 3], years, i18n::plural(years, "", "s")), x + 288, ty, 10,
               years <= 1 && !amateur ? rowColor(selected, C_BAD) : ink);
    drawTextPx(money(p->value()), x + 428, ty, 10, ink);
    drawTextPx(amateur ? std::string("-") : money(playerWage(*p)), x + 518, ty, 10, ink);
}

// The squad size is tested before the question is put, so a club already at MIN_SQUAD never sees
// the dialog. The toast spells out 16 by hand and must follow any change to MIN_SQUAD.
void askRelease(const MarketFrame& f, const Player& p) {
    if ((int)g_world.teams[f.club].squad.size() <= MIN_SQUAD) {
        marketToast("Effectif trop réduit (16 joueurs minimum)");
        return;
    }
    // The callback captures the id by value, so it does not depend on the Player reference still
    // being valid when the answer comes.
    const int id = p.id;
    askConfirm(
        "Libérer " + p.name + " de son contrat (sans indemnité) ?",
        [id] {
            std::string err;
            if (g_career.releasePlayer(id, &err))
                marketToast("Joueur libéré");
            else
                marketToast(err.empty() ? std::string("Impossible") : err);
        },
        "Oui", "Non", nullptr);
}

// The buyer is searched for first, and findBuyer fills in the fee. Both are captured with the
// player's id, so accepting sells to the club and at the price named in the question, without a
// second search.
void askSale(const Player& p) {
    int fee = 0;
    const int id = p.id;
    const int buyer = g_career.findBuyer(id, fee);
    // An invalid team index is how the search reports that nobody wants the player.
    if (!g_world.validTeam(buyer)) {
        marketToast("Aucun club intéressé pour l'instant");
        return;
    }
    askConfirm(
        saleQuestion(buyer, fee, p.name),
        [id, buyer, fee] {
            std::string err;
            marketToast(g_career.sellPlayer(id, buyer, fee, err) ? std::string("Joueur vendu") : err);
        },
        "Accepter", "Refuser", nullptr);
}

std::string nationality(const Player& p, int club) {
    // A negative nation means the player has none of his own recorded, and the club's nation
    // stands in for it. If that is also outside NATIONS, a dash is returned.
    const int nation = p.nation >= 0 ? p.nation : g_world.teams[club].nation;
    return nation >= 0 && nation < NUM_NATIONS ? sanitize(NATIONS[nation].name) : std::string("-");
}

}  // namespace

// Returns squad indices, not players, so the squad keeps its own order. The stable sort leaves
// players with equal numbers in squad order: numbers 9, 1, 9 give the indices 1, 0, 2.
std::vector<int> byNumber(const std::vector<Player>& squad) {
    std::vector<int> order(squad.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return squad[a].number < squad[b].number; });
    return order;
}

std::string transferRoute(int fromClub, int toClub) { return teamName(fromClub) + " -> " + teamName(toClub); }

std::string transferAmount(int fee) {
    // LOAN_FEE is a marker rather than a sum, so it has to be caught before the fee is formatted
    // as money.
    if (fee == LOAN_FEE) return "prêt";
    return fee == 0 ? std::string("libre") : money(fee);
}

std::string saleQuestion(int buyer, int fee, const std::string& name) {
    return teamName(buyer) + " (" + shortLevel(buyer) + ") propose " +
           (fee == 0 ? std::string("un transfert libre") : money(fee)) + " pour " + name + ". Accepter ?";
}

void marketSellTab(const MarketFrame& f) {
    drawTextPx("P   Joueur", 16, 64, 10, C_DIM);
    drawTextPx("Âge", 190, 64, 10, C_DIM);
    drawTextPx(g_mkSort == MARKET_SORT_ROLE ? "Rôle" : "Note", 222, 64, 10, C_DIM);
    drawTextPx("Buts", 262, 64, 10, C_DIM);
    drawTextPx("Contrat", 300, 64, 10, C_DIM);
    drawTextPx("Valeur", 440, 64, 10, C_DIM);
    drawTextPx("Salaire", 530, 64, 10, C_DIM);
    const int count = (int)g_world.teams[f.club].squad.size();
    // The list runs before the buttons, so they act on the selection as it stands after this
    // frame's input. The row chosen with OK is kept in chosen and handled at the end.
    const int chosen = listRun(
        g_mkLW, count, 12, 76, 616, 20, 12,
        [&](int i, int x, int y, bool selected) { sellRow(f, i, x, y, selected); }, true);
    if (const Player* p = squadPlayer(f.club, g_mkLW.sel)) {
        // The id is copied because the calls below may change the squad and leave p pointing at
        // the wrong place.
        const int id = p->id;
        std::string err;
        const bool raise = button(12, 328, 110, 14, "Salaire +10 %", false, true);
        const bool cut = button(126, 328, 110, 14, "Salaire -10 %", false, true);
        if (raise || cut) {
            const bool done = g_career.changeWage(id, raise ? 10 : -10, err);
            // err is shown after a success as well as after a failure; "Impossible" replaces it
            // just when the change failed without giving a reason.
            marketToast(!done && err.empty() ? std::string("Impossible") : err);
        }
        if (button(240, 328, 130, 14, "Prolonger (+1 an)", false, true)) {
            g_career.extendContract(id, err);
            marketToast(err);
        }
        if (button(374, 328, 62, 14, "Prêter", false, true)) {
            // The borrower's name is read from the last loan in the list, so this relies on
            // loanOut appending the new loan at the end.
            if (g_career.loanOut(id, err, -1, LOAN_WAGE_SHARE))
                marketToast(fmt("Joueur prêté à %s", teamName(g_career.loans.back().borrowerClub).c_str()));
            else
                marketToast(err);
        }
        p = squadPlayer(f.club, g_mkLW.sel);   // the squad may have changed
        if (p && button(440, 328, 188, 14, "Libérer le joueur sélectionné", false, true)) askRelease(f, *p);
    }
    drawFooter("OK : chercher un acheteur   LB/RB : onglet   Retour");
    // The chosen row is looked up afresh, after the buttons have had their effect; an index
    // outside the squad asks nothing.
    if (const Player* p = squadPlayer(f.club, chosen)) askSale(*p);
}

void marketLogTab(const MarketFrame& f) {
    drawTextPx("Saison  Joueur", 16, 64, 10, C_DIM);
    drawTextPx("Transfert", 230, 64, 10, C_DIM);
    drawTextPx("Montant", 560, 64, 10, C_DIM);
    const std::vector<TransferRec>& log = g_career.manager.transfers;
    const int count = (int)log.size();
    listRun(
        g_mkLW, count, 12, 76, 616, 22, 12,
        [&](int i, int x, int y, bool selected) {
            if (i < 0 || i >= count) return;
            // Rows run backwards through the log, so the last record comes first: with 5
            // transfers, row 0 shows log[4] and row 4 shows log[0].
            const TransferRec& r = log[count - 1 - i];
            const Color ink = rowColor(selected, r.fromClub == f.club || r.toClub == f.club ? C_HI : C_TXT);
            const int ty = y + 1;
            drawTextPx(fmt("%d", r.year), x + 4, ty, 10, ink);
            // The name is a fixed-size array; strnlen stops at its end even if the text fills it
            // and leaves no terminator.
            drawTextInWidth(std::string(r.name, strnlen(r.name, sizeof r.name)), x + 50, ty, 160, 10, ink);
            drawTextInWidth(transferRoute(r.fromClub, r.toClub), x + 218, ty, 310, 10, rowColor(selected, C_DIM));
            drawTextPx(transferAmount(r.fee), x + 548, ty, 10, ink);
        },
        true);
    if (count == 0) drawTextCentered("Aucun transfert pour l'instant", 320, 96, 10, C_DIM, true);
    drawFooter("LB/RB : onglet   Retour");
}

void marketNumbersTab(const MarketFrame& f) {
    drawTextPx("N°   P   Joueur", 16, 64, 10, C_DIM);
    drawTextPx("Note", 262, 64, 10, C_DIM);
    drawTextPx("Nationalité", 310, 64, 10, C_DIM);
    std::vector<Player>& squad = g_world.teams[f.club].squad;
    // Maps list rows to squad indices. Whatever uses g_mkLW.sel on this tab must go through it,
    // since row 0 is the lowest number and not squad[0].
    std::vector<int> order = byNumber(squad);
    const int count = (int)squad.size();
    listRun(
        g_mkLW, count, 12, 76, 616, 20, 12,
        [&](int i, int x, int y, bool selected) {
            if (i < 0 || i >= count) return;
            const int s = order[i];
            const Player& p = squad[s];
            const Color ink = rowColor(selected, C_TXT);
            const int ty = y + 1;
            bool shared = false;
            // Looks for another player with the same number; the index test keeps the player from
            // matching himself. Duplicates are allowed and merely drawn in C_BAD.
            for (int k = 0; k < count && !shared; ++k) shared = k != s && squad[k].number == p.number;
            drawTextPx(fmt("%2d", (int)p.number), x + 4, ty, 10, shared ? C_BAD : rowColor(selected, C_HI));
            drawTextPx(uiPosName(p.pos), x + 30, ty, 10, ink);
            drawTextInWidth(p.name, x + 48, ty, 190, 10, ink);
            drawTextPx(fmt("%d", p.overall()), x + 252, ty, 10, ink);
            drawTextInWidth(nationality(p, f.club), x + 298, ty, 200, 10, ink);
            if (f.limited() && isNonEU(p, f.club))
                drawTextPx("extra-communautaire", x + 470, ty, 10, rowColor(selected, C_BAD));
        },
        true);
    if (g_mkLW.sel >= 0 && g_mkLW.sel < count) {
        const int s = order[g_mkLW.sel];
        int dir = 0;
        if (button(12, 328, 60, 14, "N° -", false, true) || IN.left) dir = -1;
        // Tested after the decrease, so an increase wins if both are asked for in one frame.
        if (button(76, 328, 60, 14, "N° +", false, true) || IN.right) dir = 1;
        if (dir != 0) {
            squad[s].number = (uint8_t)steppedNumber(squad, s, dir);
            // The selection follows the player to his new row.
            order = byNumber(squad);
            // The search cannot fail, as order holds each squad index exactly once.
            g_mkLW.sel = (int)(std::find(order.begin(), order.end(), s) - order.begin());
        }
    }
    // This stands outside the selection test, so it works without a selected row. The rows are
    // sorted again at the next call, when order is rebuilt.
    if (button(150, 328, 230, 14, "Attribution automatique des numéros", false, true)) {
        autoNumbers(f.club);
        marketToast("Numéros attribués (gardiens 1-16-30, défense 2-5, milieu 6-8-10, attaque 7-9-11)");
    }
    drawFooter("Gauche/Droite : changer le numéro   LB/RB : onglet   Retour");
}

// Nothing is drawn here: each line gets its text, position, colour and a flag for section
// headings. The optional lines push y down by 12, so the lines below close up when a rule does not
// apply.
std::vector<TabLine> loansTabLines(const MarketFrame& f) {
    const ManagerState& m = g_career.manager;
    std::vector<TabLine> out;
    out.push_back({"QUOTAS DE LA DIVISION", 64, C_HI, true});
    out.push_back({fmt("Prêts entrants : %d / %d      Prêts sortants : %d / %d", g_career.loansIn(f.club),
                       g_career.loanLimitIn(f.club), g_career.loansOut(f.club), g_career.loanLimitOut(f.club)),
                   78, C_TXT, false});
    int y = 90;
    if (f.limited()) {
        out.push_back({fmt("Extra-communautaires sur la feuille de match : %d au maximum (effectif : %d)", f.limit,
                           f.nonEu),
                       90, f.nonEu > f.limit ? C_HI : C_TXT, false});
        y = 102;
    }
    // A cap of zero or less counts as no cap, and the line is left out.
    if (g_career.hasDncg() && m.dncgWageCap > 0) {
        const int64_t bill = g_career.wageBill(f.club);
        out.push_back({"DNCG : masse salariale " + money(bill) + " / plafond " + money(m.dncgWageCap), y,
                       bill > m.dncgWageCap ? C_BAD : C_GOOD, false});
        y += 12;
    }
    if (m.ffpWarnings > 0) {
        out.push_back({fmt("Fair-play financier UEFA : %d avertissement%s", (int)m.ffpWarnings, i18n::plural(m.ffpWarnings, "", "s")), y, C_BAD, false});
        y += 12;
    }
    // The joker counts as available when it is unused and the career allows it now. The text tests
    // jokerUsed first, so a spent joker reads "utilisé" whatever the date.
    const bool joker = !m.jokerUsed && g_career.jokerAvailable();
    out.push_back({std::string("Joueur joker (L1, L2, Ligue 3, hors mercato avant janvier) : ") +
                       (m.jokerUsed ? "utilisé" : joker ? "DISPONIBLE" : "non disponible"),
                   y, joker ? C_GOOD : C_DIM, false});
    // With no optional line y is still 90 here: the joker line sits at 90, this heading at 106 and
    // the first loan at 120.
    out.push_back({"PRÊTS EN COURS (RETOUR EN FIN DE SAISON)", y + 16, C_HI, true});
    y += 30;
    bool any = false;
    for (const Loan& l : g_career.loans) {
        if (l.lenderClub != f.club && l.borrowerClub != f.club) continue;
        int index = -1;
        const int team = g_world.findPlayer(l.playerId, &index);
        // The index is used just when a team was found; a loan whose player is no longer in the
        // world still gets its line, with "?" for the name.
        const std::string name = team >= 0 ? g_world.teams[team].squad[index].name : std::string("?");
        if (l.borrowerClub == f.club)
            out.push_back({"Arrivée : " + name + " (prêté par " + teamName(l.lenderClub) + ")", y, C_GOOD, false});
        else
            out.push_back({"Départ : " + name + " (prêté à " + teamName(l.borrowerClub) + ")", y, C_TXT, false});
        any = true;
        // Tested on the line just added, so the list ends after the first one placed below
        // LOANS_BOTTOM. Starting at 120, the 18th loan lands at 324 and is the last shown.
        const bool last = y > LOANS_BOTTOM;
        y += 12;
        if (last) break;
    }
    if (!any) out.push_back({"Aucun prêt en cours.", y, C_DIM, false});
    return out;
}

void marketLoansTab(const MarketFrame& f) {
    for (const TabLine& line : loansTabLines(f)) {
        if (line.section)
            drawSection(12, line.y, 616, line.text);
        else
            drawTextPx(line.text, 16, line.y, 10, line.color);
    }
    drawFooter("LB/RB : onglet   Retour");
}
