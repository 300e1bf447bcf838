// The friendlies screen (guests, the two organising buttons, the return to
// the hub) and the referees screen (the list and its bars), through the
// shell's frame on hand-made careers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/club_screens/friendlies_referees.h"
#include "app/matchday/picker.h"
#include "club/referees.h"
#include "render/text.h"
#include "tests/app/hub_fixture.h"

namespace {

class FriendliesReferees : public HubTest {
protected:
    // The guest list and the referee list's position are globals that outlive a test, so they are
    // emptied here or the next test would start with them.
    void TearDown() override {
        g_inviteSel.clear();
        g_refLW = ListW{};
        HubTest::TearDown();
    }
    // A new career is made on each call, so a caller can loop over cases without the friendlies of
    // one showing up in the next. The frame lets the screen run once before the test touches it.
    void openFriendlies() {
        makeCareer(0, 1.0, 6);
        g_screen = SCR_FRIENDLIES;
        frame();
    }
    // This counts all the season's competitions, not just friendlies, so it only means something
    // as a difference between two moments.
    static int friendlyComps() { return (int)g_career.season.competitions.size(); }
};

TEST_F(FriendliesReferees, OneGuestMakesAFriendlyThreeATournamentOtherCountsNothing) {
    // Each button accepts a single guest count: the one at x 320 wants exactly one guest, the one
    // at x 528 exactly three. The other rows cross the two, or use counts that fit neither.
    struct Case {
        int guests;
        int x;                  // the button clicked
        bool scheduled;
        const char* toast;
        // One more than the guests: 1 guest gives 2 teams, 3 guests give 4.
        int teams;              // teams of the new competition
    } cases[] = {
        {1, 320, true, "Match amical programmé", 2},
        {3, 528, true, "Tournoi amical programmé", 4},
        {2, 320, false, "", 0},
        {2, 528, false, "", 0},
        {1, 528, false, "", 0},
        {3, 320, false, "", 0},
        {0, 320, false, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.guests << " guests, button at x " << c.x);
        openFriendlies();
        // The guests start at the second club, leaving clubs[0] out. Three guests are clubs[1] to
        // clubs[3]; zero gives an empty range.
        g_inviteSel.assign(clubs.begin() + 1, clubs.begin() + 1 + c.guests);
        // A copy is needed because a successful click empties g_inviteSel, and the guests are
        // still looked up in the matches afterwards.
        const std::vector<int> guests = g_inviteSel;
        const int before = friendlyComps();
        // Without this, the message of an earlier case could pass for the answer to this click.
        g_toast.clear();
        clickAt((float)c.x, 103);
        // A refused click must leave no trace: same screen, same guests, no advance asked for and
        // no new competition.
        if (!c.scheduled) {
            EXPECT_EQ(g_screen, SCR_FRIENDLIES);
            EXPECT_EQ(g_inviteSel, guests);
            EXPECT_FALSE(g_needAdvance);
            EXPECT_EQ(friendlyComps(), before);
            continue;
        }
        EXPECT_EQ(g_screen, SCR_HUB);
        EXPECT_TRUE(g_inviteSel.empty());
        EXPECT_TRUE(g_needAdvance);
        EXPECT_EQ(g_toast, c.toast);
        EXPECT_NEAR(g_toastT, 2.5f, 0.02f) << "less the frame it was shown in";
        // This must hold before back() is read: the new competition is taken to be the last one in
        // the list.
        ASSERT_EQ(friendlyComps(), before + 1);
        const Competition& added = g_career.season.competitions.back();
        // Gathers each team once, however many matches it plays, so that the size is the number of
        // entrants and not of appearances.
        std::vector<int> teams;
        for (const MatchRes& m : added.matches) {
            for (int t : {(int)m.home, (int)m.away})
                if (std::find(teams.begin(), teams.end(), t) == teams.end()) teams.push_back(t);
        }
        EXPECT_EQ((int)teams.size(), c.teams);
        for (int g : guests) EXPECT_NE(std::find(teams.begin(), teams.end(), g), teams.end()) << g;
    }
}

TEST_F(FriendliesReferees, ThePickerIsOpenedForInvitesAndBackGoesToTheClubMenu) {
    openFriendlies();
    g_inviteSel = {clubs[1], clubs[2], clubs[3]};
    frame();
    save("friendlies_three_guests");
    clickAt(112, 103);
    EXPECT_EQ(g_screen, SCR_PICK);
    EXPECT_EQ(g_pickMode, 8);

    // The click above left the game on the picker, so the screen is opened afresh before Escape is
    // tried.
    openFriendlies();
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_CLUB_MENU);
}

