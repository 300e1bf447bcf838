// The player's sponsors: names with an optional logo image, in the file
// "sponsors.txt" (read and written through media_files.h), their logos for
// the club card, the hub and the stadium boards, and the sponsors editor
// (screen 46).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/widgets.h"
#include "platform/raylib/raylib.h"

struct SponsorDef {
    std::string name;    // never empty once read
    std::string image;   // path of the logo; may be empty
};

extern std::vector<SponsorDef> g_sponsors;   // in file order; equal names kept
extern bool g_sponsorsLoaded;                // the file has been read in this run
// Logo textures by image path; a texture id of 0 marks a file that failed,
// not tried again until its entry goes.
extern std::map<std::string, Texture2D> g_logoTex;

// Reads the file on the first call of the run only.
void loadSponsors();
// Rewrites the file (its header, then every sponsor); on failure shows
// "Impossible d'enregistrer sponsors.txt" and answers false (the list keeps
// its change).
bool saveSponsors();
// The image of the first sponsor of that exact name, "" when there is none.
// Stored by appInit as the renderer's g_sponsorImagePath.
std::string sponsorImagePath(const std::string& name);
// The logo of the first sponsor of that name with an image; null when none
// or when the image does not load. Valid while the cache entry lives.
const Texture2D* sponsorLogo(const std::string& name);
// Forgets the cached texture of a path (released), so that it is read again.
void forgetSponsorLogo(const std::string& path);
// Releases every cached logo (at shutdown).
void releaseSponsorLogos();
// Draws a texture scaled to fit the box, centred in it, at whole pixels.
void drawLogoFit(const Texture2D& tex, int x, int y, int w, int h);
// Where drawLogoFit places a texture of that size: x, y, width, height.
Rectangle logoFitRect(int texW, int texH, int x, int y, int w, int h);

// The editor's state, kept for the run.
extern int g_spEdit;      // the sponsor whose page is open; outside the list: the list
extern int g_spField;     // 0 the name, 1 the image path
extern bool g_spTyping;   // text entry in the active field
extern ListW g_spLW;      // the sponsor list

// Screen 46.
void screenSponsors();
