// A club's all-time scorers as the season archive keeps them; the club card
// adds the running season to a copy the same way.
#pragma once

#include <vector>

#include "career/save/archive.h"

struct Player;

// Adds the player's season goals, assists and matches to his line of `lines`
// (the last one with his identifier), after appending a line with his name
// (cut to the field at a character boundary) when he has none. The counters
// stop at their 16-bit limits.
void addSeasonFigures(std::vector<ArchScorer>& lines, const Player& player);
