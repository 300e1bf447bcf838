// Test scenes of the national-team screens: the legends editions, and a
// coach career of France on its call-ups, calendar, record and season end,
// and the picker of a new coach career.
#include <string>

#include "app/career_screens/hub.h"
#include "app/matchday/picker.h"
#include "app/mode_screens/intl_screen.h"
#include "app/openers.h"
#include "app/screens.h"
#include "app/shell.h"
#include "app/test_blocks.h"
#include "app/test_scenes.h"
#include "app/test_scenes_modes_blocks.h"
#include "career/career.h"
#include "career/international/intl.h"
#include "competition/season.h"
#include "world/world_tables.h"

namespace {

constexpr int PICK_NATIONS = 3;
constexpr int COACH_U21 = 1;
constexpr int SEASON_STEPS = 2000;   // far more than a campaign's steps

}  // namespace

void coachOfFrance() {
    g_career.coachCat = 0;
    g_career.newCoachCareer(requireNation("FRA"));
    g_careerActive = true;
    g_needAdvance = true;
}

void sceneLegends(const std::string&) {
    g_lgLW = ListW{};
    g_screen = SCR_LEGENDS;
}

void sceneCoachPage(const std::string& name) {
    coachOfFrance();
    if (name == "callup") {
        openCallup();
    } else if (name == "hosts") {
        g_screen = SCR_HOSTS;
    } else if (name == "coachlog") {
        g_screen = SCR_COACH_LOG;
    } else {
        for (int step = 0; step < SEASON_STEPS && !g_career.season.finished; ++step)
            if (g_career.season.advance(true) == ADVANCE_STUCK) break;
        g_screen = SCR_SEASON_END;
    }
}

void sceneCoachPick(const std::string&) {
    g_intlCandidates.clear();
    for (int n = 0; n < NUM_NATIONS; ++n)
        if (nationEligible(n)) g_intlCandidates.push_back(n);
    g_intlSel = {requireNation("FRA")};
    g_euroModePick = g_leagueModePick = g_contPick = false;
    g_legendEd = -1;
    g_coachModePick = true;
    g_coachCatPick = COACH_U21;
    openPick(PICK_NATIONS);
}
