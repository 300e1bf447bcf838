// The steps the season drives in a sporting-director career: the head coach
// before each match, the result hook, the monthly step, the season review and
// the record of every transfer of the club (see sporting_ops.h).
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "career/career.h"
#include "club/contracts.h"
#include "club/extensions/director.h"
#include "club/extensions/sporting_ops.h"
#include "club/manager.h"
#include "club/money.h"
#include "competition/competition.h"
#include "world/positions.h"
#include "world/roles.h"
#include "world/text.h"
#include "world/world.h"

namespace {

// These indexes select entries of the profile's skills and must stay below SPORTING_SKILLS, since
// sportingLearn silently ignores others.
constexpr int ANALYSIS = 9;
constexpr int YOUTH_SCOUTING = 8;
constexpr int VISION = 14;
constexpr int RECRUITMENT = 0;
constexpr int NEGOTIATION = 1;
constexpr int SELLING = 2;
// Added to the year when an expired coach is replaced, so the interim comes from a different seed
// than the candidate created for the current year.
constexpr int INTERIM_SEED = 17;
constexpr int MAX_LEVEL_FOR_COACH = 3;
constexpr int REQUEST_PRIORITY = 40;
constexpr int FAMILIAR = 64;
constexpr int CUP_KIND_REPORTED = 3;

SportingCoach* coachOf(SportingCareer& s, int club) {
    for (SportingCoach& c : s.coaches)
        if (c.club == club) return &c;
    return nullptr;
}

// Strength is truncated, then one level is given per 22 points: 21 gives 1, 66 gives 3, and 110 or
// more gives 5. The first test is needed because the division alone would give 0 below 22.
int coachLevel(const Team& team) {
    const int strength = (int)team.strength;
    return strength < 22 ? 1 : std::min(strength / 22, 5);
}

// The coach's tactics on the club's team.
void applyTactics(Team& team, const SportingCoach& coach) {
    team.formation = std::clamp(coach.formation, 0, 6);
    // The saved eleven was chosen for the previous formation, so it is dropped here; pickEleven
    // fills it again for the user's club.
    team.savedEleven.clear();
    team.tempo = (uint8_t)std::clamp(coach.approach, 0, 2);
    team.width = coach.approach == 2 ? 2 : 1;
    team.mentality = coach.approach == 2 ? 3 : 2;
    team.pressing = coach.discipline > 65 ? 2 : 1;
    team.tacticsSet = true;
    // Approach 0 uses variant 0 and the others variant 1. The same variant goes into the team's
    // model and each slot's default, so the two agree.
    const int variant = coach.approach != 0 ? 1 : 0;
    team.tacticModel = (uint8_t)variant;
    for (int slot = 0; slot < 11; ++slot)
        team.slotTactics[slot] = defaultSlotTactic(slotPosition(team.formation, slot), variant, slot);
}

// The coach's eleven for the user's club, with young players brought in by a
// coach who trusts them under a director who wants them.
void pickEleven(Career& career, int club, const SportingCoach& coach) {
    Team& team = g_world.teams[club];
    // The lineup holds indexes into the squad, one per slot, and an entry can be out of range,
    // which is why each use below checks it first.
    std::vector<int> lineup = g_world.pickLineup(club, team.formation, CareerRules);
    lineup.resize(std::min<size_t>(lineup.size(), 11));
    if (coach.youth > 70 && career.sporting.policy.youthPriority > 50) {
        // Slot 0 is skipped, so the first entry of the lineup is never replaced by this rule.
        for (int slot = 1; slot < (int)lineup.size(); ++slot) {
            const int holder = lineup[slot];
            if (holder < 0 || holder >= (int)team.squad.size()) continue;
            const int position = slotPosition(team.formation, slot);
            // A youngster may be up to four points weaker than the player he replaces: against a
            // holder rated 70, he needs 66. He must also be 21 or younger, available and familiar
            // with the position.
            const int floor = team.squad[holder].overall() - 4;
            for (int i = 0; i < (int)team.squad.size(); ++i) {
                if (std::find(lineup.begin(), lineup.end(), i) != lineup.end()) continue;
                const Player& p = team.squad[i];
                if (p.age > 21 || p.suspension > 0 || p.injury > 0) continue;
                if (positionFamiliarity(p, position) <= FAMILIAR || p.overall() < floor) continue;
                // The first player in squad order who qualifies is taken, not the best one. The
                // lineup changes immediately, so the search above cannot use him again in a later
                // slot.
                lineup[slot] = i;
                break;
            }
        }
    }
    // Player ids are stored instead of squad indexes, so the choice still names the same players
    // if the squad's order changes.
    team.savedEleven.clear();
    for (int index : lineup)
        if (index >= 0 && index < (int)team.squad.size()) team.savedEleven.push_back((int32_t)team.squad[index].id);
}

// Rank of the user's club in its league and the table's size; 99 and 1 when
// it plays in none.
void leagueRank(const Career& career, int& rank, int& size) {
    // These defaults make every league target fail when no table is found, since rank 99 is beyond
    // each limit computed for a size of 1.
    rank = 99;
    size = 1;
    int pyramid = -1, pool = -1, group = -1;
    if (career.tierOfTeam(career.userTeam, &pyramid, &pool, &group) < 0 || pyramid < 0 || pool < 0 || group < 0)
        return;
    const Pool& p = career.pyramids[pyramid].pools[pool];
    if (group >= (int)p.leagueComps.size()) return;
    const int comp = p.leagueComps[group];
    if (comp < 0 || comp >= (int)career.season.competitions.size()) return;
    const std::vector<Standing> table = career.season.competitions[comp].table(0, 0);
    size = (int)table.size();
    for (int i = 0; i < (int)table.size(); ++i)
        if (table[i].team == career.userTeam) {
            rank = i + 1;
            break;
        }
}

}  // namespace

