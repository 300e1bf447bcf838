// Test scenes of the club screens: the club menu, the finance screen and the
// referees list, each on a club career of a named club, some with the user's
// fixtures simulated or the next one pending.
#include <string>

#include "app/career_screens/hub.h"
#include "app/openers.h"
#include "app/shell.h"
#include "app/test_blocks.h"
#include "app/test_scenes.h"
#include "career/career.h"

// Paris: the club menu, the staff, the reserves and the referees with the
// next fixture pending, the finance screen of a new career.
void sceneClubParis(const std::string& name) {
    clubCareer("Paris Saint-Germain");
    if (name == "finance2") {
        g_screen = SCR_FINANCE;
        return;
    }
    pendNextFixture();
    g_screen = name == "referees" ? SCR_REFEREES
             : name == "staff"  ? SCR_STAFF
             : name == "reserves" ? SCR_RESERVES
                                  : SCR_CLUB_MENU;
}

// Rennes: the club menu with three offers received, the hub to advance.
void sceneClubRennes(const std::string&) {
    clubCareer("Stade Rennais FC");
    g_needAdvance = true;
    g_career.genOffers(3);
    g_screen = SCR_CLUB_MENU;
}

// Brest: the reserves screen, the hub to advance.
void sceneClubBrest(const std::string&) {
    clubCareer("Stade Brestois 29");
    g_needAdvance = true;
    g_screen = SCR_RESERVES;
}

// Laval: the finance screen after up to fourteen of the user's fixtures.
void sceneClubLaval(const std::string&) {
    clubCareer("Stade Lavallois");
    simulateUserFixtures(14);
    g_needAdvance = true;
    openHub();
    g_screen = SCR_FINANCE;
}
