// The youth academy screen on a hand-made club career, through the shell's
// frame: the panel by level and status, the upgrade through its dialog, the
// U19 side's list by potential and the promotion of one of its players.
#include <gtest/gtest.h>

#include <string>

#include "app/club_screens/academy_screen.h"
#include "club/money.h"
#include "tests/app/drawn_texts.h"
#include "tests/app/hub_fixture.h"
#include "world/economy.h"

namespace {

// Fixture for tests that drive the screen by keys and clicks and then read the globals and the
// recorded texts. A test calls career first, because addU19 and the screen need the club it makes,
// then addU19 if wanted, and openAcademy last, since that already draws a frame.
class AcademyScreen : public HubTest {
protected:
    // g_acaLW is global: without the reset, a row selected in one test would still be selected in
    // the next. The base class goes last because the line above still uses scratch.
    void TearDown() override {
        drawn_texts::stop(scratch.file("none"), scratch.file("none.ini"));
        g_acaLW = ListW{};
        HubTest::TearDown();
    }
    // Builds a new career at each call, so a loop over cases starts clean each time. Status 0 is
    // the professional club with the dearer prices. Cash and costs are in thousands of euros, and
    // stadiumCosts starts at 0 so that a test can read the exact amount charged.
    void career(int status = 0, int level = 0, int64_t cash = 0) {
        makeCareer();
        g_career.mode = MODE_CLUB;
        Team& club = g_world.teams[clubs[0]];
        club.status = status;
        club.academyLevel = (uint8_t)level;
        g_career.manager.managerMode = 1;
        g_career.manager.cash = cash;
        g_career.manager.stadiumCosts = 0;
    }
    // A U19 side of the user's club; potentials 50, 51... unless given.
    int addU19(int players, std::vector<int> potentials = {}) {
        const int t = world.addTeam("FRA");
        Team& side = g_world.teams[t];
        side.name = "Club 0 U19";
        side.parent = clubs[0];
        side.category = CAT_U19;
        side.strength = 35;
        for (int k = 0; k < players; ++k) {
            Player p = ratedPlayer(squadPlaceId(t, k), 1 + k % 3, 30 + k, "FRA");
            p.name = "Jeune " + std::to_string(k);
            p.age = 18;
            p.number = (uint8_t)(k + 1);
            // Players beyond the given list fall back to 50 + k. With {60, 70, 70, 50}, player 4
            // has 54 and player 14 has 64, so the two 70s stay on top.
            p.potential = (uint8_t)(k < (int)potentials.size() ? potentials[k] : 50 + k);
            side.squad.push_back(p);
        }
        return t;
    }
    // Recording starts before the frame, so the texts of the very first drawing are caught.
    void openAcademy() {
        drawn_texts::start(scratch.file("zz"), scratch.file("lang.ini"));
        g_screen = SCR_ACADEMY;
        frame();
    }
};

TEST_F(AcademyScreen, PricesUpkeepAndThePanelByLevel) {
    // The price grows with the square of the next level: 150 * (level + 1)² for status 0 and 40 *
    // (level + 1)² for the others. From level 3 that is 150 * 16 = 2400 and 40 * 16 = 640.
    const int64_t pro[5] = {150, 600, 1350, 2400, 3750}, other[5] = {40, 160, 360, 640, 1000};
    for (int level = 0; level < 5; ++level) {
        EXPECT_EQ(academyPrice(level, 0), pro[level]);
        EXPECT_EQ(academyPrice(level, 1), other[level]);
        EXPECT_EQ(academyPrice(level, 2), other[level]);
    }
    // The layer splits a drawn line at its " : " and " / ": its pieces are checked.
    struct Case {
        int status, level;
        const char* levelName;
        const char* effect;
        const char* upkeep;
        const char* price;   // "" no button
        bool mandatory;
    } cases[] = {
        {0, 5, "5 (centre d'élite)", "potentiel +10, niveau +5. Entretien", "125 k EUR", "", false},
        {0, 0, "5 (aucun)", "potentiel +0, niveau +0. Entretien", "0 k EUR", "150 k EUR", true},
        {1, 0, "5 (aucun)", "potentiel +0, niveau +0. Entretien", "0 k EUR", "40 k EUR", false},
        {2, 3, "5 (centre agréé)", "potentiel +6, niveau +3. Entretien", "18 k EUR", "640 k EUR", false},
        {0, 4, "5 (centre réputé)", "potentiel +8, niveau +4. Entretien", "100 k EUR", "3,8 M EUR", false},
    };
    // The rows also fix the other rules: two points of potential and one of playing level for each
    // academy level, and an upkeep per level of 25 k for status 0 and 6 k for status 2. The price
    // of 3750 k is shown rounded, as 3,8 M.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "status " << c.status << " level " << c.level);
        career(c.status, c.level);
        openAcademy();
        EXPECT_TRUE(drawn_texts::drawn("niveau " + std::to_string(c.level)));
        EXPECT_TRUE(drawn_texts::drawn(c.levelName)) << "out of five, with its name";
        EXPECT_TRUE(drawn_texts::drawn(c.effect));
        EXPECT_TRUE(drawn_texts::drawn(c.upkeep));
        // An empty price stands for level 5, where nothing is left to buy and the button must be
        // missing.
        EXPECT_EQ(drawn_texts::drawn("Améliorer"), *c.price != 0);
        if (*c.price) {
            EXPECT_TRUE(drawn_texts::drawn(c.price));
        }
        EXPECT_EQ(drawn_texts::drawn("Obligatoire pour un club professionnel !"), c.mandatory);
        EXPECT_TRUE(drawn_texts::drawn("Le club n'a pas encore d'équipe U19."));
        EXPECT_TRUE(drawn_texts::drawn("Créez-la depuis l'écran Réserves (elle débute en District U19)."));
        tap(KEY_ESCAPE);
        EXPECT_EQ(g_screen, SCR_CLUB_MENU);
        // openAcademy starts a new recording in the next round, so this one is closed first.
        drawn_texts::stop(scratch.file("none"), scratch.file("none.ini"));
    }
}

