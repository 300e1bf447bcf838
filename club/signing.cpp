// Signing players: the negotiated signing with a fee, a wage and a contract
// length, its league-mode form, and the plain purchase at a fee.
#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "career/career.h"
#include "club/market.h"
#include "club/money.h"
#include "club/squad_moves.h"
#include "platform/localization.h"
#include "world/economy.h"
#include "world/rng.h"
#include "world/text.h"
#include "world/world.h"

namespace {

constexpr int AMATEUR_STATUS = 2;         // an amateur club pays no wage
constexpr int PRO_CONTRACT = 0;
constexpr int AMATEUR_LICENCE_MAX = 56;   // a professional below this overall accepts a licence
constexpr int LEAGUE_MODE_GAP = 16;       // league mode: the player's overall above the club's strength
constexpr int PURCHASE_GAP = 14;          // purchase: the player's overall above the club's strength...
constexpr int PURCHASE_SELLER_GAP = 6;    // ...coming from a club this much stronger

const char* const SQUAD_FULL_TEXT = "Effectif complet (99 numéros de maillot).";
const char* const LEVEL_REFUSAL = " refuse de rejoindre un club de ce niveau.";

int clampInt(int64_t v) {
    return (int)std::clamp<int64_t>(v, INT_MIN, INT_MAX);
}

// The checks a signing and a purchase share once the window is open: the
// player exists, is not the club's already, nor borrowed, and the squad has
// room. The seller and his squad index on success.
bool findNewcomer(const Career& c, int playerId, int& seller, int& at, std::string& err) {
    seller = g_world.findPlayer(playerId, &at);
    if (seller < 0) {
        err = "Joueur introuvable.";
        return false;
    }
    if (seller == c.userTeam) {
        err = "Ce joueur est déjà au club.";
        return false;
    }
    if (refuseBorrowed(c, playerId, err)) return false;
    if ((int)g_world.teams[c.userTeam].squad.size() >= MAX_SQUAD) {
        err = SQUAD_FULL_TEXT;
        return false;
    }
    return true;
}

// The seller's answer to the fee: it asks value x 1.1 and may take from 85 %
// of that, the nearer the ask the likelier; a refusal names a counter-demand
// of 95 to 110 % of the ask. A fee it has named for the player in this market
// period, or more, it takes without a second thought.
bool sellerAccepts(Career& c, const Player& p, int seller, int fee, std::string& err) {
    const int period = marketPeriod(c);
    std::vector<NamedFee>& named = c.namedFees;
    std::erase_if(named, [&](const NamedFee& n) { return n.period != period; });
    const auto mine = std::find_if(named.begin(), named.end(),
                                   [&](const NamedFee& n) { return n.playerId == p.id && n.club == seller; });
    if (mine != named.end() && fee >= mine->fee) return true;
    const int ask = sellerAsk(p);
    const double u = g_rng.uniform();
    if (0.85 + 0.15 * u <= (double)fee / ask) return true;
    const int counter = (int)(ask * (0.95 + 0.15 * g_rng.uniform()));
    if (mine == named.end())
        named.push_back(NamedFee{p.id, seller, counter, period});
    else
        mine->fee = std::min(mine->fee, counter);
    err = g_world.teams[seller].name + " refuse l'offre et demande " + money(counter) + ".";
    return false;
}

// The player takes the wage when its ratio to his demand reaches 0.9 + 0.6 x
// max(0, x), and 1.8 when x is above 0.9; x is (overall - the club's
// reputation) / 25.
bool ratioTaken(double ratio, double x) { return !(ratio < 0.9 + 0.6 * std::max(0.0, x) || (x > 0.9 && ratio < 1.8)); }

bool wageTaken(int wage, int demand, double x) { return ratioTaken((double)wage / std::max(1, demand), x); }

// The lowest wage the negotiation's steps reach from the demand (a
// twentieth of it, at least 1, up or down) that the player takes.
int firstWageTaken(int demand, double x) {
    const int step = std::max(1, demand / 20);
    int wage = std::max(1, demand);
    if (wageTaken(wage, demand, x)) {
        while (wage - step >= 1 && wageTaken(wage - step, demand, x)) wage -= step;
    } else {
        while (!wageTaken(wage, demand, x) && wage <= INT_MAX - step) wage += step;
    }
    return wage;
}

double levelGap(const Player& p, int club) { return (p.overall() - teamReputation(club)) / 25.0; }

// The player's answer to the wage at the user's club. A refusal over the wage
// names the first wage of the negotiation's steps that he takes, rounded up,
// so that offering the wage named is enough; at an amateur club, where no
// wage is offered, it names his demand.
bool playerAccepts(const Career& c, const Player& p, bool fromSide, int wage, std::string& err) {
    const int user = c.userTeam;
    const bool amateur = g_world.teams[user].status == AMATEUR_STATUS;
    const int demand = wageDemand(p, user);
    const int reputation = teamReputation(user);
    if (amateur && p.contractKind == PRO_CONTRACT && !fromSide && p.overall() >= AMATEUR_LICENCE_MAX) {
        err = p.name + " (joueur professionnel) refuse une licence amateur.";
        return false;
    }
    if (fromSide) return true;
    const double x = levelGap(p, user);
    // No wage to weigh at an amateur club: the ratio is 1.
    if (amateur ? ratioTaken(1.0, x) : wageTaken(wage, demand, x)) return true;
    const std::string named = amateur ? money(demand) : moneyUp(firstWageTaken(demand, x));
    err = p.name + fmt(" refuse : il demande %s par an (réputation du club : %d).", named.c_str(), reputation);
    return false;
}

// Moves the copy from the seller's squad to the user's and logs the move.
void moveIn(Career& c, const Player& copy, int seller, int at, int fee) {
    removeFromSquad(seller, at);
    addToSquad(c.userTeam, copy, seller);
    logTransfer(c, copy, seller, c.userTeam, fee);
}

// League mode: no money and no contract change; only a player far above the
// club refuses.
int leagueSigning(Career& c, int seller, int at, int fee, std::string& err) {
    const Team& club = g_world.teams[c.userTeam];
    Player copy = g_world.teams[seller].squad[at];
    const bool free = g_world.teams[seller].freeAgentPool || sideOf(seller, c.userTeam);
    if (!free && copy.overall() > club.strength + LEAGUE_MODE_GAP) {
        err = copy.name + LEVEL_REFUSAL;
        return -1;
    }
    copy.contractYears = 3;
    copy.morale = (uint8_t)std::min(copy.morale + 10, 100);
    moveIn(c, copy, seller, at, fee);
    c.season.news.push_back("Mercato : " + copy.name + " rejoint " + g_world.teams[c.userTeam].name + " (" +
                            g_world.teams[seller].name + ").");
    err = copy.name + " signe au club !";
    return 1;
}

}  // namespace

