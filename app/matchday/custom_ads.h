// The user's own advertising images, listed in "pubs.txt" by the advertising
// screen: full-screen television pages mixed into the advertising breaks,
// and stadium panels handed to the match view's boards.
//
// "pubs.txt" holds one advert a line: its kind, '|' and the image file's
// path. The kind "TV" is a television page; any other kind ("PANNEAU") a
// stadium panel.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/raylib/raylib.h"

struct CustomAd {
    bool tv = false;          // a television page; false: a stadium panel
    std::string image;        // path of the image file, as the file writes it
};

constexpr char CUSTOM_ADS_FILE[] = "pubs.txt";

extern std::vector<CustomAd> g_customAds;   // in file order
extern bool g_adsLoaded;                    // the file has been read in this run
// Textures of the advert images by path; a texture id of 0 marks a file that
// failed to load, which is not tried again.
extern std::map<std::string, Texture2D> g_adTex;

// Reads the file once per run into g_customAds (a missing file gives none;
// malformed and over-long lines are skipped, see app/media/media_files.h),
// then applyCustomAds.
void loadCustomAds();
// Hands the stadium panels' paths, in file order, to the match view's boards.
void applyCustomAds();
// The television pages' paths in file order, the file read first when needed.
std::vector<std::string> customTvAds();
// The texture of an image file, loaded on first use with nearest-pixel
// filtering; null when the file is missing or cannot be loaded.
const Texture2D* adTexture(const std::string& path);
