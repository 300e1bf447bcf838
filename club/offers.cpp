// Offers of computer clubs for the user's players, the user's answers, sales
// and releases.
#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "career/career.h"
#include "club/market.h"
#include "club/money.h"
#include "club/squad_moves.h"
#include "platform/localization.h"
#include "world/french_articles.h"
#include "world/rng.h"
#include "world/world.h"
#include "world/world_tables.h"

namespace {

constexpr int MIN_SQUAD_FOR_OFFERS = 18;
constexpr int BUYER_BELOW = 10;           // a buyer's strength from the player's overall - 10...
constexpr int BUYER_ABOVE = 12;           // ...to his overall + 12
constexpr int BIG_BUYER_STRENGTH = 55;    // above it a men's buyer comes from the club database
constexpr int EUROPE = 0;                 // confederation of NATIONS
constexpr int STRONGER_BUYER = 4;         // a refused buyer this much stronger disappoints the player
constexpr double RAISE_CHANCE = 0.55;

bool hasOffer(const Career& c, int32_t playerId) {
    for (const TransferOffer& o : c.manager.offers)
        if (o.playerId == playerId) return true;
    return false;
}

bool announcedRetirement(const Career& c, int32_t playerId) {
    return std::find(c.retiring.begin(), c.retiring.end(), playerId) != c.retiring.end();
}

// A club that may buy a player of that overall and sex.
bool fitsBuyer(const Team& t, int overall, bool female) {
    // A side with a parent, such as a reserve, never buys, nor does a custom club.
    if (t.kind != 1 || t.parent >= 0 || t.customClub) return false;
    if ((t.category == CAT_WOMEN) != female) return false;
    // Both ends are included: an overall of 70 accepts strengths from 60 to 82.
    if (t.strength < overall - BUYER_BELOW || t.strength > overall + BUYER_ABOVE) return false;
    if (female) return t.nation >= 0;
    if (t.strength > BIG_BUYER_STRENGTH && t.dbIndex < 0) return false;
    // The range test must come before the lookup, because the nation indexes the table directly.
    return t.nation >= 0 && t.nation < NUM_NATIONS && NATIONS[t.nation].confed == EUROPE;
}

}  // namespace

// The count is a number of attempts, not of offers: a round whose player finds no buyer adds
// nothing and the loop goes on. Only the career's club mode with managerMode set gets this far,
// and a squad of 17 gets no offers at all.
void Career::genOffers(int count) {
    if (mode != MODE_CLUB || euroOnly || !g_world.validTeam(userTeam) || !manager.managerMode || count <= 0) return;
    g_world.ensureSquad(userTeam);
    if ((int)g_world.teams[userTeam].squad.size() < MIN_SQUAD_FOR_OFFERS) return;
    struct Candidate {
        double score;
        int32_t id;
    };
    for (int n = 0; n < count; ++n) {
        // The list is rebuilt every round because an offer pushed in the previous round makes
        // hasOffer exclude its player. One call therefore never makes two offers for the same man.
        std::vector<Candidate> candidates;
        for (const Player& p : g_world.teams[userTeam].squad) {
            if (hasOffer(*this, p.id) || announcedRetirement(*this, p.id) || isOnLoan(p.id)) continue;
            const int overall = p.overall();
            // Growth left adds to the appeal and each year past 28 takes 3 points off. With
            // overall 70, potential 80 and age 30 this gives 70 + 8 - 6 = 72, before a random
            // bonus of up to 12 that lets weaker players come out ahead.
            const double score = overall + 0.8 * std::max(0, p.potential - overall) - 3.0 * std::max(0, p.age - 28) +
                                 12.0 * g_rng.uniform();
            candidates.push_back({score, p.id});
        }
        // Returning instead of trying again is enough, since nothing in this loop would make a
        // player eligible in a later round.
        if (candidates.empty()) return;
        std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
            return a.score != b.score ? a.score > b.score : a.id < b.id;
        });
        // One of the four best scores is drawn. On a shorter list the surplus draws fall on the
        // last entry: with two candidates, 0 takes the first and 1, 2 or 3 the second.
        const int k = (int)(g_rng.next() % 4);
        const int32_t id = candidates[std::min(k, (int)candidates.size() - 1)].id;
        int proposed = 0;
        const int buyer = findBuyer(id, proposed);
        if (buyer < 0) continue;
        const Player& p = g_world.teams[userTeam].squad[userSquadIndex(*this, id)];
        // The better of two independent bids counts: the one from findBuyer and one drawn here
        // between 0.9 and 1.35 times the value. For a value of 100, a proposal of 80 and a draw of
        // 120 give 120.
        int fee = std::max(proposed, (int)(p.value() * (0.9 + 0.45 * g_rng.uniform())));
        // A player worth nothing still gets a positive fee, a quarter of his overall but at least
        // 5: overall 60 gives 15, overall 20 gives 5.
        if (fee <= 0) fee = p.overall() / 4 < 6 ? 5 : p.overall() / 4;
        // The month stamp stays within 1 to 11: no month processed gives 1, ten or more give 11.
        manager.offers.push_back(TransferOffer{id, buyer, fee, std::clamp(manager.monthsProcessed, 0, 10) + 1});
        season.news.push_back("Offre de transfert : " + g_world.teams[buyer].name + " propose " + money(fee) + " pour " +
                              p.name + " (Gestion du club > Offres reçues).");
    }
}

