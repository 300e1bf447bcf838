// The transfer market's frame, its buy tab and the negotiation panel (see
// market_screen.h).
#include "app/club_screens/market_screen.h"

#include <algorithm>
#include <vector>

#include "app/career_screens/career_labels.h"
#include "app/club_screens/club_menu.h"
#include "app/club_screens/player_card.h"
#include "app/confirm.h"
#include "app/openers.h"
#include "app/screen_frame.h"
#include "app/shell.h"
#include "app/widgets.h"
#include "career/career.h"
#include "club/market.h"
#include "club/money.h"
#include "club/quota.h"
#include "club/staff.h"
#include "platform/input.h"
#include "platform/localization.h"
#include "render/render.h"
#include "render/text.h"
#include "world/economy.h"
#include "world/positions.h"
#include "world/roles.h"
#include "world/text.h"
#include "world/world.h"

// Runs one frame of the market: screenMarket draws the header, settles the tab, gathers the club's
// figures in a MarketFrame and hands it to the tab shown. The buy tab applies its filter buttons
// first, rebuilding g_mkList when one changed, and then lists the rows that still hold. Choosing a
// row fills g_nego, and while that is active the negotiation panel takes the place of the list.
// Input is read while drawing, so the order of the calls decides what a key or click acts on.
Negotiation g_nego;

