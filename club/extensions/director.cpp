// The director's state kept in step with the club: the yearly finances, the
// staff contracts he follows and his own profile; the spending check, the
// protection test and the squad policy.
#include "club/extensions/director.h"
#include "club/extensions/director_internal.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "career/career.h"
#include "club/contracts.h"
#include "club/staff.h"
#include "world/rng.h"
#include "world/text.h"
#include "world/world.h"

namespace {

constexpr const char* DOMAIN_NAMES[] = {
    "Recherche de joueurs",        // 0
    "Présélection des recrues",    // 1
    "Offres de transfert",         // 2
    "Indemnités de transfert",     // 3
    "Contrats des recrues",        // 4
    "Prolongations des joueurs",   // 5
    "Ventes",                      // 6
    "Liste des transferts",        // 7
    "Prêts entrants",              // 8
    "Prêts sortants",              // 9
    "Clubs pour les prêts",        // 10
    "Contacts / négociations",     // 11
    "Recrutement des jeunes",      // 12
    "Arrivées du staff",           // 13
    "Renouvellement du staff",     // 14
};
// Ties the table to its constant: a domain added in only one of the two places stops the build
// instead of shifting or losing a label.
static_assert(std::size(DOMAIN_NAMES) == DIRECTOR_DOMAINS);

constexpr const char* MODE_NAMES[] = {"Manuel", "Conseil", "Négociation", "Complète"};

constexpr const char* SKILL_NAMES[] = {
    "Recrutement",             // 0
    "Négociation",             // 1
    "Vente",                   // 2
    "Contrats",                // 3
    "Prêts",                   // 4
    "Marché",                  // 5
    "Réseau national",         // 6
    "Réseau international",    // 7
    "Détection des jeunes",    // 8
    "Analyse de l'effectif",   // 9
    "Relations / contacts",    // 10
    "Gestion du staff",        // 11
};
static_assert(std::size(SKILL_NAMES) == DIRECTOR_SKILLS);

constexpr const char* PHILOSOPHY_NAMES[] = {
    "Privilégier les jeunes",      // 0
    "Joueurs confirmés",           // 1
    "Recrutement local",           // 2
    "Recrutement national",        // 3
    "Recrutement international",   // 4
    "Joueurs libres",              // 5
    "Acheter pour revendre",       // 6
    "Conserver les cadres",        // 7
    "Limiter les salaires",        // 8
    "Centre de formation",         // 9
    "Joueurs polyvalents",         // 10
    "Adaptation à la tactique",    // 11
};
static_assert(std::size(PHILOSOPHY_NAMES) == DIRECTOR_PHILOSOPHIES);

constexpr const char* STATUS_NAMES[] = {"Intouchable", "Important", "Rotation", "Disponible", "À vendre", "À prêter"};
static_assert(std::size(STATUS_NAMES) == DIRECTOR_STATUSES);

constexpr const char* PHASE_NAMES[] = {
    "Préparation", "Offre au club", "Contrat du joueur", "Validation humaine",
    "Terminé",     "Abandonné",     "En pause",          "Annulé",
};
static_assert(std::size(PHASE_NAMES) == DIRECTOR_PHASES);

constexpr int RENEWAL_DOMAIN = 14;   // "Renouvellement du staff"
constexpr int FULL_DELEGATION = 3;   // "Complète"
constexpr int RENEWAL_SEASONS = 3;

template <size_t N>
const char* row(const char* const (&table)[N], int index) {
    // An index out of range takes the nearest end of the table, so -1 gives the first label and 99
    // the last.
    return table[std::clamp(index, 0, (int)N - 1)];
}

template <size_t N>
void copyText(char (&dst)[N], const char* src) {
    // Clearing the whole buffer first leaves no bytes of a longer earlier text behind and
    // guarantees the terminator, since at most N - 1 bytes are copied. Longer texts are cut by
    // bytes, not by characters.
    std::memset(dst, 0, N);
    std::memcpy(dst, src, strnlen(src, N - 1));
}

// Finished, abandoned and cancelled files are closed; a paused one (6) still counts as open.
bool closedPhase(int phase) { return phase == 4 || phase == 5 || phase == 7; }

bool sameMember(const DirectorStaffContract& c, const StaffMember& m) {
    // Staff members carry no id here, so role and name together link a contract to its holder.
    return c.role == m.role && std::strncmp(c.name, m.name, sizeof c.name) == 0;
}

// Once a season: the envelope, the president's caps and, the first time, the
// coach's limits; last season's files and analysis go.
void setUpFinances(Career& career, DirectorState& d) {
    const Team& club = g_world.teams[career.userTeam];
    DirectorLimits& l = d.limits;
    // Marks the season as set up. Later syncs in the same year then skip this function, which
    // would otherwise reset the used envelope and empty the lists again.
    d.budgetYear = career.year;
    // A club in debt starts with an envelope of 0 rather than a negative one, which would carry
    // over into the caps derived from it.
    l.envelopeBase = std::max<int64_t>(0, career.manager.cash);
    l.envelopeUsed = 0;
    l.presidentFeeCap = l.envelopeBase * 80 / 100;
    // Leaves a fifth of headroom over today's wages plus a tenth of a positive budget: wages of
    // 1000 and 100 with a budget of 500 give 1320 + 50 = 1370.
    l.presidentWageCap = (career.wageBill(career.userTeam) + directorStaffWages(career)) * 120 / 100 +
                         std::max<int64_t>(0, career.manager.budget) / 10;
    // These limits are filled in once and then kept from season to season, whereas the president's
    // caps above are recomputed each time. The spending check takes the lower of the wage ceiling
    // and the president's wage cap.
    if (!l.initialised) {
        l.wageCeiling = l.presidentWageCap;
        if (club.status == 2) {
            l.maxFee = 0;
        } else {
            // A quarter of the envelope, between 1 and 1000000: a base of 7 gives 1, a base of
            // 1000 gives 250. Testing for less than 8 keeps tiny envelopes from dividing down to
            // 0.
            l.maxFee = l.envelopeBase < 8 ? 1 : (int32_t)std::min<int64_t>(l.envelopeBase / 4, 1000000);
            int64_t best = 1;
            for (const Player& p : club.squad) best = std::max<int64_t>(best, playerWage(p));
            // Half as much again as the best-paid player: a top wage of 100 allows 150.
            l.maxWage = (int32_t)std::min<int64_t>(best + best / 2, 1000000);
        }
    }
    l.initialised = 1;
    std::erase_if(d.loanTerms, [&](const DirectorLoanTerms& t) { return t.season < career.year; });
    d.needs.clear();
    d.targets.clear();
    d.contracts.clear();
    d.lastSearch = -100;
    d.lastTick = -100;
    // Files already closed are removed before the open ones are closed below. In the opposite
    // order every file would vanish at once; this way those just cancelled stay readable, with
    // their message, until the next season's setup.
    std::erase_if(d.negotiations, [](const DirectorNegotiation& f) { return closedPhase(f.phase); });
    for (DirectorNegotiation& f : d.negotiations) {
        f.phase = 7;
        copyText(f.message, "Dossier clos à l'intersaison.");
    }
}

// The seasons gone since the last ageing count down every staff contract;
// a contract run out is renewed under a full delegation of the staff's
// renewal, else its holder leaves the club.
void ageStaff(Career& career, DirectorState& d) {
    // Can exceed 1 when several seasons passed without a sync: a gap of two takes a contract from
    // 3 years to 1.
    const int n = career.year - d.staffYear;
    const bool renews = d.delegation[RENEWAL_DOMAIN] == FULL_DELEGATION;
    for (DirectorStaffContract& c : d.staffContracts) {
        // With an active sporting career the director's contract length is held there, so it is
        // copied and not counted down a second time.
        if (career.sporting.active && c.role == STAFF_DIRECTOR) {
            c.yearsLeft = career.sporting.contractSeasons;
            continue;
        }
        c.yearsLeft -= n;
        // Exactly 0 marks a contract that ran out without renewal; the removal at the end of this
        // function looks for that value.
        if (c.yearsLeft <= 0) c.yearsLeft = renews ? RENEWAL_SEASONS : 0;
    }
    DirectorProfile& p = d.profile;
    // An empty name means that the club has no director, so there is nothing to age.
    if (p.name[0]) {
        p.age += n;
        p.experience += n;
        p.contractYears = std::max(0, p.contractYears - n);
        if (p.contractYears == 0 && renews) {
            p.contractYears = RENEWAL_SEASONS;
            note(career, "Contrat du directeur sportif renouvelé.");
        }
    }
    // Only the staff list is changed here. The contracts left without a holder are dropped by
    // followStaff, which directorSync runs next.
    std::erase_if(career.manager.staff, [&](const StaffMember& m) {
        return std::any_of(d.staffContracts.begin(), d.staffContracts.end(),
                           [&](const DirectorStaffContract& c) { return c.yearsLeft == 0 && sameMember(c, m); });
    });
}

// Contracts follow the staff list: gone members lose theirs, new ones get three seasons.
void followStaff(Career& career, DirectorState& d) {
    const std::vector<StaffMember>& staff = career.manager.staff;
    // Dropping comes before adding, so the list ends up matching the staff in both directions.
    std::erase_if(d.staffContracts, [&](const DirectorStaffContract& c) {
        return std::none_of(staff.begin(), staff.end(), [&](const StaffMember& m) { return sameMember(c, m); });
    });
    for (const StaffMember& m : staff) {
        const bool known = std::any_of(d.staffContracts.begin(), d.staffContracts.end(),
                                       [&](const DirectorStaffContract& c) { return sameMember(c, m); });
        if (known) continue;
        DirectorStaffContract c;
        c.role = m.role;
        c.yearsLeft = RENEWAL_SEASONS;
        copyText(c.name, m.name);
        d.staffContracts.push_back(c);
    }
}

// A computer director's profile drawn from the staff member: reputation by
// level, skills around the level from a stream seeded by his name, the club
// and the level.
DirectorProfile drawProfile(const StaffMember& m, int club) {
    const Team& team = g_world.teams[club];
    DirectorProfile p;
    copyText(p.name, m.name);
    p.age = m.age;
    p.nation = team.nation;
    p.wage = m.wage;
    p.contractYears = RENEWAL_SEASONS;
    // Level 3 gives 58 and level 5 gives 90; from level 6 the cap of 99 applies.
    p.reputation = std::min(m.level * 16 + 10, 99);
    // Assumes a career begun at 30: a director of 45 has 15 years, one of 31 or younger has 1.
    p.experience = std::max(1, m.age - 30);
    p.level = m.level;
    // The seed depends only on name, club and level, so drawing the same director again at the
    // same club gives the same skills without touching the shared game generator.
    const uint64_t seed = (uint64_t)(hashStr(m.name) ^ (uint32_t)(club * 991 + m.level));
    Rng rng(seed);
    // The spread is 21 values wide: level 3 gives 48 - 7 = 41 up to 61. The clamp matters at the
    // extreme levels.
    for (uint8_t& skill : p.skills)
        skill = (uint8_t)std::clamp((int)(rng.next() % 21) + m.level * 16 - 7, 10, 99);
    // An amateur club's director always recruits locally (2). The draw comes after the skills, so
    // it does not change them.
    p.philosophy = team.status == 2 ? 2 : (uint8_t)(rng.next() % 12);
    return p;
}

// The profile follows the club's first staff member of role 7.
void followDirector(Career& career, DirectorState& d) {
    const std::vector<StaffMember>& staff = career.manager.staff;
    const auto member = std::find_if(staff.begin(), staff.end(),
                                     [](const StaffMember& m) { return m.role == STAFF_DIRECTOR; });
    if (member == staff.end()) {
        // Resetting the profile empties its name, which is what directorAvailable tests.
        d.profile = DirectorProfile{};
        return;
    }
    // In an active sporting career the director is the user's own character. His profile is
    // rebuilt from there at every sync, and only the level comes from the staff member.
    if (career.sporting.active) {
        const SportingProfile& own = career.sporting.profile;
        DirectorProfile p;
        copyText(p.name, (std::string(own.firstName) + " " + own.lastName).c_str());
        p.age = own.age;
        p.nation = own.nation;
        p.reputation = own.reputation;
        p.experience = own.experience;
        p.philosophy = (uint8_t)std::clamp(own.philosophy, 0, DIRECTOR_PHILOSOPHIES - 1);
        std::copy(own.skills, own.skills + DIRECTOR_SKILLS, p.skills);
        p.wage = career.sporting.salary;
        p.contractYears = career.sporting.contractSeasons;
        p.level = member->level;
        d.profile = p;
        return;
    }
    // Same name and level mean the same director, whose drawn profile is kept with its age,
    // experience and contract. A change of either falls through to a new draw.
    if (std::strncmp(d.profile.name, member->name, sizeof d.profile.name) == 0 && d.profile.name[0] &&
        d.profile.level == member->level) {
        d.profile.wage = member->wage;
        // The wage flows from the staff member to the profile, but the age flows back, because
        // ageStaff ages the profile and not the member. The index is needed since the iterator
        // belongs to a const view of the list.
        StaffMember& held = career.manager.staff[member - staff.begin()];
        held.age = d.profile.age;
        return;
    }
    d.profile = drawProfile(*member, career.userTeam);
}

}  // namespace

