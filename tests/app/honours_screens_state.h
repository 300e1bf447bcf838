// The state the coefficients, honours and archive screens keep between
// visits, put back as at start-up after a test.
#pragma once

#include "app/career_screens/coeff_screens.h"
#include "app/career_screens/history_screens.h"
#include "app/career_screens/hub.h"

inline void resetCoeffScreen() {
    g_coeffTab = 0;
    g_coeffLW = g_coeffClubLW = g_esLW = ListW{};
    g_esMode = 0;
    g_esOpen = -1;
}

inline void resetHonoursScreens() {
    g_histTab = 0;
    g_histLW = ListW{};
    g_histFamily = 0;
    g_caSel = -1;
    g_caMode = 0;
    g_caLW = g_caLW2 = ListW{};
}
