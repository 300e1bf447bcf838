// Command-line options, handled before anything else starts.
#pragma once

#include <cstdio>
#include <vector>

struct Pyramid;

struct CommandLine {
    int saveProfile = 0;          // occurrences of "--save-profile" after the program name
    bool validateFrance = false;  // "--validate-france" as the first argument
};

// Reads the options without acting on them.
CommandLine parseCommandLine(int argc, char** argv);

// Acts on "--save-profile": sets VRLX_SAVE_PROFILE=1 and appends standard
// error to "save_profile.txt" in the launch directory.
void applySaveProfile();

// Builds the world, runs the French pyramid check and returns the process exit
// code: 0 no problem, 1 problems, 2 no French senior pyramid.
int runValidateFrance();
// The check on the first pyramid keyed "FRA" with no region: prints each problem
// as "ERROR <text>", then "PASS" or "FAIL" with the official table's team count;
// returns 0, 1, or 2 (printing nothing) when there is no such pyramid.
int reportFrenchPyramid(const std::vector<Pyramid>& pyramids, std::FILE* out);
