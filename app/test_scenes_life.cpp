// Test scenes of the player-life career: the new-player form, and a
// footballer starting at Laval on the hub, his private life's tabs, a season
// simulated with a bribe, a windfall, a purchase and a date, the bribe offer
// of a manager's career, and a fixture of his club on the pitch.
#include <algorithm>
#include <iterator>
#include <string>

#include "app/career_screens/hub.h"
#include "app/matchday/launch.h"
#include "app/matchday/setup.h"
#include "app/mode_screens/life_new.h"
#include "app/mode_screens/life_screen.h"
#include "app/openers.h"
#include "app/screens.h"
#include "app/shell.h"
#include "app/test_blocks.h"
#include "app/test_scenes.h"
#include "career/career.h"
#include "competition/season.h"
#include "competition/simulation.h"
#include "match/match.h"

namespace {

constexpr char LIFE_CLUB[] = "Stade Lavallois";
constexpr char LIFE_TEST_NAME[] = "Ewen Talabardon";   // a made-up footballer
constexpr int LIFE_SIM_FIXTURES = 400;
constexpr int LIFE_SIM_DEALINGS = 5;                   // the sixth fixture, counted from 0
constexpr int64_t LIFE_SIM_WINDFALL = 500000;          // euros
constexpr int BRIBE_KIND_THROW = 2;
constexpr int HOME_INDEX = 3;

// The form filled with the test footballer of that age and his career
// started at Laval; the club.
int startLife(int age) {
    const int club = requireTeam(LIFE_CLUB);
    openLifeNew();
    g_lifeNew.name = LIFE_TEST_NAME;
    g_lifeNew.age = (uint8_t)age;
    lifeStartCareer(club);
    return club;
}

// The calendar played up to the user's next fixture, past the best-player
// ceremony; negative when the season holds none.
FixtureRef nextLifeFixture() {
    FixtureRef next = g_career.season.advance(false);
    while (next == ADVANCE_AWARD) next = g_career.season.advance(false);
    return next;
}

// The season-start page counted as shown, so that the hub's first frame
// stays on the hub.
void seasonStartShown() { shownYear = g_career.year; }

}  // namespace

int simulateLifeSeason(int maxFixtures) {
    Season& season = g_career.season;
    std::string message;
    int played = 0;
    for (; played < maxFixtures; ++played) {
        const FixtureRef next = nextLifeFixture();
        if (next < 0) break;
        const int c = fixtureCompetition(next), m = fixtureMatch(next);
        g_career.mgrTick();
        if (played == LIFE_SIM_DEALINGS) {
            g_career.bribe(c, m, BRIBE_KIND_THROW, message);
            g_career.life.personalMoney += LIFE_SIM_WINDFALL;
            g_career.lifeBuy(0, HOME_INDEX, message);
            g_career.lifeDate(message);
        }
        simulateMatch(season.competitions[c].matches[m], &season.competitions[c]);
        // Each step may add competitions to the season: no reference is held across one.
        season.recordResult(c, m, false);
        g_career.mgrAfterMatch(c, m);
        season.finishRoundOthers(c, m);
        season.checkRound(c);
        lifeCheckPromotion();
    }
    return played;
}

void sceneLifeNew(const std::string&) { openLifeNew(); }

void sceneLife(const std::string& name) {
    startLife(name == "lifehub" ? 17 : 22);
    if (name == "lifehub") {
        g_needAdvance = true;
        seasonStartShown();
        g_screen = SCR_HUB;
    } else if (name == "lifesim") {
        simulateLifeSeason(LIFE_SIM_FIXTURES);
        g_lifeTab = 0;
        g_screen = SCR_LIFE;
    } else if (name == "bribe") {
        // The career goes on as a manager's: his club's slush fund pays.
        g_career.life.asPlayer = 0;
        g_needAdvance = true;
        seasonStartShown();
        screenHub();
        g_screen = SCR_BRIBE;
    } else if (name == "lifematch") {
        const FixtureRef next = g_career.season.advance(false);
        g_pending = next >= 0 ? std::pair<int, int>{fixtureCompetition(next), fixtureMatch(next)}
                              : std::pair<int, int>{-1, -1};
        g_needAdvance = false;
        if (next < 0) missingFixture("a fixture of " + std::string(LIFE_CLUB));
        const MatchRes& r = g_career.season.competitions[g_pending.first].matches[g_pending.second];
        startSetup(r.home, r.away, true, g_pending.first, g_pending.second);
        launchMatch();
        if (g_match) kickOffInPlay(*g_match, 0);
    } else {
        g_lifeTab = name == "life2" ? 3 : name == "life3" ? 1 : 0;
        g_screen = SCR_LIFE;
    }
}
