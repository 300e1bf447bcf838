// The built-in historic tables; their rows live in data/history/ and
// tools/datagen/history.py compiles them in.
#pragma once

#include <cstdint>

// One season of an honours competition.
struct HistEntry {
    int32_t year;          // the year the season ends (the match's year for the champions trophy)
    const char* winner;    // the club's name of its time
    const char* second;    // the beaten finalist, null when not listed
};

struct HistTable {
    const HistEntry* entries;   // ascending years
    int32_t count;
};

// Honours competitions 0..6: league, second division, national cup, league
// cup, champions trophy, European champions' cup, UEFA cup.
constexpr int NUM_HIST_TABLES = 7;
extern const HistTable HIST_TABLES[NUM_HIST_TABLES];

// The venue of a historic final.
struct VenueEntry {
    int16_t year;
    const char* venue;     // "stadium (city)"
};

struct VenueTable {
    const VenueEntry* entries;  // ascending years
    int32_t count;
};

// Venue tables: 0 European champions' cup, 1 champions trophy, 2 UEFA cup
// single finals.
constexpr int NUM_VENUE_TABLES = 3;
extern const VenueTable VENUE_TABLES[NUM_VENUE_TABLES];
