// The stadium screen's shop tab: the shop's level and the season's sales, the
// online shop's development, and the fifteen products (the official shirt and
// the merchandise table) with their prices, sales and on-sale choice, each
// with a small icon in the club's colours.
#include <algorithm>
#include <cstdint>
#include <string>

#include "app/club_screens/stadium_screen.h"
#include "app/club_screens/stadium_tabs.h"
#include "app/confirm.h"
#include "app/screen_frame.h"
#include "app/widgets.h"
#include "career/career.h"
#include "club/manager.h"
#include "club/merch.h"
#include "club/money.h"
#include "platform/input.h"
#include "render/render.h"
#include "render/text.h"
#include "world/text.h"
#include "world/world.h"

namespace {

// Row r of the tab's table stands for entry r - 1 of the merchandise arrays (prices, unitsSold,
// profit, onSale). Row 0 has no entry there: its price is in StadiumInfo and its sales are in
// separate Merch fields, so code indexing those arrays must rule out row 0 first.
constexpr int NUM_PRODUCTS = NUM_MERCH + 1;  // the official shirt, then the merchandise table
// Indexed by the online shop's level. A higher MAX_ONLINE_LEVEL needs a name added here, since a
// missing one would be a null pointer that shopHeader turns into a std::string.
const char* const ONL[MAX_ONLINE_LEVEL + 1] = {"aucune", "site simple", "site + livraison",
                                               "e-boutique internationale"};
// The shirt moves 5 euros at a time and both its limits are multiples of 5, so steps from a
// multiple of 5 land exactly on 5 and on 250. The other products move by 1 euro, between 1 and
// MAX_ITEM_PRICE.
constexpr int SHIRT_STEP = 5, LEAST_SHIRT_PRICE = 5, MAX_SHIRT_PRICE = 250, MAX_ITEM_PRICE = 300;
constexpr Color DARK{30, 30, 36, 255};
constexpr Color ROW_EVEN{38, 62, 108, 255};
constexpr Color WHITE_ITEM{245, 245, 245, 255};

// The online shop's next level: its cost in euros.
int64_t onlineCost(int level) { return (int64_t)(level + 1) * (level + 1) * 60000; }

// The shirt has no required level. Testing row > 0 first also keeps merchMinShop from being called
// with -1.
bool locked(const StadiumInfo& s, int row) { return row > 0 && s.shopLevel < merchMinShop(row - 1); }

// A price one step down (-1) or up (+1) within the row's limits.
void stepPrice(Team& t, int row, int dir) {
    // The sum is made and clamped as an int before it is narrowed to int16_t. A shirt at 248
    // stepped up gives 253, stored as 250; a step down from there gives 245.
    if (row == 0) {
        int16_t& p = t.stadiumInfo.shirtPrice;
        p = (int16_t)std::clamp(p + dir * SHIRT_STEP, LEAST_SHIRT_PRICE, MAX_SHIRT_PRICE);
    } else {
        int16_t& p = t.merch.prices[row - 1];
        p = (int16_t)std::clamp(p + dir, 1, MAX_ITEM_PRICE);
    }
}

// The icons' second colour: the kit's second colour, or a grey that shows on
// the shirt colour when both are the same.
Color secondColour(const Kit& kit) {
    // The kit's colours are compared as raw values, so two nearly identical shades still count as
    // different and the second one is used as it is.
    if (kit.second != kit.shirt) return hexc((uint32_t)kit.second);
    const Color a = hexc((uint32_t)kit.shirt);
    // The weights add up to 1, so the result lies between 0 and 1. A shirt of (242, 242, 242)
    // gives about 0.95 and gets the dark grey; one of (200, 0, 0) gives about 0.24 and gets the
    // light grey.
    const double luminance = (0.3 * a.r + 0.59 * a.g + 0.11 * a.b) / 255.0;
    return luminance > 0.55 ? Color{32, 32, 32, 255} : Color{242, 242, 242, 255};
}

// The icon of product row r, at the left of the row drawn at y.
void drawProductIcon(int row, int y, const Kit& kit) {
    // The case numbers are table rows, so they depend on the order of the merchandise table: case
    // 1 is entry 0, and so on. Reordering the table means reordering these cases, and a row
    // without a case gets the figurine.
    const Color a = hexc((uint32_t)kit.shirt), b = secondColour(kit);
    switch (row) {
    case 0: drawKitIcon(kit, 22, y + 3, 1); break;
    case 1:  // scarf
        DrawRectangle(17, y + 5, 2, 4, b);
        // Six bands of 3 px cover x 19 to 36, starting with the shirt colour; the two end pieces
        // at 17 and 37 are the fringes.
        for (int k = 0; k < 6; ++k) DrawRectangle(19 + 3 * k, y + 4, 3, 6, k % 2 ? b : a);
        DrawRectangle(37, y + 5, 2, 4, b);
        break;
    case 2:  // cap
        DrawRectangle(21, y + 3, 12, 7, a);
        DrawRectangle(24, y + 10, 12, 3, b);
        DrawRectangle(26, y + 1, 3, 2, b);
        break;
    case 3:  // ball
        DrawCircle(27, y + 7, 7, WHITE_ITEM);
        DrawCircle(27, y + 7, 3, a);
        DrawCircle(23, y + 3, 1.5f, BLACK);
        DrawCircle(31, y + 11, 1.5f, BLACK);
        break;
    case 4:  // child shirt
        // The same drawing as the official shirt of row 0; the small patch painted over it is what
        // tells the two apart.
        drawKitIcon(kit, 22, y + 3, 1);
        DrawRectangle(22, y + 9, 4, 2, C_HI);
        break;
    case 5:  // mug
        DrawRectangle(21, y + 2, 10, 11, WHITE_ITEM);
        DrawRectangle(21, y + 5, 10, 4, a);
        DrawRectangleLines(31, y + 4, 4, 6, WHITE_ITEM);
        break;
    case 6:  // poster
        DrawRectangle(21, y, 12, 15, Color{230, 225, 210, 255});
        DrawRectangle(23, y + 2, 8, 7, a);
        DrawRectangle(23, y + 10, 8, 1, b);
        DrawRectangle(23, y + 12, 5, 1, b);
        break;
    case 7:  // tracksuit
        DrawRectangle(22, y, 10, 8, a);
        DrawRectangle(19, y, 3, 6, a);
        DrawRectangle(32, y, 3, 6, a);
        DrawRectangle(22, y + 8, 4, 7, a);
        DrawRectangle(28, y + 8, 4, 7, a);
        // Painted after the body, which would otherwise cover it: the stripe takes x 26 and 27,
        // the middle of the body's 22 to 31.
        DrawRectangle(26, y, 2, 8, b);
        break;
    case 8:  // mascot plush
        DrawCircle(27, y + 10, 5, a);
        DrawCircle(27, y + 4, 4, a);
        DrawCircle(24, y + 1, 1.5f, b);
        DrawCircle(30, y + 1, 1.5f, b);
        DrawPixel(26, y + 4, BLACK);
        DrawPixel(28, y + 4, BLACK);
        break;
    case 9: {  // away shirt: the home shirt's colours swapped
        // A copy, so that the swap leaves the team's own kit alone.
        Kit away = kit;
        std::swap(away.shirt, away.second);
        // After the swap a second colour of 0 would give a black away shirt; it is drawn light
        // grey instead.
        if (away.shirt == 0) away.shirt = 0xF2F2F2;
        drawKitIcon(away, 22, y + 3, 1);
        break;
    }
    case 10:  // third shirt
        DrawRectangle(22, y + 2, 10, 10, DARK);
        DrawRectangle(22, y + 5, 10, 2, a);
        DrawRectangle(19, y + 2, 3, 5, DARK);
        DrawRectangle(32, y + 2, 3, 5, DARK);
        break;
    case 11:  // bottle and bag
        DrawRectangle(20, y + 2, 5, 13, a);
        DrawRectangle(21, y, 3, 2, b);
        DrawRectangle(27, y + 6, 5, 8, b);
        break;
    case 12:  // phone case
        DrawRectangle(23, y, 8, 15, DARK);
        DrawRectangle(24, y + 1, 6, 13, a);
        DrawCircle(26, y + 3, 1.5f, DARK);
        break;
    case 13:  // centenary book
        DrawRectangle(22, y + 1, 12, 12, a);
        DrawRectangle(22, y + 1, 2, 12, b);
        DrawRectangle(26, y + 4, 6, 1, b);
        DrawRectangle(26, y + 7, 4, 1, b);
        break;
    default:  // retro figurine
        drawPlayerSprite(27, y + 13, kit, 1, 0, 0, 0, 0, false, 0, 1);
        break;
    }
}

// The header band: the shop's level, the season's sales and the online shop.
void shopHeader(int club) {
    Team& t = g_world.teams[club];
    const Merch& mc = t.merch;
    const Kit& kit = t.kits[0];
    DrawRectangle(12, 62, 616, 30, Color{20, 34, 64, 255});
    DrawRectangle(12, 62, 616, 2, hexc((uint32_t)kit.shirt));
    drawKitIcon(kit, 20, 67, 2);
    drawTextPx(fmt("Boutique officielle - niveau %d / 5", (int)t.stadiumInfo.shopLevel), 44, 65, 10, C_HI);
    // These sums are in euros while money() is given thousands, hence the division by 1000 when
    // they are drawn. The manager's shopIncome is passed undivided, as it is already in thousands.
    // The cast makes the whole addition 64-bit.
    int64_t products = (int64_t)mc.shirtRevenue + mc.onlineRevenue;
    for (int32_t p : mc.profit) products += p;
    drawTextPx("Ventes de la saison : " + money(g_career.manager.shopIncome) + "   (produits : " +
                   money(products / 1000) + ")",
               44, 77, 10, C_GOOD);
    // Keeps the lookup in ONL within the array whatever level is stored.
    const int level = std::clamp((int)mc.onlineLevel, 0, MAX_ONLINE_LEVEL);
    drawTextPx(std::string("Boutique en ligne : ") + ONL[level], 340, 65, 10, level == 0 ? C_DIM : C_GOOD);
    if (level >= MAX_ONLINE_LEVEL) {
        button(340, 76, 180, 13, "Niveau maximum", false, false);
    } else {
        // The cost grows with the square of the next level: 60 000 euros from level 0, 240 000
        // from level 1, 540 000 from level 2. It stays in euros down to developOnlineShop, and is
        // divided only for display.
        const int64_t cost = onlineCost(level);
        // The callback holds copies of the club and the cost, so the amount charged is the one
        // quoted in the question. developOnlineShop checks the career's state again when it runs.
        if (button(340, 76, 180, 13, "Développer : " + money(cost / 1000), false, true))
            askConfirm(fmt("Développer la boutique en ligne pour %s ? (frais mensuels : %s)",
                           money(cost / 1000).c_str(), money((int64_t)(level + 1) * 1500 / 1000 + 1).c_str()),
                       [club, cost] { developOnlineShop(club, cost); }, "Développer", "Annuler", nullptr);
    }
    if (level >= 1) drawTextPx("En ligne : " + money(mc.onlineRevenue / 1000), 530, 77, 10, C_GOOD);
}

// One product row at y: icon, name, and unless locked its price with its
// buttons, reference, sales, money and on-sale switch.
void productRow(Team& t, int row, int y, bool selected) {
    const StadiumInfo& s = t.stadiumInfo;
    Merch& mc = t.merch;
    DrawRectangle(12, y, 616, 14, selected ? STADIUM_ROW_SELECTED : row % 2 ? STADIUM_ROW : ROW_EVEN);
    drawProductIcon(row, y, t.kits[0]);
    const bool isLocked = locked(s, row);
    const Color nameColour = isLocked ? C_DIM : selected ? C_HI : C_TXT;
    drawTextPx(row == 0 ? std::string("Maillot officiel") : std::string(merchName(row - 1)), 44, y + 2, 10, nameColour);
    if (isLocked) {
        // Row 0 cannot get here, because locked() is false for it, so row - 1 is a valid entry.
        drawTextPx(fmt("boutique niveau %d requis", merchMinShop(row - 1)), 250, y + 2, 10, C_BAD);
        return;
    }
    const int price = row == 0 ? s.shirtPrice : mc.prices[row - 1];
    const int ref = row == 0 ? shirtRefPrice(t.status) : merchRefPrice(row - 1, t.status);
    // Both bounds are strict and relative to the reference price. With a reference of 80, a price
    // of 105 is shown as too high, 63 as low, and 70 or 100 in the normal colour.
    const Color priceColour = price > 1.3 * ref ? C_BAD : price < 0.8 * ref ? C_HI : C_TXT;
    drawTextPx(fmt("%d EUR", price), 250, y + 2, 10, priceColour);
    // The price was copied and drawn before the two buttons, so a click changes the stored value
    // and the new figure appears at the next draw.
    if (button(208, y + 1, 14, 12, "-", false, true)) stepPrice(t, row, -1);
    if (button(296, y + 1, 14, 12, "+", false, true)) stepPrice(t, row, +1);
    drawTextPx(fmt("%d", ref), 330, y + 2, 10, C_DIM);
    drawTextPx(fmt("%d", (int)(row == 0 ? mc.shirtsSold : mc.unitsSold[row - 1])), 380, y + 2, 10, C_TXT);
    // The shirt's row shows its revenue, the other rows their profit, which can be negative. The
    // colour is chosen on the euros, before the division: a loss of 400 euros reads as 0 thousand
    // but still in the loss colour.
    const int64_t earned = row == 0 ? mc.shirtRevenue : mc.profit[row - 1];
    drawTextPx(money(earned / 1000), 450, y + 2, 10, earned < 0 ? C_BAD : C_GOOD);
    if (row == 0) {
        drawTextPx("toujours", 564, y + 2, 10, C_DIM);
    } else {
        // A reference to the stored flag, so the button's click writes straight into the club's
        // merchandise; the negation leaves exactly 0 or 1.
        uint8_t& onSale = mc.onSale[row - 1];
        if (button(560, y, 56, 13, onSale ? "OUI" : "NON", onSale != 0, true)) onSale = !onSale;
    }
}

}  // namespace

