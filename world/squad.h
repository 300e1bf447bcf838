// Squad generation: database squads, national selections and generated
// players, all drawn from a generator seeded by the team's identifier so that
// a team gets the same squad at every start.
#pragma once

#include <vector>

#include "world/player.h"

struct PlayerRec;
struct Rng;
struct Team;

// The generator of a team's squad.
Rng teamRng(const Team& team);
// A player from a database row.
Player fromRec(const PlayerRec& rec, Rng& rng);
// A skin tone 0..5 for a name culture.
int cultureSkin(int culture, Rng& rng);
// Appends n generated players for the team (positions by POS_LIST).
void generateFakeSquad(const Team& team, int n, std::vector<Player>& out);
// Tops up an empty, short (17 or fewer) or keeperless squad from 20 generated
// players: the first generated keeper when it has none, others up to 20.
void fillSquad(Team& team, Rng& rng);
// Numbers outside 1..99 or already worn are cleared, then handed out again
// upward from the last number given; 99 when nothing below is free.
void assignShirtNumbers(std::vector<Player>& squad);
