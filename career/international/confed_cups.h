// Club cups of the other confederations.
//
// Placeholders until the continental competitions are built: isContinentalKind
// is complete;
//   continentalStartSeason - creates nothing.
#pragma once

struct Career;

// The season's club cups of the other confederations, at the season start.
void continentalStartSeason(Career& career);

// True for the kinds of the club cups of the other confederations (45 to 49):
// their format-3 matches are played at the home side's ground.
bool isContinentalKind(int kind);
