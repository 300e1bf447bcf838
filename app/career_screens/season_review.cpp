// Tab 1 of the season-end page, "Votre saison": the season's news lines in
// ten headed categories, the results of the club's reserve and youth sides
// folded into one summary line per competition, in a scrolling list.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/career_screens/season_end_tabs.h"
#include "app/text_utils.h"
#include "career/career.h"
#include "career/news_prefixes.h"
#include "platform/input.h"
#include "platform/localization.h"
#include "platform/raylib/raylib.h"
#include "render/text.h"
#include "world/text.h"
#include "world/world.h"

// Turns the season's raw news strings into lists by category, then into flat display rows, and
// draws a window of those rows. sortNews routes each string by its prefix, with tally counting
// match lines and byKeywords deciding for strings without a known prefix; reviewRows then adds the
// headings and wraps the text. drawReviewTab keeps the rows in a static cache guarded by
// ReviewKey, so sorting and wrapping run again only when the key changes. The scroll position
// stays outside that cache and is clamped on each drawn frame.
int seScroll = 0;

namespace {

// The category headings, by index.
const char* const CATN[10] = {"VOTRE CLUB", "COMPÉTITIONS", "RÉSERVES", "U19", "U17",
                              "U15", "EFFECTIF & STAFF", "PRESSE", "VIE PRIVÉE", "AILLEURS"};

constexpr int TEXT = 10;
constexpr int WRAP_WIDTH = 580;
// Negative, so it cannot collide with a category (0..9) or a continued tag (100..109).
constexpr int HEADER = -1;
// Must stay above the highest category index, since drawing gets the category back with a modulo:
// tag 106 gives 6.
constexpr int CONTINUED = 100;   // added to the category of a news item's later pieces
// These index CATN and both arrays of Sorted, so they must follow the order of the headings, which
// is also the order on screen.
constexpr int CAT_CLUB = 0, CAT_COMPETITIONS = 1, CAT_RESERVES = 2, CAT_U19 = 3, CAT_U17 = 4, CAT_U15 = 5,
              CAT_STAFF = 6, CAT_PRESS = 7, CAT_PRIVATE = 8, CAT_ELSEWHERE = 9;

// A competition's tally of a reserve or youth side's results.
struct Agg {
    int wins = 0, draws = 0, defeats = 0;
    std::string last;   // the score text of the latest result
};

// Searching backwards from position 0 can match only at the very start, so the rest of the line is
// not scanned.
bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

bool has(const std::string& text, std::initializer_list<const char*> words) {
    for (const char* word : words)
        if (text.find(word) != std::string::npos) return true;
    return false;
}

// The category of a line without a prefix, by its keywords.
int byKeywords(const std::string& line, const std::string& clubName) {
    // The first test that matches wins, so the order is the priority: a line naming both U19 and
    // the club goes under U19.
    if (has(line, {"U19", "Tolmière"})) return CAT_U19;
    if (has(line, {"U17"})) return CAT_U17;
    if (has(line, {"U15"})) return CAT_U15;
    if (has(line, {"retraite", "raccroche", "Reconversion", "se reconvertit"})) return CAT_STAFF;
    if (has(line, {"quitte les", "centre de formation"})) return CAT_STAFF;
    // An empty name has to be ruled out first: find would report it at position 0 of every line,
    // and all of them would land here.
    if ((!clubName.empty() && line.find(clubName) != std::string::npos) ||
        has(line, {"AFFAIRE", "Sanction", "président", "ligue prononce", "Statut du club", "Droits TV", "DNCG"}))
        return CAT_CLUB;
    if (has(line, {"Sponsor", "Objectif"})) return CAT_CLUB;
    // The separator alone is enough here, so lines about the user's club have to be caught above.
    if (has(line, {" : ", "Coupe", "Ligue", "Trophée"})) return CAT_COMPETITIONS;
    return CAT_ELSEWHERE;
}

struct Sorted {
    std::vector<std::string> lines[10];
    // A vector of pairs keeps the competitions in the order of their first result in the news.
    std::vector<std::pair<std::string, Agg>> tallies[10];
};

// A "[tag] competition : score (result)" line counted in its competition's
// tally; a line of another shape is kept whole, without its tag.
void tally(Sorted& sorted, int category, const std::string& line) {
    const size_t tagEnd = line.find("] ");
    const std::string text = tagEnd == std::string::npos ? line : line.substr(tagEnd + 2);
    // The first " : " ends the competition's name and the last " (" opens the result, so an
    // earlier bracket stays in the score text.
    const size_t colon = text.find(" : ");
    const size_t paren = text.rfind(" (");
    if (colon == std::string::npos || paren == std::string::npos || paren <= colon) {
        sorted.lines[category].push_back(text);
        return;
    }
    const std::string competition = text.substr(0, colon);
    const std::string result = text.substr(paren + 2);
    std::vector<std::pair<std::string, Agg>>& list = sorted.tallies[category];
    auto entry = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.first == competition; });
    // insert returns the new element's position, so entry stays usable even when the vector
    // reallocates.
    if (entry == list.end()) entry = list.insert(list.end(), {competition, Agg{}});
    Agg& agg = entry->second;
    // A result that begins with none of these four words counts as a draw, so a new wording in the
    // news would swell the draws.
    if (startsWith(result, "victoire") || startsWith(result, "qualifié")) ++agg.wins;
    else if (startsWith(result, "défaite") || startsWith(result, "éliminé")) ++agg.defeats;
    else ++agg.draws;
    // For "Coupe : 2-1 (victoire)", colon is 5 and paren 11, so this takes 3 characters from
    // position 8: "2-1".
    agg.last = text.substr(colon + 3, paren - colon - 3);
}

