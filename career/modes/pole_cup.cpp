// The youth centres and their cup: the 16 centre teams made once per career,
// their squads of 13- and 14-year-olds kept at 22, and the season's
// "Coupe des Pôles Espoirs", six match days of week 42 (four groups of four,
// then quarter-finals, semi-finals and final at one of the centres).
#include "career/modes/pole_cup.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "career/career.h"
#include "career/modes/women.h"
#include "world/geography.h"
#include "world/rng.h"
#include "world/text.h"
#include "world/world.h"

const PoleDef POLES[NUM_POLES] = {
    {"INF Clairefontaine", "78"},
    {"Aix-en-Provence", "13"},
    {"Ajaccio", "2A"},
    {"Castelmaurou", "31"},
    {"Châteauroux", "36"},
    {"Dijon", "21"},
    {"Liévin", "62"},
    {"Lisieux", "14"},
    {"Lyon", "69"},
    {"Nancy", "54"},
    {"Ploufragan", "22"},
    {"Reims", "51"},
    {"Saint-Sébastien-sur-Loire", "44"},
    {"Talence", "33"},
    {"Guadeloupe", "971"},
    {"Océan Indien", "974"},
};

namespace {

constexpr int32_t CENTRE_BLUE = 0x164B91;
constexpr int32_t CENTRE_WHITE = 0xFFFFFF;
constexpr int CUP_GROUPS = 4;
constexpr double CUP_WEEK = 42.0;
constexpr double DAY = 1.0 / 7.0;

// The DEPTS row of a department code, the last of equal ones; -1 none.
int departmentOf(const char* code) {
    int found = -1;
    for (int d = 0; d < NUM_DEPTS; ++d)
        if (std::strcmp(DEPTS[d].code, code) == 0) found = d;
    return found;
}

// The team of centre `row`: a category-8 team already named so, else a new one.
int centreTeam(int row) {
    const std::string place = sanitize(POLES[row].name);
    const std::string name = "Pôle Espoirs - " + place;
    for (int t = 0; t < (int)g_world.teams.size(); ++t)
        if (g_world.teams[t].category == CAT_YOUTH_CENTRE && g_world.teams[t].name == name) return t;

    Team centre;
    centre.name = name;
    centre.shortName = fmt("Pôle %d", row + 1);
    centre.stadium = "Site du Pôle Espoirs - " + place;
    centre.town = place;
    centre.nation = World::nationIndex("FRA");
    centre.kind = 1;
    centre.category = CAT_YOUTH_CENTRE;
    centre.parent = -1;
    centre.department = departmentOf(POLES[row].department);
    centre.region = centre.department >= 0 ? DEPTS[centre.department].region : -1;
    centre.district = centre.department >= 0 ? districtFor(centre.department, centre.town, centre.name) : -1;
    centre.strength = (float)(35 + row % 5);
    centre.id = hashStr(name);
    centre.culture = 0;
    centre.kits[0].shirt = CENTRE_BLUE;
    centre.kits[0].second = CENTRE_WHITE;
    centre.kits[0].shorts = CENTRE_WHITE;
    centre.kits[1].shirt = CENTRE_WHITE;
    centre.kits[1].shorts = CENTRE_BLUE;
    g_world.teams.push_back(std::move(centre));
    return (int)g_world.teams.size() - 1;
}

// The centres' teams all valid and of their category, each topped up; false
// (no cup) at the first that is not, those before it topped up.
bool topUpCentres(const std::vector<int32_t>& centres) {
    if ((int)centres.size() != NUM_POLES) return false;
    for (int32_t t : centres) {
        if (!g_world.validTeam(t) || g_world.teams[t].category != CAT_YOUTH_CENTRE) return false;
        fillPole(t, false);
    }
    return true;
}

}  // namespace

void fillPole(int team, bool initial) {
    if (!g_world.validTeam(team)) return;
    if (initial) g_world.teams[team].squad.clear();
    while ((int)g_world.teams[team].squad.size() < POLE_SQUAD) {
        const int n = (int)g_world.teams[team].squad.size();
        const int type = n <= 1 ? 0 : n <= 8 ? 1 : n <= 15 ? 2 : 3;
        // makeYouth gives him the smallest number free in the centre: numbers
        // by squad size would repeat those still worn after a season's moves.
        Player p = g_world.makeYouth(team, type, g_world.teams[team].strength);
        p.age = (uint8_t)(initial && n % 2 == 1 ? 14 : 13);
        p.potential = (uint8_t)(65 + g_rng.next() % 30);
        p.female = false;
        p.nation = (int16_t)g_world.teams[team].nation;
        g_world.teams[team].squad.push_back(std::move(p));
    }
    Team& centre = g_world.teams[team];
    centre.squadReady = true;
    centre.savedEleven.clear();
}

bool Career::polesEnabled() const {
    if (mode != MODE_CLUB || opts[OPT_PLAY_ONLY] || euroOnly || !g_world.validTeam(userTeam)) return false;
    const Team& club = g_world.teams[userTeam];
    return club.nation >= 0 && club.nation == World::nationIndex("FRA") && !isWomenTeam(userTeam);
}

void Career::startPoleCup() {
    poleCupComp = -1;
    if (!polesEnabled()) return;
    if (poleTeams.empty()) {
        for (int row = 0; row < NUM_POLES; ++row) {
            const int team = centreTeam(row);
            poleTeams.push_back(team);
            fillPole(team, true);
        }
    }
    if (!topUpCentres(poleTeams)) return;

    Competition cup;
    cup.name = fmt("Coupe des Pôles Espoirs %d", year + 1);
    cup.shortName = "Pôles Espoirs";
    cup.kind = KIND_YOUTH_CENTRE;
    cup.format = FMT_TOURNAMENT;
    cup.meetings = 1;
    cup.groupQualifiers = 2;
    cup.neutralFinal = true;
    cup.stageDates = {CUP_WEEK + 3 * DAY, CUP_WEEK + 4 * DAY, CUP_WEEK + 5 * DAY};
    std::vector<int32_t> drawn = poleTeams;
    g_rng.shuffle(drawn);
    std::vector<std::vector<int32_t>> groups(CUP_GROUPS);
    for (int g = 0; g < CUP_GROUPS; ++g) groups[g].assign(drawn.begin() + 4 * g, drawn.begin() + 4 * g + 4);
    cup.addGroupStage(groups, 1, {CUP_WEEK, CUP_WEEK + DAY, CUP_WEEK + 2 * DAY}, "Phase de groupes");
    for (MatchRes& m : cup.matches) {
        m.neutral = 1;
        m.pensOnly = 1;
    }
    poleCupComp = addCompPublic(season, std::move(cup));

    const std::string venue = g_world.teams[poleTeams[(year + 6) & 15]].stadium;
    finalVenues[poleCupComp] = venue;
    season.news.push_back("Coupe des Pôles Espoirs : 4 groupes, quarts, demi-finales et finale sur " + venue +
                          ". Matchs de 2 x 20 minutes ; TAB directs en phase finale.");
}
