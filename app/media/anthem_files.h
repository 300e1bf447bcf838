// The user's anthem files: music files the player chose to play instead of a
// nation's built-in anthem, listed in "hymnes.txt", one "CODE|path" a line.
// The table itself is the audio unit's (audioSetAnthemFile and its kin).
#pragma once

constexpr const char* ANTHEM_FILES_FILE = "hymnes.txt";
constexpr int ANTHEM_LINE_MAX = 1199;   // bytes of a line, line end aside

extern bool g_anLoaded;   // the file has been read in this run

// Registers the lines of "hymnes.txt" with the audio unit, on the first call
// of the run only. A line is a code, '|' and a path, split at the first '|'
// (the path may be empty: the code's entry read so far goes); a line without
// a code, or longer than ANTHEM_LINE_MAX bytes, is skipped with a log line.
void loadAnthemFiles();
// Rewrites the file from the audio unit's table; false when it could not be written.
[[nodiscard]] bool saveAnthemFiles();
