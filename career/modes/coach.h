// The national-team coach career: call-ups, planned campaigns, objectives and
// verdicts.
//
// Placeholders until the coach career is built (nothing starts a coach career
// yet):
//   coachPool                 gives no candidate
//   Career::coachApplySquad   leaves the coached team's squad as it is
//   matchVenue                no venue of its own (empty)
//   coachOnCompDone           does nothing
//   Career::newCoachCareer    only records the nation and the mode; Career::coachTeam
//                             gives coachNation
//                             (both in career/mode_starts_placeholder.cpp)
//   Career::coachResult        5 (not qualified)
//   Career::coachObjectiveText empty
//   resultLevelName            empty
//   Career::endCoachCampaign   clears coachState, writes no message
//   Career::startCoachCampaign does nothing
//                             (these five in career/modes/coach_campaign_placeholder.cpp)
// Career::coachTeamCat and Career::coachMaxAge are complete; the three are
// Career members, declared in career/career.h.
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

// One candidate of a call-up: where the player is, and the player himself.
struct PoolPlayer {
    int32_t team = -1;               // club whose squad holds the player, -1 a generated player
    int32_t index = -1;              // index in that squad or in the generated list
    const Player* player = nullptr;  // the player inside that squad or list
};

// The candidates for the national team of `nation` in a category (0 senior,
// 1 U21, 2 U19, 3 U17, 4 Olympic, 5 women) under an age limit (0 none), best first.
std::vector<PoolPlayer> coachPool(int nation, int maxAge, int category);

// Venue text of a fixture of the national-team career; empty when the match
// is played at the home side's ground.
std::string matchVenue(int competition, int match);

// The coach career's step when a competition of the season ends (the
// campaign log of a won tournament).
void coachOnCompDone(int competition);

// The name of a result level (0 winner up to 5 not qualified).
std::string resultLevelName(int level);
