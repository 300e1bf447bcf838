// Walk-out music per competition: the player's table from the file
// "musiques_entree.txt" (a competition key, '|', a music file per line, read
// and written through media_files.h), the names offered on the walk-out
// music screen and the screen itself (screen 83).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/media/file_browser.h"
#include "app/widgets.h"

// Competition key -> walk-out music file, ordered by the keys' bytes.
extern std::map<std::string, std::string> g_walkFiles;
extern bool g_walkLoaded;   // the file has been read in this run

// Fills g_walkFiles on its first call only; later calls do nothing.
void loadWalkMusic();
// Rewrites the file from g_walkFiles; on failure shows "Impossible
// d'enregistrer musiques_entree.txt" and answers false (the table keeps its
// change).
bool saveWalkMusic();
// The path ends in a music extension the player may choose: ".ogg", ".mp3",
// ".wav", ".flac", ".qoa", ".xm" or ".mod", in any case.
bool isMusicFile(const std::string& path);

// The competitions always offered.
extern const char* const CUPS[12];
// The names offered, in display order: the keys of g_walkFiles (key order),
// then in a running career its season's competitions, then CUPS, then the
// first three tiers of each base pyramid; each name once, empty names left
// out. Kept between calls and made again only when the table, the career's
// season or the base pyramids changed.
const std::vector<std::string>& walkCompetitions();

// The walk-out music screen's state, kept for the run.
extern std::string g_wmName;   // the competition whose page is open, "" the list
extern bool g_wmBrowse;        // the file browser is open over the page
extern ListW g_wmLW;           // the list of competitions
extern ListW g_wmMenuLW;       // the page's menu
extern FileBrowser g_wmFiles;  // the browser: its folder (kept for the run) and its list

// Screen 83 (walk_music_screen.cpp).
void screenWalkMusic();
