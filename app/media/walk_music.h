// Walk-out music per competition: the player's table from the file
// "musiques_entree.txt" (a competition key, '|', a music file per line).
//
// Placeholder until the media screens' issue builds its reader:
//   loadWalkMusic   reads nothing; g_walkFiles stays empty, so no match
//                   plays walk-out music
#pragma once

#include <map>
#include <string>

// Competition key -> walk-out music file.
extern std::map<std::string, std::string> g_walkFiles;
// Fills g_walkFiles on its first call only; later calls do nothing.
void loadWalkMusic();
