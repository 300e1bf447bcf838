// What the stadium screen's tabs share (see stadium_screen.h); used only by
// the screen's own files.
#pragma once

#include <string>

#include "club/stadium.h"
#include "platform/raylib/raylib.h"

extern const char* const STAND_NAMES[NUM_STANDS];  // "Tribune principale" ..

// Backgrounds of the rows and panels of the tabs.
inline constexpr Color STADIUM_ROW{44, 72, 124, 255};
inline constexpr Color STADIUM_ROW_SELECTED{90, 80, 30, 255};
inline constexpr Color GAUGE_BACK{0, 0, 0, 120};

// A toast of the screen, shown 2.5 seconds.
void stadiumToast(const std::string& text);

// Each tab draws its content, handles its input and draws its footer; `club`
// is the user's club, its stadium block initialised.
void stadiumStandsTab(int club);
void stadiumEquipmentTab(int club);
void stadiumWorksTab();
