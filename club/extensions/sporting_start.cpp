// The sporting-director career's start, posts, job offers, skills, head
// coaches and journal (see sporting_ops.h).
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "career/career.h"
#include "club/extensions/museum.h"
#include "club/extensions/sporting_ops.h"
#include "club/manager.h"
#include "club/staff.h"
#include "world/economy.h"
#include "world/rng.h"
#include "world/text.h"
#include "world/world.h"

namespace {

// Learning counters are stored as uint16_t, whose top value is 65,535, so this cap keeps the
// narrowing cast in sportingLearn from wrapping.
constexpr int MAX_LEARNING = 65000;
constexpr int TOP_SKILL = 99;
constexpr int JOURNAL_TEXT = 219;
constexpr int MUSEUM_TEXT = 179;
constexpr int STAFF_NAME = 31;
constexpr int AGENCIES = 24;
constexpr int DEEP_TIER = 7;   // the start without a club picks a tier deeper than this
constexpr int DIPLOMACY = 13;
constexpr int COACH_SKILL = 12;
constexpr uint64_t COACH_SALT = 31337;
constexpr int STAFF_DIRECTOR_LEVEL = 3;
// A delegation level written into director.delegation, not a skill index like the constant of the
// same name in the season steps.
constexpr uint8_t NEGOTIATION = 2;
constexpr int DELEGATED_DOMAINS[] = {2, 3, 4, 8, 11};
constexpr int PROFESSIONAL = 0;
constexpr int AMATEUR = 2;
constexpr int BEGINNER = 0;

template <size_t N>
void putText(char (&dst)[N], const std::string& text, size_t maxBytes) {
    // The cut never exceeds N - 1 bytes, and the memset clears the whole buffer first, so the
    // copied text is followed by at least one zero byte and nothing of a longer earlier text
    // survives.
    const std::string_view cut = utf8Cut(text, std::min(maxBytes, N - 1));
    std::memset(dst, 0, N);
    std::memcpy(dst, cut.data(), cut.size());
}

// rfind with position 0 only tests the start of the key, so the last condition rejects keys that
// begin with "F:" and not those that merely contain it.
bool seniorPyramid(const Pyramid& p) {
    return p.key != "U19" && p.key != "U17" && p.key != "U15" && p.key.rfind("F:", 0) != 0;
}

// The club a start without a club chosen goes to: the first club of a French
// division deeper than the eighth's level, else the first club of the world.
int deepFrenchClub() {
    for (const Pyramid& p : g_basePyramids) {
        if (p.key != "FRA" || p.region >= 0) continue;
        // Pools are tried in stored order and the first one that fits wins, which makes the choice
        // repeatable for the same base data. An empty pool, or one whose first entry is not a
        // valid team, is passed over.
        for (const Pool& pool : p.pools)
            if (pool.tier > DEEP_TIER && !pool.teams.empty() && g_world.validTeam(pool.teams[0])) return pool.teams[0];
        break;
    }
    return g_world.firstClub;
}

// Translates the board's objective into the codes sportingTargetMet reads, where 3 is first place,
// 2 the top three, 1 the upper half and 0 survival. Two board objectives share code 2, so the
// mapping can't be reversed. Codes above 3, which the season review also handles, never come from
// here.
int objectiveOf(int boardObjective) {
    switch (boardObjective) {
        case 0: return 3;   // title
        case 1: return 2;   // promotion
        case 2: return 2;   // top of the table
        case 3: return 1;   // mid-table
        default: return 0;  // survival
    }
}

// Percentage of the cash a director may spend on transfers: 20, 32, 44 and 56 for powers 0 to 3.
// The cap of 40 on the added part only bites above power 3. sportingTick repeats this formula at
// each new year, so both must change together.
int budgetShareOf(int power) { return 20 + std::min(12 * power, 40); }

// Returns null when the club has no coach yet. The pointer goes into the coaches vector, so a
// push_back there can leave it dangling.
SportingCoach* coachOf(SportingCareer& s, int club) {
    for (SportingCoach& c : s.coaches)
        if (c.club == club) return &c;
    return nullptr;
}

}  // namespace

