// Player personalities: how a player's character changes numbers elsewhere in
// the game. Every multiplier is neutral outside a plain club career.
//
// Placeholders (the personality layer fills them in; until then they are
// neutral in every career, as they must be outside a plain club career):
//   personalityLearningMultiplier  always 1
//   personalitySalary              the wage unchanged
//   personalityTeamMultiplier      always 1
//   personalityMatchMultiplier     always 1
//   personalityTraits              every trait 50
//   personalityStressMultiplier    always 1
//   personalityFoulMultiplier      always 1
//   Career::personalityEnabled     false
//   Career::personalityDecision    does nothing
//   Career::personalityContract    accepts every contract
//   Career::personalityMatchEnd    does nothing
//   Career::personalityInitClub    does nothing
//   Career::personalitySeasonEnd   does nothing
//   Career::personalityRetire      does nothing
//   Career::personalityTransfer    does nothing
//   Career::personalityMonth       does nothing
//   personalityTrainingMultiplier  always 1
//   personalityAnnualGain          the change unchanged
//   PersonalityState               holds nothing yet
//   personalityLegendBonus         always 0
#pragma once

#include <cstdint>

// The personalities of the players (Career::personality).
struct PersonalityState {};

struct Career;
struct Competition;
struct MatchRes;
struct Player;

// A player's ten personality traits, each 0..100 (the order is the save's).
struct PlayerPersonality {
    int32_t ambition = 50;
    int32_t professionalism = 50;
    int32_t loyalty = 50;
    int32_t aggression = 50;
    int32_t leadership = 50;
    int32_t composure = 50;
    int32_t consistency = 50;
    int32_t bigMatches = 50;
    int32_t sensitivity = 50;
    int32_t adaptability = 50;
};

float personalityLearningMultiplier(const Career& career, const Player& player);   // factor on position learning
float personalityTrainingMultiplier(const Career& career, const Player& player);   // factor on training gains, 0.6..1.45
int personalitySalary(const Career& career, const Player& player, int club, int wage);  // wage demand, k EUR a year
// Factor on a team's strength in a simulated match from its first eleven's
// personalities; 1 when not applicable.
float personalityTeamMultiplier(Career& career, int team, const MatchRes& match, const Competition* competition);
// A player's form factor for one played match (0.955..1.04); 1 outside a plain
// club career, for an invalid team, a team that is not a club or a reserve side.
float personalityMatchMultiplier(Career& career, const Player& player, int teamIndex, int matchKey, bool bigMatch,
                                 float crowdPressure);
// The player's traits: the stored ones, else his deterministic default.
PlayerPersonality personalityTraits(const Career& career, const Player& player);
float personalityStressMultiplier(const PlayerPersonality& traits);   // near 1: how pressure tells on him
float personalityFoulMultiplier(const PlayerPersonality& traits);     // near 1: how readily he fouls
// The yearly rating change of an ageing player after his personality (never
// above his potential); `change` unchanged outside a plain club career.
int personalityAnnualGain(const Career& career, const Player& player, int change);

// The legend points a player's bond with a club adds to his museum score, 0..250.
int personalityLegendBonus(const Career& career, int playerId, int club);
