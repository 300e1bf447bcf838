// Youth, Olympic and women's internationals: their generated national teams,
// the builders of their groups and tournaments, the start of a tournament
// career of types 7 to 13 and the qualification that leads to its final
// tournament.
#include "career/international/youth_intl.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

#include "career/career.h"
#include "career/international/euro_places.h"
#include "career/international/intl.h"
#include "career/international/tournament_internal.h"
#include "competition/competition.h"
#include "competition/season.h"
#include "world/rng.h"
#include "world/text.h"
#include "world/world.h"
#include "world/world_tables.h"

using namespace tournament;

const TeamCategory YCODE[] = {CAT_SENIOR, CAT_U21, CAT_U19, CAT_U17, CAT_OLYMPIC, CAT_WOMEN};
const char* const YSUF[] = {"", " Espoirs", " U19", " U17", " olympique", " (F)"};
const char* const YSH[] = {"", "-21", "-19", "-17", "-23", "-F"};
const float YOFF[] = {0, 7, 12, 16, 5, 0};
static_assert(std::size(YCODE) == NUM_YOUTH_CATS && std::size(YSUF) == NUM_YOUTH_CATS &&
              std::size(YSH) == NUM_YOUTH_CATS && std::size(YOFF) == NUM_YOUTH_CATS);

const WomenRating WOMEN_RATINGS[] = {
    {"ESP", 88}, {"USA", 88}, {"ENG", 87}, {"GER", 86}, {"FRA", 85}, {"SWE", 85}, {"NED", 83}, {"JPN", 83},
    {"CAN", 82}, {"BRA", 82}, {"PRK", 80}, {"AUS", 80}, {"DEN", 78}, {"NOR", 78}, {"ITA", 78}, {"ISL", 76},
    {"CHN", 76}, {"AUT", 76}, {"KOR", 75}, {"SUI", 75}, {"BEL", 75}, {"POR", 74}, {"COL", 74}, {"SCO", 73},
    {"IRL", 73}, {"POL", 72}, {"FIN", 72}, {"NZL", 71}, {"NGA", 72}, {"MEX", 71}, {"ARG", 70}, {"WAL", 70},
    {"CZE", 70}, {"UKR", 68}, {"RSA", 69}, {"ZAM", 68}, {"MAR", 69}, {"CRC", 67}, {"JAM", 68}, {"VIE", 64},
};
static_assert(std::size(WOMEN_RATINGS) == NUM_WOMEN_RATINGS);

namespace {

// Tournament types of this unit.
constexpr int OLYMPIC = 7, U21_EURO = 8, U19_EURO = 9, U17_EURO = 10, WOMEN_OLYMPIC = 11, WOMEN_EURO = 12,
              WOMEN_WORLD_CUP = 13;

// Competition kinds of the youth qualifiers.
enum YouthKind : int {
    U21_QUALIFIERS = 120, U21_PLAYOFFS = 121, QUALIFYING_ROUND = 122, ELITE_ROUND = 123, OLYMPIC_EUROPE = 124,
    OLYMPIC_AFRICA = 125, OLYMPIC_ASIA = 126, OLYMPIC_SOUTH_AMERICA = 127, OLYMPIC_CONCACAF = 128,
    OLYMPIC_OCEANIA = 129,
};

// Teams a youth qualifying round takes at most; the strongest beyond skip it.
constexpr size_t QUALIFYING_ROUND_TEAMS = 52;

const std::vector<double> U21_QUALIFYING_DATES = {5, 6, 9, 10, 14, 15, 33, 34, 40, 41, 57, 58, 61, 62};

float strengthOf(int32_t team) { return g_world.validTeam(team) ? g_world.teams[team].strength : 0.0f; }

int finalistsOf(int type) {
    switch (type) {
    case U19_EURO:
    case U17_EURO: return 8;
    case WOMEN_OLYMPIC: return 12;
    case WOMEN_WORLD_CUP: return 32;
    default: return 16;
    }
}

// The tournaments whose finalists all come from Europe.
bool europeanOnly(int type) { return type == U21_EURO || type == U19_EURO || type == U17_EURO || type == WOMEN_EURO; }

// Adds a team to the qualified list: once, and never a missing one.
void qualify(int32_t team) {
    if (team >= 0 && !listed(g_intl.qualified, team)) g_intl.qualified.push_back(team);
}

// The teams of a category of a list of nations, missing ones left out.
std::vector<int32_t> youthTeams(const std::vector<int32_t>& nations, int category) {
    std::vector<int32_t> teams;
    for (int32_t nation : nations) {
        const int team = youthNationTeam(nation, category);
        if (team >= 0) teams.push_back(team);
    }
    return teams;
}

// The eligible nations of a confederation (all for a negative one) that do
// not host the final tournament.
std::vector<int32_t> nonHosts(int conf) {
    std::vector<int32_t> nations = nationsOfConf(conf);
    std::erase_if(nations, [](int32_t n) { return listed(g_intl.hosts, n); });
    return nations;
}

}  // namespace

