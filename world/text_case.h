// Texts compared without letter case: names typed by hand or taken from two
// tables ("Grand Stade" and "Grand stade", "Coupe du Monde" and "Coupe du
// monde") name the same thing.
#pragma once

#include <string>
#include <string_view>

// The text with its capitals in lower case: ASCII letters and the accented
// capitals of Latin-1 written in UTF-8 ("É" gives "é"); every other byte kept.
std::string lowerCase(std::string_view text);
// The two texts are equal, letter case aside.
bool sameIgnoringCase(std::string_view a, std::string_view b);
// `piece` occurs in `text`, letter case aside.
bool containsIgnoringCase(std::string_view text, std::string_view piece);
