// Around the pyramid moves of the season change: the levels noted before
// them and the notices of the sides whose level changed, the two
// administrative relegations of the user's club (a corruption affair, a
// bankruptcy under the financial control, with its squad cut and fresh
// start), and the clubs founded during the season taking their places.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "career/career.h"
#include "career/news_prefixes.h"
#include "club/contracts.h"
#include "world/economy.h"
#include "world/groups.h"
#include "world/world.h"

namespace {

constexpr int SNAPSHOT_LAST_TIER = 3;          // the four professional and national French levels
constexpr int BANKRUPT_SQUAD_KEEP = 18;        // a bankrupt squad is cut down to this, at most
constexpr int BANKRUPT_MAX_LEAVING = 10;       // ... by its best paid players, at most this many

// Takes the club out of its pool and its groups, into the destination pool
// and that pool's smallest group; nothing else of the pyramid changes.
void moveClub(Pyramid& pyramid, int fromPool, int toPool, int club) {
    Pool& from = pyramid.pools[fromPool];
    from.teams.erase(std::remove(from.teams.begin(), from.teams.end(), club), from.teams.end());
    for (std::vector<int32_t>& group : from.groups) group.erase(std::remove(group.begin(), group.end(), club), group.end());
    Pool& to = pyramid.pools[toPool];
    to.teams.push_back(club);
    if (to.groups.empty()) to.groups.emplace_back();
    auto smallest = std::min_element(to.groups.begin(), to.groups.end(),
                                     [](const auto& a, const auto& b) { return a.size() < b.size(); });
    smallest->push_back(club);
}

// The first tier from `first` down with a pool for the club, moving it
// there; the tier, or -1 when none (the club then stays).
int relegateTo(Pyramid& pyramid, int pool, int club, int first) {
    for (int t = std::max(0, first); t < (int)pyramid.tiers.size(); ++t) {
        const int dest = pyramid.poolIndex(t, pyramid.keyFor(t, club));
        if (dest < 0) continue;
        moveClub(pyramid, pool, dest, club);
        return t;
    }
    return -1;
}

// The places an administrative relegation leaves: from the relegated club's
// old division down to its new one, the strongest first team of each
// division of its area below goes up one, so that every division keeps its
// size (equal strengths: the lower team index).
void fillVacatedPlaces(Pyramid& pyramid, int club, int fromTier, int toTier) {
    for (int t = fromTier + 1; t <= toTier; ++t) {
        const int below = pyramid.poolIndex(t, pyramid.keyFor(t, club));
        const int above = pyramid.poolIndex(t - 1, pyramid.keyFor(t - 1, club));
        if (below < 0 || above < 0) return;
        int best = -1;
        for (int32_t team : pyramid.pools[below].teams) {
            if (team == club || !g_world.validTeam(team) || g_world.teams[team].parent >= 0) continue;
            if (best < 0 || g_world.teams[team].strength > g_world.teams[best].strength) best = team;
        }
        if (best < 0) return;
        moveClub(pyramid, below, above, best);
    }
}

std::string levelLabel(const std::string& name) {
    const size_t cut = name.find(" - ");
    return cut == std::string::npos ? name : name.substr(0, cut);
}

}  // namespace

std::map<int32_t, int32_t> Career::levelSnapshot() const {
    std::map<int32_t, int32_t> tiers;
    const int france = seniorPyramid("FRA");
    if (france >= 0)
        for (const Pool& pool : pyramids[france].pools)
            if (pool.tier >= 0 && pool.tier <= SNAPSHOT_LAST_TIER)
                for (int32_t team : pool.teams)
                    if (g_world.validTeam(team) && g_world.teams[team].parent < 0) tiers[team] = pool.tier;
    if (mode == MODE_CLUB && !euroOnly && userTeam >= 0) {
        for (int t = 0; t < (int)g_world.teams.size(); ++t) {
            if (t != userTeam && g_world.teams[t].parent != userTeam) continue;
            const int tier = tierOfTeam(t);
            if (tier >= 0) tiers[t] = tier;
        }
    }
    return tiers;
}

