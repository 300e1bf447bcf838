// What the career hub asks of the press and media screens before it opens
// them: the question a pre-match press conference would ask, and where the
// user's club stands in its league for a media invitation.
//
// Placeholders until the media screens are built:
//   pressQuestion   -1: no question kind is chosen yet
//   mediaRank       complete: the club's place in its league table
//   openPress       holds no conference: records the fixture's conference
//                   as held (MonthlyState::pressYear, pressComp, pressMatch),
//                   then opens the match set-up as "Jouer le match" does
#pragma once

// The kind (0 to 9) of the question the press conference of that fixture asks;
// -1 when none is known.
int pressQuestion(int competition, int match);
// The user club's 1-based place in its league table, with the table's size in
// `count`; -1 (count 0) when the club is in no league table of the season.
int mediaRank(int* count);
// The press conference before the user's fixture (competition, match) of the
// running season, which then goes on to the match set-up.
void openPress(int competition, int match);
