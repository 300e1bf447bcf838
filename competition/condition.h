// Players' physical condition between matches: each team recovers at a rate
// per week from the date of its last match.
#pragma once

#include <algorithm>

#include "world/player.h"

float recoveryRate(int team);                                       // condition points per week
int playerCondAt(int team, const Player& player, double date);      // condition 0..100 at a season date (weeks)
int playerCond(int team, const Player& player);                     // the same at the current season date
// Condition points a team's players have recovered at `date` since the last
// match (weeks, not negative) at the recovery rate.
inline double recoveredSince(double lastMatch, double date, float rate) {
    return std::max(0.0, date - lastMatch) * rate;
}
// A player's condition after recovering `recovered` points since his last match.
inline int conditionAfter(const Player& player, double recovered) {
    return std::min(100, static_cast<int>(player.condition + recovered));
}
// The same from the team's last-match date (weeks, negative never) and its
// recovery rate, for callers that read many players of one team (inline:
// every line-up reads it for a whole squad).
inline int conditionAt(const Player& player, double lastMatch, double date, float rate) {
    if (lastMatch < 0) return player.condition;
    return conditionAfter(player, recoveredSince(lastMatch, date, rate));
}
