// The stadium screen's frame, its stands tab and the works confirmation (see
// stadium_screen.h).
#include "app/club_screens/stadium_screen.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "app/club_screens/club_menu.h"
#include "app/club_screens/stadium_tabs.h"
#include "app/club_screens/stadium_views.h"
#include "app/confirm.h"
#include "app/openers.h"
#include "app/screen_frame.h"
#include "app/shell.h"
#include "app/text_utils.h"
#include "app/widgets.h"
#include "career/career.h"
#include "club/manager.h"
#include "club/money.h"
#include "club/works.h"
#include "platform/input.h"
#include "render/text.h"
#include "world/text.h"
#include "world/world.h"

// Kept in a global because the screen is rebuilt every frame and the view chosen must survive from
// one frame, and one visit, to the next.
StadiumScreenState g_stScreen;
// Shared by tabs with lists of different lengths, which is why screenStadium resets it on a tab
// change and the stands tab checks its range again.
int g_stSel = 0;

// Order matches StadiumInfo::stands and the stand number stored in a project; the works tab uses
// these names too.
const char* const STAND_NAMES[NUM_STANDS] = {"Tribune principale", "Tribune face", "Virage nord", "Virage sud"};

namespace {

// Positions are the values of g_stTab, so the order must match the switch in screenStadium.
const char* const TABS[NUM_STADIUM_TABS] = {"Tribunes", "Équipements", "Boutique", "Sponsors",
                                            "Travaux",  "Pelouse",     "Foncier"};
// The kind of a stand by its comfort.
const char* const STAND_KIND[MAX_COMFORT + 1] = {"places debout", "gradins (sièges)", "tribune couverte"};

// Bounds applied by the price buttons and keys. They fit the int16_t price fields, so the casts
// there lose nothing.
constexpr int MAX_TICKET_PRICE = 500, MAX_VIP_PRICE = 2000, LEAST_VIP_PRICE = 5;

// Guards the uses of g_career.userTeam as a team index in this file.
bool userClub() { return g_career.mode == MODE_CLUB && g_world.validTeam(g_career.userTeam); }

// Keeps the index within STAND_KIND whatever value is stored.
int comfortOf(const StandInfo& s) { return std::clamp((int)s.comfort, 0, MAX_COMFORT); }

// The header line, the money on the right, and the tab bar with its keys.
void headerAndTabs(const StadiumInfo& s, int64_t cash) {
    const int64_t capacity = stadiumCapacity(s);
    // A stadium without places reads 0 % instead of dividing by zero. The product is taken in 64
    // bits and the result rounds down: 15,000 of 20,000 gives 75.
    const int64_t fill = capacity > 0 ? (int64_t)s.lastAttendance * 100 / capacity : 0;
    drawTextPx("Capacité : " + groupedCount(capacity) + " places   Supporters : " + groupedCount(s.supporters) +
                   "   Dernière affluence : " + groupedCount(s.lastAttendance) + fmt(" (%d%%)", (int)fill),
               12, 31, 10, C_TXT);
    drawTextPx("Budget : " + money(cash), 470, 31, 10, cash >= 0 ? C_GOOD : C_BAD);
    // Changes to g_stTab made here take effect in the same frame, because screenStadium picks the
    // tab's content after this call.
    for (int i = 0; i < NUM_STADIUM_TABS; ++i)
        if (button(12 + 88 * i, 44, 85, 14, TABS[i], i == g_stTab, true)) g_stTab = i;
    // Adding the count less one steps back without going negative: from tab 0, (0 + 6) % 7 = 6.
    if (IN.pageUp) g_stTab = (g_stTab + NUM_STADIUM_TABS - 1) % NUM_STADIUM_TABS;
    if (IN.pageDown) g_stTab = (g_stTab + 1) % NUM_STADIUM_TABS;
}

// One row of the stand list at y: name, places and kind, prices, last crowd
// and forecast, and the gauge of the last crowd against the places.
void drawStandRow(const StandInfo& st, int stand, int y, bool selected) {
    DrawRectangle(222, y, 408, 36, selected ? STADIUM_ROW_SELECTED : STADIUM_ROW);
    drawTextPx(STAND_NAMES[stand], 228, y + 2, 10, selected ? C_HI : C_TXT);
    std::string places = groupedCount(st.capacity) + " places (" + STAND_KIND[comfortOf(st)] + ")";
    if (st.vipSeats > 0) places += " + " + groupedCount(st.vipSeats) + " VIP";
    drawTextPx(places, 372, y + 2, 10, C_TXT);
    std::string prices = fmt("Prix : %d EUR", (int)st.price);
    if (st.vipSeats > 0) prices += fmt("   VIP : %d EUR", (int)st.vipPrice);
    drawTextPx(prices, 228, y + 14, 10, C_DIM);
    // Sums the forecasts for both values of the flag to get one figure for the stand.
    const int forecast = g_career.expectedAttendance(stand, false) + g_career.expectedAttendance(stand, true);
    drawTextPx("Dernier match : " + groupedCount(st.lastCrowd) + "   Prévision : " + groupedCount(forecast), 402, y + 14,
               10, C_DIM);
    // VIP seats count in the gauge's total, and a negative count is taken as 0 so that it cannot
    // shrink the other.
    const int64_t seats = (int64_t)std::max(0, st.capacity) + std::max(0, st.vipSeats);
    const double r = seats > 0 ? (double)st.lastCrowd / (double)seats : 0.0;
    DrawRectangle(228, y + 27, 388, 4, GAUGE_BACK);
    // Colour uses the raw ratio and the bar's width the clamped one, so a crowd above the seat
    // count cannot draw past the 388 px track. Exactly 0.9 is still C_HI.
    const Color fill = r > 0.9 ? C_GOOD : r > 0.5 ? C_HI : C_BAD;
    DrawRectangle(228, y + 27, (int)(388 * std::clamp(r, 0.0, 1.0)), 4, fill);
}

// The price buttons and keys, then the works buttons, for the selected stand.
void standActions(int club, StandInfo& st, int stand) {
    drawTextPx(std::string("Actions sur : ") + STAND_NAMES[stand], 12, 218, 10, C_HI);
    const bool vip = st.vipSeats > 0;
    if (button(12, 231, 70, 14, "Prix -1", false, true)) st.price = (int16_t)std::max(1, st.price - 1);
    if (button(86, 231, 70, 14, "Prix +1", false, true)) st.price = (int16_t)std::min(MAX_TICKET_PRICE, st.price + 1);
    // VIP prices move in steps of 5 between 5 and 2000, and their buttons are enabled only for a
    // stand with VIP seats.
    if (button(160, 231, 90, 14, "VIP -5 EUR", false, vip))
        st.vipPrice = (int16_t)std::max(LEAST_VIP_PRICE, st.vipPrice - 5);
    if (button(254, 231, 90, 14, "VIP +5 EUR", false, vip))
        st.vipPrice = (int16_t)std::min(MAX_VIP_PRICE, st.vipPrice + 5);
    // The keys repeat the ordinary ticket buttons with the same limits; VIP prices have no key
    // here.
    if (IN.left) st.price = (int16_t)std::max(1, st.price - 1);
    if (IN.right) st.price = (int16_t)std::min(MAX_TICKET_PRICE, st.price + 1);

    // The label quotes Career::projectCost, while the question that follows quotes projectCharge,
    // so the two amounts can differ when the town hall pays a share.
    if (button(12, 249, 150, 14, "+500 places " + money(Career::projectCost(club, WORKS_ENLARGE, stand, 500)), false,
               true))
        confirmWorks(WORKS_ENLARGE, stand, 500);
    if (button(166, 249, 150, 14, "+2000 places " + money(Career::projectCost(club, WORKS_ENLARGE, stand, 2000)),
               false, true))
        confirmWorks(WORKS_ENLARGE, stand, 2000);
    // Seats come before the roof, and the two buttons share one place: comfort 0 offers seats, 1
    // the cover, and 2 leaves the space empty.
    const int comfort = comfortOf(st);
    if (comfort == 1 && button(320, 249, 150, 14, "Couvrir la tribune", false, true))
        confirmWorks(WORKS_COVER, stand, 0);
    if (comfort == 0 && button(320, 249, 150, 14, "Installer des sièges", false, true))
        confirmWorks(WORKS_SEATS, stand, 0);
    if (button(474, 249, 150, 14, "+50 places VIP " + money(Career::projectCost(club, WORKS_VIP, stand, 50)), false,
               true))
        confirmWorks(WORKS_VIP, stand, 50);
}

}  // namespace