void developOnlineShop(int club, int64_t cost) {
    // This runs as the answer to a confirmation, so it does not rely on what held when the
    // question was asked. The index is validated before teams[club] is touched, and a mismatch
    // ends without a toast.
    if (g_career.mode != MODE_CLUB || g_career.userTeam != club || !g_world.validTeam(club)) return;
    Merch& mc = g_world.teams[club].merch;
    // Stops a further development from pushing the level past the last entry of ONL.
    if (mc.onlineLevel >= MAX_ONLINE_LEVEL) return;
    ManagerState& m = g_career.manager;
    // The cost comes in euros, while the manager's cash and costs are kept in thousands: 60 000
    // becomes 60.
    const int64_t k = cost / 1000;
    // Spending down to exactly 0 is allowed: with a cost of 60, a cash of 60 passes and 59 is
    // refused. Nothing has been changed at this point.
    if (m.cash - k < 0) {
        stadiumToast("Budget insuffisant");
        return;
    }
    // The payment, its entry in the season's stadium costs (shown by the sponsors tab) and the new
    // level go together, after all the refusals.
    m.cash -= k;
    m.stadiumCosts += k;
    ++mc.onlineLevel;
    stadiumToast("Boutique en ligne améliorée");
}

void stadiumShopTab(int club) {
    Team& t = g_world.teams[club];
    // Must come before the header and the rows, which read the prices and sales.
    if (!t.merch.initialised) initMerch(club);
    // The selection is a global, not a variable of this tab, so it may hold a value beyond this
    // table. It has to be in range before it is used as a row below.
    if (g_stSel < 0 || g_stSel >= NUM_PRODUCTS) g_stSel = 0;
    // NUM_PRODUCTS is added first so that the remainder is not taken of a negative number: with 15
    // rows, up from row 0 gives 14 % 15 = 14, the last row.
    if (IN.up) g_stSel = (g_stSel + NUM_PRODUCTS - 1) % NUM_PRODUCTS;
    if (IN.down) g_stSel = (g_stSel + 1) % NUM_PRODUCTS;
    shopHeader(club);
    const int heads[] = {44, 250, 330, 380, 450, 560};
    const char* const labels[] = {"Produit", "Prix", "Réf.", "Vendus", "Bénéfice", "En vente"};
    for (int i = 0; i < 6; ++i) drawTextPx(labels[i], heads[i], 96, 10, C_DIM);
    for (int r = 0; r < NUM_PRODUCTS; ++r) {
        const int y = 108 + 15 * r;
        // Rows are 15 px apart and 14 px high, so the pixel between two rows selects nothing. The
        // test precedes productRow, so the clicked row is drawn as selected at once; a click on
        // one of its buttons selects it too.
        if (IN.click && IN.mouseX >= 12 && IN.mouseX < 628 && IN.mouseY >= y && IN.mouseY < y + 14) g_stSel = r;
        productRow(t, r, y, r == g_stSel);
    }
    if (IN.left) stepPrice(t, g_stSel, -1);
    if (IN.right) stepPrice(t, g_stSel, +1);
    // The shirt is left out because it has no on-sale flag: row 0 would give index -1.
    if (IN.ok && g_stSel > 0) t.merch.onSale[g_stSel - 1] = !t.merch.onSale[g_stSel - 1];
    drawTextPx("Au-dessus du prix de référence : moins de ventes. Supporters, victoires et vente en ligne les font "
               "grimper.",
               14, 335, 10, C_DIM);
    drawFooter("Haut/Bas : produit   Gauche/Droite : prix   OK : mettre en vente   LB/RB : onglet   Retour");
}
