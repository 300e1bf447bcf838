// The match sheet (screen 24): one fixture of a career competition with both
// teams, the score, extra time and shoot-out, the first leg and aggregate of a
// second leg, the venue and every stored event; and eventsFromComp, which
// turns a competition's stored events into event lines for every match-report
// view.
#pragma once

#include <string>
#include <vector>

#include "app/matchday/post_record.h"

extern int g_miComp;                 // competition index in the career's season
extern int g_miMatch;                // fixture index in it
extern int g_miBack;                 // screen the sheet returns to
extern std::vector<EvLine> g_miEv;   // the fixture's event lines, built on opening

// The season's months from August: "Août" .. "Juillet".
extern const char* const MONTHS[12];
// Month names of a birth date, by calendar month: [1] "janvier" .. [12]
// "décembre" ([0] is empty).
extern const char* const MONTHS_FR2[13];

// Opens the sheet of a fixture of the career's season, returning to `back`.
// An index that names no competition or fixture opens nothing: the screen
// becomes `back`.
void openMatchInfo(int comp, int match, int back);
// The event lines of fixture `match` of a competition, sorted by minute
// (events of one minute keep their stored order).
std::vector<EvLine> eventsFromComp(const Competition& c, int match);
// Screen 24.
void screenMatchInfo();

// The lines of a second leg whose first leg is played: "Match aller : ..."
// and, once this leg is played, "Cumul : ..."; empty otherwise (also for a
// tie or first-leg index that names nothing).
struct LegLines {
    std::string firstLeg;
    std::string aggregate;
};
LegLines sheetLegLines(const Competition& c, int match);

// The date line of a round dated `date` weeks from 1 August of `year`:
// "Janvier 2027", before the season "juin 2026" or "juillet 2026".
std::string sheetDateText(double date, int year);
