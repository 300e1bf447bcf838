// The rules of the match screen that do not draw: the fixed steps and the
// FULL MANAGER speed, the gamepad pulses, the goal tune, the walk-out music
// and the anthems, the crowd's levels, and the full-time decision of a
// trophy, a lap of honour or a pitch invasion. The screen (match_screen.cpp)
// calls them each frame; tests call them on a match of their own.
#pragma once

#include <map>
#include <string>

struct Competition;
struct Match;
struct MatchSetup;

// The first bytes of a text typed out at perSecond bytes a second after a
// delay, moved forward to the next character boundary: never half a letter.
std::string typedPart(const std::string& text, float seconds, float perSecond, float delay);
// The competition part of the set-up's stage text ("Match amical", or the
// competition before " - " and the round).
std::string setupCompetitionName(const MatchSetup& setup);

// ---------------------------------------------------------------------------
// Stepping
// ---------------------------------------------------------------------------
constexpr float MATCH_STEP = 1.0f / 60.0f;   // the engine's fixed step, seconds
constexpr int HIGHLIGHT_MAX_STEPS = 6000;    // 100 s of match time skipped at most per frame
constexpr int HIGHLIGHT_CARD_STEPS = 31;     // a skip this long (or longer) shows the title card

// Adds min(dt, 0.1) x factor to the accumulator and returns how many fixed
// steps it now holds, taking them out of it.
int takeFixedSteps(float& acc, float dt, int factor);
// The FULL MANAGER speed after Tab: 1, 2, 4, 8, then 1 again.
int nextFmSpeed(int speed);
// The speed factor of this frame: the FULL MANAGER speed in open play that is
// not hot, else 1.
int stepFactor(const Match& m, int fmSpeed);
// The highlights mode's fast-forward: steps while the match is quiet (not hot,
// not over, not at half time, no ceremony), at most HIGHLIGHT_MAX_STEPS,
// emptying the cue and rumble queues after each step. Returns the steps made.
int skipQuietPlay(Match& m);

// ---------------------------------------------------------------------------
// Vibration and sound cues
// ---------------------------------------------------------------------------
// Serves the match's rumble queue when vibration is on (a controller target
// reaches its gamepad when that slot controls a side; a side target every
// gamepad of the side; keyboards and unknown targets are dropped), then
// empties it whatever the setting.
void serveRumble(Match& m, bool vibrationOn);
// The penalty heartbeat: in a penalty's set piece whose taker a gamepad
// steers, a pulse of pattern 10 on it every 0.85 s; `beat` is the countdown.
void penaltyHeartbeat(const Match& m, float dt, float& beat);
// A goal roar (cue 3) also plays the stadium's goal tune: a home goal, not at
// a neutral venue, not in a drill, no invasion, and the set-up's goal tune or
// an atmosphere of 60 or more.
bool goalTuneWanted(const Match& m);
// Plays the queued cues (and the goal tune where it applies), then empties the queue.
void playCues(Match& m);

// ---------------------------------------------------------------------------
// Walk-out music and anthems
// ---------------------------------------------------------------------------
// The walk-out file for a competition name: a key equal to the name, else the
// longest key that starts it (the first in map order on equal lengths); keys
// and name compared lower-cased byte by byte (as unsigned values). "" none.
std::string walkMusicFor(const std::map<std::string, std::string>& files, const std::string& name);
// The anthem code for side s: the set-up's forced code, else the side's
// nation code, "FRA" for a nation outside the table.
std::string anthemCodeFor(const Match& m, int side);
// The anthem length given to the engine: the anthem's seconds + 0.5, within 8..90.
float anthemLengthFor(float seconds);
// The title shown: the built-in anthem's name, or the user's file name
// without its folder and extension.
std::string anthemTitleFor(const std::string& code);
// Answers the engine's anthem request (start a side's anthem, or stop it).
void serveAnthemRequest(Match& m);

// ---------------------------------------------------------------------------
// Crowd
// ---------------------------------------------------------------------------
// The home side's share of possession, percent, 50 before any is counted.
int possessionShare(const Match& m);
// Goal difference from the home side's view, 0 at a neutral venue.
int homeMargin(const Match& m);
// Applause level: after the final whistle by the margin and the time since,
// 0.6 during a trophy presentation or a lap, else 0.
float applauseLevel(const Match& m);
// The crowd bed's extra level: a celebration, or the fading cheer after the
// final whistle (without a trophy or a lap).
float crowdExtra(const Match& m);
// Excitement of the attack in progress, 0..1: how far the side in possession
// has carried the ball (the away side's counts 0.6 away from a neutral venue).
float attackExcitement(const Match& m);
// Supporters' chant mood of this frame, from the live chant and the play.
int chantMood(const Match& m, int liveChant);

// ---------------------------------------------------------------------------
// Full time: trophy, lap of honour, pitch invasion
// ---------------------------------------------------------------------------
// Side winning the tie (aggregate, then away goals in a second leg under the
// rule, then the shoot-out), -1 none.
int tieWinnerSide(const Match& m);
// For a league's last round: the side (0 or 1) that leads the table once this
// match's score is counted, -1 when neither or the rules do not apply. The
// fixture is restored byte for byte.
int leagueTitleSide(const Competition& comp, int matchIndex, const Match& m);
// The home team's 0-based place in its group's table with this match's score
// counted (fixture restored), -1 when it is not in the table.
int homePlaceWithScore(const Competition& comp, int matchIndex, const Match& m);
// Whether a pitch invasion follows a career league match (compIndex, matchIndex
// of the running season): the home team's last home match in a pool below the
// top tier, finishing inside the promotion places; then 55 % by
// GetRandomValue, or always when `forced`.
bool invasionWanted(const Match& m, int compIndex, int matchIndex, bool forced);
// What follows the final whistle of a career match.
struct FullTimeScene {
    enum Kind { None, Trophy, Lap, Invasion } kind = None;
    int side = -1;        // the winners (trophy, lap) or the invaded ground's side
    int tier = -1;        // the trophy's tier
};
// The whole full-time decision for a career match of the running season:
// trophy (league title or cup final), else lap of honour, else invasion; the
// scene is started in the engine and returned.
FullTimeScene fullTimeDecision(Match& m, int compIndex, int matchIndex);
// A highlights skip of that many steps shows the title card.
bool highlightTitleCard(int steps);
