// The club shop: its product table, the merchandise block of a club and the
// sales of products and of the official shirt. Amounts are euros; they reach
// the club's money through the euro booking (club/stadium.h).
#pragma once

#include <cstdint>

#include "club/stadium.h"

// One product of the shop (32 bytes).
struct MerchDef {
    const char* name;
    int32_t refPrice[3];   // EUR for a professional, semi-professional, amateur club
    float rate;            // units sold per visitor at the reference price
    int32_t minShop;       // shop level needed to sell it
    int32_t reserved;      // 0
};
static_assert(sizeof(MerchDef) == 32, "MerchDef layout");

extern const MerchDef MERCH[NUM_MERCH];

const char* merchName(int product);                 // "?" outside the table
int merchRefPrice(int product, int status);         // status clamped to 0..2; 10 outside the table
int merchMinShop(int product);                      // 0 outside the table

// Fills the team's merchandise block once: every product at its reference
// price, on sale when the shop's level allows it, the tracksuit off sale.
void initMerch(int team);
// Sells the products on sale to `visitors` people (one uniform draw of g_rng
// per product sold); the profit in euros, also added to the season counters.
int64_t merchSales(int team, double visitors);

// The reference price of the official shirt for a status: 75, 45, 28 EUR.
int shirtRefPrice(int status);
// The official shirt's sales factor at its price: e^(-1.3 (price / ref - 1)).
double shirtDemand(int price, int status);
// Sells official shirts to `buyers` (the shop level or online level times the
// people reached times the buying rate, before the price's effect): the
// shirts sold and their takings go to the season counters; the takings in
// euros.
int64_t sellShirts(int team, double buyers);