bool sportingTargetMet(int target, int rank, int size) {
    switch (target) {
        // In a table of 18 the last safe rank is 16. Treating smaller tables as three clubs keeps
        // the limit at 1 or more.
        case 0: return rank <= std::max(size, 3) - 2;
        case 1: return rank <= std::max(size / 2, 1);
        case 2: return rank <= 3;
        default: return rank == 1;
    }
}

// Gives the club a coach if it needs one, settles his contract for the year and applies his
// tactics. It can be called repeatedly: the start, each tick and each match of the user's club do
// so. Only for the club where the director holds a post does it go on to training, the manager's
// name and the eleven.
void Career::sportingPrepare(int club) {
    SportingCareer& s = sporting;
    if (!s.active || !g_world.validTeam(club)) return;
    Team& team = g_world.teams[club];
    if (team.kind != 1 || team.freeAgentPool) return;
    SportingCoach* coach = coachOf(s, club);
    if (!coach) {
        // Another club gets a new coach only if its level is 3 or less and it shares the user's
        // club's nation. The rest keep their own tactics, unless a coach is already recorded for
        // them.
        if (club != userTeam) {
            if (!g_world.validTeam(userTeam) || teamLevel(club) > MAX_LEVEL_FOR_COACH ||
                team.nation != g_world.teams[userTeam].nation)
                return;
        }
        SportingCoach made = sportingCoachCandidate(club, coachLevel(team), year);
        made.contractYear = year;
        s.coaches.push_back(made);
        // The push_back may have moved the vector's storage, so the pointer is taken from it
        // afterwards.
        coach = &s.coaches.back();
    }
    // contractYear marks the year up to which seasons have been deducted, so repeated calls in one
    // year deduct once. A two-season deal signed in year 1 has one season left in year 2 and runs
    // out in year 3.
    if (coach->contractYear < year) {
        coach->contractSeasons -= year - coach->contractYear;
        coach->contractYear = year;
        if (coach->contractSeasons <= 0) {
            if (club == userTeam && s.attached)
                sportingJournal(*this, 2, "Contrat du coach arrivé à échéance : coach intérimaire nommé.");
            // The interim overwrites the old coach in place, so the club keeps a single entry. He
            // arrives with the candidate's usual two seasons, counted from this year.
            coach = coachOf(s, club);
            *coach = sportingCoachCandidate(club, coachLevel(team), year + INTERIM_SEED);
            coach->contractYear = year;
        }
    }
    applyTactics(team, *coach);
    // Clubs other than the director's stop here, as does the loaded club while he has no post.
    if (club != userTeam || !s.attached) return;
    managerName = coach->name;
    supportersOnManagerChange(club, managerName);
    manager.trainingFocus = coach->approach == 0 ? 2 : coach->approach == 1 ? 0 : 4;
    manager.trainingIntensity = coach->discipline > 70 ? 2 : 1;
    manager.assistantTraining = 0;
    // Comes after applyTactics, which sets the formation that the eleven is picked for and clears
    // the saved one.
    pickEleven(*this, club, *coach);
}

