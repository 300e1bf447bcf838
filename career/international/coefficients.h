// Country and club coefficients of the European competitions: five seasons of
// points per country and per club, from which the places and the draws' seeds
// are worked out.
//
// A country's five-season sum adds its seasons oldest first; every figure is
// a single-precision float. The career keeps its table in the order of the
// built-in starting table (ranking sorts a copy); a club's seasons are
// Team::coeffPoints. Career::initUefa (career/career.h) fills both at the
// start of a career, Career::uefaRank ranks a country.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Career;

// One country of the career's coefficient table.
struct UefaCountry {
    std::string code;            // three-letter NATIONS code
    float seasons[5] = {};       // points of the last five seasons, oldest first
    float current = 0;           // the season in progress; 0 at every season start
    int32_t currentSpare = 0;    // saved with it; 0 at every season start, no rule reads it
};

// The five-season sum of a country, its seasons added oldest first.
float fiveSeasons(const UefaCountry& country);

// The coefficient table of a new career: the 54 countries of the built-in
// table in its order, each total shared over five seasons that grow towards
// the most recent.
std::vector<UefaCountry> startingCoefficients();

// Sets every team's five coefficient seasons from the table: zero, except a
// club of a country of the table that is no reserve or youth side of another
// and whose strength is above 64, which starts from its strength and its
// country's sum.
void initClubCoefs(const std::vector<UefaCountry>& table);

// The season's coefficient points of countries and clubs, added at its end:
// the points won in this season's European cups go in as the newest season,
// the oldest is dropped. A club's season is what it won; a country's is what
// its clubs won shared among those of them that played the C1, C3 or C4 (the
// Intertoto's clubs earn points but are not counted, so a country with only
// Intertoto clubs gets 0). Reserve and youth sides are set back to zero.
void computeUefaPoints(Career& career);