namespace {

// The order is that of the switch in screenMarket, which picks a tab's body by the same index.
const char* const TABS[MARKET_TABS] = {"Acheter", "Vendre / libérer", "Transferts récents", "Numéros",
                                       "Prêts et quotas"};
// The order is that of the cases of sortKey in market_list.cpp: g_mkSort indexes both.
const char* const SO[MARKET_SORTS] = {"Tri : note",    "Tri : âge",       "Tri : prix",
                                      "Tri : salaire", "Tri : potentiel", "Tri : rôle"};

constexpr int LOAN_WAGE_SHARE = 50;
constexpr int LIST_BOTTOM = 324;
constexpr int SCOUT_LEVEL_FOR_POTENTIAL = 3;
const Color PANEL_FILL{16, 28, 56, 250};
const Color PANEL_EDGE{240, 200, 60, 255};
const Color LINE_FILL{44, 72, 124, 255};

// The index is not checked here; screenMarket has validated the club before any tab runs.
bool amateurClub(int club) { return g_world.teams[club].status == 2; }

// Returns indices into g_mkList, not rows, so a caller goes through two steps: list position, then
// rows[i], then g_mkList. It runs each frame and leaves g_mkList itself alone.
std::vector<int> visibleRows() {
    std::vector<int> out;
    for (int i = 0; i < (int)g_mkList.size(); ++i) {
        const MkRow& r = g_mkList[i];
        const Player* p = mkRowPlayer(r);
        if (!p) continue;
        // Comes after the null test because askingPrice is given the squad index, which only a
        // valid row vouches for. With both filters off no price is worked out.
        if ((g_mkAfford || g_mkReal) && !marketPriceFiltersPass(*p, r.club, askingPrice(r.club, r.squadIndex))) continue;
        out.push_back(i);
    }
    return out;
}

// The role row of career rules; true when it changed the list.
bool roleRow(int club) {
    bool rebuild = false;
    const std::string post = g_mkDetailed < 0 ? std::string("Postes : tous")
                                              : "Poste : " + std::string(detailedPositionName(g_mkDetailed));
    // Steps through -1 (all), 0, 1 and so on to the last position, then -1 again. The role goes
    // back to 0 because roles are counted per position, and the old index could be beyond the new
    // position's count.
    if (button(12, 81, 170, 14, post, false, true)) {
        g_mkDetailed = g_mkDetailed >= NUM_DETAILED_POS - 1 ? -1 : g_mkDetailed + 1;
        g_mkRole = 0;
        rebuild = true;
    }
    // Read after the position button, so the label and the count below already belong to a
    // position changed in this frame.
    const int pos = marketRolePosition();
    if (button(188, 81, 220, 14, "Rôle : " + std::string(tacticalRoleName(pos, g_mkRole)), false, true)) {
        g_mkRole = (g_mkRole + 1) % tacticalRoleCount(pos);
        // Choosing a role also switches the sort to it, so that the list and its rating column
        // follow the role at once.
        g_mkSort = MARKET_SORT_ROLE;
        rebuild = true;
    }
    // Uses the same score as the list's role column, so the two figures compare directly. An empty
    // squad gives 0.
    int best = 0;
    for (const Player& p : g_world.teams[club].squad) best = std::max(best, marketRoleScore(p));
    drawTextPx(fmt("Votre meilleur : %d / 100", best), 420, 84, 10, C_GOOD);
    return rebuild;
}

// The filter row; true when it changed the list.
bool filterRow() {
    bool rebuild = false;
    // Button 0 stands for g_mkPos -1 (all), and buttons 1 to 4 for general positions 0 to 3, hence
    // the i - 1.
    for (int i = 0; i < 5; ++i)
        if (button(12 + 40 * i, 64, 38, 13, i == 0 ? "Tous" : uiPosName(i - 1), g_mkPos == i - 1, true)) {
            g_mkPos = i - 1;
            rebuild = true;
        }
    if (button(214, 64, 100, 13, SO[std::clamp(g_mkSort, 0, MARKET_SORTS - 1)], false, true)) {
        g_mkSort = (g_mkSort + 1) % MARKET_SORTS;
        rebuild = true;
    }
    if (button(318, 64, 96, 13, g_mkAfford ? "Abordables" : "Tous les prix", g_mkAfford, true)) {
        g_mkAfford = !g_mkAfford;
        rebuild = true;
    }
    if (button(418, 64, 100, 13, g_mkReal ? "Réalistes" : "Tous profils", g_mkReal, true)) {
        g_mkReal = !g_mkReal;
        rebuild = true;
    }
    if (button(522, 64, 106, 13, g_mkFree ? "Joueurs libres" : "Tous les clubs", g_mkFree, true)) {
        g_mkFree = !g_mkFree;
        rebuild = true;
    }
    return rebuild;
}

void buyRow(const MkRow& r, const MarketFrame& f, int x, int y, bool selected) {
    const Player* p = mkRowPlayer(r);
    if (!p) return;
    const Color ink = rowColor(selected, C_TXT);
    const int ty = y + 1;
    const bool free = g_world.teams[r.club].freeAgentPool;
    drawTextPx(uiPosName(p->pos), x + 4, ty, 10, ink);
    drawTextInWidth(p->name, x + 22, ty, 150, 10, ink);
    drawTextPx(fmt("%d", (int)p->age), x + 182, ty, 10, ink);
    const int rating = g_mkSort == MARKET_SORT_ROLE ? marketRoleScore(*p) : p->overall();
    drawTextPx(fmt("%d", rating), x + 214, ty, 10, rowColor(selected, C_HI));
    // Shown only to a club with a good enough recruiter, and only for a gap above 3: rated 60, a
    // potential of 63 shows nothing and 64 shows "+4".
    if (g_career.staffLevel(STAFF_SCOUT) >= SCOUT_LEVEL_FOR_POTENTIAL && p->potential - p->overall() > 3)
        drawTextPx(fmt("+%d", p->potential - p->overall()), x + 230, y - 3, 10, C_GOOD);
    // A free agent's club is "libre" alone: the pool's kit and name would run
    // under it.
    if (free) {
        drawTextPx("libre", x + 240, ty, 10, rowColor(selected, C_GOOD));
    } else {
        drawKitIcon(g_world.teams[r.club].kits[0], x + 240, y + 2, 1);
        drawTextInWidth(nameLvl(r.club), x + 252, ty, 220, 10, rowColor(selected, C_DIM));
    }
    // Worked out afresh rather than kept in the row. The red ink below compares the cash with the
    // price alone, while the affordable filter also counts the signing bonus.
    const int price = askingPrice(r.club, r.squadIndex);
    drawTextPx(price == 0 ? "gratuit" : money(price), x + 478, ty, 10,
               g_career.manager.cash < price ? C_BAD : ink);
    drawTextPx(money(wageDemand(*p, f.club)), x + 552, ty, 10, ink);
    if (f.limited() && isNonEU(*p, f.club)) DrawRectangle(x + 16, y + 2, 3, 8, C_BAD);
}

void buyTab(const MarketFrame& f) {
    bool rebuild = filterRow();
    const bool roles = careerRules() == CareerRules;
    // roleRow draws its buttons as it runs, so it is called whatever filterRow returned; a
    // short-circuit on rebuild would leave the row out for a frame.
    if (roles && roleRow(f.club)) rebuild = true;
    // Must come before visibleRows: the rebuild replaces g_mkList and resets the selection, so
    // indices taken earlier would point into the old list.
    if (rebuild) buildMarket();
    const int h = roles ? 99 : 81;
    drawTextPx("P   Joueur", 16, h, 10, C_DIM);
    drawTextPx("Âge", 190, h, 10, C_DIM);
    drawTextPx(g_mkSort == MARKET_SORT_ROLE ? "Rôle" : "Note", 222, h, 10, C_DIM);
    drawTextPx("Club", 262, h, 10, C_DIM);
    drawTextPx("Prix", 490, h, 10, C_DIM);
    drawTextPx("Salaire", 564, h, 10, C_DIM);

    const std::vector<int> rows = visibleRows();
    const int count = (int)rows.size();
    // The rows that fit follow from the heading's height: (324 - 111) / 12 = 17 with the role row,
    // (324 - 93) / 12 = 19 without it.
    const int chosen = listRun(
        g_mkLW, count, 12, h + 12, 616, (LIST_BOTTOM - (h + 12)) / 12, 12,
        [&](int i, int x, int y, bool selected) { buyRow(g_mkList[rows[i]], f, x, y, selected); }, true);
    if (count == 0) drawTextCentered("Aucun joueur ne correspond", 320, h + 32, 10, C_DIM, true);
    // The count can shrink from one frame to the next as the cash changes, so the selection is
    // checked against it before use.
    if (g_mkLW.sel >= 0 && g_mkLW.sel < count) {
        const MkRow row = g_mkList[rows[g_mkLW.sel]];
        if (IsKeyPressed(KEY_F) || button(422, 328, 198, 14, "Fiche / postes / aptitudes", false, true)) {
            // Returns at once, so that neither the loan button nor a chosen row is handled in the
            // frame that opens the card.
            openPlayer(row.club, row.squadIndex, SCR_MARKET);
            g_rolePlayerTab = 1;
            return;
        }
        if (!g_world.teams[row.club].freeAgentPool &&
            button(12, 328, 200, 14, "Demander un prêt (salaire partagé)", false, true)) {
            std::string err;
            if (g_career.loanIn(row.playerId, err, LOAN_WAGE_SHARE)) {
                marketToast("Prêt conclu");
                buildMarket();
            } else {
                marketToast(err);
            }
        }
    }
    if (f.limited())
        drawTextPx(fmt("Extra UE %d | limite %d", f.nonEu, f.limit), 222, 330, 10,
                   f.nonEu > f.limit ? C_HI : C_DIM);
    drawFooter("OK : négocier   LB/RB : onglet   Retour");
    if (chosen >= 0 && chosen < count) openNegotiation(g_mkList[rows[chosen]]);
}

void negotiationPanel(const MarketFrame& f) {
    Negotiation& n = g_nego;
    int squadIndex = -1;
    // Looked up by identifier on each frame, since the negotiation outlives tab changes and visits
    // and the player may have moved meanwhile. If he is found nowhere, the panel closes.
    const int team = g_world.findPlayer(n.playerId, &squadIndex);
    if (team < 0) {
        n.active = false;
        return;
    }
    const Team& holder = g_world.teams[team];
    const Player& p = holder.squad[squadIndex];
    const bool amateur = amateurClub(f.club);
    const bool noFee = holder.freeAgentPool || holder.parent == f.club;
    DrawRectangle(60, 84, 520, 220, PANEL_FILL);
    DrawRectangleLines(60, 84, 520, 220, PANEL_EDGE);
    drawTextPx(fmt("Négociation : %s (%s, %d ans, note %d)", p.name.c_str(), uiPosName(p.pos), (int)p.age,
                   p.overall()),
               70, 90, 10, C_HI);
    drawTextPx("Club : " + holder.name +
                   (holder.freeAgentPool ? std::string(" - pas d'indemnité")
                                         : fmt(" - prix demandé %s", money(n.askedFee).c_str())),
               70, 104, 10, C_DIM);
    drawTextPx(amateur ? std::string("Licence amateur : pas de salaire.")
                       : fmt("Salaire demandé par le joueur : %s / an   (réputation du club : %d)",
                             moneyUp(n.askedWage).c_str(), teamReputation(f.club)),
               70, 116, 10, C_DIM);
    if (IN.up) n.line = (n.line + NEGO_LINES - 1) % NEGO_LINES;
    if (IN.down) n.line = (n.line + 1) % NEGO_LINES;
    // Runs before the lines are drawn and before the steps and the sending, all of which act on
    // n.line. The 18 pixel pitch and 16 pixel height must match the rectangles drawn below; a
    // click in the gap selects nothing.
    for (int k = 0; k < NEGO_LINES; ++k) {
        const int y = 134 + 18 * k;
        if (IN.click && IN.mouseX >= 70 && IN.mouseX <= 570 && IN.mouseY >= y && IN.mouseY < y + 16) n.line = k;
    }
    for (int k = 0; k < NEGO_LINES; ++k) {
        const bool on = k == n.line;
        DrawRectangle(70, 134 + 18 * k, 500, 16, on ? PANEL_EDGE : LINE_FILL);
        std::string text = negotiationLine(k, noFee, amateur);
        if (k <= 2) text = "< " + text + " >";
        drawTextPx(text, 76, 137 + 18 * k, 10, rowColor(on, C_TXT));
    }
    const int step = IN.left ? -1 : IN.right ? 1 : 0;
    if (step != 0) {
        // A step is a twentieth of the asked figure, not of the current offer, so it stays the
        // same size: 250 asked gives steps of 12. The minimum of 1 keeps small figures adjustable.
        // The fee can go down to 0, the wage only to 1.
        if (n.line == 0 && !noFee) n.fee = std::max(0, n.fee + step * std::max(1, n.askedFee / 20));
        if (n.line == 1 && !amateur) n.wage = std::max(1, n.wage + step * std::max(1, n.askedWage / 20));
        if (n.line == 2) n.years = std::clamp(n.years + step, 1, 5);
    }
    if (!n.message.empty()) drawTextInWidth(n.message, 70, 288, 500, 10, C_BAD);
    drawFooter("Haut/Bas : ligne   Gauche/Droite : modifier   OK : valider   Retour : abandonner");
    // 206 is the top of the send line, 134 + 18 x 4. The loop above has already moved n.line there
    // on a click, so a single click selects and sends.
    const bool send = n.line == NEGO_SEND && (IN.ok || (IN.click && IN.mouseY >= 206 && IN.mouseY <= 223));
    if (send) {
        std::string err;
        const int result =
            g_career.signPlayer(n.playerId, noFee ? 0 : n.fee, amateur ? 0 : n.wage, n.years, err);
        if (result == 1) {
            marketToast(err);
            n.active = false;
            buildMarket();
        } else {
            // A refusal keeps the panel open with the offer as it stands, so that the user can
            // amend it and send again.
            n.message = err;
        }
        return;
    }
    if ((IN.ok && n.line == NEGO_GIVE_UP) || IN.back) {
        n.active = false;
        // Uses up the key: screenMarket tests IN.back after the tab and would otherwise leave for
        // the club menu in the same frame.
        IN.back = false;
    }
}

}  // namespace

