// Helpers shared by the club's season money units (club/season_budget,
// club/monthly, club/match_money, club/season_end): where the user's club
// plays and how a yearly amount is cut into the season's eleven months.
#pragma once

#include <cstdint>

struct Career;

// The league group of a club in the career's pyramids.
struct ClubLeague {
    int pyramid = -1;
    int pool = -1;
    int group = -1;
    int tier = -1;        // 0 the top division of its pyramid
    int level = -1;       // tier, plus 5 in the youth and overseas pyramids
    bool french = false;  // the French senior pyramid (overseas ones included)
    bool youth = false;   // a youth pyramid
};

// False when no pool of the career's pyramids holds the club.
bool findClubLeague(const Career& career, int team, ClubLeague& out);

// The league competition of the group, -1 when the season has none.
int leagueCompOf(const Career& career, const ClubLeague& league);

struct ManagerState;

// The French financial control's warnings, bankruptcy flag and wage cap back to 0.
void clearFinancialControl(ManagerState& m);

// Month k (1..11) of a yearly amount paid in eleven parts that sum to it:
// trunc(Y k / 11) - trunc(Y (k - 1) / 11); k is clamped to 1..11.
int64_t monthlyPart(int64_t yearly, int k);

constexpr int CLUB_MONTHS = 11;   // a season counts eleven months; 11 once it is over
