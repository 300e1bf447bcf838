// The kick-off calendar: the day and time of every match of the career's
// season, and their text ("sam. 15h00", "sam. 8 août 15h00").
//
// A kick-off is a count of minutes after Monday 00:00 of the match's week
// (10080 or more is the next week's Monday). Every choice comes from hashes of
// the season year and the match's place, never from g_rng, so a fixture keeps
// its kick-off for the whole season.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Competition;
struct Season;

constexpr int KICKOFF_FALLBACK = 8100;   // Saturday 15:00

// Where a fixture is: the first round (stages in order, rounds in order) that
// lists it; -1 and -1 when none does.
struct RoundPos {
    int32_t stage = -1;
    int32_t round = -1;
};
RoundPos roundPosOf(const Competition& comp, int match);

// Kick-off of a fixture of the career's season; 8100 for a bad index.
int kickoffMinutes(int competition, int match);
// The same for a fixture of any season (the tiers of the career's pyramids
// count only for the career's own season).
int kickoffMinutesIn(const Season& season, int competition, int match);
// Kick-offs of every match of a round of a season's competition, in the
// round's order (empty for a bad index): the same as kickoffMinutesIn for each
// match, worked out for the whole round at once.
void roundKickoffs(const Season& season, int competition, int stage, int round, std::vector<int>& out);
// The earliest of a round's kick-offs, as roundKickoffs gives them, worked out
// without ranking the round's matches where the rules need no rank;
// KICKOFF_FALLBACK for a round without matches or a bad index.
int roundFirstKickoff(const Season& season, int competition, int stage, int round);
// "%s %dh%02d" (day, hour, minutes) or with the date "%s %d %s %dh%02d"; empty
// for a bad competition index.
std::string kickoffText(int competition, int match, bool withDate);
// "%dh%02d" of the kick-off.
std::string kickoffHour(int competition, int match);
// The fixture's rank within its round by a hash that changes every round and
// every season: spreads a round's matches over ranks 0, 1, 2...
int roundIdx(const Competition& comp, const RoundPos& pos, int match);
// Tier of the pool whose league the competition of the career's season is
// (any pyramid's first division is 0); -1 when it is in no pool.
int compTier(int competition);

// The hash behind every choice here.
uint32_t lowbias32(uint32_t x);