int64_t signingBonus(int years, int wage, bool amateur) {
    if (amateur) return 0;
    return std::max<int64_t>(0, (int64_t)years * wage / 10);
}

int openingYears(int age) { return age < 28 ? 3 : age <= 30 ? 2 : 1; }

int askedWage(const Player& player, int team, int club) {
    if (!g_world.validTeam(club) || g_world.teams[club].status == AMATEUR_STATUS) return 0;
    if (sideOf(team, club)) return wageDemand(player, club);
    return lowestWageTaken(player, team, club);
}

int64_t openingSigningCost(const Player& player, int team, int club, int fee) {
    const bool amateur = g_world.validTeam(club) && g_world.teams[club].status == AMATEUR_STATUS;
    return (int64_t)fee + signingBonus(openingYears(player.age), askedWage(player, team, club), amateur);
}

int lowestWageTaken(const Player& player, int team, int club) {
    if (!g_world.validTeam(club)) return 0;
    const int demand = wageDemand(player, club);
    if (g_world.teams[club].status == AMATEUR_STATUS) return demand;
    if (sideOf(team, club)) return 1;
    return firstWageTaken(demand, levelGap(player, club));
}

int Career::signPlayer(int playerId, int fee, int wage, int years, std::string& err) {
    const bool amateur = g_world.validTeam(userTeam) && g_world.teams[userTeam].status == AMATEUR_STATUS;
    const int64_t bonus = signingBonus(years, wage, amateur);
    if (sporting.active && !sportingSpend(playerId, clampInt(fee + bonus), wage, err, 0)) return -2;
    if (fee < 0 || wage < 0) {
        err = "Montant invalide.";
        return -2;
    }
    bool joker = false;
    if (!marketOpen(*this, true, &joker)) {
        err = CLOSED_TEXT;
        return -2;
    }
    int seller = -1, at = -1;
    if (!findNewcomer(*this, playerId, seller, at, err)) return -2;
    if (!sexAllowed(g_world.teams[seller].squad[at], userTeam)) {
        err = SEPARATION_TEXT;
        return -2;
    }
    if (opts[OPT_PLAY_ONLY]) return leagueSigning(*this, seller, at, fee, err);
    if (hasDncg() && fee > 0 && manager.dncgWarnings > 0) {
        err = "DNCG : le club est sous surveillance, seuls les joueurs libres peuvent être recrutés.";
        return -2;
    }
    if (manager.cash < fee + bonus) {
        err = "Budget insuffisant (indemnité + prime à la signature).";
        return -2;
    }
    if (hasDncg() && manager.dncgWageCap > 0 && !amateur && wageBill(userTeam) + wage > manager.dncgWageCap) {
        err = "DNCG : masse salariale encadrée (" + money(manager.dncgWageCap) + " / an), ce contrat la ferait dépasser.";
        return -2;
    }
    const Team& from = g_world.teams[seller];
    const bool fromSide = sideOf(seller, userTeam);
    const Player& target = from.squad[at];
    if (!from.freeAgentPool && !fromSide && !sellerAccepts(*this, target, seller, fee, err)) return 0;
    if (!playerAccepts(*this, target, fromSide, wage, err)) return -1;
    if (!personalityContract(target, userTeam, years, err)) return -1;

    Player copy = target;
    const int kept = std::clamp(years, 1, 5);
    copy.contractKind = (uint8_t)std::clamp(g_world.teams[userTeam].status, 0, 2);
    copy.wage = amateur ? 0 : wage;
    copy.contractYears = (uint8_t)kept;
    copy.morale = (uint8_t)(std::min<int>(copy.morale, 90) + 10);
    const std::string origin =
        from.freeAgentPool ? std::string("joueur libre") : from.name + (fee > 0 ? ", " + money(fee) : std::string(", libre"));
    moveIn(*this, copy, seller, at, fee);
    manager.cash -= fee + bonus;
    manager.seasonTransferBalance -= fee;
    manager.seasonSpending += bonus;
    season.news.push_back("Mercato : " + copy.name + " rejoint " + g_world.teams[userTeam].name + " (" + origin +
                          fmt(", contrat de %d an%s, ", kept, i18n::plural(kept, "", "s")) + money(wage) + " / an" +
                          (bonus != 0 ? ", prime à la signature " + money(bonus) : std::string()) + ").");
    err = copy.name + " signe au club !";
    if (joker) {
        manager.jokerUsed = 1;
        err += " (joueur joker)";
        season.news.push_back("Joueur joker : " + copy.name + " signe hors mercato.");
    }
    return 1;
}

