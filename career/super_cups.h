// The super cups of the season start and the grounds of the season's big
// finals: the tables they are chosen from.
#pragma once

// A national super cup: the nation's key and the cup's name.
struct SuperCupName {
    const char* key;
    const char* name;
};
constexpr int NUM_SUPER_CUPS = 8;
extern const SuperCupName SUPER_CUP_NAMES[NUM_SUPER_CUPS];

// A ground that can host a European final: "stadium (city)" and its country.
struct FinalVenue {
    const char* venue;
    const char* country;
};
constexpr int NUM_FINAL_VENUES = 10;
extern const FinalVenue UCL_FINAL_VENUES[NUM_FINAL_VENUES];   // the Champions League's
extern const FinalVenue UEL_FINAL_VENUES[NUM_FINAL_VENUES];   // the UEFA Cup's

// The French super cup's ground when no club's ground is chosen.
inline constexpr const char* NATIONAL_STADIUM = "Stade de France (Saint-Denis)";
// Seats a club's ground needs to host the French super cup.
constexpr int SUPER_CUP_MIN_SEATS = 25000;
