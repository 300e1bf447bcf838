// The user's anthem files: music files the player chose to play instead of a
// nation's built-in anthem, listed in "hymnes.txt", one "CODE|path" a line.
// The table itself is the audio unit's (audioSetAnthemFile and its kin).
#pragma once

constexpr const char* ANTHEM_FILES_FILE = "hymnes.txt";

extern bool g_anLoaded;   // the file has been read in this run

// Registers the lines of "hymnes.txt" with the audio unit, on the first call
// of the run only, through the customisation lists' reader (media_files.h):
// a code, '|' and a path, split at the first '|' (an empty path removes the
// code's entry read so far); a line without a code is ignored.
void loadAnthemFiles();
// Rewrites the file from the audio unit's table; false when it could not be written.
[[nodiscard]] bool saveAnthemFiles();
