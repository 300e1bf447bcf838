// The state of the player-life and sporting-director screens as a fresh run
// has it, for the tests that drive them.
#pragma once

#include "app/career_screens/sporting_hub.h"
#include "app/mode_screens/life_new.h"
#include "app/mode_screens/life_screen.h"
#include "app/mode_screens/sporting_new.h"
#include "app/shell.h"
#include "career/career.h"
#include "club/extensions/sporting.h"

// The private life's tabs, its betting list and the life form's rows.
inline void resetLifeScreens() {
    g_lifeTab = 0;
    g_lifeTyping = false;
    g_lifeLW = ListW{};
    g_betLW = ListW{};
    g_betSel = g_betPick = 0;
    g_betStake = 50;
}

// The sporting director's creation form, nothing typed or picked.
inline void resetSportingNew() {
    g_sdTyping = -1;
    g_textMode = false;
    g_sdPicking = false;
    g_sdNewRows = ListW{};
}

// No sporting-director career, its hub on the dashboard with the column
// holding the keys.
inline void resetSportingHub() {
    g_career.sporting = SportingCareer{};
    g_sdPage = 0;
    g_sdNav = g_sdRows = g_sdText = ListW{};
    g_sdPageKeys = false;
}
