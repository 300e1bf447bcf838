// The draw ceremony (screen 42): the draws of g_drawQueue
// (app/career_screens/hub.h) replayed one after the other as a televised
// show, each taken off the queue once the player moves on; the hub follows
// when none is left. A knock-out round comes out of two bowls tie by tie
// (headline ties first in a round of more than eight), a group stage fills
// its groups pot by pot, a league phase reveals the user's opponents with
// their pots and venues. The order is random but the same for a given draw
// (competition, stage, career year); everything but the timers is rebuilt
// from the stage each frame.
#pragma once

#include <string>
#include <vector>

#include "app/widgets.h"
#include "platform/raylib/raylib.h"

struct Competition;
struct Stage;
struct Tie;

extern float g_drawT;      // seconds into the draw shown; frozen while it waits for the player
extern bool g_drawAck;     // the player has acknowledged the pause on his own tie
extern float g_drawHoldT;  // when the user's tie pauses the draw shown this frame; -1 none
extern ListW g_drawLW;     // its `top`: the first row shown of the table of drawn ties

// A knock-out round's reveal, from its ties, the controlled teams and the
// fixed seed of (competition, stage, career year).
struct KnockoutReveal {
    int ties = 0;                 // N
    int animated = 0;             // n: the headline ties when N > 8, else N
    std::vector<int> order;       // the ties in reveal order
    std::vector<char> headline;   // by tie: one of the headline ties (N > 8)
    std::vector<char> mine;       // by tie: a controlled team plays it
    float holdT = -1;             // when the user's first animated tie pauses; -1 none
    float endT = 0;               // Q: the animated part ends
};
KnockoutReveal knockoutReveal(const Stage& stage, int comp, int stageIndex, int year);
// Ties drawn so far at time t (d), and whether the reveal is over.
int tiesDrawn(const KnockoutReveal& r, float t);
bool knockoutFinished(const KnockoutReveal& r, float t);
// The venue line of a tie: two legs, neutral ground or the home stadium.
std::string tieVenue(const Stage& stage, const Tie& tie, const Competition& comp);

// A league-phase opponent of the user's team.
struct PhaseOpponent {
    int team = -1;
    int pot = 0;           // 0-based
    bool home = false;     // the user's team plays at home
    double date = 0;
};
// The pot of the team at `position` of a league phase of `count` teams in
// `pots` pots (at least 1): position / max(1, count / pots), at most the last pot.
int leaguePhasePot(int position, int count, int pots);
// The user's team of a league phase (the last controlled team of its list,
// -1 none) and its opponents by pot, home games first within a pot.
std::vector<PhaseOpponent> leaguePhaseOpponents(const Competition& comp, const Stage& stage, int* user);

// Slots of a group draw: the largest group's size times the groups.
int groupDrawSlots(const Stage& stage);

// A draw bowl centred on x with up to 14 balls stirring at time t, and its label.
void drawBowl(int x, const std::string& label, int balls, float t, Color colour);
// A ball at (x, y) that opens into two halves and a paper strip as s goes from 0.5 to 1.
void drawOpening(int x, int y, float s, Color colour);

// Screen 42, on the frame time.
void screenDraw(float dt);
