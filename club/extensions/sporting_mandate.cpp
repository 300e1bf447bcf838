// The sporting director's mandate and the president's decisions: the
// spending gate, the one-off approval, the decision meetings, the project,
// the director's renewal, the head coach, the applications and the
// departures (see sporting_ops.h).
#include <algorithm>
#include <cstring>
#include <string>

#include "career/career.h"
#include "club/extensions/director.h"
#include "club/extensions/sporting_ops.h"
#include "club/manager.h"
#include "club/money.h"
#include "club/staff.h"
#include "world/text.h"
#include "world/world.h"

namespace {

// The first three are indices into SportingProfile::skills, also passed to sportingLearn, so they
// must stay below 15.
constexpr int DIPLOMACY = 13;
constexpr int COACH_SKILL = 12;
constexpr int VISION = 14;
constexpr int TOTAL_POWER = 3;
constexpr int MEETING_KIND = 8;
constexpr int LAST_OPEN_PHASE = 3;   // negotiation files up to "Validation humaine" are still open
constexpr int CANCELLED = 7;

// Null when the club has no coach. The pointer aims into s.coaches and does not survive growth of
// that vector.
const SportingCoach* coachOf(const SportingCareer& s, int club) {
    for (const SportingCoach& c : s.coaches)
        if (c.club == club) return &c;
    return nullptr;
}

// Copies the salary into the director's staff entry, which sportingSpend adds to the wage bill;
// call it after a change of s.salary or the two drift apart.
void payDirector(Career& career) {
    for (StaffMember& m : career.manager.staff)
        if (m.role == STAFF_DIRECTOR) m.wage = career.sporting.salary;
}

// Refused offers are skipped, so a club that turned the director down looks the same to the caller
// as one that made no offer.
SportingJob* offerOf(SportingCareer& s, int club) {
    for (SportingJob& j : s.jobs)
        if (j.club == club && !j.refused) return &j;
    return nullptr;
}

}  // namespace

// Runs the gates from hard limits to the president's consent and stops at the first failure, with
// the reason in err. It is a check alone: no money is deducted and the one-off approval stays in
// place. Outside a sporting career it lets everything through.
bool Career::sportingSpend(int playerId, int fee, int wage, std::string& err, int releasedWage) const {
    const SportingCareer& s = sporting;
    if (!s.active) return true;
    if (!s.attached) {
        err = "Vous n'avez pas de mandat dans ce club.";
        return false;
    }
    if (fee > s.transferBudget) {
        err = "Budget de transferts dépassé.";
        return false;
    }
    if (!directorCanSpend(fee, wage, err, releasedWage)) return false;
    const DirectorLimits& limits = director.limits;
    if (const SportingCoach* coach = coachOf(s, userTeam)) {
        int64_t staffWages = 0;
        for (const StaffMember& m : manager.staff) staffWages += m.wage;
        // The new wage takes the place of releasedWage before the other wages are added, in 64
        // bits. With wage 500, released 300, wageBill 9,000, coach 400 and staff 600 the bill is
        // 10,200, to be held against the lower of the two ceilings.
        const int64_t bill = (int64_t)wage - releasedWage + wageBill(userTeam) + coach->wage + staffWages;
        if (bill > std::min(limits.wageCeiling, limits.presidentWageCap)) {
            err = "Plafond salarial avec le coach dépassé.";
            return false;
        }
    }
    if (s.power >= TOTAL_POWER) return true;
    // The free share grows with power: 20, 40 or 60 per cent of the transfer budget for a fee, and
    // 40, 60 or 80 per cent of maxWage for a wage. At power 1 with a budget of 10,000, a fee of
    // 4,000 passes and 4,001 needs the president.
    const bool needed = (int64_t)fee > (int64_t)(20 * s.power + 20) * s.transferBudget / 100 ||
                        (int64_t)wage > (int64_t)(20 * s.power + 40) * limits.maxWage / 100;
    if (!needed) return true;
    // The approval covers one player up to the approved amounts, so a cheaper deal passes and a
    // dearer one does not. Coming after the budget and ceiling checks, it cannot lift them.
    if (s.approvedPlayer == playerId && fee <= s.approvedFee && wage <= s.approvedWage) return true;
    err = "Validation du président requise pour cette dépense.";
    return false;
}

