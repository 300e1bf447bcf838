// The competition editor's views, each one frame of screen 71 on the edited
// pyramid p (see comp_editor.h). Shared by the editor's own files only.
#pragma once

#include <string>
#include <vector>

struct Pyramid;

// View 0: the pyramid list of the edited pyramids.
void cePyramidListView(std::vector<Pyramid>& pyramids);
// View 1: a pyramid's divisions and actions.
void cePyramidMenuView(Pyramid& p);
// View 2: one division's rules.
void ceRulesView(Pyramid& p, bool structEditable);
// The rows of division t's rules, the name with its cursor while typed, the
// insert and delete rows when the structure is editable.
std::vector<std::string> ceRuleRows(const Pyramid& p, int t, bool typing, bool clubsEditable, bool structEditable);

// Views 13, 3, 4 and 5: the pools of division g_ceTier, the clubs of pool
// g_cePool, the new division of club g_ceClub, the clubs that may join.
void cePoolsView(Pyramid& p);
void cePoolClubsView(Pyramid& p);
void ceMoveClubView(Pyramid& p);
void ceAddClubView(Pyramid& p);
// The clubs of pool g_cePool sorted by folded name, kept between frames.
const std::vector<int>& cePoolClubs(const Pyramid& p);
// A club of another division that may join division g_ceTier.
struct CeCandidate {
    int team = -1;
    int tier = -1;     // the division it plays in (its first pool's)
    std::string key;   // sortKey of its name
};
// Every club of the other divisions once, by division then folded name, kept between frames.
const std::vector<CeCandidate>& ceCandidates(const Pyramid& p);
// The divisions a club of division `tier` may move to: every other one whose clubs may be edited.
std::vector<int> ceDestinations(const Pyramid& p, int tier);

// Views 7, 8 and 9: the regions, region g_ceGeoRegion, district g_ceGeoDistrict.
void ceRegionsView(Pyramid& p);
void ceRegionView(Pyramid& p);
void ceDistrictView(Pyramid& p);
// A region or district the nation has (France's built-in ones or the player's).
bool ceRegionExists(const std::string& key, int id);
bool ceDistrictExists(const std::string& key, int id);

// Views 10 and 11: the country's extra cups and cup g_ceCupId.
void ceExtraCupsView(Pyramid& p);
void ceExtraCupView(Pyramid& p);
// One step of row 1..9 of a cup's page in direction d (0 counts as +1) in a
// pyramid of `tiers` divisions; false when nothing changed.
bool ceAdjustCup(struct EditorCupDef& cup, const std::string& key, int tiers, int row, int d);
// The twelve rows of a cup's page.
std::vector<std::string> ceCupRows(const struct EditorCupDef& cup, const std::string& key);

// Typing a name: starts it (the characters already queued this frame dropped
// when asked), and tells whether this frame ends it.
void ceStartTyping(int kind, bool dropQueued);
bool ceTypingEnds();
void ceEndTyping();
// The blinking cursor after a name being typed.
std::string ceCursor();
// The heading line of a view, centred under the message line.
void ceHeading(const std::string& text);
// Resets a list to its first row, no highlight placed.
void ceReset(struct ListW& list);
