// Screen 39: the newspaper front page of the current article, laid out from
// the article globals every frame and drawn on paper over the table.
#include "app/media/article_page.h"

#include <algorithm>
#include <cmath>

#include "app/career_screens/career_labels.h"
#include "app/french_names.h"
#include "app/matchday/post_record.h"
#include "app/media/article.h"
#include "app/screen_frame.h"
#include "app/screens.h"
#include "app/shell.h"
#include "app/text_utils.h"
#include "career/career.h"
#include "platform/input.h"
#include "platform/raylib/raylib.h"
#include "render/render.h"
#include "render/text.h"
#include "render/text_verbatim.h"
#include "world/rng.h"
#include "world/text.h"
#include "world/world.h"

namespace {

constexpr Color TABLE{40, 36, 32, 255};
constexpr Color SHADOW{0, 0, 0, 120};
constexpr Color PAPER{240, 234, 216, 255};
constexpr Color INK{25, 22, 20, 255};
constexpr Color GREY_INK{70, 62, 55, 255};
constexpr Color PANEL{225, 216, 192, 255};
constexpr Color SENT_OFF{150, 20, 20, 255};
constexpr Color UNLIT{190, 180, 160, 255};
constexpr Color SPECK{180, 170, 150, 90};

// articlePage picks an entry with a literal modulo 4, so a change in the number of slogans has to
// be made there as well.
constexpr const char* ADS[4] = {
    "PIXEL COLA : le goût de la victoire !",
    "CRAMPONS+ : soldes sur les chaussures moulées",
    "GOAL FM : tous les buts en direct",
    "STADE TV : abonnez-vous !",
};

constexpr int SIDE_PANEL = 170;    // width of the side panel beside a match report
constexpr int ROW = 11;            // pixels between text rows at size 10
constexpr int PAGE_BOTTOM = 330;   // the rule above the advertisement
constexpr int SHEET_LAST_ROW = 273;  // the last row of the match sheet ends above the ratings' rule
constexpr int SHEET_WIDTH = 160;     // the match sheet's rows, inside the side panel
constexpr int DROP_CAP_INDENT = 14;  // the drop cap's box and gap before the first line's rest

// Null for any index outside the team table, negative ones included, so callers must cope with a
// missing team. The pointer reaches into g_world.teams and holds only while that vector is not
// resized.
const Team* teamAt(int t) { return t >= 0 && t < (int)g_world.teams.size() ? &g_world.teams[t] : nullptr; }

// A generator seeded with `seed`, whose low 32 bits may not all be zero.
Rng seeded(uint64_t seed) { return Rng((seed & 0xFFFFFFFFull) ? seed : 0x9E3779B97F4A7C15ull); }

// Outside a career the date is taken as 0 and the issue stays at 20000. In a career the issue
// follows the date alone within a year: a date of 10.5 adds floor(73.5) = 73, plus the year.
// Nothing is stored, so rebuilding the page each frame prints the same number.
void layDate(ArticlePage& page) {
    const double w = g_careerActive ? g_career.season.date : 0.0;
    page.dateLine = "Quotidien sportif - " + dateOf(w);
    const int n = g_careerActive ? 20000 + (int)std::floor(7 * w) + g_career.year : 20000;
    page.issue = fmt("N° %d  -  1,50", n);
}

// Flows the paragraphs through two columns. It reads page.match, page.top and page.columnWidth,
// which must be set before the call, and sets page.rows, which the trophy placement and the column
// rule depend on.
void layBody(ArticlePage& page) {
    const int c = page.columnWidth;
    std::vector<std::string> lines;
    for (const std::string& paragraph : g_article) {
        // The drop cap pushes the rest of the page's first line to the right.
        std::vector<std::string> wrapped = wrapTextSz(paragraph, c, 10, lines.empty() ? DROP_CAP_INDENT : 0);
        lines.insert(lines.end(), wrapped.begin(), wrapped.end());
        // The blank line separates paragraphs. It also makes the list non-empty after the first
        // pass, so only the first paragraph is wrapped around the drop cap.
        lines.emplace_back();
    }
    page.lineCount = (int)lines.size();
    // With a one-line headline a match page has its top at 161, so (330 - 161) / 11 gives 15 rows;
    // a preview starts at 77 and gets 23.
    const int fit = (PAGE_BOTTOM - page.top) / ROW;
    // A match report fills the first column to the bottom before using the second. A preview is
    // balanced instead: 31 lines give 16 rows, split 16 and 15, which leaves space below for the
    // trophy.
    page.rows = page.match ? fit : std::min((page.lineCount + 1) / 2, fit);
    if (page.rows < 1) page.rows = 1;
    // Lines beyond the two columns are dropped from the body, while lineCount keeps the full
    // total.
    const int shown = std::min(page.lineCount, 2 * page.rows);
    for (int i = 0; i < shown; ++i)
        page.body.push_back(PageLine{lines[i], 28 + (i / page.rows) * (c + 10), page.top + (i % page.rows) * ROW});
    // drawBody cuts the initial off as a single byte, so the drop cap is only allowed for an ASCII
    // first character. An É takes two bytes in UTF-8 and would be split in half.
    page.dropCap = !page.body.empty() && !page.body[0].text.empty() && (unsigned char)page.body[0].text[0] < 0x80;
}

// Lays out the panel from g_post, stacking downwards from page.h: score, optional shoot-out, rule,
// optional crowd, then events. Each optional row pushes the later ones down, so page.h must
// already be final.
void laySidePanel(ArticlePage& page) {
    const PostInfo& p = g_post;
    const Team* home = teamAt(p.home);
    const Team* away = teamAt(p.away);
    const int h = page.h;
    page.score = fitText((home ? home->shortName : std::string()) + fmt("  %d - %d  ", p.homeScore, p.awayScore) +
                             (away ? away->shortName : std::string()),
                         162, 10);
    // A negative homePens means there was no shoot-out. The same test moves the rule down by 11
    // pixels, the height of this extra line.
    if (p.homePens >= 0) page.shootout = fmt("(%d - %d aux t.a.b.)", p.homePens, p.awayPens);
    page.ruleY = p.homePens >= 0 ? h + 46 : h + 35;
    int y = page.ruleY + 4;
    const int crowd = p.attendance;
    // A negative attendance means no figure, and then no row is used; a crowd of 0 is still
    // printed.
    if (crowd >= 0) {
        page.crowd = fitText("Spectateurs : " + groupedCount(crowd), 160, 10);
        y += ROW;
    }
    for (const EvLine& e : p.events) {
        if (e.kind == MEvKind::Injury) continue;
        // Later events are left out once the panel is full. With a one-line headline, a crowd and
        // no shoot-out, rows start at 121, so 14 single-line rows fit, the last at 264.
        if (y > SHEET_LAST_ROW) break;
        // Whatever is not an injury, a yellow or a red is labelled as a goal, so a new event kind
        // needs its own case here.
        const char* word = e.kind == MEvKind::Yellow ? "Av." : e.kind == MEvKind::Red ? "Exp." : "But";
        const std::string text = evLineMinute(e) + fmt(" %s %s", word, e.text.c_str());
        // A row too long for the panel takes two lines while there is room for them.
        const int lines = textWidth(text, 10) > SHEET_WIDTH && y + ROW <= SHEET_LAST_ROW ? 2 : 1;
        page.sheet.push_back(SheetLine{text, y, e.kind == MEvKind::Red, lines});
        y += lines * ROW;
    }

    // A played match: its three best-rated players, the man of the match first, one square per two
    // points of rating. A simulated one has no ratings: its scorers, one more square per goal.
    if (!p.topRated.empty()) {
        // Halved, rounded and kept within 1 to 5: a rating of 7.0 gives 3.5 and lights 4 squares,
        // 6.8 gives 3.4 and lights 3.
        for (const RatedLine& r : p.topRated)
            page.ratings.push_back(RatingLine{r.name, std::clamp((int)std::lround(r.rating / 2.0f), 1, 5)});
        return;
    }
    std::vector<std::pair<std::string, int>> scorers;
    for (const EvLine& e : p.events) {
        if (e.kind != MEvKind::Goal) continue;
        // The scorer's name is the text before " ("; without that mark find returns npos and the
        // whole text is the name. Goals are then grouped by exact name, in order of first
        // appearance.
        const std::string name = e.text.substr(0, e.text.find(" ("));
        auto it = std::find_if(scorers.begin(), scorers.end(), [&](const auto& s) { return s.first == name; });
        if (it != scorers.end()) ++it->second;
        else scorers.emplace_back(name, 1);
    }
    // The list is not sorted by goals, so the three names kept are those that appear first in the
    // events.
    if (scorers.size() > 3) scorers.resize(3);
    if (scorers.empty()) scorers.emplace_back("Les deux gardiens", 0);
    // One goal lights 4 squares, two or more light all 5, and the goalkeepers' line of a goalless
    // match, with 0 goals, lights 3.
    for (const auto& [name, goals] : scorers) page.ratings.push_back(RatingLine{name, std::min(5, 3 + goals)});
}

}  // namespace

