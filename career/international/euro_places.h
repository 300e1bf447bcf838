// European places: which clubs play in which European cup next season, and
// at which entry round, in the classic and the league-phase formats.
//
// Placeholders (the continental competitions fill them in; until then no club
// gets a European place):
//   computeEuro     leaves every list empty
//   countryResult   no result: no club list, no cup winner
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <string>

struct Career;

// A country's season: its top league's clubs in final order and its
// national cup's winner (-1 none).
struct CountryResult {
    std::vector<int32_t> clubs;
    int32_t cupWinner = -1;
};
// The outcome of the country `code`, from the finished tables when `finished`.
CountryResult countryResult(const Career& career, const std::string& code, bool finished);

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
// newEuroSpots in the league-phase format); seasonEnd is false when a career
// starts (nothing played yet), true at the season change.
void computeEuro(Career& career, bool seasonEnd);
