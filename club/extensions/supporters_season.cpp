// Supporters' season: the season-ticket campaign, the season start, a change
// of tier, a title and its party, and the season-end balance of every club.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "career/career.h"
#include "club/extensions/supporters.h"
#include "competition/competition.h"
#include "platform/progress.h"
#include "world/economy.h"
#include "world/pyramid.h"
#include "world/world.h"

namespace {

int clampInt(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

// Run after any change to fanBase, so that its split and the stadium's supporter count follow the
// new figure. The club is checked first because it indexes the team table.
void settle(SupporterProfile& p) {
    supporter::splitFanBase(p);
    if (g_world.validTeam(p.club)) g_world.teams[p.club].stadiumInfo.supporters = p.fanBase;
}

}  // namespace

// Sells a club's season tickets at most once a year: campaignYear turns any further call of the
// same year away, so the manager's money cannot be credited twice.
void Career::supportersCampaign(int club, bool credit) {
    if (!supportersEnabled() || !supporterEligible(club)) return;
    SupporterProfile& p = supportersProfile(club);
    if (p.campaignYear == year) return;
    const int capacity = supporterCapacity(club);
    p.reservedCapacity = capacity * 70 / 100;
    const int reference = supporter::referencePrice(capacity);
    const int price = supporterPrice(club);
    // Price response, 1.0 at the reference price. Double the reference gives exp(-0.7), about
    // 0.50; a free ticket would give 2.01, cut to 1.35.
    const double factor = std::clamp(std::exp(-0.7 * (price / (double)reference - 1.0)), 0.15, 1.35);
    // Two groups ask for tickets: a small share of the fan base and a large share of present
    // holders. With satisfaction, fervour and loyalty at 50, about 7% of the fans and 81% of the
    // holders: 10000 fans and 2000 holders make about 2320 at the reference price.
    double raw = ((p.satisfaction / 2300.0 + p.fervour / 1800.0 + 0.02) * p.fanBase +
                  (p.satisfaction / 800.0 + p.loyalty / 200.0 + 0.5) * p.seasonTicketHolders) *
                 factor;
    int64_t demand = std::max<int64_t>((int64_t)raw, 0);
    if (p.newStadiumPending || p.celebration) demand = demand * 110 / 100;
    p.seasonTicketHolders = (int32_t)std::min<int64_t>({demand, p.reservedCapacity, p.fanBase});
    // Only the reserved seats create a queue; demand cut by the size of the fan base leaves nobody
    // waiting.
    p.waitingList = (int32_t)std::max<int64_t>(demand - p.reservedCapacity, 0);
    p.campaignYear = year;
    // Holders pay 70% of the price for each home league match, with one match assumed when none is
    // known. The product starts in 64 bits because it can outgrow an int.
    p.seasonTicketReceipts = (int64_t)p.seasonTicketHolders * price * std::max(p.homeLeagueMatches, 1) * 70 / 100;
    if (club == userTeam && credit && !(sporting.active && !sporting.attached)) {
        // Receipts are divided by 1.055, then 95% is kept and scaled down by a thousand: 1055000
        // becomes 1000000, then 950.
        const int64_t net = p.seasonTicketReceipts * 1000 / 1055 * 95 / 100000;
        manager.cash += net;
        manager.seasonIncome += net;
        manager.gateIncome += net;
    }
    supporter::splitFanBase(p);
    char text[200];
    std::snprintf(text, sizeof text, "Campagne : %d abonnés, %d demandes en attente (capacité %d).",
                  p.seasonTicketHolders, p.waitingList, p.reservedCapacity);
    supportersEvent(club, SUP_TICKETS, text,
                    clampInt((int)((int64_t)p.seasonTicketHolders * 100 / std::max(p.reservedCapacity, 1)), 0, 100), 0,
                    -1, -1, 0);
}

void Career::supportersStartSeason() {
    if (!supportersEnabled()) return;
    supportersInit();
    progressPoint();
    constexpr size_t POINT_CLUBS = 512;  // clubs between two points of the progress screen
    size_t done = 0;
    for (auto& [club, p] : supporters.profiles) {
        if (++done % POINT_CLUBS == 0) progressPoint();
        // Only the first call of a year clears the season's counters; a repeated call keeps what
        // has been counted since.
        if (p.fixtureYear != year) {
            p.fixtureYear = year;
            p.homeMatches = p.homeAttendance = p.bestAttendance = p.lowestAttendance = 0;
            // The fixture keys are built from competition and match without the year, so last
            // season's keys would make supportersOnMatchEnd skip this season's results.
            p.seenFixtures.clear();
            p.countedGates.clear();
            p.bookedGates.clear();
            p.gates.clear();
            p.seenFixtures.shrink_to_fit();
            p.countedGates.shrink_to_fit();
            p.bookedGates.shrink_to_fit();
            p.gates.shrink_to_fit();
            // The row's year stays old on purpose of the count: countRow then sees a new season at
            // the next result and raises seasonsSeen. The popularity itself carries over.
            for (SupporterPopularity& row : p.popularity) row.goalsCounted = row.appearances = 0;
        }
        supportersOnStadiumChange(club);
        supportersCampaign(club, true);
    }
    if (supporterEligible(userTeam)) supportersOnManagerChange(userTeam, managerName);
}

void Career::supportersOnPromotion(int club, int tier) {
    if (!supportersEnabled() || !supporterEligible(club) || tier < 0) return;
    SupporterProfile& p = supportersProfile(club);
    const int old = p.tier;
    p.tier = tier;
    // A first known tier is only recorded, and an unchanged one causes no reaction. A lower number
    // is a higher division.
    if (old < 0 || old == tier) return;
    if (tier < old) {
        p.fanBase += std::max(p.fanBase * (tier < 3 ? 10 : 7) / 100, 1);
        p.satisfaction = std::min(p.satisfaction + 15, 100);
        p.fervour = std::min(p.fervour + 5, 100);
        p.boardTrust = std::min(p.boardTrust + 10, 100);
        p.celebration = 2;
        supporter::splitFanBase(p);
        // The share at the party grows with fervour: 60 gives 60 / 4 + 15 = 30% of the fan base,
        // already enlarged by the promotion.
        const int party = std::max(p.fanBase * (p.fervour / 4 + 15) / 100, 25);
        char text[240];
        std::snprintf(text, sizeof text,
                      "Fête de la montée : %d supporters. Tour du stade, présentation de l'équipe et réception "
                      "officielle.",
                      party);
        supportersEvent(club, SUP_PROMOTION, text, std::min(p.fervour / 3 + 55, 100), 1, -1, -1, 0);
    } else {
        // Loyalty limits the loss: 10% of the fans leave at loyalty 50, none at 100, and the base
        // stays at 50 or more.
        p.fanBase = std::max(p.fanBase - (100 - p.loyalty) * p.fanBase / 500, 50);
        p.satisfaction = std::max(p.satisfaction - 12, 0);
        p.boardTrust = std::max(p.boardTrust - 6, 0);
        // An open grievance is what lets supportersOnMatchEnd consider a boycott.
        p.grievance = 1;
        p.grievanceYear = year;
        supportersEvent(club, SUP_RELEGATION, "La relégation pèse sur le public ; les fidèles restent présents.", 65, 0,
                        -1, -1, 0);
    }
    settle(p);
}

void Career::supportersOnTitle(int club, int competition) {
    if (!supportersEnabled() || !supporterEligible(club)) return;
    if (competition < 0 || competition >= (int)season.competitions.size()) return;
    const Competition& comp = season.competitions[competition];
    if (comp.kind == 12 || comp.name.find("Amical") != std::string::npos) return;
    SupporterProfile& p = supportersProfile(club);
    // The stored title event marks the title as celebrated, so the sweep at season end does not
    // reward it again.
    for (const SupporterEvent& e : p.events)
        if (e.eventKind == SUP_TITLE && e.year == year && e.key1 == competition) return;
    int d;
    if (comp.kind == 2) d = 80;
    else if (comp.kind == 3) d = 95;
    else if (comp.kind == 7 || comp.kind == 8) d = 85;
    else {
        const int level = teamLevel(club);
        d = level < 3 ? 75 : level <= 6 ? 60 : 45;
    }
    // The title's weight sets the growth: at 60, a base of 24000 gains 1200.
    p.fanBase += std::max(d * p.fanBase / 1200, 1);
    p.fervour = std::min(p.fervour + 3, 100);
    p.satisfaction = std::min(p.satisfaction + 10, 100);
    p.coachTrust = std::min(p.coachTrust + 10, 100);
    p.celebration = 1;
    p.fanBase = clampInt(p.fanBase, 50, 20000000);
    const int party = std::max(p.fanBase * (d / 3 + 10) / 100, 25);
    char text[400];
    std::snprintf(text, sizeof text, "%s : %d supporters. Trophée, tour d'honneur, %s et réception officielle.",
                  comp.name.c_str(), party, d >= 75 ? "parade en ville" : "rassemblement au stade");
    supportersEvent(club, SUP_TITLE, text, d, 1, competition, -1, 0);
    settle(p);
}

void Career::supportersOnSeasonEnd() {
    if (!supportersEnabled()) return;
    supportersInit();
    const int teams = (int)g_world.teams.size();
    // Clubs in no pool keep -1 and see no change of tier; a club listed twice keeps the first tier
    // found.
    std::vector<int8_t> tiers(teams, -1);
    for (const Pyramid& pyramid : pyramids)
        for (const Pool& pool : pyramid.pools)
            for (const std::vector<int32_t>& group : pool.groups)
                for (int32_t team : group)
                    if (team >= 0 && team < teams && tiers[team] < 0) tiers[team] = (int8_t)std::clamp(pool.tier, 0, 127);
    // Titles come before the yearly balance, so their satisfaction and trust count in it.
    for (int c = 0; c < (int)season.competitions.size(); ++c) {
        const Competition& comp = season.competitions[c];
        if (comp.finished && comp.winner >= 0) supportersOnTitle(comp.winner, c);
    }
    for (auto& [club, p] : supporters.profiles) {
        if (p.seasonEndYear == year) continue;
        p.seasonEndYear = year;
        // Sets the new tier before the demand below reads it.
        if (tiers[club] >= 0) supportersOnPromotion(club, tiers[club]);
        p.attendanceHistory.reserve(std::min<size_t>(p.attendanceHistory.size() + 1, 81));
        p.attendanceHistory.push_back({year, p.homeMatches, p.homeAttendance, p.bestAttendance, p.lowestAttendance,
                                       supporterCapacity(club), p.seasonTicketHolders});
        if (p.attendanceHistory.size() > 80) p.attendanceHistory.erase(p.attendanceHistory.begin());
        if (p.satisfaction >= 71) p.fanBase += p.fanBase * 2 / 100;
        else if (p.satisfaction < 30) p.fanBase -= p.fanBase / 100;
        p.fanBase = clampInt(p.fanBase, 50, 20000000);
        const int base = p.tier <= 1 ? 25 : p.tier <= 4 ? 10 : 0;
        // Three parts old demand to one part new: demand 40, reputation 80 and tier 1 give (120 +
        // 40 + 25) / 4 = 46.
        p.demand = clampInt((3 * p.demand + teamReputation(club) / 2 + base) / 4, 0, 100);
        p.coachTrust = clampInt((p.satisfaction + 3 * p.coachTrust) / 4, 0, 100);
        int board = p.boardTrust + (p.satisfaction >= 66 ? 2 : 0);
        if (club == userTeam && manager.cash < 0) board -= 5;
        p.boardTrust = clampInt(board, 0, 100);
        // A grievance survives the next season's end and is dropped at the one after.
        if (p.grievance && p.grievanceYear < year - 1) p.grievance = 0;
        for (SupporterRivalry& r : p.rivalries)
            if (r.lastYear < year - 1) r.intensity = std::max(r.intensity - 3, 0);
        const Team& t = g_world.teams[club];
        // Only players with five appearances or more count, and one may be both young and local.
        // Four locals weigh as one youngster: 2 young and 8 local reach the cap of 4.
        int young = 0, local = 0;
        for (const Player& player : t.squad) {
            if (player.apps <= 4) continue;
            if (player.age < 22) ++young;
            if (player.nation >= 0 && player.nation == t.nation) ++local;
        }
        local /= 4;
        if (p.localIdentity > 70) p.transferTrust = std::min(p.transferTrust + std::min(young + local, 4), 100);
        settle(p);
    }
}
