// The bodies of the season-end page (season_end.h): the four tabs of the club
// review and the tournament end of the national-team and custom careers.
// Each draws one frame from the career; the review and the places tab keep
// what they computed between frames (see their functions).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "career/international/euro_places.h"

// What the page's frame hands to every tab.
struct SeasonEndFrame {
    int top = 36;              // 52 under the standing line, 36 without it
    int user = -1;             // the user club
    std::string countryName;   // the career's country
    std::string countryCode;
    bool european = false;     // a European country's club, not a women's team
    bool women = false;        // the user club is a women's team
};

// Tab 0, "Palmarès de la saison": the country's champions by tier, the cups'
// winners and the other countries' champions.
void drawHonoursTab(const SeasonEndFrame& frame);

// Tab 1, "Votre saison": the season's news sorted into headed categories.
struct ReviewRow {
    int tag = -1;        // -1 a category header; the category for a news item's
                         // first piece, the category + 100 for the others
    std::string text;
};
// The review's rows from the season's news and the user club's name: every
// line sorted into its category, the results of the reserve and youth sides
// folded into one summary line per competition, each category with lines
// headed by "HEADING (count)", each line wrapped to the list's width.
std::vector<ReviewRow> reviewRows(const std::vector<std::string>& news, const std::string& clubName);
// Rows of the list that fit below the top line: 22 for 52, 24 for 36.
int reviewVisibleRows(int top);
// The first row shown, kept between visits, clamped each frame.
extern int seScroll;
// Draws the tab; the rows are rebuilt only when the news, the user club or
// the language changed since the last frame.
void drawReviewTab(const SeasonEndFrame& frame);

// Tab 3, "Tout le club": every side of the club with its season; the lines
// are made again only when the season moved on or the user club changed.
void drawClubTab(const SeasonEndFrame& frame);

// Tab 2: the European places of next season, or the continental cups'
// winners outside Europe and for a women's team. The places come from
// g_previewEuroFn, called again only when the year or the user club changed.
extern EuroSpots (*g_previewEuroFn)();
void drawPlacesTab(const SeasonEndFrame& frame);
// Forgets the places computed (the next frame of the tab computes them anew).
void resetPlacesPreview();

// The tournament end of a national-team or custom-competition career, below
// the page's title (tournament_end.h).
void drawTournamentEnd();
