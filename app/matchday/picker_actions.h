// What the picker does with the player's choices: Back, the activation of a
// row by its type and mode, and the starts behind the validate row.
// Refusals are toasts of 2.5 s that leave the state as it was.
#pragma once

#include <string>
#include <vector>

#include "app/matchday/picker_levels.h"

// Back: one level up, or at the root the screen the picker came from.
void pickBack();
// Activates row `item` of the level shown: opens its child level, or acts on
// a team, the validate row, the club creation or the coach category.
void pickActivate(const Item& item);

// The club a player-life career starts at when team `team` is picked: a
// woman player takes a men's club's women's section; -1 with the French
// refusal when the pick does not suit the player.
int lifePickTeam(int team, bool woman, std::string& refusal);
// The European-cups career in the new (league-phase) format or the 2003
// format, with those clubs; the hub follows.
void startEuroFormat(bool newFormat, const std::vector<int>& clubs);
// The question the validate row of a European-cups choice asks.
extern const char* const EURO_FORMAT_QUESTION;
