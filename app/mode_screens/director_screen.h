// The sporting director of the user's club (screen 77): the coach's desk for
// the computer sporting director (club/extensions/director.h), ten pages in a
// column: his profile, the delegations, the financial limits, the squad
// report, the targets, the negotiation files, the contracts, the loans, the
// players' statuses and the coach's request.
//
// openDirector (app/openers.h) prepares the state below. The text panel, the
// adjustable row and the player's name are shared with the sporting-director
// career's hub, which draws its pages the same way. The row and text builders
// are what the pages draw, for the tests and benchmarks.
#pragma once

#include <string>

#include "app/widgets.h"

struct DirectorNegotiation;
struct DirectorTarget;

extern int g_dsPage;      // page shown, 0..9
extern int g_dsDetail;    // row opened in detail, -1 none
extern ListW g_dsList;    // the page's list
extern ListW g_dsText;    // the page's text panel

constexpr int DS_PAGE_COUNT = 10;
constexpr int DS_PROFILE = 0, DS_DELEGATION = 1, DS_LIMITS = 2, DS_REPORT = 3, DS_TARGETS = 4, DS_FILES = 5,
              DS_CONTRACTS = 6, DS_LOANS = 7, DS_STATUSES = 8, DS_REQUEST = 9;
extern const char* const DS_PAGES[DS_PAGE_COUNT];  // "Fiche et compétences" .. "Demande du coach"

// A text wrapped to the panel's width at size 10 and shown as a scrolling list
// of `rows` lines of 15 px from (178, y) on g_dsText.
void dsLines(const std::string& text, int y, int rows);
// One adjustable row at y: the label, the value text in gold, and a "-" and a
// "+" button moving `value` by `step` within [lo, hi]; true when either was
// pressed, even if the value stayed.
bool dsAdjust(int y, const std::string& label, const std::string& valueText, int& value, int step, int lo, int hi);
// The player's name, or "Joueur indisponible" when no squad holds him.
std::string dsPlayerName(int playerId);

// The step of "Indemnité maximum": 10 at an amateur club (status 2), else a
// tenth of the fee once that is 11 or more, else 10.
int dsFeeStep(int maxFee, int clubStatus);
// A target's list row: name, age, level, then "LIBRE", "PRÊT" or the fee.
std::string dsTargetLabel(const DirectorTarget& t);
// A target's detail text.
std::string dsTargetText(const DirectorTarget& t);
// The signing bonus of a file: 0 for a loan, else years x wage / 10.
int dsFileBonus(const DirectorNegotiation& f);
// A negotiation file's text under the list.
std::string dsFileText(const DirectorNegotiation& f);
// The row of the loans page for one player: every running loan of his with
// the user's club as lender or borrower.
std::string dsLoanLabel(int playerId);
// The row of the statuses page for a player of the user's club.
std::string dsStatusLabel(int playerId);
// A player's status and protect flag from his last policy entry; "Rotation"
// and off without one.
void dsPolicyOf(int playerId, int& status, bool& protect);

// Screen 77.
void screenDirector();
