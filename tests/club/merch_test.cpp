// The club shop: its products, a new block, the sales and the online shop.
#include <gtest/gtest.h>

#include <cmath>

#include "club/merch.h"
#include "club/stadium.h"
#include "club/works.h"
#include "tests/support/world_fixture.h"

namespace {

int shopClub(WorldFixture& w, int status, int shopLevel) {
    const int t = w.addTeam("FRA");
    g_world.teams[t].status = status;
    g_world.teams[t].reputation = 40;
    g_world.teams[t].stadiumInfo.shopLevel = (uint8_t)shopLevel;
    return t;
}

// Units of product `product` sold alone at `price` to a million visitors,
// the generator started the same way each time.
int64_t unitsAt(int team, int product, int price) {
    Merch& m = g_world.teams[team].merch;
    m = Merch();
    m.initialised = 1;
    m.onSale[product] = 1;
    m.prices[product] = (int16_t)price;
    g_rng = Rng(7);
    merchSales(team, 1e6);
    return g_world.teams[team].merch.unitsSold[product];
}

}  // namespace

TEST(Merch, ProductTable) {
    EXPECT_STREQ(merchName(0), "Écharpe");
    EXPECT_STREQ(merchName(13), "Figurine rétro 16 bits");
    EXPECT_STREQ(merchName(14), "?");
    EXPECT_STREQ(merchName(-1), "?");
    EXPECT_EQ(merchRefPrice(3, 7), 25);   // status clamped to amateur
    EXPECT_EQ(merchRefPrice(3, -2), 60);
    EXPECT_EQ(merchRefPrice(9, 1), 55);
    EXPECT_EQ(merchRefPrice(14, 0), 10);
    EXPECT_EQ(merchMinShop(13), 4);
    EXPECT_EQ(merchMinShop(14), 0);
    EXPECT_EQ(shirtRefPrice(0), 75);
    EXPECT_EQ(shirtRefPrice(1), 45);
    EXPECT_EQ(shirtRefPrice(5), 28);
}

TEST(Merch, ANewBlockSellsWhatTheShopAllows) {
    WorldFixture w;
    const int t = shopClub(w, 1, 3);
    g_world.teams[t].merch.unitsSold[4] = 99;
    initMerch(t);
    const Merch& m = g_world.teams[t].merch;
    EXPECT_EQ(m.initialised, 1);
    for (int i = 0; i < NUM_MERCH; ++i) {
        EXPECT_EQ(m.onSale[i], i != 6 && i != 13) << i;
        EXPECT_EQ(m.prices[i], MERCH[i].refPrice[1]) << i;
    }
    EXPECT_EQ(m.unitsSold[4], 0);
    EXPECT_EQ(m.onlineLevel, 0);
}

TEST(Merch, PriceAgainstTheReference) {
    WorldFixture w;
    RngGuard guard;
    const int t = shopClub(w, 0, 2);
    const int ref = merchRefPrice(0, 0);   // a scarf at 18 EUR
    const int64_t atRef = unitsAt(t, 0, ref);
    ASSERT_GT(atRef, 10000);
    const int64_t atTwice = unitsAt(t, 0, 2 * ref);
    EXPECT_NEAR((double)atTwice / (double)atRef, std::exp(-1.5), 1e-3);
    // Units at the reference: (0.85 + 0.3 u) x 1.4 x 0.02 x visitors x (40 / 160 + 0.7).
    g_rng = Rng(7);
    const double u = g_rng.uniform();
    EXPECT_NEAR((double)atRef, (0.85 + 0.3 * u) * 1.4 * (double)0.020f * 1e6 * 0.95, 1.0);

    // A product sold below 45 % of its reference loses money; above it, it earns.
    unitsAt(t, 0, 8);
    EXPECT_LT(g_world.teams[t].merch.profit[0], 0);
    unitsAt(t, 0, 9);
    EXPECT_GT(g_world.teams[t].merch.profit[0], 0);

    // A product above the shop's level does not sell even when marked on sale.
    EXPECT_EQ(unitsAt(t, 13, 30), 0);
}

TEST(Merch, OnlineShopCostsItsLevelEvenWithoutSales) {
    WorldFixture w;
    RngGuard guard;
    const int t = shopClub(w, 0, 2);
    g_career.userTeam = t;
    initStadium(t, 4, -1.0f);
    g_career.supportersProfile(t);   // made before: it would give the stadium its fan base
    StadiumInfo& s = g_world.teams[t].stadiumInfo;
    s.supporters = 0;
    initMerch(t);
    g_world.teams[t].merch.onlineLevel = 2;
    g_career.manager.monthsProcessed = 1;
    stadiumMonth(g_career);
    EXPECT_EQ(g_world.teams[t].merch.onlineRevenue, -3000);
}