bool Career::buyPlayer(int playerId, int fee, std::string& err) {
    if (sporting.active) {
        int at = -1;
        const int holder = g_world.findPlayer(playerId, &at);
        if (holder < 0) return false;
        const int demand = wageDemand(g_world.teams[holder].squad[at], userTeam);
        if (!sportingSpend(playerId, fee, demand, err, 0)) return false;
    }
    if (fee < 0) {
        err = "Montant invalide.";
        return false;
    }
    bool joker = false;
    if (!marketOpen(*this, true, &joker)) {
        err = CLOSED_TEXT;
        return false;
    }
    int seller = -1, at = -1;
    if (!findNewcomer(*this, playerId, seller, at, err)) return false;
    if (manager.cash < fee) {
        err = "Budget insuffisant.";
        return false;
    }
    if (hasDncg() && fee > 0 && manager.dncgWarnings > 0) {
        err = "DNCG : recrutements payants interdits.";
        return false;
    }
    const Player& target = g_world.teams[seller].squad[at];
    if (!sexAllowed(target, userTeam)) {
        err = SEPARATION_TEXT;
        return false;
    }
    const Team& club = g_world.teams[userTeam];
    const Team& from = g_world.teams[seller];
    const bool fromSide = from.parent == userTeam;
    if (!fromSide && target.overall() > club.strength + PURCHASE_GAP && from.strength > club.strength + PURCHASE_SELLER_GAP) {
        err = target.name + LEVEL_REFUSAL;
        return false;
    }
    if (club.status == AMATEUR_STATUS && target.contractKind == PRO_CONTRACT && !fromSide &&
        target.overall() >= AMATEUR_LICENCE_MAX) {
        err = target.name + " (contrat pro) refuse de signer une licence amateur.";
        return false;
    }
    if (!personalityContract(target, userTeam, 3, err)) return false;

    Player copy = target;
    copy.contractKind = (uint8_t)std::clamp(club.status, 0, 2);
    const std::string origin = from.name + (fee > 0 ? ", " + money(fee) : std::string(", libre"));
    moveIn(*this, copy, seller, at, fee);
    manager.cash -= fee;
    manager.seasonTransferBalance -= fee;
    season.news.push_back("Mercato : " + copy.name + " rejoint " + g_world.teams[userTeam].name + " (" + origin + ").");
    if (joker) manager.jokerUsed = 1;
    return true;
}
