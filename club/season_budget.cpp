// The user club's season set-up (budget, television share, opening cash,
// shirt sponsor, the president's objective, the financial control's wage cap
// and a fair-play exclusion), the president's mid-season review and the
// manager's move to another club.
#include <algorithm>
#include <cmath>
#include <string>

#include "career/career.h"
#include "club/money.h"
#include "club/season_money.h"
#include "club/window.h"
#include "world/rng.h"
#include "world/text.h"
#include "world/world.h"

namespace {

// Budget floor of the French senior pyramid by league level 0..12 (more counts as 12).
constexpr int64_t FRENCH_FLOOR[] = {15000, 4000, 1500, 600, 300, 150, 90, 60, 35, 25, 18, 12, 10};
constexpr int FRENCH_FLOOR_ROWS = (int)std::size(FRENCH_FLOOR);
constexpr int64_t YOUTH_FLOOR = 40;
constexpr int64_t TV_POT_TOP = 56250;      // shared equally by the clubs of the top division
constexpr int64_t TV_POT_SECOND = 17520;   // and of the second
constexpr int64_t TV_THIRD = 300;          // a fixed share in the third
constexpr int64_t EMPTY_GROUP_WAGES = 45;

// Promotion and relegation places of the club's division.
int promotionPlaces(const Pyramid& p, const Pool& pool) {
    return pool.promoted >= 0 ? pool.promoted : p.tiers[pool.tier].promoted;
}
int relegationPlaces(const Pyramid& p, const Pool& pool) {
    const TierConf& tier = p.tiers[pool.tier];
    return tier.groupsBySize || pool.openBottom ? 0 : tier.relegated;
}

// The objective from the club's expected rank h in a group of n.
void setObjective(ManagerState& m, int tier, int n, int h, int promoted, int relegated) {
    if (tier == 0 && h == 1) {
        m.objectiveKind = 0, m.objectiveRank = 1;
    } else if (tier > 0 && promoted > 0 && h <= promoted) {
        m.objectiveKind = 1, m.objectiveRank = promoted;
    } else if (h <= n / 3) {
        m.objectiveKind = 2, m.objectiveRank = n / 3 < 3 ? 2 : n / 3;
    } else if (h <= 2 * n / 3) {
        m.objectiveKind = 3, m.objectiveRank = 2 * n / 3 < 4 ? 3 : 2 * n / 3;
    } else if (relegated > 0) {
        m.objectiveKind = 4, m.objectiveRank = std::max(1, n - relegated);
    } else {
        m.objectiveKind = 3, m.objectiveRank = n < 6 ? 3 : n - 2;
    }
}

}  // namespace

void clearFinancialControl(ManagerState& m) {
    m.dncgWarnings = 0;
    m.dncgBankrupt = 0;
    m.dncgWageCap = 0;
}

bool findClubLeague(const Career& career, int team, ClubLeague& out) {
    int p = -1, q = -1, g = -1;
    const int tier = career.tierOfTeam(team, &p, &q, &g);
    if (tier < 0) return false;
    const Pyramid& pyramid = career.pyramids[p];
    out.pyramid = p, out.pool = q, out.group = g, out.tier = tier;
    out.level = tier + pyramidLevelShift(pyramid);
    out.french = pyramid.key == "FRA";
    out.youth = pyramid.key == "U19" || pyramid.key == "U17" || pyramid.key == "U15";
    return true;
}

int leagueCompOf(const Career& career, const ClubLeague& league) {
    const Pool& pool = career.pyramids[league.pyramid].pools[league.pool];
    if (league.group < 0 || league.group >= (int)pool.leagueComps.size()) return -1;
    const int c = pool.leagueComps[league.group];
    return c >= 0 && c < (int)career.season.competitions.size() ? c : -1;
}

int64_t monthlyPart(int64_t yearly, int k) {
    k = std::clamp(k, 1, CLUB_MONTHS);
    return yearly * k / CLUB_MONTHS - yearly * (k - 1) / CLUB_MONTHS;
}

