// The advertising editor (screen 85): the player's images listed, added from
// the file browser or dropped on the window as stadium panels or television
// pages, switched between the two kinds or removed. Every change is written
// to "pubs.txt" at once and applied to the pitch boards.
#pragma once

#include <string>

#include "app/media/file_browser.h"
#include "app/widgets.h"

extern ListW g_aeLW;          // the list of the player's images
extern int g_aeSel;           // image whose menu is open, -1 none
extern int g_aeBrowse;        // what the file browser adds (0 a panel, 1 a TV page), -1 closed
extern ListW g_aeMenuLW;      // the image's menu
extern FileBrowser g_aeFiles; // the browser: its folder (kept for the run) and its list

// Writes g_customAds to "pubs.txt" and applies the panels to the boards; on
// failure shows "Impossible d'enregistrer pubs.txt" and answers false (the
// list keeps its change and the boards follow it).
bool saveCustomAds();
// The path's extension, in any case, is ".png", ".jpg", ".jpeg" or ".bmp".
bool isImageFile(const std::string& path);

// Screen 85.
void screenAdsEdit();
