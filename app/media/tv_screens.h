// The television screens around a televised match: the advertising break
// (84), the television introduction (38) and the studio (44).
//
// Placeholders until the media screens are built: the introduction and the
// studio show a titled card and keep the routing the rest of the match day
// relies on:
//   screenTvIntro   opens the tunnel (g_tunT 0), or the studio in phase 0
//                   when the set-up asks for the studio
//   screenStudio    phase 0 opens the tunnel; phases 1 and 2 return to the
//                   match, phase 2 through finishMatchToResult
#pragma once

#include <string>

#include "app/matchday/match_screen.h"   // g_studioPhase (0 before kick-off, 1 half time, 2 full time), g_studioT
#include "platform/raylib/raylib.h"

extern float g_tvIntroT;       // seconds into the television introduction; its opener sets 0

constexpr float TV_AD_SECONDS = 4.2f;       // one advertising spot
constexpr float TV_AD_SKIP_AFTER = 0.25f;   // a spot can be skipped after this
constexpr float TV_CARD_SECONDS = 3.0f;     // the introduction's and the studio's cards

// The advertising break, screen 84: the spots of g_adsSpots (app/matchday/
// tv_ads.h), 4.2 s each, under the advert tag, the channel, the countdown of
// the whole break and the spot's progress. Confirm after 0.25 s shows the
// next spot, back or Enter after 0.25 s ends the break; a left click after
// 0.25 s counts as confirm. The stadium stays silent throughout. The break
// ends into g_adsNext, with the television theme when that is screen 38.
void screenTvAds();                 // screen 84, on the frame time
void screenTvAdsStep(float dt);     // one frame of screen 84 of dt seconds
// Spot `spot` at t seconds into it over the whole canvas: 0..16 the brands'
// adverts, 17 and any other number below NUM_BUILTIN_ADS the channel's own
// promotion, NUM_BUILTIN_ADS + k the k-th TV page of customTvAds() (black
// when its image is missing). A function of spot and t only.
void drawAdSpot(int spot, float t);
// The banner every drawn advert ends with: the brand growing in over a third
// of a second with a sheen crossing it, the slogan fading in after 0.8 s, and
// the top and bottom vignette.
void adSlogan(const std::string& brand, const std::string& slogan, Color brandColour, Color sloganColour, float t);

void screenTvIntro(float dt);
void screenStudio(float dt);
