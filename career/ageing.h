// The yearly turnover of club squads at the season change: a year of age and
// its rating change, youth players moved up to their club's next side,
// retirements with the retired players' new jobs, and academy intakes.
#pragma once

#include <string>
#include <vector>

// The jobs a retired player may take (index 0..9), with the staff role of
// those that are jobs on a club's staff (-1 for the others).
struct ReconversionJob {
    const char* text;      // "entraîneur des jeunes"
    int staffRole;         // StaffRole, -1 not a club staff job
};
constexpr int NUM_RECONVERSION_JOBS = 10;
extern const ReconversionJob RECONVERSION_JOBS[NUM_RECONVERSION_JOBS];
constexpr int MAX_RECONVERSIONS = 300;   // lines kept in Career::reconversions

// Ages every club squad of g_world by one season for g_career: growth or
// decline, youth promotion (ages 16 for U15, 18 for U17, 20 otherwise),
// retirements and their replacements. `userTeam` (-1 none) gets the staff
// bonuses and the news lines about its own players; every line goes to
// `notices`.
void ageSquads(int userTeam, std::vector<std::string>& notices);
