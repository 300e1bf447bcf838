// The stadium screen's shop, sponsors, turf and land tabs through the shell's
// frame on a hand-made club career: the shop's rows, prices, locks and online
// shop; the shirt-sponsor offer, signing and termination, the naming rights,
// the club-life block with the last gate and the French-cup choice; the turf
// gauge, texts and operations; the land's ownership lines and annexes.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/club_screens/stadium_tabs.h"
#include "club/merch.h"
#include "club/money.h"
#include "club/works.h"
#include "platform/localization.h"
#include "render/text.h"
#include "tests/app/stadium_fixture.h"
#include "world/text.h"

namespace {

// Tab numbers as g_stTab holds them; openStadium takes the same numbers.
constexpr int SHOP = 2, SPONSORS = 3, TURF = 5, LAND = 6;

// Adds to the stadium fixture what these tests share: where a shop row lies on the canvas and
// whether a colour shows up in an area.
class StadiumTabs : public StadiumScreen {
protected:
    // Row 0 is the shirt and row n is merch item n - 1, so the last row, 14, starts at 108 + 15 *
    // 14 = 318.
    int shopRowY(int row) const { return 108 + 15 * row; }
    // Whether the rectangle [x0, x1) x [y0, y1) holds a pixel of the colour.
    bool colourIn(int x0, int y0, int x1, int y1, Color c) const { return count(x0, y0, x1, y1, c) > 0; }
};

TEST_F(StadiumTabs, ShopRowsKeysAndPrices) {
    // Opened on another tab so that the merch data is still unfilled; the first frame drawn on the
    // shop tab has to fill it.
    openStadium(0);
    Team& t = g_world.teams[clubs[0]];
    ASSERT_FALSE(t.merch.initialised);
    g_stTab = SHOP;
    frame();
    EXPECT_TRUE(t.merch.initialised) << "filled on the first visit";
    // Up from row 0 wraps round to the last row, 14, and down from there comes back to 0.
    tap(KEY_UP);
    EXPECT_EQ(g_stSel, 14);
    tap(KEY_DOWN);
    EXPECT_EQ(g_stSel, 0);

    // Steps and limits by buttons on open rows, by keys on any row.
    t.stadiumInfo.shopLevel = 0;
    // The shirt moves in steps of 5 between 5 and 250, an item in steps of 1 between 1 and 300. A
    // step past a limit stops on it: 8 - 5 would be 3 and gives 5, 248 + 5 would be 253 and gives
    // 250.
    struct Case {
        int row, price;
        int key;  // KEY_LEFT / KEY_RIGHT, or 0 / 1 for the "-" / "+" button
        int after;
    } cases[] = {
        {0, 8, 0, 5},    {0, 5, KEY_LEFT, 5},   {0, 248, 1, 250}, {0, 250, KEY_RIGHT, 250}, {0, 50, 1, 55},
        {1, 2, 0, 1},    {1, 1, KEY_LEFT, 1},   {1, 300, 1, 300}, {1, 20, KEY_RIGHT, 21},
        {14, 30, KEY_LEFT, 29},  // a locked row: its buttons hidden, its price still moves by keys
        {14, 30, 1, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "row " << c.row << " at " << c.price << " by " << c.key);
        // A reference to the stored price itself, so that the same name sets the start value and
        // reads the result; the shirt's price lives apart from the items' prices.
        int16_t& price = c.row == 0 ? t.stadiumInfo.shirtPrice : t.merch.prices[c.row - 1];
        price = (int16_t)c.price;
        g_stSel = c.row;
        // 0 and 1 are free to stand for the buttons because the key codes used here are larger. A
        // key acts on the selected row, a click on the row under the pointer.
        if (c.key > 1) tap(c.key);
        else clickAt(c.key ? 303 : 215, (float)shopRowY(c.row) + 7);
        EXPECT_EQ(price, c.after);
    }
    // Confirm puts an item on sale or off, also on a locked row; never the shirt.
    g_stSel = 14;
    // Item 13 is row 14, locked at shop level 0.
    const uint8_t figurine = t.merch.onSale[13];
    tap(KEY_ENTER);
    EXPECT_EQ(t.merch.onSale[13], !figurine);
    g_stSel = 1;
    const uint8_t scarf = t.merch.onSale[0];
    clickAt(588, (float)shopRowY(1) + 6);
    EXPECT_EQ(t.merch.onSale[0], !scarf);

    // The price's colour against a reference of 10 (the poster, row 6).
    ASSERT_EQ(merchRefPrice(5, 0), 10);
    t.stadiumInfo.shopLevel = 5;
    g_stSel = 0;
    // Around the reference of 10 the plain colour holds from 8 to 13; 14 turns to the bad colour
    // and 7 to the highlight.
    struct Colour {
        int price;
        Color colour;
    } colours[] = {{13, C_TXT}, {14, C_BAD}, {8, C_TXT}, {7, C_HI}};
    for (const Colour& c : colours) {
        t.merch.prices[5] = (int16_t)c.price;
        frame();
        // The area between the "-" button at x 215 and the "+" button at x 303, where row 6 shows
        // its price.
        EXPECT_TRUE(colourIn(250, shopRowY(6) + 2, 290, shopRowY(6) + 13, c.colour)) << c.price;
    }
    save("stadium_shop");
}

TEST_F(StadiumTabs, ShopLocksRowsBelowTheirShopLevel) {
    StadiumInfo& s = openStadium(SHOP);
    s.shopLevel = 0;
    // A fatal assertion inside a helper only leaves that helper; this wrapper ends the test as
    // well, so that nothing below runs on texts that were not recorded.
    ASSERT_NO_FATAL_FAILURE(recordTexts());
    for (int item = 0; item < NUM_MERCH; ++item)
        if (merchMinShop(item) > 0) {
            EXPECT_TRUE(drawn_texts::drawn(fmt("boutique niveau %d requis", merchMinShop(item)))) << item;
        }
    // The shirt keeps its buttons; a locked row's "+" is not there.
    const Team& t = g_world.teams[clubs[0]];
    const int shirt = t.stadiumInfo.shirtPrice;
    clickAt(303, (float)shopRowY(0) + 7);
    EXPECT_EQ(t.stadiumInfo.shirtPrice, shirt + 5);
    const int cap = t.merch.prices[1];
    // Item 1 must need a shop level, or the unchanged price below would say nothing about locks.
    ASSERT_GT(merchMinShop(1), 0);
    // Row 2 shows item 1, so this click falls where the "+" of prices[1] would be.
    clickAt(303, (float)shopRowY(2) + 7);
    EXPECT_EQ(t.merch.prices[1], cap);
}

TEST_F(StadiumTabs, OnlineShopCostsFeesAndCash) {
    // The costs follow 60 times the square of the level to be reached: 60, 240 and 540 for levels
    // 1, 2 and 3.
    struct Case {
        int level;
        const char* cost;
        const char* fee;
    } cases[] = {{0, "60 k EUR", "2 k EUR"}, {1, "240 k EUR", "4 k EUR"}, {2, "540 k EUR", "5 k EUR"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        openStadium(SHOP);
        Merch& mc = g_world.teams[clubs[0]].merch;
        mc.onlineLevel = (uint8_t)c.level;
        frame();
        clickAt(430, 82);
        ASSERT_TRUE(g_confirm.active);
        EXPECT_EQ(g_confirm.message, std::string("Développer la boutique en ligne pour ") + c.cost +
                                         " ? (frais mensuels : " + c.fee + ")");
        EXPECT_EQ(g_confirm.label1, "Développer");
    }
    // Exactly the cost leaves 0; one less is refused and changes nothing.
    for (int64_t cash : {240, 239}) {
        // Reopened for each amount, because the cash, the costs and the level must start afresh:
        // the refused case expects stadiumCosts to be 0 again.
        openStadium(SHOP);
        Merch& mc = g_world.teams[clubs[0]].merch;
        mc.onlineLevel = 1;
        g_career.manager.cash = cash;
        clickAt(430, 82);
        ASSERT_NO_FATAL_FAILURE(answer(true));
        EXPECT_EQ(g_career.manager.cash, cash == 240 ? 0 : 239);
        // What is paid also goes into stadiumCosts; a refusal books nothing there.
        EXPECT_EQ(g_career.manager.stadiumCosts, cash == 240 ? 240 : 0);
        EXPECT_EQ(mc.onlineLevel, cash == 240 ? 2 : 1);
        EXPECT_EQ(g_toast, cash == 240 ? "Boutique en ligne améliorée" : "Budget insuffisant");
    }
    openStadium(SHOP);
    g_world.teams[clubs[0]].merch.onlineLevel = 3;
    frame();
    clickAt(430, 82);
    EXPECT_FALSE(g_confirm.active) << "the last level";
}

TEST_F(StadiumTabs, ShirtSponsorOffersByDurationAndSeason) {
    openStadium(SPONSORS);
    Team& t = g_world.teams[clubs[0]];
    ManagerState& m = g_career.manager;
    // The first row is 110, 100, 94 and 88 percent of 150: a longer contract pays less per season.
    // With no budget and no places the club is still offered 2 for any duration.
    struct Case {
        int64_t budget;
        int places;  // on the main stand, the others emptied
        int64_t offers[4];
    } cases[] = {{1200, 10000, {165, 150, 141, 132}}, {0, 0, {2, 2, 2, 2}}, {36, 0, {3, 3, 2, 2}}};
    for (const Case& c : cases) {
        m.budget = c.budget;
        // VIP seats are emptied along with the ordinary places, so that the main stand's capacity
        // set next is the whole ground.
        for (StandInfo& st : t.stadiumInfo.stands) st.capacity = st.vipSeats = 0;
        t.stadiumInfo.stands[0].capacity = c.places;
        for (int d = 1; d <= 4; ++d) EXPECT_EQ(shirtSponsorOffer(clubs[0], d).perSeason, c.offers[d - 1]) << c.budget << " " << d;
    }
    // The same all season, another one the next year; professional clubs
    // draw from their own rows.
    const std::string name = shirtSponsorOffer(clubs[0], 2).name;
    // The offer is worked out anew at each call, so the date must not influence the name, while
    // the year must.
    g_career.season.date = 30;
    EXPECT_EQ(shirtSponsorOffer(clubs[0], 2).name, name);
    ++g_career.year;
    EXPECT_NE(shirtSponsorOffer(clubs[0], 2).name, name);
    int outside = 0;
    // Each year gives another draw. A professional club has to stay within its own sponsors in all
    // 200, whereas the semi-professional one may also land on those, so one draw outside them is
    // enough.
    for (int year = 2000; year < 2200; ++year) {
        g_career.year = year;
        t.status = 0;
        EXPECT_TRUE(professionalSponsor(shirtSponsorOffer(clubs[0], 1).name)) << year;
        t.status = 1;
        outside += !professionalSponsor(shirtSponsorOffer(clubs[0], 1).name);
    }
    EXPECT_GT(outside, 0) << "a semi-professional club draws from every sponsor";
    // The loop leaves a semi-professional club in the year 2199; both are put back before the
    // signing.
    t.status = 0;
    g_career.year = 2030;

    // The duration's buttons at their ends, then the signature.
    m.budget = 1200;
    t.stadiumInfo.stands[0].capacity = 10000;
    // The duration is set directly and a frame drawn, so that the buttons are laid out for it
    // before the click; "-" is at x 335 and "+" at x 389.
    g_stScreen.dur = 1;
    frame();
    clickAt(335, 81);
    EXPECT_EQ(g_stScreen.dur, 1) << "- an disabled at 1";
    g_stScreen.dur = 4;
    frame();
    clickAt(389, 81);
    EXPECT_EQ(g_stScreen.dur, 4) << "+ an disabled at 4";
    clickAt(335, 81);
    EXPECT_EQ(g_stScreen.dur, 3);
    // Taken before the click, to compare with what the signature stores in the team.
    const ShirtOffer offer = shirtSponsorOffer(clubs[0], 3);
    clickAt(520, 81);
    EXPECT_EQ(t.shirtSponsor, offer.name);
    EXPECT_EQ(m.sponsorIncome, 141);
    EXPECT_EQ(m.sponsorSeasons, 3);
    EXPECT_EQ(g_toast, "Contrat de sponsoring signé pour 3 saisons");
}

TEST_F(StadiumTabs, ShirtSponsorTermination) {
    // With two seasons left, breaking the contract costs one season's income, here 150. With one
    // or none left it is free, even at an income of 500. The indemnity is taken even when cash is
    // short: 100 - 150 leaves -50.
    struct Case {
        int seasons;
        int64_t income, cash;
        const char* message;
        int64_t cashAfter;
    } cases[] = {
        {1, 1, 100, "Mettre fin au contrat de sponsoring ?", 100},
        {2, 150, 1000, "Rompre le contrat ? Le club paie une indemnité de 150 k EUR.", 850},
        {0, 500, 100, "Mettre fin au contrat de sponsoring ?", 100},
        {2, 150, 100, "Rompre le contrat ? Le club paie une indemnité de 150 k EUR.", -50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        openStadium(SPONSORS);
        Team& t = g_world.teams[clubs[0]];
        ManagerState& m = g_career.manager;
        t.shirtSponsor = "Sponsor d'essai";
        m.sponsorSeasons = c.seasons;
        m.sponsorIncome = c.income;
        m.cash = c.cash;
        frame();
        clickAt(520, 81);
        ASSERT_TRUE(g_confirm.active);
        EXPECT_EQ(g_confirm.message, c.message);
        ASSERT_NO_FATAL_FAILURE(answer(true));
        EXPECT_EQ(m.cash, c.cashAfter);
        // The indemnity is booked as a stadium cost: 1000 - 850 = 150, and 0 when the contract
        // ends free of charge.
        EXPECT_EQ(m.stadiumCosts, c.cash - c.cashAfter);
        EXPECT_TRUE(t.shirtSponsor.empty());
        EXPECT_EQ(m.sponsorIncome, 0);
        EXPECT_EQ(m.sponsorSeasons, 0);
        EXPECT_EQ(g_toast, "Contrat rompu");
        if (c.cashAfter < 0) {
            EXPECT_TRUE(colourIn(470, 31, 600, 42, C_BAD)) << "a negative budget in red";
        }
    }
}

TEST_F(StadiumTabs, NamingRightsAcceptedEndedAndOfferedAgain) {
    StadiumInfo& s = openStadium(SPONSORS);
    // Read before accepting, as the income the contract must then bring.
    const int64_t offer = g_career.namingOffer();
    clickAt(520, 127);
    EXPECT_EQ(s.namingIncome, offer);
    EXPECT_EQ(g_career.manager.namingSeasons, 5);
    const std::string name = s.namingName;
    // " Arena" is six characters long, so a longer name has something in front of it and the
    // substr below starts inside the string.
    EXPECT_GT(name.size(), 6u);
    EXPECT_EQ(name.substr(name.size() - 6), " Arena");
    EXPECT_EQ(g_toast, "Contrat de naming signé pour 5 saisons");
    frame();
    // The same place on the screen now ends the contract, after a question; accepting the offer
    // asked none.
    clickAt(520, 130);
    ASSERT_TRUE(g_confirm.active);
    EXPECT_EQ(g_confirm.message, "Mettre fin au contrat de naming ?");
    ASSERT_NO_FATAL_FAILURE(answer(true));
    EXPECT_EQ(s.namingIncome, 0);
    EXPECT_STREQ(s.namingName, "");
    ASSERT_NO_FATAL_FAILURE(recordTexts());
    EXPECT_TRUE(drawn_texts::drawn("Accepter l'offre")) << "the offer at once";

    // A long name is cut at a character boundary.
    setNamingName(s, std::string(30, 'a') + "é Arena");
    // The é takes two bytes in UTF-8, the 31st and 32nd. A cut between them would leave half a
    // letter, so the whole é goes and 30 characters remain.
    EXPECT_EQ(std::string(s.namingName), std::string(30, 'a'));
}

TEST_F(StadiumTabs, ClubLifeGateAndFrenchCupChoice) {
    // The button needs a French club of status 0, and its height depends on whether the last
    // gate's block stands above it.
    struct Case {
        const char* country;
        int status;
        int spectators;
        int buttonY;  // -1: no button
    } cases[] = {
        {"FRA", 0, 0, 146 + 88},      // no home gate yet: the button moves up
        {"FRA", 0, 8000, 146 + 127},
        {"FRA", 1, 0, -1},
        {"ENG", 0, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.country << " status " << c.status << " gate " << c.spectators);
        openStadium(SPONSORS);
        // The country is taken from the first pyramid's key, so changing that key is enough to
        // move the club abroad.
        g_career.pyramids[0].key = c.country;
        g_world.teams[clubs[0]].status = c.status;
        g_lastGate.spectators = c.spectators;
        g_lastGate.opponent = "Club 1";
        ASSERT_NO_FATAL_FAILURE(recordTexts());
        EXPECT_EQ(drawn_texts::drawn("DERNIÈRE RECETTE À DOMICILE (contre Club 1)"), c.spectators > 0);
        drawn_texts::stop(scratch.file("none"), scratch.file("none.ini"));
        // Both heights are clicked in every case, so a button left at its other position, or shown
        // to a club that should have none, is caught too.
        for (int y : {146 + 88, 146 + 127}) {
            // Read again before each click, so that each height is judged by its own change.
            const uint8_t before = g_career.manager.cupLeaveTakings;
            clickAt(200, (float)y + 7);
            EXPECT_EQ(g_career.manager.cupLeaveTakings != before, y == c.buttonY) << "y " << y;
        }
    }
}

TEST_F(StadiumTabs, TurfGaugeTextsAndOperations) {
    StadiumInfo& s = openStadium(TURF);
    // Opaque columns: those drawn in the gauge's full colour.
    auto opaque = [this] {
        int n = 0;
        for (int c = 0; c < 592; ++c) {
            const float f = c / 592.0f;
            const Color full = f < 0.1f    ? Color{120, 70, 30, 255}
                               : f < 0.25f ? Color{200, 90, 40, 255}
                               : f < 0.45f ? Color{220, 180, 50, 255}
                               : f < 0.65f ? Color{170, 200, 60, 255}
                                           : Color{60, 190, 80, 255};
            n += sameColor(at(24 + c, 85), full);
        }
        return n;
    };
    struct Gauge {
        int q, columns;
    } gauges[] = {{100, 592}, {0, 0}, {50, 296}};
    for (const Gauge& g : gauges) {
        s.turfQuality = (uint8_t)g.q;
        frame();
        EXPECT_EQ(opaque(), g.columns) << g.q;
        // The computed fill must agree with the columns counted on the canvas: quality 50 gives
        // half of 592, 296.
        EXPECT_EQ(turfGaugeFill(g.q), g.columns);
    }
    // Pairs on either side of the limits 75, 45 and 20; each limit itself belongs to the better
    // text.
    struct Effect {
        int q, text;
    } effects[] = {{75, 0}, {74, 1}, {45, 1}, {44, 2}, {20, 2}, {19, 3}};
    // One quality from inside each band supplies the reference text, so the wording can change
    // without touching this test.
    const std::string texts[] = {turfEffectText(100), turfEffectText(60), turfEffectText(30), turfEffectText(0)};
    for (const Effect& e : effects) EXPECT_EQ(turfEffectText(e.q), texts[e.text]) << e.q;
    // The state's colour has limits of its own, apart from the effect text's: 24 is still bad and
    // 25 no longer is.
    struct State {
        int q;
        Color colour;
    } states[] = {{24, C_BAD}, {25, C_HI}, {65, C_GOOD}};
    for (const State& st : states) {
        s.turfQuality = (uint8_t)st.q;
        frame();
        EXPECT_TRUE(colourIn(24, 110, 200, 121, st.colour)) << st.q;
    }

    // The buttons follow the effect text's lines: a language whose effect
    // line is long takes two lines for the third text, one for the first.
    auto buttonsY = [](int q) { return turfButtonsTop(q); };
    const std::string dir = scratch.file("long");
    MakeDirectory(dir.c_str());
    // Each line holds a source text, a tab and its translation, with {0} for the inserted part.
    // The temporary stream closes at the end of this statement, so the file is complete before
    // i18n::init reads the folder.
    std::ofstream(dir + "/zz.tsv") << "@name\tZZ\nEn match : {0}\tEn match, sur le terrain comme en tribune, par "
                                      "tous les temps : {0}\n";
    i18n::init(dir, scratch.file("long.ini"));
    ASSERT_TRUE(i18n::select("zz", false));
    ASSERT_EQ(buttonsY(30), buttonsY(80) + 12) << "a two-line effect text moves them down 12 px";
    for (int q : {80, 30}) {
        s.turfQuality = (uint8_t)q;
        // Re-seeding works once a month, so the mark is cleared for the second quality.
        s.turfWorkedThisMonth = 0;
        g_career.manager.cash = 1000;
        frame();
        clickAt(100, (float)buttonsY(q) - 2);
        EXPECT_EQ(s.turfWorkedThisMonth, 0) << "above the button";
        clickAt(100, (float)buttonsY(q) + 8);
        EXPECT_EQ(s.turfWorkedThisMonth, 1) << q;
        EXPECT_EQ(g_toast, "Pelouse regarnie");
        // Emptied so that a toast after the second click could only come from a second re-seeding.
        g_toast.clear();
        clickAt(100, (float)buttonsY(q) + 8);
        EXPECT_TRUE(g_toast.empty()) << "disabled after a re-seeding";
    }
    ASSERT_NO_FATAL_FAILURE(recordTexts());
    EXPECT_TRUE(drawn_texts::drawn("Regarnissage déjà effectué ce mois-ci."));
    drawn_texts::stop(scratch.file("none"), scratch.file("none.ini"));

    // A synthetic pitch: no re-seeding; the new one is named in the question.
    s.turfKind = 2;
    // With the month's mark cleared, the pitch's kind is the only thing left to refuse the
    // re-seeding.
    s.turfWorkedThisMonth = 0;
    s.turfQuality = 80;
    frame();
    g_toast.clear();
    clickAt(100, (float)buttonsY(80) + 8);
    EXPECT_TRUE(g_toast.empty());
    clickAt(450, (float)buttonsY(80) + 8);
    ASSERT_TRUE(g_confirm.active);
    EXPECT_EQ(g_confirm.message, "Poser une pelouse synthétique neuve pour " + money(g_career.turfReplaceCost()) + " ?");
    ASSERT_NO_FATAL_FAILURE(answer(true));
    EXPECT_EQ(s.turfQuality, 100);
    EXPECT_EQ(g_toast, "Nouvelle pelouse posée");
    save("stadium_turf");
}

TEST_F(StadiumTabs, LandOwnershipRequestsPurchaseAndAnnexes) {
    StadiumInfo& s = openStadium(LAND);
    s.authorisedPlaces = 3000;
    ASSERT_NO_FATAL_FAILURE(recordTexts());
    EXPECT_TRUE(drawn_texts::drawn("encore 3000 places")) << "the piece after \" : \"";
    EXPECT_TRUE(colourIn(24, 104, 200, 115, C_GOOD));
    drawn_texts::stop(scratch.file("none"), scratch.file("none.ini"));
    clickAt(150, 126);
    EXPECT_EQ(g_toast, "Demande déposée");
    EXPECT_EQ(s.extensionRequestMonths, 2);
    ASSERT_NO_FATAL_FAILURE(recordTexts());
    EXPECT_TRUE(drawn_texts::drawn("Demande d'agrandissement à l'étude (réponse dans 2 mois)"));
    drawn_texts::stop(scratch.file("none"), scratch.file("none.ini"));
    // Without this the earlier "Demande déposée" would remain and hide whether the second click
    // did anything.
    g_toast.clear();
    clickAt(150, 126);
    EXPECT_TRUE(g_toast.empty()) << "a request pending: the button is disabled";

    // The annexes: pips and buttons at y 142, then at 114 once the club owns its ground.
    s.reserveGround = 1;
    s.trainingComplex = 0;
    // Returns the lit pips and the boxes of one annex, that is, its level and its maximum. Four
    // positions 12 px apart are probed, and one showing the background colour has no box. Annexes
    // are 32 px apart: annex 2 under a top of 142 is read at y 142 + 16 + 64 + 8 = 230.
    auto annexPips = [this](int top, int annex) {
        int green = 0, boxes = 0;
        for (int k = 0; k < 4; ++k) {
            const Color c = at(185 + 12 * k, top + 16 + 32 * annex + 8);
            green += sameColor(c, PIP_ON);
            boxes += !sameColor(c, Color{44, 72, 124, 255});
        }
        return std::make_pair(green, boxes);
    };
    frame();
    EXPECT_EQ(annexPips(142, 0), std::make_pair(1, 1));
    EXPECT_EQ(annexPips(142, 2), std::make_pair(0, 3));
    clickAt(537, 142 + 16 + 15);
    EXPECT_FALSE(g_confirm.active) << "the reserve ground at its maximum";
    // Enough for both the purchase and the training complex built after it.
    g_career.manager.cash = 100000;
    clickAt(450, 126);
    ASSERT_TRUE(g_confirm.active);
    EXPECT_EQ(g_confirm.label1, "Acheter");
    ASSERT_NO_FATAL_FAILURE(answer(true));
    EXPECT_EQ(g_toast, "Le club est propriétaire de son stade");
    EXPECT_EQ(s.clubOwned, 1);
    frame();
    // Owning the ground moves the annexes up by 28 px; their levels and maximums must stay as they
    // were.
    EXPECT_EQ(annexPips(114, 0), std::make_pair(1, 1));
    EXPECT_EQ(annexPips(114, 2), std::make_pair(0, 3));
    // Read before the work is confirmed, as the price the question has to quote.
    const int64_t cost = g_career.annexCost(2);
    // Annex 2's button: two rows of 32 px below the first one's, at y 209.
    clickAt(537, 114 + 16 + 64 + 15);
    ASSERT_TRUE(g_confirm.active);
    EXPECT_EQ(g_confirm.message,
              "Construire (Complexe d'entraînement) pour " + money(cost) + " ? Entretien mensuel à prévoir.");
    ASSERT_NO_FATAL_FAILURE(answer(true));
    EXPECT_EQ(g_toast, "Construction terminée");
    EXPECT_EQ(s.trainingComplex, 1);
    save("stadium_land");
}

}  // namespace