// National teams --------------------------------------------------------------------

int youthCatOfType(int type) {
    switch (type) {
    case OLYMPIC: return YOUTH_OLYMPIC;
    case U21_EURO: return YOUTH_U21;
    case U19_EURO: return YOUTH_U19;
    case U17_EURO: return YOUTH_U17;
    case WOMEN_OLYMPIC:
    case WOMEN_EURO:
    case WOMEN_WORLD_CUP: return YOUTH_WOMEN;
    default: return YOUTH_SENIOR;
    }
}

int nationOfTeam(int team) { return g_world.validTeam(team) ? g_world.teams[team].nation : -1; }

float womenRatingOf(const char* code, int rating) {
    for (const WomenRating& row : WOMEN_RATINGS)
        if (std::strcmp(row.code, code) == 0) return row.rating;
    return std::clamp(rating * 0.8f, 25.0f, 66.0f);
}

float womenRating(int nation) {
    if (nation < 0 || nation >= NUM_NATIONS) return 25.0f;
    return womenRatingOf(NATIONS[nation].code, NATIONS[nation].rating);
}

namespace {

// Where the youth national teams are in the team list: the first team of
// each nation and category, found by one scan of the list and kept while the
// list is the one scanned (same storage, same size, same last team). Any
// other list, replaced or grown, is scanned again on the next call, so the
// index is only a hint that the list itself confirms.
struct YouthTeamIndex {
    std::vector<int32_t> first = std::vector<int32_t>(NUM_NATIONS * 8, -1);  // nation x 8 + category -> team
    const Team* data = nullptr;
    size_t size = 0;
    uint32_t lastId = 0;

    bool current(const std::vector<Team>& teams) const {
        return data == teams.data() && size == teams.size() && !teams.empty() && lastId == teams.back().id;
    }
    void note(const std::vector<Team>& teams) {
        data = teams.data();
        size = teams.size();
        lastId = teams.empty() ? 0 : teams.back().id;
    }
    void scan(const std::vector<Team>& teams) {
        std::fill(first.begin(), first.end(), -1);
        for (int t = NUM_NATIONS; t < (int)teams.size(); ++t) {
            const Team& team = teams[t];
            if (team.kind != 0 || team.nation < 0 || team.nation >= NUM_NATIONS) continue;
            for (int category = YOUTH_U21; category <= YOUTH_WOMEN; ++category) {
                int32_t& slot = first[team.nation * 8 + category];
                if (team.category == YCODE[category] && slot < 0) slot = t;
            }
        }
        note(teams);
    }
};

}  // namespace

int youthNationTeam(int nation, int category) {
    if (nation < 0 || nation >= NUM_NATIONS) return -1;
    if (category < YOUTH_U21 || category > YOUTH_WOMEN) return nation;
    static YouthTeamIndex index;
    std::vector<Team>& teams = g_world.teams;
    const int key = nation * 8 + category;
    const TeamCategory code = YCODE[category];
    auto matches = [&](int32_t t) {
        return g_world.validTeam(t) && teams[t].kind == 0 && teams[t].nation == nation && teams[t].category == code;
    };

    if (!index.current(teams) || (index.first[key] >= 0 && !matches(index.first[key]))) index.scan(teams);
    if (index.first[key] >= 0) return index.first[key];

    const Team& senior = teams[nation];
    Team team;
    team.kind = 0;
    team.nation = nation;
    team.category = code;
    team.name = senior.name + YSUF[category];
    team.shortName = std::string(NATIONS[nation].code) + YSH[category];
    team.strength = category == YOUTH_WOMEN ? womenRating(nation) : std::max(senior.strength - YOFF[category], 15.0f);
    team.id = ((uint32_t)nation * 131u + (uint32_t)category * 7919u) ^ 0x9E3779B9u;
    team.kits[0] = senior.kits[0];
    team.kits[1] = senior.kits[1];
    team.stadium = senior.stadium;
    team.town = senior.town;
    team.culture = senior.culture;
    team.formation = senior.formation;
    // The senior team is read above: appending may move the list.
    teams.push_back(std::move(team));
    index.first[key] = (int32_t)teams.size() - 1;
    index.note(teams);
    return index.first[key];
}

