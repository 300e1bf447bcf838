// The sponsors' list, its file and the logos (see sponsors.h).
#include "app/media/sponsors.h"

#include "app/editors/editor_forms.h"
#include "app/media/media_files.h"

// Holds the sponsor list in memory and a cache of logo textures keyed by image path. Lookups by
// name load the list themselves, so callers need no prior call, and a logo is read from disk the
// first time it is asked for.
std::vector<SponsorDef> g_sponsors;
bool g_sponsorsLoaded = false;
std::map<std::string, Texture2D> g_logoTex;

void loadSponsors() {
    if (g_sponsorsLoaded) return;
    // Set before reading, so an empty or failed read is not repeated and a later call can't append
    // the entries twice.
    g_sponsorsLoaded = true;
    for (const MediaPair& e : loadMediaList(MediaList::Sponsors)) g_sponsors.push_back(SponsorDef{e.key, e.path});
}

bool saveSponsors() {
    std::vector<MediaPair> entries;
    for (const SponsorDef& s : g_sponsors) entries.push_back(MediaPair{s.name, s.image});
    if (saveMediaList(MediaList::Sponsors, entries)) return true;
    saveFailedToast(mediaListFile(MediaList::Sponsors).name);
    return false;
}

std::string sponsorImagePath(const std::string& name) {
    loadSponsors();
    for (const SponsorDef& s : g_sponsors)
        if (s.name == name) return s.image;
    return "";
}

const Texture2D* sponsorLogo(const std::string& name) {
    loadSponsors();
    const SponsorDef* found = nullptr;
    for (const SponsorDef& s : g_sponsors)
        if (s.name == name && !s.image.empty()) {
            found = &s;
            break;
        }
    if (!found) return nullptr;
    auto at = g_logoTex.find(found->image);
    if (at == g_logoTex.end()) {
        Texture2D tex{};
        if (FileExists(found->image.c_str())) {
            Image image = LoadImage(found->image.c_str());
            if (image.data) tex = LoadTextureFromImage(image);
            UnloadImage(image);
        }
        // Failures are stored too, which spares a disk access on each frame. Map entries don't
        // move on insertion, so pointers handed out earlier stay valid.
        at = g_logoTex.emplace(found->image, tex).first;
    }
    return at->second.id != 0 ? &at->second : nullptr;
}

void forgetSponsorLogo(const std::string& path) {
    auto at = g_logoTex.find(path);
    if (at == g_logoTex.end()) return;
    if (at->second.id != 0) UnloadTexture(at->second);
    g_logoTex.erase(at);
}

// Must run before the window closes, since unloading a texture needs the graphics context.
void releaseSponsorLogos() {
    for (auto& entry : g_logoTex)
        if (entry.second.id != 0) UnloadTexture(entry.second);
    g_logoTex.clear();
}

Rectangle logoFitRect(int texW, int texH, int x, int y, int w, int h) {
    if (texW <= 0 || texH <= 0) return Rectangle{(float)x, (float)y, 0, 0};
    // The smaller ratio keeps the proportions, and small images are enlarged. A 400x100 logo in a
    // 200x100 box gets 0.5, so 200x50, placed 25 pixels down.
    const float s = std::min((float)w / texW, (float)h / texH);
    const int dw = (int)(texW * s), dh = (int)(texH * s);
    return Rectangle{(float)(x + (w - dw) / 2), (float)(y + (h - dh) / 2), (float)dw, (float)dh};
}

void drawLogoFit(const Texture2D& tex, int x, int y, int w, int h) {
    const Rectangle to = logoFitRect(tex.width, tex.height, x, y, w, h);
    DrawTexturePro(tex, Rectangle{0, 0, (float)tex.width, (float)tex.height}, to, Vector2{0, 0}, 0, WHITE);
}
