// The built-in tables of the legends mode. Their rows live in data/legends/ as
// readable text files; tools/datagen/legends.py compiles them in.
#pragma once

// One historic world cup, 1930 to 2026.
struct LegendDef {
    int year;
    const char* host;          // the host's name as shown ("Corée du Sud / Japon")
    const char* hostCode;      // nation code of the host team
    int format;                // 1..9: the stages of the edition (legends.h)
    int winPoints;             // points for a win
    int substitutions;         // substitutions allowed in a match
    // Groups separated by '/', teams by ';'; a team is "CODE:rating" or
    // "CODE:rating:historic name", or the bare code (2026).
    const char* participants;
    const char* venues;        // grounds separated by ';', each "ground (city)"; the final's first
    const char* finalVenue;    // the first of the venues
};
constexpr int NUM_LEGENDS = 23;
extern const LegendDef LEGENDS[NUM_LEGENDS];

// The listed squad of one team of an edition: entries separated by ';', each
// "name|position|rating", the position 'G', 'D', 'M' or 'A', the rating 70..99.
struct LegendSquadDef {
    int year;
    const char* key;           // nation code, or "CODE:historic name" ("GER:RFA")
    const char* players;
};
constexpr int NUM_LEGEND_SQUADS = 72;
extern const LegendSquadDef LEGEND_SQUADS[NUM_LEGEND_SQUADS];