// Builds the whole layout without drawing. The order matters: the headline's line count fixes
// page.h, page.h fixes page.top, and the body and side panel are placed from those.
ArticlePage articlePage() {
    ArticlePage page;
    page.match = !g_articleNoMatch;
    layDate(page);

    // The headline is measured at size 10 but drawn at size 20, so the limit of 289 stands for
    // roughly 578 pixels on the page.
    const std::vector<std::string> title = wrapTextAtMost(g_articleTitle, 289, 10, 2);
    page.title = title;
    // The bottom of the headline block: 51 without a title, 71 with one line, 91 with two.
    page.h = title.empty() ? 51 : 51 + 20 * ((int)title.size() - 1) + 20;

    const int side = page.match ? SIDE_PANEL : 0;
    // The 90 pixels hold the 70-pixel photo and its caption line; without a match the text starts
    // just under the headline.
    page.top = page.match ? page.h + 90 : page.h + 6;
    // Two columns and their 10-pixel gap span 584 pixels from x = 28. Beside a match panel each
    // column is 202 wide, so the text ends at 442, exactly where the panel begins.
    page.columnWidth = (574 - side) / 2;
    layBody(page);

    if (page.match) {
        page.photoY = page.h + 6;
        const Team* home = teamAt(g_post.home);
        const std::string venue = articleVenue(g_post);
        const std::string ground = !venue.empty() ? venue : home ? home->name : std::string();
        page.caption = venue.empty() && g_post.neutral
                           ? fitText("Photo : duel sur terrain neutre.", 414, 10)
                           : fitText("Photo : duel " + groundInSentence(ground, NameRole::TO) + ".", 414, 10);
        laySidePanel(page);
    } else if (page.top + page.rows * ROW <= 249) {
        // The drawing and its caption reach about 82 pixels below this point, so starting no lower
        // than 249 keeps them above the advertisement's rule.
        page.trophyY = page.top + page.rows * ROW;
    }
    // In C++ the remainder of a negative sum is negative, hence the second step: two teams of -1
    // give -2, then 2, a valid index. The same pair always gets the same slogan.
    page.advert = ADS[(((g_post.home + g_post.away) % 4) + 4) % 4];
    return page;
}

