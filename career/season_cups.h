// The shapes shared by the small knock-out cups of the season start (regional
// and district cups, the French cup's regional rounds, the national cups of
// the other countries, the editor cups and their youth counterparts), and the
// neutral grounds of their finals.
//
// A venue text is a stadium name followed by " (" + town + ")" when the club
// has a town; the town of a venue text is what stands inside its parentheses.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Competition;
struct Pyramid;

// A new competition of the season start under its names, format, kind and
// identity code; every other rule is a new competition's default (two
// meetings, 3, 1 and 0 points, tie-break mode 0, a neutral final).
Competition namedComp(std::string name, std::string shortName, int format, int kind, int identity = -1);

// Makes the competition a single-match cup drawn round by round (format 1)
// with every entrant in round 0. The first round brings the field down to a
// power of two, every later round halves it: survivors d, d/2, ..., 1 with d
// the largest power of two below the entrant count (one round of target 1 for
// one entrant or none). The rounds are dated evenly from firstDate to
// lastDate (one round: firstDate).
void simpleCup(Competition& comp, const std::vector<int32_t>& entrants, double firstDate, double lastDate);

// The venue text of a final ground drawn with g_rng among the best rated third
// (at least one) of the first teams of the list, ties in list order; "" when
// the list holds no first team.
std::string neutralVenue(const std::vector<int32_t>& teams);

// The venue text of a team: its stadium name, then " (" + town + ")" when it
// has a town.
std::string venueText(int team);

// The town of a venue text: what stands between its first "(" and its last
// ")", or the whole text when they are missing or in the wrong order.
std::string venueTown(const std::string& venue);

// Tier of every team of the world in the pyramid: the tier of the pool whose
// team list holds it (the later pool for a team in two), -1 for none.
std::vector<int16_t> pyramidTiers(const Pyramid& pyramid);
// One side per club (a first team and its reserve and youth sides are one
// club): the side in the highest division of the pyramid, the first one met
// among equals, a side in none of its pools counting as the top division.
// The kept sides come ordered by club index.
std::vector<int32_t> bestSidePerClub(const std::vector<int16_t>& tiers, const std::vector<int32_t>& teams);
std::vector<int32_t> bestSidePerClub(const Pyramid& pyramid, const std::vector<int32_t>& teams);
