// The test scenes of the customisation screens: "walkmusic" opens the
// walk-out music list, "adsedit" the advertising editor on the row that
// VRLX_AE_ROW gives (0 without it). The broadcast scenes: "tvads" opens the
// advertising break of a televised friendly between France and Argentina,
// followed by the television introduction; with VRLX_AD = n its spots are n,
// n + 1 and n + 2 (of the eighteen built-in spots, wrapping). "tvopen" opens
// the television introduction of the same friendly, nobody at the controls,
// at the opening shot VRLX_TVPH gives (0 without it, 3 the booth).
#pragma once

#include <string>

void sceneWalkMusic(const std::string& name);
void sceneAdsEdit(const std::string& name);
void sceneTvAds(const std::string& name);
void sceneTvOpen(const std::string& name);

// The televised friendly the broadcast scenes share: France against Argentina
// set up with nobody at the controls, the anthems sung, on the first friendly
// channel.
void televisedNationsFriendly();