// Date 10 gives 10 / 4.2 = 2.38, so month 2.
int sportingMonthIndex(double date) { return (int)(date / 4.2); }

int sportingMonthStamp(const Career& career) {
    return career.year * 12 + sportingMonthIndex(career.season.date);
}

void sportingJournal(Career& career, int kind, const std::string& text) {
    SportingCareer& s = career.sporting;
    SportingMeeting entry;
    entry.year = career.year;
    entry.month = sportingMonthIndex(career.season.date);
    entry.kind = kind;
    // Only the stored entry is shortened; the news line below carries the full text.
    putText(entry.text, text, JOURNAL_TEXT);
    s.journal.push_back(entry);
    if ((int)s.journal.size() > SPORTING_MAX_JOURNAL) s.journal.erase(s.journal.begin());
    career.season.news.push_back("[Direction sportive] " + text);
    if (kind == 1 || !s.attached || !g_world.validTeam(career.userTeam)) return;
    career.museumState(career.userTeam);
    const auto museum = career.museums.find(career.userTeam);
    if (museum == career.museums.end()) return;
    museumAddEvent(museum->second, career.year, career.season.date, MUSEUM_DIRECTION,
                   utf8Cut("Direction sportive : " + text, MUSEUM_TEXT));
}

void sportingLearn(Career& career, int skill, int points) {
    SportingCareer& s = career.sporting;
    if (skill < 0 || skill >= SPORTING_SKILLS || !s.active) return;
    SportingProfile& p = s.profile;
    // With 80 points banked, a gain of 50 makes 130: the loop takes 100 for one skill point and
    // leaves 30. At skill 99 the loop no longer runs and the points stay in the counter. The lower
    // clamp keeps a negative gain from taking the counter below zero.
    int counter = std::clamp(p.learning[skill] + points, 0, MAX_LEARNING);
    while (counter >= 100 && p.skills[skill] < TOP_SKILL) {
        counter -= 100;
        ++p.skills[skill];
    }
    p.learning[skill] = (uint16_t)counter;
}

// Starts from 80 for a shared philosophy or 55 otherwise, takes off a third of the gap in youth
// emphasis, then adds up to about a dozen points for the director's coaching skill and the coach's
// adaptation. Same philosophy, youth 50 against 85, skill 40 and adaptation 50 give 80 - 11 + 6 =
// 75. The match and monthly steps raise the coach relation from 71 upwards.
int sportingCompatibility(const SportingCareer& career, const SportingCoach& coach) {
    const SportingProfile& p = career.profile;
    int base = coach.philosophy == p.philosophy ? 80 : 55;
    base -= std::abs(career.policy.youthPriority - coach.youth) / 3;
    if ((p.philosophy == 0 || p.philosophy == 9) && coach.philosophy == 1) base -= 20;
    base += (p.skills[COACH_SKILL] + coach.adaptation) / 15;
    return std::clamp(base, 0, 100);
}

SportingCoach sportingCoachCandidate(int club, int level, int index) {
    SportingCoach c;
    if (!g_world.validTeam(club)) return c;
    const Team& team = g_world.teams[club];
    // The seed depends only on the team's name and the index, so no state has to be saved to show
    // the same candidate again. Another index gives another candidate for the same club.
    const uint64_t seed = (uint64_t)hashStr(team.name) ^ ((uint64_t)(int64_t)index * COACH_SALT);
    Rng rng(seed);
    // The draws from rng form one sequence that starts inside makeStaff. Adding, removing or
    // reordering a draw changes every value after it, and so the coaches that existing arguments
    // produce.
    const StaffMember m = makeStaff(STAFF_ASSISTANT, std::clamp(level, 1, 5), team.status, rng);
    putText(c.name, m.name, sizeof c.name - 1);
    c.age = m.age;
    c.wage = m.wage;
    // Level 3 gives 51 plus a draw of 0 to 10, minus 5, so 46 to 56. The raw level is used here,
    // unlike in makeStaff's argument, and the final clamp bounds the result.
    c.reputation = std::clamp(17 * level + (int)(rng.next() % 11) - 5, 5, 95);
    c.philosophy = (int)(rng.next() % 12);
    c.formation = (int)(rng.next() % 7);
    c.approach = (int)(rng.next() % 3);
    // Philosophies 0 and 9 fix the value at 85 and make no draw, so the traits below come from
    // earlier numbers in the sequence than they do for other coaches. The rest get 20 to 70.
    c.youth = c.philosophy == 0 || c.philosophy == 9 ? 85 : (int)(rng.next() % 51) + 20;
    c.discipline = (int)(rng.next() % 61) + 30;
    c.adaptation = (int)(rng.next() % 61) + 30;
    c.dressingRoom = (int)(rng.next() % 61) + 30;
    c.demand = (int)(rng.next() % 61) + 30;
    c.club = club;
    c.contractSeasons = 2;
    c.contractYear = 0;
    return c;
}

