// The Marne departmental cups: the main cup "Marne Vignes" of the district's
// clubs from Régional 1 to Départemental 4, and the consolation cups
// "Marne D1/D2" and "Marne D3/D4" of the departmental clubs it knocks out in
// its first four rounds. Every round is drawn when the previous one ends; the
// three finals are played at one neutral ground, every level tie goes
// straight to a shoot-out.
#pragma once

#include <cstdint>
#include <vector>

struct Career;
struct Competition;

// The three Marne cups of the season, among the Marne district's clubs (one
// side per club, Régional 1 to Départemental 4), registered in the order main,
// D1/D2, D3/D4 and listed in the career's district cups; the main cup's first
// round is drawn. Nothing with fewer than 4 clubs.
void createMarneCups(Career& career, const std::vector<int32_t>& clubs);
// Which Marne cup a competition is: for kind 5 in the Marne district, 0 the
// main cup ("Marne Vignes"), 1 "Marne D1/D2", 2 "Marne D3/D4"; -1 otherwise.
int marneCupPart(const Competition& comp);
// Draws round `round` (0 for Tour 1) of a Marne cup from the winners of its
// last stage, its waiting clubs and that round's entrants, or a balancing
// match before it, or an empty stage when nobody has to play; past the last
// round the cup is finished. Nothing for any other competition.
void marneDraw(Competition& cup, int round, const std::vector<int32_t>& winners);
// Stage hook of the Marne cups (format 1): true when it has handled the stage
// end (reinstated the main cup's departmental losers, drawn the next round or
// finished the cup; a final that leaves more than one club is played again a
// week later), false for any other cup.
bool marneStageFinished(Competition& comp, const std::vector<int32_t>& winners);
// Whether the club is still in that competition: in an undecided or won tie
// of a stage being played, or among the entrants of a round having lost no
// tie of it.
bool aliveIn(const Competition& comp, int team);
