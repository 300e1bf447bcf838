// The computer clubs' market: transfers between database clubs, free agents
// placed in clubs, the pool of players without a club kept supplied and
// bounded, and the transfer press of the season's news.
#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "career/career.h"
#include "club/money.h"
#include "club/squad_moves.h"
#include "world/rng.h"
#include "world/world.h"

namespace {

constexpr size_t MIN_TRADING_CLUBS = 10;
constexpr int MAX_SELLER_GAP = 15;        // the seller is 1 to 15 points weaker than the buyer
constexpr int MAX_BUYER_SQUAD = 29;
constexpr int MIN_SELLER_SQUAD = 19;
constexpr int BUYER_THRESHOLD_RANK = 14;  // a newcomer beats the buyer's 14th best
constexpr int MAX_MOVER_AGE = 30;
constexpr double CHOICE_CHANCE = 0.6;
constexpr int TRIM_SQUAD = 27;            // a buyer this big lets its weakest go
constexpr size_t PRESS_LINES = 6;
constexpr int PLACEMENTS_EVERY = 6;       // one free-agent placement per six attempts
constexpr int MAX_PLACEMENT_SQUAD = 22;
constexpr int PLACEMENT_BELOW = 15;       // a free agent rated strictly within the club's strength - 15...
constexpr int PLACEMENT_ABOVE = 5;        // ...and its strength + 5
constexpr int MIN_SOURCE_SQUAD = 21;      // clubs giving players to the pool keep 20 at least
constexpr int RUSH_LINES = 3;

struct PressEvent {
    double week;    // of the season, from which it is due
    uint8_t bit;    // in mercatoPressBits
    bool lastDay;   // followed by the latest big transfers
    const char* text;
};

constexpr PressEvent EV[] = {
    {0.0, 1, false,
     "LE JOURNAL DU MERCATO : le mercato d'été est ouvert ! Les clubs ont jusqu'au 31 août pour boucler leurs "
     "recrutements."},
    {3.6, 2, true,
     "LE JOURNAL DU MERCATO : dernier jour du mercato d'été ! Rush des derniers transferts, les fax chauffent jusqu'à "
     "minuit."},
    {4.2, 4, false,
     "LE JOURNAL DU MERCATO : clôture du mercato d'été. Rendez-vous en janvier (joker possible en L1, L2 et Ligue 3)."},
    {21.0, 8, false, "LE JOURNAL DU MERCATO : ouverture du mercato d'hiver ! Un mois pour renforcer l'effectif."},
    {24.6, 16, true,
     "LE JOURNAL DU MERCATO : dernier jour du mercato d'hiver, les clubs s'activent pour les dernières signatures."},
    {25.2, 32, false, "LE JOURNAL DU MERCATO : clôture du mercato d'hiver. Plus aucun transfert avant l'été."},
};

// The n-th highest overall of the squad (n from 1), 0 when it has fewer players.
int nthBest(const std::vector<Player>& squad, int n) {
    if ((int)squad.size() < n) return 0;
    std::vector<int> ratings;
    ratings.reserve(squad.size());
    for (const Player& p : squad) ratings.push_back(p.overall());
    std::nth_element(ratings.begin(), ratings.begin() + (n - 1), ratings.end(), std::greater<int>());
    return ratings[n - 1];
}

// The seller's player the buyer takes: going through the squad, one better
// than the buyer's 14th best, 30 or younger and better than the choice so far
// becomes the choice 60 % of the time. -1 none.
int chooseMover(const Career& c, const std::vector<Player>& squad, int threshold) {
    int chosen = -1;
    int chosenOverall = -1;
    for (int i = 0; i < (int)squad.size(); ++i) {
        const Player& p = squad[i];
        if (c.isOnLoan(p.id)) continue;
        const int overall = p.overall();
        if (overall <= threshold || p.age > MAX_MOVER_AGE || overall <= chosenOverall) continue;
        if (g_rng.uniform() < CHOICE_CHANCE) {
            chosen = i;
            chosenOverall = overall;
        }
    }
    return chosen;
}

// The lowest-rated player not in a loan (the first of equals), -1 none.
int weakest(const Career& c, const std::vector<Player>& squad) {
    int found = -1;
    for (int i = 0; i < (int)squad.size(); ++i) {
        if (c.isOnLoan(squad[i].id)) continue;
        if (found < 0 || squad[i].overall() < squad[found].overall()) found = i;
    }
    return found;
}

// Puts the best suited free agent into a club drawn among the trading clubs.
void placeFreeAgent(const std::vector<int>& trading, int pool) {
    const int club = trading[g_rng.next() % trading.size()];
    g_world.ensureSquad(club);
    if ((int)g_world.teams[club].squad.size() > MAX_PLACEMENT_SQUAD) return;
    const float strength = g_world.teams[club].strength;
    std::vector<Player>& agents = g_world.teams[pool].squad;
    int best = -1;
    for (int i = 0; i < (int)agents.size(); ++i) {
        const int overall = agents[i].overall();
        if (overall <= strength - PLACEMENT_BELOW || overall >= strength + PLACEMENT_ABOVE) continue;
        if (best < 0 || overall > agents[best].overall()) best = i;
    }
    if (best < 0) return;
    Player copy = agents[best];
    agents.erase(agents.begin() + best);
    copy.contractYears = 0;   // the default length applies
    addToSquad(club, copy, pool);
}

std::string shortOrName(const Team& t) {
    return t.shortName.empty() ? t.name : t.shortName;
}

}  // namespace

