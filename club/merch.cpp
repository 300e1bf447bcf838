// The club shop's products, their prices and sales.
#include "club/merch.h"

#include <algorithm>
#include <cmath>

#include "club/stadium.h"
#include "world/economy.h"
#include "world/rng.h"
#include "world/world.h"

// Keeps the shop's price table and turns visitor numbers into sales. Lookups by product index give
// a fixed answer outside the table. A club's block must be filled before its prices are read,
// which merchSales sees to on first use, then sells product by product and adds to the block's
// counters. Official shirts follow their own reference prices and demand curve.
const MerchDef MERCH[NUM_MERCH] = {
    {"Écharpe", {18, 12, 10}, 0.020f, 0, 0},
    {"Bonnet / casquette", {22, 15, 12}, 0.012f, 1, 0},
    {"Ballon officiel", {30, 20, 15}, 0.006f, 1, 0},
    {"Maillot enfant", {60, 38, 25}, 0.007f, 2, 0},
    {"Mug et goodies", {12, 9, 7}, 0.015f, 1, 0},
    {"Poster et calendrier", {10, 8, 6}, 0.010f, 0, 0},
    {"Survêtement", {80, 50, 35}, 0.003f, 3, 0},
    {"Peluche mascotte", {20, 15, 12}, 0.006f, 2, 0},
    {"Maillot extérieur", {85, 50, 32}, 0.004f, 2, 0},
    {"Troisième maillot", {90, 55, 35}, 0.003f, 3, 0},
    {"Gourde et sac", {25, 18, 14}, 0.008f, 1, 0},
    {"Coque de téléphone", {20, 15, 12}, 0.009f, 2, 0},
    {"Livre du centenaire", {35, 28, 22}, 0.003f, 3, 0},
    {"Figurine rétro 16 bits", {30, 25, 20}, 0.004f, 4, 0},
};

namespace {

constexpr int TRACKSUIT = 6;   // starts off sale whatever the shop
// Every unit costs the club this share of the reference price.
constexpr double UNIT_COST = 0.45;

bool validProduct(int product) { return product >= 0 && product < NUM_MERCH; }

}  // namespace

const char* merchName(int product) { return validProduct(product) ? MERCH[product].name : "?"; }

int merchRefPrice(int product, int status) {
    return validProduct(product) ? MERCH[product].refPrice[std::clamp(status, 0, 2)] : 10;
}

int merchMinShop(int product) { return validProduct(product) ? MERCH[product].minShop : 0; }

int shirtRefPrice(int status) {
    static constexpr int REF[3] = {75, 45, 28};
    return REF[std::clamp(status, 0, 2)];
}

double shirtDemand(int price, int status) {
    // The cast keeps the division fractional: 90 against a reference of 75 gives e^(-0.26), about
    // 0.77, where integer division would give 1 and no price effect.
    return std::exp(-1.3 * ((double)price / shirtRefPrice(status) - 1.0));
}

void initMerch(int team) {
    Team& t = g_world.teams[team];
    Merch m;
    m.initialised = 1;
    for (int i = 0; i < NUM_MERCH; ++i) {
        m.prices[i] = (int16_t)merchRefPrice(i, t.status);
        m.onSale[i] = i != TRACKSUIT && t.stadiumInfo.shopLevel >= MERCH[i].minShop;
    }
    // Replaces the whole block, so a second call drops prices set since; merchSales tests
    // initialised for that reason.
    t.merch = m;
}

int64_t merchSales(int team, double visitors) {
    if (!g_world.teams[team].merch.initialised) initMerch(team);
    Team& t = g_world.teams[team];
    Merch& m = t.merch;
    const int shop = t.stadiumInfo.shopLevel;
    int64_t total = 0;
    for (int i = 0; i < NUM_MERCH; ++i) {
        // A skipped product uses no random draw, so what is on sale shifts the later draws.
        if (!m.onSale[i] || MERCH[i].minShop > shop) continue;
        const double ref = merchRefPrice(i, t.status);
        const double price = m.prices[i];
        const double u = g_rng.uniform();
        const double rep = teamReputation(team);
        // At the reference price, with shop level 1 and reputation 48, the factors are all 1
        // except the draw, which spreads sales from 0.85 to 1.15.
        const int64_t units = (int64_t)((0.85 + 0.3 * u) * std::exp(-1.5 * (price / ref - 1.0)) * (0.4 * shop + 0.6) *
                                        MERCH[i].rate * visitors * (rep / 160.0 + 0.7));
        // The cost follows the reference price, not the asking price: a scarf of reference 18
        // costs 8.10, so a price below that makes the profit negative.
        const int64_t profit = (int64_t)((price - UNIT_COST * ref) * (double)units);
        m.unitsSold[i] += (int32_t)units;
        m.profit[i] += (int32_t)profit;
        total += profit;
    }
    return total;
}

int64_t sellShirts(int team, double buyers) {
    Team& t = g_world.teams[team];
    const int price = t.stadiumInfo.shirtPrice;
    const double demand = shirtDemand(price, t.status);
    const int64_t shirts = (int64_t)(demand * buyers);
    t.merch.shirtsSold += (int32_t)shirts;
    t.merch.shirtRevenue += (int32_t)(shirts * price);
    return (int64_t)(price * demand * buyers);
}
