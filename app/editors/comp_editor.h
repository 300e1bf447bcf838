// The competition editor (screen 71): the league pyramids of every country,
// their divisions and rules, the clubs of each division, the regions and
// districts of a country, its national-cup rules and its extra cups.
//
// Outside a running club career the editor edits the templates,
// g_basePyramids: every change is marked on the pyramid and written to
// competitions_perso.txt at once. In a club career it edits the career's own
// copy; rule changes take effect at the next season and nothing is written,
// while the structure, the clubs, the geography and the extra cups stay as
// they are. A career of another mode edits the templates.
#pragma once

#include <string>
#include <vector>

#include "app/widgets.h"

struct Pyramid;

// The editor's views (values of g_ceMode); 12 names none.
enum CompEditView : int {
    CE_PYRAMIDS = 0,     // every editable pyramid
    CE_PYRAMID = 1,      // one pyramid: its divisions and actions
    CE_RULES = 2,        // one division's rules
    CE_POOL_CLUBS = 3,   // the clubs of one pool
    CE_MOVE_CLUB = 4,    // a club's new division
    CE_ADD_CLUB = 5,     // a club of another division joins this one
    CE_CUP_RULES = 6,    // the national-cup rules (screenCompEditCup)
    CE_REGIONS = 7,      // the country's regions
    CE_REGION = 8,       // one region and its districts
    CE_DISTRICT = 9,     // one district
    CE_EXTRA_CUPS = 10,  // the country's extra cups
    CE_EXTRA_CUP = 11,   // one extra cup
    CE_POOLS = 13,       // the pools of one division
};

// What is typed (g_ceRenameKind).
enum CompEditRename : int { CE_NAME_DIVISION = 0, CE_NAME_REGION = 1, CE_NAME_DISTRICT = 2, CE_NAME_CUP = 3 };

extern int g_ceMode;         // the current view, a CompEditView
extern ListW g_ceLW;         // list state of the first level
extern ListW g_ceLW2;        // list state of the second level
extern int g_cePyr;          // index of the edited pyramid in the edited list, -1 none
extern int g_ceTier;         // division edited, -1 none
extern int g_cePool;         // pool whose clubs are shown, -1 none
extern int g_ceClub;         // team index of the club being moved
extern int g_ceGeoRegion;    // id of the edited region
extern int g_ceGeoDistrict;  // id of the edited district
extern int g_ceCupId;        // id of the edited extra cup
extern int g_ceTyping;       // 1 while a name is typed, 0 otherwise
extern int g_ceRenameKind;   // what is typed, a CompEditRename
extern unsigned g_ceEdits;   // grows at every edit of pools or geography (the kept club lists follow it)

// Labels of a division's tie-break rule (0..5), scope (0..3) and matches
// against each opponent (1..4, at index legs - 1).
extern const char* const TB_NAMES[6];
extern const char* const SCOPE_NAMES[4];
extern const char* const LEGS_NAMES[4];
// Labels of an extra cup's scope (0..2) and of what its winner earns (0..5).
extern const char* const CUP_SCOPE_NAMES[3];
extern const char* const CUP_QUAL_NAMES[6];

// Opens the editor on its list of pyramids, nothing selected or typed.
void openCompEditor();
// Screen 71 of the dispatch table: the national-cup rules page while
// g_ceMode is 6, the editor's other views otherwise.
void screenCompEditor();
void screenCompEdit();      // one frame of every view but 6
void screenCompEditCup();   // one frame of view 6

// A club career runs: the editor edits its pyramids and freezes their structure.
bool ceClubCareer();
// The list the editor edits this frame: the career's pyramids in a club
// career, g_basePyramids otherwise.
std::vector<Pyramid>& ceEditedPyramids();
// Records an edit of p (g_ceEdits grows): outside a club career the pyramid is
// marked edited and the edits file written. False (with the failure's toast shown) when the
// write failed.
bool ceChanged(Pyramid& p);
// Writes the edits file; false with the failure's toast shown when it failed.
bool ceSave();
// Indices of the pools of division `tier`, in pool order.
std::vector<int> cePoolsForTier(const Pyramid& p, int tier);
// The name of a pool: its district or region for a district or regional
// division, its label otherwise; "Poule" for an index that names no pool.
std::string cePoolName(const Pyramid& p, int pool);

// One row of the pyramid list.
struct LI {
    std::string label;   // "[F] " for a women's pyramid, its name, "  -  ", its first division
    int pyr = -1;        // index in the edited list
    int group = 0;       // 0 France, 1..6 a confederation + 1, 9 no nation, 10 women's
};
// The rows of the pyramid list of these pyramids, sorted by group then label.
std::vector<LI> cePyramidRows(const std::vector<Pyramid>& pyramids);
// "%d division%s", followed by "  (modifié)" for a marked template.
std::string cePyramidCount(const Pyramid& p, bool clubCareer);

// The clubs and pools of each division of p, in one walk over its pools.
struct CeTierCount {
    int clubs = 0;
    int pools = 0;
};
std::vector<CeTierCount> ceTierCounts(const Pyramid& p);

// The pyramid menu's actions, below its divisions.
enum CompEditAction : int {
    CE_ACT_ADD_TIER,    // "+ Ajouter une division en bas de la pyramide"
    CE_ACT_GEOGRAPHY,   // "Régions et districts"
    CE_ACT_CUP_RULES,   // "Coupe de France : règles" / "Coupe nationale : règles"
    CE_ACT_EXTRA_CUPS,  // "Coupes régionales / personnalisées"
    CE_ACT_RESTORE,     // "Rétablir le championnat d'origine"
    CE_ACT_BACK,        // "Retour"
};
struct CeAction {
    CompEditAction kind;
    const char* text;
};
// The action rows of p's menu, in order.
std::vector<CeAction> cePyramidActions(const Pyramid& p, bool clubCareer);
