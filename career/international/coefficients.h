// Country and club coefficients of the European competitions: five seasons of
// points per country and per club, from which the places and the draws' seeds
// are worked out.
//
// Placeholders (the continental competitions fill them in; until then a
// career has no coefficient table, so every country ranks last and no club
// has points):
//   Career::initUefa   leaves the table empty (declared in career/career.h)
//   computeUefaPoints  changes nothing
#pragma once

#include <cstdint>
#include <string>

struct Career;

// The season's coefficient points of countries and clubs, added at its end.
void computeUefaPoints(Career& career);

// One country of the career's coefficient table.
struct UefaCountry {
    std::string code;            // three-letter NATIONS code
    float seasons[5] = {};       // points of the last five seasons, oldest first
    float current = 0;           // the season in progress; 0 at every season start
    int32_t currentSpare = 0;    // saved with it; 0 at every season start, no rule reads it
};
