// The museum's test scenes (see test_scenes.h): a club career started or read
// from a save, the museum of the user's club opened on a page, with the demo
// trophies, a filter or a switch of club when the scene asks.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/career_screens/hub.h"
#include "app/mode_screens/museum_screen.h"
#include "app/openers.h"
#include "app/screens.h"
#include "app/test_blocks.h"
#include "app/test_params.h"
#include "app/test_scenes.h"
#include "career/career.h"
#include "club/extensions/museum.h"
#include "platform/input.h"
#include "world/world.h"

namespace {

// The demo trophies: year, competition, kind and whether a final decided it.
struct DemoTrophy {
    int season;
    const char* name;
    int kind;
    bool final;
};
constexpr DemoTrophy DEMO_TROPHIES[] = {
    {2027, "Ligue 1", 0, false},
    {2028, "Coupe de France", 1, true},
    {2029, "Ligue des champions", 3, true},
    {2030, "Trophée des champions", 1, true},
    {2031, "Ligue 1", 0, false},
    {2032, "Coupe de France", 1, true},
    {2033, "Ligue Europa", 8, true},
    {2034, "Coupe régionale - Grand Est", 4, true},
    {2035, "District 1 - Marne", 0, false},
};

void addDemoTrophies(int club) {
    ClubHistory& h = g_career.museums[club];
    if (h.club < 0) h.club = club;
    for (const DemoTrophy& d : DEMO_TROPHIES) {
        MuseumTrophy t;
        t.season = d.season;
        t.kind = d.kind;
        t.competition = -1;
        t.final.isFinal = d.final;
        std::strncpy(t.competitionName, d.name, sizeof t.competitionName - 1);
        h.trophies.push_back(t);
    }
}

// The first other club with a museum becomes the user's club; the club
// button is pressed once on its museum and the managers' page shown.
void switchToOtherClub() {
    const int user = g_career.userTeam;
    int other = -1;
    for (const auto& entry : g_career.museums)
        if (entry.first != user) {
            other = entry.first;
            break;
        }
    if (other < 0) return;
    g_career.museumLeave(user);
    g_career.userTeam = other;
    g_career.museumState(other);
    openMuseum(other, SCR_MAIN);
    IN.click = true;
    IN.mouseX = IN.mouseY = 40;
    screenMuseum();
    IN.click = false;
    g_muPage = MU_MANAGERS;
}

}  // namespace

void sceneMuseum(const std::string& name) {
    const std::string save = name == "museum-empty" ? "" : paramText(P_MUSEUM_SAVE, "");
    if (!save.empty()) {
        if (!g_career.load(save)) {
            std::fprintf(stderr, "FAIL museum save %s\n", save.c_str());
            std::exit(MISSING_FIXTURE_STATUS);
        }
        resetHub();
    } else {
        startClubCareer(requireFixture(g_world.validTeam(g_world.firstClub) ? g_world.firstClub : -1, "first club"));
    }
    g_careerActive = true;
    g_needAdvance = false;
    openMuseum(g_career.userTeam, SCR_MAIN);
    g_muPage = paramInt(P_MUSEUM_PAGE, g_muPage);
    if (name == "museum-detail") g_muDetail = 0;
    if (paramSet(P_MUSEUM_DEMO)) addDemoTrophies(g_career.userTeam);
    if (name == "museum-filter") {
        g_muPage = MU_TIMELINE;
        g_muYear = 2028;
        g_muCategory = 1;
        g_muComp = 1;
    }
    if (name == "museum-switch") switchToOtherClub();
}
