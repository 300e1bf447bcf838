// Historic honours: the winners of the French league, second division,
// national cup, league cup and champions trophy, and of the two main European
// club cups, with the venues of their finals; and the names of national cups.
//
// Winners are stored under their names of the time; resolveWinner maps a name
// to today's club.
#pragma once

#include <string>
#include <vector>

// Honours competitions 0..8: "Ligue 1", "Ligue 2", "Coupe de France", "Coupe
// de la Ligue", "Trophée des Champions", "Ligue des champions", "Coupe UEFA",
// "Supercoupe de l'UEFA", "Coupe Intertoto" (the last two have no table).
constexpr int NUM_HONOUR_COMPS = 9;

int histCount(int competition);                 // entries of table 0..6; 0 otherwise
// One entry; both indices must be valid. second is null when not listed.
void histEntry(int competition, int index, int& year, const char*& winner, const char*& second);
std::string honourCompName(int competition);    // "" outside 0..8

// Today's club a historic name stands for (strongest first team whose name
// holds its search key, at least 55), or -1. Cached for the program's run.
int resolveWinner(const std::string& name);
int resolveHistWinner(const char* name);        // the same; -1 for null

// The club card's lines of historic titles: "Champion : Ligue 1 (1932-33)".
std::vector<std::string> historicHonours(int team);

// Venue of a historic final; "" when none is known.
std::string histVenue(int competition, int year);

// Name of a nation's women's cup; "Coupe nationale féminine" by default.
const char* womenCupName(const char* code);
// Name of a foreign nation's national cup; null for a code not listed.
const char* extCupName(const char* code);
