// The anthem editor (screen 70): the nations listed with their anthems, each
// nation's page to listen to it and to choose a music file that replaces the
// built-in anthem (from the file browser or dropped on the window), or to go
// back to the built-in one. Every change is written to "hymnes.txt" at once.
#pragma once

#include <vector>

#include "app/media/file_browser.h"
#include "app/widgets.h"

extern int g_anSel;          // row of NATIONS whose page is open, -1 the list
extern bool g_anBrowse;      // the file browser is open over the page
extern ListW g_anLW;         // the nation list, and the page's menu
extern FileBrowser g_anFiles;  // the browser: its folder (kept for the run) and its list

// The nations listed: those nationEligible takes, ordered by their national
// team's name byte by byte (a name starting with "É" after the plain letters).
std::vector<int> anthemNations();
// How many of them play a real score rather than one of the six generic anthems.
int realAnthemCount(const std::vector<int>& nations);

// The list, from its top.
void openAnthems();
void screenAnthems();