void Career::sportingStart(int club, int startYear, const SportingProfile& profile) {
    // Remembered before club is replaced by the fallback, because the branch below must still know
    // that the player chose none.
    const bool noClub = club < 0 || !g_world.validTeam(club);
    if (noClub) club = deepFrenchClub();
    opts[OPT_LEAGUE_CUP] = 1;
    opts[OPT_AWAY_GOALS] = 1;
    opts[OPT_CUP_EXTRA_TIME] = 1;
    opts[OPT_LEAGUE_PHASE] = 0;
    opts[OPT_PLAY_ONLY] = 0;
    opts[OPT_NO_MANAGER_LIFE] = 0;
    opts[OPT_NO_BRIBES] = 1;
    opts[OPT_UNUSED] = 0;
    newClubCareer(club, startYear);

    SportingCareer& s = sporting;
    // The state is reset after the club career is created, and active is set at once because
    // sportingJobs, sportingPrepare and sportingTick do nothing without it.
    s = SportingCareer{};
    s.active = 1;
    // The club career opened the club's museum with the player's own manager
    // on its bench; a director's club has only the head coaches he works with.
    museumRetakeBench(club);
    s.profile = profile;
    SportingProfile& p = s.profile;
    p.age = std::clamp(p.age, 25, 70);
    p.reputation = std::clamp(p.reputation, 0, 99);
    // Skills that are all zero mean the caller set none, so they are derived. Experience 0 and
    // reputation 30 give 0 + 10 + 25 = 35 for each skill, and the speciality becomes 50. Capping
    // at 80 before adding 15 keeps the speciality at 95 or less. A single non-zero skill leaves
    // the whole set as given.
    if (std::all_of(std::begin(profile.skills), std::end(profile.skills), [](uint8_t v) { return v == 0; })) {
        const int value = std::clamp(profile.experience + profile.reputation / 3 + 25, 10, 85);
        std::fill(std::begin(p.skills), std::end(p.skills), (uint8_t)value);
        uint8_t& special = p.skills[std::clamp(p.speciality, 0, SPORTING_SKILLS - 1)];
        special = (uint8_t)(std::min<int>(special, 80) + 15);
    }
    s.projectStartYear = startYear;
    s.network = {SportingNetwork{p.nation, 50}};
    // The ids 0 to 23 match the player id modulo 24 that sportingTransfer uses to find the agency
    // of a signing. Changing the count means changing that modulo too.
    for (int k = 0; k < AGENCIES; ++k) {
        SportingAgent a;
        a.agentId = k;
        a.reputation = 20 + 3 * k;
        a.relation = 50;
        a.founded = 30 + 2 * k;
        putText(a.name, "Agence sportive " + std::to_string(k + 1), sizeof a.name - 1);
        s.agents.push_back(a);
    }
    // Without a post the career still has a loaded club, but the director controls none and gets
    // the job list instead.
    if (noClub || (p.background == BEGINNER && g_world.teams[club].status == PROFESSIONAL)) {
        s.attached = 0;
        season.controlledTeams.clear();
        // A chosen club that turns a beginner down says so; a start without a
        // chosen club has nobody to ask.
        const std::string status =
            noClub ? std::string("Début de carrière sans club : consultez les emplois.")
                   : g_world.teams[club].name + " ne confie pas sa direction sportive à un débutant : consultez les emplois.";
        putText(s.statusText, status, sizeof s.statusText - 1);
        sportingJobs(*this);
    } else {
        sportingAttach(*this, club);
        sportingAnnouncePost(*this);
    }
    // The list is settled again after both branches, then the club's coach and tactics are
    // prepared. The first tick runs the opening month for a director in post, or refreshes the job
    // list for one without.
    season.controlledTeams.clear();
    if (s.attached) season.controlledTeams.push_back(userTeam);
    sportingPrepare(userTeam);
    sportingTick();
}