// Builders --------------------------------------------------------------------------

int groupComp(Season& season, const std::string& name, const std::vector<std::vector<int32_t>>& groups, int legs,
              std::vector<double> dates, int kind) {
    Competition c = groupCompetition(name, legs, kind);
    const int needed = legs * matchdaysPerLeg(groups);
    while (!dates.empty() && (int)dates.size() < needed) dates.push_back(dates.back() + 0.4);
    dates.resize(std::min(dates.size(), (size_t)std::max(needed, 1)));
    c.addGroupStage(groups, legs, dates, "Groupes");
    return addCompPublic(season, std::move(c));
}

namespace {

// A tournament's common fields: single-match groups whose first two go
// through to a bracket, tie-break mode 3, 3 points a win.
Competition tournamentCompetition(const std::string& name, bool thirdPlace, int32_t hostTeam, int kind) {
    Competition c;
    c.name = c.shortName = name;
    c.format = FMT_TOURNAMENT;
    c.meetings = 1;
    c.tieBreak = 3;
    c.pointsWin = 3;
    c.pointsDraw = 1;
    c.pointsLoss = 0;
    c.groupQualifiers = 2;
    c.bestThirds = 0;
    c.thirdPlaceMatch = thirdPlace;
    c.hostTeam = hostTeam;
    c.kind = kind;
    return c;
}

}  // namespace

void tourComp(Season& season, const std::string& name, const std::vector<int32_t>& teams, int groupCount,
              bool thirdPlace, double start, int kind) {
    Competition c = tournamentCompetition(name, thirdPlace, -1, kind);
    c.addGroupStage(potGroups(teams, groupCount, -1), 1, {start, start + 0.5, start + 1.0}, "Phase de groupes");
    c.stageDates = {start + 1.8, start + 2.4, start + 3.0, start + 3.6, start + 4.2};
    addCompPublic(season, std::move(c));
}

// The final tournament ------------------------------------------------------------------

void createYouthFinals(Career& career) {
    const int type = career.intlType;
    if (type < OLYMPIC || type >= NUM_INTL_TYPES) return;
    const int category = youthCatOfType(type);
    const int count = std::max(g_intl.finalTeams, 0);

    std::vector<int32_t> finalists = youthTeams(g_intl.hosts, category);
    for (int32_t team : g_intl.qualified)
        if (!listed(finalists, team)) finalists.push_back(team);
    if ((int)finalists.size() < count) {
        std::vector<int32_t> pool = nationsOfConf(europeanOnly(type) ? CONF_UEFA : -1);
        sortByRating(pool);
        for (int32_t nation : pool) {
            if ((int)finalists.size() >= count) break;
            const int team = youthNationTeam(nation, category);
            if (team >= 0 && !listed(finalists, team)) finalists.push_back(team);
        }
    }
    if ((int)finalists.size() > count) finalists.resize(count);

    const int32_t hostTeam = g_intl.hosts.empty() ? -1 : youthNationTeam(g_intl.hosts[0], category);
    std::vector<std::vector<int32_t>> groups = potGroups(finalists, count / 4, hostTeam);
    // The second host heads group 1.
    if (g_intl.hosts.size() >= 2 && count >= 8 && groups.size() >= 2 && !groups[1].empty()) {
        const int32_t second = youthNationTeam(g_intl.hosts[1], category);
        for (size_t g = 0; g < groups.size(); ++g) {
            auto at = std::find(groups[g].begin(), groups[g].end(), second);
            if (at == groups[g].end()) continue;
            if (g != 1) std::swap(*at, groups[1][0]);
            break;
        }
    }

    Season& season = career.season;
    double base = (career.year - season.year - 1) * 52.0 + 45.0 + (type == OLYMPIC ? 4.0 : 0.0);
    base = std::max(base, season.date + 3.0);
    // The Olympic tournaments play every third day.
    const bool olympic = type == OLYMPIC || type == WOMEN_OLYMPIC;
    const double groupStep = olympic ? 3.0 / 7.0 : 0.6;
    const double knockOutStart = olympic ? 9.0 / 7.0 : 2.0;
    const double knockOutStep = olympic ? 3.0 / 7.0 : 0.7;

    Competition c = tournamentCompetition(fmt("%s %d", INTL_NAMES[type], career.year),
                                          type == OLYMPIC || type == WOMEN_OLYMPIC || type == WOMEN_WORLD_CUP,
                                          hostTeam, KIND_FINAL_TOURNAMENT);
    c.shortName = INTL_NAMES[type];
    c.bestThirds = type == WOMEN_OLYMPIC ? 2 : 0;
    c.addGroupStage(groups, 1, {base, base + groupStep, base + 2 * groupStep}, "Phase de groupes");
    for (int round = 0; round < 5; ++round) c.stageDates.push_back(base + knockOutStart + round * knockOutStep);
    career.intlFinalComp = addCompPublic(season, std::move(c));

    if (olympic)
        season.news.push_back(fmt("Jeux olympiques %d : le tournoi de football débute deux jours avant la cérémonie "
                                  "d'ouverture. Un match tous les trois jours : gérez la fatigue et faites tourner "
                                  "l'effectif !",
                                  career.year));
}

