// The automatic save: the running career saved to "saves/auto.sav", with the
// one-line description "saves/auto.txt" that the save-slot screen shows.
#pragma once

#include <string>

struct Career;

// The months of a season, from August to July.
extern const char* const SEASON_MONTHS[12];

// Saves the running career to the automatic slot; true when it was saved.
// Does nothing (false) without a running career. A failed save writes no
// description, so the slot keeps describing the save it holds; a description
// that cannot be written leaves the save made. Says nothing to the player
// either way.
bool autosave();

// The description of a career for its save slots and the automatic save: the
// side or sides the player runs, the competition (the club's season, the
// tournament and its year, the custom competition) and the date.
std::string saveDescription(const Career& career);
// The month and year of a date of the season starting in August of `year`,
// `date` in weeks from 1 August: "Octobre 2026"; before the season's start
// "juin" or "juillet".
std::string seasonDateText(double date, int year);
