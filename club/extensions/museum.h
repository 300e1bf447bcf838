// The club museum: every club's record of its matches, players and trophies.
//
// Placeholders (the museum fills them in; until then nothing is recorded, as
// outside a plain club career):
//   ClubHistory            holds nothing yet
//   Career::museumMatch    does nothing
//   Career::museumEvents   does nothing
//   Career::museumState    does nothing
//   Career::museumEnrich   does nothing
//   Career::museumSeasonEnd  does nothing
//   Career::museumCompetition  does nothing
//   Career::museumTransfer     does nothing
//   Career::museumAttendance   does nothing
//   Career::museumLeave        does nothing
// The functions are Career members, declared in career/career.h, as is
// Career::museumEnabled (complete: a plain club career).
#pragma once

#include <cstdint>

// The museum of one club (the values of Career::museums).
struct ClubHistory {};

// The detail of a played match that the result write-back hands to the
// museums: texts are zero-ended and cut at a character boundary.
struct MuseumMatch {
    int32_t attendance = 0;
    uint8_t detail = 0;               // 1: the fields below are filled
    char stadium[96] = {};
    char captains[2][64] = {};        // home, away
    int32_t ids[2][11] = {};          // players on the pitch at the end, 0 none
    char names[2][11][48] = {};
};
