// The director's eyes: the squad report (needs per detailed position,
// contract reviews, summary lines), the search for targets in his network and
// the clubs that would take one of the user's players on loan.
//
// Goals: the search visits every team once to build the network, then only
// the squads of the first N network clubs (N from his market or national
// network skill); no other squad is generated.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "career/career.h"
#include "club/extensions/director.h"
#include "club/extensions/director_internal.h"
#include "club/extensions/personality.h"
#include "club/money.h"
#include "platform/localization.h"
#include "world/economy.h"
#include "world/positions.h"
#include "world/roles.h"
#include "world/text.h"
#include "world/world.h"

namespace {

// Skills read here (directorSkillName).
constexpr int SKILL_RECRUITMENT = 0;
constexpr int SKILL_LOANS = 4;
constexpr int SKILL_MARKET = 5;
constexpr int SKILL_NATIONAL = 6;
constexpr int SKILL_INTERNATIONAL = 7;
constexpr int SKILL_YOUTH = 8;
constexpr int SKILL_ANALYSIS = 9;

constexpr int ABLE = 60;            // familiarity of a player able at a position
constexpr int YOUNG_ABLE = 65;      // the same for a player of the club's own sides
// Looser than ABLE, so the search may propose a player who would not yet count as cover in the
// squad report.
constexpr int TARGET_FAMILIARITY = 50;

template <size_t N>
void copyText(char (&dst)[N], const std::string& src) {
    // The whole buffer is cleared first because these structures are saved raw: no bytes of an
    // older text may stay behind the new one. At most N - 1 bytes are copied, which keeps the
    // final zero; a longer text is cut.
    std::memset(dst, 0, N);
    std::memcpy(dst, src.data(), std::min(src.size(), N - 1));
}

bool fit(const Player& p) { return p.injury == 0 && p.suspension == 0; }
bool able(const Player& p, int position) { return positionFamiliarity(p, position) >= ABLE; }

int skill(const DirectorState& d, int index) { return d.profile.skills[index]; }

// Skill 6 for a club of the user club's nation, else skill 7.
int networkSkill(const DirectorState& d, const Team& user, const Team& club) {
    return skill(d, club.nation == user.nation ? SKILL_NATIONAL : SKILL_INTERNATIONAL);
}

// The test on parent >= 0 keeps a user index of -1 from matching every team without a parent.
bool ownSide(const Team& team, int user) { return team.parent == user && team.parent >= 0; }

// A negative district or region never matches, not even another negative one.
bool sameDistrict(const Team& a, const Team& b) { return a.district >= 0 && a.district == b.district; }
bool sameRegion(const Team& a, const Team& b) { return a.region >= 0 && a.region == b.region; }

bool onLoan(const Career& career, int playerId) {
    return std::any_of(career.loans.begin(), career.loans.end(),
                       [playerId](const Loan& loan) { return loan.playerId == playerId; });
}

// One need per position the formation uses or the coach wishes for.
void buildNeeds(Career& career, DirectorState& d) {
    const Team& club = g_world.teams[career.userTeam];
    int slots[NUM_DETAILED_POS] = {};
    // Counts how many of the eleven formation slots fall on each detailed position; this is the
    // number of starters the position needs.
    for (int slot = 0; slot < 11; ++slot) ++slots[teamSlotPosition(career.userTeam, club.formation, slot)];
    std::vector<const Player*> young;
    for (int t = 0; t < (int)g_world.teams.size(); ++t) {
        const Team& side = g_world.teams[t];
        // Only squads already generated are read, so the report never creates one. The pointers
        // gathered in `young` point into the live squads and serve only within this call.
        if (!ownSide(side, career.userTeam) || !side.squadReady) continue;
        for (const Player& p : side.squad)
            if (p.age >= 16 && p.injury <= 4) young.push_back(&p);
    }
    const int k = skill(d, SKILL_ANALYSIS);
    for (int p = 0; p < NUM_DETAILED_POS; ++p) {
        if (slots[p] == 0 && p != d.request.position) continue;
        DirectorNeed need;
        need.position = p;
        // One player more than the starters. Two slots give 3 wanted; a requested position the
        // formation does not use counts as one slot and gives 2.
        need.wanted = std::max(slots[p], 1) + 1;
        int shorts = 0, veterans = 0;
        for (const Player& pl : club.squad) {
            if (!able(pl, p)) continue;
            if (fit(pl)) ++need.available;
            if (pl.contractKind != 2 && contractYears(pl) < 2) ++shorts;
            if (pl.age >= 32) ++veterans;
        }
        for (const Player* pl : young)
            if (positionFamiliarity(*pl, p) >= YOUNG_ABLE) ++need.youngReserves;
        // The tests run from worst to best cover: too few fit starters, then no backup, then
        // enough players but short contracts or veterans. A short contract outranks age when both
        // are present.
        const char* reason;
        if (need.available < slots[p]) {
            need.priority = 120;
            reason = "Poste titulaire insuffisamment couvert";
        } else if (need.available < need.wanted) {
            // Able youngsters make a missing backup less urgent, more so with a better analysis
            // skill: skill 60 gives 75 - 30 = 45, and from 90 upwards the floor of 30 holds.
            // Without them it stays 75.
            need.priority = need.youngReserves > 0 ? std::max(75 - k / 2, 30) : 75;
            reason = "Doublure / rotation nécessaire";
        } else if (shorts == 0 && veterans == 0) {
            // Priority 0 keeps the position in the list but out of the "BESOIN" lines of the
            // report.
            need.priority = 0;
            reason = "Poste déjà couvert";
        } else if (shorts == 0) {
            // With analysis skill 60 this gives 12 + 15 = 27, and the short-contract case below 12
            // + 35 = 47. Both stay under the 75 of a missing backup without youngsters.
            need.priority = k / 5 + 15;
            reason = "Préparer la relève";
        } else {
            need.priority = k / 5 + 35;
            reason = "Contrat court à ce poste";
        }
        // The coach's request beats even an uncovered starting position (120) and so comes first
        // after the sort. The reason text still describes the real cover.
        if (p == d.request.position) need.priority = 140;
        copyText(need.reason, std::string(reason) + fmt(" (%d disponibles, %d jeunes / réserves)", need.available,
                                                         need.youngReserves));
        d.needs.push_back(need);
    }
    // The stable sort leaves equal priorities in order of position.
    std::stable_sort(d.needs.begin(), d.needs.end(),
                     [](const DirectorNeed& a, const DirectorNeed& b) { return a.priority > b.priority; });
}

// A review for every contract of a year or less, borrowed players apart.
void buildContracts(Career& career, DirectorState& d) {
    const Team& club = g_world.teams[career.userTeam];
    // Counted down from 11 and held within 0..11: after 4 processed months 7 remain, after 11 or
    // more none.
    const int monthsLeft = std::max(0, 11 - std::max(0, career.manager.monthsProcessed));
    for (const Player& p : club.squad) {
        if (p.contractKind == 2 || contractYears(p) > 1) continue;
        // The loan must name the user's club as borrower; a player the club has lent out himself
        // is not excluded by this test.
        const bool borrowed = std::any_of(career.loans.begin(), career.loans.end(), [&](const Loan& loan) {
            return loan.playerId == p.id && loan.borrowerClub == career.userTeam;
        });
        if (borrowed) continue;
        DirectorContract review;
        review.playerId = p.id;
        review.monthsLeft = monthsLeft;
        const char* reason;
        // The first matching case decides, so a captain gets 100 even if he is also protected or
        // old. A captainId of 0 means that no captain is set.
        if (club.captainId != 0 && club.captainId == p.id) {
            review.priority = 100;
            reason = "Titulaire / capitaine à sécuriser";
        } else if (career.directorProtected(p.id)) {
            review.priority = 90;
            reason = "Titulaire / capitaine à sécuriser";
        } else if (p.age >= 24) {
            // From 24 on potential no longer counts; only the age of 33 separates a low priority
            // from a normal one.
            review.priority = p.age >= 33 ? 20 : 50;
            reason = p.age >= 33 ? "Joueur vieillissant, priorité faible" : "Fin de contrat à examiner";
        } else if (p.potential >= p.overall() + 5) {
            review.priority = 80;
            reason = "Jeune à potentiel";
        } else {
            review.priority = 50;
            reason = "Fin de contrat à examiner";
        }
        copyText(review.reason, reason);
        d.contracts.push_back(review);
    }
    std::stable_sort(d.contracts.begin(), d.contracts.end(),
                     [](const DirectorContract& a, const DirectorContract& b) { return a.priority > b.priority; });
}

// The clubs the director's network reaches, nearest first (own sides, the
// free pool, local clubs, the nation, abroad), at most `size` of them.
std::vector<int> networkClubs(const Career& career, const DirectorState& d, int size) {
    const int userIndex = career.userTeam;
    const Team& user = g_world.teams[userIndex];
    const bool women = user.category == CAT_WOMEN;
    struct Entry {
        int key, team;
    };
    std::vector<Entry> kept;
    for (int c = 0; c < (int)g_world.teams.size(); ++c) {
        if (c == userIndex) continue;
        const Team& t = g_world.teams[c];
        if (t.kind != 1 || t.category == CAT_YOUTH_CENTRE) continue;
        const bool pool = t.freeAgentPool, own = ownSide(t, userIndex);
        // The free pool passes whatever its category, which is why searchClub checks each player's
        // sex again.
        if (!pool && (t.category == CAT_WOMEN) != women) continue;
        if (t.category != CAT_SENIOR && t.category != CAT_WOMEN && !own) continue;
        const bool nation = t.nation == user.nation;
        // A matching district or region counts only within the user club's nation.
        const bool local = nation && (sameDistrict(t, user) || sameRegion(t, user));
        // The club's status sets the reach. Status 0 goes abroad from international skill 55,
        // status 1 stays in its nation, and the others see only local clubs and their own sides.
        // The free pool is open to all three.
        if (user.status == 0) {
            if (!nation && !pool && skill(d, SKILL_INTERNATIONAL) < 55) continue;
        } else if (user.status == 1) {
            if (!nation && !pool) continue;
        } else {
            if (!pool && !own && !local) continue;
            if (!nation && !pool) continue;
        }
        // Much stronger clubs are left out: at a user strength of 60 a club of 75 is still kept
        // and one of 76 is not. Own sides and the pool are exempt.
        if (!pool && !own && t.strength > user.strength + 15) continue;
        // A smaller key is nearer. The cases are tested in this order, so an own side in the same
        // district gets -100 and not -70.
        const int key = own ? -100 : pool ? -90 : local ? -70 : nation ? -30 : 0;
        kept.push_back({key, c});
    }
    std::stable_sort(kept.begin(), kept.end(), [](const Entry& a, const Entry& b) {
        return a.key != b.key ? a.key < b.key : a.team < b.team;
    });
    std::vector<int> clubs;
    // The cut comes after the sort, so a small network loses its farthest clubs first.
    for (int i = 0; i < (int)kept.size() && i < size; ++i) clubs.push_back(kept[i].team);
    return clubs;
}

// The players of one network club that pass the director's filters, as targets.
void searchClub(Career& career, DirectorState& d, int c, int position) {
    const Team& user = g_world.teams[career.userTeam];
    const Team& t = g_world.teams[c];
    const bool pool = t.freeAgentPool, own = ownSide(t, career.userTeam);
    const bool sporting = career.sporting.active;
    const SportingScouting& mission = career.sporting.scouting;
    // The mission's nation and region bind only other clubs, and a negative value means no
    // restriction. Its age and potential limits below apply to own sides and free agents too.
    if (sporting && !pool && !own) {
        if (mission.missionNation >= 0 && mission.missionNation != t.nation) return;
        if (mission.missionRegion >= 0 && mission.missionRegion != t.region) return;
    }
    const bool women = user.category == CAT_WOMEN;
    const DirectorLimits& l = d.limits;
    const DirectorRequest& q = d.request;
    const int reputation = teamReputation(career.userTeam);
    const int net = networkSkill(d, user, t);
    for (size_t i = 0; i < t.squad.size(); ++i) {
        const Player& p = t.squad[i];
        const int age = p.age, overall = p.overall();
        if (sporting && (age < mission.minAge || age > mission.maxAge || p.potential < mission.minPotential)) continue;
        if (p.female != women) continue;
        // The age must satisfy both the standing limits and the request: 16..34 with a request for
        // 20..28 leaves 20..28.
        if (age < l.minAge || age > l.maxAge || age < q.minAge || age > q.maxAge) continue;
        if (overall < q.minLevel || positionFamiliarity(p, position) < TARGET_FAMILIARITY) continue;
        if (user.status == 2) {
            if (p.contractKind == 0 && overall >= 56 && !own) continue;
            if (pool && p.nation != user.nation) continue;
        }
        // At a club reputation of 60 an outside player of overall 74 is still considered and one
        // of 75 is not. Players of the own sides are exempt.
        if (!own && overall > reputation + 14) continue;
        const bool feeFree = pool || own;
        const int fee = feeFree ? 0 : p.value();
        const int wage = user.status == 2 ? 0 : wageDemand(p, career.userTeam);
        // A loan needs a lender at least 2 points stronger than the player, and only the club's
        // share has to fit the wage limit: 50 per cent of 300 is 150, which passes a limit of 200.
        // The product is taken in 64 bits so that a large wage cannot overflow.
        const bool loanable = !feeFree && t.strength - 2 >= overall && (int64_t)q.loanWageShare * wage / 100 <= l.maxWage;
        // A player too dear to buy stays in the list if he can be borrowed.
        if (!loanable && (fee > l.maxFee || wage > l.maxWage)) continue;
        if (onLoan(career, p.id)) continue;
        DirectorTarget target;
        target.playerId = p.id;
        target.club = c;
        target.age = age;
        target.position = naturalPosition(p);
        target.overall = overall;
        target.potential = p.potential;
        target.fee = fee;
        target.wage = wage;
        target.feeFree = feeFree;
        target.loanable = loanable;
        // When the fee is out of reach the target carries loan figures instead: no fee, and the
        // club's share of the wage.
        if (loanable && fee > l.maxFee) {
            target.fee = 0;
            target.wage = wage * q.loanWageShare / 100;
        }
        // Market skill 60 and network skill 40 give 30 + 10 + 25 = 65. Two skills of 100 would
        // give 100, hence the cap at 99.
        target.knowledge = std::min(skill(d, SKILL_MARKET) / 2 + net / 4 + 25, 99);
        career.personalityScout(p, c, skill(d, SKILL_MARKET), target.knowledge);
        // Equal reputation and overall give 70, and each point of difference moves it by 2. A
        // player 30 points above the club lands on 10, which is also the floor; 13 points below
        // reaches the cap of 95.
        target.interest = reputation - overall < -30 ? 10 : std::min(2 * (reputation - overall) + 70, 95);
        // The score works out fee and wage again from the player, so loan figures set above do not
        // change it.
        target.score = career.directorTargetScore(t.squad[i], c, position);
        const int philosophy = d.profile.philosophy;
        copyText(target.reason, std::string(q.position >= 0 ? "Demande de l'entraîneur : " : "Besoin de l'effectif : ") +
                                    detailedPositionName(position) + " ; " + directorPhilosophyName(philosophy));
        d.targets.push_back(target);
    }
}

// Searches the network for players at the need's position; returns the
// network's size.
int searchTargets(Career& career, DirectorState& d) {
    d.targets.clear();
    const Team& user = g_world.teams[career.userTeam];
    // The request comes first, then the top need, so buildNeeds must have filled and sorted the
    // list. Position 14 is used only when there are no needs at all.
    const int position = d.request.position >= 0 ? d.request.position : !d.needs.empty() ? d.needs[0].position : 14;
    // National skill 60 gives 12 + 12 = 24 clubs at status 2; market skill 60 gives 90 at the
    // others.
    const int size = user.status == 2 ? skill(d, SKILL_NATIONAL) / 5 + 12 : skill(d, SKILL_MARKET) + 30;
    for (int c : networkClubs(career, d, size)) {
        // searchClub reads the squad directly, so it must exist by then. Clubs beyond the
        // network's cut are not generated here.
        g_world.ensureSquad(c);
        searchClub(career, d, c, position);
    }
    std::stable_sort(d.targets.begin(), d.targets.end(),
                     [](const DirectorTarget& a, const DirectorTarget& b) { return a.score > b.score; });
    if ((int)d.targets.size() > DIRECTOR_MAX_TARGETS) d.targets.resize(DIRECTOR_MAX_TARGETS);
    // Recorded even when nobody was found, so an empty search counts as a search.
    d.lastSearch = career.season.date;
    // This is the cap on the network, not the number of clubs visited; the report words it as
    // "réseau limité à".
    return size;
}

}  // namespace

