// Player personalities: how a player's character changes numbers elsewhere in
// the game. Every multiplier is neutral outside a plain club career.
//
// Placeholders (the personality layer fills them in; until then they are
// neutral in every career, as they must be outside a plain club career):
//   personalityLearningMultiplier  always 1
//   personalitySalary              the wage unchanged
//   personalityTeamMultiplier      always 1
//   Career::personalityMatchEnd    does nothing
//   Career::personalityInitClub    does nothing
//   PersonalityState               holds nothing yet
#pragma once

// The personalities of the players (Career::personality).
struct PersonalityState {};

struct Career;
struct Competition;
struct MatchRes;
struct Player;

float personalityLearningMultiplier(const Career& career, const Player& player);   // factor on position learning
int personalitySalary(const Career& career, const Player& player, int club, int wage);  // wage demand, k EUR a year
// Factor on a team's strength in a simulated match from its first eleven's
// personalities; 1 when not applicable.
float personalityTeamMultiplier(Career& career, int team, const MatchRes& match, const Competition* competition);