// What may still be spent on fees: the chosen share of the envelope, held under the president's
// cap, less what is used. A base of 1000 at 90 % with a cap of 800 and 300 used leaves 500; an
// overspent envelope gives 0.
int64_t directorOpenEnvelope(const DirectorLimits& l) {
    return std::max<int64_t>(0, std::min(l.budgetShare * l.envelopeBase / 100, l.presidentFeeCap) - l.envelopeUsed);
}

int64_t directorStaffWages(const Career& career) {
    int64_t sum = 0;
    for (const StaffMember& m : career.manager.staff) sum += m.wage;
    return sum;
}

const char* directorDomainName(int domain) { return row(DOMAIN_NAMES, domain); }
const char* directorModeName(int level) { return row(MODE_NAMES, level); }
const char* directorSkillName(int skill) { return row(SKILL_NAMES, skill); }
const char* directorPhilosophyName(int philosophy) { return row(PHILOSOPHY_NAMES, philosophy); }
const char* directorStatusName(int status) { return row(STATUS_NAMES, status); }
const char* directorPhaseName(int phase) { return row(PHASE_NAMES, phase); }

void note(Career& career, const std::string& text) {
    career.season.news.push_back("[Directeur sportif] " + text);
}

// Requires a club career in manager mode with a valid club and a manager still in post. An active
// sporting career must also be attached.
bool Career::directorEnabled() const {
    return mode == MODE_CLUB && !opts[OPT_PLAY_ONLY] && !euroOnly && !life.asPlayer && g_world.validTeam(userTeam) &&
           manager.managerMode && !manager.sacked && (!sporting.active || sporting.attached);
}