std::vector<int32_t> podium(const Competition& competition) {
    std::vector<int32_t> teams;
    if (competition.winner >= 0) teams.push_back(competition.winner);
    // The beaten finalist, once the final has a winner.
    for (auto stage = competition.stages.rbegin(); stage != competition.stages.rend(); ++stage) {
        if (stage->type != STAGE_KNOCKOUT || stage->ties.size() != 1 || stage->name != "Finale") continue;
        const Tie& final = stage->ties[0];
        if (final.winner < 0) continue;
        const int32_t beaten = final.teamA == final.winner ? final.teamB : final.teamA;
        if (beaten >= 0 && !listed(teams, beaten)) teams.push_back(beaten);
    }
    for (const Stage& stage : competition.stages)
        if (stage.name == THIRD_PLACE_MATCH && !stage.ties.empty() && stage.ties[0].winner >= 0)
            teams.push_back(stage.ties[0].winner);
    return teams;
}

// Qualification -------------------------------------------------------------------------

namespace {

// The final tournament, once every youth qualifier is over.
void finalCheck(Career& career) {
    for (const Competition& c : career.season.competitions)
        if (c.kind >= U21_QUALIFIERS && c.kind <= OLYMPIC_OCEANIA && !c.finished) return;
    if (career.intlFinalComp < 0) createYouthFinals(career);
}

// Qualifies the team of the career's category of each team's nation.
void qualifyNationsOf(const Career& career, const std::vector<int32_t>& teams) {
    const int category = youthCatOfType(career.intlType);
    for (int32_t team : teams) qualify(youthNationTeam(nationOfTeam(team), category));
}

std::vector<int32_t> firstOf(std::vector<int32_t> teams, size_t count) {
    if (teams.size() > count) teams.resize(count);
    return teams;
}

std::vector<int32_t> tableTeams(const Competition& c, size_t count) {
    std::vector<int32_t> teams;
    if (c.stages.empty() || c.stages[0].groups.empty()) return teams;
    for (const Standing& row : c.table(0, 0)) teams.push_back(row.team);
    return firstOf(std::move(teams), count);
}

std::vector<int32_t> rowTeams(const std::vector<std::vector<Standing>>& positions, size_t k) {
    std::vector<int32_t> teams;
    if (k < positions.size())
        for (const Standing& row : positions[k]) teams.push_back(row.team);
    return teams;
}

// The U21 qualifying groups: the group winners and the best runner-up
// qualify; the other runners-up meet in two-legged play-offs, the best
// against the weakest, who plays the first leg at home.
void u21Groups(Career& career, const Competition& done) {
    const std::vector<std::vector<Standing>> positions = byPosition(done);
    for (int32_t team : rowTeams(positions, 0)) qualify(team);
    std::vector<int32_t> runnersUp = rowTeams(positions, 1);
    if (!runnersUp.empty()) {
        qualify(runnersUp[0]);
        runnersUp.erase(runnersUp.begin());
    }
    if (runnersUp.size() < 2) {
        finalCheck(career);
        return;
    }
    const size_t ties = runnersUp.size() / 2;
    runnersUp.resize(2 * ties);  // a last runner-up without a partner is out
    Season& season = career.season;
    makeKO(season, "Barrages de l'Euro Espoirs", rankedPairs(runnersUp), {2}, {std::max(67.0, season.date + 1)},
           (int)ties, U21_PLAYOFFS);
}

// The U19 or U17 qualifying round leads to the elite round: the exempt
// teams, the group winners and runners-up, and as many of the best thirds as
// make a multiple of four.
void eliteRound(Career& career, const Competition& done) {
    const std::vector<std::vector<Standing>> positions = byPosition(done);
    std::vector<int32_t> entrants = done.championsPath;
    for (size_t k = 0; k < 2; ++k)
        for (int32_t team : rowTeams(positions, k)) entrants.push_back(team);
    for (int32_t team : rowTeams(positions, 2)) {
        if (entrants.size() % 4 == 0) break;
        entrants.push_back(team);
    }
    entrants.resize(entrants.size() / 4 * 4);
    Season& season = career.season;
    const double d = std::max(32.0, season.date + 1);
    groupComp(season, career.intlType == U19_EURO ? "Euro U19 - tour Élite" : "Euro U17 - tour Élite",
              potGroups(entrants, (int)entrants.size() / 4, -1), 1, {d, d + 0.4, d + 0.8}, ELITE_ROUND);
}

}  // namespace

