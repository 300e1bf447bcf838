// The director's negotiation files as the coach opens and validates them,
// the file's signature (execute), the contract extensions and the loan
// options he carries out, and the exact sums of his offers.
//
// A file goes 0 "Préparation" -> 1 "Offre au club" -> 2 "Contrat du joueur"
// and is signed from phase 2 (4 "Terminé"), or waits in 3 "Validation
// humaine" for the coach, or ends in 5 "Abandonné"; the turns are run by the
// periodic step (director_tick.cpp).
#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "career/career.h"
#include "club/contracts.h"
#include "club/extensions/director.h"
#include "club/extensions/director_files.h"
#include "club/extensions/director_internal.h"
#include "club/extensions/sporting.h"
#include "club/market.h"
#include "world/economy.h"
#include "world/world.h"

namespace {

// Prices a recruitment file, opens it, and turns it into a signed transfer or loan once the limits
// and the spending check pass. directorStart only appends a file; the periodic step and
// directorApprove later hand a copy of it to execute, which checks it afresh and passes it to
// signLoan or signTransfer. Both of these, like the renewal and the option purchase, compare the
// manager's cash before and after the club operation and add the drop to the director's
// envelopeUsed. Refused prices are raised inside the file, so the caller must store its copy back
// for the next attempt to use them.
constexpr int SKILL_NEGOTIATION = 1;
constexpr int SKILL_CONTRACTS = 3;
constexpr int SKILL_RELATIONS = 10;
constexpr int AGENCIES = 24;
constexpr int AMATEUR_STATUS = 2;
constexpr int AMATEUR_LICENCE = 2;
constexpr double VALIDATION_DELAY = 0.2;   // weeks before a file refused at validation asks again

// The domains a coach's file needs at "Négociation" or more, and the loans'.
constexpr int FILE_DOMAINS[] = {2, 3, 4, 11};
constexpr int LOANS_IN_DOMAIN = 8;
constexpr int NEGOTIATION_LEVEL = 2;

const char* const OPENED_TEXT = "Cible choisie par l'entraîneur ; négociation programmée.";

// The sums are multiplied in 64 bits and narrowed only here: 1100 × 3,000,000 already overflows an
// int before the division by 1000 brings it back in range.
int clampInt(int64_t v) { return (int)std::clamp<int64_t>(v, INT_MIN, INT_MAX); }

// ⌈a / b⌉ for b > 0, whatever the sign of a.
int64_t ceilDiv(int64_t a, int64_t b) { return a >= 0 ? (a + b - 1) / b : -(-a / b); }

// Phases 3 (waiting for the coach) and 6 (paused) count as open because both can still lead to a
// signature, so they block a second file for the same player.
bool openPhase(int phase) { return phase <= 3 || phase == 6; }

// The club's available budget fell by this much since `before` (at least 0).
int64_t spent(const Career& career, int64_t before) { return std::max<int64_t>(0, before - career.manager.cash); }

const SportingAgent* agencyOf(const Career& career, int playerId) {
    // The agency follows from the player id alone, so a player keeps the same one: id 50 gives 2.
    // Adding AGENCIES before the second modulo keeps a negative id in range, -5 giving 19.
    const int id = ((playerId % AGENCIES) + AGENCIES) % AGENCIES;
    for (const SportingAgent& a : career.sporting.agents)
        if (a.agentId == id) return &a;
    return nullptr;
}

// The line the club operation posted last, its message when it leaves none in err.
std::string lastNews(const Career& career, size_t before, const std::string& fallback) {
    return career.season.news.size() > before ? career.season.news.back() : fallback;
}

bool signLoan(Career& career, DirectorNegotiation& file, const Player& player, int lender, std::string& err) {
    DirectorState& d = career.director;
    const int64_t cash = career.manager.cash;
    const size_t news = career.season.news.size();
    // The price and the name are read before loanIn, because `player` refers into a squad that the
    // loan may change. The option is capped by the fee limit of the day: value 900 with a limit of
    // 600 gives 600.
    const int optionPrice = std::min(d.limits.maxFee, player.value());
    const std::string name = player.name;
    if (!career.loanIn(file.playerId, err, file.loanWageShare)) return false;
    DirectorLoanTerms terms;
    terms.playerId = file.playerId;
    terms.lender = lender;
    terms.borrower = career.userTeam;
    terms.season = career.year;
    terms.optionPrice = optionPrice;
    terms.wageShare = file.loanWageShare;
    d.loanTerms.push_back(terms);
    // What is charged is the measured fall in cash, not an estimate, and only after loanIn has
    // succeeded, so a refused loan leaves the envelope and the loan terms untouched.
    d.limits.envelopeUsed += spent(career, cash);
    file.phase = 4;
    err = lastNews(career, news, name);
    return true;
}

// signPlayer's result decides what happens to the file: 1 signs it, 0 raises the fee and -1 the
// wage while the phase stays as it was, and anything else abandons it.
bool signTransfer(Career& career, DirectorNegotiation& file, std::string& err) {
    const int64_t cash = career.manager.cash;
    switch (career.signPlayer(file.playerId, file.fee, file.wage, file.years, err)) {
        case 1:
            career.director.limits.envelopeUsed += spent(career, cash);
            file.phase = 4;
            return true;
        // The raised fee is not checked here but by the next execute: 1000 becomes 1100, and with
        // a maximum fee of 1050 that next attempt abandons the file.
        case 0: file.fee = directorRise(file.fee); return false;
        case -1: file.wage = directorRise(file.wage); return false;
        default: file.phase = 5; return false;
    }
}

}  // namespace