void marketToast(const std::string& text) {
    g_toast = text;
    g_toastT = TOAST_SECONDS;
}

void openNegotiation(const MkRow& row) {
    const Player* p = mkRowPlayer(row);
    const int club = g_career.userTeam;
    // A stale row or a missing club leaves any negotiation already in progress untouched.
    if (!p || !g_world.validTeam(club)) return;
    g_nego = Negotiation{};
    g_nego.active = true;
    g_nego.club = row.club;
    g_nego.playerId = row.playerId;
    // The offer starts equal to what is asked. The asked figures then stay fixed as the base for
    // the steps and for the percentage shown.
    g_nego.askedFee = g_nego.fee = askingPrice(row.club, row.squadIndex);
    g_nego.askedWage = g_nego.wage = askedWage(*p, row.club, club);
    g_nego.years = openingYears(p->age);
}

void forgetNegotiation() { g_nego = Negotiation{}; }

std::vector<int> visibleMarketRows() { return visibleRows(); }

std::string negotiationLine(int k, bool noFee, bool amateur) {
    const Negotiation& n = g_nego;
    switch (k) {
        // An offer of 190 for 200 asked shows 95 %. The product is taken in 64 bits because fee x
        // 100 can overflow 32, and an asked fee of 0 shows 100 instead of dividing by zero.
        case 0:
            return noFee ? std::string("Indemnité de transfert : aucune")
                         : "Indemnité proposée : " + money(n.fee) +
                               fmt("  (%d %% du prix)", n.askedFee == 0 ? 100 : (int)((int64_t)n.fee * 100 / n.askedFee));
        case 1: return amateur ? std::string("Salaire : licence amateur") : "Salaire annuel proposé : " + money(n.wage);
        case 2: return fmt("Durée du contrat : %d an%s", n.years, i18n::plural(n.years, "", "s"));
        // Not edited itself but follows the wage and the years: 3 years at 400 give 3 x 400 / 10 =
        // 120.
        case 3:
            return "Prime à la signature (10 % du contrat) : " +
                   money(amateur ? 0 : (int64_t)n.years * n.wage / 10);
        case NEGO_SEND: return ">>> ENVOYER L'OFFRE <<<";
        default: return "Abandonner";
    }
}

