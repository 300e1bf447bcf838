// A new club career of Stade Brestois 29 on the real world, driven through the
// shell's frame by injected input only: from the hub to "Gestion du club" and
// "Mercato"; the filters and sorts; a negotiation refused, raised and signed;
// a listed player's card and back; every tab by LB/RB; a wage raise, an
// extension, a sale to the buyer found and a shirt number stepped; back to
// the club menu, the received offers with one refused, the club menu and the
// hub. The screen is checked at each step; pictures
// build/test-output/road_market_NN_<screen>.png.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/career_screens/career_labels.h"
#include "app/club_screens/club_menu.h"
#include "app/club_screens/market_screen.h"
#include "app/club_screens/offers_screen.h"
#include "app/club_screens/player_card.h"
#include "app/confirm.h"
#include "app/screens.h"
#include "career/career.h"
#include "tests/app/club_road_fixture.h"
#include "world/economy.h"
#include "world/world.h"

namespace {

class MarketRoad : public ClubRoadTest {
protected:
    void TearDown() override {
        g_cmSel = 0;
        g_mkTab = g_mkSort = g_mkRole = 0;
        g_mkPos = g_mkDetailed = -1;
        g_mkFree = g_mkAfford = g_mkReal = false;
        g_mkList.clear();
        g_mkLW = g_offLW = ListW{};
        forgetNegotiation();
        g_rolePlayerTab = 0;
        RealWorldShellTest::TearDown();
    }
    void picture() { ClubRoadTest::picture("road_market"); }
    void answerFirst() {
        ASSERT_TRUE(g_confirm.active);
        for (int i = 0; i < 30; ++i) frame();
        tap(KEY_LEFT);
        tap(KEY_ENTER);
        ASSERT_FALSE(g_confirm.active);
    }
    void openTile(const std::string& title) {
        const std::vector<ClubTile> tiles = clubTiles();
        int tile = 0;
        while (tile < (int)tiles.size() && tiles[tile].title != title) ++tile;
        ASSERT_LT(tile, (int)tiles.size()) << title;
        for (int i = 0; i < 20 && g_cmSel != tile; ++i) tap(KEY_RIGHT);
        ASSERT_EQ(g_cmSel, tile);
        tap(KEY_ENTER);
    }
    // The buy tab's filter row: button i of 0..4 positions, 5 sort, 6
    // affordable, 7 realistic, 8 free agents.
    void filterButton(int i) {
        const int x[] = {31, 71, 111, 151, 191, 264, 366, 468, 575};
        click((float)x[i], 70);
    }
    void toLine(int line) {
        for (int i = 0; i < 6 && g_nego.line != line; ++i) tap(KEY_DOWN);
        ASSERT_EQ(g_nego.line, line);
    }
};

TEST_F(MarketRoad, BuySellAndAnswerAnOffer) {
    const int club = careerOnTheHub("Stade Brestois 29", 0x3A7E, "Camille Vernier");
    ASSERT_NO_FATAL_FAILURE(hubEntry("Gestion du club"));
    ASSERT_EQ(g_screen, SCR_CLUB_MENU);
    ASSERT_NO_FATAL_FAILURE(openTile("Mercato"));
    ASSERT_EQ(g_screen, SCR_MARKET);
    ASSERT_EQ(g_mkTab, 0);
    ASSERT_FALSE(g_mkList.empty());
    picture();

    // Filters and sorts.
    filterButton(5);
    EXPECT_EQ(g_mkSort, 1);
    filterButton(2);
    EXPECT_EQ(g_mkPos, 1);
    for (const MkRow& r : g_mkList) ASSERT_EQ(mkRowPlayer(r)->pos, 1);
    filterButton(8);
    ASSERT_TRUE(g_mkFree);
    for (const MkRow& r : g_mkList) ASSERT_TRUE(g_world.teams[r.club].freeAgentPool);
    picture();
    filterButton(8);
    filterButton(0);
    EXPECT_EQ(g_mkPos, -1);
    for (int i = 0; i < 5; ++i) filterButton(5);
    EXPECT_EQ(g_mkSort, 0);
    filterButton(6);   // affordable only
    ASSERT_TRUE(g_mkAfford);
    EXPECT_EQ(g_screen, SCR_MARKET);

    // A negotiation with a club's player: refused at no fee, raised, signed.
    const std::vector<int> rows = visibleMarketRows();
    int pick = -1;
    for (int i = 0; i < (int)rows.size() && pick < 0; ++i) {
        const MkRow& r = g_mkList[rows[i]];
        const int wage = wageDemand(*mkRowPlayer(r), club);
        const int64_t cost = askingPrice(r.club, r.squadIndex) * 3 / 2 + wage / 2;
        const ManagerState& m = g_career.manager;
        const bool underCap = m.dncgWageCap <= 0 || g_career.wageBill(club) + wage <= m.dncgWageCap;
        if (!g_world.teams[r.club].freeAgentPool && cost < m.cash && underCap) pick = i;
    }
    ASSERT_GE(pick, 0) << "a player the club can afford under its wage cap";
    const int target = g_mkList[rows[pick]].playerId;
    for (int i = 0; i < 600 && g_mkLW.sel != pick; ++i) tap(KEY_DOWN);
    tap(KEY_ENTER);
    ASSERT_TRUE(g_nego.active);
    ASSERT_EQ(g_nego.playerId, target);
    for (int i = 0; i < 25; ++i) tap(KEY_LEFT);
    EXPECT_EQ(g_nego.fee, 0);
    ASSERT_NO_FATAL_FAILURE(toLine(NEGO_SEND));
    tap(KEY_ENTER);
    EXPECT_TRUE(g_nego.active);
    EXPECT_FALSE(g_nego.message.empty()) << "refused";
    picture();
    for (int attempt = 0; attempt < 6 && g_nego.active; ++attempt) {
        ASSERT_NO_FATAL_FAILURE(toLine(0));
        for (int i = 0; i < (attempt == 0 ? 20 : 2); ++i) tap(KEY_RIGHT);
        ASSERT_NO_FATAL_FAILURE(toLine(NEGO_SEND));
        tap(KEY_ENTER);
    }
    ASSERT_FALSE(g_nego.active) << g_nego.message;
    int at = -1;
    EXPECT_EQ(g_world.findPlayer(target, &at), club) << "signed";
    EXPECT_NE(g_toast.find("signe au club"), std::string::npos) << g_toast;
    for (const MkRow& r : g_mkList) EXPECT_NE(r.playerId, target);

    // A listed player's card and back.
    ASSERT_FALSE(visibleMarketRows().empty());
    tap(KEY_F);
    ASSERT_EQ(g_screen, SCR_PLAYER);
    EXPECT_EQ(g_rolePlayerTab, 1);
    picture();
    tap(KEY_ESCAPE);
    ASSERT_EQ(g_screen, SCR_MARKET);

    // Every tab by RB, then back to the sales by LB.
    for (int tab = 1; tab <= MARKET_TABS; ++tab) {
        tap(KEY_PAGE_DOWN);
        ASSERT_EQ(g_mkTab, tab % MARKET_TABS);
        ASSERT_EQ(g_screen, SCR_MARKET);
        if (tab < MARKET_TABS) picture();
    }
    for (int i = 0; i < 4; ++i) tap(KEY_PAGE_UP);
    ASSERT_EQ(g_mkTab, 1);

    // A wage raise and an extension of the first player, then a sale.
    std::vector<Player>& squad = g_world.teams[club].squad;
    const int first = squad[0].id;
    click(67, 335);
    EXPECT_FALSE(g_toast.empty()) << "the raise answered";
    click(305, 335);
    EXPECT_FALSE(g_toast.empty()) << "the extension answered";
    int sold = -1;
    for (int row = (int)squad.size() - 1; row >= 0 && sold < 0; --row) {
        g_mkLW.sel = row;
        const int id = squad[row].id;
        tap(KEY_ENTER);
        if (!g_confirm.active) continue;
        picture();
        ASSERT_NO_FATAL_FAILURE(answerFirst());
        sold = id;
    }
    ASSERT_GE(sold, 0) << "a buyer found for one of the players";
    EXPECT_EQ(g_toast, "Joueur vendu");
    EXPECT_NE(g_world.findPlayer(sold, &at), club);
    EXPECT_EQ(squad[0].id, first);

    // A shirt number stepped.
    tap(KEY_PAGE_DOWN);
    tap(KEY_PAGE_DOWN);
    ASSERT_EQ(g_mkTab, 3);
    frame();
    const int numbered = byNumber(squad)[g_mkLW.sel];
    const int number = squad[numbered].number;
    tap(KEY_RIGHT);
    EXPECT_NE(squad[numbered].number, number);
    picture();

    // The club menu, the offers, one refused; the club menu and the hub.
    tap(KEY_ESCAPE);
    ASSERT_EQ(g_screen, SCR_CLUB_MENU);
    g_career.genOffers(3);
    const size_t offers = g_career.manager.offers.size();
    ASSERT_GT(offers, 0u);
    ASSERT_NO_FATAL_FAILURE(openTile("Offres reçues"));
    ASSERT_EQ(g_screen, SCR_OFFERS);
    picture();
    click(245, 246);
    EXPECT_EQ(g_career.manager.offers.size(), offers - 1);
    EXPECT_FALSE(g_toast.empty());
    picture();
    tap(KEY_ESCAPE);
    ASSERT_EQ(g_screen, SCR_CLUB_MENU);
    tap(KEY_ESCAPE);
    ASSERT_EQ(g_screen, SCR_HUB);
}

}  // namespace
