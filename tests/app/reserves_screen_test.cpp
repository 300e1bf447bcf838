// The reserves screen on a hand-made club career, through the shell's frame:
// the founding buttons and where they stand, the founded side's row, taking
// control of a side and handing it back, and the promotion of a side's player
// to the first team with his shirt number, his contract and the side's
// replacement.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/career_screens/hub.h"
#include "app/club_screens/club_card.h"
#include "app/club_screens/reserves_screen.h"
#include "tests/app/drawn_texts.h"
#include "tests/app/hub_fixture.h"

namespace {

// Works the reserves screen by clicks and keys at fixed canvas positions and checks the result in
// g_world, g_career and the toast; two tests call freeShirtNumber and promoteFromSide directly.
// career() comes first, since addSide attaches its sides to the club it sets up. The screen keeps
// its selection and the side being promoted from in globals, which TearDown resets along with the
// text recording. Founding a side or adding one extends the list of teams, so the tests hold on to
// indices or look a team up again.
class ReservesScreen : public HubTest {
protected:
    void TearDown() override {
        drawn_texts::stop(scratch.file("none"), scratch.file("none.ini"));
        g_resPromote = -1;
        g_resLW = ListW{};
        g_resPlLW = ListW{};
        HubTest::TearDown();
    }
    void career(int status = 0) {
        makeCareer();
        g_career.mode = MODE_CLUB;
        g_world.teams[clubs[0]].status = status;
        g_career.manager.managerMode = 1;
    }
    // A side of the user's club with `players` players of rising ratings,
    // shirts 1, 2...
    int addSide(int category, int players, int rank = 1) {
        const int t = world.addTeam("FRA");
        // Taken after addTeam, because growing the list may move the teams and leave an earlier
        // reference dangling.
        Team& side = g_world.teams[t];
        side.name = "Côté " + std::to_string(t);
        side.parent = clubs[0];
        side.category = category;
        // Seniors carry the rank passed in; youth sides ignore it and get 8 plus their category.
        side.reserveRank = category == CAT_SENIOR ? rank : 8 + category;
        side.strength = 40;
        for (int k = 0; k < players; ++k) {
            // Ratings start at 30 and rise by one with the place, so the last player of the squad
            // is the best.
            Player p = ratedPlayer(squadPlaceId(t, k), 1 + k % 3, 30 + k, "FRA");
            p.name = "Espoir " + std::to_string(t) + "-" + std::to_string(k);
            p.age = 18;
            p.number = (uint8_t)(k + 1);
            side.squad.push_back(p);
        }
        return t;
    }
    int teamsOf(int category) {
        return (int)std::count_if(g_world.teams.begin(), g_world.teams.end(), [&](const Team& t) {
            return t.parent == clubs[0] && t.category == category;
        });
    }
    void openReserves() {
        g_screen = SCR_RESERVES;
        frame();
    }
};

TEST_F(ReservesScreen, FoundingButtonsStandForTheMissingSides) {
    career();
    for (int rank = 1; rank <= 3; ++rank) addSide(CAT_SENIOR, 14, rank);
    openReserves();
    const size_t teams = g_world.teams.size();
    const int stamp = g_lvlStampCounter;
    // With three senior reserves this press must change nothing: no team, no toast, and no step of
    // the stamp counter, which is checked at the end.
    clickAt(122, 224);
    EXPECT_EQ(g_world.teams.size(), teams) << "three reserves: the button is disabled";
    EXPECT_EQ(g_toast, "");

    // The youth buttons are packed from x 310: U15 stands third, then U17 second.
    struct Step {
        // The buttons stand 108 apart. Founding from the right keeps the others in place: with U15
        // gone, U17 is still at 418. Starting with U19 would shift the rest to the left and the
        // positions would no longer match.
        int x, category;
    } steps[] = {{526, CAT_U15}, {418, CAT_U17}, {310, CAT_U19}};
    for (const Step& s : steps) {
        SCOPED_TRACE(YN[s.category]);
        // Adding 52 aims near the middle of the button, for example x 578 for U15.
        clickAt((float)s.x + 52, 224);
        ASSERT_EQ(teamsOf(s.category), 1);
        const int made = (int)g_world.teams.size() - 1;
        EXPECT_EQ(g_world.teams[made].category, s.category);
        EXPECT_EQ(g_toast, g_world.teams[made].name + " créée : début en District " + YN[s.category]);
        EXPECT_TRUE(std::count(g_career.pendingClubs.begin(), g_career.pendingClubs.end(), made));
    }
    EXPECT_EQ(g_lvlStampCounter, stamp + 3);
    const size_t all = g_world.teams.size();
    // 362 is 310 + 52, the first youth slot, empty once the three sides exist.
    clickAt(362, 224);
    EXPECT_EQ(g_world.teams.size(), all) << "no youth button left";

    // Recording has to start before the frame whose texts are looked up.
    drawn_texts::start(scratch.file("zz"), scratch.file("lang.ini"));
    frame();
    EXPECT_TRUE(drawn_texts::drawn("engagée la saison prochaine"));
}

TEST_F(ReservesScreen, AFoundedReserveAndTheSideTakenOver) {
    career();
    const int side = addSide(CAT_SENIOR, 14);
    openReserves();
    const int stamp = g_lvlStampCounter;
    clickAt(122, 224);
    ASSERT_EQ(teamsOf(CAT_SENIOR), 2);
    const int made = (int)g_world.teams.size() - 1;
    EXPECT_EQ(g_toast, g_world.teams[made].name + " créée");
    EXPECT_EQ(g_lvlStampCounter, stamp + 1);

    // The first row (the older side) is selected: taken over, then handed back.
    ASSERT_EQ(g_resLW.sel, 0);
    clickAt(122, 246);
    EXPECT_EQ(g_career.manager.controlledReserves, std::vector<int32_t>{side});
    // The season's list names the user's club first and then the side, whereas the manager's list
    // holds the reserves alone.
    EXPECT_EQ(g_career.season.controlledTeams, (std::vector<int32_t>{clubs[0], side}));
    EXPECT_TRUE(g_needAdvance);
    EXPECT_EQ(g_toast, "Vous jouerez aussi les matchs de cette équipe");
    // Lowered by hand so that the second click is seen to raise it again by itself.
    g_needAdvance = false;
    clickAt(122, 246);
    EXPECT_TRUE(g_career.manager.controlledReserves.empty());
    EXPECT_EQ(g_career.season.controlledTeams, std::vector<int32_t>{clubs[0]});
    EXPECT_TRUE(g_needAdvance);
    EXPECT_EQ(g_toast, "L'équipe est confiée au staff");

    // The card of the side, back to this screen.
    clickAt(315, 246);
    EXPECT_EQ(g_screen, SCR_FICHE);
    EXPECT_EQ(g_ficheTeam, side);
    EXPECT_EQ(g_ficheBack, SCR_RESERVES);
}

TEST_F(ReservesScreen, ShirtNumbers) {
    career();
    Team& first = g_world.teams[clubs[0]];
    for (int k = 0; k < 11; ++k) first.squad[k].number = (uint8_t)(k + 1);   // 1..11 worn
    // With 1 to 11 worn, 20 is free and kept, while 5 is taken and becomes 12, the lowest free
    // one. 0 stays 0, and numbers above 99 are replaced by 12 as well.
    struct Case {
        int number, expected;
    } cases[] = {{20, 20}, {5, 12}, {0, 0}, {100, 12}, {255, 12}};
    for (const Case& c : cases) EXPECT_EQ(freeShirtNumber(first, c.number), c.expected) << c.number;
    first.squad.resize(98);
    // Leaves 99 as the one free number, so a worn 40 has to search up to the very end of the
    // range.
    for (int k = 0; k < 98; ++k) first.squad[k].number = (uint8_t)(k + 1);
    EXPECT_EQ(freeShirtNumber(first, 40), 99) << "1 to 98 worn";
    EXPECT_EQ(freeShirtNumber(first, 99), 99);
}

TEST_F(ReservesScreen, PromotionMovesOnePlayerAndKeepsTheSide) {
    struct Case {
        int status, players, kind, expectedKind;
    } cases[] = {
        {0, 14, 2, 1},   // an amateur licence joining a professional club
        {0, 14, 0, 0},
        {1, 15, 2, 2},   // semi-professional first team: the licence stays
        {2, 20, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "status " << c.status << " squad " << c.players);
        career(c.status);
        const int side = addSide(CAT_SENIOR, c.players);
        Team& s = g_world.teams[side];
        s.squad[3].contractKind = (uint8_t)c.kind;
        s.squad[3].number = 7;   // worn in the first team
        // The saved eleven names a player who stays, yet it must be empty afterwards: a promotion
        // drops the whole selection and not just the one who leaves.
        s.savedEleven = {s.squad[0].id};
        // A copy, since the promotion takes this player out of the side's squad.
        const Player moving = s.squad[3];
        for (int k = 0; k < 11; ++k) g_world.teams[clubs[0]].squad[k].number = (uint8_t)(k + 1);
        const size_t firstSize = g_world.teams[clubs[0]].squad.size();
        ASSERT_TRUE(promoteFromSide(side, 3));
        const Team& first = g_world.teams[clubs[0]];
        ASSERT_EQ(first.squad.size(), firstSize + 1);
        EXPECT_EQ(first.squad.back().id, moving.id);
        EXPECT_EQ(first.squad.back().contractKind, c.expectedKind);
        EXPECT_EQ(first.squad.back().number, 12) << "7 is worn: the lowest free";
        const Team& after = g_world.teams[side];
        EXPECT_TRUE(after.savedEleven.empty());
        // A side is kept at 14 or more: 14 - 1 = 13 is filled back up to 14, while 15 falls to 14
        // and 20 to 19 without a replacement.
        EXPECT_EQ((int)after.squad.size(), std::max(c.players - 1, 14));
        if (c.players == 14) {
            // The newcomer is appended, so he is the last of the squad.
            EXPECT_EQ(after.squad.back().pos, moving.pos) << "a youth of his position";
        }
        EXPECT_EQ(after.squad[3].id, s.squad[3].id);
        EXPECT_EQ(g_career.season.news.back(), moving.name + " monte de " + after.name + " en équipe première.");
        EXPECT_EQ(g_toast, moving.name + " rejoint l'équipe A");
    }
}

TEST_F(ReservesScreen, AFullFirstTeamRefusesThroughThePlayerList) {
    career();
    const int side = addSide(CAT_SENIOR, 16);
    Team& first = g_world.teams[clubs[0]];
    while (first.squad.size() < 32) first.squad.push_back(first.squad.back());
    openReserves();
    clickAt(508, 246);
    ASSERT_EQ(g_resPromote, side);
    // Copied before the promotion, to recognise him by his id once he has left the side.
    const Player best = g_world.teams[side].squad.back();   // the highest rating is listed first
    tap(KEY_ENTER);
    EXPECT_EQ(g_toast, "Effectif de l'équipe A complet (32 joueurs)");
    EXPECT_EQ(g_world.teams[clubs[0]].squad.size(), 32u);
    EXPECT_EQ(g_world.teams[side].squad.size(), 16u);

    // One place opens, 31 of 32, and the same key on the same list now succeeds. The side drops
    // from 16 to 15, still above the 14 that would call for a replacement.
    g_world.teams[clubs[0]].squad.pop_back();
    tap(KEY_ENTER);
    EXPECT_EQ(g_world.teams[clubs[0]].squad.back().id, best.id);
    EXPECT_EQ(g_world.teams[side].squad.size(), 15u);
    // Escape goes back one level at a time: from the players to the list of sides, then to the
    // club menu.
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_RESERVES);
    EXPECT_EQ(g_resPromote, -1) << "back from the players: the list of sides";
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_CLUB_MENU);

    // A side that is not the club's shows the list.
    g_resPromote = clubs[1];
    // The leftover index points to another club, and a single frame has to discard it and stay on
    // the list.
    openReserves();
    EXPECT_EQ(g_resPromote, -1);
    EXPECT_EQ(g_screen, SCR_RESERVES);
}

}  // namespace
