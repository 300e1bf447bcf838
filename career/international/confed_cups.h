// Club cups of the other confederations: every season of a club career, one
// cup for each of South America, Africa, Asia, CONCACAF and Oceania, from
// the first divisions of their countries that the career's pyramids hold:
// groups of four drawn from four pots (no two clubs of one nation in a group
// while the draw allows), two-legged, then knock-out rounds and a final at a
// neutral ground (format 3 of the competition engine, kinds 45 to 49, the
// confederation code in contextId).
#pragma once

struct Career;

// One cup of the table: its confederation (NATIONS code), kind, names and
// the clubs it takes at most.
struct ContinentalCupDef {
    int confederation;
    int kind;
    const char* name;
    const char* shortName;
    int clubs;
};
constexpr int NUM_CONTINENTAL_CUPS = 5;
extern const ContinentalCupDef CONT[NUM_CONTINENTAL_CUPS];

// The season's cups, created and registered at the season start of a plain
// club career (none in a European-cups-only, national-team or custom
// career). A confederation with fewer than 8 clubs to pick has no cup.
void continentalStartSeason(Career& career);

// The winner of this season's cup of confederation `conf`: the first
// finished cup of kinds 45 to 49 of that confederation with a winner; -1 none.
int continentalWinner(const Career& career, int conf);

// True for the kinds of the club cups of the other confederations (45 to 49):
// their format-3 matches are played at the home side's ground.
bool isContinentalKind(int kind);
