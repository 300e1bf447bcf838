// Supporters of every club: their mood, displays and reactions to results.
//
// Placeholders (the supporters layer fills them in; until then they do
// nothing, as outside a plain club career):
//   SupporterState                   holds nothing yet
//   Career::supportersPrepareMatch   does nothing
//   Career::supportersOnMatchEnd     does nothing
//   Career::supportersStartSeason    does nothing
//   Career::supportersInit           does nothing
//   Career::supportersOnSeasonEnd    does nothing
//   Career::supportersOnTransfer     does nothing
//   Career::supportersPendingEvent   -1: no celebration is ever due
//   Career::supportersEnabled        false: the stadium books its gates alone
//   Career::supportersBookGate       true (every gate is booked once by its caller)
//   Career::supportersOnStadiumChange, Career::supportersOnTicketPriceChange,
//   Career::supportersOnManagerChange  do nothing
//   supporterPlayerMultiplier        always 1
//   supporterPenaltyPressure         always 0
//   supportersLiveChant              always 0 (singing)
//   supportersApplySetup             sets personality and bigMatch false and the
//                                    match key; the crowd stays as prepared
// The Career members are declared in career/career.h.
#pragma once

struct Career;
struct MatchSetup;

// The supporters of every club (Career::supporters).
struct SupporterState {};

// Factor on the match ratings of a young player (21 or under) under the home
// crowd's pressure; 1 otherwise, in a drill and on neutral ground.
// Pseudo-kilometres between two clubs (below 30: a derby); 900 for an
// invalid index, 0 for one club.
int supporterDistance(int a, int b);
float supporterPlayerMultiplier(const MatchSetup& setup, int side, int age);
// Crowd pressure 0..1 on a penalty taker of the side.
float supporterPenaltyPressure(const MatchSetup& setup, int side);
// Name of a chant 0..6 ("CHANTS" .. "CONTESTATION"); other values are clamped.
const char* supporterChantName(int chant);
// The atmosphere word of a level 0..100: "CALME" below 20 up to "BOUILLANTE"
// from 80; "HOSTILE" whenever hostility is above 1.
const char* supporterAtmosphereName(int level, int hostility);
// What the home crowd chants at that minute: 0 singing, 1 loud singing, 2
// encouragement, 3 tense silence, 4 whistles, 5 celebration, 6 protest.
int supportersLiveChant(const MatchSetup& setup, int homeGoals, int awayGoals, float minute);
// The supporters' part of a match preparation (career: the running career, or
// null outside one): whether personalities play a part, whether the fixture is
// a big match, the match key (competition x 100000 + match) and, for a real
// match, the crowd, its mood and its influence.
void supportersApplySetup(const Career* career, MatchSetup& setup, int competition, int match);
