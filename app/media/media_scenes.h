// The test scenes of the customisation screens: "walkmusic" opens the
// walk-out music list, "adsedit" the advertising editor on the row that
// VRLX_AE_ROW gives (0 without it).
#pragma once

#include <string>

void sceneWalkMusic(const std::string& name);
void sceneAdsEdit(const std::string& name);
