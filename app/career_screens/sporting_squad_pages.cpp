// The sporting-director hub's squad pages: the squad plan (7), the market (8),
// the sales (9), the contracts (10), the loans (11) and the young players (14).
// They keep the director's plan of each player in the career's playerPlans,
// hand the statuses to the club's automation and open the director screen or
// the club's market, offers and reserves screens.
#include "app/career_screens/sporting_squad_pages.h"

#include <algorithm>
#include <cstdint>

#include "app/career_screens/sporting_hub.h"
#include "app/club_screens/club_menu.h"
#include "app/club_screens/market_list.h"
#include "app/mode_screens/director_screen.h"
#include "app/openers.h"
#include "app/screens.h"
#include "app/shell.h"
#include "career/career.h"
#include "club/extensions/sporting_ops.h"
#include "club/money.h"
#include "render/text.h"
#include "world/positions.h"
#include "world/text.h"
#include "world/world.h"

namespace {

// Each page function draws its page and handles its input in the same call; a true result means
// that it has switched to another screen. The plan, sales and youth pages share the selection
// g_sdRows.sel as an index into lists they rebuild on each call, so it is checked against the
// current count before use. Plans are made on demand: sdFindPlan looks one up, and sdPlanOf
// appends one when there is none. A plan status reaches the automation through sdStatusPolicy and
// directorPolicy, while prices, paths and successors are written straight into the plan.
constexpr int DIRECTOR_FOR_SALE = 4;
constexpr int YOUTH_SKILL = 8;  // "Détection des jeunes"
constexpr int YOUTH_POINTS = 5;
constexpr int YOUNG_AGE = 24;
constexpr int MAX_PRICE = 100000000;

// Plan status -> the automation's status and protect flag.
constexpr SdStatusPolicy STATUS_POLICY[SD_PLAN_STATUSES] = {
    {1, false},  // "Titulaire" -> "Important"
    {1, false},  // "Important"
    {2, false},  // "Rotation"
    {3, false},  // "Espoir" -> "Disponible"
    {4, false},  // "À vendre"
    {5, false},  // "À prêter"
    {0, true},   // "Intouchable", protected
    {4, false},  // "Fin de cycle" -> "À vendre"
};

const char* const PATHS[SD_PATHS] = {"U19", "Réserve", "Prêt", "Rotation première", "Titulaire"};

// Points at the live squad in g_world, not at a copy. Null means that the career has no valid user
// team, so callers test it before use.
std::vector<Player>* userSquad() {
    if (!g_world.validTeam(g_career.userTeam)) return nullptr;
    return &g_world.teams[g_career.userTeam].squad;
}

// Opens the director screen on `page`; the frame ends.
bool toDirector(int page) {
    openDirector();
    // Set after openDirector, so that this page stands whatever page the opener may choose.
    g_dsPage = page;
    return true;
}

// A note and two buttons to the director screen.
bool linksPage(const char* note, const char* first, int firstPage, const char* second, int secondPage) {
    sdBody(note, 82, 8);
    // A click here returns before the second button is drawn or tested, so one call follows at
    // most one link.
    if (button(183, 222, 441, 22, first, false, true)) return toDirector(firstPage);
    if (button(183, 267, 441, 22, second, false, true)) return toDirector(secondPage);
    return false;
}

}  // namespace

SdStatusPolicy sdStatusPolicy(int planStatus) {
    // The clamp keeps the index inside the eight entries: -1 reads entry 0 and 12 reads entry 7.
    return STATUS_POLICY[std::clamp(planStatus, 0, SD_PLAN_STATUSES - 1)];
}

const char* sdPathName(int pathway) { return PATHS[std::clamp(pathway, 0, SD_PATHS - 1)]; }

// The result points into playerPlans itself: writes through it change the career, and it should
// not be kept across an append to that list.
SportingPlayerPlan* sdFindPlan(int playerId) {
    for (SportingPlayerPlan& plan : g_career.sporting.playerPlans)
        if (plan.playerId == playerId) return &plan;
    return nullptr;
}

// A plan that exists comes back unchanged, and plannedPosition is then ignored. Searching before
// appending keeps one plan per player. The sales and youth pages pass -1 because they plan no
// position.
SportingPlayerPlan& sdPlanOf(int playerId, int plannedPosition) {
    if (SportingPlayerPlan* plan = sdFindPlan(playerId)) return *plan;
    SportingPlayerPlan plan;
    plan.playerId = playerId;
    plan.status = 2;
    plan.plannedPosition = plannedPosition;
    g_career.sporting.playerPlans.push_back(plan);
    return g_career.sporting.playerPlans.back();
}

