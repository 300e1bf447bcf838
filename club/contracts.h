// Contracts of club squads.
#pragma once

struct Team;

// Contract kinds of a generated squad from the club status: professional (0)
// all professional; amateur (2) all amateur licences; semi-professional (1)
// the 14 best semi-professional and the rest amateur, or with `keep` only the
// professional contracts turned semi-professional. Nothing for a squad not yet
// generated or an unknown status.
void applyContracts(Team& team, bool keep);
