// The test scenes of the club screens on the real world: each builds its club
// career as the program does, runs 150 frames headless without input in
// French and in English, stays on its screen and leaves
// build/test-output/scene_<name>_<fr|en>.png; the English runs draw no French
// text. One test case a run, so that CTest runs them side by side.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "app/career_screens/hub.h"
#include "app/club_screens/player_card.h"
#include "app/club_screens/club_menu.h"
#include "app/club_screens/kits.h"
#include "app/club_screens/market_screen.h"
#include "app/club_screens/offers_screen.h"
#include "app/club_screens/squad.h"
#include "app/club_screens/tactics.h"
#include "app/club_screens/stadium_screen.h"
#include "app/club_screens/staff_screen.h"
#include "app/test_harness.h"
#include "career/career.h"
#include "club/stadium.h"
#include "club/staff.h"
#include "platform/localization.h"
#include "tests/app/real_world_fixture.h"
#include "tests/app/scene_run_fixture.h"
#include "world/positions.h"
#include "world/rng.h"
#include "world/world.h"

namespace {

using namespace scene_run;

// One row of the CLUB_SCENES table, and the parameter of one test case. The fields are filled by
// position in the table, so their order matters.
struct ClubScene {
    const char* scene;
    const char* lang;
    int screen;
    const char* club;
    // Runs once, straight after the scene is built and before a frame is drawn, so it sees the
    // state the scene itself left.
    std::function<void()> check;  // the state the scene builds
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter, for
// instance "squad_fr", instead of the raw bytes of the struct.
void PrintTo(const ClubScene& c, std::ostream* os) { *os << c.scene << "_" << c.lang; }

// g_pending holds a competition index and a match index; a negative first means that no match
// waits. Here the hub has already advanced to a fixture that has not been played.
void pendingAndStill() {
    EXPECT_GE(g_pending.first, 0) << "the next fixture pending";
    EXPECT_FALSE(g_needAdvance);
    EXPECT_EQ(userPlayed(), 0);
}

// The common base of the finance, stadium and market checks: the user's club has played 14 matches
// and the advance to the next fixture is still due.
void fourteenClubRounds() {
    EXPECT_EQ(userPlayed(), 14);
    EXPECT_TRUE(g_needAdvance);
}

void sixPlayed() {
    EXPECT_EQ(userPlayed(), 6);
    EXPECT_GE(g_pending.first, 0) << "the next fixture pending";
    EXPECT_FALSE(g_needAdvance);
}

// The card of the squad's first player (index 0) on page 0, with SCR_MAIN as the screen to go back
// to.
void brestCard() {
    EXPECT_EQ(g_plTeam, g_career.userTeam);
    EXPECT_EQ(g_plIdx, 0);
    EXPECT_EQ(g_plBack, SCR_MAIN);
    EXPECT_EQ(g_rolePlayerTab, 0);
    EXPECT_TRUE(g_needAdvance);
}

void brestPositions() {
    EXPECT_EQ(g_plIdx, 5);
    EXPECT_EQ(g_plBack, SCR_SQUAD);
    EXPECT_EQ(g_rolePlayerTab, 1) << "the positions page";
}

// Like pendingAndStill no match is played, but here g_pending.first must be negative.
void newClubSceneCareer() {
    EXPECT_EQ(userPlayed(), 0);
    EXPECT_LT(g_pending.first, 0) << "nothing pending";
}

// squadTeams() lists the club first and then its sides, so a size of 2 proves at least one side.
void lavalSides() {
    EXPECT_TRUE(g_needAdvance);
    EXPECT_GE(squadTeams().size(), 2u) << "the club and its sides";
}

void kitsOfANewCareer() {
    EXPECT_TRUE(g_needAdvance);
    EXPECT_EQ(userPlayed(), 0);
    EXPECT_TRUE(kitsEditable());
    EXPECT_EQ(g_kitRow, 0);
}

// The tab is a template argument, so onTab<3> is a plain function without parameters and goes into
// the table without a lambda.
template <int tab>
void onTab() {
    fourteenClubRounds();
    EXPECT_EQ(g_stTab, tab);
}

void wornTurf() {
    onTab<5>();
    EXPECT_EQ(g_world.teams[g_career.userTeam].stadiumInfo.turfQuality, 18);
}

// Row 8 is only the starting selection. The test body expects an index from 0 to NUM_STANDS - 1
// once the frames have run, so the screen has to bring it back into range.
void rowPastTheStands() {
    onTab<0>();
    EXPECT_EQ(g_stSel, 8);
}

void marketTab(int tab) {
    fourteenClubRounds();
    EXPECT_EQ(g_mkTab, tab);
    EXPECT_FALSE(g_mkList.empty());
    EXPECT_FALSE(g_nego.active);
    EXPECT_EQ(g_career.loansIn(g_career.userTeam), 0) << "the loan of no player refused";
}

void lavalMarket() { marketTab(0); }
void lavalNumbers() { marketTab(3); }
void lavalLoans() { marketTab(4); }

void negotiationOnTheFirstRow() {
    fourteenClubRounds();
    // A fatal assertion returns from this function, which keeps g_mkList[0] below from being read
    // on an empty list.
    ASSERT_FALSE(g_mkList.empty());
    EXPECT_TRUE(g_nego.active);
    EXPECT_EQ(g_nego.playerId, g_mkList[0].playerId);
    // The opening bid is eight tenths of the asking price: 1000 asked gives 800.
    EXPECT_EQ(g_nego.fee, g_nego.askedFee * 8 / 10);
    EXPECT_EQ(g_nego.line, 3);
    EXPECT_EQ(g_nego.message, "Test : refus du club");
}

void roleScout() {
    EXPECT_EQ(g_mkDetailed, 7);
    EXPECT_EQ(g_mkRole, 1);
    EXPECT_EQ(g_mkSort, MARKET_SORT_ROLE);
    EXPECT_FALSE(g_mkList.empty());
}

// One offer is enough to pass; the number of offers is not checked.
void threeOffers() {
    EXPECT_TRUE(g_needAdvance);
    EXPECT_FALSE(g_career.manager.offers.empty());
}

class ClubScenes : public SceneRun<ClubScene> {
protected:
    // These globals outlive a test, so a later one in the same process would start on the tab, row
    // or filter left here. The base class is torn down last.
    void TearDown() override {
        g_cmSel = 0;
        g_stTab = g_stSel = 0;
        g_stScreen = StadiumScreenState{};
        g_rolePlayerTab = 0;
        g_squadTeamIdx = 0;
        g_squadLW = ListW{};
        g_tacRow = g_roleSlot = g_roleInstr = 0;
        // The "simple-tactics" scene turns this on; left so, it would carry over to the next
        // career.
        g_career.careerRulesOff = false;
        g_mkTab = g_mkSort = g_mkRole = 0;
        // -1 stands for no detailed position chosen, so 0 would not clear this filter.
        g_mkDetailed = -1;
        g_mkList.clear();
        g_mkLW = g_offLW = ListW{};
        forgetNegotiation();
        SceneRun::TearDown();
    }
};

TEST_P(ClubScenes, RunsFor150FramesOnItsScreen) {
    const ClubScene& c = GetParam();
    // A fixed seed, so both languages of a scene start from the same world.
    buildWorld(0xC0FFEE);
    appTestStart(c.scene);
    ASSERT_EQ(g_screen, c.screen);
    // Checked before the club's name, since userTeam is used as an index into the teams just
    // below.
    ASSERT_TRUE(g_careerActive);
    ASSERT_EQ(g_world.teams[g_career.userTeam].name, c.club);
    c.check();
    // The sides' league labels are the season's; the staff screen's
    // candidates are named from the staff pools.
    ASSERT_TRUE(startLanguage(WORLD_NAMES | SEASON_NAMES, learnStaffCandidateNames));
    // Learnt again at the end: the squads the screen made as it went (a U19 side's, say).
    finishOn(c.screen, WORLD_NAMES);
    // Holds for all the stadium scenes, but matters most for "stadcrash", which starts at row 8.
    if (c.screen == SCR_STADIUM) {
        EXPECT_TRUE(g_stSel >= 0 && g_stSel < NUM_STANDS) << g_stSel;
    }
}

// Each row gives the scene name passed to appTestStart, the screen expected from start to end, and
// the club's exact name in the world. "clubmenu2" has a row for each language because the two
// checks differ.
const std::vector<ClubScene> CLUB_SCENES = inBothLanguages<ClubScene>({
    {"clubmenu", "", SCR_CLUB_MENU, "Paris Saint-Germain", pendingAndStill},
    {"staff", "", SCR_STAFF, "Paris Saint-Germain", pendingAndStill},
    {"reserves", "", SCR_RESERVES, "Paris Saint-Germain", pendingAndStill},
    {"referees", "", SCR_REFEREES, "Paris Saint-Germain", pendingAndStill},
    {"finance2", "", SCR_FINANCE, "Paris Saint-Germain", newClubSceneCareer},
    {"clubmenu2", "fr", SCR_CLUB_MENU, "Stade Rennais FC",
     [] {
         // Only the French row also asserts that no match has been played.
         EXPECT_TRUE(g_needAdvance);
         EXPECT_EQ(userPlayed(), 0);
     }},
    {"clubmenu2", "en", SCR_CLUB_MENU, "Stade Rennais FC", [] { EXPECT_TRUE(g_needAdvance); }},
    {"academy", "", SCR_ACADEMY, "Stade Rennais FC", [] { EXPECT_TRUE(g_needAdvance); }},
    {"u19res", "", SCR_RESERVES, "Stade Brestois 29", [] { EXPECT_TRUE(g_needAdvance); }},
    {"finance", "", SCR_FINANCE, "Stade Lavallois", fourteenClubRounds},
    {"finance3", "", SCR_FINANCE, "Stade Lavallois", fourteenClubRounds},
    {"stadium", "", SCR_STADIUM, "Stade Lavallois", onTab<0>},
    {"stadium2", "", SCR_STADIUM, "Stade Lavallois", onTab<1>},
    {"stadium3", "", SCR_STADIUM, "Stade Lavallois", onTab<2>},
    {"stadium4", "", SCR_STADIUM, "Stade Lavallois", onTab<3>},
    {"stadium6", "", SCR_STADIUM, "Stade Lavallois", wornTurf},
    {"stadium7", "", SCR_STADIUM, "Stade Lavallois", onTab<6>},
    {"stadcrash", "", SCR_STADIUM, "Stade Lavallois", rowPastTheStands},
    {"player", "", SCR_PLAYER, "Stade Brestois 29", brestCard},
    {"role-player", "", SCR_PLAYER, "Stade Brestois 29", brestPositions},
    {"training", "", SCR_TRAINING, "Paris Saint-Germain", sixPlayed},
    {"squad", "", SCR_SQUAD, "Stade Lavallois", lavalSides},
    {"tactics", "", SCR_TACTICS, "Stade Lavallois", [] { EXPECT_EQ(g_rolePlayerTab, 0); }},
    {"role-plan", "", SCR_TACTICS, "Stade Lavallois", [] { EXPECT_EQ(g_rolePlayerTab, 1); }},
    {"simple-tactics", "", SCR_TACTICS, "Stade Lavallois", [] { EXPECT_TRUE(g_career.careerRulesOff); }},
    {"kits", "", SCR_KITS, "Stade Brestois 29", kitsOfANewCareer},
    {"market", "", SCR_MARKET, "Stade Lavallois", lavalMarket},
    {"market4", "", SCR_MARKET, "Stade Lavallois", lavalNumbers},
    {"market5", "", SCR_MARKET, "Stade Lavallois", lavalLoans},
    {"nego", "", SCR_MARKET, "Stade Lavallois", negotiationOnTheFirstRow},
    {"role-scout", "", SCR_MARKET, "Stade Brestois 29", roleScout},
    {"offers", "", SCR_OFFERS, "Stade Rennais FC", threeOffers},
});

// "nego" on an empty list: nothing opens.
class MarketSceneEdge : public RealWorldShellTest {};

TEST_F(MarketSceneEdge, NegoOnAnEmptyListOpensNothing) {
    buildWorld(0xC0FFEE);
    // The filters are set before appTestStart because the scene builds its market list from them.
    g_mkFree = true;   // forwards who could keep goal: none among the free agents
    g_mkPos = 3;
    g_mkDetailed = POS_GB;
    appTestStart("nego");
    EXPECT_EQ(g_screen, SCR_MARKET);
    EXPECT_TRUE(g_mkList.empty());
    EXPECT_FALSE(g_nego.active);
    EXPECT_EQ(g_nego.playerId, 0);
    EXPECT_TRUE(g_nego.message.empty());
    // A frame must also run with no row to select and no negotiation open.
    frame();
    EXPECT_EQ(g_screen, SCR_MARKET);
    // This fixture lacks the resets of ClubScenes, and that class does not restore g_mkFree or
    // g_mkPos either, so the filters are put back by hand.
    g_mkFree = false;
    g_mkPos = g_mkDetailed = -1;
    g_mkTab = 0;
}

// GoogleTest wants unique case names made of letters, digits and underscores, while some scene
// names, such as "role-player", contain a dash.
INSTANTIATE_TEST_SUITE_P(Club, ClubScenes, ::testing::ValuesIn(CLUB_SCENES), CaseName{});

}  // namespace
