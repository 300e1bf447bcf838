// The super cups of the season start and the grounds of the season's big
// finals, in this order: the national super cups (last season's champion
// against its cup winner), the grounds of the French super cup and of the two
// European finals, the French regional super cups and the UEFA super cup. The
// holders come from the career's records of last season.
#include "career/super_cups.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "career/career.h"
#include "career/season_cups.h"
#include "world/geography.h"
#include "world/rng.h"
#include "world/text.h"
#include "world/world.h"

const SuperCupName SUPER_CUP_NAMES[NUM_SUPER_CUPS] = {
    {"FRA", "Trophée des Champions"}, {"ENG", "Community Shield"}, {"ESP", "Supercopa de España"},
    {"ITA", "Supercoppa Italiana"},   {"GER", "DFL-Supercup"},     {"POR", "Supertaça"},
    {"NED", "Supercoupe des Pays-Bas"}, {"TUR", "Supercoupe de Turquie"},
};

// Grounds are given by their place or a neutral name, never by a person's or
// a sponsor's name.
const FinalVenue UCL_FINAL_VENUES[NUM_FINAL_VENUES] = {
    {"Stade de Wembley (Londres)", "ENG"},    {"Fußball Arena München (Munich)", "GER"},
    {"Estadio de Chamartín (Madrid)", "ESP"}, {NATIONAL_STADIUM, "FRA"},
    {"Stade national (Budapest)", "HUN"},     {"Stade San Siro (Milan)", "ITA"},
    {"Stade olympique (Istanbul)", "TUR"},    {"Millennium Stadium (Cardiff)", "WAL"},
    {"Stade Vélodrome (Marseille)", "FRA"},   {"Estádio da Luz (Lisbonne)", "POR"},
};

const FinalVenue UEL_FINAL_VENUES[NUM_FINAL_VENUES] = {
    {"Stade de Gerland (Lyon)", "FRA"},        {"Dublin Arena (Dublin)", "IRL"},
    {"San Mamés (Bilbao)", "ESP"},             {"Arena Națională (Bucarest)", "ROU"},
    {"Stadio Olimpico (Rome)", "ITA"},         {"PSV Stadion (Eindhoven)", "NED"},
    {"Stade de Néo Fáliro (Le Pirée)", "GRE"}, {"Estadio de Nervión (Séville)", "ESP"},
    {"Arena AufSchalke (Gelsenkirchen)", "GER"}, {"Stade de la Beaujoire (Nantes)", "FRA"},
};