TEST_F(FriendliesReferees, GuestsThatAreNotClubsOfTheWorldAreDropped) {
    openFriendlies();
    const int nation = world.addTeam("FRA");
    g_world.teams[nation].kind = 0;
    // The bad entries are an index past the end, a negative one and a team whose kind is not that
    // of a club. Valid clubs stand at both ends, which shows that the list is filtered in place
    // and keeps its order, not cut at the first bad entry.
    g_inviteSel = {clubs[1], (int)g_world.teams.size() + 5, -1, nation, clubs[2]};
    frame();
    EXPECT_EQ(g_inviteSel, (std::vector<int>{clubs[1], clubs[2]}));
}

TEST_F(FriendliesReferees, WithoutAUserClubTheFriendliesScreenGoesBackToTheHub) {
    // Three ways to have no club of one's own: two career modes, and -1, which here means an
    // ordinary career whose userTeam is cleared.
    for (int mode : {(int)MODE_NATIONAL, (int)MODE_CUSTOM, -1}) {
        makeCareer();
        if (mode >= 0) g_career.mode = mode;
        else g_career.userTeam = -1;
        g_inviteSel = {clubs[1]};
        g_screen = SCR_FRIENDLIES;
        const int stamp = g_lvlStampCounter;
        frame();
        EXPECT_EQ(g_screen, SCR_HUB) << mode;
        EXPECT_EQ(g_lvlStampCounter, stamp + 1) << mode;
        EXPECT_EQ(g_inviteSel.size(), 1u) << "nothing scheduled, nothing forgotten";
    }
}

TEST_F(FriendliesReferees, TheRefereeListScrollsOverAllRowsAndBackGoesToTheHub) {
    makeCareer();
    g_screen = SCR_REFEREES;
    frame();
    EXPECT_EQ(g_refLW.sel, 0);
    tap(KEY_UP);  // wraps to the last referee, the list showing the last 24
    EXPECT_EQ(g_refLW.sel, NUM_REFEREES - 1);
    EXPECT_EQ(g_refLW.top, NUM_REFEREES - 24);
    tap(KEY_ENTER);
    EXPECT_EQ(g_screen, SCR_REFEREES) << "a row does nothing";
    save("referees_list");
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_HUB);
}

TEST_F(FriendliesReferees, CategoriesByGrade) {
    // Indexed by grade. Grades 0 and 6 lie just outside the named range 1 to 5 and must give an
    // empty text.
    const char* expected[] = {"", "Fédéral 3", "Fédéral 2", "Fédéral 1", "Ligue 2", "Élite / International", ""};
    for (int grade = 0; grade <= 6; ++grade) EXPECT_EQ(refereeCategory(grade), expected[grade]) << grade;
}

TEST_F(FriendliesReferees, BarsFillInProportionAndTurnRedAboveTheirThresholds) {
    // A bar is 60 pixels wide at 100 and its fill is rounded down: 71 gives 42.6, drawn as 42, and
    // 59 gives 35.4, drawn as 35. The colour turns only above the threshold, so severity 70 and
    // crowd 60 keep the normal colour while 71 and 61 are red.
    struct Case {
        int severity, advantage, crowd;
        Color severityFill, crowdFill;
        int severityPx, advantagePx, crowdPx;
    } cases[] = {
        {71, 100, 61, C_BAD, C_BAD, 42, 60, 36},
        {70, 59, 60, C_HI, C_DIM, 42, 35, 36},
        {100, 0, 0, C_BAD, C_DIM, 60, 0, 0},
    };
    const int x = 12, y = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.severity << " " << c.advantage << " " << c.crowd);
        // The pixels of the previous case would otherwise be counted along with this one's.
        ClearBackground(BLACK);
        // Mind the order: the Referee initialiser takes crowd before advantage, while Case lists
        // advantage before crowd.
        const Referee r{"Test", c.severity, c.crowd, c.advantage, 50, 3, 0};
        drawRefereeRow(r, x, y, false);
        // One line of pixels through the bars is enough: the number of pixels in the fill colour
        // on it is the width of the fill.
        const int row = y + 5;
        EXPECT_EQ(count(x + 298, row, x + 358, row + 1, c.severityFill), c.severityPx);
        EXPECT_EQ(count(x + 388, row, x + 448, row + 1, C_GOOD), c.advantagePx);
        EXPECT_EQ(count(x + 478, row, x + 538, row + 1, c.crowdFill), c.crowdPx);
        // The count does not tell where the fill lies, so this checks that it begins at the bar's
        // left edge.
        if (c.severityPx > 0) {
            EXPECT_COLOR(at(x + 298, row), c.severityFill);
        }
    }
}

}  // namespace