void Career::aiTransfers(int attempts) {
    std::vector<int> trading;
    for (int t = 0; t < (int)g_world.teams.size(); ++t) {
        const Team& team = g_world.teams[t];
        if (team.kind == 1 && team.dbIndex >= 0 && team.parent < 0 && t != userTeam) trading.push_back(t);
    }
    if (trading.size() < MIN_TRADING_CLUBS) return;
    struct PressLine {
        int fee;
        std::string text;
    };
    std::vector<PressLine> press;
    for (int a = 0; a < attempts; ++a) {
        const int buyer = trading[g_rng.next() % trading.size()];
        const int seller = trading[g_rng.next() % trading.size()];
        if (buyer == seller) continue;
        const float bs = g_world.teams[buyer].strength, ss = g_world.teams[seller].strength;
        if (ss >= bs - 1 || ss < bs - MAX_SELLER_GAP) continue;
        g_world.ensureSquad(buyer);
        g_world.ensureSquad(seller);
        if ((int)g_world.teams[buyer].squad.size() > MAX_BUYER_SQUAD ||
            (int)g_world.teams[seller].squad.size() < MIN_SELLER_SQUAD)
            continue;
        const int threshold = nthBest(g_world.teams[buyer].squad, BUYER_THRESHOLD_RANK);
        const int at = chooseMover(*this, g_world.teams[seller].squad, threshold);
        if (at < 0) continue;
        const Player copy = g_world.teams[seller].squad[at];
        const int value = copy.value();
        const double u = g_rng.uniform();
        removeFromSquad(seller, at);
        addToSquad(buyer, copy, seller);
        const int fee = (int)(value * (0.9 + 0.5 * u));
        logTransfer(*this, copy, seller, buyer, fee);
        press.push_back({fee, "Mercato : " + copy.name + " (" + g_world.teams[seller].name + " -> " +
                                  g_world.teams[buyer].name + ", " + money(fee) + ")"});
        std::vector<Player>& squad = g_world.teams[buyer].squad;
        if ((int)squad.size() >= TRIM_SQUAD) {
            const int gone = weakest(*this, squad);
            if (gone >= 0) squad.erase(squad.begin() + gone);
        }
    }
    std::sort(press.begin(), press.end(), [](const PressLine& a, const PressLine& b) {
        return a.fee != b.fee ? a.fee > b.fee : a.text > b.text;
    });
    for (size_t i = 0; i < press.size() && i < PRESS_LINES; ++i) season.news.push_back(press[i].text);

    if (attempts < PLACEMENTS_EVERY) return;
    const int pool = freeAgentsTeam();
    for (int i = 0; i < attempts / PLACEMENTS_EVERY && !g_world.teams[pool].squad.empty(); ++i)
        placeFreeAgent(trading, pool);
}

void Career::refreshFreeAgents(FreeAgentRefill refill) {
    const int count = refill.count;
    const int pool = freeAgentsTeam();
    {
        std::vector<Player>& agents = g_world.teams[pool].squad;
        for (Player& p : agents)
            if (p.contractYears == 0) p.contractYears = 1;
        if ((int)agents.size() > FREE_AGENTS_KEPT)
            agents.erase(agents.begin(), agents.end() - FREE_AGENTS_KEPT);   // the oldest entries
    }
    std::vector<int> sources;
    for (int t = 0; t < (int)g_world.teams.size(); ++t) {
        const Team& team = g_world.teams[t];
        if (t != userTeam && team.parent < 0 && team.category == CAT_SENIOR && team.kind == 1 && team.squadReady &&
            !team.freeAgentPool && (int)team.squad.size() >= MIN_SOURCE_SQUAD)
            sources.push_back(t);
    }
    for (int i = 0; i < count && !sources.empty(); ++i) {
        Team& club = g_world.teams[sources[g_rng.next() % sources.size()]];
        // Checked again at each draw: a club that has given enough keeps the rest.
        if ((int)club.squad.size() < MIN_SOURCE_SQUAD) continue;
        int leaving = -1;
        double best = 0;
        for (int j = 0; j < (int)club.squad.size(); ++j) {
            const Player& p = club.squad[j];
            if (isOnLoan(p.id)) continue;
            const double score = 2.0 * p.age - 0.5 * p.overall() + 8.0 * g_rng.uniform();
            if (leaving < 0 || score > best) {
                leaving = j;
                best = score;
            }
        }
        if (leaving < 0) continue;
        Player copy = club.squad[leaving];
        club.squad.erase(club.squad.begin() + leaving);
        club.savedEleven.clear();
        copy.contractYears = 1;
        copy.wage = 0;
        g_world.teams[pool].squad.push_back(std::move(copy));
    }
}

void Career::mercatoPress() {
    if (mode != MODE_CLUB || !g_world.validTeam(userTeam)) return;
    for (const PressEvent& ev : EV) {
        if (ev.week > season.date || (manager.mercatoPressBits & ev.bit)) continue;
        manager.mercatoPressBits |= ev.bit;
        season.news.push_back(ev.text);
        if (!ev.lastDay) continue;
        // The window's latest paid transfers of this year, newest first.
        int shown = 0;
        for (auto rec = manager.transfers.rbegin(); rec != manager.transfers.rend() && shown < RUSH_LINES; ++rec) {
            if (rec->year != year || rec->fee <= 0) continue;
            if (!g_world.validTeam(rec->fromClub) || !g_world.validTeam(rec->toClub)) continue;
            const std::string name(rec->name, strnlen(rec->name, sizeof rec->name));
            season.news.push_back("Rush du mercato : " + name + " (" + shortOrName(g_world.teams[rec->fromClub]) + " -> " +
                                  g_world.teams[rec->toClub].name + ", " + money(rec->fee) + ").");
            ++shown;
        }
    }
}