// The buyer is drawn evenly among the fitting clubs. The fee is written only when a buyer is
// returned, so the caller has to set it beforehand.
int Career::findBuyer(int playerId, int& fee) const {
    int at = -1;
    const int holder = g_world.findPlayer(playerId, &at);
    if (holder < 0) return -1;
    const Player& p = g_world.teams[holder].squad[at];
    const int overall = p.overall();
    std::vector<int> candidates;
    for (int t = 0; t < (int)g_world.teams.size(); ++t)
        if (t != holder && fitsBuyer(g_world.teams[t], overall, p.female)) candidates.push_back(t);
    if (candidates.empty()) return -1;
    // A single draw from the shared generator seeds a local one, which then supplies both the club
    // and the price. The shared sequence moves by one step here, and by none when no club fits.
    Rng local(g_rng.next());
    const int buyer = candidates[local.below(candidates.size())];
    const int value = p.value();
    const double u = local.uniform();
    // A value of 19 or less proposes 0 and leaves the minimum to genOffers. A value of 100 gives
    // from 75 to just under 115.
    fee = value <= 19 ? 0 : (int)(value * (0.75 + 0.4 * u));
    return buyer;
}

// Action 0 sells, 1 refuses, and any other value asks for a higher fee. The err text carries the
// message for the user on success too; a bad index returns false and leaves it untouched.
bool Career::answerOffer(int index, int action, std::string& err) {
    std::vector<TransferOffer>& offers = manager.offers;
    if (index < 0 || index >= (int)offers.size()) return false;
    // This is a copy because the entry is erased below while its buyer and fee are still needed.
    const TransferOffer offer = offers[index];
    const int at = userSquadIndex(*this, offer.playerId);
    if (at < 0) {
        offers.erase(offers.begin() + index);
        err = "Le joueur n'est plus au club.";
        return false;
    }
    const std::string name = g_world.teams[userTeam].squad[at].name;
    const std::string buyerName = g_world.validTeam(offer.buyerClub) ? g_world.teams[offer.buyerClub].name : std::string();
    if (action == 0) {
        std::string text;
        // A refused sale keeps the offer in the list, so the user can answer it again once the
        // obstacle is gone.
        if (!sellPlayer(offer.playerId, offer.buyerClub, offer.fee, text)) {
            err = text;
            return false;
        }
        offers.erase(offers.begin() + index);
        const std::string toBuyer = g_world.validTeam(offer.buyerClub)
                                        ? teamNameInSentence(g_world.teams[offer.buyerClub], NameRole::TO, i18n::language() == "fr")
                                        : "à " + buyerName;
        err = name + " est vendu " + toBuyer + " pour " + money(offer.fee) + ".";
        return true;
    }
    if (action == 1) {
        offers.erase(offers.begin() + index);
        Player& p = g_world.teams[userTeam].squad[at];
        if (g_world.validTeam(offer.buyerClub) &&
            g_world.teams[offer.buyerClub].strength > g_world.teams[userTeam].strength + STRONGER_BUYER) {
            // Raising morale to 18 before taking 8 off keeps the result at 10 or more and the
            // unsigned byte from wrapping: 70 becomes 62, 12 becomes 10.
            p.morale = (uint8_t)(std::max<int>(p.morale, 18) - 8);
            err = "Offre refusée. " + name + " est déçu de ne pas pouvoir partir.";
        } else {
            err = "Offre refusée.";
        }
        return true;
    }
    if (g_rng.uniform() < RAISE_CHANCE) {
        // The raise is a fifth, rounded down, so 103 becomes 123. The product is taken in 64 bits
        // and capped so that a huge fee cannot overflow. The offer stays open and may be pushed up
        // again, at the same risk of losing it.
        const int raised = (int)std::min<int64_t>((int64_t)offer.fee * 6 / 5, INT_MAX);
        offers[index].fee = raised;
        err = buyerName + " accepte de monter son offre à " + money(raised) + ".";
    } else {
        offers.erase(offers.begin() + index);
        err = buyerName + " retire son offre.";
    }
    return true;
}

