// European places: which clubs play in which European cup next season, and
// at which entry round, in the classic and the league-phase formats; and the
// season outcome of a country that they are given from.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct Career;

// A country's season: its top league's clubs in final order (the champion
// first; no reserve side when the country has a career pyramid), the club
// that takes its cup's European place and the cup's beaten finalist (-1 none).
struct CountryResult {
    std::vector<int32_t> clubs;
    int32_t cupWinner = -1;
    int32_t cupFinalist = -1;
};
// The outcome of the country `code`. With `finished` (the season change, the
// forecast) the finished league table and cup count; otherwise, and where
// they are not finished, they are predicted from the clubs' strengths with
// some chance drawn on g_rng. A country without a career pyramid ranks the
// clubs the world gives its code; Liechtenstein then keeps only a cup winner.
CountryResult countryResult(const Career& career, const std::string& code, bool finished);
// Stable sort of team indices by strength, highest first.
void sortByRating(std::vector<int32_t>& teams);

// Places in the classic format, each list in placing order: 0..2 the first
// cup's qualifying rounds 1..3, 3 its group stage; 4 the second cup's
// qualifying round, 5 its first round; 6..8 the Intertoto rounds 1..3.
struct EuroSpots {
    std::array<std::vector<int32_t>, 9> lists;
};

// Places in the league-phase format: 0..4 the first cup's qualifying rounds
// 1..3, play-off round and league phase, 5 its champions path, 6 its reserve
// list; 7..10 the second cup's third qualifying round, play-off round, league
// phase and reserve list; 11..16 the third cup's qualifying rounds 1..3,
// play-off round, league phase and reserve list.
struct NewEuroSpots {
    std::array<std::vector<int32_t>, 17> lists;
};

// Works out next season's European places into career.euroSpots (and
// newEuroSpots in the league-phase format) from the coefficient ranking and
// every country's outcome; seasonEnd is false when a career starts (nothing
// played yet: outcomes predicted, chances on g_rng), true at the season change (chances seeded by its year, g_rng untouched).
void computeEuro(Career& career, bool seasonEnd);

// The clubs a European-cups-only career offers: the C1 entrants (group
// stage first, then the qualifying rounds from the last back) and the C3
// entrants (first round, then qualifying round) that a new career of the
// default pyramids would place. Draws on g_rng; changes neither the career
// nor the world.
std::vector<int> euroCandidates();