Sorted sortNews(const std::vector<std::string>& news, const std::string& clubName) {
    Sorted sorted;
    const std::pair<const char*, int> tagged[] = {
        {NEWS_RESERVE, CAT_RESERVES}, {NEWS_U19, CAT_U19}, {NEWS_U17, CAT_U17}, {NEWS_U15, CAT_U15}};
    for (const std::string& line : news) {
        bool done = false;
        for (const auto& [prefix, category] : tagged) {
            if (!startsWith(line, prefix)) continue;
            tally(sorted, category, line);
            done = true;
            break;
        }
        if (done) continue;
        if (startsWith(line, NEWS_OWN_CLUB)) {
            // sizeof counts the closing zero, hence the - 1. This needs an array or a literal; a
            // pointer would give its own size.
            const std::string rest = line.substr(sizeof NEWS_OWN_CLUB - 1);
            // A player leaving the club goes with the squad's other changes.
            const bool departure =
                has(rest, {"retraite", "Reconversion", "se reconvertit", "quitte le club", "Fin de prêt"});
            // The youth words are tested before departure, so a U19 player who leaves the club is
            // filed under U19, not with the staff changes.
            const int category = has(rest, {"U19"})        ? CAT_U19
                                 : has(rest, {"U17"})      ? CAT_U17
                                 : has(rest, {"Tolmière"}) ? CAT_U19
                                 : departure               ? CAT_STAFF
                                                           : CAT_CLUB;
            sorted.lines[category].push_back(rest);
        } else if (startsWith(line, NEWS_PRESS)) {
            sorted.lines[CAT_PRESS].push_back(line.substr(sizeof NEWS_PRESS - 1));
        } else if (startsWith(line, NEWS_PRIVATE_LIFE)) {
            sorted.lines[CAT_PRIVATE].push_back(line.substr(sizeof NEWS_PRIVATE_LIFE - 1));
        } else {
            sorted.lines[byKeywords(line, clubName)].push_back(line);
        }
    }
    return sorted;
}

// What the drawn rows were built from: the news (only ever appended to
// within a season), the user club and the language.
struct ReviewKey {
    // Only compared as an address, never read through. A reallocation that moves the news merely
    // causes one rebuild.
    const void* news = nullptr;
    size_t count = 0;
    std::string last;
    int user = -1;
    int year = 0;
    // Plural endings and line breaks are settled when the rows are built, so a language change
    // must build them again.
    int language = -1;
    bool operator==(const ReviewKey&) const = default;
};

}  // namespace

