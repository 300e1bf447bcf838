// Loans of the user's club: players borrowed and lent for the rest of the
// season with a shared wage, the quotas by division, the option to buy a
// borrowed player, and every loan's end at the season change.
#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "career/career.h"
#include "career/news_prefixes.h"
#include "club/contracts.h"
#include "club/market.h"
#include "club/squad_moves.h"
#include "platform/localization.h"
#include "world/economy.h"
#include "world/french_articles.h"
#include "world/rng.h"
#include "world/text.h"
#include "world/world.h"

namespace {

constexpr int STARTERS = 11;               // the lender keeps his eleven best...
// With eleven players or fewer there would be no one left outside the protected eleven, so the
// rule starts at twelve.
constexpr int STARTER_RULE_SQUAD = 12;     // ...when he has more than eleven
constexpr int LOAN_LEVEL_GAP = 18;         // a player above reputation + 18 refuses to be lent there
constexpr int LEVELS_BELOW = 2;            // lent to the user's level or the two below
// Clubs at this level or beyond are skipped by the automatic search.
constexpr int NO_LEVEL = 99;
constexpr int PLAYING_TIME_GAP = 8;        // a club this much stronger than him keeps him on the bench

const char* const SHARE_TEXT = "Part de salaire invalide.";

// The share is the percentage of the wage carried by the borrowing club.
bool validShare(int share) {
    return share >= 0 && share <= 100;
}

// A club in the user's country, of his sex category and within two levels
// below his, that has room under its incoming quota.
bool loanClubFits(const Career& c, int d, int userLevel) {
    // Reads the team d without a range check, so callers validate it first. Sides with a parent
    // club are excluded, and the category is compared only as women's or not, so the other
    // categories mix freely. The quota tested is the destination's own.
    const Team& club = g_world.teams[c.userTeam];
    const Team& t = g_world.teams[d];
    const int level = teamLevel(d);
    return t.parent < 0 && level >= userLevel && level <= userLevel + LEVELS_BELOW && !t.freeAgentPool && t.kind == 1 &&
           t.nation == club.nation && (t.category == CAT_WOMEN) == (club.category == CAT_WOMEN) &&
           c.loansIn(d) < c.loanLimitIn(d);
}

// The automatic destination of a loan: the eligible club where the player
// stands out most, a little at random, nearer levels first; -1 none.
int chooseLoanClub(const Career& c, const Player& p, int userLevel) {
    int best = -1;
    double bestScore = 0;
    for (int d = 0; d < (int)g_world.teams.size(); ++d) {
        if (d == c.userTeam || g_world.teams[d].customClub || teamLevel(d) >= NO_LEVEL) continue;
        if (!loanClubFits(c, d, userLevel)) continue;
        // A player rated 70 going to a club of strength 64 one level below scores 6 - 2 = 4 plus a
        // random 0 to 6.
        const double score = (p.overall() - g_world.teams[d].strength) + 6.0 * g_rng.uniform() -
                             2.0 * (teamLevel(d) - userLevel);
        // The test on best lets the first eligible club in even when its score is negative, so a
        // weak player still finds a club.
        if (best < 0 || score > bestScore) {
            best = d;
            bestScore = score;
        }
    }
    return best;
}

// The club would not play him: two of its players of his position are at
// least as good, or it is far stronger than him.
bool benchedAt(int d, const Player& p) {
    // Needs the club's squad in place, as an empty one would show no rivals; loanOut prepares it
    // beforehand. For a player rated 70, a strength of 78 is still acceptable and 79 is too much.
    const Team& t = g_world.teams[d];
    const int overall = p.overall();
    const int rivals = (int)std::count_if(t.squad.begin(), t.squad.end(),
                                          [&](const Player& q) { return q.pos == p.pos && q.overall() >= overall; });
    return rivals > 1 || t.strength - PLAYING_TIME_GAP > overall;
}

}  // namespace

