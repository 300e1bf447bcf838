// The continents cup: six all-star selections, one per confederation, made of
// the best players of its nations, who play one group home and away and then
// a final four, as a custom-competition career (customDef.format 40).
//
// A selection is a national team (kind 0) of category CAT_CONTINENTAL
// appended to the world on first use and kept until the world is rebuilt;
// its players are copies of the best players of its confederation, each with
// an id of his own, so a selection's caps and goals never reach the originals.
#pragma once

#include <vector>

struct Career;

constexpr int NUM_CONTINENTS = 6;  // numbered like the confederations
extern const char* const CONT_NAMES[NUM_CONTINENTS];  // team names ("Sélection d'Europe")
extern const char* const CONT_SHORT[NUM_CONTINENTS];  // short names ("EUR")
extern const unsigned CONT_KIT[NUM_CONTINENTS][4];    // home shirt and trim, away shirt and trim

// The selection of a continent (0 Europe .. 5 Oceania), built on first use;
// -1 for another number or a continent without an eligible nation.
int continentTeam(int continent);
// The team is one of the continents' selections.
bool isContinentTeam(int team);
// The selections of continents 0 to 5 that exist, in that order.
std::vector<int> continentTeams();
// Replaces the career by a continents cup of the selections, the user playing
// the teams given.
void continentsStart(Career& career, const std::vector<int>& teams);
