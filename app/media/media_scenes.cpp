// The customisation screens' test scenes (see media_scenes.h).
#include "app/media/media_scenes.h"

#include "app/media/ads_editor.h"
#include "app/media/walk_music.h"
#include "app/screens.h"
#include "app/shell.h"
#include "app/test_params.h"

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
