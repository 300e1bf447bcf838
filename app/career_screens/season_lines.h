// The lines of a club side's season shown by the season-end page's whole-club
// tab and by the season-start page: one line per competition of the running
// season, with the side's result in it or the stage it enters at.
//
// They read the world (g_world) and the running career (g_career) and change
// neither. Every text is French; the drawing helpers translate it.
#pragma once

#include <string>
#include <vector>

#include "platform/raylib/raylib.h"

struct Competition;

// One line of a side's season list.
struct SeasonLine {
    std::string competition;  // the competition's name
    std::string text;         // the side's result or entry in it
    Color colour{};           // colour of the text
};

// The team's 1-based place in a league: its final order, else its row in the
// first stage's group tables; 0 when neither holds it.
int leaguePlace(const Competition& league, int team);
// The last stage of the competition in which the team stands in a group or
// in a tie (as either side); -1 none.
int lastStageOf(const Competition& competition, int team);
// The side's results of the season: for each competition but the friendlies,
// in index order, where the side stood last. A league gives its place
// ("CHAMPION !", "4e") with " - montée" or " - relégation" from its pool's
// places; another competition "VAINQUEUR !", "finaliste", "éliminé en " + the
// stage, or "en course : " + the stage while it is not over; a qualifying cup
// left by qualifying "qualifié pour " + the competition it went on to.
std::vector<SeasonLine> seasonResults(int side);
// The side's entries of the season: the round it enters each cup at, or the
// stage it starts in ("championnat" for a league), the French cup and the
// national U19 cup before their competitions exist; the "championnat" lines
// first.
std::vector<SeasonLine> seasonEntries(int side);
