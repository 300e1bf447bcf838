// Squad ageing. Random draws come from g_rng in a fixed order, so one seed
// gives one turnover.
#include "career/ageing.h"

#include <algorithm>
#include <string>
#include <vector>

#include "career/career.h"
#include "career/news_prefixes.h"
#include "career/save/fixed_text.h"
#include "club/extensions/personality.h"
#include "club/staff.h"
#include "platform/progress.h"
#include "world/rng.h"
#include "world/text.h"
#include "world/world.h"

const ReconversionJob RECONVERSION_JOBS[NUM_RECONVERSION_JOBS] = {
    {"entraîneur des jeunes", STAFF_ACADEMY},            // 0
    {"entraîneur adjoint", STAFF_ASSISTANT},             // 1
    {"recruteur", STAFF_SCOUT},                          // 2
    {"consultant TV", -1},                               // 3
    {"entraîneur d'un club amateur", -1},                // 4
    {"préparateur physique", STAFF_FITNESS},             // 5
    {"dirigeant", -1},                                   // 6
    {"entraîneur des gardiens", STAFF_GOALKEEPING},      // 7
    {"agent de joueurs", -1},                            // 8
    {"directeur sportif", -1},                           // 9
};
static_assert(std::size(RECONVERSION_JOBS) == NUM_RECONVERSION_JOBS);

