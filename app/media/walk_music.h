// Walk-out music per competition: the player's table from the file
// "musiques_entree.txt" (a competition key, '|', a music file per line).
//
// Placeholder until the media screens' issue builds its reader:
//   loadWalkMusic   reads nothing; g_walkFiles stays empty, so no match
//                   plays walk-out music
#pragma once

#include <map>
#include <string>

#include "app/widgets.h"

// Competition key -> walk-out music file.
extern std::map<std::string, std::string> g_walkFiles;
// Fills g_walkFiles on its first call only; later calls do nothing.
void loadWalkMusic();
// The path ends in a music extension the player may choose: ".ogg", ".mp3",
// ".wav", ".flac", ".qoa", ".xm" or ".mod", in any case.
bool isMusicFile(const std::string& path);

// The walk-out music screen (screen 83): what the editor menu resets when it
// opens it. The screen comes with the media screens' issue.
extern ListW g_wmLW;          // the list of competitions
extern std::string g_wmName;  // the competition whose page is open, "" the list