// Synchronises before anything is read, since the state may be replaced by a fresh one for another
// club. Needs and contracts are then rebuilt on each call, while the targets of the last search
// stay unless `search` is set. Without a director it stops before clearing the lists.
void Career::directorAnalyse(bool search) {
    directorSync();
    if (!directorAvailable(*this)) return;
    DirectorState& d = director;
    d.needs.clear();
    d.contracts.clear();
    d.report.clear();
    buildNeeds(*this, d);
    buildContracts(*this, d);

    const Team& club = g_world.teams[userTeam];
    int young = 0, veterans = 0;
    for (const Player& p : club.squad) {
        young += p.age < 24;
        veterans += p.age >= 32;
    }
    d.report.push_back(fmt("EFFECTIF : %d joueurs, %d jeune%s, %d de 32 ans ou plus.", (int)club.squad.size(), young,
                           i18n::plural(young, "", "s"), veterans));
    for (const DirectorNeed& need : d.needs)
        if (need.priority != 0)
            d.report.push_back(std::string("BESOIN ") + detailedPositionName(need.position) + " : " + need.reason);
    if (d.request.position >= 0) {
        int ready = 0;
        for (const Player& p : club.squad) ready += fit(p) && able(p, d.request.position);
        // With three fit and able players the director only voices his disagreement; the request
        // keeps its priority of 140.
        if (ready >= 3)
            d.report.push_back("DÉSACCORD : ce poste compte déjà trois joueurs capables d'y évoluer ; votre demande "
                               "reste prioritaire.");
    }
    const int files = (int)d.contracts.size();
    d.report.push_back(fmt("CONTRATS : %d dossier%s à examiner.", files, i18n::plural(files, "", "s")));
    d.report.push_back("FINANCES : budget " + money(manager.cash) + " ; salaires joueurs + staff " +
                       money(wageBill(userTeam) + directorStaffWages(*this)) + " / an.");
    d.report.push_back("ENVELOPPE DS : " + money(directorOpenEnvelope(d.limits)) + " disponibles.");
    if (!search) return;
    const int network = searchTargets(*this, d);
    const int targets = (int)d.targets.size();
    const char* s = i18n::plural(targets, "", "s");
    d.report.push_back(fmt("RECHERCHE : %d cible%s accessible%s identifiée%s ; réseau limité à %d club%s.", targets, s,
                           s, s, network, i18n::plural(network, "", "s")));
}