void youthQualify(Career& career, int competition) {
    Season& season = career.season;
    if (competition < 0 || competition >= (int)season.competitions.size()) return;
    // Copied: the steps below append to the season.
    const Competition done = season.competitions[competition];
    switch (done.kind) {
    case KIND_FINAL_TOURNAMENT: {
        const std::string winner = g_world.validTeam(done.winner) ? g_world.teams[done.winner].name : "?";
        career.seasonSummaries.push_back(fmt("%d ", career.year) + done.name + " : " + winner);
        return;
    }
    case U21_QUALIFIERS: u21Groups(career, done); return;
    case U21_PLAYOFFS:
        for (int32_t team : done.finalOrder) qualify(team);
        break;
    case QUALIFYING_ROUND: eliteRound(career, done); return;
    case ELITE_ROUND:
        for (int32_t team : rowTeams(byPosition(done), 0)) qualify(team);
        break;
    case OLYMPIC_EUROPE:
    case OLYMPIC_AFRICA:
    case OLYMPIC_ASIA: qualifyNationsOf(career, firstOf(podium(done), 3)); break;
    case OLYMPIC_SOUTH_AMERICA: qualifyNationsOf(career, tableTeams(done, 2)); break;
    case OLYMPIC_CONCACAF: qualifyNationsOf(career, firstOf(podium(done), 2)); break;
    case OLYMPIC_OCEANIA: qualifyNationsOf(career, tableTeams(done, 1)); break;
    default: return;
    }
    finalCheck(career);
}

// The start ------------------------------------------------------------------------------

