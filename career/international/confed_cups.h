// Club cups of the other confederations.
//
// Placeholders until the continental competitions are built: isContinentalKind
// is complete;
//   continentalStartSeason - creates nothing;
//   cwcCreate              - creates nothing.
// cwcYear is complete.
#pragma once

struct Career;

// The season's club cups of the other confederations, at the season start.
void continentalStartSeason(Career& career);

// True for the kinds of the club cups of the other confederations (45 to 49):
// their format-3 matches are played at the home side's ground.
bool isContinentalKind(int kind);

// True when the club world cup is played in the season starting in `year`:
// every fourth year from 2028.
bool cwcYear(int year);
// Creates this season's club world cup (kind 28) in the career's season.
void cwcCreate();