// A stronger negotiator offers less: for a value of 1250, power 80 gives 960 × 1250 / 1000 = 1200,
// while power 60 offers exactly the value.
int directorOfferFee(int value, int power) { return clampInt(ceilDiv((int64_t)(1120 - 2 * power) * value, 1000)); }

// The same idea for wages: a demand of 100 becomes 110 at power 60 and 98 at power 100.
int directorOfferWage(int demand, int power) {
    return clampInt(ceilDiv((int64_t)(980 + 3 * (100 - power)) * demand, 1000));
}

// A relation of 50 leaves the wage unchanged; at 80 the factor is 940, so 110 becomes 103.4,
// rounded up to 104.
int directorAgencyWage(int wage, int relation) {
    return clampInt(std::max<int64_t>(0, ceilDiv((int64_t)(1100 - 2 * (int64_t)relation) * wage, 1000)));
}

// The amount + 1 matters for zero, which ten percent would never move: 0 becomes 1, while 101
// becomes 112.
int directorRise(int amount) {
    return clampInt(std::max<int64_t>((int64_t)amount + 1, ceilDiv((int64_t)amount * 11, 10)));
}

// Rounded down, unlike the offers: at skill 50 a value of 1001 gives 900, and at skill 100 the
// threshold is the full value.
int directorSaleThreshold(int value, int skill) { return clampInt((int64_t)(800 + 2 * skill) * value / 1000); }

// Negotiation counts double: skills of 80 in negotiation, 60 in relations and 40 in contracts give
// (160 + 60 + 40) / 4 = 65.
int directorNegotiationPower(const DirectorProfile& p) {
    return (2 * p.skills[SKILL_NEGOTIATION] + p.skills[SKILL_RELATIONS] + p.skills[SKILL_CONTRACTS]) / 4;
}

// `size` must be at least 1, since size - 1 bytes are kept for text. Clearing the whole field
// first supplies the ending zero and removes the rest of a longer earlier message.
void directorCopyText(char* field, size_t size, const std::string& text) {
    std::memset(field, 0, size);
    std::memcpy(field, text.data(), std::min(text.size(), size - 1));
}

void finishNote(Career& career, DirectorNegotiation& file, const std::string& text) {
    file.phase = 5;
    directorCopyText(file.message, sizeof file.message, text);
    note(career, text);
}

