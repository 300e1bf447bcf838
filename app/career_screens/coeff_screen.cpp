// The European coefficients screen, screen 21 (see coeff_screens.h): its
// frame, the countries' and clubs' tables and the rules text. The places tab
// is in euro_places_view.cpp.
#include <algorithm>
#include <string>
#include <vector>

#include "app/career_screens/coeff_screens.h"
#include "app/career_screens/hub.h"
#include "app/openers.h"
#include "app/screen_frame.h"
#include "app/shell.h"
#include "career/career.h"
#include "competition/competition.h"
#include "platform/input.h"
#include "render/render.h"
#include "render/text.h"
#include "world/text.h"
#include "world/world.h"

// Draws one of four tabs per frame and handles its input in the same call. screenCoeff settles the
// tab, then the countries' and clubs' tables run through listRun, each with its own ListW, so
// switching tabs keeps both positions. The countries are ranked afresh every frame, while the
// clubs come from a cached list that coeffClubs rebuilds when its keys change. Activating a club
// row opens its card and ends the frame early.
int g_coeffTab = 0;
ListW g_coeffLW;
ListW g_coeffClubLW;

void screenEuroSpots();  // the places tab (euro_places_view.cpp)

namespace {

constexpr Color RANK_GREEN{150, 220, 120, 255};
constexpr Color RANK_ORANGE{255, 170, 60, 255};

const char* const TITLES[4] = {"Coefficients UEFA des pays", "Coefficients UEFA des clubs",
                               "Qualifications européennes", "Les points UEFA"};

struct TabButton {
    const char* label;
    int x, w;
};
const TabButton TABS[4] = {{"Pays", 10, 96}, {"Clubs", 108, 96}, {"Places européennes", 206, 130}, {"Points UEFA", 338, 98}};

// The rules of the points; a leading '#' marks a heading.
const char* const TXT[19] = {
    "#Comment les clubs gagnent des points (matchs de Coupe d'Europe uniquement)",
    "Victoire : 2 points - match nul : 1 point - défaite : 0 point.",
    "Tours préliminaires et de qualification (C1, C3) : victoire 1 point, nul 0,5 point.",
    "Tirs au but : le match compte comme un nul (le résultat après prolongation est retenu).",
    "Bonus : +1 point pour chaque club qualifié en phase de groupes de la Ligue des champions,",
    "+1 point par tour atteint à partir des quarts de finale (C1 et Coupe UEFA : quart, demie, finale).",
    "Intertoto : 3e tour, demi-finales et finales comptent comme des tours de qualification (1 / 0,5).",
    "Les compétitions de jeunes (Ligue des champions U19) ne rapportent aucun point.",
    "#Coefficient d'un pays",
    "Saison : total des points de tous ses clubs divisé par le nombre de clubs engagés en début de saison",
    "(les points de l'Intertoto s'ajoutent au total mais ses clubs ne comptent pas dans le diviseur).",
    "Classement : somme des 5 dernières saisons. Il fixe les places de la saison suivante :",
    "C1 : rangs 1-3 : 4 clubs, 4-6 : 3, 7-15 : 2, au-delà : 1 (le champion, dès le 1er tour pour les petits pays).",
    "C3 : rangs 1-18 : 1er tour (vainqueur de coupe + clubs du championnat), 19 et plus : tour de qualification.",
    "Intertoto : rangs 1-8 : un club au 3e tour, 1-12 : un club au 2e tour, 13 et plus : un club au 1er tour.",
    "Liechtenstein : pas de championnat, seul le vainqueur de la coupe a une place (C3, tour de qualification).",
    "#Coefficient d'un club",
    "Saison : points gagnés par le club. Classement sur 5 saisons = total du club + 33 % du coefficient du pays.",
    "Il sert aux têtes de série des tirages (C1, C3, Intertoto).",
};

// The club list of the clubs' tab and what it was built for.
struct ClubList {
    std::vector<int> clubs;
    int builtYear = -1;
    // No team count equals -1, so the first call builds the list.
    int builtN = -1;
    int serial = -1;  // the career it was built for: a load can repeat a year and a team count
};
ClubList g_clubList;

// The club's own points over the stored seasons, used for the Total column and the order; the
// Coef. column comes from clubSeed instead.
float coeffSum(const Team& t) {
    float sum = 0;
    for (float points : t.coeffPoints) sum += points;
    return sum;
}

}  // namespace

// Gives an empty string rather than nullptr for an invalid team or nation, because callers build a
// std::string from the result or compare it with one.
const char* coeffNationCode(int team) {
    if (!g_world.validTeam(team)) return "";
    const int n = g_world.teams[team].nation;
    return n >= 0 && n < NUM_NATIONS ? NATIONS[n].code : "";
}

