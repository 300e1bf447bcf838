// Text helpers of the media screens for texts translated already.
#pragma once

#include <string>
#include <vector>

// The text, translated already, cut between words into lines no wider than
// width pixels at that size (a word wider than the width stands alone).
std::vector<std::string> wrapVerbatim(const std::string& text, int width, int size);
