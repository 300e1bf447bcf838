// Club statuses: what a division imposes, the statuses of every club at the
// season start, and the user's choice where the division leaves it free.
#include <string>
#include <vector>

#include "career/career.h"
#include "club/contracts.h"
#include "club/stadium.h"
#include "world/text.h"
#include "world/world.h"

namespace {

constexpr int FREE_STATUS = -1;
// A computer club of a free division turns semi-professional when it is this
// much stronger than the division's mean.
constexpr float SEMI_PRO_MARGIN = 2.0f;

bool youthKey(const std::string& key) {
    return key == "U19" || key == "U17" || key == "U15";
}

// The status a division of this pyramid imposes, FREE_STATUS when it leaves
// it to the club. The French rules go by league level, so an overseas
// division plays by the level it sits at, five below its tier.
int statusAt(const Pyramid& pyramid, int tier) {
    if (tier < 0) return 2;
    if (youthKey(pyramid.key)) return tier == 0 ? FREE_STATUS : 2;
    if (pyramid.key == "FRA") {
        const int level = tier + pyramidLevelShift(pyramid);
        if (level <= 2) return 0;
        if (level <= 4) return 1;
        if (level <= 7) return FREE_STATUS;
        return 2;
    }
    return tier <= 3 ? 0 : 1;
}

// Per division of the pyramid, the mean strength of its clubs (0 for an
// empty one).
std::vector<float> tierMeans(const Pyramid& pyramid) {
    std::vector<double> sum(pyramid.tiers.size(), 0.0);
    std::vector<int> count(pyramid.tiers.size(), 0);
    for (const Pool& pool : pyramid.pools) {
        if (!pyramid.validTier(pool.tier)) continue;
        for (int32_t t : pool.teams) {
            if (!g_world.validTeam(t)) continue;
            sum[pool.tier] += g_world.teams[t].strength;
            ++count[pool.tier];
        }
    }
    std::vector<float> mean(sum.size(), 0.0f);
    for (size_t i = 0; i < sum.size(); ++i)
        if (count[i] > 0) mean[i] = (float)(sum[i] / count[i]);
    return mean;
}

// The user's club keeps his choice in a free division; a professional club
// that lands in one turns semi-professional. A change keeps what contracts
// it can (semi-professional turns only the professional contracts) and is
// reported in the news.
void updateUserStatus(Career& c, int team, int forced) {
    Team& club = g_world.teams[team];
    ManagerState& m = c.manager;
    const int old = club.status;
    if (forced != FREE_STATUS) {
        club.status = forced;
        m.statusChoiceOpen = 0;
    } else {
        m.statusChoiceOpen = 1;
        if (m.chosenStatus == 1 || m.chosenStatus == 2)
            club.status = m.chosenStatus;
        else if (old == 0)
            club.status = 1;
    }
    if (club.status == old) return;
    applyContracts(club, true);
    c.season.news.push_back(fmt("Statut du club : %s (%s).", statusName(club.status),
                                forced != FREE_STATUS ? "imposé par la division" : "choisi par le club"));
}

}  // namespace

int Career::forcedStatus(int team) const {
    int p = -1;
    const int tier = tierOfTeam(team, &p);
    if (tier < 0 || p < 0) return 2;
    return statusAt(pyramids[p], tier);
}

void Career::updateStatuses() {
    const bool userClubCareer = mode == MODE_CLUB;
    for (const Pyramid& pyramid : pyramids) {
        const std::vector<float> means = tierMeans(pyramid);
        for (const Pool& pool : pyramid.pools) {
            if (!pyramid.validTier(pool.tier)) continue;
            const float mean = means[pool.tier];
            // The division the pool belongs to decides: the club is looked up
            // in this pyramid, as no other holds it.
            const int forced = statusAt(pyramid, pool.tier);
            // Grounds are sized by league level: an overseas division sits five below its tier.
            const int level = pool.tier + pyramidLevelShift(pyramid);
            for (int32_t team : pool.teams) {
                if (!g_world.validTeam(team)) continue;
                if (!g_world.teams[team].stadiumInfo.initialised) initStadium(team, level, mean);
                if (userClubCareer && team == userTeam) {
                    updateUserStatus(*this, team, forced);
                    continue;
                }
                Team& club = g_world.teams[team];
                const int old = club.status;
                if (forced != FREE_STATUS)
                    club.status = forced;
                else
                    club.status = club.strength >= mean + SEMI_PRO_MARGIN ? 1 : 2;
                if (club.status != old || !club.squadReady) applyContracts(club, false);
            }
        }
    }
}

void Career::setUserStatus(int status) {
    if (mode != MODE_CLUB || !g_world.validTeam(userTeam)) return;
    const int forced = forcedStatus(userTeam);
    if (forced != FREE_STATUS) status = forced;
    manager.chosenStatus = status;
    manager.statusChoiceOpen = 0;
    if (g_world.teams[userTeam].status == status) return;
    g_world.teams[userTeam].status = status;
    g_world.ensureSquad(userTeam);
    Team& club = g_world.teams[userTeam];
    if (status == 1) {
        for (Player& p : club.squad)
            if (p.contractKind == 0) p.contractKind = 1;
    } else if (status == 2) {
        for (Player& p : club.squad) p.contractKind = 2;
    }
    season.news.push_back(fmt("Le club passe sous statut %s.", statusName(status)));
}
