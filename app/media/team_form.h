// A team's recent form in the running season, as the hub's next-match panel,
// the press conference and the broadcast screens show it.
//
// Answered from an index of every team's fixtures that is kept between calls:
// made once a season (a pass over every fixture, about 300,000 at the start
// of the world's season), then told only of the fixtures appended since, and
// made again when the season, its list of competitions or its year changes, a
// competition loses fixtures, or a listed fixture no longer names its team.
#pragma once

#include <string>

// The team's last n results of the season, played fixtures only, oldest first
// and the latest last: "V" won, "N" drawn, "D" lost (a match settled by a
// shoot-out counts by its winner). Fewer letters when it played fewer; empty for
// an index that names no team or without a running career.
std::string teamForm(int team, int n);
// The team's last five results as the broadcast screens quote them: as
// teamForm, but a draw settled by a shoot-out stays "N".
std::string formOf(int team);
// The letters of a form as the current language writes them: "V", "N" and
// "D" in French, the catalogue's letters for won, drawn and lost otherwise.
std::string shownForm(const std::string& form);
// Drops the index: the next teamForm looks at every fixture again.
void forgetTeamForm();
