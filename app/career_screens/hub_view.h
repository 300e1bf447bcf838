// What the career hub draws once nothing takes the player elsewhere: the
// title, header lines and next-match panel above the menu, the standings or
// knock-out round and the latest results beside it (hub_panels.cpp), and the
// category menu with its actions (hub_menu.cpp).
//
// Each part is made from the career first, then drawn, so that tests and
// benchmarks can read what a frame would show without drawing it. Everything
// is made again each frame from the career, g_pending (through hubPending)
// and g_hubNotice. Coordinates are pixels of the 640x360 canvas; texts are
// French source texts, translated when drawn.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "competition/competition.h"
#include "platform/raylib/raylib.h"

// A club career: mode 0 without the European-cups-only flag. The once-a-season
// events, the monthly awards and most of the menu exist only there.
bool hubClubCareer();

// ---------------------------------------------------------------------------
// Header and panels (hub_panels.cpp)
// ---------------------------------------------------------------------------
struct HubLine {
    std::string text;
    Color color;
};

// The backdrop's title: the user club's name; "Coupes d'Europe 2026-27"; the
// custom competition's name; the tournament's name and year.
std::string hubTitle();
// The club career's objective line: "Objectif : " and the president's
// objective, then " - actuel : 3e" ("1er") once the club has played in its
// league; C_BAD when that place is worse than the objective's, else C_DIM.
HubLine hubObjectiveLine();
// The second header line of a career other than a club's: the European cups'
// format and date, "Légendes : " and the historic tournament and its year,
// "Compétition personnalisée", or "Qualifications" / "Phase finale".
std::string hubSubtitle();
// Draws the header lines and the notice line of the career's kind.
void drawHubHeader();

// The middle of the next-match panel for fixture `match` of a competition:
// "RETOUR" over "Aller : a-b" (the first leg's score seen from this match's
// home side) once the first leg is played; else "retour" for a second leg,
// "contre" for any other match, with an empty second line.
std::pair<std::string, std::string> hubVersus(const Competition& comp, int match);
// Draws the next-match panel. True when a team was clicked: its club card is
// open and the frame ends.
bool drawNextMatch();

// The right-hand panel: the table of the pending match's group (the last
// group holding a controlled team), its knock-out round, or without either
// the user club's league in a club career.
struct HubPanel {
    enum Kind { NONE, TABLE, KNOCKOUT };
    Kind kind = NONE;
    int comp = -1;
    int stage = -1;
    int group = 0;
    std::string title;
    std::vector<Standing> table;  // TABLE: every row of the group, best first
    int first = 0;                // TABLE: the first of the nine rows shown
    std::vector<int> matches;     // KNOCKOUT: the fixtures listed (no second legs), the user's first
};
HubPanel hubRightPanel();

// One row of the latest results: the mark seen from the controlled side, the
// competition's short name and the score line.
struct HubResult {
    Color mark;
    std::string comp;
    std::string text;  // "NAN 2-1 LYO", then " (4-3 tab)" after a shoot-out
};
HubResult hubResult(int comp, int match);
// The user's played fixtures shown, newest first: at most 6 in a club career,
// 12 in the others.
std::vector<std::pair<int, int>> hubLatestResults();
// Draws the right-hand panel and the latest results. True when a row was
// clicked: the club card or the match sheet is open and the frame ends.
bool drawHubPanels();

// ---------------------------------------------------------------------------
// Menu and actions (hub_menu.cpp)
// ---------------------------------------------------------------------------
// The action of a menu entry.
enum HubAction : int {
    HUB_PLAY = 0,             // "Jouer le match"
    HUB_SIMULATE = 1,         // "Simuler le match"
    HUB_SEASON_END = 2,       // "Bilan de fin de saison" / "Bilan du tournoi"
    HUB_COMPETITIONS = 3,     // "Classements, résultats, buteurs"
    HUB_FIXTURES = 4,         // "Calendrier de l'équipe"
    HUB_SQUAD = 5,
    HUB_HONOURS = 6,          // "Palmarès des compétitions"
    HUB_SAVE = 7,
    HUB_MAIN_MENU = 8,
    HUB_TEAM_CARD = 9,        // "Fiche de l'équipe"
    HUB_COEFFICIENTS = 10,    // "Coefficients UEFA"
    HUB_NEWS = 14,            // "Messages (%d non lu%s)"
    HUB_REFEREES = 19,
    HUB_CLUB = 20,            // "Gestion du club"
    HUB_OPTIONS = 21,
    HUB_MATCHDAY = 22,        // "Programme de la journée"
    HUB_CALLUP = 30,
    HUB_HOSTS = 31,           // "Organisation et stades"
    HUB_COACH_LOG = 32,       // "Bilan du sélectionneur"
    HUB_LIFE = 40,            // "Vie privée du manager" / "Vie du joueur (argent, couple, paris)"
    HUB_BRIBE = 41,           // "Valise à l'arbitre..."
    HUB_MY_CARD = 42,         // "Ma fiche"
    HUB_ARCHIVES = 43,        // "Archives des compétitions"
    HUB_ENTRIES = 44,         // "Engagements de la saison"
    HUB_BALLON = 45,          // "Meilleur joueur : cérémonie et palmarès"
    HUB_AWARDS = 46,          // "Récompenses du championnat"
    HUB_POLES = 47,           // "Pôles Espoirs : tournoi et recrutement"
    HUB_MUSEUM = 48,          // "Musée et histoire du club"
};

struct HubEntry {
    std::string label;
    int action;
};
struct HubCategory {
    std::string name;
    std::vector<HubEntry> entries;
    std::string note = {};   // drawn whole under the entries; empty none
};
// The menu as the career stands now, categories in order, none empty.
std::vector<HubCategory> hubCategories();

// Where the menu goes with that many categories: rows of two buttons from y
// 120, the section title under them, then the entries list.
struct HubMenuLayout {
    int buttonRows;
    int sectionY;
    int listY;
    int visibleRows;  // at least 1
};
HubMenuLayout hubMenuLayout(int categories);
// Under a scenario (VRLX_TEST), a list of `entries` reaching y 337 (the
// footer) writes "FAIL hub menu outside footer bounds" to the error stream
// and ends the program with status 2.
void checkHubMenuBounds(const HubMenuLayout& layout, int entries);

// Draws the category buttons, the section title and the entries list, after
// the frame's category keys and clicks; the action activated, or -1.
int drawHubMenu();
// Runs the action of an activated entry.
void runHubAction(int action);
// The question of the back key and of "Menu principal": "Oui" saves the
// career to the automatic slot and leaves for the main menu only when the
// save succeeded (else a toast, and the hub stays); "Non" changes nothing.
void askLeaveCareer();

constexpr char HUB_FOOTER[] = "Gauche/droite/Tab : rubrique | Haut/bas : choix | OK : ouvrir | Retour : menu";