std::string sdPlanText() {
    // The total is 64-bit because a squad can exceed an int: 25 players worth 100,000,000 each
    // make 2,500,000,000.
    int64_t ages = 0, value = 0;
    int count = 0;
    if (const std::vector<Player>* squad = userSquad()) {
        for (const Player& p : *squad) {
            ages += p.age;
            value += p.value();
        }
        count = (int)squad->size();
    }
    // An empty squad or an invalid club divides by 1 instead of 0 and shows an average of 0.0.
    std::string text = fmt("Âge moyen %.1f | valeur %s\n", (double)ages / (count > 0 ? count : 1), money(value).c_str());
    for (const std::string& line : g_career.director.report) text += line + "\n";
    return text;
}

std::string sdSaleLabel(const Player& p) { return p.name + " | " + money(p.value()); }

// Integer division: 2,345 gives a step of 234. A value below 10 would give 0, and the price
// buttons would then change nothing, hence the minimum of 1.
int sdPriceStep(int value) { return std::max(1, value / 10); }

std::vector<SdYoungPlayer> sdYoungPlayers() {
    std::vector<SdYoungPlayer> out;
    const int club = g_career.userTeam;
    if (!g_world.validTeam(club)) return out;
    const auto gather = [&out](int team) {
        for (const Player& p : g_world.teams[team].squad)
            if (p.age < YOUNG_AGE) out.push_back({p.id, team});
    };
    // Sides whose direct parent is the club come first. The club is skipped here because it is
    // gathered last, which keeps its players from being listed twice.
    for (int t = 0; t < (int)g_world.teams.size(); ++t)
        if (t != club && g_world.teams[t].parent == club) gather(t);
    gather(club);
    return out;
}

std::string sdYouthLabel(int playerId, int team) {
    const Player* found = nullptr;
    if (g_world.validTeam(team))
        for (const Player& p : g_world.teams[team].squad)
            if (p.id == playerId) found = &p;
    // The player may have left the side he was gathered from, so the whole world is searched
    // before he is called unavailable.
    if (!found) {
        int index = -1;
        const int holder = g_world.findPlayer(playerId, &index);
        if (holder >= 0 && index >= 0) found = &g_world.teams[holder].squad[index];
    }
    // A plain lookup rather than sdPlanOf, so drawing the rows does not create a plan for every
    // young player.
    const SportingPlayerPlan* plan = sdFindPlan(playerId);
    return (found ? found->name : std::string("Joueur indisponible")) + " | " + sdPathName(plan ? plan->pathway : 0);
}

bool sdPagePlan() {
    // Runs before sdPlanText, which prints the director's report as this call leaves it.
    g_career.directorAnalyse(false);
    sdBody(sdPlanText(), 82, 11);
    if (button(183, 263, 441, 18, "Statuts, protection et liste des joueurs", false, true))
        return toDirector(DS_STATUSES);
    std::vector<Player>* squad = userSquad();
    // Must come before the clamp below, whose upper bound would be -1 for an empty squad.
    if (!squad || squad->empty()) return false;
    const int count = (int)squad->size();
    // The selection may come from another page or a larger squad: 30 in a squad of 25 becomes 24.
    int index = std::clamp(g_sdRows.sel, 0, count - 1);
    // The button steps through the squad and wraps from the last player to the first. The rows
    // below already use the new index in this frame.
    if (button(183, 292, 211, 18, fitText((*squad)[index].name + " >", 196, 10), false, true))
        index = (index + 1) % count;
    g_sdRows.sel = index;
    const Player& p = (*squad)[index];
    const int id = p.id, position = naturalPosition(p);
    // Showing a player here is enough to give him a plan, with his natural position as the planned
    // one.
    SportingPlayerPlan& plan = sdPlanOf(id, position);
    if (button(406, 292, 218, 18, std::string(sportingStatus(plan.status)) + " >", false, true)) {
        // Clamped before the step, so a status out of range still lands on a valid one: 1 goes to
        // 2, 7 goes to 0, and 9 counts as 7 and goes to 0.
        plan.status = (std::clamp((int)plan.status, 0, SD_PLAN_STATUSES - 1) + 1) % SD_PLAN_STATUSES;
        const SdStatusPolicy policy = sdStatusPolicy(plan.status);
        // The protect flag is sent with each change: stepping from 6 to 7 replaces status 0,
        // protected, with status 4, unprotected.
        g_career.directorPolicy(id, policy.status, policy.protect);
    }
    const std::string successor = plan.successorId != 0 ? "Successeur : " + dsPlayerName(plan.successorId)
                                                        : std::string("Identifier un successeur (cibles)");
    if (button(183, 317, 441, 18, successor, false, true)) {
        DirectorState& d = g_career.director;
        // Targets already listed are used as they stand. Otherwise the position is put into the
        // request first, because the analysis is then run for it.
        if (d.targets.empty()) {
            d.request.position = position;
            g_career.directorAnalyse(true);
        }
        // The analysis leaves the plans alone, but look the plan up again
        // rather than trust a reference across it.
        if (!d.targets.empty()) sdPlanOf(id, position).successorId = d.targets.front().playerId;
    }
    return false;
}

