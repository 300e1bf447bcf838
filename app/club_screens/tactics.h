// The tactics screen (screen 54) of the user's club: the collective
// instructions (system, mentality, pressing, line, width, tempo, passing and,
// under career rules, the assistant's delegations and the Full Manager mode),
// and under career rules the role plan: each formation slot's position, role,
// task and individual instructions, with the player's aptitude and the
// choice's effects.
#pragma once

#include <vector>

struct Player;
struct Team;

extern int g_tacRow;     // selected row of the collective page
extern int g_roleSlot;   // selected slot 0..10 of the role plan
extern int g_roleInstr;  // selected individual instruction 0..16

// The instruction that activating `instruction` clears, -1 none.
int oppositeInstruction(int instruction);

// The man-marking candidates: every player of the user's next opponent in
// each competition, competition by competition, their squads made when missing.
std::vector<const Player*> markingCandidates();

void screenRolePlan(Team& team);
void screenTactics();
