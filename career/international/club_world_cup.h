// The club world cup of a club career: every fourth year, 32 clubs in June
// and July after the European season (12 European, 6 South American, 4 each
// of Asia, Africa and CONCACAF, 1 of Oceania and 1 of the host nation), drawn
// into 8 groups of 4 played once each, then knock-out rounds (format 3, kind
// 28, the host nation in contextId).
#pragma once

#include <cstdint>

struct Career;

// A club of the other confederations that every club world cup makes sure
// the world holds: names, nation code, strength, home kit (shirt, second,
// third and pattern colours as 0xRRGGBB, pattern) and town.
struct CwcExtraClub {
    const char* name;
    const char* shortName;
    const char* nation;
    int strength;
    uint32_t shirt, second, third, patternColour;
    int pattern;
    const char* town;
};
constexpr int NUM_CWC_EXTRA_CLUBS = 21;
extern const CwcExtraClub CWC_EXTRA_CLUBS[NUM_CWC_EXTRA_CLUBS];

// The host rotation the draw of a year picks from.
constexpr int NUM_CWC_HOSTS = 8;
extern const char* const CWC_HOSTS[NUM_CWC_HOSTS];

// True when the club world cup is played at the end of the season starting
// in `year`: every fourth year from 2028.
bool cwcYear(int year);

// Creates the club world cup of the season's end, once the season's first
// European cup is over: first appends to the world the clubs of
// CWC_EXTRA_CLUBS it lacks (so team references do not survive a call: hold
// indices), then qualifies, draws and registers the 32 clubs with the
// season's news lines. Returns the new competition's index; -1 when the
// season already has one or fewer than 32 clubs qualify (nothing created).
int cwcCreate(Career& career);
