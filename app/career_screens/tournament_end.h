// The tournament end of a national-team or custom-competition career, drawn
// by the season-end page (season_end.h): the winner, how far each of the
// player's sides went and, for a national coach, the federation's objective,
// the result and the change to the next campaign, or the offers of other
// national teams after a dismissal (shown by the coach job screen, 60).
#pragma once

#include <string>
#include <vector>

#include "app/widgets.h"
#include "world/rng.h"

// What the coach job screen shows: the verdict's messages, the nations that
// offer the coach a job and that screen's list.
extern std::vector<std::string> g_coachMsgs;
extern std::vector<int> g_coachOffers;
extern ListW g_coachJobLW;

// The coach career's services the page calls, replaceable for tests.
struct CoachCampaignHooks {
    int (*result)();                                      // Career::coachResult
    std::string (*objectiveText)();                       // Career::coachObjectiveText
    void (*endCampaign)(std::vector<std::string>& msgs);  // Career::endCoachCampaign
    void (*startCampaign)();                              // Career::startCoachCampaign
};
extern CoachCampaignHooks g_coachCampaign;
extern const CoachCampaignHooks COACH_CAMPAIGN;   // the career's own

// The status of a player's side in the tournament: "non qualifié", "phase de
// groupes", the name of the last stage it played (a group round or a knock-out
// round), "VAINQUEUR !"; in a custom league its place ("CHAMPION !", "3e
// place", "-").
std::string tournamentStatus(int tournament, int side);

// The national teams that offer a dismissed coach a job: eligible nations
// other than his, European ones only for a U19 or U17 coach, weaker than his
// by more than 2, closest first to 8 below his strength with a random part
// drawn from `rng` (one draw per candidate, in nation order); equal scores
// by nation; at most five.
std::vector<int> coachOffers(int nation, int category, Rng& rng);
