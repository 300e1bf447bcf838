// The sporting-director career: the user runs a club's sport through a coach
// the computer plays.
//
// Placeholders (the sporting-director career fills them in; until then they
// do nothing, and they are only called while that career is active):
//   SportingCareer            holds only what the season cycle and the save
//                             read: the active and attached flags and the
//                             history of posts
//   Career::sportingPrepare   does nothing
//   Career::sportingMatch     does nothing
//   Career::sportingSeasonEnd does nothing
//   Career::sportingTick      does nothing
//   Career::sportingTransfer  does nothing (told of every move; it will act
//                             only while that career is active)
//   Career::sportingStart     starts nothing (career/mode_starts_placeholder.cpp)
//   Career::sportingSpend     lets every spending pass
// The director has no per-player protect flags or minimum sale prices yet,
// and SportingCareer no transfer budget or president's one-off validation:
// the club operations' deduction from that budget and the clearing of the
// validation wait for them (all act only in the sporting-director career).
// All are Career members, declared in career/career.h. SportingProfile, the
// new director's record, is declared whole; nothing starts the career from it yet.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

// One post of the sporting director (48 bytes, saved raw).
struct SportingHistory {
    int32_t club = -1;
    int32_t startYear = 0;
    int32_t endYear = 0;         // 0 while the post lasts
    int32_t seasons = 0;         // season reviews completed
    int32_t promotions = 0;      // raised by the season change when the club moves up
    int32_t titles = 0;
    int32_t coachesHired = 0;
    int32_t youngPlayers = 0;    // signings under 22, plus the regulars under 22 at each review
    int64_t spent = 0;           // fees paid, k EUR
    int64_t received = 0;        // fees received, k EUR
};
static_assert(sizeof(SportingHistory) == 48 && std::is_trivially_copyable_v<SportingHistory>,
              "SportingHistory is saved raw");
static_assert(offsetof(SportingHistory, spent) == 32, "SportingHistory layout");

// The career as sporting director (Career::sporting).
struct SportingCareer {
    uint8_t active = 0;                      // the career is a sporting-director career
    uint8_t attached = 0;                    // the director holds a post at the user's club
    std::vector<SportingHistory> history;    // one row per post
};

// The director of a sporting-director career, as the creation form fills it
// (140 bytes, saved as one block). Skills left at 0 are derived when the
// career starts.
struct SportingProfile {
    char firstName[32] = {};     // zero-ended
    char lastName[32] = {};      // zero-ended
    int32_t age = 35;            // +1 at each season review
    int32_t nation = 0;          // nation index 0..210
    int32_t experience = 0;      // years, +1 at each season review
    int32_t reputation = 20;     // 0..99
    int32_t speciality = 0;      // favourite skill 0..14
    int32_t philosophy = 2;      // recruitment philosophy 0..11
    int32_t background = 0;      // 0 beginner, 1 experienced, 2 without a club, 3 custom
    uint8_t skills[15] = {};     // 0..100
    uint8_t pad0 = 0;            // alignment, written as 0
    uint16_t learning[15] = {};  // experience points per skill, 0..65000
    uint8_t pad1[2] = {};        // alignment, written as 0
};
static_assert(sizeof(SportingProfile) == 140 && std::is_trivially_copyable_v<SportingProfile>,
              "SportingProfile is saved as one block");
static_assert(offsetof(SportingProfile, skills) == 92 && offsetof(SportingProfile, learning) == 108,
              "SportingProfile layout");
