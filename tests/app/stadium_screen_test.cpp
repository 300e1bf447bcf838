// The stadium screen through the shell's frame on a hand-made club career:
// the tab and row state between frames and visits, the header, the ticket
// and VIP prices by buttons and keys, the works buttons by the stand's
// comfort, the works confirmation with the town hall's share and its three
// outcomes; the equipment tab's pips and buttons; the works tab's rows.
#include <gtest/gtest.h>

#include <string>

#include "app/club_screens/club_menu.h"
#include "app/club_screens/stadium_screen.h"
#include "app/text_utils.h"
#include "club/manager.h"
#include "club/money.h"
#include "club/stadium.h"
#include "club/works.h"
#include "tests/app/drawn_texts.h"
#include "tests/app/stadium_fixture.h"

namespace {

// Tests open the screen with openStadium(), which returns a reference to the club's stadium block;
// they edit that block between frames and see the screen's own changes through it. Buttons are
// clicked by rectangles written out in the tests, so moving one on the screen means changing its
// numbers here. Text checks need recordTexts() first, then again() and a new frame after each
// change. Works go through the confirm dialog, which answer() closes before the cash, the projects
// and the toast are checked.
TEST_F(StadiumScreen, TabAndRowSurviveFramesAndVisits) {
    // openStadium() leaves this row alone, so the 0 expected next can only come from the screen
    // itself.
    g_stSel = 3;
    openStadium();
    EXPECT_EQ(g_stSel, 0) << "the first visit of a run selects the first stand";
    EXPECT_TRUE(g_stScreen.isoView);
    tap(KEY_DOWN);
    tap(KEY_DOWN);
    EXPECT_EQ(g_stSel, 2);
    // From stand 2 the three presses go to 1, 0 and then 3, the last of the four stands.
    tap(KEY_UP);
    tap(KEY_UP);
    tap(KEY_UP);
    EXPECT_EQ(g_stSel, 3) << "up from the first stand wraps to the last";
    clickAt(400, 62 + 38 + 20);
    EXPECT_EQ(g_stSel, 1) << "a click on a row selects its stand";
    // The button switches the view flag, which starts out true on a first visit.
    clickButton(14, 64, 64, 12);
    EXPECT_FALSE(g_stScreen.isoView);

    tap(KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_CLUB_MENU);
    g_screen = SCR_STADIUM;  // back on the same tab: the stand and the view stay
    frame();
    EXPECT_EQ(g_stSel, 1);
    EXPECT_FALSE(g_stScreen.isoView);

    // Tabs run from 0 to 6 and wrap at both ends: Page Up goes back, Page Down goes forward, and
    // the two pressed together cancel out.
    struct Case {
        int from;
        std::initializer_list<int> keys;
        int to;
    } cases[] = {
        {0, {KEY_PAGE_UP}, 6},
        {6, {KEY_PAGE_DOWN}, 0},
        {0, {KEY_PAGE_UP, KEY_PAGE_DOWN}, 0},
        {3, {KEY_PAGE_UP, KEY_PAGE_DOWN}, 3},
    };
    for (const Case& c : cases) {
        g_stTab = c.from;
        frame();
        // The keys go down before the frame and up after it, so both are seen in the same frame;
        // two tap() calls would spread them over separate ones.
        for (int k : c.keys) headlessKeyDown(k);
        frame();
        for (int k : c.keys) headlessKeyUp(k);
        EXPECT_EQ(g_stTab, c.to) << "from " << c.from;
    }
    g_stTab = 0;
    frame();
    g_stSel = 2;
    // Tab buttons are 88 px apart, so tab 4 starts at x = 12 + 352 = 364.
    clickButton(12 + 88 * 4, 44, 85, 14);
    EXPECT_EQ(g_stTab, 4);
    clickButton(12, 44, 85, 14);
    EXPECT_EQ(g_stSel, 0) << "a change of tab resets the row";
    // Row 8 has no stand behind it. The frame has to bring the selection back into range before it
    // is used as an index.
    g_stSel = 8;
    frame();
    EXPECT_EQ(g_stSel, 0) << "a row past the stands on the stands tab";
    EXPECT_EQ(g_screen, SCR_STADIUM);

    // -1 stands for having no club, and the frame must leave the screen instead of indexing the
    // teams with it.
    g_career.userTeam = -1;
    frame();
    EXPECT_EQ(g_screen, SCR_HUB) << "no user club: back to the hub";
}

TEST_F(StadiumScreen, HeaderAndAStadiumNeverInitialised) {
    StadiumInfo& s = openStadium();
    s.lastAttendance = 9000;
    ASSERT_NO_FATAL_FAILURE(recordTexts());
    // The layer is asked for the pieces between "   " and " : ".
    EXPECT_TRUE(drawn_texts::drawn(groupedCount(16700) + " places"));
    // The stands hold 6000 + 5000 + 3000 + 2500 places and 200 VIP seats, 16700 in all. 9000 of
    // them is 53.9 %, shown as 53, so the percentage is cut and not rounded.
    EXPECT_TRUE(drawn_texts::drawn(groupedCount(9000) + " (53%)"));
    EXPECT_TRUE(drawn_texts::drawn(money(1000)));
    // With no places at all the attendance has nothing to be divided by, and the header must show
    // 0 % instead.
    for (StandInfo& st : s.stands) st.capacity = st.vipSeats = 0;
    drawn_texts::again();
    frame();
    EXPECT_TRUE(drawn_texts::drawn("0 places"));
    EXPECT_TRUE(drawn_texts::drawn(groupedCount(9000) + " (0%)"));

    Team& t = g_world.teams[clubs[0]];
    // Puts back a block that was never filled in; the next frame has to initialise it before it
    // reads any figure from it.
    t.stadiumInfo = StadiumInfo{};
    drawn_texts::again();
    frame();
    EXPECT_EQ(t.stadiumInfo.initialised, 1) << "filled before drawing";
    // Read after the frame, so it is the capacity of the new block and can be compared with the
    // header drawn from it.
    const int64_t capacity = stadiumCapacity(t.stadiumInfo);
    EXPECT_GT(capacity, 0);
    EXPECT_TRUE(drawn_texts::drawn(groupedCount(capacity) + " places")) << "and drawn from the new block";
}

TEST_F(StadiumScreen, PricesStayWithinTheirLimits) {
    struct Case {
        int stand, price, vipPrice;
        int keyOrButton;  // a key, or 1..4 the buttons "Prix -1", "Prix +1", "VIP -5 EUR", "VIP +5 EUR"
        // Ticket prices stay within 1 to 500 and VIP prices within 5 to 2000. A step that would
        // pass a limit stops on it: 8 - 5 gives 5, and 1998 + 5 gives 2000. The arrow keys change
        // the ticket price only, also on a stand without VIP seats.
        int price2, vipPrice2;
    } cases[] = {
        {0, 2, 40, KEY_LEFT, 1, 40},  {0, 1, 40, KEY_LEFT, 1, 40},  {0, 500, 40, KEY_RIGHT, 500, 40},
        {0, 2, 40, 1, 1, 40},         {0, 499, 40, 2, 500, 40},     {0, 20, 8, 3, 20, 5},
        {0, 20, 1998, 4, 20, 2000},   {0, 20, 10, 3, 20, 5},
        {2, 20, 40, 3, 20, 40},  // no VIP seats: both VIP buttons disabled
        {2, 20, 40, 4, 20, 40},       {2, 20, 40, KEY_LEFT, 19, 40}, {2, 20, 40, KEY_RIGHT, 21, 40},
    };
    // Entry 0 is unused, so that button numbers 1 to 4 index the arrays directly.
    const int buttonX[] = {0, 12, 86, 160, 254}, buttonW[] = {0, 70, 70, 90, 90};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "stand " << c.stand << " " << c.price << "/" << c.vipPrice << " by "
                                          << c.keyOrButton);
        StadiumInfo& s = openStadium();
        // Set after openStadium(), whose first frame may select the first stand again.
        g_stSel = c.stand;
        s.stands[c.stand].price = (int16_t)c.price;
        s.stands[c.stand].vipPrice = (int16_t)c.vipPrice;
        // Relies on the key codes used here being above 4, which lets one field hold either a
        // button number or a key.
        if (c.keyOrButton <= 4) clickButton(buttonX[c.keyOrButton], 231, buttonW[c.keyOrButton], 14);
        else tap(c.keyOrButton);
        EXPECT_EQ(s.stands[c.stand].price, c.price2);
        EXPECT_EQ(s.stands[c.stand].vipPrice, c.vipPrice2);
    }
}