void Career::sportingMatch(int competition, int match) {
    SportingCareer& s = sporting;
    if (!s.active || !s.attached) return;
    if (competition < 0 || competition >= (int)season.competitions.size()) return;
    const Competition& comp = season.competitions[competition];
    if (match < 0 || match >= (int)comp.matches.size()) return;
    // Packs year, competition and match into one number, with 20 bits each for the last two. Year
    // 1, competition 2 and match 3 give 2^40 + 2 x 2^20 + 3. A result reported twice is found
    // below and changes nothing the second time; the list is emptied when the tick meets a new
    // year.
    const uint64_t key = ((uint64_t)(uint32_t)year << 40) + ((uint64_t)(uint32_t)competition << 20) + (uint32_t)match;
    if (std::find(s.seenFixtures.begin(), s.seenFixtures.end(), key) != s.seenFixtures.end()) return;
    s.seenFixtures.push_back(key);
    const MatchRes m = comp.matches[match];
    const int kind = comp.kind;
    if (m.home != userTeam && m.away != userTeam) return;
    const bool home = m.home == userTeam;
    const int own = home ? m.homeGoals : m.awayGoals;
    const int other = home ? m.awayGoals : m.homeGoals;
    // A win adds one point, a defeat takes one and a draw leaves confidence alone.
    s.presidentConfidence = std::clamp(s.presidentConfidence + (own > other ? 1 : own < other ? -1 : 0), 0, 100);
    // Ensures the club has a current coach before his compatibility is measured.
    sportingPrepare(userTeam);
    if (const SportingCoach* coach = coachOf(s, userTeam)) {
        const int fit = sportingCompatibility(s, *coach);
        s.coachRelation = std::clamp(s.coachRelation + (fit >= 71 ? 1 : fit < 35 ? -1 : 0), 0, 100);
    }
    const Team& club = g_world.teams[userTeam];
    for (const SportingTrade& t : s.trades) {
        // A departure year of 0 means the player has not been sold since the signing. Each such
        // player with more than four appearances earns the director points at every new match, so
        // one good signing keeps paying.
        if (t.club != userTeam || t.departureYear != 0) continue;
        const auto p = std::find_if(club.squad.begin(), club.squad.end(),
                                    [&](const Player& q) { return (int32_t)q.id == t.playerId; });
        if (p != club.squad.end() && p->apps > 4) sportingLearn(*this, ANALYSIS, 2);
    }
    if (m.decisive || kind == CUP_KIND_REPORTED)
        sportingJournal(*this, 1,
                        "Rapport du coach : " + std::to_string(own) + " - " + std::to_string(other) +
                            ". Confiance président " + std::to_string(s.presidentConfidence) + " %.");
}

