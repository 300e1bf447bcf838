// The director's periodic step: the club cycle runs it for each month it
// processes and the hub after each calendar advance; it acts at most once per
// 0.05 weeks of the season clock. In order: the analysis and search, the
// recruitment files he opens himself, the turns of every file, the contract
// extensions, the transfer list, the sales, a loan out and a missing staff
// member, each as far as the delegation levels let him.
//
// The files' random breaks and the staff candidates draw from the director's
// own SplitMix64 stream, kept in DirectorState::rngState.
#include <algorithm>
#include <string>
#include <vector>

#include "career/career.h"
#include "club/contracts.h"
#include "club/extensions/director.h"
#include "club/extensions/director_files.h"
#include "club/extensions/director_internal.h"
#include "club/staff.h"
#include "world/rng.h"
#include "world/text.h"
#include "world/world.h"

namespace {

// Delegation domains (directorDomainName) and levels (directorModeName).
constexpr int SEARCH = 0, SHORTLIST = 1, OFFERS = 2, FEES = 3, CONTRACTS = 4, RENEWALS = 5, SALES = 6;
constexpr int TRANSFER_LIST = 7, LOANS_IN = 8, LOANS_OUT = 9, LOAN_CLUBS = 10, CONTACTS = 11, YOUTH = 12;
constexpr int STAFF_ARRIVALS = 13;
constexpr int ADVICE = 1, NEGOTIATION = 2, FULL = 3;

constexpr int SKILL_NEGOTIATION = 1;
constexpr int SKILL_SALES = 2;
constexpr int SKILL_STAFF = 11;

constexpr double TICK_GAP = 0.05;          // weeks between two steps that act
constexpr double SEARCH_GAP = 0.8;         // weeks between two analyses
constexpr int TURNS = 6;                   // turns a file may take in one step
constexpr int MAX_CONTRACT_TURNS = 5;      // turns in phase 2 before the director gives up
constexpr int STATUS_AVAILABLE = 3, STATUS_FOR_SALE = 4;

bool level(const DirectorState& d, int domain, int at) { return d.delegation[domain] == at; }

bool allAtLeast(const DirectorState& d, int at) {
    for (int domain : {OFFERS, FEES, CONTRACTS, CONTACTS})
        if (d.delegation[domain] < at) return false;
    return true;
}

bool openFile(const DirectorNegotiation& f) { return f.phase <= 3 || f.phase == 6; }

const Player* findPlayer(int playerId, int* club = nullptr) {
    int at = -1;
    const int team = g_world.findPlayer(playerId, &at);
    if (club) *club = team;
    return team < 0 ? nullptr : &g_world.teams[team].squad[at];
}

const Player* userPlayer(const Career& career, int playerId) {
    for (const Player& p : g_world.teams[career.userTeam].squad)
        if (p.id == playerId) return &p;
    return nullptr;
}

int policyStatus(const DirectorState& d, int playerId) {
    for (const DirectorPlayerPolicy& p : d.policies)
        if (p.playerId == playerId) return p.status;
    return -1;
}

// Step 4: the analysis, searching when the search and the shortlist are delegated.
void analyseSquad(Career& career) {
    DirectorState& d = career.director;
    if (!(d.lastSearch < career.season.date - SEARCH_GAP)) return;
    career.directorAnalyse(d.delegation[SEARCH] > 0 && d.delegation[SHORTLIST] > 0);
    if (!d.targets.empty() && (level(d, SEARCH, ADVICE) || level(d, SHORTLIST, ADVICE)))
        note(career, fmt("%d recrues proposées ; aucune décision prise en mode Conseil.", (int)d.targets.size()));
}

// Step 5: one transfer file on the best target that can have one.
void openTransferFile(Career& career) {
    DirectorState& d = career.director;
    if (!career.transferWindow() || !level(d, OFFERS, FULL)) return;
    if (std::count_if(d.negotiations.begin(), d.negotiations.end(), openFile) >= 2) return;
    const std::vector<DirectorTarget> targets = d.targets;
    for (const DirectorTarget& t : targets) {
        const bool filed = std::any_of(d.negotiations.begin(), d.negotiations.end(),
                                       [&](const DirectorNegotiation& f) { return f.playerId == t.playerId; });
        if (filed || (t.fee == 0 && t.feeFree == 0)) continue;
        const Player* p = findPlayer(t.playerId);
        if (!p || (p->age <= 20 && !level(d, YOUTH, FULL))) continue;
        std::string err;
        if (directorStart(career, t.playerId, false, err)) {
            d.negotiations.back().coachFile = 0;
            return;
        }
    }
}

// Step 6: one loan file on the first loanable target that takes one.
void openLoanFile(Career& career) {
    DirectorState& d = career.director;
    if (!career.transferWindow() || !level(d, LOANS_IN, FULL)) return;
    const bool running = std::any_of(d.negotiations.begin(), d.negotiations.end(),
                                     [](const DirectorNegotiation& f) { return f.loan && f.phase <= 3; });
    if (running) return;
    const std::vector<DirectorTarget> targets = d.targets;
    for (const DirectorTarget& t : targets) {
        if (t.feeFree != 0 || t.loanable != 1) continue;
        std::string err;
        if (directorStart(career, t.playerId, true, err)) {
            d.negotiations.back().coachFile = 0;
            return;
        }
    }
}

void setMessage(DirectorNegotiation& f, const std::string& text) { directorCopyText(f.message, sizeof f.message, text); }

// Up to six turns of one file that the delegation covers.
void turns(Career& career, DirectorNegotiation& f, Rng& rng) {
    const DirectorState& d = career.director;
    const double today = career.season.date;
    const bool full = allAtLeast(d, FULL);
    const int skill = d.profile.skills[SKILL_NEGOTIATION];
    for (int turn = 0; turn < TURNS && today >= f.nextStep && f.phase <= 2; ++turn) {
        if (!career.transferWindow() && !career.jokerAvailable()) {
            finishNote(career, f, "Mercato fermé : dossier abandonné.");
            return;
        }
        f.nextStep += 0.12 + (100 - skill) * 0.005;
        if (f.phase == 0) {
            f.phase = 1;
            setMessage(f, "Première offre préparée dans les limites du club.");
            continue;
        }
        if (f.phase == 1) {
            f.phase = 2;
            setMessage(f, "Discussion du salaire, durée et prime de signature.");
            continue;
        }
        if (++f.attempts > MAX_CONTRACT_TURNS) {
            finishNote(career, f, "Négociation sans accord : le DS abandonne.");
            return;
        }
        if ((int)(rng.next() % 1000) < 200 - 2 * skill) {
            finishNote(career, f, "Discussions interrompues : aucun engagement financier.");
            return;
        }
        if (f.coachFile && !full && !f.approved) {
            f.phase = 3;
            const std::string text = "Proposition négociée : validation humaine nécessaire avant signature.";
            setMessage(f, text);
            note(career, text);
            return;
        }
        std::string err;
        const bool signedUp = execute(career, f, err);
        setMessage(f, err);
        if (signedUp || f.phase == 5) {
            note(career, err);
            return;
        }
    }
}

// Step 7: every file in phase 0, 1, 2 or 6.
void runFiles(Career& career, Rng& rng) {
    DirectorState& d = career.director;
    const bool negotiation = allAtLeast(d, NEGOTIATION), full = allAtLeast(d, FULL);
    for (size_t i = 0; i < d.negotiations.size(); ++i) {
        DirectorNegotiation f = d.negotiations[i];
        if (f.phase > 2 && f.phase != 6) continue;
        const bool covered = (f.coachFile ? negotiation : full) && (!f.loan || d.delegation[LOANS_IN] >= NEGOTIATION);
        if (!covered) {
            if (f.phase != 6) {
                f.phase = 6;
                setMessage(f, "Responsabilité reprise par l'entraîneur : aucune signature automatique.");
            }
        } else {
            if (f.phase == 6) {
                f.phase = 0;
                f.nextStep = career.season.date;
            }
            turns(career, f, rng);
        }
        d.negotiations[i] = f;
    }
}

// Step 8: the contracts of the last analysis worth extending.
void extendContracts(Career& career) {
    DirectorState& d = career.director;
    const std::vector<DirectorContract> reviews = d.contracts;
    for (const DirectorContract& review : reviews) {
        if (review.priority < 70) continue;
        const Player* p = userPlayer(career, review.playerId);
        if (!p || contractYears(*p) > 1) continue;
        if (level(d, RENEWALS, ADVICE) && d.adviceYear != career.year)
            note(career, "Prolongation conseillée : " + p->name + " — " + review.reason);
        if (level(d, RENEWALS, FULL)) {
            std::string err;
            if (directorRenew(career, review.playerId, err)) note(career, err);
        }
    }
    if (level(d, RENEWALS, ADVICE)) d.adviceYear = career.year;
}

// Step 9.1: old players at their ceiling who hardly play go on the list.
void listForSale(Career& career) {
    std::vector<int> listed;
    for (const Player& p : g_world.teams[career.userTeam].squad)
        if (p.age >= 31 && p.apps <= 1 && p.overall() >= p.potential && !career.directorProtected(p.id))
            listed.push_back(p.id);
    for (int id : listed) career.directorPolicy(id, STATUS_FOR_SALE, false);
}

// Step 9.2: the offers for available and listed players, last first.
void takeOffers(Career& career) {
    const DirectorState& d = career.director;
    const int skill = d.profile.skills[SKILL_SALES];
    for (int i = (int)career.manager.offers.size() - 1; i >= 0; --i) {
        if (i >= (int)career.manager.offers.size()) continue;
        const TransferOffer offer = career.manager.offers[i];
        const Player* p = userPlayer(career, offer.playerId);
        const int status = policyStatus(d, offer.playerId);
        if (!p || (status != STATUS_AVAILABLE && status != STATUS_FOR_SALE) || career.directorProtected(p->id)) continue;
        std::string err;
        if (offer.fee >= directorSaleThreshold(p->value(), skill)) {
            if (career.answerOffer(i, 0, err)) note(career, err);
        } else if (skill >= 50) {
            career.answerOffer(i, 2, err);
        }
    }
}

// Step 9.3: one young player who hardly plays goes on loan.
void loanOneOut(Career& career) {
    std::vector<int> candidates;
    for (const Player& p : g_world.teams[career.userTeam].squad)
        if (p.age <= 23 && p.apps <= 2 && !career.directorProtected(p.id)) candidates.push_back(p.id);
    for (int id : candidates) {
        const int club = career.directorLoanClub(id);
        if (club < 0) continue;
        const size_t news = career.season.news.size();
        std::string err;
        if (!career.loanOut(id, err, club, 50)) continue;
        if (career.season.news.size() > news) note(career, career.season.news.back());
        return;
    }
}

// Step 10: the first missing role among recruiter, academy director and physio.
void hireMissingStaff(Career& career, Rng& rng) {
    const DirectorState& d = career.director;
    std::vector<StaffMember>& staff = career.manager.staff;
    for (int role : {STAFF_SCOUT, STAFF_ACADEMY, STAFF_MEDICAL}) {
        if (std::any_of(staff.begin(), staff.end(), [role](const StaffMember& m) { return m.role == role; })) continue;
        const int status = g_world.teams[career.userTeam].status;
        const int skill = d.profile.skills[SKILL_STAFF];
        const int lvl = skill < 20 ? 1 : std::min(skill / 20, status == 2 ? 2 : 5);
        const StaffMember member = makeStaff(role, lvl, status, rng);
        std::string err;
        if (!career.directorCanSpend(0, member.wage, err, 0)) return;
        staff.push_back(member);
        note(career, std::string("Staff recruté : ") + member.name + " — " + staffRoleName(role));
        return;
    }
}

}  // namespace

void Career::directorTick() {
    directorSync();
    if (!directorAvailable(*this)) return;
    DirectorState& d = director;
    const double today = season.date;
    if (today < d.lastTick + TICK_GAP) return;
    d.lastTick = today;
    const bool delegated = std::any_of(d.delegation, d.delegation + DIRECTOR_DOMAINS, [](uint8_t l) { return l > 0; });
    const bool pending = std::any_of(d.negotiations.begin(), d.negotiations.end(), openFile);
    if (!delegated && !pending) return;

    analyseSquad(*this);
    openTransferFile(*this);
    openLoanFile(*this);
    Rng rng(d.rngState);
    runFiles(*this, rng);
    extendContracts(*this);
    if (transferWindow()) {
        if (level(d, TRANSFER_LIST, FULL)) listForSale(*this);
        if (level(d, SALES, FULL)) takeOffers(*this);
        if (level(d, LOANS_OUT, FULL) && level(d, LOAN_CLUBS, FULL)) loanOneOut(*this);
    }
    if (level(d, STAFF_ARRIVALS, FULL)) hireMissingStaff(*this, rng);
    d.rngState = rng.state;
}