// Everything is checked again because the player, the limits and the prices may have changed since
// the file was opened. A target that is missing or already at the club returns false without
// touching the phase; the checks after it close the file.
bool execute(Career& career, DirectorNegotiation& file, std::string& err) {
    const DirectorLimits& l = career.director.limits;
    int at = -1;
    const int holder = g_world.findPlayer(file.playerId, &at);
    if (holder < 0 || holder == career.userTeam) {
        err = "Cible indisponible.";
        return false;
    }
    const Player& player = g_world.teams[holder].squad[at];
    auto abandon = [&](const char* text) {
        err = text;
        file.phase = 5;
        return false;
    };
    if (holder != file.club) return abandon("La cible a changé de club : ouvrez un nouveau dossier.");
    if (player.age < l.minAge || player.age > l.maxAge) return abandon("La cible ne respecte plus les limites d'âge.");
    // A loan is judged on the club's share only: a wage of 200 at a 50 percent share counts as
    // 100, and file.wage plays no part.
    const int64_t loanWage = (int64_t)playerWage(player) * file.loanWageShare / 100;
    if (file.fee > l.maxFee || (file.loan ? loanWage > l.maxWage : file.wage > l.maxWage))
        return abandon("Limite individuelle dépassée.");
    const bool amateur = g_world.teams[career.userTeam].status == AMATEUR_STATUS;
    // The signing bonus is a tenth of the wage per contract year, none for an amateur club: wage
    // 200 over 3 years adds 60, so a fee of 500 is checked as 560.
    const int64_t bonus = amateur ? 0 : (int64_t)file.wage * file.years / 10;
    const int cost = file.loan ? 0 : clampInt((int64_t)file.fee + bonus);
    const int wage = file.loan ? clampInt(loanWage) : file.wage;
    if (!career.directorCanSpend(cost, wage, err, 0)) {
        file.phase = 5;
        return false;
    }
    if (file.loan) return signLoan(career, file, player, holder, err);
    return signTransfer(career, file, err);
}

bool directorStart(Career& career, int playerId, bool loan, std::string& err) {
    career.directorSync();
    if (!directorAvailable(career)) {
        err = "Directeur sportif indisponible.";
        return false;
    }
    DirectorState& d = career.director;
    const int user = career.userTeam;
    int at = -1;
    const int holder = g_world.findPlayer(playerId, &at);
    if (holder < 0 || holder == user) {
        err = "Cible introuvable ou déjà au club.";
        return false;
    }
    for (const DirectorNegotiation& f : d.negotiations)
        if (f.playerId == playerId && openPhase(f.phase)) {
            err = "Dossier déjà ouvert.";
            return false;
        }
    const Team& from = g_world.teams[holder];
    const Player& player = from.squad[at];
    const int power = directorNegotiationPower(d.profile);
    // No fee is offered for a loan, for a player of the free agent pool, or for one held by a team
    // whose parent is the user's club.
    const bool feeFree = loan || from.freeAgentPool || (from.parent >= 0 && from.parent == user);
    const int fee = feeFree ? 0 : directorOfferFee(player.value(), power);
    int wage = 0;
    if (g_world.teams[user].status != AMATEUR_STATUS) {
        // The agency factor applies to the wage already adjusted for power, each step rounding up.
        // An amateur club skips both and offers 0.
        wage = directorOfferWage(wageDemand(player, user), power);
        if (career.sporting.active)
            if (const SportingAgent* agency = agencyOf(career, playerId))
                wage = directorAgencyWage(wage, agency->relation);
    }
    // Ages up to 23 get four years, 24 to 30 three, and 31 or more two.
    const int years = player.age < 24 ? 4 : player.age < 31 ? 3 : 2;
    for (int domain : FILE_DOMAINS)
        if (d.delegation[domain] < NEGOTIATION_LEVEL) {
            err = "Confiez au moins les offres, indemnités, contrats et contacts au DS (Négociation ou Complète).";
            return false;
        }
    if (loan && d.delegation[LOANS_IN_DOMAIN] < NEGOTIATION_LEVEL) {
        err = "Les prêts entrants sont encore manuels.";
        return false;
    }
    DirectorNegotiation f;
    f.playerId = playerId;
    f.club = holder;
    f.fee = fee;
    f.wage = wage;
    f.years = years;
    f.loan = loan ? 1 : 0;
    f.loanWageShare = std::clamp(d.request.loanWageShare, 0, 100);
    f.nextStep = f.opened = career.season.date;
    // Files start as the coach's own. The periodic step clears this flag on negotiations.back()
    // right after a successful call, so the new file must stay the last element.
    f.coachFile = 1;
    directorCopyText(f.message, sizeof f.message, OPENED_TEXT);
    d.negotiations.push_back(f);
    err = OPENED_TEXT;
    note(career, err);
    return true;
}

