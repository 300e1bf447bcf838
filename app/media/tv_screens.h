// The television screens around a televised match: the advertising break
// (84), the television introduction (38) and the studio (44).
//
// Placeholders until the media screens are built: each shows a titled card
// and keeps the routing the rest of the match day relies on:
//   screenTvAds     shows g_adsCount spots of 4.2 s (skippable after 0.25 s),
//                   then opens g_adsNext
//   screenTvIntro   opens the tunnel (g_tunT 0), or the studio in phase 0
//                   when the set-up asks for the studio
//   screenStudio    phase 0 opens the tunnel; phases 1 and 2 return to the
//                   match, phase 2 through finishMatchToResult
#pragma once

#include "app/matchday/match_screen.h"   // g_studioPhase (0 before kick-off, 1 half time, 2 full time), g_studioT

extern float g_tvIntroT;       // seconds into the television introduction; its opener sets 0

constexpr float TV_AD_SECONDS = 4.2f;       // one advertising spot
constexpr float TV_AD_SKIP_AFTER = 0.25f;   // a spot can be skipped after this
constexpr float TV_CARD_SECONDS = 3.0f;     // the introduction's and the studio's cards

void screenTvAds();                 // screen 84, on the frame time
void screenTvAdsStep(float dt);     // one frame of screen 84 of dt seconds
void screenTvIntro(float dt);
void screenStudio(float dt);