// Drives the monthly life of the post. Coach preparation and directorSync run on every call, while
// everything after the month check runs once per month. Without a post, only the job offers are
// refreshed.
void Career::sportingTick() {
    SportingCareer& s = sporting;
    if (!s.active) return;
    if (!s.attached) {
        sportingJobs(*this);
        return;
    }
    sportingPrepare(userTeam);
    directorSync();
    const int m = sportingMonthIndex(season.date);
    if (s.lastTickYear == year && s.lastTickMonth == m) return;
    // At a new year the budgets are worked out again from current cash, so unspent transfer money
    // is not carried over. The wage reference restarts too, and any deal the president had
    // approved lapses.
    if (s.lastTickYear != year) {
        s.seenFixtures.clear();
        const int64_t cash = std::max<int64_t>(manager.cash, 0);
        s.transferBudget = (20 + std::min(12 * s.power, 40)) * cash / 100;
        s.scoutingBudget = cash / 50;
        s.youthBudget = s.policy.youthBudgetShare * cash / 100;
        s.wageBillReference = wageBill(userTeam);
        s.approvedPlayer = s.approvedFee = s.approvedWage = 0;
    }
    // The month is marked before the work below, so calling the tick again in the same month
    // charges no second wage.
    s.lastTickYear = year;
    s.lastTickMonth = m;
    const SportingCoach* coach = coachOf(s, userTeam);
    if (coach) manager.cash -= coach->wage / 11;
    // Cash is read after the coach's wage has been paid, so that payment alone can turn the
    // month's gain of 1 into a loss of 5.
    const int c = std::clamp(s.presidentConfidence + (manager.cash < 0 ? -5 : 1), 0, 100);
    s.presidentConfidence = c;
    if (coach) {
        const int fit = sportingCompatibility(s, *coach);
        s.coachRelation = std::clamp(s.coachRelation + (fit >= 71 ? 2 : fit >= 40 ? 0 : -3), 0, 100);
    }
    // Power moves one step a month at most, between 0 and 3. From 30 to 75 confidence it stays as
    // it is.
    if (c >= 76) s.power = std::min(s.power + 1, 3);
    if (c <= 29) s.power = std::max(s.power - 1, 0);
    if (m == 0 || m == 5 || c <= 24)
        sportingJournal(*this, 0,
                        std::string("Réunion président : objectif ") + sportingObjective(s.objective) + ", pouvoir " +
                            sportingPower(s.power) + " ; budget sportif " + money(s.transferBudget) + ".");
    if (manager.cash < 0 || wageBill(userTeam) > director.limits.wageCeiling)
        sportingJournal(*this, 3, "Alerte financière : budget négatif ou masse salariale excessive. Recrutement restreint.");
    // At most one new request is recorded a month. If the first need's priority is 40 or less,
    // nothing is stamped, so the earlier request stays and sportingTransfer can still satisfy it.
    if (!(s.coachRequestMonth == m && s.coachRequestYear == year)) {
        directorAnalyse(false);
        if (!director.needs.empty() && director.needs.front().priority > REQUEST_PRIORITY) {
            s.coachRequestPosition = director.needs.front().position;
            s.coachRequestStatus = 0;
            s.coachRequestMonth = m;
            s.coachRequestYear = year;
            sportingJournal(*this, 2,
                            std::string("Le coach demande un ") + detailedPositionWords(s.coachRequestPosition) +
                                ". Accepter, refuser, reporter ou proposer une alternative.");
        }
    }
    // Checked last, since the steps above assume the post is still held. Confidence 5 is enough
    // alone; confidence 24 also ends it when the coach relation is 5 or less, but not at 6.
    if (s.presidentConfidence < 6 || (s.presidentConfidence < 25 && s.coachRelation < 6))
        sportingLeave(*this, 0, "Licenciement : confiance du président perdue après les résultats / finances / conflits.");
}