// There is one toast at a time: a new text replaces the current one and restarts its timer.
void stadiumToast(const std::string& text) {
    g_toast = text;
    g_toastT = TOAST_SECONDS;
}

// The rule fills what the title leaves up to x = 626: a title 100 px wide puts it at 118 with a
// length of 508. A title too long for that gets no rule.
void stadiumSection(const std::string& text, int y) {
    drawTextPx(text, 14, y, 10, C_HI);
    const int x = textWidth(text, 10) + 18;
    DrawRectangle(x, y + 5, std::max(0, 626 - x), 1, Color{240, 200, 60, 120});
}

// Common ending of the operations that return a bool and fill err: the refusal text is shown just
// as the operation wrote it.
void operationToast(bool ok, const char* success, const std::string& err) { stadiumToast(ok ? std::string(success) : err); }

// Does nothing without a user club. The amount quoted is text for the question and is not handed
// to startProject, which receives just the kind, the stand and the quantity.
void confirmWorks(int kind, int stand, int amount) {
    if (!userClub()) return;
    const int club = g_career.userTeam;
    const int64_t cost = projectCharge(club, kind, stand, amount);
    const char* suffix = townHallShares(club, kind) ? " (après la part de la mairie)" : "";
    askConfirm(fmt("%s : coût %s%s, durée %d mois. Lancer les travaux ?", projectName(kind), money(cost).c_str(),
                   suffix, Career::projectMonths(kind, amount)),
               [kind, stand, amount] {
                   Project p;
                   p.kind = kind;
                   p.stand = stand;
                   p.amount = amount;
                   std::string err;
                   const bool ok = g_career.startProject(p, err);
                   operationToast(ok, "Travaux lancés", err);
               },
               "Lancer", "Annuler", nullptr);
}

