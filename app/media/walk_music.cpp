// Placeholder of the walk-out music table (see walk_music.h).
#include "app/media/walk_music.h"

std::map<std::string, std::string> g_walkFiles;

void loadWalkMusic() {}