std::string Career::objectiveText() const {
    const int rank = manager.objectiveRank;
    switch (manager.objectiveKind) {
        case 0: return "Remporter le titre";
        case 1: return rank <= 1 ? std::string("Monter (finir premier)") : fmt("Monter (finir dans les %d premiers)", rank);
        case 2: return fmt("Haut de tableau (top %d)", rank);
        case 3: return fmt("Milieu de tableau (top %d)", rank);
        default: return fmt("Maintien (%s ou mieux)", ordinal(rank).c_str());
    }
}

void Career::mgrInit() {
    if (mode != MODE_CLUB || userTeam < 0 || !g_world.validTeam(userTeam)) return;
    ManagerState& m = manager;
    if (!hasDncg()) clearFinancialControl(m);
    // The season's counters and flags start again even for a club that no
    // pyramid holds, so that its months are paid every season.
    m.monthsProcessed = 0;
    m.seasonIncome = m.seasonSpending = m.seasonTransferBalance = 0;
    m.mercatoPressBits = 0;
    m.jokerUsed = 0;
    if (!m.managerMode) m.noSacking = 1;

    ClubLeague league;
    if (!findClubLeague(*this, userTeam, league)) return;
    const Pyramid& pyramid = pyramids[league.pyramid];
    const Pool& pool = pyramid.pools[league.pool];
    const std::vector<int32_t>& group = pool.groups[league.group];
    const Team& club = g_world.teams[userTeam];
    std::vector<std::string>& news = season.news;

    // Budget: the club's own wages, the group's wages weighted by strength, the floor.
    const int n = (int)group.size();
    double reference = (double)EMPTY_GROUP_WAGES;
    float strengthSum = 0;
    for (int32_t t : group) strengthSum += g_world.teams[t].strength;
    if (n > 0) {
        int64_t wages = 0;
        for (int32_t t : group) wages += wageBill(t);
        reference = (double)(wages / n) * 0.9;
    }
    const double meanStrength = strengthSum / std::max(1, n);
    const double strengthFactor = std::clamp(1.0 + 0.03 * (club.strength - meanStrength), 0.6, 1.8);
    const bool frenchCase = league.french;
    int64_t floor = league.tier == 0 ? 15000 : league.tier == 1 ? 4000 : 1000;
    if (frenchCase) floor = FRENCH_FLOOR[std::min(league.level, FRENCH_FLOOR_ROWS - 1)];
    if (league.youth) floor = YOUTH_FLOOR;
    m.budget = std::max({wageBill(userTeam) * 95 / 100, (int64_t)(reference * strengthFactor), floor});
    m.tvRights = 0;

    // The fixed television share of the French professional divisions.
    if (frenchCase && league.level <= 2) {
        bool shared = true;
        if (league.level <= 1) {
            const int64_t pot = league.level == 0 ? TV_POT_TOP : TV_POT_SECOND;
            const int clubs = n < 2 ? 1 : n;
            m.tvRights = pot / clubs;
            shared = pot >= clubs;
        } else {
            m.tvRights = TV_THIRD;
        }
        if (shared) {
            m.budget = std::max(m.budget, floor / 2 + m.tvRights);
            news.push_back("Droits TV (part fixe de la saison) : " + money(m.tvRights) +
                           ", versés chaque mois avec les revenus du club.");
        }
    }

    // The opening cash of a new career.
    if (m.cash == 0 && m.transfers.empty()) m.cash = std::max<int64_t>(15, m.budget * 35 / 100);

    // The president's objective.
    int expected = 1;
    for (int32_t t : group)
        if (t != userTeam && g_world.teams[t].strength > club.strength) ++expected;
    setObjective(m, league.tier, n, expected, promotionPlaces(pyramid, pool), relegationPlaces(pyramid, pool));
    if (m.presidentConfidence <= 0) m.presidentConfidence = 50;

    if (club.status == 0 && club.academyLevel == 0) {
        g_world.teams[userTeam].academyLevel = 1;
        news.push_back("Statut professionnel : le club doit disposer d'un centre de formation agréé (niveau 1). "
                       "Vous pouvez l'améliorer depuis l'écran Formation.");
    }
    if (!club.shirtSponsor.empty()) {
        if (m.sponsorIncome == 0) m.sponsorIncome = m.budget / 12 < 3 ? 2 : m.budget / 12;
        if (m.sponsorSeasons == 0) m.sponsorSeasons = (int32_t)(hashStr(club.name) % 3 + 1);
    }

    // The financial control's cap on the wage bill of the top four French divisions.
    m.dncgWageCap = 0;
    if (frenchCase && league.level <= 3 && m.managerMode) {
        int64_t cap = m.budget * 75 / 100 + std::max<int64_t>(m.cash, 0) / 3;
        if (hasDncg() && m.dncgWarnings > 0) cap = cap * 85 / 100;
        m.dncgWageCap = std::max(cap, wageBill(userTeam));
        news.push_back("DNCG : masse salariale encadrée à " + money(m.dncgWageCap) + " par an pour la saison" +
                       (m.dncgWarnings > 0 ? " (club sous surveillance : recrutements payants interdits)." : "."));
    }

    // A fair-play ban keeps the club out of this season's European cups.
    if (m.ffpBan) {
        m.ffpBan = 0;
        for (int c : {uclComp, uelComp, ueclComp, intertotoComp}) {
            if (c < 0 || c >= (int)season.competitions.size()) continue;
            if (withdrawFromCup(c, userTeam))
                news.push_back("Fair-play financier : le club est exclu de " + season.competitions[c].name +
                               " cette saison.");
        }
    }

    news.push_back("Objectif du président : " + objectiveText() + ".");
    m.offers.clear();
    if (m.managerMode == 1) genOffers((int)(g_rng.next() % 3));
}

