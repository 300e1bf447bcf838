// Lap of honour and pitch invasion.
//
// Placeholder until the scenes are built: neither ever starts; the lap track
// already answers.
#include <cmath>

#include "match/match_internal.h"

void Match::startLap(int) {}

void Match::updateLap(float) {}

// A closed track 2.2 m inside the lines, 328.4 m long, from the near
// touchline at halfway toward the goal line y = 0.
V2 Match::lapPoint(float s) const {
    constexpr float TRACK = 328.4f;
    s = std::fmod(s, TRACK);
    if (s < 0) s += TRACK;
    if (s < 50.3f) return {2.2f, 52.5f - s};
    if (s < 113.9f) return {2.2f + (s - 50.3f), 2.2f};
    if (s < 214.5f) return {65.8f, 2.2f + (s - 113.9f)};
    if (s < 278.1f) return {65.8f - (s - 214.5f), 102.8f};
    return {2.2f, 102.8f - (s - 278.1f)};
}

void Match::startInvasion(int) {}

void Match::updateInvasion(float) {}