namespace {

// The Olympic tournament's European places: the coach's three recorded
// nations when he has them, else a U21 Euro the year before the final.
void olympicEurope(Career& career, int finalYear) {
    Season& season = career.season;
    const std::vector<int32_t>& places = career.youthNations;
    if (career.coachMode && places.size() >= 3) {
        std::string names;
        for (size_t i = 0; i < 3; ++i) {
            qualify(youthNationTeam(places[i], YOUTH_OLYMPIC));
            if (i > 0) names += ", ";
            names += g_world.validTeam(places[i]) ? g_world.teams[places[i]].name : "?";
        }
        season.news.push_back(fmt("Europe : qualifiés pour le tournoi olympique grâce à l'Euro Espoirs %d : %s.",
                                  finalYear - 1, names.c_str()));
        return;
    }
    std::vector<int32_t> sorted = youthTeams(nationsOfConf(CONF_UEFA), YOUTH_U21);
    sortByRating(sorted);
    std::vector<int32_t> entrants;
    for (const char* code : {"ALB", "SRB"}) {
        const int team = youthNationTeam(World::nationIndex(code), YOUTH_U21);
        if (team >= 0 && !listed(entrants, team)) entrants.push_back(team);
    }
    for (int32_t team : sorted) {
        if (entrants.size() >= 16) break;
        if (!listed(entrants, team)) entrants.push_back(team);
    }
    for (int32_t controlled : season.controlledTeams) {
        const int nation = nationOfTeam(controlled);
        if (confOf(nation) != CONF_UEFA) continue;
        const int team = youthNationTeam(nation, YOUTH_U21);
        if (team >= 0 && !listed(entrants, team) && !entrants.empty()) entrants.back() = team;
    }
    tourComp(season, fmt("Euro Espoirs %d (qualificatif olympique)", finalYear - 1), entrants, 4, true, 45.0,
             OLYMPIC_EUROPE);
}

// A confederation's strongest `count` Olympic teams that do not host, a
// controlled team of it taking the last place when it is not among them.
std::vector<int32_t> olympicEntrants(const Career& career, int conf, size_t count) {
    std::vector<int32_t> teams = youthTeams(nonHosts(conf), YOUTH_OLYMPIC);
    sortByRating(teams);
    teams = firstOf(std::move(teams), count);
    for (int32_t controlled : career.season.controlledTeams) {
        const int nation = nationOfTeam(controlled);
        if (confOf(nation) != conf || listed(g_intl.hosts, nation)) continue;
        if (!listed(teams, controlled) && !teams.empty()) teams.back() = controlled;
    }
    return teams;
}

void olympicQualifiers(Career& career, int finalYear) {
    Season& season = career.season;
    olympicEurope(career, finalYear);
    tourComp(season, "Coupe d'Afrique U23 (qualificatif olympique)", olympicEntrants(career, CONF_CAF, 8), 2, true,
             66.0, OLYMPIC_AFRICA);
    tourComp(season, "Coupe d'Asie U23 (qualificatif olympique)", olympicEntrants(career, CONF_AFC, 16), 4, true, 75.0,
             OLYMPIC_ASIA);
    groupComp(season, "Tournoi préolympique sud-américain", {youthTeams(nonHosts(CONF_CONMEBOL), YOUTH_OLYMPIC)}, 1,
              {78.0, 78.3, 78.6, 78.9, 79.2, 79.5, 79.8, 80.1, 80.4}, OLYMPIC_SOUTH_AMERICA);
    tourComp(season, "Championnat CONCACAF U23 (qualificatif olympique)", olympicEntrants(career, CONF_CONCACAF, 8),
             2, false, 70.0, OLYMPIC_CONCACAF);
    groupComp(season, "Qualifications olympiques d'Océanie", {olympicEntrants(career, CONF_OFC, 4)}, 1,
              {72.0, 72.4, 72.8}, OLYMPIC_OCEANIA);
}

// The U19 or U17 qualifying round: the strongest beyond 52 entrants are
// exempt and wait for the elite round.
void qualifyingRound(Career& career, int category) {
    std::vector<int32_t> teams = youthTeams(nonHosts(CONF_UEFA), category);
    sortByRating(teams);
    std::vector<int32_t> exempt;
    if (teams.size() > QUALIFYING_ROUND_TEAMS) {
        const auto cut = teams.begin() + (std::ptrdiff_t)(teams.size() - QUALIFYING_ROUND_TEAMS);
        exempt.assign(teams.begin(), cut);
        teams.erase(teams.begin(), cut);
    }
    const int groups = (int)teams.size() / 4;
    const char* name =
        career.intlType == U19_EURO ? "Euro U19 - tour de qualification" : "Euro U17 - tour de qualification";
    const int index =
        groupComp(career.season, name, potGroups(teams, groups, -1), 1, {10.0, 10.4, 10.8}, QUALIFYING_ROUND);
    career.season.competitions[index].championsPath = std::move(exempt);
}

// Without qualifiers: each confederation's places go to its strongest teams
// with some chance, then the controlled teams are sure to play.
void directFinalists(Career& career, int category) {
    struct Quota {
        int conf, places;
    };
    const int type = career.intlType;
    std::vector<Quota> quotas;
    switch (type) {
    case OLYMPIC: quotas = {{0, 3}, {3, 3}, {4, 3}, {1, 2}, {2, 2}, {5, 1}}; break;
    case WOMEN_OLYMPIC: quotas = {{0, 3}, {3, 2}, {4, 2}, {1, 2}, {2, 1}, {5, 1}}; break;
    case WOMEN_WORLD_CUP: quotas = {{0, 11}, {4, 6}, {3, 4}, {2, 4}, {1, 3}, {5, 1}}; break;
    default: quotas = {{CONF_UEFA, g_intl.finalTeams - (int)g_intl.hosts.size()}}; break;
    }
    for (const Quota& quota : quotas) {
        std::vector<std::pair<float, int32_t>> scored;
        for (int32_t team : youthTeams(nonHosts(quota.conf), category))
            scored.push_back({strengthOf(team) + 8.0f * g_rng.uniform() - 4.0f, team});
        std::sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) {
            return a.first != b.first ? a.first > b.first : a.second > b.second;
        });
        for (int i = 0; i < quota.places && i < (int)scored.size(); ++i) g_intl.qualified.push_back(scored[i].second);
    }

    std::vector<int32_t>& qualified = g_intl.qualified;
    for (int32_t controlled : career.season.controlledTeams) {
        const int nation = nationOfTeam(controlled);
        if (listed(qualified, controlled) || listed(g_intl.hosts, nation)) continue;
        // The weakest qualified team of its confederation makes way.
        int weakest = -1;
        for (int i = 0; i < (int)qualified.size(); ++i)
            if (confOf(nationOfTeam(qualified[i])) == confOf(nation) &&
                (weakest < 0 || strengthOf(qualified[i]) < strengthOf(qualified[weakest])))
                weakest = i;
        if (weakest >= 0) {
            qualified[weakest] = controlled;
        } else if ((int)(qualified.size() + g_intl.hosts.size()) >= g_intl.finalTeams && !qualified.empty()) {
            // The hosts and the qualified fill the field already: the controlled
            // team goes first and the last qualified team drops, so that the
            // final tournament keeps it.
            qualified.pop_back();
            qualified.insert(qualified.begin(), controlled);
        } else {
            qualified.push_back(controlled);
        }
    }
}

}  // namespace

