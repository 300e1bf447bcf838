// The sporting-director hub's pages on the president: his confidence, the
// budgets and the decision meetings (page 2), the club project over one,
// three and five seasons (page 3) and the sporting policy that steers the
// director's searches (page 4).
#include "app/career_screens/sporting_president_pages.h"

#include <algorithm>
#include <string>

#include "app/career_screens/sporting_hub.h"
#include "app/mode_screens/director_screen.h"
#include "app/widgets.h"
#include "career/career.h"
#include "club/extensions/director.h"
#include "club/extensions/sporting_ops.h"
#include "club/money.h"
#include "platform/localization.h"
#include "render/text.h"
#include "world/names.h"
#include "world/text.h"

namespace {

// Presents the president's view of the director and the settings that express the director's
// plans. Meetings and the project submission go through career operations, whose answer is shown
// as a toast. The project targets and policy values are instead edited directly in the career by
// the adjustable rows, with no separate step to save them. Row texts are built before a press is
// handled, so a new value is seen on the next frame.
const char* const LOAN_STRATEGIES[] = {"Garder", "Développement", "Prêts prioritaires"};
const char* const SALES_STRATEGIES[] = {"Stabilité", "Équilibre", "Trading"};

// One decision meeting with the president; his answer goes to the toast.
void meet(int kind) {
    std::string err;
    sportingMeeting(g_career, kind, err);
    sdToast(err);
}

}  // namespace

// The clamp keeps the lookup inside the three names: a stored 7 reads as "Prêts prioritaires" and
// a negative value as "Garder".
const char* sdLoanStrategyName(int strategy) { return LOAN_STRATEGIES[std::clamp(strategy, 0, 2)]; }
const char* sdSalesStrategyName(int strategy) { return SALES_STRATEGIES[std::clamp(strategy, 0, 2)]; }

std::string sdPresidentText() {
    const SportingCareer& sc = g_career.sporting;
    const int club = g_career.userTeam;
    std::string text = "Président : " + presidentName(club);
    text += fmt("\nConfiance : %d %% | Pouvoir : ", sc.presidentConfidence) + sportingPower(sc.power);
    text += std::string("\nObjectif : ") + sportingObjective(sc.objective);
    text += "\nTransferts : " + money(sc.transferBudget);
    text += "\nStaff / an : " + money(sc.staffBudget);
    text += "\nScouting : " + money(sc.scoutingBudget);
    text += "\nJeunes : " + money(sc.youthBudget);
    text += "\nMasse salariale : " + money(g_career.wageBill(club)) + " / an\n";
    // The closing line depends on whether the career applies the DNCG rules; otherwise it names
    // the president's own ceilings.
    text += g_career.hasDncg() ? "Règles DNCG françaises appliquées." : "Plafonds du président appliqués à ce pays.";
    return text;
}

bool sdPagePresident() {
    sdBody(sdPresidentText(), 82, 12);
    // The number passed on is the kind of meeting, so the three buttons must keep their pairing
    // with 0, 1 and 2 even if they are moved on the page.
    if (button(183, 273, 441, 18, "Proposer une réallocation de budget", false, true)) meet(0);
    if (button(183, 297, 441, 18, "Demander un changement d'entraîneur", false, true)) meet(1);
    if (button(183, 321, 441, 17, "Défendre le projet jeunes", false, true)) meet(2);
    return false;
}

bool sdPageProject() {
    SportingCareer& sc = g_career.sporting;
    const int seasons[3] = {1, 3, 5};
    for (int i = 0; i < 3; ++i) {
        // A reference, so that dsAdjust changes the career's target itself. The rows fall at 86,
        // 132 and 178, and each target stays within objectives 0 to 3.
        int& target = sc.projectTargets[i];
        dsAdjust(86 + 46 * i, fmt("Objectif à %d saison%s", seasons[i], i18n::plural(seasons[i], "", "s")), sportingObjective(target), target, 1, 0, 3);
    }
    if (sc.projectApproved)
        drawTextPx("Projet approuvé par le président", 184, 237, 10, C_GOOD);
    else
        drawTextPx("Projet à soumettre", 184, 237, 10, C_DIM);
    // Submitting can be pressed whether or not the project is approved; the operation's message
    // tells the player the outcome.
    if (button(183, 282, 441, 22, "Soumettre le projet sportif", false, true)) {
        std::string err;
        sportingProject(g_career, err);
        sdToast(err);
    }
    drawTextPx("Évaluation annuelle liée aux objectifs du président.", 184, 317, 10, C_DIM);
    return false;
}

bool sdPagePolicy() {
    SportingCareer& sc = g_career.sporting;
    SportingPolicy& p = sc.policy;
    // The philosophy belongs to the profile, not the policy, and is edited through a local copy.
    // The copy is written back every frame, which changes nothing when the row was not pressed.
    int philosophy = sc.profile.philosophy;
    dsAdjust(80, "Philosophie", directorPhilosophyName(philosophy), philosophy, 1, 0, 11);
    sc.profile.philosophy = philosophy;
    // From here on each row edits the policy in place. The last three arguments are the step and
    // the limits, so the target age moves by 1 between 18 and 32.
    dsAdjust(109, "Âge moyen cible", fmt("%d", p.targetAge), p.targetAge, 1, 18, 32);
    dsAdjust(138, "Priorité jeunes", fmt("%d %%", p.youthPriority), p.youthPriority, 10, 0, 100);
    dsAdjust(167, "Priorité locale", fmt("%d %%", p.localPriority), p.localPriority, 10, 0, 100);
    // This share moves in steps of 5 and stops at 60, unlike the two priorities above, which run
    // to 100.
    dsAdjust(196, "Budget réservé jeunes", fmt("%d %%", p.youthBudgetShare), p.youthBudgetShare, 5, 0, 60);
    dsAdjust(225, "Maximum > 30 ans", fmt("%d", p.maxOver30), p.maxOver30, 1, 0, 15);
    // The limits 0 to 2 match the three names in each strategy table; a new strategy needs its
    // name, the clamp and this limit changed together.
    dsAdjust(254, "Stratégie prêts", sdLoanStrategyName(p.loanStrategy), p.loanStrategy, 1, 0, 2);
    dsAdjust(283, "Stratégie ventes", sdSalesStrategyName(p.salesStrategy), p.salesStrategy, 1, 0, 2);
    return false;
}
