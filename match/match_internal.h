// Helpers shared by the files of the match engine; nothing outside match/
// includes this header.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "match/match.h"
#include "world/french_articles.h"
#include "world/positions.h"

struct Player;

// Random draws ---------------------------------------------------------------------------
// Every random choice of a match draws from R or R2 (g_matchRng), never from g_rng.
inline Rng& matchR() { return g_matchRng.R; }
inline Rng& matchR2() { return g_matchRng.R2; }
inline float drawR() { return g_matchRng.R.uniform(); }           // [0, 1) from R
inline int drawBit(Rng& rng) { return static_cast<int>(rng.next() & 1u); }   // one bit: 0 or 1

// Small maths -----------------------------------------------------------------------------
inline float clampf(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
inline bool validSlot(int slot) { return slot >= 0 && slot < NUM_SLOTS; }
inline int sideOfSlot(int slot) { return slot < 11 ? 0 : 1; }
inline int slotInSide(int slot) { return slot % 11; }
// v turned by `angle` radians, counter-clockwise positive.
inline V2 rotate(V2 v, float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
// Moves p toward target by at most `step` metres; true once it is there.
inline bool stepToward(V2& p, V2 target, float step) {
    const V2 d = target - p;
    const float l = length(d);
    if (l <= step) { p = target; return true; }
    p += d * (step / l);
    return false;
}

// Distance from p to the segment a-b.
inline float segmentDistance(V2 p, V2 a, V2 b) {
    const V2 ab = b - a;
    const float l2 = dot(ab, ab);
    const float t = l2 > 0 ? clampf(dot(p - a, ab) / l2, 0, 1) : 0;
    return distance(p, a + t * ab);
}
inline float fractionalPart(float v) { return v - std::floor(v); }

// Referee -------------------------------------------------------------------------------------
// Where the referee heads this step: by the situation, kept 9 m from a
// restart's spot (not at kick-offs and penalties), inside x 2..66, y 2..103.
V2 refereeTarget(const Match& m);

// Set-up --------------------------------------------------------------------------------------
// The rule profile the set-up asks for.
inline RuleProfile matchRules(const MatchSetup& setup) { return setup.ruleSet == 1 ? CareerRules : PlainRules; }
// Difficulty factor of a side's players: 1 for a human side, else 0.86 easy,
// 1.1 hard, 1 otherwise.
float difficultyFactor(int difficulty, bool human);
// Fills a player's match attributes from his squad record; `mult` scales every
// rating (difficulty, side factor, crowd, personality). Also used for substitutes.
void loadAttrs(MPlayer& p, const Player& player, float mult, int teamIndex, RuleProfile rules);
// Rating factor of a player coming on during the match (a substitute or a
// replacement keeper): the crowd's pressure on the young and, in a career
// match, his form.
float benchMultiplier(const Match& m, int side, const Player& player);
// Out-of-range set-up values brought back to their defaults; formations clamped.
void normalizeSetup(MatchSetup& setup);

// Parts of the step ------------------------------------------------------------------------------
void stepThunder(Match& m, float dt);     // storms: thunder and lightning (weather.cpp)
void stepHeatBreak(Match& m);             // heatwaves: the drinks break at a restart (weather.cpp)
void stepAddedTime(Match& m);   // announces the added time near the period end (periods.cpp)
void stepReplay(Match& m, float dt);      // phase Replay (replay.cpp)
void stepCamera(Match& m, float dt);      // camera and zoom after the phase step (camera.cpp)
void controlFreeBall(Match& m);           // who takes a free ball: headers, saves, control (ball_control.cpp)
void keeperTakesBall(Match& m, int keeper);   // the ball in his hands, still, his side in possession (ball.cpp)

// Players -----------------------------------------------------------------------------------
// A human or computer player's running speed: top speed cut by tiredness and
// by an empty sprint reserve.
inline float runSpeed(const MPlayer& p) {
    return p.topSpeed * (0.82f + 0.18f * p.energy) * (0.7f + 0.3f * std::min(p.sprintReserve / 0.45f, 1.0f));
}
// A side's collective instruction (CollectiveInstruction), 0..2.
inline int instruction(const Match& m, int side, int which) { return m.setup.instructions[side & 1][which]; }
// Starts a sliding tackle along `dir` (a unit vector) at `speed`; `actionTime`
// above 0 shortens it (a standing tackle). The contact is resolved by updatePlayers.
void startSlide(MPlayer& p, V2 dir, float speed, float actionTime);
// Distance from `at` to the nearest on-pitch player of `side` (keepers
// included), 1e9 when it has none.
float nearestDistance(const Match& m, int side, V2 at);
// The opponent a player marks man to man under career rules ("Marquage
// individuel" with a target that is on the pitch), -1 none.
int markedOpponent(const Match& m, int slot);

// Ceremony and coin toss -----------------------------------------------------------------------
// The ceremony's walk rule: toward `spot` at min(k x distance, vmax) until
// within `eps`, facing the way he walks while farther than 0.3 m; true once
// he is within 0.3 m (judged before the move).
bool ceremonyWalk(MPlayer& p, V2 spot, float eps, float k, float vmax, float dt);
// A ceremony line replaces whatever the commentary shows.
void ceremonyLine(Match& m, const std::string& text, float seconds);
std::string sideName(const Match& m, int side);        // the side's team name, "?" when none
// The side's team name with its article in that role, as the language of the
// commentary writes it: "d'Aston Villa", "du FC Nantes", "l'Olympique de
// Marseille" in French (world/french_articles.h); "?" when none.
std::string sideInSentence(const Match& m, int side, NameRole role, bool capital = false);
std::string sideShortName(const Match& m, int side);   // its short name
void tossCallStage(Match& m, float dt);                // ceremony stage 3: the captains meet, the call
void tossFlipStage(Match& m, float dt);                // ceremony stage 4: the flip and the choices
