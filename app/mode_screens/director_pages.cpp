// Pages 3 to 8 of the director screen (see director_pages.h): lists on
// g_dsList whose selection chooses the record detailed below them (page 4
// opens its target through g_dsDetail instead), and the buttons that hand the
// director's operations their player.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/confirm.h"
#include "app/mode_screens/director_pages.h"
#include "app/mode_screens/director_screen.h"
#include "app/openers.h"
#include "app/screens.h"
#include "app/shell.h"
#include "career/career.h"
#include "club/contracts.h"
#include "club/extensions/director.h"
#include "club/extensions/director_files.h"
#include "club/extensions/sporting_ops.h"
#include "club/money.h"
#include "platform/localization.h"
#include "render/text.h"
#include "world/economy.h"
#include "world/positions.h"
#include "world/text.h"
#include "world/world.h"

namespace {

// Compared with both a club's status and a player's contract kind; in either case the amateur side
// involves no bonus or wage in the sums below.
constexpr int AMATEUR = 2;
// A file waiting for approval can be validated or put to the president; a cancelled one offers no
// further action on its page.
constexpr int PHASE_APPROVAL = 3, PHASE_CANCELLED = 7;
constexpr int ROTATION = 2;

void toast(const std::string& message) {
    g_toast = message;
    g_toastT = TOAST_SECONDS;
}

// Decides whether the pages offer the president's approval and the director's own contract, or the
// simpler set of buttons.
bool sportingActive() { return g_career.sporting.active != 0; }


// One row text of a list, fitted and inked as the pages draw them.
void rowText(const std::string& text, int x, int y, bool selected) {
    drawTextInWidth(text, x, y, 435, 10, selected ? BLACK : C_TXT);
}

std::string clubName(int club) { return g_world.validTeam(club) ? g_world.teams[club].name : std::string("-"); }

void reportPage(DirectorState& d) {
    if (button(450, 53, 174, 18, "Actualiser l'analyse", false, true)) {
        g_career.directorAnalyse(false);
        // A fresh analysis may have fewer lines, so the text position of the old report is
        // dropped.
        g_dsText = ListW{};
    }
    std::string text;
    for (const std::string& line : d.report) text += line + "\n";
    dsLines(text.empty() ? std::string("Lancez une analyse de l'effectif.") : text, 78, 16);
}

void targetDetail(const DirectorTarget& t) {
    dsLines(dsTargetText(t), 79, 12);
    std::string message;
    // Open for a free player or one with a known fee; the loan button instead needs a player who
    // is not free. A player without a fee who is not free can therefore only be approached for a
    // loan.
    if (button(183, 283, 210, 18, "Confier le recrutement", false, t.feeFree == 1 || t.fee > 0)) {
        directorStart(g_career, t.playerId, false, message);
        toast(message);
    }
    if (button(407, 283, 217, 18, "Négocier un prêt", false, t.feeFree == 0)) {
        directorStart(g_career, t.playerId, true, message);
        toast(message);
    }
    if (button(183, 309, 210, 18, "Fiche du joueur", false, true)) {
        // The target is stored by player id, so the club and squad index are looked up at the
        // moment the page is opened.
        int index = -1;
        const int team = g_world.findPlayer(t.playerId, &index);
        if (team >= 0 && index >= 0) openPlayer(team, index, SCR_DIRECTOR);
    }
    if (button(407, 309, 217, 18, "Revenir à la liste", false, true)) g_dsDetail = -1;
}

// Shows either the list or the detail of one target: g_dsDetail holds the index in d.targets, and
// -1 means the list.
void targetsPage(DirectorState& d) {
    bool searched = false;
    if (button(450, 53, 174, 18, "Rechercher des cibles", false, true)) {
        g_career.directorAnalyse(true);
        // The search may replace the targets, so an index kept from the old list could point to
        // another player.
        g_dsDetail = -1;
        g_dsList = ListW{};
        searched = true;
    }
    if (!searched && g_dsDetail >= 0 && g_dsDetail < (int)d.targets.size()) {
        const DirectorTarget t = d.targets[g_dsDetail];  // a copy: the buttons may search again
        targetDetail(t);
        return;
    }
    if (d.targets.empty()) {
        dsLines("Aucune cible. Lancez la recherche ; ajustez la demande ou les limites si nécessaire.", 78, 14);
        return;
    }
    const int chosen = listRun(
        g_dsList, (int)d.targets.size(), 178, 78, 450, 14, 17,
        [&](int i, int x, int y, bool selected) { rowText(dsTargetLabel(d.targets[i]), x + 5, y + 3, selected); },
        true);
    // The detail appears on the next frame, with its text position reset.
    if (chosen >= 0) {
        g_dsDetail = chosen;
        g_dsText = ListW{};
    }
}

// The amount and yearly wage the president is asked to approve for a file.
void boardTerms(const DirectorNegotiation& f, int& amount, int& yearlyWage) {
    // The borrower pays only its share: a wage of 200,000 at 50 % asks the president for 100,000 a
    // year, beside the loan fee.
    if (f.loan == 1) {
        amount = f.fee;
        yearlyWage = f.loanWageShare * f.wage / 100;
        return;
    }
    const bool amateur = g_world.teams[g_career.userTeam].status == AMATEUR;
    // A tenth of the wage is added for each contract year: a fee of 1,000,000 with 3 years at
    // 200,000 asks for 1,060,000. An amateur club asks for the fee alone.
    amount = f.fee + (amateur ? 0 : f.years * f.wage / 10);
    yearlyWage = f.wage;
}

void filesPage(DirectorState& d) {
    listRun(
        g_dsList, (int)d.negotiations.size(), 178, 78, 450, 6, 18,
        [&](int i, int x, int y, bool selected) {
            const DirectorNegotiation& f = d.negotiations[i];
            rowText(dsPlayerName(f.playerId) + " | " + directorPhaseName(f.phase), x + 5, y + 4, selected);
        },
        true);
    // Read after listRun, which may have just moved the selection. The bounds test also covers an
    // empty list.
    const int sel = g_dsList.sel;
    if (sel < 0 || sel >= (int)d.negotiations.size()) {
        dsLines("Aucun dossier. Choisissez une cible ou déléguez le recrutement.", 199, 8);
        return;
    }
    dsLines(dsFileText(d.negotiations[sel]), 193, 6);
    // Copied once, so the three buttons judge the file by the same phase even when one of them
    // changes it.
    const int phase = d.negotiations[sel].phase;
    std::string message;
    // The president's button is skipped altogether without an active sporting career, since &&
    // stops before the call that draws it.
    if (sportingActive() &&
        button(183, 276, 441, 20, "Demander l’accord du président", false, phase == PHASE_APPROVAL)) {
        int amount = 0, yearlyWage = 0;
        boardTerms(d.negotiations[sel], amount, yearlyWage);
        sportingBoard(g_career, d.negotiations[sel].playerId, amount, yearlyWage, message);
        toast(message);
    }
    if (button(183, 302, 210, 20, "Valider la proposition", false, phase == PHASE_APPROVAL)) {
        directorApprove(g_career, sel, message);
        toast(message);
    }
    // Phases 4, 5 and 7 can no longer be cancelled; 7 is the cancelled phase itself.
    const bool open = phase == 0 || phase == 1 || phase == 2 || phase == 3 || phase == 6;
    if (button(407, 302, 217, 20, "Annuler le dossier", false, open)) {
        DirectorNegotiation& f = g_career.director.negotiations[sel];
        f.phase = PHASE_CANCELLED;
        const char* const cancelled = "Dossier annulé par l'entraîneur.";
        // Writes the reason into the file's fixed-size message, cut to fit if necessary, and
        // dsFileText shows it from then on.
        std::snprintf(f.message, sizeof f.message, "%s", cancelled);
        toast(cancelled);
    }
}

void contractsPage(DirectorState& d) {
    listRun(
        g_dsList, (int)d.contracts.size(), 178, 78, 450, 9, 18,
        [&](int i, int x, int y, bool selected) {
            const DirectorContract& c = d.contracts[i];
            rowText(dsPlayerName(c.playerId) + fmt(" | %d mois | priorité %d", c.monthsLeft, c.priority), x + 5, y + 4,
                    selected);
        },
        true);
    const int sel = g_dsList.sel;
    // Guards each later use of sel, since the list may be empty or shorter than the remembered
    // selection.
    const bool reviewed = sel >= 0 && sel < (int)d.contracts.size();
    std::string message;
    if (reviewed) {
        // Taken by value because the analysis run after a renewal may rebuild the list it comes
        // from.
        const int playerId = d.contracts[sel].playerId;
        drawTextInWidth(d.contracts[sel].reason, 185, 254, 433, 10, C_DIM);
        if (button(183, 279, 441, 20, "Prolonger ce contrat", false, true)) {
            directorRenew(g_career, playerId, message);
            toast(message);
            // Run again after the attempt so that the months left and the list match the contract
            // as it now stands.
            g_career.directorAnalyse(false);
        }
    } else if (d.contracts.empty()) {
        dsLines("Aucun contrat à moins d'une saison. Le rapport sera actualisé pendant la carrière.", 78, 14);
    }
    if (!sportingActive()) {
        if (button(183, 306, 441, 18, "Renouveler le contrat du directeur sportif", false, true)) {
            // The length is held in two places, the profile and the staff contract with role 7,
            // and both must be set to 3 to agree.
            DirectorState& own = g_career.director;
            own.profile.contractYears = 3;
            for (DirectorStaffContract& c : own.staffContracts)
                if (c.role == 7) c.yearsLeft = 3;
            toast("Directeur sportif engagé pour trois saisons.");
        }
        return;
    }
    // The button is drawn first and the selection tested afterwards, so it keeps its place on the
    // page but does nothing without a selected contract.
    if (button(183, 306, 211, 18, "Accord président (joueur)", false, true) && reviewed) {
        const int playerId = d.contracts[sel].playerId;
        int index = -1;
        // The president is asked only if the player is still in the user's squad.
        if (g_world.findPlayer(playerId, &index) == g_career.userTeam && index >= 0) {
            const Player& p = g_world.teams[g_career.userTeam].squad[index];
            // The request covers the higher of the present wage and the demand, or 0 for an
            // amateur. With 90,000 paid and 120,000 demanded, w is 120,000 and the amount asked is
            // a tenth of it, 12,000.
            const int w = p.contractKind == AMATEUR ? 0 : std::max(playerWage(p), wageDemand(p, g_career.userTeam));
            sportingBoard(g_career, playerId, w / 10, w, message);
            toast(message);
        }
    }
    if (button(406, 306, 218, 18, "Mon contrat DS", false, true)) {
        sportingRenew(g_career, message);
        toast(message);
    }
}

// The players of the loans page: each player of a running loan with the
// user's club as lender or borrower, once, in the loans' order.
std::vector<int> loanPlayers() {
    // Kept free of duplicates so that one row stands for one player; dsLoanLabel then gathers the
    // player's loans in that row.
    std::vector<int> ids;
    const int user = g_career.userTeam;
    for (const Loan& l : g_career.loans)
        if ((l.lenderClub == user || l.borrowerClub == user) && std::find(ids.begin(), ids.end(), l.playerId) == ids.end())
            ids.push_back(l.playerId);
    return ids;
}

void loansPage(DirectorState& d) {
    // Moves in steps of 10 between 0 and 100 and edits the request itself, which offerLoan reads
    // for new loans.
    dsAdjust(78, "Part salariale du prêt", fmt("%d %%", d.request.loanWageShare), d.request.loanWageShare, 10, 0, 100);
    const std::vector<int> ids = loanPlayers();
    if (ids.empty()) {
        drawTextPx("Aucun prêt actif ; cibles et statuts permettent d'en préparer.", 183, 119, 10, C_DIM);
    } else {
        listRun(
            g_dsList, (int)ids.size(), 178, 109, 450, 9, 18,
            [&](int i, int x, int y, bool selected) { rowText(dsLoanLabel(ids[i]), x + 5, y + 4, selected); }, true);
    }
    const int sel = g_dsList.sel;
    if (sel >= 0 && sel < (int)ids.size()) {
        const int playerId = ids[sel];
        // Stays 0 when no terms have the user's club as borrower, and both option buttons then
        // remain closed.
        int price = 0;
        for (const DirectorLoanTerms& t : d.loanTerms)
            if (t.playerId == playerId && t.borrower == g_career.userTeam) price = t.optionPrice;
        std::string message;
        const bool active = sportingActive();
        if (active && button(183, 291, 211, 20, "Accord président", false, price > 0)) {
            int index = -1;
            if (g_world.findPlayer(playerId, &index) == g_career.userTeam && index >= 0) {
                // The president is asked for the option price and the player's present yearly
                // wage.
                sportingBoard(g_career, playerId, price, playerWage(g_world.teams[g_career.userTeam].squad[index]),
                                       message);
                toast(message);
            }
        }
        // Without the president's button beside it, this one starts at the left edge and fills the
        // whole width, 441 instead of 218.
        if (button(active ? 406 : 183, 291, active ? 218 : 441, 20, "Lever l'option : " + money(price), false,
                   price > 0)) {
            directorExercise(g_career, playerId, message);
            toast(message);
        }
    }
    drawTextPx("Le partage s'applique aux futurs dossiers.", 184, 318, 10, C_DIM);
}

// "Chercher un prêt pour ce joueur": a protected player or no destination
// says so; otherwise the coach confirms the club found.
void offerLoan(int playerId, const std::string& name) {
    // Tested before the search for a club, so a protected player is refused whatever clubs might
    // take him.
    if (g_career.directorProtected(playerId)) {
        toast("Joueur protégé : modifiez son statut avant de proposer un prêt.");
        return;
    }
    const int club = g_career.directorLoanClub(playerId);
    if (club < 0) {
        toast("Aucun club offrant un temps de jeu suffisant.");
        return;
    }
    askConfirm(
        "Prêter " + name + " à " + clubName(club) + " ?",
        [playerId, club] {
            std::string message;
            // Runs when the coach confirms, after this function has returned, hence the captures
            // by value. The wage share is read at that moment, not when the question was asked.
            g_career.loanOut(playerId, message, club, g_career.director.request.loanWageShare);
            toast(message);
        },
        "Prêter", "Annuler", nullptr);
}

std::string statusLabel(const std::string& name, int playerId) {
    int status = ROTATION;
    bool protect = false;
    // Fills both values, with defaults when the player has no policy of his own.
    dsPolicyOf(playerId, status, protect);
    return name + " | " + directorStatusName(status) + (protect ? " | NE PAS VENDRE" : "");
}

void statusesPage() {
    const std::vector<Player>& squad = g_world.teams[g_career.userTeam].squad;
    listRun(
        g_dsList, (int)squad.size(), 178, 78, 450, 9, 18,
        [&](int i, int x, int y, bool selected) {
            rowText(statusLabel(squad[i].name, squad[i].id), x + 5, y + 4, selected);
        },
        true);
    const int sel = g_dsList.sel;
    if (sel >= 0 && sel < (int)squad.size()) {
        // The id and name are copied so the actions below do not depend on the player's place in
        // the squad.
        const int playerId = squad[sel].id;
        const std::string name = squad[sel].name;
        int status = ROTATION;
        bool protect = false;
        dsPolicyOf(playerId, status, protect);
        // Moves to the next status and wraps to 0 after the last, sending the protection back
        // unchanged; the button beside it flips the protection and keeps the status.
        if (button(183, 253, 210, 20, std::string(directorStatusName(status)) + " >", false, true))
            g_career.directorPolicy(playerId, (status + 1) % DIRECTOR_STATUSES, protect);
        if (button(407, 253, 217, 20, protect ? "Déverrouiller" : "NE PAS VENDRE", protect, true))
            g_career.directorPolicy(playerId, status, !protect);
        if (button(183, 280, 441, 20, "Chercher un prêt pour ce joueur", false, true)) offerLoan(playerId, name);
    }
    drawTextPx("Titulaires et capitaines protégés par défaut.", 184, 317, 10, C_DIM);
}

}  // namespace

