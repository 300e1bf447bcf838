// The international tournament set-up (screen 5) and the choice of a legends
// edition (screen 69). Both end in the picker's nations mode, whose
// validation starts the game (see app/matchday/picker.h).
#pragma once

#include <string>
#include <vector>

#include "app/widgets.h"

// Set-up state kept for the whole run (the outputs are in intl_setup.h).
extern int g_intlSetType;     // the tournament type being set up, 0..13
extern int g_intlSetBig;      // the big final format (World Cup and Euro only), 0 or 1
extern int g_hostChoice;      // 0 the type's default hosts, k the k-th nation of intlHostList
extern ListW g_intlLW;        // the set-up's five rows
extern ListW g_lgLW;          // the legends editions

constexpr int INTL_ROWS = 5;
constexpr int INTL_CONFIRM_ROW = 4;

// The confederation a type draws its hosts and candidates from; -1 all.
int intlTypeConf(int type);
// True for the types played without qualifications (Copa América and the
// women's Olympic, Euro and World Cup tournaments).
bool intlFinalOnly(int type);
// The nations the host row offers for a type: eligible, of its
// confederation, sorted by name.
std::vector<int> intlHostList(int type);
// Text of the set-up's row 0..4 as it stands.
std::string intlRowText(int row);
// The change of a row: step -1 or +1 (activation gives +1).
void intlChange(int row, int step);
// Confirms the set-up: the outputs filled, the candidates refilled and the
// picker opened.
void intlConfirm();
// The candidates of a type: its eligible nations in table order; for the
// Copa América the South American ones, then the six best-rated North and
// Central American nations.
std::vector<int> intlCandidates(int type);
// Opens the picker on a legends edition's teams.
void legendsChoose(int edition);

void screenIntl();
void screenLegends();
