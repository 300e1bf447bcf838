// The club card's honours page: titles grouped with their seasons, a filter
// by kind and the count of titles (see club_card.h).
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "app/career_screens/hub.h"
#include "app/club_screens/club_card.h"
#include "competition/history.h"
#include "platform/input.h"
#include "platform/localization.h"
#include "render/text.h"
#include "world/text.h"
#include "world/world.h"

// Shows a side's titles grouped by name with their seasons, under three filter buttons.
// drawFicheHonours handles the filter input first, then takes the cached lines from
// ficheHonourLines and groups them with honourGroups, so a change of filter shows in the same
// frame. The grouping is redone at each frame; only the lines are cached. The summary counts all
// lines, whatever the filter.
int g_palmSub = HONOURS_ALL;

namespace {

constexpr Color CUP{240, 200, 60, 255};

// The cached lines and what they were built for.
std::vector<std::string> allH;
int allHTeam = -1;
// This is the number of the side's career titles, not the size of allH, which also holds the
// titles from the history tables.
size_t allHN = 0;
int allHSerial = -1;

// The test is for a prefix. Any line that does not start with "Champion" counts as a cup, so the
// two kinds always add up to the total.
bool isLeague(const std::string& line) { return line.rfind("Champion", 0) == 0; }

bool passes(const std::string& line, int filter) {
    if (filter == HONOURS_LEAGUES) return isLeague(line);
    if (filter == HONOURS_CUPS) return !isLeague(line);
    return true;
}

const char* plural(int n) { return i18n::plural(n, "", "s"); }

void drawCup(int x, int y) {
    DrawRectangle(x + 5, y + 2, 7, 4, CUP);
    DrawRectangle(x + 7, y + 6, 3, 2, CUP);
    DrawRectangle(x + 5, y + 8, 7, 2, CUP);
}

std::string joined(const std::vector<std::string>& parts) {
    std::string s;
    for (size_t i = 0; i < parts.size(); ++i) s += (i ? ", " : "") + parts[i];
    return s;
}

}  // namespace

std::vector<HG> honourGroups(const std::vector<std::string>& lines, int filter) {
    std::vector<HG> groups;
    for (const std::string& line : lines) {
        if (!passes(line, filter)) continue;
        std::string title = line, years;
        const size_t open = line.rfind(" (");
        // The last " (" is taken, so a title may hold brackets of its own. For "Champion (2001)",
        // of 15 characters with the bracket at 8, the title is "Champion" and the years are the 4
        // characters from 10, "2001".
        if (line.size() > 1 && open != std::string::npos && line.back() == ')') {
            title = line.substr(0, open);
            years = line.substr(open + 2, line.size() - open - 3);
        }
        // A title ending in a space and a four-digit year is the cup of that year.
        const size_t n = title.size();
        // "Coupe 1998" becomes "Coupe", so the editions of one cup fall into one group. The length
        // test leaves at least one character of the title.
        if (n > 5 && std::isdigit((unsigned char)title[n - 1]) && title[n - 5] == ' ') title.resize(n - 5);
        auto g = std::find_if(groups.begin(), groups.end(), [&](const HG& h) { return h.title == title; });
        // Adding to the vector can move its elements, so g is taken again from insert's result
        // before it is used.
        if (g == groups.end()) g = groups.insert(groups.end(), HG{title, {}});
        // A line without brackets still makes its group but adds no season to it.
        if (!years.empty()) g->yearTexts.push_back(years);
    }
    std::stable_sort(groups.begin(), groups.end(),
                     [](const HG& a, const HG& b) { return a.yearTexts.size() > b.yearTexts.size(); });
    return groups;
}

// Lines are counted here, not groups: one title won three times counts as three.
std::string honoursSummary(const std::vector<std::string>& lines) {
    const int total = (int)lines.size();
    const int leagues = (int)std::count_if(lines.begin(), lines.end(), isLeague);
    const int cups = total - leagues;
    return fmt("%d titre%s : %d championnat%s, %d coupe%s", total, plural(total), leagues, plural(leagues), cups,
               plural(cups));
}