// Adds up ability, cost, reputation, network and philosophy, then the sporting policy and the
// personality. The result is a ranking value without fixed bounds, and an invalid club gives 0. It
// changes nothing in the career.
int Career::directorTargetScore(const Player& player, int club, int position) const {
    if (!g_world.validTeam(userTeam) || !g_world.validTeam(club)) return 0;
    const DirectorState& d = director;
    const Team& user = g_world.teams[userTeam];
    const Team& team = g_world.teams[club];
    const bool own = ownSide(team, userTeam);
    const int fam = positionFamiliarity(player, position);
    const int ovr = player.overall(), pot = player.potential, age = player.age;
    const int fee = team.freeAgentPool || own ? 0 : player.value();
    const int wage = user.status == 2 ? 0 : wageDemand(player, userTeam);
    // Raised to at least 1 because both are divisors below and a limit may be 0.
    const int maxFee = std::max(d.limits.maxFee, 1), maxWage = std::max(d.limits.maxWage, 1);
    // Familiarity 80, overall 65, potential 75 and both skills at 50 give 80 + 130 + 20 + 10 =
    // 240. Potential below the overall rating counts as no margin, not as a loss.
    int base = fam + 2 * ovr + fam * skill(d, SKILL_RECRUITMENT) / 200 +
               skill(d, SKILL_YOUTH) * std::max(0, pot - ovr) / 50;
    if (d.request.role >= 0) base += roleAptitude(player, position, d.request.role) / 2;
    const int philosophy = d.request.philosophy >= 0 ? d.request.philosophy : d.profile.philosophy;
    // A fee equal to the limit costs 60 points, and the cost stops at 90, reached at one and a
    // half times the limit. The wage works alike with 40 and 60. The cap is applied in 64 bits,
    // before the value is narrowed to int.
    const int feeCost = (int)std::min<int64_t>((int64_t)fee * 60 / maxFee, 90);
    const int wageCost = (int)std::min<int64_t>((int64_t)wage * 40 / maxWage, 60);
    // A player far above the club's reputation loses up to 40 points; one far below gains at most
    // 25.
    const int rep = std::min(std::max(teamReputation(userTeam) - ovr, -40), 25);
    int score = base - feeCost - wageCost + rep + networkSkill(d, user, team) / 5;
    // Age bonuses turn at a pivot: case 0 is neutral at 25 and adds 35 at 18, case 6 is neutral at
    // 24, and case 1 gains 2 points a year above 22 up to 42.
    switch (philosophy) {
        case 0: score += std::max(0, pot - ovr) + 125 - 5 * age; break;
        case 1: score += ovr + 2 * std::min(age, 42) - 44; break;
        case 2: score += sameDistrict(team, user) ? 55 : sameRegion(team, user) ? 25 : 0; break;
        case 3: score += team.nation == user.nation ? 35 : -35; break;
        case 4: score += player.nation != user.nation ? 35 : 0; break;
        case 5: score += fee == 0 ? 75 : -25; break;
        case 6: score += 3 * std::max(0, pot - ovr) - 4 * age + 96; break;
        case 7: score += own ? 80 : -20; break;
        // The wage counts a second time here and without a cap, so a wage at the limit costs
        // another 80 points.
        case 8: score -= (int)((int64_t)wage * 80 / maxWage); break;
        case 9: score += own ? 100 : age < 21 ? 30 : -20; break;
        case 10:
            for (int p = 0; p < NUM_DETAILED_POS; ++p) score += positionFamiliarity(player, p) >= ABLE ? 12 : 0;
            break;
        // Takes philosophy 11 and any value outside the cases; with no role requested, role 0 is
        // rated.
        default: score += fam + roleAptitude(player, position, std::max(d.request.role, 0)); break;
    }
    if (sporting.active) {
        const SportingPolicy& policy = sporting.policy;
        score -= 2 * std::abs(age - policy.targetAge);
        if (age <= 21) score += policy.youthPriority / 3;
        if (team.nation == user.nation) score += policy.localPriority / 4;
        // The squad is counted only for a player of 31 or more. If it already holds maxOver30
        // players of that age he loses 80 points, but he is not excluded.
        if (age >= 31) {
            int over = 0;
            for (const Player& p : user.squad) over += p.age >= 31;
            if (over >= policy.maxOver30) score -= 80;
        }
        for (const SportingNetwork& n : sporting.network)
            if (n.nation == team.nation) score += n.knowledge / 5;
        score -= (int)((int64_t)wage * policy.wageWeight * 10 / maxWage);
    }
    return score + personalityRecruitScore(*this, player, philosophy);
}

