// Wage changes and contract extensions of the user's players.
#include <algorithm>
#include <climits>
#include <string>

#include "career/career.h"
#include "club/contracts.h"
#include "club/market.h"
#include "club/money.h"
#include "world/economy.h"
#include "world/text.h"
#include "world/world.h"

namespace {

// Raises or cuts a player's wage by a percentage, or adds one year to his contract, for players
// found in the user's squad. Both operations go through their refusals first; wage, contract
// length and cash change only once these are passed. The err text also carries the success line,
// so a filled err does not mean failure. While sporting.active is set, sportingSpend must agree
// before the deal, and a completed deal clears the stored approval.
constexpr int AMATEUR_LICENCE = 2;
constexpr int MAX_CONTRACT_YEARS = 5;
constexpr int UNHAPPY_MORALE = 34;      // after a cut at or below it he asks to leave
constexpr int OLD_AGE = 33;             // from it a player with two years left signs no longer
constexpr int CONTRACT_DECISION = 2;    // kind of decision the personality layer is told of

}  // namespace

bool Career::changeWage(int playerId, int percent, std::string& err) {
    const int at = userSquadIndex(*this, playerId);
    if (at < 0) return false;
    const Player& p = g_world.teams[userTeam].squad[at];
    if (p.contractKind == AMATEUR_LICENCE) {
        err = "Licence amateur : pas de salaire.";
        return false;
    }
    const int old = playerWage(p);
    // The product is taken in 64 bits so a large wage cannot overflow, and the result is held
    // within 1 and INT_MAX. The division drops the fraction: 250 raised by 5 % gains 12 and
    // becomes 262.
    const int wage = (int)std::clamp<int64_t>(old + (int64_t)old * percent / 100, 1, INT_MAX);
    if (sporting.active && !sportingSpend(playerId, 0, wage, err, old)) return false;
    Player& player = g_world.teams[userTeam].squad[at];
    player.wage = wage;
    if (sporting.active) sporting.approvedPlayer = sporting.approvedFee = sporting.approvedWage = 0;
    if (percent >= 1) {
        // Capping at 88 before adding 12 keeps morale within 100.
        player.morale = (uint8_t)(std::min<int>(player.morale, 88) + 12);
        err = player.name + " est ravi de sa revalorisation (" + money(wage) + " / an).";
        return true;
    }
    // The floor of 28 leaves morale at 10 or more. A player at 52 drops to 34 and asks to leave;
    // one at 53 drops to 35 and does not.
    player.morale = (uint8_t)(std::max<int>(player.morale, 28) - 18);
    err = player.name + " accepte mal la baisse de salaire (" + money(wage) + " / an).";
    if (player.morale <= UNHAPPY_MORALE) {
        err += " Il demande à partir !";
        season.news.push_back(player.name + " est mécontent de sa baisse de salaire et demande à être transféré.");
    }
    return true;
}

bool Career::extendContract(int playerId, std::string& err) {
    const int at = userSquadIndex(*this, playerId);
    if (at < 0) return false;
    Player& p = g_world.teams[userTeam].squad[at];
    const int years = contractYears(p);
    if (years >= MAX_CONTRACT_YEARS) {
        err = "Contrat déjà au maximum (5 ans).";
        return false;
    }
    const int demand = p.contractKind == AMATEUR_LICENCE ? 0 : wageDemand(p, userTeam);
    const int bonus = demand / 10;
    const int current = playerWage(p);
    if (sporting.active && !sportingSpend(playerId, bonus, std::max(demand, current), err, current)) return false;
    if (manager.cash < bonus) {
        err = "Budget insuffisant pour la prime de prolongation.";
        return false;
    }
    if (!personalityContract(p, userTeam, years + 1, err)) {
        personalityDecision(p, userTeam, CONTRACT_DECISION);
        return false;
    }
    // An old player may still go from one year to two, but not from two to three.
    if (years >= 2 && p.age >= OLD_AGE) {
        err = p.name + " ne souhaite pas s'engager plus longtemps.";
        return false;
    }
    const int newYears = years + 1;
    p.contractYears = (uint8_t)newYears;
    // Taking the larger figure means an extension does not lower his pay. A zero demand, as for an
    // amateur licence, leaves the wage untouched.
    if (demand > 0) p.wage = std::max(demand, current);
    manager.cash -= bonus;
    manager.seasonSpending += bonus;
    if (sporting.active) {
        sporting.transferBudget = std::max<int64_t>(sporting.transferBudget - bonus, 0);
        sporting.approvedPlayer = sporting.approvedFee = sporting.approvedWage = 0;
    }
    err = p.name + fmt(" prolonge : contrat jusqu'en %d", year + newYears + 1) +
          (demand != 0 ? ", salaire " + money(p.wage) + " / an" : std::string()) +
          (bonus != 0 ? ", prime " + money(bonus) : std::string()) + ".";
    season.news.push_back(err);
    return true;
}
