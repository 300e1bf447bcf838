// The French cup's regional phase: the regional-round competitions that the
// season start builds, one per metropolitan region and one per overseas
// pyramid, whose last-round winners join the national phase.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Competition;

// The levels of the regional entrants: Régional 1 to 3, Départemental 1, and
// Départemental 2 with everything below it.
enum CdfLevel : int { CDF_R1 = 0, CDF_R2 = 1, CDF_R3 = 2, CDF_D1 = 3, CDF_D2_AND_BELOW = 4, NUM_CDF_LEVELS = 5 };

// Regional round (1 = "1er tour") at which the clubs of Régional 1, Régional 2,
// Régional 3 and Départemental 1 enter, per metropolitan region (row = region
// index 0..12).
extern const int CDF_ENTRY[13][4];

// The entrants of one metropolitan region, each list in pool order.
struct CdfRegionEntries {
    std::vector<int32_t> levels[NUM_CDF_LEVELS];   // the regional-level clubs, by CdfLevel
    std::vector<int32_t> national2;
    std::vector<int32_t> national1;
    std::vector<int32_t> ligue3;

    int count() const;                             // every entrant of the region
};

// Fills a region's regional-round competition (name, flags and every planned
// round: its entrants, the survivors it leaves, its date and name) so that its
// last round, the "6e tour", leaves `quota` qualifiers. Clubs in their first
// season start in the preliminary rounds; a round never holds more direct
// entrants than its matches need, the rounds before it providing the rest.
void buildCdfRegional(Competition& comp, int region, const CdfRegionEntries& entries, int quota);

// The entry rules of a metropolitan region's regional rounds, for the rules
// page; "" for a region outside 0..12.
std::string cdfEntryText(int region);