bool sdPageMarket() {
    sdBody("Priorités, cibles, alternatives et négociations réutilisent le mercato du club. Les montants élevés "
           "peuvent nécessiter l'accord du président.\nBudget sportif : " +
               money(g_career.sporting.transferBudget),
           82, 8);
    if (button(183, 220, 441, 22, "Cibles / négociations", false, true)) return toDirector(DS_TARGETS);
    if (button(183, 254, 441, 22, "Marché des transferts", false, true)) {
        g_mkTab = 0;
        buildMarket();
        g_screen = SCR_MARKET;
        return true;
    }
    if (button(183, 288, 441, 22, "Limites / plan mercato", false, true)) return toDirector(DS_LIMITS);
    return false;
}

bool sdPageSales() {
    std::vector<Player>* squad = userSquad();
    // Without a valid club the count is 0, so the selection test below fails and the null squad is
    // not read.
    const int count = squad ? (int)squad->size() : 0;
    sdRowList(count, 178, 80, 450, 8, 18, [&](int i, int x, int y, bool selected) {
        drawTextInWidth(sdSaleLabel((*squad)[i]), x + 5, y + 4, 433, 10, selected ? BLACK : C_TXT);
    });
    const int sel = g_sdRows.sel;
    if (sel >= 0 && sel < count) {
        const Player& p = (*squad)[sel];
        const int id = p.id, value = p.value();
        SportingPlayerPlan* plan = sdFindPlan(id);
        // Starting prices are set only when this page creates the plan; one made on another page
        // keeps its prices. A value of 1,000,000 gives a minimum of 800,000 and a wished price of
        // 1,000,000. The product is 64-bit because value * 80 passes an int's range above about
        // 26.8 million.
        if (!plan) {
            plan = &sdPlanOf(id, -1);
            plan->minPrice = (int)((int64_t)value * 80 / 100);
            plan->askingPrice = value;
        }
        const int step = sdPriceStep(value);
        dsAdjust(238, "Prix minimum", money(plan->minPrice), plan->minPrice, step, 0, MAX_PRICE);
        // The wished price follows the minimum up.
        plan->askingPrice = std::clamp((int)plan->askingPrice, (int)plan->minPrice, MAX_PRICE);
        dsAdjust(266, "Prix souhaité", money(plan->askingPrice), plan->askingPrice, step, plan->minPrice, MAX_PRICE);
        if (button(183, 301, 211, 20, "Mettre en vente", false, true)) {
            // Passing false also asks for no protection. The two prices are not part of this call;
            // they stay in the plan.
            g_career.directorPolicy(id, DIRECTOR_FOR_SALE, false);
            sdToast("Joueur proposé à la vente.");
        }
    }
    if (button(406, 301, 218, 20, "Offres et ventes", false, true)) {
        g_screen = SCR_OFFERS;
        return true;
    }
    return false;
}

bool sdPageContracts() {
    return linksPage("Renouvellements prioritaires, primes et contrats utilisent les règles communes de la carrière.",
                     "Contrats à surveiller", DS_CONTRACTS, "Effectif et fiches", DS_STATUSES);
}

bool sdPageLoans() {
    return linksPage("Prêts, partage salarial, options d'achat et destinations adaptées au poste. Le coach conserve "
                     "le choix de son onze.",
                     "Prêts et options", DS_LOANS, "Effectif et fiches", DS_STATUSES);
}

bool sdPageYouth() {
    const std::vector<SdYoungPlayer> young = sdYoungPlayers();
    const int count = (int)young.size();
    sdRowList(count, 178, 82, 450, 10, 18, [&](int i, int x, int y, bool selected) {
        drawTextInWidth(sdYouthLabel(young[i].id, young[i].team), x + 5, y + 3, 433, 10, selected ? BLACK : C_TXT);
    });
    const int sel = g_sdRows.sel;
    if (sel >= 0 && sel < count &&
        button(183, 281, 441, 22, "Choisir la trajectoire recommandée", false, true)) {
        SportingPlayerPlan& plan = sdPlanOf(young[sel].id, -1);
        // Steps to the next path and wraps from 4 to 0; a stored value out of range is clamped
        // first.
        plan.pathway = (std::clamp((int)plan.pathway, 0, SD_PATHS - 1) + 1) % SD_PATHS;
        // Runs on each click, not once per player.
        sportingLearn(g_career, YOUTH_SKILL, YOUTH_POINTS);
    }
    if (button(183, 315, 441, 18, "Intégration / réserves", false, true)) {
        g_screen = SCR_RESERVES;
        return true;
    }
    return false;
}
