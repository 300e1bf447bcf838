// The press conference before a career match (screen 86) and what the career
// hub asks of the press and media screens before it opens them.
//
// The conference asks one question chosen from the match's situation (derby,
// rivalry, cup tie, run of form, balance of strength); the answer, in one of
// three tones, moves the squad's morale, the president's confidence and the
// supporters' mood at once, and is reported as a news line. Opening it records
// the fixture in the career (MonthlyState::pressYear, pressComp, pressMatch),
// so a skipped or reloaded conference is not held again.
#pragma once

#include <string>

// The answer tones, cautious to provocative.
extern const char* const PRESS_TONE[3];

// The conference's state (see screenPress).
extern int g_pressComp, g_pressMatch;   // the fixture: season competition and its match
extern int g_pressQ;                    // question kind 0..9
extern int g_pressA;                    // -1 unanswered, 0..2 the answer, 3 skipped
extern int g_pressHi;                   // answer the arrows highlight, -1 none yet
extern float g_pressT;                  // seconds since it opened or was answered
extern std::string g_pressEffect;       // the answer's effects
extern std::string g_pressEffect2;      // the players' personal reactions, may be empty

// The question kind (0 to 9) of that fixture of the user club: 5 a cup tie;
// 0, 7, 8, 9 a rivalry of the supporters (0 also two clubs of one town); 1
// three defeats, 2 three wins; 3 a stronger, 4 a weaker opponent; 6 otherwise
// (also for a fixture that does not exist).
int pressQuestion(int competition, int match);
// The user club's 1-based place in its league table, with the table's size in
// `count`; -1 (count 0) when the club is in no league table of the season.
int mediaRank(int* count);
// Holds the press conference before the user's fixture (competition, match).
void openPress(int competition, int match);
// Applies answer 0..2 to the current question: every squad player's morale
// (with personal reactions when personalities run), the president's confidence
// and the supporters' mood; writes the two effect lines.
void pressApply(int answer);
// Screen 86.
void screenPress();