TEST_F(StadiumScreen, WorksButtonsFollowTheStandsComfort) {
    StadiumInfo& s = openStadium();
    struct Case {
        int comfort;
        const char* offered;  // null: no third button
    } cases[] = {{0, "Installer des sièges"}, {1, "Couvrir la tribune"}, {2, nullptr}};
    ASSERT_NO_FATAL_FAILURE(recordTexts());
    for (const Case& c : cases) {
        s.stands[0].comfort = (uint8_t)c.comfort;
        drawn_texts::again();
        frame();
        EXPECT_EQ(drawn_texts::drawn("Installer des sièges"), c.offered && c.comfort == 0) << c.comfort;
        EXPECT_EQ(drawn_texts::drawn("Couvrir la tribune"), c.offered && c.comfort == 1) << c.comfort;
        // Clicks the third button's place in every case. With comfort 2 nothing is there, so no
        // dialog may open.
        clickButton(320, 249, 150, 14);
        EXPECT_EQ(g_confirm.active, c.offered != nullptr) << c.comfort;
        // Drops the dialog without answering it; left open, it would stay active into the next
        // case.
        g_confirm = Confirm{};
    }
}

// A professional club's stand of seats: 155 k EUR for 500 places, of which a
// municipal stadium's club pays 93; VIP boxes cost 140 either way.
TEST_F(StadiumScreen, ConfirmationShowsWhatTheClubPays) {
    struct Case {
        // Ownership decides who pays for enlarging: the club of a municipal stadium is charged 93
        // of the 155, which is 60 %, and an owner the full price. The button shows the full price
        // in both cases; only the message shows the club's part.
        bool owned;
        int buttonX;
        const char* label;
        const char* message;
    } cases[] = {
        {false, 12, "+500 places 155 k EUR",
         "Agrandissement : coût 93 k EUR (après la part de la mairie), durée 1 mois. Lancer les travaux ?"},
        {false, 474, "+50 places VIP 140 k EUR", "Loges VIP : coût 140 k EUR, durée 2 mois. Lancer les travaux ?"},
        {true, 12, "+500 places 155 k EUR", "Agrandissement : coût 155 k EUR, durée 1 mois. Lancer les travaux ?"},
        {true, 474, "+50 places VIP 140 k EUR", "Loges VIP : coût 140 k EUR, durée 2 mois. Lancer les travaux ?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        StadiumInfo& s = openStadium();
        s.clubOwned = c.owned;
        ASSERT_NO_FATAL_FAILURE(recordTexts());
        EXPECT_TRUE(drawn_texts::drawn(c.label));
        // Recording ends before the click, since the checks that follow read the dialog's own
        // fields.
        drawn_texts::stop(scratch.file("none"), scratch.file("none.ini"));
        clickButton(c.buttonX, 249, 150, 14);
        ASSERT_TRUE(g_confirm.active);
        EXPECT_EQ(g_confirm.message, c.message);
        EXPECT_EQ(g_confirm.label1, "Lancer");
        EXPECT_EQ(g_confirm.label2, "Annuler");
        const int kind = c.buttonX == 12 ? WORKS_ENLARGE : WORKS_VIP;
        const int amount = kind == WORKS_ENLARGE ? 500 : 50;
        // Works out the charge again for stand 0 through projectCharge(), so the message cannot
        // drift from the rule even if the literal strings above are updated.
        EXPECT_NE(g_confirm.message.find(money(projectCharge(clubs[0], kind, 0, amount))), std::string::npos)
            << "the price the works are charged";
    }
}

TEST_F(StadiumScreen, LaunchRefusalOrCancel) {
    struct Case {
        // The enlargement costs the club 93: 1000 leaves 907, 92 is one short and is refused with
        // the cash untouched, and cancelling changes nothing.
        int64_t cash;
        bool launch;
        const char* toast;  // null: nothing happens
        int64_t cashAfter;
    } cases[] = {
        {1000, true, "Travaux lancés", 907},
        {92, true, "Budget insuffisant (93 k EUR).", 92},
        {1000, false, nullptr, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.cash << (c.launch ? " launch" : " cancel"));
        openStadium();
        // Must follow openStadium(), which sets the cash to 1000.
        g_career.manager.cash = c.cash;
        clickButton(12, 249, 150, 14);
        ASSERT_NO_FATAL_FAILURE(answer(c.launch));
        const ManagerState& m = g_career.manager;
        EXPECT_EQ(m.cash, c.cashAfter);
        EXPECT_EQ(m.projects.size(), c.toast && std::string(c.toast) == "Travaux lancés" ? 1u : 0u);
        // openStadium() clears the toast, so an empty one after a cancel shows that no message was
        // raised.
        EXPECT_EQ(g_toast, c.toast ? c.toast : "");
        if (c.toast) {
            // The timer is still high after the frames that answer() runs, so the toast was raised
            // by this answer.
            EXPECT_GT(g_toastT, 2.4f);
        }
        EXPECT_EQ(g_screen, SCR_STADIUM);
        EXPECT_EQ(g_stTab, 0);
    }
}

TEST_F(StadiumScreen, EquipmentPipsAndButtons) {
    StadiumInfo& s = openStadium(1);
    s.barLevel = MAX_BAR_LEVEL;
    s.parkingLevel = 1;
    s.turfKind = 0;
    s.bigScreen = 0;
    ASSERT_NO_FATAL_FAILURE(recordTexts());
    // Pips of row i start at (120, 66 + 30 i), one every 12 px.
    auto pips = [this](int row) {
        int green = 0;
        // Probes six places per row, 5 px right of and 4 px below each pip's corner. Places beyond
        // the last pip show the background and do not count.
        for (int k = 0; k < 6; ++k) green += sameColor(at(125 + 12 * k, 70 + 30 * row), PIP_ON);
        return green;
    };
    auto boxes = [this](int row) {
        int n = 0;
        for (int k = 0; k < 6; ++k) n += !sameColor(at(125 + 12 * k, 70 + 30 * row), Color{44, 72, 124, 255});
        // Counts whatever differs from the background colour, so lit and unlit pips both count and
        // the result is the row's highest level.
        return n;
    };
    EXPECT_EQ(pips(0), 5) << "the bar at its maximum";
    EXPECT_EQ(pips(2), 1);
    EXPECT_EQ(boxes(2), 4);
    EXPECT_EQ(pips(4), 0) << "a natural pitch";
    EXPECT_EQ(boxes(4), 2);
    EXPECT_EQ(boxes(5), 1) << "the giant screen has one pip";
    EXPECT_TRUE(drawn_texts::drawn("Niveau maximum"));
    EXPECT_TRUE(drawn_texts::drawn(money(Career::projectCost(clubs[0], WORKS_PARKING, 0, 0))));
    drawn_texts::stop(scratch.file("none"), scratch.file("none.ini"));
    clickButton(460, 68, 164, 16);
    EXPECT_FALSE(g_confirm.active) << "Niveau maximum is disabled";

    // 2 is the highest pitch level, so its button on row 4, at y = 68 + 120, must open nothing.
    s.turfKind = 2;
    frame();
    EXPECT_EQ(pips(4), 2) << "a synthetic pitch";
    clickButton(460, 68 + 30 * 4, 164, 16);
    EXPECT_FALSE(g_confirm.active);

    // A facility whose works run: the confirmation opens, "Lancer" is refused.
    Project running;
    // Parking works already under way. The button does not look at them: the dialog opens as
    // usual, and the refusal comes only when the works are launched.
    running.kind = WORKS_PARKING;
    running.monthsLeft = 1;
    g_career.manager.projects.push_back(running);
    const int64_t cash = g_career.manager.cash;
    clickButton(460, 68 + 30 * 2, 164, 16);
    ASSERT_TRUE(g_confirm.active);
    EXPECT_EQ(g_confirm.message.rfind("Parking : coût ", 0), 0u) << g_confirm.message;
    ASSERT_NO_FATAL_FAILURE(answer(true));
    EXPECT_EQ(g_toast, "Des travaux de ce type sont déjà en cours.");
    // A refused launch must neither charge the club nor add a second project.
    EXPECT_EQ(g_career.manager.cash, cash);
    EXPECT_EQ(g_career.manager.projects.size(), 1u);

    frame();
    save("stadium_equipment");
}

TEST_F(StadiumScreen, WorksRowsNameTheirStandAndMonths) {
    openStadium(4);
    ASSERT_NO_FATAL_FAILURE(recordTexts());
    EXPECT_TRUE(drawn_texts::drawn("Aucun chantier en cours"));
    struct Row {
        // The stand is named only for works on a stand, and the amount only for an enlargement.
        // The museum row carries stand 3 on purpose, to show that it is ignored. The remaining
        // time is singular at one month and plural above it.
        int kind, stand, amount, months, cost;
        const char* name;
        const char* left;
    } rows[] = {
        {WORKS_ENLARGE, 2, 2000, 2, 455, "Agrandissement - Virage nord (+2000)", "2 mois restants"},
        {WORKS_COVER, 1, 0, 1, 1265, "Couverture de tribune - Tribune face", "1 mois restant"},
        {WORKS_BAR, 0, 0, 1, 3, "Buvette", "1 mois restant"},
        {WORKS_MUSEUM, 3, 0, 4, 180, "Musée du club", "4 mois restants"},
    };
    for (const Row& r : rows) {
        Project p;
        p.kind = r.kind;
        p.stand = r.stand;
        p.amount = r.amount;
        p.monthsLeft = r.months;
        p.cost = r.cost;
        g_career.manager.projects.push_back(p);
    }
    drawn_texts::again();
    frame();
    EXPECT_FALSE(drawn_texts::drawn("Aucun chantier en cours"));
    for (const Row& r : rows) {
        EXPECT_TRUE(drawn_texts::drawn(r.name)) << r.name;
        EXPECT_TRUE(drawn_texts::drawn(r.left)) << r.name;
        // The row shows the cost stored in the project, not one worked out again from its kind and
        // stand.
        EXPECT_TRUE(drawn_texts::drawn(money(r.cost))) << r.name;
    }
    EXPECT_FALSE(drawn_texts::drawn("Musée du club - Virage sud")) << "an equipment project names no stand";
    drawn_texts::stop(scratch.file("none"), scratch.file("none.ini"));
    frame();
    save("stadium_works");
}

}  // namespace
