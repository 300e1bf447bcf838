// Helpers shared by the European places and the continental cups
// (career/international only).
#pragma once

#include <cstdint>

struct Career;
struct Competition;

// The season's competition at that index; null for an index outside the list.
const Competition* seasonComp(const Career& career, int index);
// A reserve or youth side of another club.
bool isReserveSide(int32_t team);
// The winner an editor cup gives: this season's cup of that id when it is
// finished and `finished` is set, else the last winner kept for the id; only
// a club of the world counts. -1 none.
int32_t editorCupWinner(const Career& career, int id, bool finished);
// Makes the winners of this season's three European cups next season's
// holders (-1 where a cup has none): the season change does it before it
// places the clubs, and the forecast of the places does it the same way.
void takeEuropeanHolders(Career& career);
