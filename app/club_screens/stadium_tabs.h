// What the stadium screen's tabs share (see stadium_screen.h); used only by
// the screen's own files.
#pragma once

#include <cstdint>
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
// A section heading in gold at (14, y) and its rule on the right up to x 626.
void stadiumSection(const std::string& text, int y);
// The toast of an operation: `success` when it went through, else its refusal.
void operationToast(bool ok, const char* success, const std::string& err);

// Each tab draws its content, handles its input and draws its footer; `club`
// is the user's club, its stadium block initialised.
void stadiumStandsTab(int club);
void stadiumEquipmentTab(int club);
void stadiumWorksTab();
void stadiumShopTab(int club);
// The online shop's development confirmed, at `cost` euros: refused with
// "Budget insuffisant" when the cash would fall below 0.
void developOnlineShop(int club, int64_t cost);
void stadiumSponsorsTab(int club);
// The shirt sponsor offered to the club for a contract of `seasons` (1..4):
// the same all season, another one the next year.
struct ShirtOffer {
    const char* name;
    int64_t perSeason;  // k EUR
};
ShirtOffer shirtSponsorOffer(int club, int seasons);
bool professionalSponsor(const std::string& name);  // one of the sponsors professional clubs draw
// Stores a naming name, cut to 31 bytes at a character boundary.
void setNamingName(StadiumInfo& info, const std::string& name);
void stadiumTurfTab(int club);
int turfGaugeFill(int quality);           // opaque columns of the 592-column gauge
const char* turfEffectText(int quality);  // what the pitch does to the ball
int turfButtonsTop(int quality);          // y of the turf buttons, below the wrapped texts
void stadiumLandTab(int club);
