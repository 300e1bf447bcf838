// The short codes of two sides drawn as a pair (a scoreboard, a player's tag,
// a line of a draw). Two sides may share a code (two clubs of one town); the
// second one drawn then takes a code built from the word of its name that the
// other's name lacks, so that the pair can be told apart. Stored codes stay as
// they are.
#pragma once

#include <string>

// The code to draw for a side named `name` with the code `code`, drawn second
// beside a side with `otherCode` and `otherName`: its own code unless both
// codes are equal; then the code's first letter and the distinguishing word,
// its digits ("P16") or its first two letters ("PSA").
std::string pairedCode(const std::string& code, const std::string& name, const std::string& otherCode,
                       const std::string& otherName);

// The same for team indices of the world: the code of `team` drawn beside
// `other`; `second` is false for the side drawn first, which keeps its own.
std::string pairedTeamCode(int team, int other, bool second);
