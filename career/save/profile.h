// The save profile: how many bytes each section of the last raw save took.
//
// The raw saver empties the profile when it starts and adds one line at the
// end of each section, in writing order, so that the lines add up to the
// whole raw save. While the environment variable VRLX_SAVE_PROFILE is set,
// the saver prints the report to the standard error stream after every raw
// save. Nothing of this changes the save itself.
#pragma once

#include <cstdio>
#include <vector>

struct SaveProf {
    const char* label;  // the section's name (a constant text)
    int bytes;          // bytes the section added to the raw save
    int count;          // elements of the section, 0 when it has none
};

extern std::vector<SaveProf> g_saveProf;  // the profile of the last raw save, in writing order

std::vector<SaveProf>& saveProfile();     // g_saveProf, for the raw saver to fill
// Adds the line of a section that ended at byte `position` of the raw save:
// its bytes are what came after the lines already there.
void saveProfileSection(const char* label, long position, int count);
bool saveProfileEnabled();                // VRLX_SAVE_PROFILE is set (to any value)
// Prints "SAVE PROFILE", the lines largest first (equal sizes in writing
// order) in MB with their count and average size, and the "RAW TOTAL".
void saveProfileReport(FILE* out);
