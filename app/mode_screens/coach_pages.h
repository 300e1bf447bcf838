// The national coach's calendar and hosts (screen 58), record (screen 59)
// and job offers (screen 60). The first two are reached from the career hub
// and go back to it; the offers follow the season-end page of a campaign.
#pragma once

#include <string>
#include <vector>

// Calendar ----------------------------------------------------------------------
// One row of the calendar.
struct CalendarRow {
    int campaign = 0;          // index in the plan
    std::string title;         // "Euro 2028"
    std::string name;          // the tournament's name alone, "Euro"
    int year = 0;
    std::string hosts;         // the hosts joined by ", ", "-" none
    std::string status;        // "terminée", "EN COURS", "organisateur désigné", "attribution à venir"
};
// The rows the calendar shows: from the campaign before the one in progress
// (the one in progress itself at the start) up to three after it.
std::vector<CalendarRow> calendarRows();
// The nations that may host a campaign of `type`, sorted by name.
std::vector<int> hostCandidates(int type);
// The next campaign's host editing, on the career's next hosts (a main host
// is given first when there is none): step -1 or +1 moves the main host along
// the candidates; the co-host changes are refused beyond three hosts or
// below one.
void hostsMoveMain(int step);
void hostsAddCo();
void hostsRemoveCo();
// Gives the next campaign its main host when it has none; false when the
// plan holds no next campaign.
bool hostsEnsureMain();

// Record ------------------------------------------------------------------------
// The best-capped calls as shown: at most twelve, by caps then goals, each
// "%d sélection%s, %d but%s" beside the player's name ("?" not found).
struct RecordRow {
    std::string name;
    std::string stats;
};
std::vector<RecordRow> recordRows();

// Offers ------------------------------------------------------------------------
// Accepts the offer of nation `nation`: the new post starts and the hub opens.
void coachAcceptOffer(int nation);
// The sabbatical year: the career ends and the main menu opens.
void coachSabbatical();

void screenHosts();
void screenCoachLog();
void screenCoachJobs();