namespace {

// Honours kinds of the finals whose past grounds are kept away.
constexpr int HONOUR_FRENCH_SUPER_CUP = 4;
constexpr int HONOUR_UCL = 5;
constexpr int HONOUR_UEL = 6;

// A one-match super cup between two clubs, on `date`.
Competition superCup(std::string name, std::string shortName, int kind, int identity, int32_t first,
                     int32_t second, double date, bool neutral) {
    Competition cup = namedComp(std::move(name), std::move(shortName), FMT_SUPER_CUP, kind, identity);
    cup.neutralFinal = neutral;
    cup.addKOStage({{first, second}}, 1, date, "Finale", neutral);
    return cup;
}

// A holder record of last season, -1 when there is none or it names no team.
template <typename Map, typename Key>
int32_t holder(const Map& records, const Key& key) {
    const auto found = records.find(key);
    return found != records.end() && g_world.validTeam(found->second) ? found->second : -1;
}

// A French cup winner below the three professional divisions (or in none)
// gives its place to the league's runner-up.
int32_t professionalCupWinner(Career& career, int32_t champion, int32_t cupWinner) {
    if (cupWinner < 0 || cupWinner == champion || teamLevel(cupWinner) < 3) return cupWinner;
    const int32_t replacement = holder(career.runnersUp, std::string("FRA"));
    if (career.mode == MODE_CLUB) {
        std::string line = g_world.teams[cupWinner].name +
                           ", vainqueur de la Coupe de France, n'a pas le statut professionnel : ";
        if (replacement < 0) line += "il est remplacé au Trophée des Champions.";
        else line += g_world.teams[replacement].name + ", 2e de Ligue 1, le remplace au Trophée des Champions.";
        career.season.news.push_back(line);
    }
    return replacement;
}

void startNationalSuperCups(Career& career) {
    for (int p = 0; p < (int)career.pyramids.size(); ++p) {
        const Pyramid& pyramid = career.pyramids[p];
        if (pyramid.region >= 0) continue;
        const SuperCupName* cup = std::find_if(std::begin(SUPER_CUP_NAMES), std::end(SUPER_CUP_NAMES),
                                               [&](const SuperCupName& row) { return pyramid.key == row.key; });
        if (cup == std::end(SUPER_CUP_NAMES)) continue;
        const std::string key = pyramid.key;
        if (career.champions.find(key) == career.champions.end()) continue;
        const int32_t champion = holder(career.champions, key);

        int32_t cupWinner = holder(career.cupWinners, key);
        if (cupWinner < 0 || cupWinner == champion) cupWinner = holder(career.runnersUp, key);
        if (key == "FRA") cupWinner = professionalCupWinner(career, champion, cupWinner);
        if (champion < 0 || cupWinner < 0 || champion == cupWinner) continue;

        const std::string name = sanitize(cup->name);
        const int index = addComp(career.season, superCup(fmt("%s %d", name.c_str(), career.year), name, 6, p,
                                                          champion, cupWinner, 0.15, true));
        career.nationalSuperCups.push_back(index);
    }
}

// One of the candidates, drawn on g_rng.
template <typename T>
const T& drawOne(const std::vector<T>& candidates) {
    return candidates[g_rng.next() % candidates.size()];
}

// The French super cup's ground: a big enough ground of a club of the two
// professional divisions that has not hosted it lately, or the national stadium.
std::string frenchSuperCupVenue(Career& career) {
    const std::set<std::string> recent = career.recentFinalTowns(HONOUR_FRENCH_SUPER_CUP, 4);
    std::vector<std::string> candidates;
    const int france = career.seniorPyramid("FRA");
    if (france >= 0) {
        for (const Pool& pool : career.pyramids[france].pools) {
            if (pool.tier > 1) continue;
            for (int32_t team : pool.teams) {
                if (!g_world.validTeam(team) || g_world.teams[team].parent >= 0 || g_world.teams[team].stadium.empty())
                    continue;
                int seats = 0;
                for (const StandInfo& stand : ensureStadium(team).stands) seats += stand.capacity + stand.vipSeats;
                if (seats < SUPER_CUP_MIN_SEATS) continue;
                const Team& club = g_world.teams[team];
                const std::string venue = club.stadium + " (" + (club.town.empty() ? club.name : club.town) + ")";
                if (recent.count(venueTown(venue)) ||
                    std::find(candidates.begin(), candidates.end(), venue) != candidates.end())
                    continue;
                candidates.push_back(venue);
            }
        }
    }
    candidates.push_back(NATIONAL_STADIUM);
    return drawOne(candidates);
}

// A final's ground from its table, away from the towns of recent finals and
// from `awayCountry`; every row of another country when none is left.
const FinalVenue& europeanFinalVenue(const FinalVenue (&table)[NUM_FINAL_VENUES], const std::set<std::string>& recent,
                                     const std::string& awayCountry) {
    std::vector<const FinalVenue*> candidates, fallback;
    for (const FinalVenue& row : table) {
        if (row.country == awayCountry) continue;
        fallback.push_back(&row);
        if (!recent.count(venueTown(row.venue))) candidates.push_back(&row);
    }
    return *drawOne(candidates.empty() ? fallback : candidates);
}

void chooseFinalVenues(Career& career) {
    career.frSuperCupVenue = frenchSuperCupVenue(career);
    const FinalVenue& ucl = europeanFinalVenue(UCL_FINAL_VENUES, career.recentFinalTowns(HONOUR_UCL, 6), "");
    career.uclFinalVenue = ucl.venue;
    std::set<std::string> recent = career.recentFinalTowns(HONOUR_UEL, 6);
    recent.insert(venueTown(career.uclFinalVenue));
    career.uelFinalVenue = europeanFinalVenue(UEL_FINAL_VENUES, recent, ucl.country).venue;

    if (career.mode != MODE_CLUB) return;
    std::string line = "Finale de la Ligue des champions : " + career.uclFinalVenue +
                       (career.opts[OPT_LEAGUE_PHASE] ? ". Finale de la Ligue Europa : " : ". Finale de la Coupe UEFA : ") +
                       career.uelFinalVenue + ".";
    if (!career.euroOnly) line = "Le Trophée des Champions se jouera au " + career.frSuperCupVenue + ". " + line;
    career.season.news.push_back(line);
}

// Region r's clubs of the regional top division, strongest first.
std::vector<int32_t> regionalTopClubs(const Pyramid& france, int region) {
    std::vector<int32_t> clubs;
    for (const Pool& pool : france.pools) {
        if (pool.tier != 5 || pool.key != region) continue;
        for (int32_t team : pool.teams)
            if (g_world.validTeam(team) && g_world.teams[team].parent < 0) clubs.push_back(team);
    }
    std::stable_sort(clubs.begin(), clubs.end(),
                     [](int32_t a, int32_t b) { return g_world.teams[a].strength > g_world.teams[b].strength; });
    return clubs;
}

void startRegionalSuperCups(Career& career) {
    career.megaCupComp = -1;
    career.regionSuperCups.clear();
    const int france = career.seniorPyramid("FRA");
    if (france < 0 || career.mode != MODE_CLUB || career.euroOnly) return;
    for (int r = 0; r < NUM_METRO_REGIONS; ++r) {
        const std::vector<int32_t> clubs = regionalTopClubs(career.pyramids[france], r);
        int32_t champion = holder(career.regionChampions, r);
        if (champion < 0 && !clubs.empty()) champion = clubs[0];
        int32_t opponent = holder(career.regionCupWinners, r);
        if (opponent >= 0 && g_world.teams[opponent].parent >= 0) opponent = -1;
        if (opponent < 0 || opponent == champion) {
            const auto other = std::find_if(clubs.begin(), clubs.end(), [&](int32_t team) { return team != champion; });
            if (other != clubs.end()) opponent = *other;
        }
        if (champion < 0 || opponent < 0 || champion == opponent) continue;
        const std::string region = sanitize(REGIONS[r].name);
        const int index = addComp(career.season, superCup(fmt("Supercoupe de %s %d", region.c_str(), career.year),
                                                          "Supercoupe rég.", 26, r, champion, opponent, 0.05, false));
        career.regionSuperCups.push_back(index);
    }
}

void startEuropeanSuperCup(Career& career) {
    career.euroSuperCupComp = -1;
    const int32_t ucl = career.uclHolder, uel = career.uelHolder;
    if (career.euroOnly || !g_world.validTeam(ucl) || !g_world.validTeam(uel) || ucl == uel) return;
    career.euroSuperCupComp = addComp(career.season, superCup(fmt("Supercoupe de l'UEFA %d", career.year),
                                                              "Supercoupe UEFA", 7, -1, ucl, uel, 0.3, true));
    // Unlike the national ones, a drawn European super cup goes to extra time.
    career.season.competitions[career.euroSuperCupComp].matches[0].pensOnly = 0;
}

}  // namespace

void Career::startSuperCups() {
    if (!euroOnly) startNationalSuperCups(*this);
    chooseFinalVenues(*this);
    startRegionalSuperCups(*this);
    startEuropeanSuperCup(*this);
}
