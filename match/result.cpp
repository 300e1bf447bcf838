// The stored form of a played match's events, and how the clock reads a minute.
#include <algorithm>
#include <cmath>

#include "competition/competition.h"
#include "match/match.h"

// A value outside the five listed kinds is stored as a goal by the return after the switch.
static MEvKind storedKind(MatchEventKind kind) {
    switch (kind) {
        case MatchEventKind::Goal: return MEvKind::Goal;
        case MatchEventKind::Yellow: return MEvKind::Yellow;
        case MatchEventKind::Red: return MEvKind::Red;
        case MatchEventKind::OwnGoal: return MEvKind::OwnGoal;
        case MatchEventKind::Injury: return MEvKind::Injury;
    }
    return MEvKind::Goal;
}

MEv makeMEv(const MatchEvent& event, int match, int homeTeam, int awayTeam) {
    MEv e{};
    e.match = match;
    e.playerId = event.playerId;
    e.assistId = event.assistId;
    // The team of the player concerned: the side's team, except for an own
    // goal, credited to one side and scored by the other.
    const bool homePlayer = (event.team == 0) != (event.kind == MatchEventKind::OwnGoal);
    // An own goal by an away player is credited to side 0, so true != true gives false and the
    // away team is stored here, while the side field below stays 0.
    e.team = homePlayer ? homeTeam : awayTeam;
    e.kind = storedKind(event.kind);
    // A minute that is NaN or infinite counts as 0. The ceiling of 124 makes the stored value at
    // most 125, which fits the byte.
    const float minute = std::isfinite(event.minute) ? std::clamp(event.minute, 0.0f, 124.0f) : 0.0f;
    e.minute = static_cast<uint8_t>(static_cast<int>(minute) + 1);
    e.side = static_cast<uint8_t>(event.team == 0 ? 0 : 1);
    e.penalty = event.penalty ? 1 : 0;
    return e;
}

// Added time is counted from 1 once the minute passes the end of the period: 46.5 with an end of
// 45 gives 45 and 2, shown as 45+2'. Exactly 45 still reads 45, held there by the last line's min.
// An end of 0 means no limit is known.
ClockReading clockReading(float minute, float periodEnd) {
    const float c = std::isfinite(minute) ? std::clamp(minute, 0.0f, 1000.0f) : 0.0f;
    const float e = std::isfinite(periodEnd) ? std::clamp(periodEnd, 0.0f, 1000.0f) : 0.0f;
    if (e <= 0) return {static_cast<int32_t>(c) + 1, 0};
    if (c > e) return {static_cast<int32_t>(e), std::max(0, static_cast<int32_t>(c - e)) + 1};
    return {std::min(static_cast<int32_t>(c) + 1, static_cast<int32_t>(e)), 0};
}

std::string clockReadingText(ClockReading reading) {
    if (reading.added > 0) return std::to_string(reading.minute) + "+" + std::to_string(reading.added) + "'";
    return std::to_string(reading.minute) + "'";
}

std::string eventClockText(const MatchEvent& event) {
    return clockReadingText(clockReading(event.minute, event.periodEnd));
}