bool directorApprove(Career& career, int index, std::string& err) {
    std::vector<DirectorNegotiation>& files = career.director.negotiations;
    if (index < 0 || index >= (int)files.size()) {
        err = "Dossier invalide.";
        return false;
    }
    if (files[index].phase != 3) {
        err = "Le dossier n'est pas prêt pour validation.";
        return false;
    }
    // The signature works on a copy, so a club operation that touches the negotiations cannot
    // leave a dangling reference; the result is written back by index.
    DirectorNegotiation file = files[index];
    file.approved = 1;
    const bool ok = execute(career, file, err);
    directorCopyText(file.message, sizeof file.message, err);
    // After a soft refusal the approval is withdrawn, so the contract turns must bring the file to
    // the coach again, now at any raised fee or wage. Phase 5 is left alone, so an abandoned file
    // stays closed.
    if (!ok && file.phase != 5) {
        file.approved = 0;
        file.phase = 2;
        file.nextStep = career.season.date + VALIDATION_DELAY;
    }
    career.director.negotiations[index] = file;
    note(career, err);
    return ok;
}

bool directorRenew(Career& career, int playerId, std::string& err) {
    const int user = career.userTeam;
    // A borrowed player also sits in the user's squad, so the squad lookup below would accept him;
    // this test has to come first.
    const bool borrowed = std::any_of(career.loans.begin(), career.loans.end(), [&](const Loan& loan) {
        return loan.playerId == playerId && loan.borrowerClub == user;
    });
    if (borrowed) {
        err = "Le contrat du joueur prêté appartient au club prêteur.";
        return false;
    }
    const int at = g_world.validTeam(user) ? userSquadIndex(career, playerId) : -1;
    if (at < 0) {
        err = "Joueur absent du club.";
        return false;
    }
    const Player& p = g_world.teams[user].squad[at];
    const int current = playerWage(p);
    // The checked wage never falls below the current one, even when the player would ask for less.
    // One extra year makes the bonus passed below a tenth of it.
    const int wage = p.contractKind == AMATEUR_LICENCE ? 0 : std::max(wageDemand(p, user), current);
    if (!career.directorCanSpend(wage / 10, wage, err, current)) return false;
    const int64_t cash = career.manager.cash;
    if (!career.extendContract(playerId, err)) return false;
    career.director.limits.envelopeUsed += spent(career, cash);
    return true;
}

bool directorExercise(Career& career, int playerId, std::string& err) {
    DirectorState& d = career.director;
    const int user = career.userTeam;
    const auto terms = std::find_if(d.loanTerms.begin(), d.loanTerms.end(), [&](const DirectorLoanTerms& t) {
        return t.playerId == playerId && t.borrower == user;
    });
    if (terms == d.loanTerms.end() || terms->optionPrice <= 0) {
        err = "Pas d'option d'achat négociée.";
        return false;
    }
    const int at = g_world.validTeam(user) ? userSquadIndex(career, playerId) : -1;
    if (at < 0) {
        err = "Joueur absent.";
        return false;
    }
    // The limit is compared again because it may have been lowered since the loan was signed.
    if (terms->optionPrice > d.limits.maxFee) {
        err = "Option supérieure à l'indemnité maximum.";
        return false;
    }
    // The position and the price are kept as plain values because the purchase may alter
    // loanTerms, which could invalidate the iterator.
    const size_t entry = terms - d.loanTerms.begin();
    const int wage = playerWage(g_world.teams[user].squad[at]);
    const int price = terms->optionPrice;
    // The last argument is the part of the wage the club already bears under the loan: 200 at a 50
    // percent share gives 100.
    if (!career.directorCanSpend(price, wage, err, clampInt((int64_t)terms->wageShare * wage / 100))) return false;
    const int64_t cash = career.manager.cash;
    if (!career.buyLoanOption(playerId, price, err)) return false;
    d.limits.envelopeUsed += spent(career, cash);
    d.loanTerms.erase(d.loanTerms.begin() + entry);
    return true;
}
