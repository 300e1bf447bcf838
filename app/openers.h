// Screen openers: each resets the state of the screen it opens (its page, its
// lists, its typing and detail indices, what it shows prepared from the world
// or the career), stores the screen to return to where it takes one, and makes
// that screen current; the screen is drawn from the next frame on.
//
// Lists are opened fresh: first row selected and on top, no highlight placed.
// Openers that take a team (or a competition) check it and do nothing when it
// names none; the others trust their callers.
#pragma once

// The language choice (93) on the current language; goes on to `back` once a
// language is chosen.
void openLanguage(int back);
// The competition view (8) of competition `comp` of the running season, on
// `stage` (negative: the current stage; past the last: the last). With a
// negative `group` it shows the last group of that stage holding one of the
// player's teams, else the first.
void openCompView(int comp, int stage, int group);
// The career hub (6); every return to the hub goes through it.
void openHub();
// The national-team call-ups (57) with the coached nation's candidates.
void openCallup();
// The player card (52) of squad slot `slot` of `team` (whose squad is made if
// needed), returning to `back`.
void openPlayer(int team, int slot, int back);
// The club editor (19) on a copy of `team`, or on a new club when team < 0;
// forCareer: the changes go into the running career.
void openClubEditor(int team, bool forCareer, int back);
// The club card (17) of `team` with the sides related to it, returning to `back`.
void openFiche(int team, int back);
// The new player-life form (64) on a new player of 17.
void openLifeNew();
// The new sporting-director form (78) on a fresh director.
void openSportingNew();
// The sporting director of the user's club (77), after a fresh squad analysis.
void openDirector();
// The museum (76) of `team`, returning to `back`.
void openMuseum(int team, int back);
// The best-player award ceremony (72): the last edition again when replaying,
// else the one waiting to be shown; a jingle when there is an edition.
void openBallon(bool replay);
// The league season awards ceremony (73): the edition waiting, or the last one
// again when replaying; a jingle when there is an edition.
void openSeasonAwards(bool replay);
