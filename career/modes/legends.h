// The legends mode: historic world cups replayed with their own calendar.
//
// Placeholders until the legends mode is built (no legends edition exists
// before then, so the competition engine never reaches them in a running game):
//   legendGroupTime - returns the matchday index as the date in weeks;
//   legendRoundTime - returns week 0;
//   legendStageFinished - returns false: the generic tournament rules go on;
//   legendSheet - 18 players and 3 substitutions for every edition;
//   legendEdition - knows no edition (false);
//   legendVenue - no venue of its own (empty);
//   legendGoldenGoal - false;
//   legendDateText - empty;
//   isContinentTeam - false (no continental selection exists yet);
//   legendStart, continentsStart - start nothing;
//   legendWinPoints - knows no edition (false);
//   legendRepairCalendar - leaves the rounds' dates as they are;
//   legendCalendarTime - returns the fraction unchanged.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Career;
struct Competition;

// Date in weeks of matchday `matchday` (from 0) of a group stage of a legends
// edition (0..21); stageIndex is the number of stages the competition holds.
double legendGroupTime(int edition, int stageIndex, int matchday, int matchdays);
// Date in weeks of a knock-out round of a legends edition; teamCount is twice
// the round's pairings, byes included.
double legendRoundTime(int edition, int teamCount, const std::string& name);
// Stage hook of a legends edition (format 3, kind 50): true when it has built
// the edition's next stage or finished it, false to leave the stage end to the
// generic tournament rules. It does not read the winners.
bool legendStageFinished(Competition& comp, const std::vector<int32_t>& winners);
// Players on the sheet and substitutions allowed in a legends edition (0..22),
// as in that year's world cup.
void legendSheet(int edition, int& sheetSize, int& substitutions);
// Year and host nation code of a legends edition; false for an edition it
// does not know.
bool legendEdition(int edition, int& year, std::string& host);
// Venue text of a fixture of a legends edition; empty for none.
std::string legendVenue(int competition, int match);
// The calendar date text of a legends-cup round dated `date` (weeks) in `year`.
std::string legendDateText(double date, int year);
// The edition was played with the golden goal in extra time.
bool legendGoldenGoal(int edition);
// The team is one of the continents' all-star selections.
bool isContinentTeam(int team);

// Starts legends edition `edition` as a custom competition of the teams, and names it.
void legendStart(Career& career, int edition, const std::vector<int>& teams);
// Starts the continents cup as a custom competition of the teams.
void continentsStart(Career& career, const std::vector<int>& teams);
// Points for a win of a legends edition (its row of the editions table);
// false when the index names no edition.
bool legendWinPoints(int edition, int& points);
// Dates the rounds of a historic world-cup competition from its edition's calendar.
void legendRepairCalendar(Competition& comp);
// The competition date in weeks of a fraction (0 first day, 1 last day) of an
// edition's span; the fraction unchanged for an index above 21.
double legendCalendarTime(int edition, double fraction);
