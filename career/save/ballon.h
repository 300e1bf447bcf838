// The annual best-player award: one edition a year, in late October, when a
// simulated jury ranks every player of the first sides of the clubs (men's and
// women's) on this season and the last. Career::ballonTick holds the edition
// and Career::ballonPending reports the first one the ceremony has not shown.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

struct Player;

// One place of an award (92 bytes, saved raw); an empty place is all zero but
// `team`, -1. The league season awards use the same record.
struct BallonNominee {
    char name[64] = {};        // at most 63 bytes, zero-ended
    int32_t team = -1;         // the player's club
    int32_t playerId = 0;
    int32_t score = 0;         // the jury score
    int32_t overall = 0;
    int32_t goals = 0;         // counted for the award
    int32_t assists = 0;
    int32_t matches = 0;
};
static_assert(sizeof(BallonNominee) == 92 && std::is_trivially_copyable_v<BallonNominee>,
              "BallonNominee is saved raw");
static_assert(offsetof(BallonNominee, team) == 64 && offsetof(BallonNominee, matches) == 88, "BallonNominee layout");

// One held edition of the award (560 bytes, saved raw).
struct BallonEdition {
    int32_t year = 0;            // the season's year when the award was given
    uint8_t shown = 0;           // 1 once the ceremony has shown it
    uint8_t menCount = 0;        // places filled in men, 0..3
    uint8_t womenCount = 0;      // places filled in women, 0..3
    uint8_t reserved = 0;
    BallonNominee men[3];        // first, second, third
    BallonNominee women[3];
};
static_assert(sizeof(BallonEdition) == 560 && std::is_trivially_copyable_v<BallonEdition>,
              "BallonEdition is saved raw");
static_assert(offsetof(BallonEdition, men) == 8 && offsetof(BallonEdition, women) == 284, "BallonEdition layout");

// A place for a player of `team` with his figures; the score is left at 0.
BallonNominee makeNominee(const Player& p, int team, int goals, int assists, int matches);

// Date of the year's award in season weeks: 88 - k days after 1 August, a
// day from 22 to 28 October.
double ballonDate(int year);
