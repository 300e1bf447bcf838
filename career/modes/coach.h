// The national-team coach career: call-ups, planned campaigns, objectives and
// verdicts.
//
// Placeholder until the coach career is built: only its records exist;
// nothing starts a coach career yet.
#pragma once

#include <cstdint>
#include <type_traits>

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
