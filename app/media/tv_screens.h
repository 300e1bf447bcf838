// The television screens around a televised match: the advertising break
// (84), the television introduction (38) and the studio (44).
#pragma once

#include <string>
#include <vector>

#include "app/matchday/broadcast.h"
#include "app/matchday/match_screen.h"   // g_studioPhase (0 before kick-off, 1 half time, 2 full time), g_studioT
#include "platform/raylib/raylib.h"

struct Match;
struct MatchSetup;

constexpr float TV_AD_SECONDS = 4.2f;       // one advertising spot
constexpr float TV_AD_SKIP_AFTER = 0.25f;   // a spot can be skipped after this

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

// ---------------------------------------------------------------------------
// The television introduction, screen 38: the opening's three shots (3.0,
// 4.8 and 4.0 s; confirm or a click moves to the next, Enter or back skips to
// the booth), the booth page (moves on after 6.5 s or on confirm, Enter or a
// click) and the compositions page (waits for confirm, Enter or a click:
// the studio when the set-up asks for it, else the tunnel or the kick-off).
// Back on either page returns to the set-up; every way out of the pages
// starts the next visit with the opening. The state is kept across visits.
// ---------------------------------------------------------------------------
extern float g_tvIntroT;       // running time of the screen, seconds; drives the speaking turns
extern int g_tvIntroPhase;     // 0 the booth page, 1 the compositions page
extern float g_tvIntroPt;      // seconds on the current page
extern int g_tvOpenPhase;      // opening shot 0..2; 3 once the opening is over
extern float g_tvOpenT;        // seconds into the current shot

void screenTvIntro(float dt);

// The booth's line of speaker 0 (the welcome) or 1 (the crowd and its mood).
std::string tvBoothLine(int speaker, const MatchSetup& s);
// "calme" below 45, "chaleureuse" up to 69, "électrique" from 70.
const char* atmosphereWord(int level);
// A team bar's line: its level, its form when it has one, its rating.
std::string tvTeamFacts(int team);
// The line under the team bars: stadium, kick-off, weather, the first leg.
std::string tvInfoLine(const MatchSetup& s);
// "Arbitre : " and the referee's name, none for a row outside the table.
std::string tvRefereeLine(const MatchSetup& s);

// A televised cup match, neither a drill nor a shoot-out only, walks out
// through the tunnel; every other match kicks off at once.
bool tvWalkOut(const MatchSetup& s);
// The tunnel (its timer at 0) when tvWalkOut says so, else the kick-off.
void tvLeaveForKickOff();

// ---------------------------------------------------------------------------
// The studio, screen 44, in g_studioPhase: the first voice, the presenter
// and the second voice talk in turn, 1.1 s each, while the phase's script
// shows one more line every 1.1 s. Confirm, Enter or a click shows the whole
// script, then leaves: before the match to the tunnel or the kick-off, at
// half time back to the match, after it to the result. Without a running
// match the half-time and full-time pages go back where the match came from.
// ---------------------------------------------------------------------------
void screenStudio(float dt);

// What the studio quotes of the two teams.
struct StudioFacts {
    std::string homeForm, awayForm;   // formOf, "" outside a career
    std::string homeStar, awayStar;   // starOf
};
// The script of a phase: before the match from the set-up, the broadcast and
// the facts; at half time and after the match from the running match too
// (empty without one).
std::vector<std::string> studioScript(int phase, const MatchSetup& setup, const TvInfo& tv, const StudioFacts& facts,
                                      const Match* match);
// "Présentateur" for the men among the presenters (rows 2, 5, 7, 9), else
// "Présentatrice"; the row is clamped to the table.
const char* presenterRole(int row);
