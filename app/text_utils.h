// Text services many screens share: wrapping a translated text to a width, an
// accent-insensitive sort key for French names, sorting teams by name, and the
// French name of a kit colour. Texts are UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int PALETTE_COUNT = 18;
extern const uint32_t PALETTE[PALETTE_COUNT];           // the named kit colours, 0xRRGGBB
extern const char* const PALETTE_NAMES[PALETTE_COUNT];  // their French names

// The translation of text cut into lines no wider than maxWidth pixels at that
// size: lines break between words (a word wider than the width stands alone),
// at each "\n", and blank lines are dropped; the first line is firstIndent
// pixels narrower.
std::vector<std::string> wrapTextSz(const std::string& text, int maxWidth, int size, int firstIndent = 0);
// The same, at most maxLines lines (one text without "\n"): the last line
// takes the rest of the sentence, cut with "..." where it is too long.
std::vector<std::string> wrapTextAtMost(const std::string& text, int maxWidth, int size, size_t maxLines);
// A text of several lines translated line by line, each line being a text of
// its own for the catalogue; every line ends with "\n".
std::string linesTranslated(const std::string& text);
// A count and its word in the current language: "1 but", "2 buts" in French,
// "0 goals", "1 goal" in English (the catalogue holds "{0:d} but" and
// "{0:d} buts"). The word's form follows i18n::plural.
std::string countText(long long n, const char* one, const char* many);
// A count of people (a crowd, a ground's places) with its digits in groups of
// three: "47 066" in French, with a no-break space so that no line or fitting
// parts the groups, and "47,066" in another language. Below 0 gives "0".
std::string groupedCount(long long n);
// A key that sorts French names without regard to accents or case: Latin-1
// letters lose their accents, ASCII is lower-cased, and other characters stand
// as one byte ('?' for three- and four-byte characters, one per byte).
std::string sortKey(const std::string& text);
// Sorts team indices by the sort keys of their names; equal keys keep their
// order. An index that is not a team sorts as an empty name.
void sortTeamsByName(std::vector<int>& teams);
// The palette entry nearest to rgb (smallest sum of squared differences of
// red, green and blue; the first on a tie).
int paletteIndex(uint32_t rgb);
// The French name of a palette colour (pure black counting as the palette's
// black); any other colour is named after the nearest entry, marked as near:
// "≈ Jaune".
std::string colorName(uint32_t rgb);
