// The advertising break's pieces shared by its screen and its drawn adverts:
// the two sides of the match as the adverts show them, the brand adverts and
// the break's countdown.
#pragma once

#include <string>

#include "world/team.h"

constexpr int NUM_BRAND_SPOTS = 17;   // spots 0..16 are the brands' adverts

// The sides of g_setup as the adverts draw them; blank when the set-up names
// no valid team.
struct AdTeams {
    Kit kits[2];                  // the match's two kits
    std::string shortName[2];     // home, away
    Kit homeFirstKit;             // the home side's own first kit
};
AdTeams adTeams();

// Brand advert n (0..16) at t seconds into it, over the whole canvas, banner
// included. A function of n and t only.
void drawBrandSpot(int n, float t);

// Whole seconds left in the break, counted over every spot still to show.
int tvAdsSecondsLeft();
