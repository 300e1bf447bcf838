// The club editor (screen 19), the region and district pick (screen 23), the
// save that ends the editor and the list of the clubs the player created
// (screen 32).
//
// openClubEditor fills the working copy g_ed; the editor changes only the
// copy until its save row hands it to finishClubEditor, which checks it and
// writes it into the world and the edit files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/widgets.h"
#include "world/team.h"

extern int g_editTeam;         // team edited, negative for a new club
extern bool g_editForCareer;   // the new club starts a new career
extern int g_editBack;         // screen the editor returns to
extern int g_edRow;            // selected row of the form (a ClubEditRow)
extern int g_edTyping;         // row being typed into, -1 none
extern Team g_ed;              // the club as edited
extern bool g_edU19;           // the club has (or will have) youth sides
extern int edTab;              // current tab 0..3
extern float an;               // clock of the kit preview, seconds
extern uint8_t g_geoPickKind;  // the pick shows 1 regions, else districts
extern ListW g_deptLW;         // the pick's list
extern ListW g_clLW;           // the created clubs' list

// The editor's rows, by identity; the tabs list them in this order.
enum ClubEditRow : int {
    CED_NAME, CED_SHORT, CED_TOWN, CED_NATION, CED_REGION, CED_DISTRICT, CED_DIVISION, CED_STRENGTH, CED_YOUTH,
    CED_SHIRT, CED_SECOND, CED_SHORTS, CED_PATTERN, CED_THIRD, CED_THIRD1, CED_THIRD2, CED_THIRD_PATTERN, CED_SPONSOR,
    CED_STADIUM, CED_CAPACITY, CED_MAIN_STAND, CED_BAR, CED_SHOP, CED_LIGHTING,
    CED_PRES, CED_PRES_AGE, CED_PRES_PLACE, CED_PRES_GENDER,
    CED_SAVE, CED_CANCEL,
    CED_ROWS
};

// The kinds of row: what OK, a click and left or right do.
enum ClubEditKind : int { CEK_TEXT, CEK_SELECTOR, CEK_ACTION, CEK_DISTRICT, CEK_LOCKED, CEK_REGION };

constexpr int NUM_ETABS = 4;
extern const char* const ETABS[NUM_ETABS];   // "Identité", "Maillots", "Stade", "Président"
constexpr int NUM_CAPS = 9;
extern const int CAPS[NUM_CAPS];             // the capacities offered, 150..5000
extern const char* const* const PATTERN_NAMES;   // the kit patterns' names by number

// One row as the frame builds it.
struct ClubEditLine {
    int row;             // its ClubEditRow
    std::string label;
    std::string value;   // as drawn (a selector's without its arrows)
    int kind;            // ClubEditKind
};

// The rows of the editor's current state: the current tab's (without the
// starting division for a new club) and the two action rows.
std::vector<ClubEditLine> clubEditRows();
// The kind a row has now (the club's locks decide some).
int clubEditKind(int row);
// Steps a selector row by d (-1 or +1); other rows do nothing.
void clubEditStep(int row, int d);
// The tab holding a row; -1 for the action rows.
int clubEditTabOf(int row);

// The nations a club may belong to: those with an editable men's senior
// pyramid, sorted by name without regard to case or accents.
std::vector<int> editorNations();
// Index in g_basePyramids of the nation's men's senior pyramid, -1 none.
int editorPyrForNation(int nation);
// The district of g_ed as the editor shows it; "(à choisir)" when unset.
std::string editorDistrictLabel();
// The nation code of g_ed ("FRA" when it has no nation).
std::string editorNationCode();

// The save row: checks g_ed and stores it, or stays with a toast.
void finishClubEditor();

// Deletes created club t after the question: rewrites the clubs file without
// it and builds the world again (ending a running career); false, with the
// toast saying why, when nothing was removed.
bool deleteCreatedClub(int t);

void screenClubEdit();
void screenDeptPick();
void screenCustomList();