const std::vector<std::string>& ficheHonourLines(int team) {
    if (!g_world.validTeam(team)) {
        // The empty list is static so that the returned reference outlives the call.
        static const std::vector<std::string> none;
        return none;
    }
    const Team& t = g_world.teams[team];
    // A new career title changes the count and so forces a rebuild. The reference returned below
    // shows another side's lines once this runs for that side.
    if (allHTeam != team || allHN != t.honours.size() || allHSerial != g_careerSerial) {
        allH = t.kind == 1 ? historicHonours(team) : std::vector<std::string>{};
        allH.insert(allH.end(), t.honours.begin(), t.honours.end());
        allHTeam = team;
        allHN = t.honours.size();
        allHSerial = g_careerSerial;
    }
    return allH;
}

// A title's seasons as they fit a row: all of them, smaller when they need to
// be; else the latest ones after "...", the row's count saying how many there are.
static std::string latestYearsInWidth(const std::vector<std::string>& years, int width) {
    // Seasons are dropped from the front until the text fits at size 8 or more: "1990, 1995, 2001"
    // becomes "..., 1995, 2001", then "..., 2001". The last season is kept even if it is still too
    // wide.
    size_t first = 0;
    std::string text = joined(years);
    while (first + 1 < years.size() && fittingSize(text, width, 10, 8) == 0) {
        ++first;
        text = "..., " + joined(std::vector<std::string>(years.begin() + (long)first, years.end()));
    }
    return text;
}

void drawFicheHonours(int team, int tabY) {
    // The filters stand right-aligned on the page's first line, clear of the tabs.
    const int top = tabY + 16;
    const char* const FILTERS[3] = {"Tout", "Championnat", "Coupe"};
    for (int f = 0; f < 3; ++f)
        if (button(356 + 92 * f, top, 88, 13, FILTERS[f], g_palmSub == f, true)) {
            g_palmSub = f;
            // The selected row and scroll position belong to the old filter's list, so they start
            // afresh with the new one.
            g_ficheLW = ListW{};
        }
    if (IN.pageDown) {
        g_palmSub = (g_palmSub + 1) % 3;
        g_ficheLW = ListW{};
    }
    if (IN.pageUp) {
        // Adding 2 modulo 3 steps back one filter without going negative: 0 goes to 2.
        g_palmSub = (g_palmSub + 2) % 3;
        g_ficheLW = ListW{};
    }
    const std::vector<std::string>& lines = ficheHonourLines(team);
    const std::vector<HG> groups = honourGroups(lines, g_palmSub);
    // With tabY 100 the list starts at 130 and has 16 rows, ending at 322, clear of the summary at
    // 332.
    const int listY = top + 14, rows = (332 - listY) / 12;  // above the summary
    if (groups.empty()) {
        drawTextPx(g_palmSub == HONOURS_ALL
                       ? "Aucun titre pour l'instant (les titres gagnés en carrière s'affichent ici)."
                       : "Aucun titre dans cette catégorie.",
                   16, listY + 4, 10, C_DIM);
    } else {
        drawTextPx(honoursSummary(lines), 16, 332, 10, C_HI);
    }
    listRun(g_ficheLW, (int)groups.size(), 12, listY, 616, rows, 12,
            [&](int i, int x, int y, bool selected) {
                const HG& g = groups[i];
                drawCup(x, y);
                // A title without any season is still shown as won once.
                drawTextPx(fmt("%dx", std::max(1, (int)g.yearTexts.size())), x + 16, y + 1, 10,
                           selected ? BLACK : C_HI);
                drawTextInWidth(g.title, x + 40, y + 1, 300, 10, selected ? BLACK : C_TXT);
                drawTextInWidth(latestYearsInWidth(g.yearTexts, 250), x + 350, y + 1, 250, 10, selected ? BLACK : C_DIM);
            },
            true);
}
