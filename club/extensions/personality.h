// Player personalities: how a player's character changes numbers elsewhere in
// the game. Every multiplier is neutral outside a plain club career.
//
// Placeholders (the personality layer fills them in; until then they are
// neutral in every career, as they must be outside a plain club career):
//   personalityLearningMultiplier  always 1
//   personalitySalary              the wage unchanged
#pragma once

struct Career;
struct Player;

float personalityLearningMultiplier(const Career& career, const Player& player);   // factor on position learning
int personalitySalary(const Career& career, const Player& player, int club, int wage);  // wage demand, k EUR a year