// Stricter than directorEnabled: the club must also have a director, and directorSync must have
// filled in his profile.
bool directorAvailable(const Career& career) {
    return career.directorEnabled() && career.director.profile.name[0] != 0;
}

// Brings the director's state up to date and can be called repeatedly: the yearly steps run only
// when their stored year differs. Ageing must come before followStaff, which clears the contracts
// of members who just left, and followDirector comes last so that it sees the final staff list.
void Career::directorSync() {
    if (!directorEnabled()) return;
    DirectorState& d = director;
    // Nothing is carried over from one club to another. The random state restarts from the club's
    // name, so the same club always begins with the same stream.
    if (d.club != userTeam) {
        d = DirectorState{};
        d.club = userTeam;
        d.rngState = (uint64_t)(hashStr(g_world.teams[userTeam].name) ^ (uint32_t)DIRECTOR_RNG_SALT);
    }
    if (d.budgetYear != year) setUpFinances(*this, d);
    // A staffYear of 0 means that no season has been recorded yet, so there is no gap to count
    // down.
    if (d.staffYear != 0 && d.staffYear < year) ageStaff(*this, d);
    d.staffYear = year;
    followStaff(*this, d);
    followDirector(*this, d);
}

// Gives every contract of the role a full new term. The profile holds its own copy of the
// director's years, which followDirector leaves alone while name and level stay the same, so it is
// set here too.
void Career::directorRenewStaff(int role) {
    for (DirectorStaffContract& c : director.staffContracts)
        if (c.role == role) c.yearsLeft = RENEWAL_SEASONS;
    if (role == STAFF_DIRECTOR && director.profile.name[0]) director.profile.contractYears = RENEWAL_SEASONS;
}