bool Career::isOnLoan(int playerId) const {
    return std::any_of(loans.begin(), loans.end(), [&](const Loan& l) { return l.playerId == playerId; });
}

// Quotas are counted from the loan records each time, so there is no separate counter to keep in
// step when a loan is added or removed.
int Career::loansIn(int club) const {
    return (int)std::count_if(loans.begin(), loans.end(), [&](const Loan& l) { return l.borrowerClub == club; });
}

int Career::loansOut(int club) const {
    return (int)std::count_if(loans.begin(), loans.end(), [&](const Loan& l) { return l.lenderClub == club; });
}

int Career::loanLimitIn(int club) const {
    const int level = teamLevel(club);
    // Levels 0 and 1 may borrow four players, level 2 five and lower divisions six.
    return level <= 1 ? 4 : level == 2 ? 5 : 6;
}

int Career::loanLimitOut(int club) const {
    const int level = teamLevel(club);
    return level <= 1 ? 8 : 6;
}

bool Career::loanIn(int playerId, std::string& err, int wageShare) {
    if (sporting.active) {
        int at = -1;
        const int holder = g_world.findPlayer(playerId, &at);
        if (holder < 0) return false;
        const int64_t part = (int64_t)wageShare * playerWage(g_world.teams[holder].squad[at]) / 100;
        if (!sportingSpend(playerId, 0, (int)std::clamp<int64_t>(part, INT_MIN, INT_MAX), err, 0)) return false;
    }
    if (!validShare(wageShare)) {
        err = SHARE_TEXT;
        return false;
    }
    // Filled in by marketOpen and acted on only after the transfer at the end, so a loan refused
    // by a later check does not use up the joker.
    bool joker = false;
    if (!marketOpen(*this, true, &joker)) {
        err = CLOSED_TEXT;
        return false;
    }
    int at = -1;
    // The lender and the position in his squad are used again for the removal further down, so
    // nothing in between may reorder that squad.
    const int lender = g_world.findPlayer(playerId, &at);
    if (lender < 0 || lender == userTeam) {
        err = "Joueur introuvable.";
        return false;
    }
    const Team& from = g_world.teams[lender];
    if (from.freeAgentPool) {
        err = "Joueur libre : signez-le directement.";
        return false;
    }
    if ((int)g_world.teams[userTeam].squad.size() >= MAX_SQUAD) {
        err = "Effectif complet (99 numéros).";
        return false;
    }
    const int limit = loanLimitIn(userTeam);
    if (loansIn(userTeam) >= limit) {
        err = fmt("Quota de prêts atteint pour votre division (%d joueurs prêtés au maximum).", limit);
        return false;
    }
    if (isOnLoan(playerId)) {
        err = "Ce joueur est déjà prêté.";
        return false;
    }
    const Player& target = from.squad[at];
    if (!sexAllowed(target, userTeam)) {
        err = SEPARATION_TEXT;
        return false;
    }
    // Sides belonging to the user's own club are exempt, so he can bring up their best players.
    if ((int)from.squad.size() >= STARTER_RULE_SQUAD && from.parent != userTeam) {
        std::vector<int> ratings;
        for (const Player& q : from.squad) ratings.push_back(q.overall());
        // Partial sort in descending order: index 10 then holds the eleventh best rating, without
        // ordering the rest.
        std::nth_element(ratings.begin(), ratings.begin() + (STARTERS - 1), ratings.end(), std::greater<int>());
        // Equality counts as a starter. If the eleventh rating is 62, a player rated 62 is refused
        // and one rated 61 can be lent, even when several share the 62.
        if (target.overall() >= ratings[STARTERS - 1]) {
            err = from.name + " refuse de prêter un titulaire.";
            return false;
        }
    }
    // With a reputation of 50 a player rated 68 still accepts, and one rated 69 refuses.
    if (target.overall() > teamReputation(userTeam) + LOAN_LEVEL_GAP) {
        err = target.name + " ne veut pas être prêté à un club de ce niveau.";
        return false;
    }
    // Only the borrower's part of the wage weighs on the cap: 40 per cent of a wage of 90 adds 36.
    // A cap of 0 means that none is set.
    const int64_t part = (int64_t)wageShare * playerWage(target) / 100;
    if (hasDncg() && manager.dncgWageCap > 0 && wageBill(userTeam) + part > manager.dncgWageCap) {
        err = "DNCG : masse salariale encadrée, ce prêt la ferait dépasser.";
        return false;
    }
    // Copied because target refers into the lender's squad, and the removal below makes that
    // reference invalid.
    const Player copy = target;
    const std::string lenderName = from.name;
    removeFromSquad(lender, at);
    addToSquad(userTeam, copy, lender);
    // This record is what quotas, the purchase option and the return at the season's end work
    // from, so it must be added together with the squad move.
    loans.push_back(Loan{copy.id, lender, userTeam, (int16_t)year, (uint8_t)wageShare, 0});
    if (joker) {
        manager.jokerUsed = 1;
        season.news.push_back("Joueur joker : " + copy.name + " arrive hors mercato.");
    }
    logLoan(*this, copy, lender, userTeam);
    season.news.push_back("Mercato : " + copy.name + " est prêté par " + lenderName +
                          " jusqu'à la fin de la saison (salaire partagé).");
    return true;
}

