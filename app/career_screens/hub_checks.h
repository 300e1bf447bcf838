// The small decisions the career hub takes around its calendar advance: the
// monthly awards of the user's league, the queue of draw ceremonies, whether a
// media invitation or a pre-match press conference is due, and the count of
// unread news lines.
//
// They read and write g_career (its MonthlyState, news and read-news lists)
// and the hub's draw queue (app/career_screens/hub.h).
#pragma once

// The league competition of the user club's group in the career's pyramids;
// -1 when the club is in none.
int userLeague();

// The monthly awards, run by the hub after each advance in a club career at a
// season date of 0 or more. The first call of a season, of a career or after
// a change of club takes a snapshot of the user league's goals and points;
// once the month has changed, the player with the most goals since (at least
// 2) and the team with the most points since (at least 4) get a news line,
// the user's player 10 morale and the user's coach 3 points of the
// president's confidence (each capped at 100) with a toast, and a new snapshot
// is taken. Several months passed in one advance give one award.
void monthlyAwards();

// Queues (competition, stage) in g_drawQueue for every stage not examined yet
// this season that was drawn with a controlled team in a tie or a group and
// holds more than a single tie (leagues, super cups, play-offs, friendlies and
// the bracket of a groups-then-bracket tournament are left out); true when the
// queue is not empty. Called with an empty queue, it first puts the draw
// ceremony's state back to its start (app/media/draw_ceremony.h).
bool collectDraws();

// A radio or television invitation is due for the user's club: the first once
// the season is 13 weeks old, a second from week 29 for a top-two-tier club,
// a top-three or bottom-three one, else one season in two. Never outside a
// club career, nor in a scenario without VRLX_MEDIA; with it, once a season.
bool mediaInviteDue();

// A press conference precedes the user's fixture (competition, match): in
// mode 0 outside player life and the sporting-director career, once per fixture, by the kind of its question, else one fixture
// in three by a hash of its indices, else only under VRLX_PRESS. Never in a
// scenario without VRLX_PRESS.
bool pressWanted(int competition, int match);
// The last three steps of pressWanted for a known question kind.
bool pressWantedFor(int question, int competition, int match);

// News lines of the season not in the read-news list (a line read once counts
// read in every copy). Kept between calls: O(1) while neither list changes,
// lines appended since the last call looked at alone.
int newsUnread();
