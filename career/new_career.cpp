// Club career creation: g_career becomes a fresh club career of one club from
// one year, with the first season started.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "career/career.h"
#include "career/club_start.h"
#include "club/extensions/supporters_index.h"
#include "club/gate.h"
#include "world/world.h"

void Career::resetV7() {
    euroOnly = false;
    intlFormat = 0;
    honours.clear();
    honourVenues.clear();
    uclFinalVenue.clear();
    uelFinalVenue.clear();
    frSuperCupVenue.clear();
    intertotoComp = -1;
    managerName.clear();
    managerNation = -1;
    managerSkin = 0;
    managerHair = 0;
    managerAge = 45;
    newsRead.clear();
    manager.offers.clear();
    manager.presidentRequests = 0;
    life = PlayerLife();
    loans.clear();
    compArchive.clear();
    compAllTime.clear();
    ballonEditions.clear();
    seasonAwards.clear();
    clubDebuts.clear();
    poleTeams.clear();
    poleRecruits.clear();
    poleCupComp = -1;
    museums.clear();
    director = DirectorState();
    sporting = SportingCareer();
    supporters = SupporterState();
    SupporterProfileIndex::forgetAll();
    personality = PersonalityState();
    monthly = MonthlyState();
}

namespace {

// Marks every team that sits in a group of a pool of a real division.
std::vector<char> teamsInGroups(const std::vector<Pyramid>& pyramids) {
    std::vector<char> placed(g_world.teams.size(), 0);
    for (const Pyramid& pyramid : pyramids)
        for (const Pool& pool : pyramid.pools) {
            if (pool.tier < 0) continue;
            for (const auto& group : pool.groups)
                for (int32_t team : group)
                    if (team >= 0 && team < (int)placed.size()) placed[team] = 1;
        }
    return placed;
}

// The first team of that name that is a club's first team (no parent); -1 none.
int firstTeamNamed(const char* name) {
    for (int t = 0; t < (int)g_world.teams.size(); ++t)
        if (g_world.teams[t].parent < 0 && g_world.teams[t].name == name) return t;
    return -1;
}

}  // namespace

// Clubs made in the club editor that sit in no league enter their nation's
// senior pyramid in the division chosen for them in the editor when it is
// one of their area's own, else at its bottom, making their debut this year;
// youth sides in no league enter the youth pyramid of their category.
static void placeUnplacedClubs(Career& career) {
    std::vector<char> placed = teamsInGroups(career.pyramids);
    for (int t = g_world.firstClub; t < (int)g_world.teams.size(); ++t) {
        Team& team = g_world.teams[t];
        if (!team.customClub || team.parent >= 0 || placed[t]) continue;
        if (team.nation < 0 || team.nation >= NUM_NATIONS) continue;
        const int p = career.seniorPyramid(NATIONS[team.nation].code);
        if (p < 0) continue;
        team.baseTier = startingTier(career.pyramids[p], t);
        career.markClubDebut(t, career.year);
        placeInBottomPool(career.pyramids[p], t);
    }
    placed = teamsInGroups(career.pyramids);
    for (int t = g_world.firstClub; t < (int)g_world.teams.size(); ++t) {
        const int category = g_world.teams[t].category;
        if (placed[t] || (category != CAT_U19 && category != CAT_U17 && category != CAT_U15)) continue;
        const int p = career.youthPyramid(t);
        if (p >= 0) placeInBottomPool(career.pyramids[p], t);
    }
}

// Last season's holders that the first season's super cups read: per senior
// pyramid (overseas ones aside) the three strongest clubs of its top pool, for
// France the fixed champion and cup winner where those clubs exist.
static void inventHolders(Career& career) {
    for (const Pyramid& pyramid : career.pyramids) {
        if (pyramid.region >= 0) continue;
        const int q = pyramid.poolIndex(0, 0);
        if (q < 0) continue;
        std::vector<int32_t> top = pyramid.pools[q].teams;
        std::stable_sort(top.begin(), top.end(), [](int32_t a, int32_t b) {
            return g_world.teams[a].strength > g_world.teams[b].strength;
        });
        if (top.size() < 3) continue;
        career.champions[pyramid.key] = top[0];
        career.cupWinners[pyramid.key] = top[1];
        career.runnersUp[pyramid.key] = top[2];
    }
    const int champion = firstTeamNamed("Paris Saint-Germain");
    if (champion >= 0) career.champions["FRA"] = champion;
    const int cupWinner = firstTeamNamed("RC Lens");
    if (cupWinner >= 0) career.cupWinners["FRA"] = cupWinner;
}

// The opening budget of the club career being started: newClubCareerOnBudget sets
// it around its call of newClubCareer, every other start keeps the cash.
static int s_startBudget = BUDGET_NORMAL;

void newClubCareerOnBudget(Career& career, int team, int year, int budget) {
    s_startBudget = budget;
    career.newClubCareer(team, year);
    s_startBudget = BUDGET_NORMAL;
}

void Career::newClubCareer(int team, int startYear) {
    coachMode = false;
    mode = MODE_CLUB;

    std::string name = std::move(managerName);
    const int32_t nation = managerNation;
    const uint8_t skin = managerSkin, hair = managerHair;
    const int32_t age = managerAge;
    resetV7();
    managerName = std::move(name);
    managerNation = nation;
    managerSkin = skin;
    managerHair = hair;
    managerAge = age;

    userTeam = team;
    year = startYear;
    pyramids = g_basePyramids;
    g_lastGate = LastGate{};  // another career's last home match

    seasonSummaries.clear();
    pendingClubs.clear();
    youthUclPrelimComp = -1;
    youthUclComp = -1;
    u19Champion = -1;
    youthUclEntrants.clear();
    reconversions.clear();
    // The archives describe the seasons of this career only.
    clubArchive.clear();
    clubScorers.clear();

    season = Season();
    season.controlledTeams = {team};
    season.year = startYear;
    season.spare = 0;

    uclHolder = -1;
    uelHolder = -1;
    champions.clear();
    cupWinners.clear();
    runnersUp.clear();
    regionChampions.clear();
    regionCupWinners.clear();
    editorCupWinners.clear();
    editorCupComps.clear();
    megaCupComp = -1;

    initUefa();
    placeUnplacedClubs(*this);
    uclHolder = firstTeamNamed("Paris Saint-Germain");
    uelHolder = firstTeamNamed("Aston Villa");
    computeEuro(*this, false);
    inventHolders(*this);
    manager = ManagerState();

    startSeason();
    mgrInit();
    if (s_startBudget == BUDGET_TIGHT) manager.cash /= 2;
    else if (s_startBudget == BUDGET_COMFORTABLE) manager.cash *= 2;
    refreshFreeAgents(40);
    initStaff();
    // The manager's private life starts with the career: salary by the club's
    // level and the savings it gives. A later change of club keeps it.
    if (!opts[OPT_NO_MANAGER_LIFE]) lifeStart(false, 0);
    museumState(userTeam);
    directorSync();
    supportersStartSeason();
    personalityInitClub(userTeam);
}
