// Screen 27, the career inbox: the list of a tab with the card of the
// selected line, or one message full screen (see news_inbox.h).
#include <algorithm>
#include <string>
#include <vector>

#include "app/career_screens/hub_checks.h"
#include "app/confirm.h"
#include "app/media/news_inbox.h"
#include "app/openers.h"
#include "app/screen_frame.h"
#include "app/shell.h"
#include "app/text_utils.h"
#include "career/career.h"
#include "career/news_prefixes.h"
#include "platform/input.h"
#include "platform/localization.h"
#include "render/text.h"
#include "render/text_verbatim.h"
#include "world/text.h"

// Draws the career inbox and handles its input, as either a filtered list or a single message.
// screenNews picks the view each frame from g_newsOpen, an index into g_career.season.news that is
// negative while the list shows. The list's selection in g_newsLW is instead a row of the current
// tab, which newsShown maps to a news index. Erasing lines shifts these indices, so code that
// removes lines must reset or recheck them.
int g_newsFilter = 0;
ListW g_newsLW;
int g_newsOpen = -1;

namespace {

constexpr Color ON_BAR{0, 0, 0, 255};
// Twelve rows of 23 pixels make a list 276 high; drawRow paints a stripe of 22, leaving a pixel
// between rows.
constexpr int LIST_X = 8, LIST_Y = 50, LIST_W = 330, LIST_ROWS = 12, ROW_H = 23;
// 296 pixels: the text starts 26 pixels into the row, so it ends at 322 of the 330.
constexpr int TEXT_W = LIST_W - 34;

// Needed after a change of tab or a bulk erase, when an old row number would point at a different
// line.
void resetList() { g_newsLW = ListW{0, 0, -1.0f}; }

// Changes the displayed text only; read marks and categories are looked up with the full line. A
// line shorter than the prefix simply fails the comparison.
std::string withoutOwnPrefix(const std::string& line) {
    const std::string own = NEWS_OWN_CLUB;
    return line.compare(0, own.size(), own) == 0 ? line.substr(own.size()) : line;
}

// Takes an index into the news, not a list row, and ignores one out of range. Later lines move
// down by one, and the line's entry in newsRead stays.
void removeLine(int index) {
    std::vector<std::string>& news = g_career.season.news;
    if (index >= 0 && index < (int)news.size()) news.erase(news.begin() + index);
}

// One row of the list: stripe, envelope, category and the line's first wrapped line.
void drawRow(const std::string& line, int x, int y, bool selected) {
    const bool read = newsIsRead(line);
    std::string label;
    Color colour;
    newsCategory(line, label, colour);
    DrawRectangle(x, y, 4, 22, colour);
    DrawRectangle(x + 8, y + 4, 12, 9, read ? Color{130, 100, 90, 255} : Color{240, 236, 220, 255});
    const Color flap = read ? Color{100, 70, 60, 255} : Color{90, 110, 120, 255};
    // The two strokes run from the envelope's top corners and meet at its middle, x + 14, to form
    // the flap.
    DrawLine(x + 8, y + 4, x + 14, y + 9, flap);
    DrawLine(x + 20, y + 4, x + 14, y + 9, flap);
    if (!read) DrawCircle(x + 20, y + 4, 2, Color{230, 60, 50, 255});
    drawTextPx(label, x + 26, y + 1, 10, selected ? ON_BAR : colour);
    const std::vector<std::string> lines = wrapTextSz(withoutOwnPrefix(line), TEXT_W, 10);
    if (lines.empty()) return;
    drawTextVerbatim(fitTextVerbatim(lines[0], TEXT_W, 10), x + 26, y + 11, 10,
                     selected ? ON_BAR : read ? C_DIM : C_TXT);
    // Marks a message whose text wraps beyond the one line a row can show.
    if (lines.size() > 1) drawTextVerbatim("...", x + 308, y + 1, 10, selected ? ON_BAR : C_DIM);
}

void tabs() {
    int x = 8;
    for (int f = 0; f < NEWS_FILTER_COUNT; ++f) {
        const int w = textWidth(NEWS_FILTERS[f], 10) + 12;
        if (button(x, 30, w, 14, NEWS_FILTERS[f], f == g_newsFilter, true) && f != g_newsFilter) {
            g_newsFilter = f;
            resetList();
        }
        x += w + 15;
    }
    if (IN.tab || IN.right || IN.left) {
        // Going left adds one less than the tab count, which keeps the sum positive: from tab 0 of
        // 8, (0 + 7) % 8 gives 7. Tab and right take precedence over left when pressed together.
        g_newsFilter = (g_newsFilter + (IN.left && !IN.tab && !IN.right ? NEWS_FILTER_COUNT - 1 : 1)) % NEWS_FILTER_COUNT;
        resetList();
    }
}

void listView() {
    const int unread = newsUnread();
    drawBackground(fmt("Messages (%d non lu%s)", unread, i18n::plural(unread, "", "s")));
    tabs();
    const std::vector<std::string>& news = g_career.season.news;
    const std::vector<int> shown = newsShown(g_newsFilter);
    // Row i of the list is news line shown[i]; newsShown puts the latest added first.
    const auto rowDrawer = [&](int i, int x, int y, bool selected) { drawRow(news[shown[i]], x, y, selected); };
    const int chosen = listRun(g_newsLW, (int)shown.size(), LIST_X, LIST_Y, LIST_W, LIST_ROWS, ROW_H, rowDrawer,
                               !g_confirm.active);
    if (shown.empty()) drawTextCentered("Aucun message", 173, 80, 10, C_DIM, true);
    // Turns the selected row into a news index: with shown {9, 4, 2}, row 1 gives 4. An empty tab
    // or a row out of range gives -1, which draws the empty panel instead of the card.
    const int selected = g_newsLW.sel >= 0 && g_newsLW.sel < (int)shown.size() ? shown[g_newsLW.sel] : -1;
    if (selected >= 0) {
        drawNewsPaper(348, 50, 284, 268, news[selected]);
    } else {
        DrawRectangle(348, 50, 284, 268, Color{20, 30, 56, 200});
        drawTextCentered("Le fil du club", 490, 150, 20, C_DIM, false);
    }
    if (button(348, 322, 96, 14, "Tout lu", false, true)) {
        // Covers the whole news list, not just the current tab.
        for (size_t i = 0; i < g_career.season.news.size(); ++i) newsMarkRead(g_career.season.news[i]);
    }
    if (button(448, 322, 96, 14, "Effacer lus", false, true)) {
        std::vector<std::string>& all = g_career.season.news;
        // Unread lines of all tabs are kept in their order; read ones go even if the current tab
        // does not list them.
        std::vector<std::string> kept;
        for (const std::string& line : all)
            if (!newsIsRead(line)) kept.push_back(line);
        all.swap(kept);
        resetList();
    }
    if (button(548, 322, 84, 14, "Tout effacer", false, true)) {
        // The button itself erases nothing; clearing and resetting are left to the callback for
        // "Oui".
        askConfirm(
            "Effacer tous les messages ?",
            [] {
                g_career.season.news.clear();
                resetList();
            },
            "Oui", "Non", [] {});
    }
    if (IsKeyPressed(KEY_DELETE) && selected >= 0) {
        removeLine(selected);
        // Leaves at once because `shown` and `selected` were computed before the erase and no
        // longer match the news.
        return;
    }
    drawFooter("Gauche/Droite ou Tab : rubrique   OK / clic : lire   Suppr : effacer   Retour");
    if (chosen >= 0 && chosen < (int)shown.size()) {
        // The next screenNews call sees this index and switches to the message view.
        g_newsOpen = shown[chosen];
        newsMarkRead(news[g_newsOpen]);
    } else if (IN.back) {
        openHub();
    }
}

// Expects a valid g_newsOpen, which screenNews checks just before the call.
void messageView() {
    const std::vector<std::string>& news = g_career.season.news;
    const std::string line = news[g_newsOpen];
    drawBackground("Message");
    // Runs every frame so that messages reached with left and right are marked too; newsMarkRead
    // returns early for a line already marked.
    newsMarkRead(line);
    std::string label;
    Color colour;
    newsCategory(line, label, colour);
    drawNewsPaper(60, 36, 520, 254, line);
    DrawRectangle(60, 288, 520, 1, colour);
    // The sender is found by comparing labels, so it needs the label exactly as newsCategory gave
    // it.
    drawTextPx(std::string("De : ") + newsSender(label), 62, 292, 10, C_DIM);
    const bool erase = button(160, 308, 150, 16, "Effacer ce message", false, true);
    const bool toList = button(330, 308, 150, 16, "Retour à la liste", false, true);
    drawFooter("Suppr : effacer   Gauche/Droite : message précédent/suivant   Retour");
    if (erase || IsKeyPressed(KEY_DELETE)) {
        removeLine(g_newsOpen);
        g_newsOpen = -1;
    } else if (IN.left) {
        // Left goes to a higher index, which is the row above in the newest-first list. Both
        // arrows step through all the news whatever the tab, and stop at the ends.
        if (g_newsOpen + 1 < (int)news.size()) ++g_newsOpen;
    } else if (IN.right) {
        if (g_newsOpen > 0) --g_newsOpen;
    } else if (toList || IN.back || IN.ok) {
        g_newsOpen = -1;
    }
}

}  // namespace

void screenNews() {
    // The news may have shrunk since the message was opened; a stale index falls back to the list
    // before messageView uses it.
    if (g_newsOpen >= (int)g_career.season.news.size()) g_newsOpen = -1;
    if (g_newsOpen < 0) listView();
    else messageView();
}