// Tests a deal without booking it: neither the cash nor the used envelope changes. The first rule
// broken sets the message, and err is left untouched on success.
bool Career::directorCanSpend(int fee, int wage, std::string& err, int releasedWage) const {
    if (!directorAvailable(*this)) {
        err = "Directeur sportif indisponible.";
        return false;
    }
    const DirectorLimits& l = director.limits;
    // The fee must fit both the cash in hand and the open envelope, as cash can fall below the
    // envelope fixed at the season's start.
    if (fee < 0 || wage < 0 || manager.cash < fee || fee > directorOpenEnvelope(l)) {
        err = "Enveloppe sportive ou budget disponible dépassé.";
        return false;
    }
    if (wage > l.maxWage) {
        err = "Salaire individuel maximum dépassé.";
        return false;
    }
    const bool control = hasDncg();
    int64_t cap = std::min(l.presidentWageCap, l.wageCeiling);
    // The control body's cap can only tighten the limit; 0 or less means that it has set none.
    if (control && manager.dncgWageCap > 0 && manager.dncgWageCap < cap) cap = manager.dncgWageCap;
    // The wage being released is taken off before the comparison. With a cap of 1000, a bill of
    // 900 and staff at 60, a wage of 80 passes when 50 is released (990) but fails otherwise
    // (1040).
    if (wageBill(userTeam) + wage - releasedWage + directorStaffWages(*this) > cap) {
        err = "Plafond annuel des salaires dépassé.";
        return false;
    }
    // Warnings block paid signings only; a deal without a fee still goes through.
    if (control && fee > 0 && manager.dncgWarnings > 0) {
        err = "DNCG : recrutement payant interdit.";
        return false;
    }
    return true;
}