// Collects the clubs that fit the player, ranks them, and returns the first with room in his line.
// It returns -1 if he is not in the user's squad or no club fits.
int Career::directorLoanClub(int playerId) const {
    int at = -1;
    if (!g_world.validTeam(userTeam) || g_world.findPlayer(playerId, &at) != userTeam) return -1;
    const Team& user = g_world.teams[userTeam];
    const Player& player = user.squad[at];
    const int ovr = player.overall();
    const int level = teamLevel(userTeam);
    const int category = player.female ? CAT_WOMEN : CAT_SENIOR;
    struct Entry {
        int key, team;
    };
    std::vector<Entry> candidates;
    for (int c = 0; c < (int)g_world.teams.size(); ++c) {
        if (c == userTeam) continue;
        const Team& t = g_world.teams[c];
        if (t.kind != 1 || t.parent >= 0 || t.freeAgentPool || t.category != category) continue;
        // For a player of overall 60 this admits clubs of strength 44 to 68 in the user's nation.
        if (t.nation != user.nation || t.strength < ovr - 16 || t.strength > ovr + 8) continue;
        const int tier = teamLevel(c);
        // The level number must be the user's own or up to two higher. The upper bound stops at
        // 98, so a user club at 99 or more finds no borrower.
        if (tier < level || tier > std::min(level, 96) + 2) continue;
        if (user.status == 2 && !sameRegion(t, user)) continue;
        if (loansIn(c) >= loanLimitIn(c)) continue;
        // The smallest key wins. A club of strength 64 for a player of 60 starts at 4; the same
        // region and a partnership bring it to 4 - 20 - 30 = -46.
        int key = (int)std::abs(t.strength - ovr);
        if (sameRegion(t, user)) key -= 20;
        if (sporting.active)
            for (const SportingPartner& partner : sporting.partners)
                if (partner.club == c) {
                    key -= 30;
                    // Leaving the loop here grants the partner bonus only once per club.
                    break;
                }
        candidates.push_back({key, c});
    }
    // The team index settles equal keys, so the order is fully determined without a stable sort.
    std::sort(candidates.begin(), candidates.end(), [](const Entry& a, const Entry& b) {
        return a.key != b.key ? a.key < b.key : a.team < b.team;
    });
    // The loan skill sets how many clubs are asked: 11 at skill 0, 41 at 60. This also bounds the
    // squads generated below.
    const int tries = director.profile.skills[SKILL_LOANS] / 2 + 11;
    for (int i = 0; i < (int)candidates.size() && i < tries; ++i) {
        const int c = candidates[i].team;
        g_world.ensureSquad(c);
        const Team& t = g_world.teams[c];
        int better = 0;
        // Two players of the same `pos` who are at least as good would block him, so such a club
        // is passed over. An empty squad accepts him.
        for (const Player& p : t.squad) better += p.pos == player.pos && p.overall() >= ovr;
        if (t.squad.empty() || better < 2) return c;
    }
    return -1;
}
