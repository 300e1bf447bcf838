// Tabs 3 and 2 of the season-end page: every side of the club with its
// season ("Tout le club"), and next season's European places of the country
// or, outside Europe and for a women's team, the continental cups' winners.
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "app/career_screens/career_labels.h"
#include "app/career_screens/season_end_tabs.h"
#include "app/career_screens/season_lines.h"
#include "app/screen_frame.h"
#include "app/text_utils.h"
#include "career/career.h"
#include "career/international/confed_cups.h"
#include "competition/competition.h"
#include "platform/raylib/raylib.h"
#include "render/text.h"
#include "world/world.h"
#include "world/world_tables.h"

// Draws two tabs of the page from cached data, laying text out from frame.top downwards with a
// running y. drawPlacesTab picks the European places or the continental winners. The places come
// through this pointer and stay in pv until the year or the user club changes or
// resetPlacesPreview is called. drawClubTab keeps its own lines behind a key of the season's
// state, then measures them to choose one column or two before drawing. Wrapping and fitting of
// text are redone each frame; the preview and the sides' results are not.
EuroSpots (*g_previewEuroFn)() = [] { return g_career.previewEuro(); };

namespace {

constexpr int TEXT = 10;
constexpr Color RULE{240, 200, 60, 120};
constexpr int PAGE_END = 341;   // blocks and columns end above this line

// The preview and the year and user club it was made for. The -1 values match no real year, so the
// first frame computes it. A result that changes within the same year does not refresh it; that
// takes resetPlacesPreview.
EuroSpots pv;
int pvYear = -1;
int pvUser = -1;

// The column measures of the whole-club tab: a side's title, followed by a
// rule to ruleReach, may take all but the rule's start; a line's competition
// ends a few pixels before its result, and the result at the column's end.
struct ClubColumns {
    // Pixels, measured from the column's x. In TWO_COLUMNS a competition starts at 4 and may reach
    // 144, the result starts at 150 and ends at 304; from x = 16 that is 320, just short of the
    // right column at 326.
    int headerWidth, ruleReach, competitionWidth, textOffset, textWidth;
};
constexpr ClubColumns ONE_COLUMN{596, 606, 270, 280, 330};
constexpr ClubColumns TWO_COLUMNS{286, 296, 140, 150, 154};

struct PlacesSection {
    // Index into EuroSpots::lists. The order of the rows in PLACES, not this index, decides the
    // order on the page.
    int list;
    const char* leaguePhaseTitle;
    const char* classicTitle;
};
const PlacesSection PLACES[9] = {
    {3, "Ligue des champions - phase de ligue", "Ligue des champions - phase de groupes"},
    {2, "Ligue des champions - 3e tour de qualification ou barrage", "Ligue des champions - 3e tour de qualification"},
    {1, "Ligue des champions - 2e tour de qualification", "Ligue des champions - 2e tour de qualification"},
    {0, "Ligue des champions - 1er tour de qualification", "Ligue des champions - 1er tour de qualification"},
    {5, "Ligue Europa - phase de ligue", "Coupe UEFA - 1er tour"},
    {4, "Ligue Europa - 3e tour de qualification", "Coupe UEFA - tour de qualification"},
    {8, "Coupe Intertoto - 3e tour", "Coupe Intertoto - 3e tour"},
    {7, "Coupe Intertoto - 2e tour", "Coupe Intertoto - 2e tour"},
    {6, "Ligue Conférence", "Coupe Intertoto - 1er tour"},
};

// Empty for an invalid team or a nation outside the table. A valid team without a known nation
// therefore passes the "foreign" test of europeanPlaces, as "" differs from the country's code.
std::string nationCode(int team) {
    if (!g_world.validTeam(team)) return "";
    const int nation = g_world.teams[team].nation;
    return nation >= 0 && nation < NUM_NATIONS ? NATIONS[nation].code : "";
}

// Keeps the order of the list and returns an empty string when no team is wanted, which callers
// use to skip the text. wanted is a plain function pointer, so a lambda passed here cannot
// capture; that is why the country code travels as an argument.
std::string joinNames(const std::vector<int32_t>& teams, bool wanted(int team, const std::string& code),
                      const std::string& code, bool shortNames) {
    std::string joined;
    for (int32_t team : teams) {
        if (!g_world.validTeam(team) || !wanted(team, code)) continue;
        if (!joined.empty()) joined += ", ";
        joined += shortNames ? g_world.teams[team].shortName : g_world.teams[team].name;
    }
    return joined;
}

void europeanPlaces(const SeasonEndFrame& frame) {
    if (pvYear != g_career.year || pvUser != frame.user) {
        pv = g_previewEuroFn();
        pvYear = g_career.year;
        pvUser = frame.user;
    }
    drawSection(14, frame.top + 16, 612, frame.countryName);
    int y = frame.top + 29;
    const bool leaguePhase = g_career.opts[OPT_LEAGUE_PHASE] != 0;
    const std::string userName = g_world.validTeam(frame.user) ? g_world.teams[frame.user].name : "";
    auto ofCountry = [](int team, const std::string& code) { return nationCode(team) == code; };
    for (const PlacesSection& section : PLACES) {
        const std::string joined = joinNames(pv.lists[section.list], ofCountry, frame.countryCode, false);
        // A list without a club of the country takes no height: neither title nor gap.
        if (joined.empty()) continue;
        drawTextPx(leaguePhase ? section.leaguePhaseTitle : section.classicTitle, 20, y, TEXT, C_DIM);
        y += 11;
        for (const std::string& line : wrapTextSz(joined, 580, TEXT)) {
            // The whole wrapped line turns green, not just the name. The empty test matters
            // because find("") succeeds on any line.
            const bool mine = !userName.empty() && line.find(userName) != std::string::npos;
            drawTextPx(line, 34, y, TEXT, mine ? C_GOOD : C_TXT);
            y += 11;
        }
    }
    drawSection(14, y + 4, 612, "EUROPE - TÊTES D'AFFICHE (phase de groupes)");
    auto foreign = [](int team, const std::string& code) { return nationCode(team) != code; };
    const std::vector<std::string> lines =
        wrapTextSz(joinNames(pv.lists[3], foreign, frame.countryCode, true), 580, TEXT);
    // The heading above stays even when no names follow it. Below y = 298 there is no room left:
    // from y = 297 the first line already lands at 314.
    if (lines.empty() || y >= 298) return;
    for (int k = 0, ly = y + 17; k < (int)lines.size(); ++k, ly += 11) {
        drawTextPx(lines[k], 20, ly, TEXT, C_TXT);
        // Tested after drawing, so one line may start at 304 or lower, 314 at most, and it is the
        // last.
        if (ly >= 304) break;
    }
}

void continentalWinners(const SeasonEndFrame& frame) {
    const std::string heading = frame.countryName + " - CONTINENT";
    drawTextPx(heading, 18, frame.top + 16, TEXT, C_HI);
    const int w = textWidth(heading, TEXT);
    // Starts 4 pixels after the heading and ends at x = 622 whatever the heading's width, since w
    // is added to the start and taken off the length.
    DrawRectangle(22 + w, frame.top + 21, 600 - w, 1, RULE);
    const int nation = World::nationIndex(frame.countryCode.c_str());
    int y = frame.top + 34;
    for (const Competition& c : g_career.season.competitions) {
        // A women's team sees the women's cups whatever their confederation; others see the cups
        // whose contextId is their nation's confederation. nation >= 0 must come before
        // NATIONS[nation], as an unknown code has no row.
        const bool shown = frame.women ? c.kind == KIND_WOMEN_CUP
                                       : nation >= 0 && isContinentalKind(c.kind) && c.contextId == NATIONS[nation].confed;
        // Each cup takes 32 pixels. With top 36 the first is at 70 and the eighth at 294; a ninth,
        // at 326, is left out.
        if (!shown || y > 300) continue;
        drawTextPx(c.name, 24, y, TEXT, C_HI);
        const std::string winner = g_world.validTeam(c.winner) ? g_world.teams[c.winner].name : "-";
        drawTextPx("Vainqueur : " + winner, 24, y + 14, TEXT, C_TXT);
        y += 32;
    }
}

}  // namespace

