// Contracts of club squads.
#pragma once

struct Player;
struct Team;

// The wage the club pays a player, k EUR a year: 0 under an amateur licence,
// else the contract wage when set, or his default wage; a semi-professional
// contract pays 35 % of it, at least 1.
int playerWage(const Player& player);

// Contract kinds of a generated squad from the club status: professional (0)
// all professional; amateur (2) all amateur licences; semi-professional (1)
// the 14 best semi-professional and the rest amateur, or with `keep` only the
// professional contracts turned semi-professional. Nothing for a squad not yet
// generated or an unknown status.
void applyContracts(Team& team, bool keep);