// Being free comes first, then a loan without a fee; a loanable player who also has a fee shows
// the fee.
std::string dsTargetLabel(const DirectorTarget& t) {
    std::string label = dsPlayerName(t.playerId) + fmt(" | %d ans | %d | ", t.age, t.overall);
    if (t.feeFree == 1)
        label += "LIBRE";
    else if (t.loanable == 1 && t.fee == 0)
        label += "PRÊT";
    else
        label += money(t.fee);
    return label;
}

std::string dsTargetText(const DirectorTarget& t) {
    std::string text = dsPlayerName(t.playerId) + fmt(" | %d ans | %s\nNiveau %d | Potentiel estimé %d\n", t.age,
                                                      detailedPositionName(t.position), t.overall, t.potential);
    text += "Club : " + clubName(t.club);
    text += "\nIndemnité estimée : " + money(t.fee);
    text += "\nSalaire estimé : " + money(t.wage);
    text += fmt(" / an\nIntérêt %d %% | Connaissance %d %%\n", t.interest, t.knowledge);
    text += t.reason;
    text += "\n";
    // Here the loan note comes first, so a player both loanable and free is described as a
    // possible loan.
    text += t.loanable == 1   ? "Prêt envisageable ; disponibilité à confirmer."
            : t.feeFree == 1 ? "Libre ou joueur de la formation du club."
                             : "Accord du club vendeur nécessaire.";
    return text;
}

