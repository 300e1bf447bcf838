// The club museum (screen 76): what a club career has recorded about one club
// (club/extensions/museum.h), a home page with its trophy case and summary,
// and eleven list pages whose rows open a detail text.
//
// openMuseum (app/openers.h) prepares the state below; the screen only reads
// the museum, apart from refreshing the museum of a club it switches to. Rows,
// choices and trophy groups are built afresh each frame from the museum's
// lists by the functions below, which the tests and benchmarks also call.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/widgets.h"

struct ClubHistory;
struct MuseumMatch;
struct MuseumTrophy;

extern int g_muClub;       // club shown
extern int g_muBack;       // screen the museum returns to
extern int g_muPage;       // page shown, index into MU_PAGES
extern int g_muYear;       // season filter, 0 all seasons
extern int g_muCategory;   // timeline category filter 0..7, 0 all
extern int g_muComp;       // index into the frame's competition choices, 0 all
extern int g_muDetail;     // row opened among the filtered rows, -1 the list is shown
extern ListW g_muList;     // the page's rows
extern ListW g_muText;     // the opened row's lines
extern bool g_muReverse;   // most recent first; kept between visits

constexpr int MU_PAGE_COUNT = 12;
constexpr int MU_HOME = 0, MU_SEASONS = 1, MU_TROPHIES = 2, MU_FINALS = 3, MU_MOVES = 4, MU_RECORDS = 5,
              MU_LEGENDARY = 6, MU_HALL = 7, MU_MANAGERS = 8, MU_STADIUMS = 9, MU_TIMELINE = 10, MU_SHIRTS = 11;
extern const char* const MU_PAGES[MU_PAGE_COUNT];  // "Accueil" .. "Maillots"
constexpr int MU_CASE_SLOTS = 8;                    // two shelves of four

// One list row of a page.
struct MuseumRowUI {
    int32_t season = 0;        // compared by the season filter; 0 on the hall of fame
    std::string competition;   // compared by the competition filter; empty where a page has none
    std::string label;         // the list row
    std::string detail;        // the text shown when the row is opened
};

// The trophies of one competition name, as the case shows them.
struct MuseumGroup {
    std::string name;
    int32_t count = 0;
    int32_t lastSeason = 0;
    int32_t style = 0;         // fxBigTrophy's style
};

// The score line of a kept match, with its shoot-out or extra time.
std::string museumScoreUI(const MuseumMatch& m);
// The whole text of a kept match; the winner is read against g_muClub.
std::string museumMatchUI(const MuseumMatch& m);
// The rows of a page (none on the home page), in built order.
std::vector<MuseumRowUI> museumRows(const ClubHistory& h, int page);
// Season choices: 0, then each distinct season of the club's seasons.
std::vector<int> museumSeasonChoices(const ClubHistory& h);
// Competition choices: "Toutes compétitions", then the rows' competitions;
// on the timeline also the league and trophy names.
std::vector<std::string> museumCompChoices(const ClubHistory& h, int page, const std::vector<MuseumRowUI>& rows);
// The rows the filters keep (`comp` is the chosen choice's index), reversed
// when `reverse` is set except on the hall of fame.
std::vector<MuseumRowUI> museumFilter(std::vector<MuseumRowUI> rows, int page, int year, int comp,
                                      const std::vector<std::string>& compChoices, bool reverse);
// The case's style of a trophy's group.
int museumTrophyStyle(const MuseumTrophy& t);
// The trophies gathered by name, most won first, then latest won first.
std::vector<MuseumGroup> museumGroups(const ClubHistory& h);
// The home page's first summary line.
std::string museumSummaryLine(const ClubHistory& h, const std::vector<MuseumGroup>& groups);
// The clubs the club button cycles through: the user's club and every club
// with a manager period, by team index.
std::vector<int> museumClubChoices();

// Screen 76.
void screenMuseum();
