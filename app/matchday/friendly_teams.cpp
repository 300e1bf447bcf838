// The friendly chooser's choices of teams: random draws, same-level opponents,
// the classic fixtures, the search by name, the forecast and the recent
// fixtures. The screen itself is in friendly_vs.cpp.
#include <algorithm>
#include <cmath>

#include "app/matchday/friendly_vs.h"
#include "app/text_utils.h"
#include "career/modes/women.h"
#include "platform/raylib/raylib.h"
#include "world/world.h"
#include "world/world_tables.h"

int g_friendlyHome = -1, g_friendlyAway = -1;
int g_frVsPick = 0;
int g_frSearching = 0;
std::string g_frQuery;
std::string g_frQueryDone;
std::vector<int> g_frResults;
std::vector<std::pair<int, int>> g_frRecent;
int g_frRecentSel = 0;
int g_frClassic = 0;
int g_frFilter = 0;
ListW g_frVsLW, g_frSearchLW;

const char* const FR_FILTERS[FR_FILTER_COUNT] = {
    "Toutes les équipes",      "Clubs", "Sélections", "Clubs français", "Grands clubs (note 75+)",
    "Football féminin",
};

namespace {

// The home and away fields use the notation frFindTeam reads: alternatives separated by '|', or
// '#' and a nation's code.
struct ClassicRow {
    const char* label;
    const char* home;
    const char* away;
};

const ClassicRow CLASSIC_ROWS[] = {
    {"Le Classique", "Paris Saint-Germain|Paris SG|PSG", "Olympique de Marseille|Marseille"},
    {"Derby du Rhône", "Olympique Lyonnais|Lyon", "Saint-Étienne|Saint-Etienne"},
    {"Derby du Nord", "Lens", "Lille|LOSC"},
    {"Derby de la Côte d'Azur", "Nice", "Monaco"},
    {"Derby breton", "Rennes", "Nantes"},
    {"El Clásico", "Real Madrid", "Barcelona|Barcelone|Barça"},
    {"Der Klassiker", "Bayern", "Dortmund"},
    {"Derby della Madonnina", "Internazionale|Inter Milan|Inter", "AC Milan|Milan"},
    {"North West Derby", "Liverpool", "Manchester United|Man United"},
    {"Old Firm", "Celtic", "Rangers"},
    {"Superclásico", "Boca Juniors|Boca", "River Plate|River"},
    {"De Klassieker", "Ajax", "Feyenoord"},
    {"France - Allemagne", "#FRA", "#GER"},
    {"France - Italie", "#FRA", "#ITA"},
    {"France - Brésil", "#FRA", "#BRA"},
    {"Brésil - Argentine", "#BRA", "#ARG"},
    {"Angleterre - Écosse", "#ENG", "#SCO"},
    {"Espagne - Portugal", "#ESP", "#POR"},
    {"Pays-Bas - Allemagne", "#NED", "#GER"},
};

int teamCount() { return (int)g_world.teams.size(); }

// A first team (no parent, no reserve or youth rank) of the senior or women's category.
bool eligible(const Team& t) {
    return t.parent < 0 && t.reserveRank == 0 && (t.category == CAT_SENIOR || t.category == CAT_WOMEN);
}

// Such teams skip the minimum strength that passesFilter and frSameLevel ask of other clubs.
bool listedOrMade(const Team& t) { return t.dbIndex >= 0 || t.customClub; }

// The filter number is the index of its label in FR_FILTERS.
bool passesFilter(int index, const Team& t, int filter) {
    const bool women = isWomenTeam(index);
    // Women's teams pass filter 5 and no other, so filter 0 leaves them out despite its label.
    if (women || filter == 5) return women && filter == 5;
    switch (filter) {
        case 1: return t.kind == 1 && (listedOrMade(t) || t.strength >= 58);
        case 2: return t.kind == 0;
        case 3:
            // The nation's range is tested first because it indexes NATIONS.
            return t.kind == 1 && t.nation >= 0 && t.nation < NUM_NATIONS &&
                   std::string(NATIONS[t.nation].code) == "FRA" && (listedOrMade(t) || t.strength >= 50);
        case 4: return t.kind == 1 && t.strength >= 75;
        // Filter 0 and any unknown number end here.
        default: return t.kind == 0 || listedOrMade(t) || t.strength >= 60;
    }
}

int pickOne(const std::vector<int>& teams) {
    if (teams.empty()) return -1;
    // GetRandomValue includes both bounds, hence size - 1; an empty list has returned -1 above.
    return teams[GetRandomValue(0, (int)teams.size() - 1)];
}

}  // namespace

// A negative `women` accepts both, 0 keeps men's teams and 1 women's. It adds to the filter, so
// filter 5 with 0 finds nothing and returns -1.
int frRandomTeam(int filter, int exclude, int women) {
    std::vector<int> found;
    for (int i = 0; i < teamCount(); ++i) {
        const Team& t = g_world.teams[i];
        if (i == exclude || !eligible(t) || !passesFilter(i, t, filter)) continue;
        if (women >= 0 && (int)isWomenTeam(i) != women) continue;
        found.push_back(i);
    }
    return pickOne(found);
}

