// The club card (screen 17) of any side of the world, club or national team:
// its kits, shirt sponsor, information rows and rating above a row of page
// tabs. The pages: the squad (a row opens the player card), the honours, the
// sides of the same club (a row opens their card), the club's archive of the
// running club career and the season's fixtures (a row opens the match sheet).
//
// openFiche (app/openers.h) prepares it; the card keeps its state between
// frames and visits, and writes nothing to the world or the career.
//
// On a club's card the tab key opens the club editor on that club, which
// comes back to the card.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/widgets.h"
#include "career/save/archive.h"
#include "platform/raylib/raylib.h"

extern int g_ficheTeam;       // team shown
extern int g_ficheBack;       // screen the card returns to
extern ListW g_ficheLW;       // the list of the page shown, reset at every page change
extern int g_fichePage;       // page shown (FichePage)
extern std::string g_ficheDiv;  // the team's division text
// Related sides as (team, French label): the first team, then reserve and
// youth sides.
extern std::vector<std::pair<int, std::string>> g_ficheRelated;

enum FichePage : int {
    FICHE_SQUAD = 0, FICHE_HONOURS = 1, FICHE_RELATED = 2, FICHE_ARCHIVE = 3, FICHE_CALENDAR = 4,
};
constexpr int NUM_FICHE_PAGES = 5;
extern const char* const FICHE_PAGE_LABELS[NUM_FICHE_PAGES];

// ---------------------------------------------------------------------------
// Header and pages
// ---------------------------------------------------------------------------
// One information row: French label, value (French or a name) and its colour.
struct FicheRow {
    std::string label;
    std::string value;
    Color colour;
};
// The drawn information rows of a team, in order (rows with an empty value
// left out); empty for an index that names no team.
std::vector<FicheRow> ficheInfoRows(int team);
// The top of the tab row under `rows` information rows: the rating bar's
// line and ten pixels, never above 130.
int ficheTabY(int rows);
// The pages the card offers a team: with a running career every page but the
// archive, which only a club career's club has; with none the first three.
std::vector<int> fichePages(int team);

// One frame of the card with its input.
void screenFiche(float dt);

// ---------------------------------------------------------------------------
// Honours page
// ---------------------------------------------------------------------------
enum HonourFilter : int { HONOURS_ALL = 0, HONOURS_LEAGUES = 1, HONOURS_CUPS = 2 };
extern int g_palmSub;   // the filter shown, kept between cards

// One title with the seasons it was won, in the lines' order.
struct HG {
    std::string title;
    std::vector<std::string> yearTexts;
};
// The titles of the honour lines that pass the filter, most seasons first
// (titles with as many keep their first line's order).
std::vector<HG> honourGroups(const std::vector<std::string>& lines, int filter);
// "5 titres : 3 championnats, 2 coupes" over every line, whatever the filter.
std::string honoursSummary(const std::vector<std::string>& lines);
// The honour lines of a side: a club's titles of the history tables, then the
// titles won in the career. Cached for one side, and built again when the side,
// its list of career titles or the career (started or loaded) changes.
const std::vector<std::string>& ficheHonourLines(int team);
// The page under the tab row at tabY.
void drawFicheHonours(int team, int tabY);

// ---------------------------------------------------------------------------
// Archive page
// ---------------------------------------------------------------------------
// The club's archived scorers with this season's goals, assists and matches
// of its current squad added (a new line for a player the archive lacks).
std::vector<ArchScorer> mergedScorers(int team);
// The records of the club since the career began, its top scorers and assisters.
void drawClubArchive(int team, int tabY);

// ---------------------------------------------------------------------------
// Calendar page
// ---------------------------------------------------------------------------
// One fixture of the team: its matchday's date in weeks, competition and
// fixture index.
struct FM {
    double date = 0;
    int comp = -1;
    int match = -1;
};
extern int g_lastFicheCal;   // the side whose list last jumped to its next match
// The team's fixtures of the running season in date order. Kept for one team
// and built again when the team, the season or its number of fixtures changes.
const std::vector<FM>& ficheFixtures(int team);
// The competitions the team plays this season, in index order, each with its
// state: " (en cours)", " (terminé)" or " (vainqueur)".
std::vector<std::string> ficheCompetitions(int team);
// The score of a played fixture from the team's side ("2 - 1", " ap",
// " (3-2 tab)") and its colour; "à jouer" in C_DIM before it is played.
std::pair<std::string, Color> ficheScore(int team, int comp, int match);
// The page under the tab row at tabY; true when a row opened the match sheet.
bool drawFicheCalendar(int team, int tabY);