void Career::sportingSeasonEnd() {
    SportingCareer& s = sporting;
    // Storing the coming year makes a second call in the same season do nothing. sportingAttach
    // stores the current year instead, so a post taken during the season still gets its review.
    if (!s.active || s.lastReviewYear == year + 1) return;
    s.lastReviewYear = year + 1;
    // Age and experience advance even without a post; the rest of the review needs one.
    ++s.profile.age;
    ++s.profile.experience;
    if (!s.attached || !g_world.validTeam(userTeam)) return;

    int rank = 99, size = 1;
    leagueRank(*this, rank, size);
    const Team& club = g_world.teams[userTeam];
    int youngRegulars = 0;
    // Counts squad players under 22 with at least five appearances, each true comparison adding
    // one. The count serves objective 6, the post's history and the scouting points.
    for (const Player& p : club.squad) youngRegulars += p.apps > 4 && p.age < 22;
    bool met = false;
    // Objectives 0 to 3 depend on the league rank, 4 on cash, 5 on wages not exceeding the
    // reference taken at the start of the post or year, and 6 on two young regulars. Any other
    // value is judged on the local policy.
    switch (s.objective) {
        case 0:
        case 1:
        case 2:
        case 3: met = sportingTargetMet(s.objective, rank, size); break;
        case 4: met = manager.cash >= 0; break;
        case 5: met = wageBill(userTeam) <= s.wageBillReference; break;
        case 6: met = youngRegulars >= 2; break;
        default: met = s.policy.localPriority > 59; break;
    }
    // The changes are summed before clamping: a met objective with negative cash takes 50 to 50 +
    // 8 - 10 = 48.
    s.presidentConfidence =
        std::clamp(s.presidentConfidence + (met ? 8 : -12) - (manager.cash < 0 ? 10 : 0), 0, 100);
    s.profile.reputation = std::clamp(s.profile.reputation + (met ? 3 : -2), 0, 99);

    int titles = 0;
    for (const Competition& comp : season.competitions) titles += comp.winner == userTeam;
    for (SportingHistory& post : s.history) {
        if (post.club != userTeam || post.endYear != 0) continue;
        ++post.seasons;
        post.titles += titles;
        post.youngPlayers += youngRegulars;
    }
    // Each player signed and not yet sold adds one season's wage to his record.
    for (SportingTrade& t : s.trades)
        if (t.club == userTeam && t.departureYear == 0) t.wagesPaid += t.wage;
    // Capping at 97 before adding 2 keeps knowledge at 99 or below.
    for (SportingNetwork& n : s.network) n.knowledge = std::min(n.knowledge, 97) + 2;
    sportingLearn(*this, VISION, met ? 50 : 15);
    sportingLearn(*this, YOUTH_SCOUTING, 10 * youngRegulars);
    sportingJournal(*this, 4,
                    std::string(met ? "Objectif atteint. " : "Objectif manqué. ") + "Place " + std::to_string(rank) +
                        " ; confiance " + std::to_string(s.presidentConfidence) +
                        " ; bilan des finances et des jeunes enregistré.");

    const int elapsed = year - s.projectStartYear;
    // The project is judged at its first, third and fifth season. Halving the elapsed years 0, 2
    // and 4 gives the target indexes 0, 1 and 2.
    if (s.projectApproved && (elapsed == 0 || elapsed == 2 || elapsed == 4)) {
        const bool done = sportingTargetMet(s.projectTargets[elapsed / 2], rank, size);
        s.presidentConfidence = std::clamp(s.presidentConfidence + (done ? 3 : -4), 0, 100);
        sportingJournal(*this, 4,
                        "Bilan du projet à " + std::to_string(elapsed + 1) +
                            " saisons : " + (done ? "objectif atteint." : "objectif manqué."));
    }

    // The count before deduction decides, so a three-season contract ends at the third review,
    // when left is 1. A departure set for the end of the season goes first, then the end of the
    // contract, and only a director still in post after those is judged on confidence.
    const int left = s.contractSeasons;
    s.contractSeasons = left - 1;
    if (s.leaveScheduled == 1 || (s.leaveScheduled >= 2 && left < 2))
        sportingLeave(*this, 0, "Départ programmé.");
    else if (s.leaveScheduled == 0 && left < 2)
        sportingLeave(*this, 0, "Votre contrat est terminé. Recherche d'un nouveau mandat.");
    else if (s.presidentConfidence <= 15)
        sportingLeave(*this, 0, "Licenciement à l'issue du bilan sportif et financier.");
}