void stadiumStandsTab(int club) {
    Team& t = g_world.teams[club];
    StadiumInfo& s = t.stadiumInfo;
    // Must precede the drawing and the access to s.stands, which both use the selection as an
    // index.
    if (g_stSel < 0 || g_stSel >= NUM_STANDS) g_stSel = 0;
    if (g_stScreen.isoView) drawStadiumIso(s, (uint32_t)t.kits[0].shirt, g_stSel);
    else drawStadiumTop(s, g_stSel);
    // Comes after the drawing, so a click changes the view from the next frame.
    if (button(14, 64, 64, 12, g_stScreen.isoView ? "Vue dessus" : "Vue 3D", false, true))
        g_stScreen.isoView = !g_stScreen.isoView;
    if (IN.up) g_stSel = (g_stSel + NUM_STANDS - 1) % NUM_STANDS;
    if (IN.down) g_stSel = (g_stSel + 1) % NUM_STANDS;
    for (int i = 0; i < NUM_STANDS; ++i) {
        const int y = 62 + 38 * i;
        // Rows are 36 px high at a 38 px pitch, so the 2 px between them select nothing: row 1
        // answers from y = 100 to 135. Testing before drawing lets a clicked row light up at once,
        // and standActions below already works on it.
        if (IN.click && IN.mouseX >= 222 && IN.mouseX < 630 && IN.mouseY >= y && IN.mouseY < y + 36) g_stSel = i;
        drawStandRow(s.stands[i], i, y, i == g_stSel);
    }
    standActions(club, s.stands[g_stSel], g_stSel);
    drawFooter("Haut/Bas : tribune   Gauche/Droite : prix du billet   LB/RB : onglet   Retour");
}

void screenStadium() {
    if (!userClub()) {
        openHub();
        return;
    }
    const int club = g_career.userTeam;
    Team& t = g_world.teams[club];
    // Has to come before the header and the tabs, which read the stadium's figures.
    if (!t.stadiumInfo.initialised) initStadium(club, g_career.tierOfTeam(club), -1.0f);
    drawBackground(t.stadium.empty() ? std::string("Stade") : t.stadium);
    // The tab is a global that openers also set, so it is brought into range before TABS and the
    // switch use it.
    if (g_stTab < 0 || g_stTab >= NUM_STADIUM_TABS) g_stTab = 0;
    headerAndTabs(t.stadiumInfo, g_career.manager.cash);
    // Placed between the tab bar and the content so that a new tab never starts on the old one's
    // row; row 9 of the shop, for example, means nothing among four stands.
    if (g_stTab != g_stScreen.prevTab) {
        g_stSel = 0;
        g_stScreen.prevTab = g_stTab;
    }
    switch (g_stTab) {
    case 0: stadiumStandsTab(club); break;
    case 1: stadiumEquipmentTab(club); break;
    case 2: stadiumShopTab(club); break;
    case 3: stadiumSponsorsTab(club); break;
    case 4: stadiumWorksTab(); break;
    case 5: stadiumTurfTab(club); break;
    default: stadiumLandTab(club); break;
    }
    if (IN.back) g_screen = SCR_CLUB_MENU;
}