void Career::announceLevelChanges(const std::map<int32_t, int32_t>& before, std::vector<std::string>& notices) {
    if (euroOnly) return;
    for (const auto& [team, oldTier] : before) {
        const int tier = tierOfTeam(team);
        if (tier < 0 || tier == oldTier) continue;
        const Team& side = g_world.teams[team];
        const bool ours = userTeam >= 0 && (team == userTeam || side.parent == userTeam);
        const std::string prefix = ours ? NEWS_OWN_CLUB : "";
        const std::string label = levelLabel(teamLevelName(team));
        const bool promoted = tier < oldTier;
        if (promoted) notices.push_back(prefix + "PROMOTION : " + side.name + " monte en " + label + " !");
        else notices.push_back(prefix + "RELÉGATION : " + side.name + " descend en " + label + ".");
        if (promoted && sporting.active && team == userTeam)
            for (SportingHistory& post : sporting.history)
                if (post.club == team && post.endYear == 0) ++post.promotions;
        addReputation(team, promoted ? 4 : -5);
    }
}

void Career::corruptionRelegation(std::vector<std::string>& notices) {
    if (mode != MODE_CLUB || userTeam < 0 || !life.adminRelegation) return;
    life.adminRelegation = 0;
    if (euroOnly) return;
    int p = -1, q = -1;
    const int tier = tierOfTeam(userTeam, &p, &q);
    if (tier < 0) return;
    const int dest = relegateTo(pyramids[p], q, userTeam, tier + 1);
    if (dest < 0) return;
    fillVacatedPlaces(pyramids[p], userTeam, tier, dest);
    notices.push_back(NEWS_OWN_CLUB + std::string("AFFAIRE DE CORRUPTION : rétrogradation administrative en ") +
                      pyramids[p].tiers[dest].name + ".");
    addReputation(userTeam, -15);
}

void Career::bankruptcyRelegation(std::vector<std::string>& notices) {
    if (mode != MODE_CLUB || !manager.managerMode || !hasDncg() || userTeam < 0 || !manager.dncgBankrupt) return;
    manager.dncgBankrupt = 0;
    int p = -1, q = -1;
    const int tier = euroOnly ? -1 : tierOfTeam(userTeam, &p, &q);
    if (tier >= 0) {
        const int last = (int)pyramids[p].tiers.size() - 1;
        const int first = std::min(tier < 4 ? 5 : tier + 2, last);
        const int dest = relegateTo(pyramids[p], q, userTeam, first);
        if (dest >= 0) fillVacatedPlaces(pyramids[p], userTeam, tier, dest);
        if (dest >= 0)
            notices.push_back(NEWS_OWN_CLUB + std::string("DÉPÔT DE BILAN : le club repart en ") + pyramids[p].tiers[dest].name +
                              " (rétrogradation administrative).");
    }

    // The contracts are broken: the best paid leave for the free agents
    // while the squad holds more than its minimum.
    const int freeAgents = freeAgentsTeam();
    std::vector<Player>& squad = g_world.teams[userTeam].squad;
    std::vector<std::pair<int, int32_t>> byWage;   // (wage, id)
    for (const Player& player : squad) byWage.push_back({playerWage(player), player.id});
    std::sort(byWage.begin(), byWage.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    for (size_t i = 0; i < byWage.size() && (int)i < BANKRUPT_MAX_LEAVING && squad.size() > BANKRUPT_SQUAD_KEEP; ++i) {
        int slot = -1;
        if (g_world.findPlayer(byWage[i].second, &slot) != userTeam || slot < 0) continue;
        Player leaving = squad[slot];
        squad.erase(squad.begin() + slot);
        leaving.contractYears = 1;
        leaving.wage = 0;
        g_world.teams[freeAgents].squad.push_back(leaving);
    }
    g_world.teams[userTeam].savedEleven.clear();
    addReputation(userTeam, -25);
    manager.cash = std::max<int64_t>(10, manager.budget / 20);
    manager.dncgWarnings = 0;
    manager.presidentConfidence = 50;
}

void Career::placeFoundedClubs() {
    std::set<int> received;
    for (int32_t club : pendingClubs) {
        if (!g_world.validTeam(club)) continue;
        markClubDebut(club, year + 1);
        Team& team = g_world.teams[club];
        team.baseTier = -1;
        int p = -1;
        if (team.category != CAT_SENIOR && team.category != CAT_WOMEN) {
            p = youthPyramid(club);
        } else if (team.nation >= 0 && team.nation < NUM_NATIONS) {
            p = seniorPyramid(NATIONS[team.nation].code);
        }
        if (p < 0) continue;
        placeInBottomPool(pyramids[p], club);
        received.insert(p);
    }
    for (int p : received) formGroups(pyramids[p]);
    if (!pendingClubs.empty())
        for (int p : {u19Pyramid(), u17Pyramid(), u15Pyramid()})
            if (p >= 0) formGroups(pyramids[p]);
    pendingClubs.clear();
}
