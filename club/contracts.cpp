#include "club/contracts.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "world/team.h"

int playerWage(const Player& player) {
    if (player.contractKind == 2) return 0;
    const int wage = player.wage > 0 ? player.wage : player.defaultWage();
    return player.contractKind == 1 ? std::max(1, wage * 35 / 100) : wage;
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
                std::stable_sort(order.begin(), order.end(),
                                 [&](int a, int b) { return squad[a].overall() > squad[b].overall(); });
                for (size_t i = 0; i < order.size(); ++i) squad[order[i]].contractKind = i < 14 ? 1 : 2;
            }
            break;
        default:
            break;
    }
}
