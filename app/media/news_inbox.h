// The career inbox (screen 27): the season's news lines as a mailbox, newest
// first, each sorted into a category by its words, filtered by eight tabs,
// marked read when opened (Career::newsRead) and shown as a card of the
// club's own news sheet, "LE FIL DU CLUB", beside the list or full screen.
// Lines are deleted one by one, all read ones, or all at once.
//
// The category of every line and the set of read lines are kept between
// frames and rebuilt when the news or the read list changes; a frame looks
// each line up once, never line against line.
#pragma once

#include <string>
#include <vector>

#include "app/widgets.h"
#include "platform/raylib/raylib.h"

// The tabs, in order: "Tout", "Mon club", "Europe", "Jeunes", "Mercato",
// "Finances", "Président", "Infos".
constexpr int NEWS_FILTER_COUNT = 8;
extern const char* const NEWS_FILTERS[NEWS_FILTER_COUNT];

extern int g_newsFilter;  // the selected tab, 0..7
extern ListW g_newsLW;    // the list of the selected tab
extern int g_newsOpen;    // index in the news of the message shown full screen; -1 the list

// The category label ("JEUNES", "PRESSE", "EUROPE", "FINANCES", "PRÉSIDENT",
// "MERCATO", "EFFECTIF" or "INFO") and colour of a news line, by its words
// (byte-exact, case-sensitive; the first rule that holds).
void newsCategory(const std::string& line, std::string& label, Color& colour);
// Who signs a message of that category ("Revue de presse", ...).
const char* newsSender(const std::string& label);
// Whether the line is listed under tab `filter` for the running career's club.
bool newsMatch(const std::string& line, int filter);
// Records the line as read unless an equal line is read already; past 600
// read lines, the oldest 200 are forgotten.
void newsMarkRead(const std::string& line);
// An equal line is in the career's read list.
bool newsIsRead(const std::string& line);
// The indices of the news lines listed under tab `filter`, newest first.
std::vector<int> newsShown(int filter);
// Forgets the kept categories and read set (they are rebuilt at next use).
void forgetNewsIndex();

// The texts of a news card w by h, placed relative to its top-left corner;
// the headline and body lines are translated already.
// The drop cap as tall as the two body lines beside it, drawn bold.
constexpr int NEWS_DROP_CAP_SIZE = 26;

struct NewsCard {
    struct Line {
        std::string text;
        int x = 0, y = 0;
    };
    std::string label;              // the category
    Color colour{};                 // ... and its colour
    std::vector<Line> headline;     // at size headSize
    int headSize = 20;              // 20, or 10 when it takes more than two lines at 20
    int ruleY = 0;                  // J + 1: the short rule under the headline
    std::string dropCap;            // the body's first character at NEWS_DROP_CAP_SIZE, empty without one
    int dropCapY = 0;
    int dropCapX = 10;              // the body's first two lines start here, clear of the cap
    std::vector<Line> body;         // at size 10, only the lines that fit
};
NewsCard newsCard(int w, int h, const std::string& line);
// Draws the news card of a line with its top-left corner at (x, y).
void drawNewsPaper(int x, int y, int w, int h, const std::string& line);

// Screen 27.
void screenNews();
