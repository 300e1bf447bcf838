// The pre-match set-up screen (2): the two teams, the input devices given to
// each side, the options of the match and, for friendlies, the friendly
// options (referee, end rule, match sheet, substitutions, stadium, kick-off
// time, weather and broadcast); kick-off applies them and opens the
// television dressing or launches the match.
#pragma once

#include <string>
#include <vector>

// Friendly options, kept for the whole run (the main menu sets g_frEnd).
extern int g_frSev;        // referee severity 0..4, SEVERITY_NAMES
extern int g_frEnd;        // end rule 0..5, END_RULE_NAMES
extern int g_frBench;      // substitutes on the match sheet 1..12
extern int g_frSubs;       // substitutions allowed 0..12, 12 unlimited with return
extern int g_frStadium;    // row of the friendly stadium list 0..8
extern int g_frTime;       // kick-off time 0..5, KICKOFF_TIMES
extern int g_frTv;         // broadcast: 0 as prepared, 1..4 FR_CHANNELS, 5 none

constexpr int NUM_SEVERITIES = 5;
extern const char* const SEVERITY_NAMES[NUM_SEVERITIES];   // "selon l'arbitre" .. "très sévère"
extern const int SEVERITY_VALUES[NUM_SEVERITIES];          // -1, 35, 60, 80, 95
constexpr int NUM_END_RULES = 6;
extern const char* const END_RULE_NAMES[NUM_END_RULES];    // "match nul possible" .. "séance de tirs au but directe"
constexpr int NUM_KICKOFF_TIMES = 6;
extern const char* const KICKOFF_TIMES[NUM_KICKOFF_TIMES]; // "13h00" .. "21h00"
constexpr int NUM_FRIENDLY_STADIUMS = 9;
constexpr int NUM_SETUP_ROWS_MAX = 16;    // option rows with the friendly rows

// The animated column of each device's token: 0 home, 1 computer, 2 away.
extern float g_setupSlide[6];

// The friendly rows are shown and applied: a match outside the career, or
// one of the club's own friendlies.
bool friendlyRules();
// The nine grounds a friendly can be played at: the two teams' own, then
// seven neutral ones.
std::vector<std::string> friendlyStadiums();
// Writes the friendly options into g_setup when `apply` is set.
void applyFriendly(bool apply, const std::vector<std::string>& stadiums);

// Screen 2.
void screenSetup();
