// Reading "pubs.txt" through the customisation lists' reader, the stadium
// panels for the match view and the textures of the advert images.
#include "app/matchday/custom_ads.h"

#include "app/media/media_files.h"
#include "render/render.h"

std::vector<CustomAd> g_customAds;
bool g_adsLoaded = false;
std::map<std::string, Texture2D> g_adTex;

void loadCustomAds() {
    if (g_adsLoaded) return;
    // Set before reading, so a missing or empty list is not read again on later calls.
    g_adsLoaded = true;
    for (const MediaPair& e : loadMediaList(MediaList::Ads)) g_customAds.push_back(CustomAd{e.key == "TV", e.path});
    applyCustomAds();
}

void applyCustomAds() {
    std::vector<std::string> panels;
    for (const CustomAd& ad : g_customAds)
        if (!ad.tv) panels.push_back(ad.image);
    setCustomBoardAds(panels);
}

std::vector<std::string> customTvAds() {
    loadCustomAds();
    std::vector<std::string> pages;
    for (const CustomAd& ad : g_customAds)
        if (ad.tv) pages.push_back(ad.image);
    return pages;
}

const Texture2D* adTexture(const std::string& path) {
    auto found = g_adTex.find(path);
    if (found == g_adTex.end()) {
        // The zeroed texture has id 0, and it is stored even when loading fails; later calls then
        // find the entry and skip the disk.
        Texture2D texture{};
        if (FileExists(path.c_str())) {
            texture = LoadTexture(path.c_str());
            if (texture.id != 0) SetTextureFilter(texture, TEXTURE_FILTER_POINT);
        }
        found = g_adTex.emplace(path, texture).first;
    }
    // Map entries don't move when others are added, so the pointer stays valid until its own entry
    // is erased. LoadTexture needs the window to be open already.
    return found->second.id != 0 ? &found->second : nullptr;
}
