// The transfer market's list (see market_list.h).
#include "app/club_screens/market_list.h"

#include <algorithm>
#include <functional>

#include "app/career_screens/career_labels.h"
#include "career/career.h"
#include "club/market.h"
#include "club/staff.h"
#include "world/economy.h"
#include "world/positions.h"
#include "world/roles.h"
#include "world/world.h"

std::vector<MkRow> g_mkList;
ListW g_mkLW;
int g_mkSort = 0;
int g_mkPos = -1;
int g_mkDetailed = -1;
int g_mkRole = 0;
bool g_mkFree = false;
bool g_mkAfford = false;
bool g_mkReal = false;

namespace {

constexpr int MIN_FAMILIARITY = 30;       // the detailed filter's least familiarity
constexpr int DEEP_TIER = 5;              // from this tier on, only the user's region
constexpr int BELOW_REFERENCE = 10;       // ordinary clubs: R - 10 ..
constexpr int ABOVE_REFERENCE = 12;       // .. R + 12 + 2 x the recruiter's level
constexpr int FREE_BELOW_REFERENCE = 14;  // free agents: from R - 14, no upper bound
constexpr int REALISTIC_ABOVE_REPUTATION = 20;   // realistic: rated at most the club's reputation + 20...
constexpr int REALISTIC_MARGIN = 5;              // ...and asking at most 1.5 x the cash + 5
constexpr int AMATEUR_STATUS = 2;                // an amateur club pays no wage, so has no wage cap

// A kept row with its sort key worked out once: the higher key first, then
// the higher rating.
struct Keyed {
    int64_t key;
    int overall;
    MkRow row;
};

// What the list's filters and keys read of the user's club, taken once per build.
struct UserClub {
    int team = -1;
    int64_t cash = 0;
    int reputation = 0;
    int64_t wageRoom = -1;   // wages the financial control still allows, -1 no cap
};

UserClub userClubOf(int user) {
    UserClub u;
    u.team = user;
    u.cash = g_career.manager.cash;
    u.reputation = teamReputation(user);
    const int64_t cap = g_career.manager.dncgWageCap;
    if (g_career.hasDncg() && cap > 0 && g_world.teams[user].status != AMATEUR_STATUS)
        u.wageRoom = cap - g_career.wageBill(user);
    return u;
}

// The columns the buy tab shows, by which it also sorts: the price and the
// wage the player asks of the user's club.
int64_t sortKey(const Player& p, int overall, int price, const UserClub& u) {
    switch (g_mkSort) {
        case 1: return -(int64_t)p.age;
        case 2: return -(int64_t)price;
        case 3: return -(int64_t)wageDemand(p, u.team);
        case 4: return p.potential;
        case MARKET_SORT_ROLE: {
            const int pos = marketRolePosition();
            return 3 * roleAptitude(p, pos, g_mkRole) + positionFamiliarity(p, pos);
        }
        default: return overall;
    }
}

// The affordable and realistic filters on the price and the rating; the
// realistic one's wage-cap test is left to the build. Affordable: the cash
// covers the fee and the signing bonus of the negotiation's opening terms,
// as the budget check of a signing asks.
bool passesPriceFilters(const Player& p, int team, int overall, int price, const UserClub& u) {
    if (g_mkAfford && u.cash < openingSigningCost(p, team, u.team, price)) return false;
    if (!g_mkReal) return true;
    const int64_t c = std::max<int64_t>(u.cash, 0);
    return overall <= u.reputation + REALISTIC_ABOVE_REPUTATION && price <= c + c / 2 + REALISTIC_MARGIN;
}

// The candidate clubs, marked by team index.
std::vector<char> candidates(int user) {
    const int pool = freeAgentsTeam();   // made on first need, before the teams are counted
    const std::vector<Team>& teams = g_world.teams;
    std::vector<char> mark(teams.size(), 0);
    if (g_mkFree) {
        mark[pool] = 1;
    } else {
        for (size_t t = 0; t < teams.size(); ++t)
            if ((teams[t].kind == 1 && teams[t].dbIndex >= 0) || teams[t].parent == user) mark[t] = 1;
        int pyramid = -1;
        const int tier = g_career.tierOfTeam(user, &pyramid);
        if (tier >= 0 && pyramid >= 0 && pyramid < (int)g_career.pyramids.size()) {
            const int region = teams[user].region;
            for (const Pool& p : g_career.pyramids[pyramid].pools) {
                if (std::abs(p.tier - tier) > 1) continue;
                for (int32_t t : p.teams)
                    if (g_world.validTeam(t) && (p.tier < DEEP_TIER || g_world.teams[t].region == region))
                        mark[t] = 1;
            }
        }
        mark[pool] = 1;
    }
    mark[user] = 0;
    return mark;
}

// The user squad's 11th-best rating, 40 for ten players or fewer.
int referenceLevel(const Team& club) {
    if (club.squad.size() <= 10) return MARKET_DEFAULT_LEVEL;
    std::vector<int> ratings;
    ratings.reserve(club.squad.size());
    for (const Player& p : club.squad) ratings.push_back(p.overall());
    std::nth_element(ratings.begin(), ratings.begin() + 10, ratings.end(), std::greater<int>());
    return ratings[10];
}

}  // namespace

