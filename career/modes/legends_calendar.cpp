// The legends calendar: each historic edition (1930 to 2022) is played on its
// own days, from its opening day to its final. A season date counts weeks from
// the first Monday on or after 1 August of the edition's year, so a summer
// edition has negative dates. 2026 keeps the engine's own dates.
#include <cmath>
#include <iterator>

#include "career/modes/legends_internal.h"
#include "competition/competition.h"
#include "platform/localization.h"
#include "world/text.h"

namespace {

// First and last day of each edition up to 2022: start month, start day, end
// month, end day.
struct Span {
    int startMonth, startDay, endMonth, endDay;
};
constexpr Span LEGEND_DATES[] = {
    {7, 13, 7, 30},   // 1930
    {5, 27, 6, 10},   // 1934
    {6, 4, 6, 19},    // 1938
    {6, 24, 7, 16},   // 1950
    {6, 16, 7, 4},    // 1954
    {6, 8, 6, 29},    // 1958
    {5, 30, 6, 17},   // 1962
    {7, 11, 7, 30},   // 1966
    {5, 31, 6, 21},   // 1970
    {6, 13, 7, 7},    // 1974
    {6, 1, 6, 25},    // 1978
    {6, 13, 7, 11},   // 1982
    {5, 31, 6, 29},   // 1986
    {6, 8, 7, 8},     // 1990
    {6, 17, 7, 17},   // 1994
    {6, 10, 7, 12},   // 1998
    {5, 31, 6, 30},   // 2002
    {6, 9, 7, 9},     // 2006
    {6, 11, 7, 11},   // 2010
    {6, 12, 7, 13},   // 2014
    {6, 14, 7, 15},   // 2018
    {11, 20, 12, 18}, // 2022
};
static_assert(std::size(LEGEND_DATES) == LAST_HISTORIC + 1);

constexpr const char* MONTH_NAMES[] = {"janvier", "février", "mars",      "avril",   "mai",      "juin",
                                       "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};
static_assert(std::size(MONTH_NAMES) == 12);

constexpr int MONTH_DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr int AUGUST = 8;
constexpr int DECEMBER = 12;
constexpr double DAY = 1.0 / 7.0;

bool leapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
int monthDays(int month, int y) { return MONTH_DAYS[month - 1] + (month == 2 && leapYear(y) ? 1 : 0); }

int dayOfYear(int month, int day, int y) {
    for (int m = 1; m < month; ++m) day += monthDays(m, y);
    return day;
}

// Days from 1 August of the year to the first Monday on or after it.
int daysToFirstMonday(int y) {
    const int weekday = (y + y / 4 - y / 100 + y / 400 + 2) % 7;  // of 1 August, Sunday 0
    return (8 - weekday) % 7;
}

int formatOf(int edition) {
    const LegendDef* row = legendRow(edition);
    return row ? row->format : 0;
}

// The fraction of the edition's span at which a knock-out round of that many
// teams is played.
double roundFraction(int format, int teams) {
    const bool straightKnockout = format == 2;
    if (teams <= 2) return 1.0;
    if (teams <= 4) return straightKnockout ? 0.72 : 0.86;
    if (teams <= 8) return straightKnockout ? 0.43 : 0.72;
    if (teams <= 16) return straightKnockout ? 0.0 : 0.58;
    return straightKnockout ? 0.0 : 0.5;
}

}  // namespace

double legendCalendarTime(int edition, double fraction) {
    if (edition < 0 || edition > LAST_HISTORIC) return fraction;
    const int y = LEGENDS[edition].year;
    const Span& span = LEGEND_DATES[edition];
    const int s = dayOfYear(span.startMonth, span.startDay, y);
    const int e = dayOfYear(span.endMonth, span.endDay, y);
    const int n = (int)std::round(fraction * (e - s));
    const int firstOfAugust = dayOfYear(AUGUST, 1, y);
    return (double)(s + n - firstOfAugust - daysToFirstMonday(y)) / 7.0;
}

double legendRoundTime(int edition, int teamCount, const std::string& name) {
    if (edition < 0 || edition > LAST_HISTORIC) return 0.0;
    if (name == THIRD_PLACE_MATCH) return legendCalendarTime(edition, 1.0) - DAY;
    return legendCalendarTime(edition, roundFraction(formatOf(edition), teamCount));
}

double legendGroupTime(int edition, int stageIndex, int matchday, int matchdays) {
    const bool later = stageIndex != 0;
    double lo = 0.0, hi = 0.45;
    switch (formatOf(edition)) {
        case 3:
            lo = later ? 0.64 : 0.0;
            hi = later ? 1.0 : 0.42;
            break;
        case 5:
        case 6:
            lo = later ? 0.46 : 0.0;
            hi = later ? 0.76 : 0.32;
            break;
        case 1:
            hi = 0.59;
            break;
        default:
            break;
    }
    const int q = matchdays >= 3 ? matchdays - 1 : 1;
    return legendCalendarTime(edition, lo + matchday * (hi - lo) / q);
}

void legendRepairCalendar(Competition& comp) {
    if (comp.kind != KIND_LEGENDS || comp.contextId < 0 || comp.contextId > LAST_HISTORIC) return;
    const int edition = comp.contextId;
    for (size_t i = 0; i < comp.stages.size(); ++i) {
        Stage& stage = comp.stages[i];
        const int rounds = (int)stage.rounds.size();
        for (int j = 0; j < rounds; ++j)
            stage.rounds[j].date = stage.type == STAGE_KNOCKOUT
                                       ? legendRoundTime(edition, 2 * (int)stage.ties.size(), stage.name)
                                       : legendGroupTime(edition, (int)i, j, rounds);
    }
    comp.stageDates.clear();
    noteCompetitionChange(comp);
}

std::string legendDateText(double date, int year) {
    const int d = (int)std::round(date * 7.0);
    int r = d + dayOfYear(AUGUST, 1, year) + daysToFirstMonday(year);
    int month = 1;
    while (month < DECEMBER && r > monthDays(month, year)) r -= monthDays(month++, year);
    return fmt("%d %s %d", r, i18n::text(MONTH_NAMES[month - 1]).c_str(), year);
}