bool Career::loanOut(int playerId, std::string& err, int club, int wageShare) {
    if (!validShare(wageShare)) {
        err = SHARE_TEXT;
        return false;
    }
    // Gives the player's position in the user's squad, or a negative value with the reason already
    // in err.
    const int at = outgoingIndex(*this, playerId, false, err);
    if (at < 0) return false;
    if (isOnLoan(playerId)) {
        err = "Joueur déjà concerné par un prêt.";
        return false;
    }
    const int limit = loanLimitOut(userTeam);
    if (loansOut(userTeam) >= limit) {
        err = fmt("Quota de prêts sortants atteint (%d).", limit);
        return false;
    }
    const int userLevel = teamLevel(userTeam);
    const Player& player = g_world.teams[userTeam].squad[at];
    int d = club;
    // A club number of 0 or more is the user's own choice and is checked for fit and playing time.
    // A negative one leaves the choice to chooseLoanClub, whose score already favours clubs where
    // the player stands out.
    if (club >= 0) {
        // The range must be tested before loanClubFits, which indexes the teams with this number.
        if (club >= (int)g_world.teams.size() || club == userTeam) {
            err = "Club de prêt invalide.";
            return false;
        }
        if (!loanClubFits(*this, d, userLevel)) {
            err = "Destination du prêt non admissible.";
            return false;
        }
        // benchedAt compares him with the players there, so the squad has to exist first.
        g_world.ensureSquad(d);
        if (benchedAt(d, player)) {
            err = "Temps de jeu insuffisant dans ce club.";
            return false;
        }
    } else {
        d = chooseLoanClub(*this, player, userLevel);
        if (d < 0) {
            err = "Aucun club intéressé par ce prêt.";
            return false;
        }
    }
    // The reference into the user's squad does not survive the removal, so the player is copied
    // first.
    const Player copy = player;
    removeFromSquad(userTeam, at);
    // Needed for an automatically chosen club, whose squad has not been prepared on that path.
    g_world.ensureSquad(d);
    addToSquad(d, copy, userTeam);
    loans.push_back(Loan{copy.id, userTeam, d, (int16_t)year, (uint8_t)wageShare, 0});
    logLoan(*this, copy, userTeam, d);
    const std::string toBorrower = teamNameInSentence(g_world.teams[d], NameRole::TO, i18n::language() == "fr");
    season.news.push_back("Mercato : " + copy.name + " est prêté " + toBorrower +
                          " pour la saison (temps de jeu).");
    return true;
}

