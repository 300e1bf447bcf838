// The French club tables the senior pyramid is built from, compiled in from
// data/france/: the named clubs of the professional and national divisions, the
// reserve sides of professional clubs in Régional 1, and the official amateur
// table of the 2026-27 season for the regions and districts it covers.
#pragma once

#include <cstdint>

// A club of a named table.
struct FrClubDef {
    const char* name;
    const char* shortName;   // usual short code, "PSG"
    int32_t rating;          // strength when the club has no database squad
    int32_t colour1;         // shirt, 0xRRGGBB
    int32_t colour2;         // second colour
    int32_t colour3;         // shorts
    int32_t pattern;         // kit pattern 0..13
    const char* deptCode;    // department code, "75", "2B"
    const char* stadium;
    const char* dbName;      // database squad it uses, "" none
    const char* parentName;  // first team of a reserve side, "" for a first team
};

constexpr int NUM_FR_L1 = 18;
constexpr int NUM_FR_L2 = 18;
constexpr int NUM_FR_L3 = 18;
constexpr int NUM_FR_N1 = 49;            // groups of 16, 16 and 17 in table order
constexpr int NUM_FR_N2 = 111;           // seven groups of 14 and one of 13, in table order
constexpr int NUM_FR_RESERVES_R1 = 14;
extern const FrClubDef FR_L1[NUM_FR_L1];
extern const FrClubDef FR_L2[NUM_FR_L2];
extern const FrClubDef FR_L3[NUM_FR_L3];
extern const FrClubDef FR_N1[NUM_FR_N1];
extern const FrClubDef FR_N2[NUM_FR_N2];
extern const FrClubDef FR_RESERVES_R1[NUM_FR_RESERVES_R1];

// One team of the official amateur table. A further team (teamNumber 2 to 5)
// always names its first team, and only those do.
struct OfficialClubRow {
    const char* name;        // as published, often in capitals
    const char* parentName;  // first team of a further team, "" for a first team
    const char* deptCode;
    const char* district;    // district short name in departmental divisions, "" in regional ones
    int32_t region;          // row of REGIONS
    int32_t tier;            // division 5..15 of the French pyramid
    int32_t group;           // group within its pool, from 0
    int32_t teamNumber;      // 1 first team, 2..5 its further teams
};

constexpr int NUM_FR_OFFICIAL_2627 = 3761;   // 1924 first teams and 1837 further teams
extern const OfficialClubRow FR_OFFICIAL_2627[NUM_FR_OFFICIAL_2627];