namespace {

void drawPaper() {
    ClearBackground(TABLE);
    DrawRectangle(19, 9, 608, 338, SHADOW);
    DrawRectangle(16, 6, 608, 338, PAPER);
    // The fixed seed puts the specks in the same places every frame; a changing one would make the
    // paper flicker.
    Rng rng(7);
    for (int i = 0; i < 900; ++i) {
        const int x = 16 + (int)(rng.uniform() * 608);
        const int y = 6 + (int)(rng.uniform() * 338);
        DrawPixel(x, y, SPECK);
    }
}

void drawHead(const ArticlePage& page) {
    const std::string masthead = fitText(g_paper, 568, 20);
    // Drawn twice, one pixel apart, to thicken the letters; the headline below uses the same
    // trick.
    drawTextCentered(masthead, 321, 11, 20, INK, false);
    drawTextCentered(masthead, 320, 11, 20, INK, false);
    DrawRectangle(24, 33, 592, 2, INK);
    drawTextPx(page.dateLine, 26, 36, 10, GREY_INK);
    drawTextPx(page.issue, 612 - textWidth(page.issue, 10), 36, 10, GREY_INK);
    DrawRectangle(24, 47, 592, 1, INK);
    for (size_t i = 0; i < page.title.size(); ++i) {
        drawTextVerbatim(page.title[i], 28, 51 + 20 * (int)i, 20, INK);
        drawTextVerbatim(page.title[i], 29, 51 + 20 * (int)i, 20, INK);
    }
    DrawRectangle(24, page.h + 2, 592, 1, GREY_INK);
}

// A stand over a striped pitch, two players and the ball, grained and toned
// like an old print; one match always gives the same picture.
void drawPhoto(const ArticlePage& page) {
    const PostInfo& p = g_post;
    const int x0 = 28, y0 = page.photoY, w = 414, hh = 70, half = hh / 2;
    // The indices are widened as signed values before the unsigned arithmetic, so a team of -1
    // wraps in a defined way. Every later draw comes from this one sequence, so adding or moving
    // one changes the rest of the picture.
    Rng rng = seeded(131ull * (uint64_t)(int64_t)p.home + 7ull * (uint64_t)(int64_t)p.away +
                     (uint64_t)(int64_t)p.homeScore);
    for (int cy = 0; cy < half; cy += 2) {
        const int dark = cy * 2;
        for (int cx = 0; cx < w; cx += 2) {
            // The darkening grows to 68 at the lowest row, so b stays between about 52 and 210 and
            // fits a colour byte without wrapping.
            const int b = 120 + (int)(rng.uniform() * 90) - dark;
            DrawRectangle(x0 + cx, y0 + cy, 2, std::min(2, half - cy),
                          Color{(unsigned char)b, (unsigned char)(b * 94 / 100), (unsigned char)(b * 82 / 100), 255});
        }
    }
    for (int y = half; y < hh; y += 6)
        DrawRectangle(x0, y0 + y, w, std::min(6, hh - y),
                      ((y - half) / 6) % 2 ? Color{64, 128, 58, 255} : Color{78, 146, 68, 255});

    Kit worn[2];
    postKits(p, worn);
    const Kit homeKit = worn[0], awayKit = worn[1];
    static const int HOME_DIRS[3] = {2, 4, 6}, AWAY_DIRS[3] = {3, 5, 7}, POSES[3] = {0, 8, 9};
    // Declarators are evaluated left to right, so these draws keep their order. The sprite calls
    // below hold a single draw each, because the evaluation order of arguments is not fixed.
    const int homeDir = HOME_DIRS[rng.next() % 3], homePose = POSES[rng.next() % 3];
    const int homeSkin = (int)(rng.next() % 6), homeHair = (int)(rng.next() % 8);
    const int awayDir = AWAY_DIRS[rng.next() % 3], awayPose = POSES[rng.next() % 3];
    const int awaySkin = (int)(rng.next() % 6), awayHair = (int)(rng.next() % 8);
    drawPlayerSprite(213, y0 + 60, homeKit, homeSkin, homeHair, homeDir, (int)(rng.next() % 4), homePose, false, 0, 2);
    drawPlayerSprite(257, y0 + 62, awayKit, awaySkin, awayHair, awayDir, (int)(rng.next() % 4), awayPose, false, 0, 2);
    DrawCircle(237, y0 + 48, 5, RAYWHITE);
    DrawCircleLines(237, y0 + 48, 5, Color{30, 30, 30, 255});

    for (int i = 0; i < 1610; ++i) {
        const int gx = x0 + (int)(rng.uniform() * w);   // across first, then down, on every compiler
        const int gy = y0 + (int)(rng.uniform() * hh);
        DrawPixel(gx, gy, Color{0, 0, 0, 40});
    }
    // The translucent wash goes over everything drawn so far, to tone sprites and grain alike; the
    // frame and caption come after it and keep their own colours.
    DrawRectangle(x0, y0, w, hh, Color{120, 100, 60, 55});
    DrawRectangleLines(x0, y0, w, hh, Color{30, 30, 30, 255});
    drawTextPx(page.caption, 28, y0 + 72, 10, GREY_INK);
}

void drawBody(const ArticlePage& page) {
    for (size_t i = 0; i < page.body.size(); ++i) {
        const PageLine& line = page.body[i];
        if (i == 0 && page.dropCap) {
            // The box covers 28 to 40 and the rest of the line starts at 42, which is the column's
            // x plus DROP_CAP_INDENT. These positions must move together with that constant, or
            // the wrapped width no longer matches.
            DrawRectangle(28, page.top - 1, 12, 12, INK);
            drawTextVerbatim(line.text.substr(0, 1), 31, page.top, 10, PAPER);
            drawTextVerbatim(line.text.substr(1), 42, page.top, 10, INK);
        } else if (!line.text.empty()) {
            drawTextVerbatim(line.text, line.x, line.y, 10, INK);
        }
    }
    DrawRectangle(page.columnWidth + 32, page.top, 1, page.rows * ROW, GREY_INK);
}

void drawTrophy(int G) {
    const Color gold{200, 160, 40, 255}, darkGold{150, 110, 20, 255};
    DrawRectangle(360, G + 14, 60, 34, gold);
    DrawRectangle(364, G + 18, 8, 22, Color{240, 210, 110, 255});
    for (int x : {350, 420}) {
        DrawRectangle(x, G + 18, 10, 4, darkGold);
        DrawRectangle(x, G + 30, 10, 4, darkGold);
    }
    DrawRectangle(350, G + 18, 4, 16, darkGold);
    DrawRectangle(426, G + 18, 4, 16, darkGold);
    DrawRectangle(384, G + 48, 12, 10, gold);
    DrawRectangle(372, G + 58, 36, 8, darkGold);
    drawTextPx("Qui soulèvera les trophées cette saison ?", 300, G + 72, 10, GREY_INK);
}

void drawSidePanel(const ArticlePage& page) {
    const int h = page.h, x = 612 - SIDE_PANEL;
    // The height shrinks as the headline grows, so the bottom edge stays at 332.
    DrawRectangle(x, h + 6, SIDE_PANEL, 326 - h, PANEL);
    DrawRectangleLines(x, h + 6, SIDE_PANEL, 326 - h, INK);
    DrawRectangle(x, h + 6, SIDE_PANEL, 13, INK);
    drawTextCentered("FICHE TECHNIQUE", 527, h + 8, 10, PAPER, false);
    drawTextCentered(page.score, 527, h + 23, 10, INK, false);
    if (!page.shootout.empty()) drawTextCentered(page.shootout, 527, h + 35, 10, GREY_INK, false);
    DrawRectangle(448, page.ruleY, 158, 1, GREY_INK);
    if (!page.crowd.empty()) drawTextPx(page.crowd, 447, page.ruleY + 4, 10, INK);
    for (const SheetLine& row : page.sheet)
        drawTextInWidth(row.text, 447, row.y, SHEET_WIDTH, 10, row.sendingOff ? SENT_OFF : INK,
                        row.lines > 1 ? ROW : 0);
    // The ratings block has a fixed position whatever the headline's height; SHEET_LAST_ROW keeps
    // the event rows above it.
    DrawRectangle(448, 283, 158, 1, GREY_INK);
    drawTextPx("LES NOTES", 447, 286, 10, INK);
    for (size_t j = 0; j < page.ratings.size(); ++j) {
        const int y = 297 + 11 * (int)j;
        drawTextInWidth(page.ratings[j].name, 447, y, 120, 10, INK);
        // Five squares, 8 pixels apart, start just right of the 120 pixels allowed for the name;
        // the first ones, up to the lit count, are inked.
        for (int k = 0; k < 5; ++k) DrawRectangle(568 + 8 * k, y + 2, 6, 6, k < page.ratings[j].lit ? INK : UNLIT);
    }
}

}  // namespace

void screenArticle() {
    const ArticlePage page = articlePage();
    drawPaper();
    drawHead(page);
    if (page.match) drawPhoto(page);
    drawBody(page);
    if (page.trophyY >= 0) drawTrophy(page.trophyY);
    if (page.match) drawSidePanel(page);
    DrawRectangle(24, PAGE_BOTTOM, 592, 1, INK);
    drawTextPx(page.advert, 28, 332, 10, GREY_INK);
    drawFooter("OK / Retour : continuer");

    // Input is read after drawing, so the page is still shown in full on the frame that leaves it.
    if (!(IN.ok || IN.back || IN.enter || IN.click)) return;
    if (g_articleBack) {
        // Both flags are cleared together; a leftover g_articleNoMatch would make the next match
        // report lay out as a preview, without photo or side panel.
        g_articleBack = g_articleNoMatch = false;
        g_screen = SCR_HUB;
    } else {
        g_screen = SCR_POST;
    }
}
