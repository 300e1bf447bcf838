// The computer sporting director's test scenes (see test_scenes.h): a club
// career of the first French top club (of the first Départemental 1 club for
// "director-amateur"; the first club when the tier has none), a target search
// at week 0.7, and the director screen, the club menu or the staff screen;
// "director-negotiation" opens a file for the first target, waiting for the
// coach.
#include <string>

#include "app/career_screens/hub.h"
#include "app/club_screens/staff_screen.h"
#include "app/mode_screens/director_screen.h"
#include "app/openers.h"
#include "app/screens.h"
#include "app/shell.h"
#include "app/test_blocks.h"
#include "app/test_params.h"
#include "app/test_scenes.h"
#include "career/career.h"
#include "club/extensions/director.h"
#include "club/extensions/director_files.h"
#include "world/pyramid.h"
#include "world/world.h"

namespace {

constexpr int NEGOTIATION = 2;
constexpr int AWAITING_COACH = 3;  // "Validation humaine"
constexpr int DIRECTOR_ROLE = 7;

int sceneClub(bool amateur) {
    const int pyramid = frenchSeniorPyramid();
    int club = pyramid >= 0 ? firstClubOfTier(g_basePyramids[pyramid],
                                              amateur ? FR_TIER_DEPARTEMENTAL_1 : FR_TIER_LIGUE_1)
                            : -1;
    if (club < 0) club = g_world.firstClub;
    return requireFixture(g_world.validTeam(club) ? club : -1, "first club");
}

}  // namespace

void sceneDirector(const std::string& name) {
    startClubCareer(sceneClub(name == "director-amateur"));
    g_needAdvance = false;
    g_career.cdfAskYear = g_career.year;
    g_career.season.date = 0.7;
    g_career.directorAnalyse(true);
    openDirector();
    g_dsPage = paramInt(P_DIRECTOR_PAGE, g_dsPage);
    if (name == "director-detail") g_dsDetail = 0;
    if (name == "director-negotiation") {
        DirectorState& d = g_career.director;
        if (!d.targets.empty()) {
            for (uint8_t& level : d.delegation) level = NEGOTIATION;
            std::string message;
            directorStart(g_career, d.targets.front().playerId, false, message);
            for (DirectorNegotiation& f : d.negotiations)
                if (f.phase <= 3 || f.phase == 6) {
                    f.phase = AWAITING_COACH;
                    break;
                }
        }
        g_dsPage = DS_FILES;
    }
    if (name == "director-club") g_screen = SCR_CLUB_MENU;
    if (name == "director-staff") {
        g_stfRole = DIRECTOR_ROLE;
        g_screen = SCR_STAFF;
    }
}