void Career::sportingTransfer(const Player& player, int fromClub, int toClub, int fee) {
    SportingCareer& s = sporting;
    if (!s.active || !s.attached) return;
    // A move of a player who is on loan to or from the user's club is not a purchase or sale, so
    // it touches no budget, record or skill.
    for (const Loan& loan : loans)
        if (loan.playerId == (int32_t)player.id && (loan.lenderClub == userTeam || loan.borrowerClub == userTeam))
            return;
    if (toClub == userTeam) {
        SportingTrade t;
        t.playerId = (int32_t)player.id;
        t.club = userTeam;
        t.arrivalYear = year;
        t.fee = fee;
        t.wage = playerWage(player);
        const std::string_view name = utf8Cut(player.name, sizeof t.playerName - 1);
        std::copy(name.begin(), name.end(), t.playerName);
        s.trades.push_back(t);
        // A fee above the remaining budget empties it without making it negative.
        s.transferBudget = std::max<int64_t>(s.transferBudget - fee, 0);
        for (SportingHistory& post : s.history)
            if (post.club == userTeam && post.endYear == 0) {
                post.spent += fee;
                post.youngPlayers += player.age < 22;
            }
        sportingLearn(*this, RECRUITMENT, 25);
        sportingLearn(*this, NEGOTIATION, 20);
        // Limiting to 98 before adding 1 holds reputation at 99. The other gains and losses in
        // this function use the same pattern to stay in range.
        s.profile.reputation = std::min(s.profile.reputation, 98) + 1;
        // A signing familiar enough with the position the coach asked for marks his request with
        // status 4 and improves the relation by 5. A negative position means no request was made.
        if (s.coachRequestPosition >= 0 && positionFamiliarity(player, s.coachRequestPosition) > FAMILIAR) {
            s.coachRequestStatus = 4;
            s.coachRelation = std::min(s.coachRelation, 95) + 5;
        }
        const int agency = (int)((int32_t)player.id % 24);
        for (SportingAgent& a : s.agents)
            if (a.agentId == agency) a.relation = std::min(a.relation, 97) + 3;
        // The president's approval covers one deal, so any completed signing uses it up.
        s.approvedPlayer = s.approvedFee = s.approvedWage = 0;
        return;
    }
    if (fromClub != userTeam || toClub == userTeam) return;
    // Closes the first open record of this player. If the club signs him again later, that
    // purchase has its own record, and the closed one keeps its sale fee.
    for (SportingTrade& t : s.trades)
        if (t.playerId == (int32_t)player.id && t.club == userTeam && t.departureYear == 0) {
            t.departureYear = year;
            t.saleFee = fee;
            break;
        }
    for (SportingHistory& post : s.history)
        if (post.club == userTeam && post.endYear == 0) post.received += fee;
    // A sale returns 60 percent to the transfer budget: a fee of 1,000,000 adds 600,000. Widening
    // before the multiplication prevents overflow on large fees.
    s.transferBudget += (int64_t)fee * 60 / 100;
    sportingLearn(*this, SELLING, 30);
    // Selling a player with eleven or more appearances costs four points with the coach, stopping
    // at zero.
    if (player.apps >= 11) s.coachRelation = std::max(s.coachRelation, 4) - 4;
}
