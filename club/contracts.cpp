/*
 * Prices a club's players and sets their contract kinds from the club's status. The wage of a
 * single player feeds the yearly bill, which adds up the squad first and the club's lent players
 * second, so that a loaned player's wage is split between the two clubs. The kinds handed out here
 * decide in turn whether a player without a contract wage costs his whole default, a share of it
 * or nothing.
 */
#include "club/contracts.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "career/career.h"
#include "world/world.h"

const char* statusName(int status) {
    switch (status) {
        case 0: return "PRO";
        case 1: return "SEMI-PRO";
        default: return "AMATEUR";
    }
}

int playerWage(const Player& player) {
    if (player.contractKind == 2) return 0;
    if (player.wage > 0) return player.wage;
    const int wage = player.defaultWage();
    // The division truncates, so a default wage of 2 would give 0 and is raised to 1.
    return player.contractKind == 1 ? std::max(1, wage * 35 / 100) : wage;
}

int64_t Career::wageBill(int club) const {
    if (!g_world.validTeam(club)) return 0;
    g_world.ensureSquad(club);
    // The club's borrowed players pay their loan's share; the last loan of a
    // player wins.
    std::vector<const Loan*> borrowed;
    for (const Loan& loan : loans)
        if (loan.borrowerClub == club) borrowed.push_back(&loan);
    int64_t bill = 0;
    for (const Player& p : g_world.teams[club].squad) {
        int share = 100;
        for (const Loan* loan : borrowed)
            if (loan->playerId == p.id) share = loan->wageShare;
        bill += (int64_t)playerWage(p) * share / 100;
    }
    // Its lent players, wherever they play now, cost it the rest.
    for (const Loan& loan : loans) {
        if (loan.lenderClub != club) continue;
        int at = -1;
        const int holder = g_world.findPlayer(loan.playerId, &at);
        // A lent player found in the club's own squad was already counted by the squad loop.
        if (holder < 0 || holder == club) continue;
        const int64_t w = playerWage(g_world.teams[holder].squad[at]);
        // Subtracting the borrower's truncated share leaves no rounding gap: a wage of 101 at 50 %
        // costs the borrower 50 and the lender 51.
        bill += w - w * loan.wageShare / 100;
    }
    return bill;
}

void applyContracts(Team& team, bool keep) {
    if (!team.squadReady) return;
    std::vector<Player>& squad = team.squad;
    switch (team.status) {
        case 0:
            for (Player& p : squad) p.contractKind = 0;
            break;
        case 2:
            for (Player& p : squad) p.contractKind = 2;
            break;
        case 1:
            if (keep) {
                for (Player& p : squad)
                    if (p.contractKind == 0) p.contractKind = 1;
            } else {
                std::vector<int> order(squad.size());
                std::iota(order.begin(), order.end(), 0);
                // Equal ratings keep their squad order, so the cut after the 14th place is
                // repeatable.
                std::stable_sort(order.begin(), order.end(),
                                 [&](int a, int b) { return squad[a].overall() > squad[b].overall(); });
                for (size_t i = 0; i < order.size(); ++i) squad[order[i]].contractKind = i < 14 ? 1 : 2;
            }
            break;
        default:
            break;
    }
}