namespace {

void shiftRatings(Player& p, int delta) {
    auto shift = [delta](uint8_t& rating) { rating = (uint8_t)std::clamp((int)rating + delta, 5, 99); };
    shift(p.pace), shift(p.shooting), shift(p.passing), shift(p.tackling), shift(p.stamina);
    if (p.pos == 0) shift(p.goalkeeping);
}

// The rating change of a player who has just turned `age`: the young grow
// toward their potential (the user's fitness and goalkeeping coaches may add
// a point), the old decline.
int ageChange(const Player& p, int age, bool userClub) {
    const int gap = std::max(0, (int)p.potential - p.overall());
    if (age <= 21) {
        int growth = (int)(g_rng.next() % 5) + 1;
        const int staff = userClub ? g_career.staffLevel(STAFF_FITNESS) +
                                         (p.pos == 0 ? g_career.staffLevel(STAFF_GOALKEEPING) : 0)
                                   : 0;
        if ((float)staff * 0.12f > g_rng.uniform()) ++growth;
        return std::min(gap, growth);
    }
    if (age <= 24) return std::min(gap, (int)(g_rng.next() % 4));
    if (age <= 29) return (int)(g_rng.next() % 3) - 1;
    if (age <= 32) return (int)(g_rng.next() % 4) - 3;
    return (int)(g_rng.next() % 5) - 5;
}

// The sides of every club (reserve and youth), in team order: ageing adds
// no team, so they are listed once per call.
std::vector<std::vector<int32_t>> g_sidesOf;

void listSides() {
    g_sidesOf.assign(g_world.teams.size(), {});
    for (int t = 0; t < (int)g_world.teams.size(); ++t)
        if (g_world.validTeam(g_world.teams[t].parent)) g_sidesOf[g_world.teams[t].parent].push_back(t);
}

// The last side of club `club` (in team order) matching the category and,
// when not -1, the reserve rank; -1 none.
int lastSide(int club, int category, int reserveRank) {
    int found = -1;
    if (club < 0 || club >= (int)g_sidesOf.size()) return -1;
    for (int32_t t : g_sidesOf[club]) {
        const Team& side = g_world.teams[t];
        if (side.category != category) continue;
        if (reserveRank >= 0 && side.reserveRank != reserveRank) continue;
        found = t;
    }
    return found;
}

// Where a youth player too old for his side goes: the next youth side of his
// club, else its first reserve side, else its first team.
int promotionDestination(int club, int category) {
    int dest = lastSide(club, CAT_SENIOR, 1);
    if (dest < 0) dest = club;
    if (category == CAT_U17) {
        const int u19 = lastSide(club, CAT_U19, -1);
        if (u19 >= 0) dest = u19;
    } else if (category == CAT_U15) {
        int older = lastSide(club, CAT_U17, -1);
        if (older < 0) older = lastSide(club, CAT_U19, -1);
        if (older >= 0) dest = older;
    }
    return dest;
}

int freeShirtNumber(const std::vector<Player>& squad, int wanted) {
    bool worn[100] = {};
    for (const Player& p : squad)
        if (p.number < 100) worn[p.number] = true;
    if (wanted >= 1 && wanted <= 99 && !worn[wanted]) return wanted;
    for (int n = 1; n <= 98; ++n)
        if (!worn[n]) return n;
    return 99;
}

// Squads hold at most 30: a player joining a full squad makes the least
// valuable of them all (the first of equals, the newcomer counted last) leave
// for good. The squad's room grows by exactly one place, and only for a squad
// that was not full: the squads of the world are kept for the whole career.
void joinSquad(Team& team, const Player& player, uint8_t number) {
    std::vector<Player>& squad = team.squad;
    if (squad.size() < 30) {
        squad.reserve(squad.size() + 1);
        squad.push_back(player);
        squad.back().number = number;
        return;
    }
    auto value = [](const Player& p) { return p.overall() - (p.age >= 29 ? 5 : 0); };
    size_t weakest = 0;
    int lowest = 1 << 30;
    for (size_t i = 0; i < squad.size(); ++i)
        if (value(squad[i]) < lowest) lowest = value(squad[i]), weakest = i;
    if (value(player) >= lowest) {
        squad.erase(squad.begin() + (long)weakest);
        squad.push_back(player);
        squad.back().number = number;
    }
    team.savedEleven.clear();
}

const char* youthLabel(int category) {
    return category == CAT_U15 ? "U15" : category == CAT_U17 ? "U17" : "U19";
}

void promoteYouth(int t, size_t i, int age, int userTeam, std::vector<std::string>& notices) {
    const int club = g_world.teams[t].parent;
    const int category = g_world.teams[t].category;
    const int dest = promotionDestination(club, category);
    // Stays in place until the newcomer takes his place: no team is added here.
    const Player& player = g_world.teams[t].squad[i];
    if (dest != t && g_world.validTeam(dest) && g_world.teams[dest].squadReady) {
        Team& to = g_world.teams[dest];
        joinSquad(to, player, (uint8_t)freeShirtNumber(to.squad, player.number));
        if (club == userTeam)
            notices.push_back(player.name + fmt(" (%d ans) quitte les %s et rejoint %s.", age, youthLabel(category),
                                                to.name.c_str()));
    }
    Team& side = g_world.teams[t];
    Player newcomer = g_world.makeYouth(t, player.pos, side.strength - 4);
    const int youngest = category == CAT_U15 ? 13 : category == CAT_U17 ? 15 : 16;
    newcomer.age = (uint8_t)(youngest + (int)(g_rng.next() % 2));
    side.squad[i] = std::move(newcomer);
    side.savedEleven.clear();
}

bool retires(const Player& p, int age, bool userClub) {
    const std::vector<int32_t>& retiring = g_career.retiring;
    if (std::find(retiring.begin(), retiring.end(), p.id) != retiring.end()) return true;
    if (age > 37) return true;
    if (userClub) return age >= 36;
    return age >= 34 && (float)(age - 33) * 0.25f > g_rng.uniform();
}

// A retired player of a first team may take a new job: the user's staff
// when the job is one and its place is vacant, else a line in the history.
void reconversion(const Player& p, int t, int age, bool userClub, std::vector<std::string>& notices) {
    const int rating = p.overall();
    const bool considered = userClub || rating > 61 || g_rng.uniform() < 0.15f;
    if (!considered || !(g_rng.uniform() < 0.6f)) return;
    int job;
    if (p.pos == 0 && g_rng.uniform() < 0.5f) {
        job = 7;
    } else {
        job = (int)(g_rng.next() % NUM_RECONVERSION_JOBS);
        if (job == 7 && p.pos != 0) job = 1;
    }
    const ReconversionJob& j = RECONVERSION_JOBS[job];
    const Team& club = g_world.teams[t];
    std::string line = fmt("%d : ", g_career.year) + p.name + " (" + club.name + ") devient " + j.text;
    if (j.staffRole >= 0 && userClub && g_career.staffLevel(j.staffRole) == 0) {
        const int level = rating < 25 ? 1 : rating < 50 ? 2 : rating < 75 ? 3 : 4;
        StaffMember member = makeStaff(j.staffRole, level, club.status, g_rng);
        setText(member.name, p.name);
        member.age = age;
        g_career.manager.staff.push_back(member);
        line += " au club";
        notices.push_back(NEWS_OWN_CLUB + p.name + " se reconvertit : il rejoint le staff du club (" + j.text + ").");
    } else if (userClub || rating >= 72) {
        notices.push_back((userClub ? NEWS_OWN_CLUB : "") + std::string("Reconversion : ") + p.name + " devient " +
                          j.text + ".");
    }
    std::vector<std::string>& lines = g_career.reconversions;
    lines.push_back(line);
    if (lines.size() > MAX_RECONVERSIONS) lines.erase(lines.begin());
}

void retire(int t, size_t i, int age, bool userClub, std::vector<std::string>& notices) {
    // Stays in place until the newcomer takes his place: no team is added here.
    const Player& player = g_world.teams[t].squad[i];
    g_career.personalityRetire(player, t);
    if (userClub)
        notices.push_back(NEWS_OWN_CLUB + player.name + fmt(" (%d ans) prend sa retraite.", age));
    else if (player.overall() > 77)
        notices.push_back(fmt("Fin d'une époque : %s (%s, %d ans) raccroche les crampons.", player.name.c_str(),
                              g_world.teams[t].shortName.c_str(), age));
    if (g_world.teams[t].parent < 0) reconversion(player, t, age, userClub, notices);

    Team& team = g_world.teams[t];
    const float bonus = userClub ? 1.5f * (float)g_career.staffLevel(STAFF_ACADEMY) : 0.0f;
    Player newcomer = g_world.makeYouth(t, player.pos, team.strength - 6 + bonus);
    if (userClub) notices.push_back(newcomer.name + fmt(" (%d ans) est promu du centre de formation.", newcomer.age));
    team.squad[i] = std::move(newcomer);
    team.savedEleven.clear();
}

int promotionAge(int category) {
    return category == CAT_U15 ? 16 : category == CAT_U17 ? 18 : 20;
}

}  // namespace

