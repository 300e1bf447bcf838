// Command-line options, handled before anything else starts.
#pragma once

struct CommandLine {
    int saveProfile = 0;          // occurrences of "--save-profile" after the program name
    bool validateFrance = false;  // "--validate-france" as the first argument
};

// Reads the options without acting on them.
CommandLine parseCommandLine(int argc, char** argv);

// Acts on "--save-profile": sets VRLX_SAVE_PROFILE=1 and appends standard
// error to "save_profile.txt" in the launch directory.
void applySaveProfile();

// Runs the French pyramid check and returns the process exit code:
// 0 no problem, 1 problems, 2 no French senior pyramid.
int runValidateFrance();
