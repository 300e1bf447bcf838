// The kits screen through the shell's frame on hand-made careers: the working
// copy and its editing by keys and mouse, the palette and pattern steps, the
// season's lock, presenting the kits with the third kit on or off, the rows'
// layout, and the way out without a user club.
#include <gtest/gtest.h>

#include <string>

#include "app/club_screens/kits.h"
#include "app/text_utils.h"
#include "match/match.h"
#include "render/text.h"
#include "tests/app/hub_fixture.h"

namespace {

// Checks that the kits screen edits a working copy, g_kitEd with the switch g_kitThird, and that
// the club's own kits change only when the new ones are presented. Most tests call open(), which
// builds a career, gives its club three known kits and shows the screen, then select rows and
// inject keys or clicks. Edits are read from the working copy; presenting is read from the club,
// the news, the toast and the next screen. A played league match closes editing until the season
// is marked finished.
constexpr Color KIT_SELECTED{240, 200, 60, 255};
constexpr Kit HOME{0x0050A0, 0xFFFFFF, 0x101010, 0xE2001A, 0};
constexpr Kit AWAY{0xFFFFFF, 0x0055A4, 0xFFFFFF, 0xFFFFFF, 5};
constexpr Kit THIRD{0x101010, 0xE2001A, 0x101010, 0x123456, 2};

// A field added to Kit must be added here too, or the tests will not notice when it differs.
bool sameKit(const Kit& a, const Kit& b) {
    return a.shirt == b.shirt && a.second == b.second && a.shorts == b.shorts && a.socks == b.socks &&
           a.pattern == b.pattern;
}

class Kits : public HubTest {
protected:
    void TearDown() override {
        g_kitEd[0] = g_kitEd[1] = g_kitEd[2] = Kit{};
        g_kitThird = false;
        g_kitRow = 0;
        HubTest::TearDown();
    }
    // A club career whose club has the kits above, the third its own or not,
    // on the kits screen after one frame.
    Team& open(bool ownThird) {
        makeCareer();
        // This reference points into g_world.teams, so tests that call open() again take the new
        // one it returns.
        Team& club = g_world.teams[clubs[0]];
        club.kits[0] = HOME;
        club.kits[1] = AWAY;
        club.kits[2] = THIRD;
        // THIRD is stored even when the flag is off, which lets a test tell the stored kit from
        // the generated one.
        club.hasThirdKit = ownThird;
        // Row 7 on purpose: openKits() must bring the selection back to row 0.
        g_kitRow = 7;
        openKits();
        frame();
        return club;
    }
    // Sets the played flag on the club's first fixture of competition 0, with no score and no
    // simulation; the flag alone is enough to lock the kits.
    void playLeagueMatch() {
        for (MatchRes& m : g_career.season.competitions[0].matches)
            if (m.home == clubs[0] || m.away == clubs[0]) {
                m.played = 1;
                return;
            }
    }
    void selectRow(int row) {
        g_kitRow = row;
        frame();
    }
};

TEST_F(Kits, OpeningCopiesTheClubsKitsAndItsThirdOrTheGeneratedOne) {
    for (bool own : {true, false}) {
        SCOPED_TRACE(own ? "own third kit" : "generated third kit");
        const Team& club = open(own);
        ASSERT_EQ(g_screen, SCR_KITS);
        EXPECT_EQ(g_kitRow, 0);
        EXPECT_EQ(g_kitThird, own);
        EXPECT_TRUE(sameKit(g_kitEd[0], HOME));
        EXPECT_TRUE(sameKit(g_kitEd[1], AWAY));
        // With the flag off, the copy must hold what teamKit() gives and not the THIRD kept in the
        // club.
        EXPECT_TRUE(sameKit(g_kitEd[2], own ? THIRD : teamKit(club, 2)));
    }
}

// Each edit on the selected row, by key or click, from the kits above.
TEST_F(Kits, EditsStepColoursPatternsAndTheSwitch) {
    // The home shirt 0x0050A0 is off the palette but steps right to 0x6CABDD, just as the
    // palette's own 0x0055A4 does. White is entry 0, so left wraps to the last colour and right
    // gives entry 1. Patterns wrap from 0 to 13. The third kit's shorts must stay at 0, because
    // its rows do not react while the switch is off.
    struct Case {
        const char* what;
        int row, key;
        int32_t Kit::*field;
        int kit;
        int32_t expected;
    } cases[] = {
        {"off-palette blue right", 0, KEY_RIGHT, &Kit::shirt, 0, 0x6CABDD},
        {"off-palette blue left", 0, KEY_LEFT, &Kit::shirt, 0, 0x1B2A63},
        {"confirm steps right", 0, KEY_ENTER, &Kit::shirt, 0, 0x6CABDD},
        {"white left wraps to the last colour", 5, KEY_LEFT, &Kit::shirt, 1, (int32_t)PALETTE[PALETTE_COUNT - 1]},
        {"pattern 0 left", 2, KEY_LEFT, &Kit::pattern, 0, 13},
        {"pattern 5 right", 7, KEY_RIGHT, &Kit::pattern, 1, 6},
        {"away socks", 9, KEY_RIGHT, &Kit::socks, 1, (int32_t)PALETTE[1]},
        {"third shorts while off", 14, KEY_RIGHT, &Kit::shorts, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open(false);
        // The generated kit's shorts could be of another colour; a known value makes "unchanged"
        // testable.
        g_kitEd[2].shorts = 0;
        selectRow(c.row);
        tap(c.key);
        // The field is a pointer to member, so one table can check shirts, shorts, socks and
        // patterns alike.
        EXPECT_EQ(g_kitEd[c.kit].*c.field, c.expected);
        EXPECT_EQ(g_screen, SCR_KITS);
    }
    EXPECT_EQ(stepKitColour(0x0055A4, 1), 0x6CABDD) << "the palette's own blue";

    // The switch flips whatever the step; a click edits the row it lands on.
    open(false);
    selectRow(10);
    tap(KEY_LEFT);
    EXPECT_TRUE(g_kitThird);
    tap(KEY_RIGHT);
    EXPECT_FALSE(g_kitThird);
    const int y = kitRowY(3);
    headlessMouseMove(100, (float)y + 6);
    frame();
    EXPECT_EQ(g_kitRow, 3) << "pointing selects";
    // The edit happens in the frame run while the button is down: no frame follows the release
    // before the check.
    headlessMouseButton(MOUSE_BUTTON_LEFT, true);
    frame();
    headlessMouseButton(MOUSE_BUTTON_LEFT, false);
    EXPECT_EQ(g_kitEd[0].shorts, (int32_t)PALETTE[2]) << "black shorts one step right";
}

TEST_F(Kits, RowsSitInThreeGroupsAboveTheButtons) {
    open(true);
    // Rows are 14 pixels apart, with 3 more after each group of five: y = 36 + 14 * row + 3 * (row
    // / 5). Row 16 gives 36 + 224 + 9 = 269.
    const int rows[] = {0, 5, 10, 15, 16}, ys[] = {36, 109, 182, 255, 269};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(kitRowY(rows[i]), ys[i]) << rows[i];
    selectRow(5);
    EXPECT_COLOR(at(14, 109), KIT_SELECTED);
    EXPECT_COLOR(at(370, 121), KIT_SELECTED);
    EXPECT_COLOR(at(14, 36), (Color{44, 72, 124, 255}));
    EXPECT_COLOR(at(14, 182), (Color{50, 50, 96, 255}));
    EXPECT_COLOR(at(14, 269), (Color{30, 46, 80, 255}));
    // Row 4 covers 92 to 105 and row 5 starts at 109, so 108 is the last pixel of the gap.
    EXPECT_FALSE(sameColor(at(14, 108), (Color{44, 72, 124, 255}))) << "a gap between the groups";
    EXPECT_GT(count(18, 38, 200, 47, C_TXT), 0) << "editable rows in the text colour";
    save("kits_editable");
    tap(KEY_UP);
    tap(KEY_UP);
    EXPECT_EQ(g_kitRow, 3);
    selectRow(0);
    // The rows run from 0 to 16, and the selection wraps at both ends.
    tap(KEY_UP);
    EXPECT_EQ(g_kitRow, 16);
    tap(KEY_DOWN);
    EXPECT_EQ(g_kitRow, 0);
}

// Once the club has played a league match: dim rows, no edit, present refused.
TEST_F(Kits, ALeagueMatchPlayedLocksTheKitsUntilTheSeasonEnds) {
    Team& club = open(true);
    Competition cup;
    cup.name = "Coupe test";
    cup.kind = 2;
    cup.setupLeague({clubs[0], clubs[1]}, 1, 2.0, 3.0, 1);
    // Set before the push_back below, which stores a copy: a later change to `cup` would not reach
    // the season. The cup has league-style fixtures, so the lock cannot go by their shape.
    cup.matches[0].played = 1;
    g_career.season.competitions.push_back(cup);
    selectRow(0);
    tap(KEY_RIGHT);
    EXPECT_EQ(g_kitEd[0].shirt, 0x6CABDD) << "a cup match leaves the kits free";

    playLeagueMatch();
    // The third kit is on here, so row 12 is refused because of the lock and not because of the
    // switch.
    for (int row : {0, 2, 10, 12}) {
        selectRow(row);
        const Kit before[3] = {g_kitEd[0], g_kitEd[1], g_kitEd[2]};
        for (int key : {KEY_LEFT, KEY_RIGHT, KEY_ENTER}) tap(key);
        for (int k = 0; k < 3; ++k) EXPECT_TRUE(sameKit(g_kitEd[k], before[k])) << "row " << row;
        EXPECT_TRUE(g_kitThird);
    }
    // Row 12 is selected by now, so the area read below, row 0, shows its plain text colour and
    // not that of a selected row.
    frame();
    EXPECT_EQ(count(18, 38, 200, 47, C_TXT), 0);
    EXPECT_GT(count(18, 38, 200, 47, C_DIM), 0) << "read-only rows dimmed";
    EXPECT_GT(count(390, 196, 626, 206, C_BAD), 0) << "the season notice";
    save("kits_read_only");
    // Counted to show that a refused presentation adds no news.
    const size_t news = g_career.season.news.size();
    selectRow(15);
    tap(KEY_ENTER);
    EXPECT_EQ(g_toast, "Changement impossible pendant la saison");
    EXPECT_EQ(g_screen, SCR_KITS);
    EXPECT_EQ(g_career.season.news.size(), news);
    EXPECT_TRUE(sameKit(club.kits[0], HOME));

    g_career.season.finished = true;
    selectRow(0);
    tap(KEY_LEFT);
    // The copy still held 0x6CABDD from the edit made before the lock; one step left gives the
    // palette's blue, not the off-palette shirt the club started with.
    EXPECT_EQ(g_kitEd[0].shirt, 0x0055A4) << "free again once the season is over";
}

TEST_F(Kits, PresentingStoresTheKitsAndTellsTheNews) {
    // The third kit on: its socks follow its shirt.
    Team& club = open(false);
    // The switch must go on first, since the third kit's rows ignore edits while it is off.
    selectRow(10);
    tap(KEY_ENTER);
    selectRow(11);
    tap(KEY_RIGHT);
    // Read back instead of written as a constant, because the step started from the generated kit.
    const int32_t thirdShirt = g_kitEd[2].shirt;
    selectRow(15);
    tap(KEY_ENTER);
    EXPECT_EQ(g_screen, SCR_CLUB_MENU);
    EXPECT_EQ(g_toast, "Nouveaux maillots présentés !");
    EXPECT_TRUE(club.hasThirdKit);
    EXPECT_EQ(club.kits[2].shirt, thirdShirt);
    EXPECT_EQ(club.kits[2].socks, thirdShirt);
    ASSERT_FALSE(g_career.season.news.empty());
    EXPECT_EQ(g_career.season.news.back(), "Club 0 présente ses nouveaux maillots pour la saison 2030-31.");

    // Off again: the flag clears, the stored third kit stays, the next visit
    // starts from the generated one; a click on the button presents.
    const Kit stored = club.kits[2];
    openKits();
    frame();
    // The club now has its third kit, so the switch opens on and one tap turns it off.
    selectRow(10);
    tap(KEY_RIGHT);
    selectRow(0);
    tap(KEY_RIGHT);
    const int32_t home = g_kitEd[0].shirt;
    headlessMouseMove(192, (float)kitRowY(15) + 6);
    frame();
    headlessMouseButton(MOUSE_BUTTON_LEFT, true);
    frame();
    headlessMouseButton(MOUSE_BUTTON_LEFT, false);
    EXPECT_EQ(g_screen, SCR_CLUB_MENU);
    EXPECT_FALSE(club.hasThirdKit);
    EXPECT_TRUE(sameKit(club.kits[2], stored));
    EXPECT_EQ(club.kits[0].shirt, home);
    openKits();
    // No frame is run here: openKits() alone refills the working copy.
    EXPECT_FALSE(g_kitThird);
    EXPECT_TRUE(sameKit(g_kitEd[2], teamKit(club, 2)));
}

TEST_F(Kits, CancelAndBackDropTheWorkingCopy) {
    for (bool byBack : {true, false}) {
        SCOPED_TRACE(byBack ? "back" : "cancel");
        const Team& club = open(true);
        tap(KEY_RIGHT);
        // Makes sure the copy really changed; otherwise the last check would pass without proving
        // anything.
        ASSERT_NE(g_kitEd[0].shirt, HOME.shirt);
        if (byBack) {
            tap(KEY_ESCAPE);
        } else {
            selectRow(16);
            tap(KEY_ENTER);
        }
        EXPECT_EQ(g_screen, SCR_CLUB_MENU);
        EXPECT_TRUE(sameKit(club.kits[0], HOME));
    }
}

// Two separate guards: openKits() must leave the current screen alone, and a frame on the kits
// screen, forced here, must hand over to the hub.
TEST_F(Kits, WithoutAUserClubNothingOpensAndTheScreenGoesToTheHub) {
    makeCareer();
    g_career.userTeam = -1;
    g_screen = SCR_CLUB_MENU;
    openKits();
    EXPECT_EQ(g_screen, SCR_CLUB_MENU);
    g_screen = SCR_KITS;
    frame();
    EXPECT_EQ(g_screen, SCR_HUB);
}

}  // namespace
