// The levels the picker walks: national teams by confederation, the French
// pyramid down to its district pools, foreign pyramids by confederation,
// women's football, clubs made in the editor, and the special rows that
// start or confirm something.
//
// A level is a Node; buildItems turns it into its rows (Items), from the
// world, the league pyramids and the picker's selections as they are now. It
// runs every frame for the level shown, so a count in a validate row follows
// each tick at once.
#pragma once

#include <string>
#include <vector>

#include "app/widgets.h"

struct Pyramid;

// Row types: a child level's kind (1-10, 13-15, 17, 19-23), or a special row.
enum PickRowType : int {
    PICK_TEAM = 11,        // a team (Item::team)
    PICK_VALIDATE = 12,    // confirm the selection
    PICK_CREATE_CLUB = 16, // make one's own club
    PICK_COACH_CAT = 18,   // change the coach category
    PICK_NOTE = 24,        // a note that does nothing
};

// One level of the picker's path.
struct Node {
    int kind = 0;          // which builder runs (see buildItems)
    int p1 = 0, p2 = 0, p3 = 0;  // confederation, pyramid, tier, pool, group, region, nation by kind
    std::string title;     // screen title and step of the path line
    ListW list;            // its list, fresh when the node is made
};

// One row of a level.
struct Item {
    std::string label;
    std::string detail;    // right-aligned in the row and shown in the panel; "" none
    int type = 0;          // child kind or PickRowType
    int p1 = 0, p2 = 0, p3 = 0;  // copied into the child node
    int team = -1;         // the team of a PICK_TEAM row, else -1
};

// The six confederations 0..5, as the national teams' levels name them.
extern const char* const CONF_NAMES[6];
// The same confederations as the men's football level names them.
extern const char* const CFN[6];
// The coach categories 0..3.
extern const char* const CATN[4];

// The rows of a level. Reads the picker's mode, selections, candidates and
// coach flags, the world and the pyramids (pickPyramids); changes nothing.
// Kinds without rows (11, 12, 16, 18 and unknown ones) give none.
std::vector<Item> buildItems(const Node& node);

// The child level a row opens: its type as kind, its parameters, its label as title.
Node childNode(const Item& item);

// The pyramids the picker reads: the career's own in a running club career,
// else the default ones.
const std::vector<Pyramid>& pickPyramids();
// Index of the French senior pyramid (key "FRA", not overseas) in a list; -1 none.
int frenchPyramid(const std::vector<Pyramid>& pyramids);
// Clubs made in the club editor, in index order.
std::vector<int> createdClubs();