void sportingAttach(Career& career, int club) {
    if (!g_world.validTeam(club)) return;
    SportingCareer& s = career.sporting;
    // The old post is left before changeClub, while userTeam still names the old club.
    if (s.attached) sportingLeave(career, 0, "Nouveau poste accepté.");
    if (club != career.userTeam) career.changeClub(club);
    const Team& team = g_world.teams[club];
    ManagerState& m = career.manager;

    s.attached = 1;
    m.sacked = 0;
    m.managerMode = 1;
    m.fullManagerMode = 0;
    m.assistantTraining = 1;
    m.assistantSubs = 1;
    career.life.asPlayer = 0;
    career.season.controlledTeams = {club};

    const SportingProfile& p = s.profile;
    s.contractSeasons = 3;
    s.presidentConfidence = 40 + std::clamp(p.reputation / 5, 0, 25);
    s.coachRelation = 50;
    // Reputation 50 with diplomacy 60 gives (50 + 30) / 30 = 2. An amateur club then limits the
    // result to 1.
    s.power = std::clamp((p.reputation + p.skills[DIPLOMACY] / 2) / 30, 0, 3);
    if (team.status == AMATEUR) s.power = std::min(s.power, 1);
    s.salary = staffWage(1 + std::min(p.reputation / 20, 4), team.status);
    s.wageBillReference = career.wageBill(club);
    // Debt counts as zero cash, so a club in the red starts with zero transfer, scouting and youth
    // budgets rather than negative ones. With cash of 1,000,000 and power 2, transfers get 440,000
    // and scouting 20,000.
    const int64_t cash = std::max<int64_t>(m.cash, 0);
    const int64_t income = m.budget;
    s.transferBudget = budgetShareOf(s.power) * cash / 100;
    s.staffBudget = std::max<int64_t>(income / 10, 10);
    s.scoutingBudget = cash / 50;
    s.youthBudget = s.policy.youthBudgetShare * cash / 100;
    s.incomeTenth = std::max<int64_t>(income, 0) / 10;
    s.lastReviewYear = career.year;
    // No real month is -1, so the next sportingTick runs its monthly step at once. Because
    // lastTickYear is the current year, that step keeps the budgets set here instead of working
    // them out again.
    s.lastTickMonth = -1;
    s.lastTickYear = career.year;
    s.leaveScheduled = 0;
    s.objective = objectiveOf(m.objectiveKind);
    std::memset(s.statusText, 0, sizeof s.statusText);
    s.playerPlans.clear();
    s.partners.clear();
    career.director = DirectorState{};

    StaffMember own;
    putText(own.name, std::string(p.firstName) + " " + p.lastName, STAFF_NAME);
    own.role = STAFF_DIRECTOR;
    own.level = STAFF_DIRECTOR_LEVEL;
    own.wage = s.salary;
    own.age = p.age;
    own.woman = 0;
    // Any previous director is removed before the player is added, so the staff holds one entry
    // with that role.
    std::erase_if(m.staff, [](const StaffMember& member) { return member.role == STAFF_DIRECTOR; });
    m.staff.push_back(own);

    career.directorSync();
    // The limits are written after directorSync, so nothing it sets can replace them here. The fee
    // is capped while still 64-bit, which keeps the conversion to int32_t in range.
    DirectorLimits& limits = career.director.limits;
    limits.budgetShare = budgetShareOf(s.power);
    limits.maxFee = (int32_t)std::min<int64_t>(s.transferBudget, 100000000);
    for (int domain : DELEGATED_DOMAINS) career.director.delegation[domain] = NEGOTIATION;

    // A coach already recorded for the club stays. This must come before sportingPrepare, which
    // would otherwise create one at a level taken from the team's strength.
    if (!coachOf(s, club)) {
        SportingCoach coach = sportingCoachCandidate(club, team.status == PROFESSIONAL ? 3 : 1, career.year);
        coach.contractYear = career.year;
        s.coaches.push_back(coach);
    }
    // The entry stays open while its endYear is 0; the season review and the transfer record look
    // for that to find the current post.
    SportingHistory post;
    post.club = club;
    post.startYear = career.year;
    s.history.push_back(post);
    career.sportingPrepare(club);
}

