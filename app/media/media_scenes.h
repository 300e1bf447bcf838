// The test scenes of the customisation screens: "walkmusic" opens the
// walk-out music list, "adsedit" the advertising editor on the row that
// VRLX_AE_ROW gives (0 without it). The broadcast scenes: "tvads" opens the
// advertising break of a televised friendly between France and Argentina,
// followed by the television introduction; with VRLX_AD = n its spots are n,
// n + 1 and n + 2 (of the eighteen built-in spots, wrapping).
#pragma once

#include <string>

void sceneWalkMusic(const std::string& name);
void sceneAdsEdit(const std::string& name);
void sceneTvAds(const std::string& name);