std::vector<ReviewRow> reviewRows(const std::vector<std::string>& news, const std::string& clubName) {
    Sorted sorted = sortNews(news, clubName);
    std::vector<ReviewRow> rows;
    for (int c = 0; c < 10; ++c) {
        std::vector<std::string> lines;
        for (const auto& [competition, agg] : sorted.tallies[c]) {
            const int matches = agg.wins + agg.draws + agg.defeats;
            lines.push_back(fmt("%s : %d match%s - %d V / %d N / %d D   (dernier : %s)", competition.c_str(), matches,
                                i18n::plural(matches, "", "s"), agg.wins, agg.draws, agg.defeats, agg.last.c_str()));
        }
        lines.insert(lines.end(), sorted.lines[c].begin(), sorted.lines[c].end());
        if (lines.empty()) continue;
        // The number counts entries before wrapping, and a whole tally is one entry: ten results
        // in one competition add 1.
        rows.push_back({HEADER, fmt("%s (%d)", CATN[c], (int)lines.size())});
        for (const std::string& line : lines) {
            const std::vector<std::string> pieces = wrapTextSz(line, WRAP_WIDTH, TEXT);
            for (size_t p = 0; p < pieces.size(); ++p) rows.push_back({p == 0 ? c : c + CONTINUED, pieces[p]});
        }
    }
    return rows;
}

// 5958 / 65536 is just over 1/11, so this is the height divided by the 11 px row step, rounded
// down: top 60 gives 244 px and 22 rows.
int reviewVisibleRows(int top) { return ((304 - top) * 5958) >> 16; }

void drawReviewTab(const SeasonEndFrame& frame) {
    static std::vector<ReviewRow> rows;
    static ReviewKey built;
    const std::vector<std::string>& news = g_career.season.news;
    const ReviewKey key{news.data(), news.size(), news.empty() ? "" : news.back(), frame.user, g_career.year,
                        i18n::revision()};
    if (!(key == built)) {
        // Without a valid team the name is empty, which byKeywords takes as no club to look for.
        const std::string club = g_world.validTeam(frame.user) ? g_world.teams[frame.user].name : "";
        rows = reviewRows(news, club);
        built = key;
    }
    const int T = frame.top;
    // The highest first row: 50 rows with 22 visible give 28, and a list that fits gives 0.
    const int highest = std::max(0, (int)rows.size() - reviewVisibleRows(T));
    if (IN.down) seScroll += 1;
    if (IN.wheel < 0) seScroll += 3;
    if (IN.up) seScroll -= 1;
    if (IN.wheel > 0) seScroll -= 3;
    // One clamp after all the inputs also pulls the position back when a rebuild has left fewer
    // rows.
    seScroll = std::clamp(seScroll, 0, highest);
    if (rows.empty()) drawTextCentered("Aucun fait marquant cette saison.", 320, T + 36, TEXT, C_DIM, true);
    int y = T + 16;
    // Headings and text rows differ in height, so the loop stops on y and not on a row count.
    for (int i = seScroll; i < (int)rows.size() && y < 310; ++i) {
        const ReviewRow& row = rows[i];
        if (row.tag == HEADER) {
            if (i != seScroll) y += 3;
            drawTextPx(row.text, 16, y, TEXT, C_HI);
            const int w = textWidth(row.text, TEXT);
            // The width shrinks as the start moves right, so the rule ends at x = 624 whatever the
            // heading's length.
            DrawRectangle(20 + w, y + 5, 604 - w, 1, Color{240, 200, 60, 120});
            y += 13;
            continue;
        }
        const int category = row.tag % CONTINUED;
        const Color colour = category == CAT_CLUB                                      ? C_GOOD
                             : category == CAT_COMPETITIONS                            ? C_HI
                             : category == CAT_PRIVATE || category == CAT_ELSEWHERE ? C_DIM
                                                                                       : C_TXT;
        // Later pieces get no dash but start at the same x, so they line up under the first one.
        if (row.tag < CONTINUED) drawTextPx("-", 22, y, TEXT, C_DIM);
        drawTextPx(row.text, 32, y, TEXT, colour);
        y += 11;
    }
    // Beside the page's "Saison suivante >>" button, clear of the last row.
    if (highest > 0) {
        const std::string hint = fmt("Haut/Bas : défiler (%d/%d)", seScroll + 1, highest + 1);
        drawTextPx(hint, 462 - textWidth(hint, TEXT), 330, TEXT, C_DIM);
    }
}
