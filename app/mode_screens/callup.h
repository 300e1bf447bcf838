// The national-team call-ups (screen 57): the candidate pool of the coached
// nation on the left, the call-ups on the right, a position filter, the
// automatic selection, a button that empties the list and the validation
// that applies it to the coached team. openCallup (app/openers.h) builds the
// pool and opens the screen; it always returns to the hub.
#pragma once

#include <string>
#include <vector>

#include "app/widgets.h"
#include "career/modes/coach.h"

extern std::vector<PoolPlayer> g_poolCache;  // the candidates, best first
extern ListW g_callPoolLW;   // the candidates' list
extern ListW g_callSelLW;    // the called players' list
extern int g_callCol;        // list with the focus: 0 the candidates, 1 the calls
extern int g_callFilter;     // 0 every position, k the players of general position k - 1

constexpr int CALLUP_MIN = 18;         // calls of a complete list
constexpr int CALLUP_MIN_KEEPERS = 2;  // goalkeepers of a complete list
constexpr int OLYMPIC_OVERAGE = 24;    // the Olympic team's players of this age or more...
constexpr int OLYMPIC_OVERAGE_MAX = 3; // ...are at most three

// A call's caps and goals.
int callCaps(const CoachCall& call);
int callGoals(const CoachCall& call);
// Players a list may hold: 26 for a senior team, 23 for the others.
int callupLimit();
// At least 18 calls, two of them goalkeepers.
bool callupComplete();
// The pool entries the filter keeps, in pool order.
std::vector<int> callupFiltered();
// The calls' indices as shown: goalkeepers first, then by general position
// (a player not found last), best rated first within a position.
std::vector<int> callupOrder();
// A pool entry activated: a called player is removed, another is called when
// the limits allow; the toast shown instead, empty when none.
std::string callupToggle(int poolEntry);
// Validates a complete list: the squad applied, the hub opened.
void callupValidate();

void screenCallup();