namespace {

// The countries of the table, best rank first.
std::vector<int> rankedCountries(std::vector<int>& ranks) {
    const std::vector<UefaCountry>& table = g_career.uefaCountries;
    // ranks is indexed by position in uefaCountries, not by row: row i of the table must read
    // ranks[order[i]].
    ranks.assign(table.size(), 99);
    std::vector<int> order(table.size());
    for (int i = 0; i < (int)table.size(); ++i) {
        order[i] = i;
        ranks[i] = g_career.uefaRank(table[i].code);
    }
    // The stable sort leaves countries of equal rank in table order, so rows do not swap between
    // frames.
    std::stable_sort(order.begin(), order.end(), [&ranks](int a, int b) { return ranks[a] < ranks[b]; });
    return order;
}

void drawSeasonHeads(int x0) {
    // The starting x must match the rows: 200 and 250 are the lists' x of 12 plus the 188 and 238
    // at which the rows print their seasons, with the same step of 42.
    for (int k = 0; k < 5; ++k) drawTextPx(coeffSeasonLabel(g_career.year, k), x0 + 42 * k, 48, 10, C_DIM);
}

void countriesTab() {
    std::vector<int> ranks;
    const std::vector<int> order = rankedCountries(ranks);
    drawTextPx("Rang  Pays", 16, 48, 10, C_DIM);
    drawSeasonHeads(200);
    drawTextPx("Total", 412, 48, 10, C_HI);
    drawTextPx("En cours", 456, 48, 10, C_DIM);
    drawTextPx(coeffListsHeader(), 520, 48, 10, C_DIM);
    listRun(
        g_coeffLW, (int)order.size(), 12, 60, 616, 22, 12,
        [&](int i, int x, int y, bool selected) {
            const UefaCountry& country = g_career.uefaCountries[order[i]];
            const int rank = ranks[order[i]];
            const Color ink = selected ? BLACK : country.code == "FRA" ? C_HI : C_TXT;
            // The bar keeps its rank colour on the selected row too, where the text turns black.
            DrawRectangle(x, y, 3, 11, coeffRankColour(rank));
            drawTextPx(fmt("%2d", rank), x + 6, y + 1, 10, ink);
            drawTextInWidth(coeffCountryName(country.code), x + 34, y + 1, 150, 10, ink);
            for (int k = 0; k < 5; ++k) drawTextPx(fmt("%.1f", country.seasons[k]), x + 188 + 42 * k, y + 1, 10, ink);
            drawTextPx(fmt("%.1f", fiveSeasons(country)), x + 400, y + 1, 10, selected ? BLACK : C_HI);
            drawTextPx(fmt("%.1f", country.current), x + 450, y + 1, 10, ink);
            int counts[3];
            coeffListCounts(g_career.euroSpots, country.code, counts);
            drawTextPx(fmt("%d / %d / %d", counts[0], counts[1], counts[2]), x + 520, y + 1, 10, ink);
        },
        true);
    drawFooter("Points sur 5 saisons : ils fixent le nombre de clubs européens de la saison suivante   Tab : onglet   Retour");
}

// False when a club row was activated: the card is open and the frame ends.
bool clubsTab() {
    const std::vector<int>& clubs = coeffClubs();
    drawTextPx("Rang  Club", 16, 48, 10, C_DIM);
    drawSeasonHeads(250);
    drawTextPx("Total", 462, 48, 10, C_HI);
    drawTextPx("Coef.", 520, 48, 10, C_DIM);
    const std::vector<int32_t>& controlled = g_career.season.controlledTeams;
    const int chosen = listRun(
        g_coeffClubLW, (int)clubs.size(), 12, 60, 616, 22, 12,
        [&](int i, int x, int y, bool selected) {
            const int club = clubs[i];
            // The list outlives the frame that built it, so the index is checked again before the
            // team is read.
            if (!g_world.validTeam(club)) return;
            const Team& t = g_world.teams[club];
            const std::string code = coeffNationCode(club);
            const bool mine = std::find(controlled.begin(), controlled.end(), club) != controlled.end();
            // The order of the tests is the priority: selection, then the controlled teams, then
            // French clubs.
            const Color ink = selected ? BLACK : mine ? C_GOOD : code == "FRA" ? C_HI : C_TXT;
            drawTextPx(fmt("%3d", i + 1), x + 2, y + 1, 10, ink);
            drawKitIcon(t.kits[0], x + 28, y + 1, 1);
            drawTextInWidth(t.name, x + 42, y + 1, 150, 10, ink);
            drawTextPx(code, x + 196, y + 1, 10, selected ? BLACK : C_DIM);
            for (int k = 0; k < 5; ++k) drawTextPx(fmt("%.1f", t.coeffPoints[k]), x + 238 + 42 * k, y + 1, 10, ink);
            drawTextPx(fmt("%.1f", coeffSum(t)), x + 450, y + 1, 10, selected ? BLACK : C_HI);
            drawTextPx(fmt("%.1f", clubSeed(club)), x + 508, y + 1, 10, ink);
        },
        true);
    if (chosen >= 0 && chosen < (int)clubs.size()) {
        // The caller must stop after this, hence the false result: the rest of the frame would
        // still act for a screen that has been left.
        openFiche(clubs[chosen], SCR_COEFF);
        return false;
    }
    drawFooter("Victoire 2, nul 1 (qualif./Intertoto : 1 et 0,5), groupes C1 +1, dès les quarts +1 par tour. Coef. = club + 33 % du pays   Tab");
    return true;
}

void rulesTab() {
    int y = 52;
    for (const char* line : TXT) {
        if (line[0] == '#') {
            drawTextPx(line + 1, 16, y + 4, 10, C_HI);
            y += 17;
        } else {
            drawTextPx(line, 24, y, 10, C_TXT);
            y += 12;
        }
    }
    drawFooter("Tab : onglet   Retour");
}

}  // namespace