TEST_F(AcademyScreen, AnUpgradeIsPaidWhenTheDialogAnswers) {
    // Going from level 1 to 2 costs 150 * 2² = 600, so 599 is one short and tests the exact limit.
    career(0, 1, 599);
    openAcademy();
    const int reputation = teamReputation(clubs[0]);
    clickAt(530, 329);
    answerFirst();
    EXPECT_EQ(g_toast, "Budget insuffisant");
    // A refusal must leave level, cash, costs and reputation all as they were, not just show the
    // message.
    EXPECT_EQ(g_world.teams[clubs[0]].academyLevel, 1);
    EXPECT_EQ(g_career.manager.cash, 599);
    EXPECT_EQ(g_career.manager.stadiumCosts, 0);
    EXPECT_EQ(teamReputation(clubs[0]), reputation);

    // With 1000 the same click goes through: 1000 - 600 = 400 is left, the 600 is booked in
    // stadiumCosts, and the reputation gains one point.
    g_career.manager.cash = 1000;
    clickAt(530, 329);
    answerFirst();
    EXPECT_EQ(g_toast, "Centre de formation amélioré");
    EXPECT_EQ(g_world.teams[clubs[0]].academyLevel, 2);
    EXPECT_EQ(g_career.manager.cash, 400);
    EXPECT_EQ(g_career.manager.stadiumCosts, 600);
    EXPECT_EQ(teamReputation(clubs[0]), reputation + 1);
    EXPECT_EQ(g_career.season.news.back(), "Le centre de formation passe au niveau 2.");
}

