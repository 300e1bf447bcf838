// Environment variables, the portable way: "NAME=value" strings as the game
// writes them, set with the C library of this system.
#pragma once

// Sets or replaces a variable from "NAME=value"; false when the text has no '='
// or an empty name.
bool putEnv(const char* assignment);
