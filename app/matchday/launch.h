// The running match and its launch: g_match, created only by the "new
// match" step (launchMatch and the training centre's drill start), and the
// flags the match screen keeps once per match.
#pragma once

#include <cstdint>

struct Match;
struct MatchSetup;

// The running match, from its launch until the result write-back or a leave
// entry of the pause menu releases it; null when none runs.
extern Match* g_match;
// Matches launched in this run; the new match carries it as its serial.
extern uint32_t g_matchSerial;

// The match screen's once-per-match flags, cleared by the new-match step.
extern bool g_ftStudio;        // the full-time studio has been shown
extern bool g_htStudio;        // the half-time studio has been shown
extern bool g_trophyChecked;   // the trophy decision has been made
extern bool g_trophyShown;     // the trophy presentation has run
extern bool g_podiumMusic;     // the podium music has started
extern bool g_htShown;         // the half-time screens have been shown

// The new-match step: counts the serial, frees a match still held, makes a
// new one in g_match (zero-filled, then constructed) from `setup` and clears
// the per-match flags. False when the match refuses the set-up (teams outside
// the world): then no match is kept and g_match is null.
[[nodiscard]] bool newMatch(const MatchSetup& setup);
// Frees the running match; g_match becomes null.
void releaseMatch();

// Kick-off of g_setup: the user's advert images, the settings that apply to
// every match (control style, commentary, the referees' kit, the half
// length), a random pitch resolved, then the match screen (3) through the
// pre-match locker room. A set-up the match refuses toasts "Match impossible :
// équipes inconnues" and returns to g_mctx's return screen.
void launchMatch();
