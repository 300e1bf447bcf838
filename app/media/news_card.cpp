// The news card of the inbox, "LE FIL DU CLUB" (see news_inbox.h): laid out
// from the line, then drawn.
#include <string>
#include <vector>

#include "app/career_screens/career_labels.h"
#include "app/media/media_text.h"
#include "app/media/news_inbox.h"
#include "app/text_utils.h"
#include "career/career.h"
#include "career/news_prefixes.h"
#include "platform/localization.h"
#include "render/text.h"
#include "render/text_verbatim.h"
#include "world/text.h"
#include "world/world.h"

namespace {

constexpr Color PAPER{238, 232, 214, 255};
constexpr Color BAND{28, 28, 34, 255};
constexpr Color SMALL_PRINT{60, 60, 60, 255};
constexpr Color HEADLINE{10, 10, 10, 255};
constexpr Color BODY{35, 35, 35, 255};
constexpr Color DROP_CAP{120, 30, 30, 255};
constexpr Color SHADOW{0, 0, 0, 90};

constexpr size_t HEAD_COLON_LAST = 59;  // " : " at this byte or earlier splits headline and body
constexpr size_t HEAD_STOP_LAST = 69;   // ". " at this byte or earlier ends the headline
constexpr size_t DROP_CAP_FROM = 50;    // bytes of body from which it opens with a drop cap

// The line without the user club's prefix, split into headline and body.
void splitLine(const std::string& line, std::string& head, std::string& body) {
    const std::string own = NEWS_OWN_CLUB;
    std::string text = line.compare(0, own.size(), own) == 0 ? line.substr(own.size()) : line;
    const size_t colon = text.find(" : ");
    if (colon != std::string::npos && colon <= HEAD_COLON_LAST) {
        head = text.substr(0, colon);
        body = text.substr(colon + 3);
        return;
    }
    const size_t stop = text.find(". ");
    if (stop != std::string::npos && stop <= HEAD_STOP_LAST) {
        head = text.substr(0, stop + 1);
        body = text.substr(stop + 2);
        return;
    }
    head = text;
    body.clear();
}

}  // namespace

NewsCard newsCard(int w, int h, const std::string& line) {
    NewsCard card;
    newsCategory(line, card.label, card.colour);
    std::string head, body;
    splitLine(line, head, body);

    std::vector<std::string> lines = wrapTextSz(head, w - 20, 20);
    int step = 22;
    if (lines.size() > 2) {
        lines = wrapTextSz(head, w - 20, 10);
        card.headSize = 10;
        step = 13;
    }
    int y = 62;
    for (const std::string& l : lines) {
        card.headline.push_back({l, 10, y});
        y += step;
    }
    const int J = y;
    card.ruleY = J + 1;

    if (body.empty()) return card;
    const std::string text = i18n::text(body);
    const int bottom = h - 14;  // a body line is drawn while its y is above this
    const int y0 = J + 8;
    std::vector<std::string> bodyLines;
    int firstX = 10;
    if (text.size() >= DROP_CAP_FROM) {
        if ((unsigned char)text[0] < 0x80) {
            card.dropCap = text.substr(0, 1);
            // Raised so that the letter's top meets the first line's and its foot the second's.
            card.dropCapY = y0 - 3;
            firstX = 10 + textWidthVerbatim(card.dropCap, NEWS_DROP_CAP_SIZE) + 1 + 4;
            card.dropCapX = firstX;
            bodyLines = wrapVerbatim(text.substr(1), w - 10 - firstX, 10);
        } else {
            bodyLines = wrapVerbatim(text, w - 20, 10);
        }
        // Two lines beside the drop cap, the others under it.
        for (size_t i = 0; i < bodyLines.size(); ++i) {
            const int ly = y0 + 13 * (int)i;
            if (ly >= bottom) break;
            card.body.push_back({bodyLines[i], i < 2 ? firstX : 10, ly});
        }
        if (!card.dropCap.empty() && y0 >= bottom) card.dropCap.clear();
        return card;
    }
    bodyLines = wrapVerbatim(text, w - 20, 10);
    for (size_t i = 0; i < bodyLines.size(); ++i) {
        const int ly = y0 + 13 * (int)i;
        if (ly >= bottom) break;
        card.body.push_back({bodyLines[i], 10, ly});
    }
    return card;
}

void drawNewsPaper(int x, int y, int w, int h, const std::string& line) {
    const NewsCard card = newsCard(w, h, line);
    DrawRectangle(x + 3, y + 3, w, h, SHADOW);
    DrawRectangle(x, y, w, h, PAPER);
    DrawRectangle(x, y, w, 24, BAND);
    drawTextCentered("LE FIL DU CLUB", x + w / 2, y + 2, 20, PAPER, false);
    DrawRectangle(x + 6, y + 27, w - 12, 1, SMALL_PRINT);
    const int year = g_career.year;
    drawTextPx(fmt("Saison %d-%d", year, year + 1), x + 8, y + 29, 10, SMALL_PRINT);
    const std::string edition =
        "Édition " + (g_world.validTeam(g_career.userTeam) ? g_world.teams[g_career.userTeam].shortName : "");
    drawTextPx(edition, x + w - 8 - textWidth(edition, 10), y + 29, 10, SMALL_PRINT);
    DrawRectangle(x + 6, y + 40, w - 12, 1, SMALL_PRINT);

    DrawRectangle(x + 8, y + 45, textWidth(card.label, 10) + 10, 12, card.colour);
    drawTextPx(card.label, x + 13, y + 46, 10, Color{0, 0, 0, 255});

    for (const NewsCard::Line& l : card.headline) drawTextVerbatim(l.text, x + l.x, y + l.y, card.headSize, HEADLINE);
    DrawRectangle(x + 10, y + card.ruleY, 40, 2, card.colour);
    if (!card.dropCap.empty()) {
        drawTextVerbatim(card.dropCap, x + 10, y + card.dropCapY, NEWS_DROP_CAP_SIZE, DROP_CAP);
        drawTextVerbatim(card.dropCap, x + 11, y + card.dropCapY, NEWS_DROP_CAP_SIZE, DROP_CAP);
    }
    for (const NewsCard::Line& l : card.body) drawTextVerbatim(l.text, x + l.x, y + l.y, 10, BODY);
}