void Career::boardReview() {
    if (mode != MODE_CLUB || euroOnly || userTeam < 0) return;
    ManagerState& m = manager;
    if (!hasDncg()) clearFinancialControl(m);
    ClubLeague league;
    if (!findClubLeague(*this, userTeam, league)) return;
    const int c = leagueCompOf(*this, league);
    if (c < 0 || season.competitions[c].stages.empty()) return;
    const std::vector<Standing> table = season.competitions[c].table(0, 0);
    int position = -1;
    for (int i = 0; i < (int)table.size() && position < 0; ++i)
        if (table[i].team == userTeam) position = i + 1;
    if (position < 0) return;

    std::string line = fmt("Le président fait le point à mi-saison : %s au classement, objectif ",
                           ordinal(position).c_str()) +
                       objectiveText() + ". ";
    const int d = m.objectiveRank - position;
    int& confidence = m.presidentConfidence;
    if (d >= 3) {
        line += "Il se dit ravi et débloque une petite enveloppe pour le mercato d'hiver.";
        confidence = std::min(confidence, 92) + 8;
        m.cash += std::max<int64_t>(m.budget / 25, 10);
    } else if (d >= 0) {
        line += "Il est satisfait et vous encourage à continuer.";
        confidence = std::min(confidence, 97) + 3;
    } else if (d >= -3) {
        line += "Il attend une réaction en deuxième partie de saison.";
        confidence = std::max(confidence, 4) - 4;
    } else {
        line += "Il est très inquiet : les résultats doivent vite s'améliorer.";
        confidence = std::max(confidence, 10) - 10;
    }
    season.news.push_back(line);
}

void Career::changeClub(int club) {
    if (!g_world.validTeam(club)) return;
    if (userTeam >= 0) museumLeave(userTeam);
    userTeam = club;
    season.controlledTeams = {club};
    // The transfer log is the career's (every club's moves): it stays, and the
    // new club still opens with its starting cash.
    std::vector<TransferRec> log = std::move(manager.transfers);
    manager = ManagerState();
    manager.presidentConfidence = 50;
    mgrInit();
    manager.transfers = std::move(log);
    manager.monthsProcessed = clubMonth(season.date);
    initStaff();
    director = DirectorState();
    directorSync();
    museumState(club);
    supportersInit();
    // The new club's past parties are not the manager's to celebrate.
    if (supportersEnabled() && supporterEligible(club))
        for (SupporterEvent& e : supportersProfile(club).events)
            if (e.eventKind == SUP_TITLE || e.eventKind == SUP_PROMOTION) e.shown = 1;
    supportersOnManagerChange(club, managerName);
}
