// Environment variables, the portable way: "NAME=value" strings as the game
// writes them, set with the C library of this system; and the checked reading
// of whole numbers that the VRLX_ variables and the user's text files share.
#pragma once

#include <string_view>

// Sets or replaces a variable from "NAME=value"; false when the text has no '='
// or an empty name.
bool putEnv(const char* assignment);

// Reads a decimal int: optional spaces, an optional sign, digits, optional
// trailing spaces, nothing else; false (and `out` unchanged) for anything else
// or a value outside int.
bool parseInt(std::string_view text, int& out);