void youthNewIntl(Career& career, int type, bool qualifiers, const std::vector<int>& controlled, int year,
                  const std::vector<int>& hosts) {
    career.mode = MODE_NATIONAL;
    career.resetV7();
    career.intlType = type;
    career.intlFormat = 0;
    career.season = Season();
    career.season.spare = MODE_NATIONAL;
    career.season.competitions.reserve(400);
    career.seasonSummaries.clear();
    career.intlFinalComp = -1;

    const int category = youthCatOfType(type);
    if (type >= WOMEN_OLYMPIC) qualifiers = false;
    career.intlQualifiers = qualifiers;

    g_intl = IntlState();
    std::vector<int32_t> chosen = hosts.empty() ? defaultHosts(type) : std::vector<int32_t>(hosts.begin(), hosts.end());
    std::erase_if(chosen, [](int32_t n) { return n < 0 || n >= NUM_NATIONS; });
    g_intl.hosts = chosen;
    career.intlHosts = std::move(chosen);

    const int finalYear = year >= 1 ? year : intlYear(type);
    career.year = finalYear;
    g_intl.finalTeams = finalistsOf(type);
    career.season.year = finalYear - ((type == OLYMPIC || type == U21_EURO) && qualifiers ? 2 : 1);

    // The user's nations, named by a nation or by any team of theirs.
    for (int entry : controlled) {
        const int nation = entry < NUM_NATIONS ? entry : nationOfTeam(entry);
        const int team = youthNationTeam(nation, category);
        if (team >= 0) career.season.controlledTeams.push_back(team);
    }

    if (!qualifiers) {
        directFinalists(career, category);
        createYouthFinals(career);
        return;
    }
    switch (type) {
    case OLYMPIC: olympicQualifiers(career, finalYear); break;
    case U21_EURO:
        groupComp(career.season, "Qualifications de l'Euro Espoirs",
                  potGroups(youthTeams(nonHosts(CONF_UEFA), YOUTH_U21), 9, -1), 2, U21_QUALIFYING_DATES,
                  U21_QUALIFIERS);
        break;
    case U19_EURO:
    case U17_EURO: qualifyingRound(career, category); break;
    default: break;
    }
}