// Grants the approval that sportingSpend looks for. There is room for one, so a new approval
// replaces the last. Where the DNCG applies, a warning blocks a paid transfer but not a free one.
// err carries the verdict either way and is journalled.
bool sportingBoard(Career& career, int playerId, int fee, int wage, std::string& err) {
    SportingCareer& s = career.sporting;
    if (!s.active) return false;
    const bool approved = fee >= 0 && wage >= 0 && s.attached && fee <= career.manager.cash &&
                          fee <= s.transferBudget && s.presidentConfidence >= 30 &&
                          (!career.hasDncg() || fee == 0 || career.manager.dncgWarnings == 0);
    if (approved) {
        s.approvedPlayer = playerId;
        s.approvedFee = fee;
        s.approvedWage = wage;
        err = "Le président valide cette proposition précise ; les autres plafonds restent actifs.";
        sportingLearn(career, DIPLOMACY, 10);
    } else {
        err = "Le président refuse : finances, confiance ou DNCG incompatibles.";
    }
    sportingJournal(career, 3, err);
    return approved;
}

bool sportingMeeting(Career& career, int kind, std::string& err) {
    SportingCareer& s = career.sporting;
    if (!s.active) return false;
    if (!s.attached) {
        err = "Aucun président à rencontrer.";
        return false;
    }
    const int stamp = sportingMonthStamp(career);
    // The journal doubles as the once-a-month lock: the entry written at the end of a meeting is
    // what this search finds. Stamps count months as year x 12 + month.
    for (const SportingMeeting& e : s.journal)
        if (e.kind == MEETING_KIND && e.year * 12 + e.month == stamp) {
            err = "Une réunion de décision a déjà eu lieu ce mois-ci.";
            return false;
        }
    const int64_t cash = career.manager.cash;
    // Skill and confidence must total at least 105: 60 with 45 succeeds, 60 with 44 fails. A cash
    // balance of zero is still accepted.
    const bool good = s.profile.skills[DIPLOMACY] + s.presidentConfidence > 104 && cash >= 0;
    if (kind == 1) {
        // A refusal also clears an approval won at an earlier meeting.
        s.coachChangeApproved = good ? 1 : 0;
        err = good ? "Le président approuve un changement d'entraîneur." : "Le président refuse le licenciement du coach.";
    } else if (kind == 0) {
        if (good) {
            // Adds a tenth of the cash, capped at 80 per cent of it: with cash 10,000 and a budget
            // of 7,500, the sum of 8,500 is cut to 8,000.
            s.transferBudget = std::min(cash * 80 / 100, cash / 10 + s.transferBudget);
            err = "Réallocation acceptée ; le budget global reste inchangé.";
        } else {
            err = "Réallocation refusée : confiance ou trésorerie insuffisante.";
        }
        const DirectorLimits& l = career.director.limits;
        // Keeps the director's limits in step with the budget: 3,000 on an envelope base of 12,000
        // gives 25 per cent. The floor of 1 avoids a division by zero.
        career.director.limits.budgetShare =
            (int32_t)std::clamp<int64_t>(s.transferBudget * 100 / std::max<int64_t>(l.envelopeBase, 1), 0, 80);
    } else {
        if (good) s.presidentConfidence = std::min(s.presidentConfidence + 3, 100);
        err = good ? "Le président soutient votre projet jeunes."
                   : "Le président attend des résultats avant de donner plus de moyens.";
    }
    sportingJournal(career, MEETING_KIND, err);
    sportingLearn(career, DIPLOMACY, 10);
    return good;
}

