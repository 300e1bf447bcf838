// The national-team coach career: its state, the player pools and call-ups,
// the campaign plan with its hosts and venues, objectives and verdicts.
//
// A campaign starts in coach_campaign.cpp (the tournament career of the
// edition, the CONCACAF nations league, the friendlies, the objective, the
// next hosts) and ends in coach_verdict.cpp (the result level, the log, the
// federation's verdict, the Olympic places, the ageing up to the next one).
// coach_campaign.h holds the objective, result and verdict rules they share;
// coachOnCompDone logs a nations-league final four won by the coached team.
// The season-end page shows the objective and the result and closes the
// campaign (app/career_screens/tournament_end.cpp).
// The call-up, record and posts screens are the career-mode screens' (16).
// The Career members (newCoachCareer, coachTeam, coachTeamCat, coachMaxAge,
// coachAutoSelect, coachApplySquad, coachCampaignAt, coachPlan, campaignHosts)
// are declared in career/career.h.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

struct Player;

// One call-up of the coach (12 bytes, saved raw).
struct CoachCall {
    int32_t playerKey = 0;     // unique id of the source player
    int32_t team = -1;         // club holding the source player, -1 a generated player
    int32_t stats = 0;         // low 16 bits caps, high 16 bits goals
};
static_assert(sizeof(CoachCall) == 12 && std::is_trivially_copyable_v<CoachCall>, "CoachCall is saved raw");

// One planned campaign (12 bytes).
struct CoachCampaign {
    int32_t type = 0;          // tournament type 0..13
    int32_t year = 0;          // year of the final tournament
    int32_t option = 0;        // 1 for every World Cup and Euro
};
static_assert(sizeof(CoachCampaign) == 12 && std::is_trivially_copyable_v<CoachCampaign>, "CoachCampaign layout");

// The highest campaign index a loaded save keeps (far from any year overflow).
constexpr int32_t MAX_COACH_CAMPAIGN = 999;

// Keys of the generated players a call-up can name, and of the national copies.
constexpr int32_t LOCAL_PLAYER_KEYS = 0x50000000;   // + nation x 64 + slot
constexpr int32_t YOUTH_PLAYER_KEYS = 0x58000000;   // + nation x 320 + category x 64 + slot
constexpr int32_t YOUTH_PLAYER_KEYS_END = 0x60000000;
constexpr int GENERATED_PER_NATION = 40;
// The id of a called player's copy in the national team's squad: above every
// id the world hands out.
constexpr int32_t nationalCopyId(int32_t key) { return (key & 0x0FFFFFFF) | 0x40000000; }

// One candidate of a call-up: where the player is, and the player himself.
struct PoolPlayer {
    int32_t team = -1;               // club whose squad holds the player, -1 a generated player
    int32_t index = -1;              // index in that squad or in the generated list
    const Player* player = nullptr;  // the player inside that squad or list
};

// The candidates for the national team of `nation` in a category (0 senior,
// 1 U21, 2 U19, 3 U17, 4 Olympic, 5 women) under an age limit (0 none), best
// first. Real players of the clubs' generated squads, each name and age once;
// a senior pool under 60 is completed by the nation's 40 local players, a
// youth pool always takes the 40 generated players of its category.
std::vector<PoolPlayer> coachPool(int nation, int maxAge, int category);

// The player a call-up names (a club's player, or a generated one by its key),
// null when none; `teamOut` gets the club holding him, -1 a generated player.
const Player* coachFind(const CoachCall& call, int* teamOut = nullptr);

// The stadiums of the nations that host tournaments: a nation code and its
// stadium texts separated by ';', the main stadium first.
struct HostVenues {
    const char* code;
    const char* stadiums;
};
constexpr int NUM_HOST_VENUES = 43;
extern const HostVenues HOST_VENUES[NUM_HOST_VENUES];

// Stadium texts of a nation: its host-venue row, else its national stadium,
// then its best clubs' grounds (twelve texts at most), completed by neutral
// names up to four. Empty for an index outside the nations table.
std::vector<std::string> nationVenues(int nation);

// Venue text of a fixture of the national-team career: a final tournament's
// matches in its hosts' stadiums, a national team's home match in its own,
// a nations-league final four in its host's; empty when the program names none.
std::string matchVenue(int competition, int match);

// The coach career's step when a competition of the season ends (the
// campaign log of a won tournament).
void coachOnCompDone(int competition);

// The name of a result level (0 winner up to 5 not qualified).
std::string resultLevelName(int level);
