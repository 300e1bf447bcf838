// Reading "pubs.txt", the stadium panels for the match view and the textures
// of the advert images.
#include "app/matchday/custom_ads.h"

#include <cstdio>
#include <fstream>

#include "editor/edit_lines.h"
#include "render/render.h"

std::vector<CustomAd> g_customAds;
bool g_adsLoaded = false;
std::map<std::string, Texture2D> g_adTex;

void loadCustomAds() {
    if (g_adsLoaded) return;
    g_adsLoaded = true;
    if (std::FILE* file = std::fopen(CUSTOM_ADS_FILE, "rb")) {
        std::string line;
        bool tooLong = false;
        int number = 0;
        while (readEditLine(file, CUSTOM_AD_LINE_MAX, line, tooLong)) {
            ++number;
            if (tooLong) {
                std::fprintf(stderr, "ADS: line %d longer than %d bytes, skipped [%s]\n", number, CUSTOM_AD_LINE_MAX,
                             CUSTOM_ADS_FILE);
                continue;
            }
            const size_t bar = line.find('|');
            if (bar == std::string::npos || bar + 1 >= line.size()) continue;
            g_customAds.push_back(CustomAd{line.compare(0, bar, "TV") == 0, line.substr(bar + 1)});
        }
        std::fclose(file);
    }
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
        Texture2D texture{};
        if (FileExists(path.c_str())) {
            texture = LoadTexture(path.c_str());
            if (texture.id != 0) SetTextureFilter(texture, TEXTURE_FILTER_POINT);
        }
        found = g_adTex.emplace(path, texture).first;
    }
    return found->second.id != 0 ? &found->second : nullptr;
}
