// The dressing of a televised match: the advertising breaks before kick-off
// and at half time, the channel logo and the live tag of the television
// screens.
#pragma once

#include <string>

// The advertising break being shown by screen 84. A spot below
// NUM_BUILTIN_ADS is a built-in advert; NUM_BUILTIN_ADS + i is the i-th
// television image of customTvAds().
constexpr int NUM_BUILTIN_ADS = 18;
extern int g_adsSpots[3];      // the spots of the break, in order
extern int g_adsCount;         // spots shown: 3 before kick-off, 2 at half time
extern int g_adsIdx;           // spot being shown
extern float g_adsT;           // seconds into the current spot
extern int g_adsNext;          // screen that follows the break

// Opens a break: phase 0 before kick-off, 1 at half time; `next` follows it.
// The spots are shuffled from the built-in adverts and the user's television
// images (one of which, when there are any, always opens the break), and the
// break's jingle plays.
void openTvAds(int phase, int next);

// The channel's logo box with its top-left corner at (x, y) ("FOOT TV" for an
// empty channel); t is the animation time in seconds.
void tvLogo(int x, int y, const std::string& channel, float t);
// A live tag whose right edge is at x, with its pulsing dot.
void tvLive(int x, int y, float t, const std::string& msg);