// A tenth of the yearly wage for each year: 4 years at 300,000 give 120,000. Loans carry none.
int dsFileBonus(const DirectorNegotiation& f) { return f.loan == 1 ? 0 : f.years * f.wage / 10; }

// The wage share line appears for loans only, so the text is one line longer for them. The file's
// latest message closes it.
std::string dsFileText(const DirectorNegotiation& f) {
    std::string text = fmt("%s | %d tentative%s\n", f.loan == 1 ? "Prêt" : "Transfert", f.attempts, i18n::plural(f.attempts, "", "s"));
    if (f.loan == 1) text += fmt("Salaire emprunteur : %d %%\n", f.loanWageShare);
    text += "Indemnité : " + money(f.fee) + " | Salaire : " + money(f.wage);
    text += fmt(" / an\nDurée : %d an%s | Prime : ", f.years, i18n::plural(f.years, "", "s"));
    text += money(dsFileBonus(f));
    text += "\n";
    text += f.message;
    return text;
}

// Joins the player's loans with two spaces, each marked "entrant" when the user's club is the
// borrower. A player without a loan gives an empty label.
std::string dsLoanLabel(int playerId) {
    const int user = g_career.userTeam;
    std::string label;
    for (const Loan& l : g_career.loans) {
        if (l.playerId != playerId) continue;
        if (!label.empty()) label += "  ";
        label += dsPlayerName(playerId) + (l.borrowerClub == user ? " | entrant" : " | sortant") +
                 fmt(" | emprunteur %d %%", (int)l.wageShare);
    }
    return label;
}

// Sets the defaults first, so callers get usable values for a player without a policy. The loop
// runs to the end, so with several entries for one player the last one counts.
void dsPolicyOf(int playerId, int& status, bool& protect) {
    status = ROTATION;
    protect = false;
    for (const DirectorPlayerPolicy& p : g_career.director.policies)
        if (p.playerId == playerId) {
            status = p.status;
            protect = p.protect != 0;
        }
}

std::string dsStatusLabel(int playerId) { return statusLabel(dsPlayerName(playerId), playerId); }

// Draws one page and handles its buttons in the same call. The statuses page takes no d because it
// works on the squad and the career's policies; a page number without a case draws nothing.
void directorPage(DirectorState& d, int page) {
    switch (page) {
        case DS_REPORT: reportPage(d); break;
        case DS_TARGETS: targetsPage(d); break;
        case DS_FILES: filesPage(d); break;
        case DS_CONTRACTS: contractsPage(d); break;
        case DS_LOANS: loansPage(d); break;
        case DS_STATUSES: statusesPage(); break;
        default: break;
    }
}
