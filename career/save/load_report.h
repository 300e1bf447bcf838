// What a career load found, for the player's message (Career::load).
#pragma once

#include <cstdint>

// Why a save did not load.
enum class LoadFault : uint8_t {
    None,
    Absent,      // no file at the path
    Damaged,     // the file failed its checks: a damaged container, a raw save that does not read, not a save
    Newer,       // written by a newer version of the game
    TooOld,      // written by a version older than any this game reads
    NotAFile,    // a folder, or anything else than a file, stands at the path
    Unreadable,  // the file may not be read
};

struct LoadReport {
    LoadFault fault = LoadFault::None;  // why the save itself did not load; None when it did
    bool fromBackup = false;            // its backup ("<path>.bak") was loaded in its place
    // The file passed its checks but the load refused what it holds, and the
    // running career could not be brought back either (memory refused): the
    // game must start again from its main menu. The files are untouched.
    bool runningLost = false;
};