// The user's policy is consulted first, then the player's place in the team. Statuses 0 and 1 or
// the protect flag settle it as protected, 4 and 5 as not protected, even for the captain.
// Statuses 2 and 3 leave the decision to the checks below, as if there were no policy.
bool Career::directorProtected(int playerId) const {
    for (const DirectorPlayerPolicy& p : director.policies) {
        if (p.playerId != playerId) continue;
        if (p.protect == 1 || p.status == 0 || p.status == 1) return true;
        if (p.status == 4 || p.status == 5) return false;
        break;
    }
    if (!g_world.validTeam(userTeam)) return false;
    const Team& club = g_world.teams[userTeam];
    // An id of 0 marks an empty armband post, so it must not match a player.
    if (playerId != 0 && (club.captainId == playerId || club.viceCaptainId == playerId)) return true;
    const std::vector<int> eleven = g_world.pickEleven(userTeam, club.formation, CareerRules);
    // The selection holds squad indexes, not player ids, and an entry outside the squad is
    // skipped.
    for (int index : eleven)
        if (index >= 0 && index < (int)club.squad.size() && club.squad[index].id == playerId) return true;
    return false;
}

void Career::directorPolicy(int playerId, int status, bool protect) {
    int squadIndex = -1;
    // Only players currently in the user's squad can receive a policy; other ids are ignored.
    if (!g_world.validTeam(userTeam) || g_world.findPlayer(playerId, &squadIndex) != userTeam) return;
    status = std::clamp(status, 0, DIRECTOR_STATUSES - 1);
    // Updating in place keeps one entry per player, which directorProtected relies on because it
    // stops at the first match.
    for (DirectorPlayerPolicy& p : director.policies)
        if (p.playerId == playerId) {
            p.status = status;
            p.protect = protect ? 1 : 0;
            return;
        }
    DirectorPlayerPolicy p;
    p.playerId = playerId;
    p.status = status;
    p.protect = protect ? 1 : 0;
    director.policies.push_back(p);
}