void ageSquads(int userTeam, std::vector<std::string>& notices) {
    listSides();
    const int teams = (int)g_world.teams.size();
    for (int t = 0; t < teams; ++t) {
        progressAt((uint64_t)t, (uint64_t)teams);
        if (g_world.teams[t].kind != 1 || !g_world.teams[t].squadReady) continue;
        const bool userClub = t == userTeam;
        for (size_t i = 0; i < g_world.teams[t].squad.size(); ++i) {
            Player& p = g_world.teams[t].squad[i];
            const int age = ++p.age;
            const int change = personalityAnnualGain(g_career, p, ageChange(p, age, userClub));
            if (change != 0) shiftRatings(p, change);

            const Team& team = g_world.teams[t];
            if (team.category != CAT_SENIOR && team.parent >= 0 && age >= promotionAge(team.category)) {
                promoteYouth(t, i, age, userTeam, notices);
                continue;
            }
            if (retires(p, age, userClub)) retire(t, i, age, userClub, notices);
        }
    }
    std::vector<std::vector<int32_t>>().swap(g_sidesOf);   // its room too: one line per team
}

void Career::recordSeasonHistory() {
    const int teams = (int)g_world.teams.size();
    for (int t = 0; t < teams; ++t) {
        progressAt((uint64_t)t, (uint64_t)teams);
        Team& team = g_world.teams[t];
        if (team.kind != 1 || !team.squadReady) continue;
        for (Player& p : team.squad) recordPlayerSeason(p, t, year, false);
    }
}
