// The legends mode: the historic world cups from 1930 to 2026 replayed with
// their teams, squads, formats, calendars and venues.
//
// An edition is a row of LEGENDS (legends_tables.h): 0 for 1930 up to 22 for
// 2026. A legends career is a custom-competition career whose customDef.format
// holds 10 + the edition index; its season holds one competition of kind
// KIND_LEGENDS whose contextId is the edition index. The editions up to 2022
// (0..21) are played on their own historic days and have historic teams made
// for them; 2026 plays on the engine's dates with the world's national teams.
//
// Formats of an edition and the stages they play:
//   1 (1930) four groups, winners only; semi-finals group 1 v 4 and 3 v 2; final
//   2 (1934, 1938) straight knock-out from the round of 16 (a lone team: a bye)
//   3 (1950) four groups, winners only; a final pool whose leader wins
//   4 (1954-1970) four groups of four; quarter-finals, semi-finals, third place, final
//   5 (1974, 1978) two group rounds; third-place match and final of the second round
//   6 (1982) six groups, then four groups of three; semi-finals, third place, final
//   7 (1986-1994) six groups, the best four thirds too; round of 16 onwards
//   8 (1998-2022) eight groups; round of 16 onwards
//   9 (2026) twelve groups, the best eight thirds too; round of 32 onwards
//
// The continents cup, a custom-competition career too, is in continents.h.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Career;
struct Competition;

// One participant of an edition as the editions table lists it.
struct LTeam {
    std::string code;      // nation code
    std::string history;   // historic name ("RFA", "URSS"), empty for none
    int rating = 60;       // team rating; 60 when the table gives none
};

// Editions -----------------------------------------------------------------------
// Year and host nation code of an edition; false for an index outside 0..22.
bool legendEdition(int edition, int& year, std::string& host);
// Points for a win of an edition; false for an index outside 0..22.
bool legendWinPoints(int edition, int& points);
// The edition's format in words ("32 équipes, 8 groupes, 8es de finale").
std::string legendFormatName(int edition);
// The edition's groups of participants in table order; empty outside 0..22.
std::vector<std::vector<LTeam>> legendGroups(int edition);

// Teams ------------------------------------------------------------------------
// The edition's teams, one per participant in table order: for 1930 to 2022
// historic teams appended to the world on the first call and kept for the run
// (made again when the world no longer holds them); for 2026 the world's
// national teams. Empty outside 0..22.
std::vector<int32_t> legendTeams(int edition);
// Forgets the teams made for the run: the next legendTeams makes them again.
// For a new game, whose world is built again.
void legendForgetTeams();

// Calendar ---------------------------------------------------------------------
// The date in weeks of the day at `fraction` of an edition's span (0 the
// opening day, 1 the last day); the fraction itself for an index outside 0..21.
double legendCalendarTime(int edition, double fraction);
// Date in weeks of a knock-out round of an edition (0..21); teamCount is twice
// the round's pairings, byes included. 0 for 2026.
double legendRoundTime(int edition, int teamCount, const std::string& name);
// Date in weeks of matchday `matchday` (from 0) of a group stage of an edition
// (0..21); stageIndex is the number of stages the competition already holds.
double legendGroupTime(int edition, int stageIndex, int matchday, int matchdays);
// Dates every round of a legends competition (0..21) from its edition's
// calendar and forgets its planned stage dates; any other is left alone.
void legendRepairCalendar(Competition& comp);
// "13 juillet 1930": the day of a legends date (weeks) in `year`, never
// carried into another year (a day past November stays in December).
std::string legendDateText(double date, int year);

// Competition ------------------------------------------------------------------
// Makes the career a legends career of the edition with the teams the player
// controls (at most four) and its one competition; nothing for an index
// outside 0..22.
void legendStart(Career& career, int edition, const std::vector<int>& teams);
// The career replays an edition on its own historic days (1930 to 2022): its
// dates read as that edition's days (legendDateText).
bool legendHistoricCareer(const Career& career);
// Stage hook of a legends competition (kind 50, format 3): true when it has
// built the edition's next stage or finished the competition, false to leave
// the stage end to the generic tournament rules. It does not read the winners.
bool legendStageFinished(Competition& comp, const std::vector<int32_t>& winners);
// The ground of a fixture of the career season's legends competition (the
// edition's final venue for its final); empty for another competition.
std::string legendVenue(int competition, int match);
// Players on the sheet and substitutions allowed in an edition (0..22), as
// in that year's world cup.
void legendSheet(int edition, int& sheetSize, int& substitutions);
// The edition was played with the golden goal in extra time (1998, 2002).
bool legendGoldenGoal(int edition);
