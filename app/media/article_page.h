// Screen 39, the newspaper front page of the current article (g_paper,
// g_articleTitle, g_article): masthead, date line, headline, two columns of
// text, and for a match report a photo of the match and a side panel with the
// match sheet and the ratings; for the season preview (g_articleNoMatch) the
// full width and a trophy below the text when there is room. An
// advertisement ends the page; any confirming input leaves it.
//
// The page keeps nothing between frames: articlePage lays it out from the
// article globals, g_post and the career every frame, and the screen draws
// that layout.
#pragma once

#include <string>
#include <vector>

// A line of text placed on the page (top-left corner), translated already.
struct PageLine {
    std::string text;
    int x = 0, y = 0;
};

// One row of the side panel's match sheet.
struct SheetLine {
    std::string text;    // "12' But Dupont", drawn whole: on two lines or smaller when too wide
    int y = 0;
    bool sendingOff = false;
    int lines = 1;       // rows it takes: two for a text too wide for one
};

// One entry of the side panel's ratings.
struct RatingLine {
    std::string name;    // a best-rated player, a scorer without his suffixes, or "Les deux gardiens"
    int lit = 3;         // squares lit in ink, 1 to 5 of 5
};

// The front page laid out on the 640 by 360 canvas.
struct ArticlePage {
    bool match = true;                 // a match report: photo and side panel
    std::string dateLine;              // "Quotidien sportif - Octobre 2026"
    std::string issue;                 // "N° 22099  -  1,50", right-aligned at x 612
    std::vector<std::string> title;    // the headline lines drawn (at most two: y 51 and 71)
    int h = 51;                        // below the headline: the last line's y + 20
    int top = 0;                       // first row of the text (h + 90 with a photo, else h + 6)
    int columnWidth = 0;               // 202 beside the side panel, 287 across the page
    int rows = 1;                      // rows of a column
    int lineCount = 0;                 // lines of the wrapped text, drawn or not
    std::vector<PageLine> body;        // the lines drawn, in reading order (empty lines kept)
    bool dropCap = false;              // body[0] starts with an initial in an ink square
    int photoY = -1;                   // top of the photo, -1 without one
    std::string caption;               // "Photo : duel au <stade>."
    int trophyY = -1;                  // G: the trophy's top row, -1 without one
    // Side panel
    std::string score;                 // "HOM  2 - 1  AWA", fitted
    std::string shootout;              // "(5 - 4 aux t.a.b.)", empty without a shoot-out
    int ruleY = 0;                     // L: the rule under the score
    std::string crowd;                 // "Spectateurs : 8641", empty without a stadium block
    std::vector<SheetLine> sheet;      // the goals and cards drawn (rows ending above the rule at y 283)
    std::vector<RatingLine> ratings;   // one to three entries
    std::string advert;                // one of the four fictional advertisements
};

// The page of the current article, laid out from the article globals, g_post,
// the home and away teams and the career's date.
ArticlePage articlePage();

// Draws the page and leaves it on confirm, back, Enter or a click: to the hub
// (6) when g_articleBack is set, clearing it and g_articleNoMatch, else to the
// post-match pages (4).
void screenArticle();