std::string coeffSeasonLabel(int year, int k) {
    const int y = year - 5 + k;
    // Both halves are reduced to two digits separately, so the turn of the century works: year
    // 2004 with k 0 gives 1999 and "99-00". Adding 100 before the second remainder keeps a
    // negative year from printing a sign.
    return fmt("%02d-%02d", ((y % 100) + 100) % 100, (((y + 1) % 100) + 100) % 100);
}

// The bounds 3, 6 and 15 are those the rules text gives for four, three and two C1 clubs; ranks
// past 21 are dimmed.
Color coeffRankColour(int rank) {
    if (rank <= 3) return C_GOOD;
    if (rank <= 6) return RANK_GREEN;
    if (rank <= 15) return C_HI;
    if (rank <= 21) return RANK_ORANGE;
    return C_DIM;
}

std::string coeffCountryName(const std::string& code) {
    const int n = World::nationIndex(code.c_str());
    // A nation's index is also the team index of its national side, which holds only below
    // firstClub; past that the index would name a club.
    if (n >= 0 && n < g_world.firstClub && g_world.validTeam(n)) return g_world.teams[n].name;
    return code;
}

// The reference stays valid, but its contents are replaced at the next rebuild, so callers fetch
// it again each frame instead of keeping indices into it.
const std::vector<int>& coeffClubs() {
    ClubList& l = g_clubList;
    const int n = (int)g_world.teams.size();
    if (l.builtYear == g_career.year && l.builtN == n && l.serial == g_careerSerial) return l.clubs;
    std::vector<std::pair<float, int>> ranked;
    for (int t = 0; t < n; ++t) {
        const Team& team = g_world.teams[t];
        if (team.kind != 1 || team.parent >= 0 || team.category != CAT_SENIOR) continue;
        const float sum = coeffSum(team);
        // Clubs without points are left out, so the table can be empty early in a career.
        if (sum > 0) ranked.push_back({sum, t});
    }
    // Clubs with equal sums keep their world order. The cut to 200 has to follow the sort, or it
    // would drop clubs by index rather than by points.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    if (ranked.size() > 200) ranked.resize(200);
    l.clubs.clear();
    for (const auto& [sum, t] : ranked) l.clubs.push_back(t);
    l.builtYear = g_career.year;
    l.builtN = n;
    l.serial = g_careerSerial;
    return l.clubs;
}

const char* coeffListsHeader() { return g_career.opts[OPT_LEAGUE_PHASE] ? "C1 / C3 / C4" : "C1 / C3 / IT"; }

void coeffListCounts(const EuroSpots& spots, const std::string& code, int counts[3]) {
    counts[0] = counts[1] = counts[2] = 0;
    // A club in list 5 adds to counts[1], and one present in two lists counts twice. The
    // empty-code test matters because an invalid club also has the code "", which would otherwise
    // match a country without a code.
    for (int list = 0; list < 9; ++list)
        for (int32_t club : spots.lists[list])
            if (!code.empty() && code == coeffNationCode(club)) ++counts[list < 4 ? 0 : list < 6 ? 1 : 2];
}

void screenCoeff() {
    // The index is brought into range before it selects a title.
    if (g_coeffTab < 0 || g_coeffTab > 3) g_coeffTab = 0;
    // The title is drawn before the buttons are read, so after a click the new tab's content
    // appears in this frame and its title in the next.
    drawBackground(TITLES[g_coeffTab]);
    for (int t = 0; t < 4; ++t)
        if (button(TABS[t].x, 30, TABS[t].w, 14, TABS[t].label, t == g_coeffTab, true)) g_coeffTab = t;
    // Applied after the buttons and wrapping from 3 to 0; a click and Tab in the same frame end on
    // the tab after the clicked one.
    if (IN.tab) g_coeffTab = (g_coeffTab + 1) % 4;
    switch (g_coeffTab) {
        case 0: countriesTab(); break;
        case 1:
            // Returning here skips the Back test below, so the hub cannot replace the card just
            // opened.
            if (!clubsTab()) return;
            break;
        case 2: screenEuroSpots(); break;
        default: rulesTab(); break;
    }
    if (IN.back) openHub();
}