// The first target may exceed the club objective by one step, and the five-season target may
// exceed the first by two. With objective 0, a first target of 1 passes and 2 is refused.
bool sportingProject(Career& career, std::string& err) {
    SportingCareer& s = career.sporting;
    if (!s.active) return false;
    if (!s.attached || s.projectTargets[0] > s.objective + 1 || s.projectTargets[2] > s.projectTargets[0] + 2) {
        err = "Le président refuse un projet trop ambitieux.";
        s.projectApproved = 0;
        return false;
    }
    // Start year, confidence and learning are granted on the change from unapproved to approved,
    // so resubmitting an approved project does not repeat them. A refusal clears the flag, and the
    // next approval counts as new.
    if (!s.projectApproved) {
        s.projectStartYear = career.year;
        s.presidentConfidence = std::min(s.presidentConfidence, 98) + 2;
        sportingLearn(career, VISION, 30);
    }
    s.projectApproved = 1;
    err = "Projet à 1, 3 et 5 saisons approuvé.";
    sportingJournal(career, 0, err);
    return true;
}

bool sportingRenew(Career& career, std::string& err) {
    SportingCareer& s = career.sporting;
    if (!s.active) return false;
    if (!s.attached || s.presidentConfidence < 35 || s.contractSeasons > 1) {
        err = "Prolongation disponible dans la dernière saison, avec la confiance du président.";
        return false;
    }
    s.contractSeasons = 3;
    // The raise is one per cent per 20 full points of skill: 70 / 20 gives 3, so a salary of 500
    // becomes 515.
    s.salary = (int32_t)((int64_t)(s.profile.skills[DIPLOMACY] / 20 + 100) * s.salary / 100);
    payDirector(career);
    err = "Votre contrat est renouvelé pour trois saisons.";
    sportingLearn(career, DIPLOMACY, 35);
    return true;
}

// With a coach in place and replace false, this extends his contract and ignores candidate.
// Otherwise it hires candidate, whatever replace says when the post is vacant. All checks come
// before the first change, so a refusal leaves the career as it was.
bool sportingHireCoach(Career& career, const SportingCoach& candidate, bool replace, std::string& err) {
    SportingCareer& s = career.sporting;
    if (!s.active) return false;
    if (!s.attached) {
        err = "Aucun club.";
        return false;
    }
    const int club = career.userTeam;
    SportingCoach* current = nullptr;
    for (SportingCoach& c : s.coaches)
        if (c.club == club) current = &c;
    if (current && !replace) {
        current->contractSeasons = 3;
        err = "Entraîneur renouvelé pour trois saisons.";
        return true;
    }
    // A quarter of the wages left on the contract: two seasons at 800 cost 400. The max keeps a
    // negative season count from turning into income.
    const int64_t compensation =
        current ? (int64_t)std::max(current->contractSeasons, 0) * current->wage / 4 : 0;
    // Powers 0 and 1 need the approval obtained from sportingMeeting with kind 1; from power 2 the
    // director decides alone.
    if (s.power <= 1 && s.coachChangeApproved != 1) {
        err = "Le président doit approuver le changement de coach.";
        return false;
    }
    if (candidate.reputation > s.profile.reputation + 35 || candidate.wage > s.staffBudget ||
        career.manager.cash < compensation) {
        err = "Coach inaccessible ou budget staff / indemnité insuffisant.";
        return false;
    }
    career.manager.cash -= compensation;
    SportingCoach hired = candidate;
    hired.club = club;
    hired.contractSeasons = 3;
    hired.contractYear = career.year;
    // Overwriting the old entry in place keeps to one coach per club.
    if (current) {
        *current = hired;
    } else {
        s.coaches.push_back(hired);
    }
    // The approval is used up, so at low power the next change needs another meeting.
    s.coachChangeApproved = 0;
    s.coachRelation = sportingCompatibility(s, hired);
    for (SportingHistory& post : s.history)
        if (post.club == club && post.endYear == 0) ++post.coachesHired;
    career.sportingPrepare(club);
    sportingLearn(career, COACH_SKILL, 40);
    sportingJournal(career, 2,
                    std::string("Entraîneur engagé : ") + hired.name + ". Indemnité : " + money(compensation) +
                        " ; compatibilité " + std::to_string(s.coachRelation) + " %.");
    err = "Nouvel entraîneur en place.";
    return true;
}