int steppedNumber(const std::vector<Player>& squad, int index, int dir) {
    const int own = squad[index].number;
    // Indexed by shirt number, with slot 0 unused. Numbers outside 1 to 99 are skipped, as they
    // would fall outside the table, and so is the player's own.
    bool taken[100] = {};
    for (int i = 0; i < (int)squad.size(); ++i)
        if (i != index && squad[i].number >= 1 && squad[i].number <= 99) taken[squad[i].number] = true;
    int n = own;
    for (int tries = 0; tries < 99; ++tries) {
        // With 11 and 12 worn by others, stepping up from 10 gives 13; up from 99 gives 1, and
        // down from 1 gives 99.
        n = dir < 0 ? (n <= 1 ? 99 : n - 1) : (n >= 99 ? 1 : n + 1);
        if (!taken[n]) return n;
    }
    return own;
}

void screenMarket() {
    const int club = g_career.userTeam;
    if (g_career.mode != MODE_CLUB || !g_world.validTeam(club)) {
        openHub();
        return;
    }
    const ManagerState& m = g_career.manager;
    const Team& t = g_world.teams[club];
    drawBackground("Mercato");
    drawTextPx("Budget : " + money(m.cash), 12, 32, 10, m.cash >= 0 ? C_GOOD : C_BAD);
    drawTextPx(fmt("Effectif : %d joueurs", (int)t.squad.size()), 170, 32, 10, C_TXT);
    const bool open = g_career.transferWindow() || g_career.jokerAvailable();
    drawTextInWidth(g_career.windowText(), 330, 32, 290, 10, open ? C_GOOD : C_BAD);

    g_mkTab = std::clamp(g_mkTab, 0, MARKET_TABS - 1);
    int tab = -1;
    if (IN.pageUp) tab = (g_mkTab + MARKET_TABS - 1) % MARKET_TABS;
    if (IN.pageDown) tab = (g_mkTab + 1) % MARKET_TABS;
    // The tab reached by a key is highlighted in this same frame, before g_mkTab takes it below.
    const int shown = tab >= 0 ? tab : g_mkTab;
    for (int k = 0; k < MARKET_TABS; ++k)
        if (button(12 + 124 * k, 46, 120, 14, TABS[k], k == shown, true)) tab = k;
    if (tab >= 0) {
        // Back on the buy tab, the list is filtered again: the other tabs can
        // change the cash and the wage bill.
        if (tab == 0 && g_mkTab != 0) buildMarket();
        g_mkTab = tab;
        // The tabs share this list state, so the selection of one must not carry over to another
        // with different rows.
        g_mkLW = ListW{};
    }

    MarketFrame f;
    f.club = club;
    f.limit = nonEuLimit(club);
    for (const Player& p : t.squad) f.nonEu += isNonEU(p, club);

    switch (g_mkTab) {
        case 0:
            // Tested only on this tab: on the others the negotiation stays active but undrawn, and
            // is found again on return.
            if (g_nego.active)
                negotiationPanel(f);
            else
                buyTab(f);
            break;
        case 1: marketSellTab(f); break;
        case 2: marketLogTab(f); break;
        case 3: marketNumbersTab(f); break;
        default: marketLoansTab(f); break;
    }
    // Without this return, Back pressed in the same frame would overwrite the newly opened screen
    // with the club menu.
    if (g_screen != SCR_MARKET) return;   // the player card opened
    if (IN.back) g_screen = SCR_CLUB_MENU;
}
