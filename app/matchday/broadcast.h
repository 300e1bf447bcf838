// The broadcast of a televised match: the channel and its voices in g_tv,
// the channels a friendly can be shown on, and the studio crew of a match
// (presenter, and now and then a guest consultant as second voice).
//
// Every name here is invented. The interview, the tunnel and the television
// screens read g_tv; the preparation and the set-up screen write it.
#pragma once

#include <cstdint>
#include <string>

// One broadcast person as drawn: a presenter, a show's host or a guest.
struct TvPerson {
    const char* name;             // full name; empty in a look derived from a name
    int woman;                    // 1 for a woman
    int skin;                     // 0..5, skin tone of drawBust
    int hair;                     // hair colour of drawBust (taken modulo 7)
    uint32_t clothes;             // jacket colour 0xRRGGBB
};

struct TvInfo {
    std::string channel;          // "GRADINS TV"
    std::string voice;            // the play-by-play commentator
    std::string secondVoice;      // the co-commentator, or a guest consultant
    int presenter = 0;            // studio presenter, 0..NUM_TV_HOSTS - 1
    int secondVoiceFemale = 0;    // 1: the studio labels the second voice "Consultante"
};

extern TvInfo g_tv;               // the last broadcast prepared; kept until the next one

constexpr int NUM_TV_HOSTS = 12;  // studio presenters

// A channel's two voices.
struct TvCrew {
    const char* voice;
    const char* secondVoice;
};
// Crew A ("GRADINS TV", "GRADINS TV 2"), B ("CANAL TRIBUNE"), C ("ANTENNE
// SPORT"), D ("FOOT 2 TV"), E ("GRADINS TV 3").
enum TvCrewId : int { CREW_A, CREW_B, CREW_C, CREW_D, CREW_E, NUM_TV_CREWS };
extern const TvCrew TV_CREWS[NUM_TV_CREWS];

// The studio's guest consultants; tvCrew copies a row's name and woman flag
// into the broadcast's second voice.
constexpr int NUM_TV_CONSULTANTS = 6;
extern const TvPerson TV_CONSULTANTS[NUM_TV_CONSULTANTS];

// The channels a friendly can be shown on, with crews A to D.
constexpr int NUM_FR_CHANNELS = 4;
extern const char* const FR_CHANNELS[NUM_FR_CHANNELS];

// Puts a channel and its crew into g_tv (presenter 0, male second voice).
void setTvChannel(const char* channel, TvCrewId crew);
// The friendly channel n (clamped to 0..3) with its crew, then tvCrew.
void setFriendlyTv(int n);
// Completes g_tv for the teams of g_setup: the presenter and, one time in
// three, a guest consultant as second voice. The choice mixes a salt drawn
// once per run, so a run gives the same teams and channel the same crew.
void tvCrew();
// Sets the salt tvCrew mixes in (tests); 0 draws a new one at the next call.
void setTvCrewSalt(uint32_t salt);
