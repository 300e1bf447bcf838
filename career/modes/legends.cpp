#include "career/modes/legends.h"

double legendGroupTime(int, int, int matchday, int) {
    return matchday;
}

double legendRoundTime(int, int, const std::string&) {
    return 0.0;
}

bool legendStageFinished(Competition&, const std::vector<int32_t>&) {
    return false;
}

void legendSheet(int, int& sheetSize, int& substitutions) {
    sheetSize = 18;
    substitutions = 3;
}

bool legendEdition(int, int&, std::string&) { return false; }

std::string legendVenue(int, int) { return {}; }

bool legendGoldenGoal(int) { return false; }

std::string legendDateText(double, int) { return ""; }

bool isContinentTeam(int) { return false; }

void legendStart(Career&, int, const std::vector<int>&) {}

void continentsStart(Career&, const std::vector<int>&) {}

bool legendWinPoints(int, int&) { return false; }

void legendRepairCalendar(Competition&) {}

double legendCalendarTime(int, double fraction) { return fraction; }
