// The club menu through the shell's frame on hand-made careers: the tiles by
// mode and their summaries, the grid and legend positions, the navigation,
// the header's figures and what each tile opens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/club_screens/club_card.h"
#include "app/club_screens/club_menu.h"
#include "app/matchday/picker.h"
#include "club/manager.h"
#include "render/text.h"
#include "tests/app/hub_fixture.h"

namespace {

// Drives the club menu one frame at a time and checks it from two sides: the list that clubTiles()
// returns, and the pixels and globals the frame leaves behind. Tests open a career through
// openMenu(), set g_cmSel or a career field, send a key and then read g_screen, g_cmSel or colours
// on the canvas. Tiles are looked up by action number, because their position changes with the
// mode and with the hooks. Selection, hooks and invitations are globals, so the fixture puts them
// back after each test.
constexpr Color OUTLINE{70, 100, 160, 255};
constexpr Color GREEN_FAMILY{70, 190, 110, 255};

class ClubMenu : public HubTest {
protected:
    // The hooks are replaced by some tests and would otherwise carry over into the next one,
    // changing its number of tiles. The base teardown runs last.
    void TearDown() override {
        g_clubMenuHooks = CLUB_MENU_HOOKS;
        g_cmSel = 0;
        g_inviteSel.clear();
        HubTest::TearDown();
    }
    // A club career, managed or in league mode without management.
    void openMenu(bool managed) {
        // The mode flags must be set before the frame, which draws the menu from them. The two are
        // set as opposites: managed gives managerMode 1 and OPT_PLAY_ONLY 0, league mode gives 0
        // and 1.
        makeCareer();
        g_career.manager.managerMode = managed ? 1 : 0;
        g_career.opts[OPT_PLAY_ONLY] = managed ? 0 : 1;
        g_cmSel = 0;
        g_screen = SCR_CLUB_MENU;
        frame();
    }
    static std::string detailOf(int action) {
        for (const ClubTile& t : clubTiles())
            if (t.action == action) return t.detail;
        // A visible marker, so that a missing tile can't pass for one with an empty summary.
        return "<absent>";
    }
    // Position of a tile in the list as it stands now, usable as g_cmSel, or -1 when the mode has
    // no such tile. Call it after openMenu(), since the same action can sit elsewhere in another
    // mode.
    static int indexOf(int action) {
        const std::vector<ClubTile> tiles = clubTiles();
        for (int i = 0; i < (int)tiles.size(); ++i)
            if (tiles[i].action == action) return i;
        return -1;
    }
    // Marks the user club's first match in that competition as played, without a score. The
    // competition is looked up by index on each call, so no reference outlives a push_back on the
    // vector.
    void playFirst(int comp) {
        Competition& c = g_career.season.competitions[comp];
        for (MatchRes& m : c.matches)
            if (m.home == clubs[0] || m.away == clubs[0]) {
                m.played = 1;
                return;
            }
    }
};

TEST_F(ClubMenu, TilesGridAndLegendFollowTheMode) {
    struct Case {
        bool managed;
        // Rows start at y 90 and are 6 px apart. Fourteen tiles of 50 px end in row 3: 90 + 56 * 3
        // = 258. Nine of 60 px end in row 2: 90 + 66 * 2 = 222. The legend sits 10 px under the
        // last tile: 258 + 50 + 10 = 318, and 222 + 60 + 10 = 292.
        int tiles, lastY, height, legendY;
        bool note;
    } cases[] = {
        {true, 14, 258, 50, 318, false},   // with the sporting director
        {false, 9, 222, 60, 292, true},
    };
    g_clubMenuHooks.supportersEnabled = [] { return false; };   // the supporters' tile has its own test
    for (const Case& c : cases) {
        SCOPED_TRACE(c.managed ? "managed" : "league mode");
        openMenu(c.managed);
        ASSERT_EQ((int)clubTiles().size(), c.tiles);
        EXPECT_EQ(indexOf(21) >= 0, c.managed) << "offers";
        EXPECT_EQ(indexOf(16), c.managed ? 1 : -1) << "staff comes second";
        EXPECT_EQ(detailOf(12), c.managed ? detailOf(12) : "Simplifiés : prix affiché");
        // Four columns, 158 px apart from x 8. The fourteenth tile has index 13, column 1, so x is
        // 166; the ninth has index 8, column 0, so x is 8.
        const int last = c.tiles - 1, x = 158 * (last % 4) + 8;
        EXPECT_COLOR(at(x + 75, c.lastY), OUTLINE) << "top edge of the last tile";
        EXPECT_COLOR(at(x + 75, c.lastY + c.height - 1), OUTLINE) << "bottom edge";
        EXPECT_COLOR(at(12, c.legendY + 4), GREEN_FAMILY) << "legend square";
        const int noteY = c.legendY + 12;
        // Counts dimmed pixels in a 10 px band under the legend; any at all means the note was
        // drawn, whatever its wording.
        int ink = 0;
        for (int y = noteY; y < noteY + 10; ++y)
            for (int px = 8; px < 400; ++px) ink += sameColor(at(px, y), C_DIM);
        EXPECT_EQ(ink > 0, c.note) << "the matches-only note";
        save(c.managed ? "club_menu_managed" : "club_menu_league_mode");
    }
}

// The supporters and the sporting director switched on: fifteen tiles, the
// supporters' fourteenth and the director's last.
TEST_F(ClubMenu, FifteenTilesWithSupportersAndDirector) {
    g_clubMenuHooks = {[] { return true; }, [] { return true; }};
    openMenu(true);
    const std::vector<ClubTile> tiles = clubTiles();
    ASSERT_EQ((int)tiles.size(), 15);
    EXPECT_EQ(tiles[13].title, "Supporters");
    EXPECT_EQ(tiles[13].detail, "Public, ambiance et mémoire");
    EXPECT_EQ(tiles[14].title, "Directeur sportif");
    EXPECT_EQ(tiles[14].detail, "Recrutement et délégations");
    // Four rows of 50-px tiles: the last at (8 + 158 * 2, 90 + 56 * 3), the legend below.
    EXPECT_COLOR(at(326 + 75, 258), OUTLINE);
    EXPECT_COLOR(at(326 + 75, 307), OUTLINE);
    EXPECT_COLOR(at(12, 318 + 4), GREEN_FAMILY);
    save("club_menu_fifteen");

    struct Move {
        // With fifteen tiles a row step is 4 modulo 15: down from 13 gives 17 - 15 = 2, and up
        // from 2 gives -2 + 15 = 13.
        int from, key, to;
    } moves[] = {{13, KEY_DOWN, 2}, {0, KEY_LEFT, 14}, {14, KEY_RIGHT, 0}, {2, KEY_UP, 13}};
    for (const Move& m : moves) {
        g_cmSel = m.from;
        tap(m.key);
        EXPECT_EQ(g_cmSel, m.to) << m.from << " key " << m.key;
    }

    // The supporters' tile resets their screen's state; the director's opens his screen.
    g_supClub = clubs[2];
    // Every value set here differs from the one expected after opening, so a field the tile forgot
    // to reset would show.
    g_supBack = SCR_HUB;
    g_supPage = 4;
    g_supRows.sel = g_supRows.top = 3;
    g_supLines.sel = 2;
    g_supLines.hl = 1;
    g_cmSel = 13;
    tap(KEY_ENTER);
    EXPECT_EQ(g_screen, SCR_SUPPORTERS);
    EXPECT_EQ(g_supClub, clubs[0]);
    EXPECT_EQ(g_supBack, SCR_CLUB_MENU);
    EXPECT_EQ(g_supPage, 0);
    for (const ListW* l : {&g_supRows, &g_supLines}) {
        EXPECT_EQ(l->sel, 0);
        EXPECT_EQ(l->top, 0);
        EXPECT_EQ(l->hl, -1);
    }
    g_screen = SCR_CLUB_MENU;
    g_cmSel = 14;
    tap(KEY_ENTER);
    EXPECT_EQ(g_screen, SCR_DIRECTOR);
}

TEST_F(ClubMenu, NavigationWrapsOverTheWholeList) {
    struct Case {
        bool managed;
        // Up from 1 gives 1 - 4 + 14 = 11. In league mode there are nine tiles, so left from the
        // stale 14 gives 13 mod 9 = 4, where resetting first would have given 8.
        int from, key, to;
    } cases[] = {
        {true, 12, KEY_DOWN, 2},   // 14 tiles: (12 + 4) mod 14
        {true, 0, KEY_LEFT, 13},
        {true, 1, KEY_UP, 11},
        {true, 13, KEY_RIGHT, 0},
        {false, 14, KEY_LEFT, 4},  // a stale selection: the move applies first
        {false, 14, 0, 0},         // no key: the range check resets it
    };
    g_clubMenuHooks.supportersEnabled = [] { return false; };   // the thirteen tiles without the supporters'
    for (const Case& c : cases) {
        openMenu(c.managed);
        g_cmSel = c.from;
        if (c.key) tap(c.key);
        else frame();
        EXPECT_EQ(g_cmSel, c.to) << c.from << " key " << c.key;
        EXPECT_EQ(g_screen, SCR_CLUB_MENU);
    }
}

TEST_F(ClubMenu, SummariesFollowTheCareer) {
    openMenu(true);
    ManagerState& m = g_career.manager;
    const char* staff[] = {"0 membre", "1 membre", "2 membres"};
    for (int n = 0; n < 3; ++n) {
        m.staff.resize(n);
        EXPECT_EQ(detailOf(16), staff[n]);
    }
    m.offers.clear();
    EXPECT_EQ(detailOf(21), "aucune");
    m.offers.resize(3);
    EXPECT_EQ(detailOf(21), "3 en attente");

    // A played cup match leaves the kits free; a played league match not, until the season ends.
    Competition cup;
    // The cup is complete before push_back, which stores a copy; later changes must go through the
    // season's list, as playFirst(1) does. The league stays at index 0.
    cup.name = "Coupe test";
    cup.kind = 2;
    cup.setupLeague({clubs[0], clubs[1]}, 1, 2.0, 3.0, 1);
    g_career.season.competitions.push_back(cup);
    playFirst(1);
    EXPECT_EQ(detailOf(24), "Intersaison : modifiables");
    EXPECT_TRUE(kitsEditable());
    playFirst(0);
    EXPECT_EQ(detailOf(24), "Changement à l'intersaison");
    // The league match is still marked as played here, so the finished season alone frees the kits
    // again.
    g_career.season.finished = true;
    EXPECT_EQ(detailOf(24), "Intersaison : modifiables");
}

TEST_F(ClubMenu, HeaderFiguresClampAndColour) {
    struct Case {
        bool managed;
        int64_t cash;
        int confidence;
        // Expected bar lengths in pixels: 120 px stand for a confidence of 100, so 20 gives 24.
        // 130 is held to the full 120 and -5 to an empty bar.
        int barGood, barBad;
        bool cashBad;
    } cases[] = {
        {true, 5000, 130, 120, 0, false},
        {true, 5000, -5, 0, 0, false},
        {false, -40, 20, 0, 24, true},
        {false, 40, 20, 0, 24, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.cash << " " << c.confidence);
        openMenu(c.managed);
        g_career.manager.cash = c.cash;
        g_career.manager.presidentConfidence = c.confidence;
        // openMenu() has already drawn a frame with the old figures, so a second one is needed
        // before pixels are counted.
        frame();
        EXPECT_EQ(count(480, 55, 600, 56, C_GOOD), c.barGood);
        EXPECT_EQ(count(480, 55, 600, 56, C_BAD), c.barBad);
        EXPECT_EQ(count(480, 37, 600, 48, C_BAD) > 0, c.cashBad);
        EXPECT_EQ(count(480, 37, 600, 48, C_GOOD) > 0, !c.cashBad);
    }
}

TEST_F(ClubMenu, EachTileOpensItsScreen) {
    struct Case {
        int action, screen;
    } cases[] = {
        {5, SCR_SQUAD}, {9, SCR_FICHE}, {12, SCR_MARKET}, {13, SCR_FINANCE}, {15, SCR_STADIUM},
        {16, SCR_STAFF}, {17, SCR_RESERVES}, {18, SCR_FRIENDLIES}, {19, SCR_TRAINING}, {21, SCR_OFFERS},
        {22, SCR_ACADEMY}, {23, SCR_MUSEUM}, {24, SCR_KITS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        openMenu(true);
        g_career.opts[OPT_PLAY_ONLY] = 0;
        // 5 is a marker: only the market tile may set g_mkTab back to 0, and only the stadium tile
        // g_stTab. Likewise the invitation list filled below must survive every tile except the
        // friendlies.
        g_mkTab = g_stTab = 5;
        g_inviteSel = {clubs[1]};
        g_fichePage = 0;
        g_cmSel = indexOf(c.action);
        ASSERT_GE(g_cmSel, 0);
        tap(KEY_ENTER);
        EXPECT_EQ(g_screen, c.screen);
        EXPECT_EQ(g_mkTab, c.action == 12 ? 0 : 5);
        EXPECT_EQ(g_stTab, c.action == 15 ? 0 : 5);
        EXPECT_EQ(g_inviteSel.empty(), c.action == 18);
        if (c.action == 9) {
            EXPECT_EQ(g_ficheTeam, clubs[0]);
            EXPECT_EQ(g_ficheBack, SCR_CLUB_MENU);
        }
    }
}

TEST_F(ClubMenu, ArchivesWithoutMuseumOpenTheCardsArchivePage) {
    // The same action 23 opens SCR_MUSEUM in a managed career; here it falls back to page 3 of the
    // club card.
    openMenu(false);  // league mode: no museum
    ASSERT_FALSE(g_career.museumEnabled());
    g_cmSel = indexOf(23);
    tap(KEY_ENTER);
    EXPECT_EQ(g_screen, SCR_FICHE);
    EXPECT_EQ(g_fichePage, 3);
    EXPECT_EQ(g_ficheBack, SCR_CLUB_MENU);
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_CLUB_MENU) << "back from the card returns to the menu";
}

TEST_F(ClubMenu, ConfirmWinsOverAClickAndBackWinsOverBoth) {
    openMenu(true);
    g_cmSel = indexOf(13);
    // The first tile clicked while confirm is pressed: the selected tile opens.
    headlessMouseMove(40, 110);
    frame();
    // Set again because the frame with the pointer over the first tile may have moved the
    // selection.
    g_cmSel = indexOf(13);
    headlessMouseButton(MOUSE_BUTTON_LEFT, true);
    tap(KEY_ENTER);
    headlessMouseButton(MOUSE_BUTTON_LEFT, false);
    EXPECT_EQ(g_screen, SCR_FINANCE);

    openMenu(true);
    g_cmSel = indexOf(13);
    const int stamp = g_lvlStampCounter;
    chord({KEY_ENTER}, KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_HUB);
    // A rise of exactly one shows that the two keys pressed together caused a single change, not a
    // tile opening followed by a return.
    EXPECT_EQ(g_lvlStampCounter, stamp + 1);
}

TEST_F(ClubMenu, WithoutAUserClubTheMenuGoesBackToTheHub) {
    makeCareer();
    // With no user club there is nothing to list: one frame must leave the menu, and clubTiles()
    // must cope with the index -1 and return an empty list.
    g_career.userTeam = -1;
    g_screen = SCR_CLUB_MENU;
    frame();
    EXPECT_EQ(g_screen, SCR_HUB);
    EXPECT_TRUE(clubTiles().empty());
}

}  // namespace