int frSameLevel(int team) {
    if (team < 0 || team >= teamCount()) return -1;
    const Team& me = g_world.teams[team];
    const bool women = isWomenTeam(team);
    std::vector<int> found;
    // The band widens until it holds three candidates: for a strength of 70 it is 67 to 73, then
    // 63 to 77, and so on. After the last band even one candidate is enough, and none gives -1.
    for (float tolerance : {3.0f, 7.0f, 11.0f, 15.0f}) {
        // A wider band finds the closer teams again, so keeping them would list them twice.
        found.clear();
        for (int i = 0; i < teamCount(); ++i) {
            const Team& t = g_world.teams[i];
            if (i == team || !eligible(t) || isWomenTeam(i) != women || t.kind != me.kind) continue;
            if (t.kind == 1 && !(listedOrMade(t) || t.strength >= 50)) continue;
            if (std::fabs(t.strength - me.strength) <= tolerance) found.push_back(i);
        }
        if (found.size() >= 3) break;
    }
    return pickOne(found);
}

int frFindTeam(const std::string& names) {
    size_t start = 0;
    // For "Lille|LOSC" the start goes 0, 6, then 11, which is past the length of 10 and ends the
    // loop.
    while (start <= names.size()) {
        size_t bar = names.find('|', start);
        if (bar == std::string::npos) bar = names.size();
        const std::string name = names.substr(start, bar - start);
        start = bar + 1;
        if (name.empty()) continue;
        if (name[0] == '#') {
            const int nation = World::nationIndex(name.c_str() + 1);
            // The nation's index is returned as a team index, which relies on the national teams
            // standing first in g_world.teams, in nation order.
            if (nation >= 0 && nation < teamCount()) return nation;
            continue;
        }
        // Both names go through sortKey before the substring search. Among several matches the
        // strongest club wins, and the first one on a tie.
        const std::string key = sortKey(name);
        int best = -1;
        for (int i = 0; i < teamCount(); ++i) {
            const Team& t = g_world.teams[i];
            if (t.kind != 1 || !eligible(t) || isWomenTeam(i)) continue;
            if (sortKey(t.name).find(key) == std::string::npos) continue;
            if (best < 0 || t.strength > g_world.teams[best].strength) best = i;
        }
        // An earlier alternative wins as soon as it matches, whatever the strength of clubs a
        // later one would find.
        if (best >= 0) return best;
    }
    return -1;
}

const std::vector<FrClassic>& frClassics() {
    static std::vector<FrClassic> v;
    static int built = -1;
    // The list holds team indices, so it is rebuilt when the number of teams changes; a rebuild
    // replaces the entries behind references returned before.
    if (v.empty() || built != teamCount()) {
        v.clear();
        built = teamCount();
        for (const ClassicRow& row : CLASSIC_ROWS) {
            const int home = frFindTeam(row.home), away = frFindTeam(row.away);
            // A fixture is dropped when either side isn't found or both names lead to the same
            // team.
            if (home >= 0 && away >= 0 && home != away) v.push_back(FrClassic{row.label, home, away});
        }
    }
    return v;
}

FrForecast frForecast(float homeStrength, float awayStrength) {
    // Playing at home is worth three points of strength. Two teams of 70 give d = 3: draw 26 -
    // 2.7, rounded to 23, home 77 / 1.562, rounded to 49, and away 28, with the verdict "Match
    // équilibré".
    const float d = homeStrength + 3 - awayStrength;
    FrForecast f;
    // The cap of 20 keeps the draw at 6 percent or more, however far apart the teams are.
    f.draw = (int)std::lround(26 - std::min(0.9f * std::fabs(d), 20.0f));
    f.home = (int)std::lround((100 - f.draw) / (std::pow(10.0f, -d / 12) + 1));
    // Taken as the remainder, so rounding can't move the total away from 100.
    f.away = 100 - f.draw - f.home;
    f.verdict = std::fabs(d) < 4 ? "Match équilibré" : d > 0 ? "Favori : domicile" : "Favori : extérieur";
    return f;
}

void frUpdateSearch() {
    // An unchanged query keeps its results and the list's state.
    if (g_frQuery == g_frQueryDone) return;
    g_frQueryDone = g_frQuery;
    g_frResults.clear();
    g_frSearchLW = ListW{};
    const std::string key = sortKey(g_frQuery);
    // A key shorter than two bytes leaves the results empty.
    if (key.size() < 2) return;
    for (int i = 0; i < teamCount() && (int)g_frResults.size() < FR_MAX_RESULTS; ++i) {
        const Team& t = g_world.teams[i];
        if (eligible(t) && sortKey(t.name).find(key) != std::string::npos) g_frResults.push_back(i);
    }
    // Strongest first; the stable sort keeps teams of equal strength in world order.
    std::stable_sort(g_frResults.begin(), g_frResults.end(),
                     [](int a, int b) { return g_world.teams[a].strength > g_world.teams[b].strength; });
}

void frRememberFixture(int home, int away) {
    const std::pair<int, int> pair{home, away};
    // Removing the pair first moves a repeated fixture to the front instead of listing it twice.
    // Home and away swapped count as a different fixture.
    g_frRecent.erase(std::remove(g_frRecent.begin(), g_frRecent.end(), pair), g_frRecent.end());
    g_frRecent.insert(g_frRecent.begin(), pair);
    // Drops the oldest fixture, which is at the end.
    if ((int)g_frRecent.size() > FR_MAX_RECENT) g_frRecent.resize(FR_MAX_RECENT);
    g_frRecentSel = 0;
}