void sportingAnnouncePost(Career& career) {
    const SportingCareer& s = career.sporting;
    if (!s.attached || !g_world.validTeam(career.userTeam)) return;
    sportingJournal(career, 0,
                    "Prise de poste : " + g_world.teams[career.userTeam].name + ". Pouvoir " + sportingPower(s.power) +
                        " ; objectif " + sportingObjective(s.objective) + ".");
}

void sportingJobs(Career& career) {
    SportingCareer& s = career.sporting;
    if (!s.active) return;
    const int stamp = sportingMonthStamp(career);
    // An empty list is rebuilt even within the same month; a filled one is kept.
    if (stamp == s.jobsStamp && !s.jobs.empty()) return;
    s.jobsStamp = stamp;
    s.jobs.clear();

    const SportingProfile& p = s.profile;
    const bool beginner = p.reputation <= 34 && p.background == BEGINNER;
    struct Candidate {
        int score;
        int club;
    };
    std::vector<Candidate> candidates;
    for (const Pyramid& pyramid : career.pyramids) {
        if (!seniorPyramid(pyramid)) continue;
        for (const Pool& pool : pyramid.pools)
            for (int32_t club : pool.teams) {
                if (!g_world.validTeam(club)) continue;
                const Team& t = g_world.teams[club];
                if (t.parent >= 0 || t.category != CAT_SENIOR || t.kind != 1 || t.freeAgentPool) continue;
                if (s.attached && club == career.userTeam) continue;
                const int reputation = teamReputation(club);
                if (reputation > p.reputation + 35) continue;
                if (beginner && t.status == PROFESSIONAL) continue;
                // A lower score is a better match, so clubs of the director's own nation gain 15
                // and others lose 10. At reputation 40, a home club of 60 scores 20 - 15 = 5 and
                // comes before a foreign club of 40, which scores 10.
                const int swing = t.nation == p.nation ? -15 : 10;
                candidates.push_back({std::abs(p.reputation - reputation) + swing, club});
            }
    }
    // Breaking ties on the club index matters because std::sort does not keep the order of equal
    // elements; the same month's data then gives the same offers.
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        return a.score != b.score ? a.score < b.score : a.club < b.club;
    });
    for (const Candidate& c : candidates) {
        if ((int)s.jobs.size() >= SPORTING_MAX_JOBS) break;
        // A club can be listed in more than one pool, so repeats are dropped here and do not use
        // up a place.
        if (std::any_of(s.jobs.begin(), s.jobs.end(), [&](const SportingJob& j) { return j.club == c.club; }))
            continue;
        const Team& t = g_world.teams[c.club];
        SportingJob job;
        job.club = c.club;
        job.salary = staffWage(1 + std::min(p.reputation / 20, 4), t.status);
        job.contractSeasons = 3;
        job.power = std::min(p.reputation / 25, 3);
        // Diplomacy 60 and reputation 40 against a club of 60 give 12 + 40 - 60 + 70 = 62 percent.
        job.chance = std::clamp(p.skills[DIPLOMACY] / 5 + p.reputation - teamReputation(c.club) + 70, 20, 95);
        s.jobs.push_back(job);
    }
}