int marketRolePosition() { return g_mkDetailed >= 0 ? g_mkDetailed : MARKET_DEFAULT_ROLE_POS; }

int marketRoleScore(const Player& player) {
    const int pos = marketRolePosition();
    return roleAptitude(player, pos, g_mkRole) * positionFamiliarity(player, pos) / 100;
}

bool mkRowValid(const MkRow& row) { return mkRowPlayer(row) != nullptr; }

const Player* mkRowPlayer(const MkRow& row) {
    if (!g_world.validTeam(row.club)) return nullptr;
    const std::vector<Player>& squad = g_world.teams[row.club].squad;
    if (row.squadIndex < 0 || row.squadIndex >= (int)squad.size()) return nullptr;
    const Player& p = squad[row.squadIndex];
    return p.id == row.playerId ? &p : nullptr;
}

void buildMarket() {
    g_mkList.clear();
    g_mkLW = ListW{};
    const int user = g_career.userTeam;
    if (!g_world.validTeam(user)) return;
    g_world.ensureSquad(user);
    const std::vector<char> mark = candidates(user);
    const bool women = g_world.teams[user].category == CAT_WOMEN;
    const int reference = referenceLevel(g_world.teams[user]);
    const int recruiter = g_career.staffLevel(STAFF_SCOUT);
    const int low = reference - BELOW_REFERENCE, high = reference + ABOVE_REFERENCE + 2 * recruiter;
    const int freeLow = reference - FREE_BELOW_REFERENCE;
    const UserClub u = userClubOf(user);

    std::vector<Keyed> kept;
    for (int t = 0; t < (int)mark.size(); ++t) {
        if (!mark[t]) continue;
        g_world.ensureSquad(t);
        const Team& team = g_world.teams[t];
        for (int i = 0; i < (int)team.squad.size(); ++i) {
            const Player& p = team.squad[i];
            const int overall = p.overall();
            if (team.freeAgentPool ? overall < freeLow : overall < low || overall > high) continue;
            if (g_mkPos >= 0 && p.pos != g_mkPos) continue;
            if (g_mkDetailed >= 0 && positionFamiliarity(p, g_mkDetailed) < MIN_FAMILIARITY) continue;
            if (p.female != women) continue;
            const int price = askingPrice(t, i);
            if (!passesPriceFilters(p, t, overall, price, u)) continue;
            if (g_mkReal && u.wageRoom >= 0 && lowestWageTaken(p, t, user) > u.wageRoom) continue;
            kept.push_back({sortKey(p, overall, price, u), overall, {t, p.id, i}});
        }
    }
    const auto before = [](const Keyed& a, const Keyed& b) {
        return a.key != b.key ? a.key > b.key : a.overall > b.overall;
    };
    const size_t n = std::min(kept.size(), (size_t)MARKET_MAX_ROWS);
    std::partial_sort(kept.begin(), kept.begin() + (ptrdiff_t)n, kept.end(), before);
    g_mkList.reserve(n);
    for (size_t k = 0; k < n; ++k) g_mkList.push_back(kept[k].row);
}

bool marketPriceFiltersPass(const Player& player, int team, int price) {
    const int user = g_career.userTeam;
    if (!g_world.validTeam(user)) return false;
    UserClub u;
    u.team = user;
    u.cash = g_career.manager.cash;
    u.reputation = teamReputation(user);
    return passesPriceFilters(player, team, player.overall(), price, u);
}
