// The customisation screens' test scenes (see media_scenes.h).
#include "app/media/media_scenes.h"

#include "app/matchday/broadcast.h"
#include "app/matchday/setup.h"
#include "app/matchday/tv_ads.h"
#include "app/media/ads_editor.h"
#include "app/media/tv_screens.h"
#include "app/media/walk_music.h"
#include "app/screens.h"
#include "app/shell.h"
#include "app/test_params.h"
#include "world/world.h"

// Each scene puts the global state of one screen into a known start and then selects that screen,
// directly through g_screen or by an opener. The two broadcast scenes first set up the same France
// against Argentina friendly.
void sceneWalkMusic(const std::string&) {
    g_wmLW = ListW{};
    g_wmName.clear();
    g_wmBrowse = false;
    g_screen = SCR_WALK_MUSIC;
}

void sceneAdsEdit(const std::string&) {
    g_aeLW = ListW{};
    g_aeLW.sel = paramInt(P_AE_ROW, 0);
    g_aeSel = -1;
    g_aeBrowse = -1;
    g_screen = SCR_ADS_EDIT;
}

void sceneTvAds(const std::string&) {
    startSetup(World::nationIndex("FRA"), World::nationIndex("ARG"), false, 0, 0);
    setFriendlyTv(0);
    openTvAds(0, SCR_TV_INTRO);
    if (!paramSet(P_AD)) return;
    const int n = paramInt(P_AD, 0);
    // Written after openTvAds so that these spots are the ones left in place. With n = 17 and
    // eighteen spots they are 17, 0 and 1.
    for (int i = 0; i < 3; ++i) g_adsSpots[i] = (n + i) % NUM_BUILTIN_ADS;
}

void televisedNationsFriendly() {
    startSetup(World::nationIndex("FRA"), World::nationIndex("ARG"), false, 0, 0);
    // Changed after startSetup, so these values have the last word.
    for (int& c : g_setup.control) c = -1;
    g_setup.televised = true;
    g_setup.anthems = true;
    setFriendlyTv(0);
}

void sceneTvOpen(const std::string&) {
    televisedNationsFriendly();
    g_tvIntroT = 0;
    g_tvIntroPhase = 0;
    g_tvIntroPt = 0;
    g_tvOpenT = 0;
    g_tvOpenPhase = paramInt(P_TVPH, 0);
    g_screen = SCR_TV_INTRO;
}