TEST_F(AcademyScreen, PromotionKeepsTheSideAndTakesTheClubsContract) {
    struct Case {
        int status, players, expectedKind;
    } cases[] = {{0, 15, 0}, {1, 15, 1}, {2, 20, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "status " << c.status);
        career(c.status);
        const int u = addU19(c.players);
        Team& side = g_world.teams[u];
        // Contract kind 2 differs from what statuses 0 and 1 expect, so those cases prove that the
        // kind is rewritten. The number 200 likewise has to be replaced by one below 100.
        side.squad[2].contractKind = 2;
        side.squad[2].number = 200;
        side.squad[0].contractKind = 0;
        // The saved eleven names player 0, who stays, and must still be emptied when player 2
        // leaves.
        side.savedEleven = {side.squad[0].id};
        // A copy, not a reference: the promotion takes this player out of the squad, and his id,
        // name and position are compared afterwards.
        const Player moving = side.squad[2];
        const size_t firstSize = g_world.teams[clubs[0]].squad.size();
        ASSERT_TRUE(promoteFromAcademy(u, 2));
        const Team& first = g_world.teams[clubs[0]];
        ASSERT_EQ(first.squad.size(), firstSize + 1);
        EXPECT_EQ(first.squad.back().id, moving.id);
        EXPECT_EQ(first.squad.back().contractKind, c.expectedKind);
        EXPECT_LT(first.squad.back().number, 100);
        const Team& after = g_world.teams[u];
        // A 16-year-old in the same position is added at the end, so the side keeps its size. That
        // is why a side of exactly 15 can give up a player.
        EXPECT_EQ((int)after.squad.size(), c.players) << "a replacement always";
        EXPECT_EQ(after.squad.back().age, 16);
        EXPECT_EQ(after.squad.back().pos, moving.pos);
        EXPECT_TRUE(after.savedEleven.empty());
        EXPECT_EQ(g_career.season.news.back(),
                  moving.name + " (18 ans) est promu du centre de formation en équipe première.");
        EXPECT_EQ(g_toast, moving.name + " rejoint l'équipe première");
    }
}

TEST_F(AcademyScreen, TheListByPotentialAndTheRefusals) {
    career(0, 2);
    addU19(15);   // an older U19 side: the screen shows the last one
    const int u = addU19(15, {60, 70, 70, 50});
    openAcademy();
    EXPECT_TRUE(drawn_texts::drawn("Bon potentiel")) << "the trainer's opinion";
    // Rows: 70 (slot 1), 70 (slot 2), then the 60s... The second row is slot 2.
    tap(KEY_DOWN);
    // Stops here if the key did not move the selection, as the click below promotes whichever row
    // is selected.
    ASSERT_EQ(g_acaLW.sel, 1);
    const Player second = g_world.teams[u].squad[2];
    clickAt(140, 308);
    EXPECT_EQ(g_world.teams[clubs[0]].squad.back().id, second.id) << "equal potentials keep squad order";
    EXPECT_EQ(g_world.teams[u].squad.size(), 15u);

    // Fourteen left: refused.
    g_world.teams[u].squad.pop_back();
    const size_t firstSize = g_world.teams[clubs[0]].squad.size();
    clickAt(140, 308);
    EXPECT_EQ(g_toast, "Effectif U19 trop réduit");
    EXPECT_EQ(g_world.teams[clubs[0]].squad.size(), firstSize);
    EXPECT_EQ(g_world.teams[u].squad.size(), 14u);

    // A full first team: refused.
    g_world.teams[u].squad.push_back(g_world.teams[u].squad.back());
    // The side is back at 15, so the full first team is the only reason left to refuse. Copies of
    // the last player are enough, since only the squad's size counts here.
    Team& first = g_world.teams[clubs[0]];
    while (first.squad.size() < 32) first.squad.push_back(first.squad.back());
    clickAt(140, 308);
    EXPECT_EQ(g_toast, "Effectif de l'équipe première complet (32)");
    EXPECT_EQ(g_world.teams[clubs[0]].squad.size(), 32u);
    EXPECT_EQ(g_world.teams[u].squad.size(), 15u);
}

TEST(AcademyRules, PotentialClassesAndOpinions) {
    // Both ends of each class are tested, as an error would show there first: classes 2 to 4 span
    // eight points each, 5 starts at 80 and 1 takes everything below 56.
    struct Case {
        int potential, cls;
        const char* opinion;
    } cases[] = {
        {99, 5, "Pépite : future star du club"}, {80, 5, "Pépite : future star du club"},
        {79, 4, "Très prometteur"}, {72, 4, "Très prometteur"}, {71, 3, "Bon potentiel"}, {64, 3, "Bon potentiel"},
        {63, 2, "Joueur de complément"}, {56, 2, "Joueur de complément"}, {55, 1, "Doit progresser"},
        {0, 1, "Doit progresser"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(potentialClass(c.potential), c.cls) << c.potential;
        EXPECT_STREQ(potentialOpinion(potentialClass(c.potential)), c.opinion) << c.potential;
    }
}

}  // namespace
