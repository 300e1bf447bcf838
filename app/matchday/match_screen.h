// The screens around a played match: the match screen (3) with its pause
// menu, the half-time screen (49), the half-time interview (91) and the
// locker room (82), and the state they share between frames.
//
// The running match is g_match, created by the match launch or a training
// drill's start and released by the result write-back or a leaving row of the
// pause menu. These screens read and change it in place.
#pragma once

#include <string>
#include <vector>

#include "app/matchday/launch.h"   // g_match, g_matchSerial and the once-per-match flags
#include "app/matchday/locker.h"   // openLocker
#include "app/widgets.h"

struct Match;
enum class MatchEventKind : int32_t;

// ---------------------------------------------------------------------------
// Match screen state (match_screen.cpp)
// ---------------------------------------------------------------------------
extern bool g_paused;          // the pause menu is open
extern int g_pauseMenu;        // its page: 0 list, 1 substitutions, 2 statistics
extern float g_acc;            // fixed-step accumulator, seconds (kept from match to match)
extern int g_fmSpeed;          // FULL MANAGER speed: 1, 2, 4 or 8 (kept from match to match)
extern float g_hlHold;         // highlights: seconds of normal play still shown after a hot phase
extern float g_hlCut;          // highlights: seconds left of the title card
extern int g_trophyTier;       // tier of the trophy presented in the current match
// Handed to the studio (44) and the interview (91) by the match screen:
extern int g_studioPhase;      // 1 half time, 2 full time
extern float g_studioT;        // studio timer, seconds
extern int g_itwIdx;           // interview number, 0 home side, 1 away side
extern float g_itwT;           // seconds since the current interview began

// Pause menu state (pause_menu.cpp)
extern ListW g_pauseLW;        // main list
extern ListW g_subLW;          // substitutions list
extern int g_subOut;           // -1 choosing who goes off, else the match player (0..21) going off
extern int g_subTeam;          // side whose substitutions are shown
extern bool g_pauseOpenedNow;  // this frame opened the menu: its press acts on nothing else

// Draws the match view (renderMatch; the benchmark measures the frame without it).
extern void (*g_matchRenderer)(const Match& m, bool showRadar);

// Screen 3: one frame of the running match (dt already capped at 0.1 s).
void screenMatch(float dt);
// One frame of the match screen on a given match (tests and the screen).
// Returns false when the frame released the match or left the screen for
// good (the caller must not touch the match again).
bool matchFrame(Match& m, float dt);
// "<key> : jouer" while a restart of a person's side waits for him, naming the
// key of his device that takes it; empty otherwise.
std::string restartCaption(const Match& m);
// The key or button that confirms a choice of the toss or the kick order for a
// side: its first device's pass key; "" when no person steers the side.
std::string confirmKeyName(const Match& m, int side);

// ---------------------------------------------------------------------------
// Pause menu (pause_menu.cpp, simulate_rest.cpp)
// ---------------------------------------------------------------------------
// The pause overlay and its page, drawn over the match and handled; false
// when a leaving row released the match.
bool pauseMenuRun(Match& m);
// The labels of the main list's rows, in order.
std::vector<std::string> pauseRowLabels(const Match& m);
void drawPauseBoard(const Match& m);
// Plays the rest of the match by chance and finishes it.
void simulateRest(Match& m);
// A row of the substitutions page: Leaving for a player of side t on the pitch
// (`entry` his match slot, 0..21) whose change waits for the next stoppage.
enum class SubMark { None, Leaving };
SubMark subMarkOf(const Match& m, int t, int entry);
// The changes of side t waiting for the next stoppage, one line each:
// "<off> sort, <on> entre au prochain arrêt de jeu".
std::vector<std::string> pendingSubLines(const Match& m, int t);
// The user side of the pause list and the half-time screen: the side a person
// steers or the FULL MANAGER side (home first), -1 none.
int userSide(const Match& m);

// ---------------------------------------------------------------------------
// Half time (halftime_screen.cpp, ht_interview.cpp)
// ---------------------------------------------------------------------------
void screenHalftime();          // screen 49
// One line of a side's first-half panel: a goal credited to it (its goals,
// then the other side's own goals marked " (csc)"), then its cards and injuries.
struct HalftimeLine {
    MatchEventKind kind;
    std::string text;
};
std::vector<HalftimeLine> halftimeLines(const Match& m, int side);
void screenHtInterview(float dt);   // screen 91
// The interview's answer for side s in interview `index` ("" nobody answers).
std::string interviewAnswer(const Match& m, int side, int index);

// ---------------------------------------------------------------------------
// Locker room (locker_room.cpp)
// ---------------------------------------------------------------------------
extern int g_lockerPhase;      // 0 before kick-off, 1 half time, 2 full time
extern int g_lockerSide;       // side whose room is shown, -1 none
extern int g_lockerTalk;       // talk chosen 0..2, -1 while choosing
extern float g_lockerT;        // seconds in the room

// openLocker (locker.h) opens the room (screen 82) when the locker-room option
// is on, a match exists, it is neither a drill nor a shoot-out only, a
// person's or the FULL MANAGER side plays, and no scenario runs (unless
// VRLX_LOCKER is set).
// Applies talk `talk` of phase `phase` to side `side` and returns its line.
std::string lockerEffect(Match& m, int side, int phase, int talk);
void screenLocker();            // screen 82

// Forgets what the match screen remembers between frames (tests).
void matchScreenReset();
// Seconds the controls hint has shown; its clock restarts for every new match
// (by serial, whatever the address the match lives at).
float matchHintSeconds();