void resetPlacesPreview() {
    pv = EuroSpots{};
    pvYear = pvUser = -1;
}

void drawPlacesTab(const SeasonEndFrame& frame) {
    if (frame.european) europeanPlaces(frame);
    else continentalWinners(frame);
}

void drawClubTab(const SeasonEndFrame& frame) {
    // The sides' lines, made again when the season has moved (a match played,
    // a competition added, a new year) or the user club changed.
    static std::vector<std::pair<int, std::vector<SeasonLine>>> blocks;
    // What the blocks were built from. The initial -1 values differ from a running career, which
    // forces the first build. Anything new that can alter a side's lines without moving the date
    // or the number of competitions has to join this key.
    static std::tuple<int, int, size_t, double, int> built{-1, -1, 0, 0.0, -1};
    const Season& season = g_career.season;
    const auto key = std::make_tuple(g_career.year, frame.user, season.competitions.size(), season.date,
                                     (int)season.finished);
    if (key != built) {
        blocks.clear();
        for (int side : clubFamily(frame.user)) {
            std::vector<SeasonLine> lines = seasonResults(side);
            // A side without a line is dropped, except the user's own, which keeps its header.
            if (!lines.empty() || side == frame.user) blocks.push_back({side, std::move(lines)});
        }
        built = key;
    }
    const int firstY = frame.top + 16;
    int needed = 0;
    // Allows 18 pixels a block plus 11 a line, one more than the drawing uses (13 before the first
    // line, 4 after the last). With firstY 68, three blocks of five lines need 219 and stay in one
    // column (287); four need 292 and reach 360, so two columns are used.
    for (const auto& block : blocks) needed += 18 + 11 * (int)block.second.size();
    const bool two = firstY + needed >= PAGE_END;
    const ClubColumns& col = two ? TWO_COLUMNS : ONE_COLUMN;
    int x = 16, y = firstY;
    bool moved = false;
    for (const auto& [side, lines] : blocks) {
        // Blocks are not split: the first one that would reach PAGE_END moves whole to the right
        // column. In the example of four blocks they start at 68, 140 and 212, and the fourth, at
        // 284, would reach 357 and moves. This happens once; what overflows the right column is
        // cut by the limits below.
        if (two && !moved && y + 11 * (int)lines.size() + 18 >= PAGE_END) {
            x = 326;
            y = firstY;
            moved = true;
        }
        int ly = y + 13;
        if (y <= 327) {
            const std::string header =
                fitText(sectionName(side, frame.user) + "  -  " + g_career.teamLevelName(side), col.headerWidth, TEXT);
            drawTextPx(header, x + 2, y, TEXT, C_HI);
            const int w = textWidth(header, TEXT);
            // Runs from the header to ruleReach, so it ends at x = 622 in the single and the right
            // column. The max keeps the length from going negative under a wide header.
            DrawRectangle(x + w + 6, y + 5, std::max(0, col.ruleReach - w - 6), 1, RULE);
            for (const SeasonLine& line : lines) {
                // Smaller where the column is too narrow for the whole text.
                drawTextInWidth(line.competition, x + 4, ly, col.competitionWidth, TEXT, C_DIM);
                drawTextInWidth(line.text, x + col.textOffset, ly, col.textWidth, TEXT, line.colour);
                ly += 11;
                // ly has already moved on, so ly - 11 is the line just drawn. The lowest line
                // possible is at 340, and after this break y is past 327, which keeps later blocks
                // of the column from being drawn.
                if (ly - 11 > 329) break;
            }
        }
        y = ly + 4;
    }
}
