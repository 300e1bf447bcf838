// The user's anthem files: music files the player chose to play instead of a
// nation's built-in anthem, listed in "hymnes.txt".
#pragma once

// Registers the files of "hymnes.txt" with the audio unit.
void loadAnthemFiles();