// Signs or negotiates an offer, one step per call: a successful negotiation improves the terms but
// does not sign, which takes a second call with negotiate false.
bool sportingApply(Career& career, int club, bool negotiate, std::string& err) {
    SportingCareer& s = career.sporting;
    if (!s.active) return false;
    // Must precede the lookup, because offer points into s.jobs.
    sportingJobs(career);
    SportingJob* offer = offerOf(s, club);
    if (!offer) {
        err = "Poste indisponible pour votre réputation actuelle.";
        return false;
    }
    if (!negotiate) {
        // No draw is made here: a chance of 45 or more is accepted, 44 or less refused. The
        // refused flag then hides the offer from offerOf.
        if (offer->chance <= 44) {
            offer->refused = 1;
            err = "Votre candidature n’est pas retenue.";
            return false;
        }
        // The attachment may rebuild the offers: keep this one's terms.
        const SportingJob terms = *offer;
        sportingAttach(career, club);
        // Salary and power are set after the attachment so that the agreed terms are the ones that
        // stand; payDirector follows because it copies s.salary.
        s.salary = terms.salary;
        s.power = terms.power;
        payDirector(career);
        sportingAnnouncePost(career);
        err = "Contrat de trois saisons signé comme directeur sportif.";
        sportingLearn(career, DIPLOMACY, 30);
        return true;
    }
    if (offer->negotiated) {
        err = "Cette offre a déjà été négociée.";
        return false;
    }
    // Set before the outcome is known, so an offer gets one attempt.
    offer->negotiated = 1;
    // Skill 50 with chance 55 makes 105 and succeeds: a salary of 400 becomes 440 and power 1
    // becomes 2, with 3 as the ceiling. A failure loses the offer altogether.
    if (s.profile.skills[DIPLOMACY] + offer->chance > 104) {
        offer->salary = (int32_t)((int64_t)offer->salary * 110 / 100);
        offer->power = std::min(offer->power, 2) + 1;
        err = "Proposition améliorée : salaire et pouvoir négociés.";
        return true;
    }
    offer->refused = 1;
    err = "Le club retire sa proposition.";
    return false;
}

// A kind of 1 or more just schedules the departure and ignores text; 0 ends the post at once.
void sportingLeave(Career& career, int kind, const std::string& text) {
    SportingCareer& s = career.sporting;
    if (!s.active) return;
    if (kind >= 1) {
        s.leaveScheduled = kind;
        sportingJournal(career, 5,
                        kind == 1 ? "Départ prévu à la fin de la saison." : "Départ prévu à la fin du contrat.");
        return;
    }
    if (s.attached) {
        // Searches from the newest post backwards, so an earlier spell at the same club is not
        // closed in its place.
        for (auto post = s.history.rbegin(); post != s.history.rend(); ++post)
            if (post->club == career.userTeam && post->endYear == 0) {
                post->endYear = career.year;
                break;
            }
        std::erase_if(career.manager.staff, [](const StaffMember& m) { return m.role == STAFF_DIRECTOR; });
    }
    s.attached = 0;
    s.leaveScheduled = 0;
    career.manager.sacked = 0;
    career.season.controlledTeams.clear();
    // One byte is held back for the terminating zero, which comes from the memset, since memcpy
    // copies the text alone.
    const std::string_view cut = utf8Cut(text, sizeof s.statusText - 1);
    std::memset(s.statusText, 0, sizeof s.statusText);
    std::memcpy(s.statusText, cut.data(), cut.size());
    // Files in phases 0 to 3 are cancelled with the departure; those in other phases keep their
    // outcome.
    for (DirectorNegotiation& f : career.director.negotiations)
        if (f.phase >= 0 && f.phase <= LAST_OPEN_PHASE) f.phase = CANCELLED;
    // Comes last, once the post is closed and attached is 0, so the job list is handled for a
    // director without a club.
    sportingJobs(career);
}