// Every check comes before the first change to squads or cash, so a refusal only fills err. The
// player policies and minimum prices bind only while sporting is active; a fee equal to the
// minimum passes.
bool Career::sellPlayer(int playerId, int buyerClub, int fee, std::string& err) {
    if (sporting.active && !sporting.attached) {
        err = "Pas de mandat.";
        return false;
    }
    if (sporting.active) {
        for (const DirectorPlayerPolicy& policy : director.policies)
            if (policy.playerId == playerId && policy.protect) {
                err = "Joueur non transférable.";
                return false;
            }
        for (const SportingPlayerPlan& plan : sporting.playerPlans)
            if (plan.playerId == playerId && fee < plan.minPrice) {
                err = "Prix inférieur à votre minimum.";
                return false;
            }
    }
    if (fee < 0) {
        err = "Montant invalide.";
        return false;
    }
    const int at = outgoingIndex(*this, playerId, true, err);
    if (at < 0) return false;
    if (!g_world.validTeam(buyerClub) || buyerClub == userTeam) {
        err = "Club acheteur invalide.";
        return false;
    }
    // The player is copied by value because his place in the squad is gone after the removal,
    // while the buyer, the log and the news still need him.
    const Player copy = g_world.teams[userTeam].squad[at];
    removeFromSquad(userTeam, at);
    g_world.ensureSquad(buyerClub);
    addToSquad(buyerClub, copy, userTeam);
    manager.cash += fee;
    manager.seasonTransferBalance += fee;
    logTransfer(*this, copy, userTeam, buyerClub, fee);
    const std::string buyer = teamNameInSentence(g_world.teams[buyerClub], NameRole::PLAIN, i18n::language() == "fr");
    season.news.push_back("Mercato : " + copy.name + " part pour " + buyer + " (" + money(fee) + ").");
    return true;
}

// The err pointer may be null. It is written only for a refusal by refuseBorrowed, not when the
// player is missing from the squad.
bool Career::releasePlayer(int playerId, std::string* err) {
    const int at = userSquadIndex(*this, playerId);
    if (at < 0) return false;
    std::string why;
    if (refuseBorrowed(*this, playerId, why)) {
        if (err) *err = why;
        return false;
    }
    const std::string name = g_world.teams[userTeam].squad[at].name;
    removeFromSquad(userTeam, at);
    season.news.push_back(name + " est libéré de son contrat.");
    return true;
}