bool Career::buyLoanOption(int playerId, int price, std::string& err) {
    // The user must be the borrower of this loan; players he has lent out do not match.
    const auto loan = std::find_if(loans.begin(), loans.end(), [&](const Loan& l) {
        return l.playerId == playerId && l.borrowerClub == userTeam;
    });
    // A price of 0 is accepted as a free purchase, while a negative one is refused. The test for a
    // missing loan comes first, since the iterator is used further down.
    if (loan == loans.end() || price < 0 || manager.cash < price) {
        err = "Option de prêt ou budget invalide.";
        return false;
    }
    // Warnings block paid purchases only, so an option at price 0 still goes through.
    if (hasDncg() && price != 0 && manager.dncgWarnings != 0) {
        err = "DNCG : achat payant interdit.";
        return false;
    }
    const int at = userSquadIndex(*this, playerId);
    if (at < 0) {
        err = "Le joueur n'est plus prêté au club.";
        return false;
    }
    Player& p = g_world.teams[userTeam].squad[at];
    const int64_t w = playerWage(p);
    // Buying him makes the user carry the whole wage, so only the lender's part is new: with a
    // wage of 100 and a share of 40 that is 60. Subtracting keeps the two rounded parts equal to
    // the full wage, as with 99 at 50 per cent: 49 and 50.
    const int64_t lenderPart = w - w * loan->wageShare / 100;
    if (hasDncg() && manager.dncgWageCap > 0 && wageBill(userTeam) + lenderPart > manager.dncgWageCap) {
        err = "Plafond salarial dépassé.";
        return false;
    }
    // Placed after all the other checks, so a purchase refused by one of them never reaches the
    // spending rules.
    if (sporting.active && !sportingSpend(playerId, price, (int)w, err, (int)(loan->wageShare * w / 100))) return false;
    // Read before the erase, which invalidates the iterator.
    const int lender = loan->lenderClub;
    // Without its record the loan no longer counts in the quotas, and returnLoans will not send
    // the player back.
    loans.erase(loan);
    // The purchase guarantees at least three contract years and leaves a longer contract as it is.
    p.contractYears = (uint8_t)std::max(contractYears(p), 3);
    manager.cash -= price;
    manager.seasonTransferBalance -= price;
    logTransfer(*this, p, lender, userTeam, price);
    // On success err carries the confirmation text, so callers must judge by the return value and
    // not by whether err is empty.
    err = "Option d'achat levée pour " + p.name + ".";
    season.news.push_back(err);
    return true;
}

// Sends each borrowed player back to his lender, wherever he is now, and adds to notices only the
// returns that involve the user's club as lender or borrower.
void Career::returnLoans(std::vector<std::string>& notices) {
    for (const Loan& loan : loans) {
        int at = -1;
        const int holder = g_world.findPlayer(loan.playerId, &at);
        const int lender = loan.lenderClub;
        // A player no longer found, a lender that is not a valid team or a player already back
        // with his lender needs no move.
        if (holder < 0 || !g_world.validTeam(lender) || holder == lender) continue;
        Team& current = g_world.teams[holder];
        // Copied before the erase, which would otherwise leave nothing to hand to the lender.
        const Player copy = current.squad[at];
        current.squad.erase(current.squad.begin() + at);
        // The saved line-up lists player ids, so his must go too or it would name someone who has
        // left the squad.
        std::erase(current.savedEleven, copy.id);
        addToSquad(lender, copy, holder);
        personalityTransfer(copy, holder, lender);
        // The user club's borrowed player leaving it is its own news; one
        // coming back names the club already.
        if (userTeam >= 0 && (userTeam == lender || userTeam == loan.borrowerClub))
            notices.push_back((userTeam == loan.borrowerClub ? NEWS_OWN_CLUB : "") + std::string("Fin de prêt : ") +
                              copy.name + " retourne " +
                              teamNameInSentence(g_world.teams[lender], NameRole::TO, i18n::language() == "fr") + ".");
    }
    // Loans last one season, so every record goes, including those skipped above; quotas start
    // again from zero.
    loans.clear();
}
