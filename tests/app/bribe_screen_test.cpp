// The bribe offer (screen 66) on a hand-made career with a pending league
// fixture: when it is left at once, the purse each career pays from, the
// choices giving way to the sent bribe, the refusals, and the suspicion line.
// Picture: build/test-output/bribe_screen.png.
#include <gtest/gtest.h>

#include <string>

#include "app/mode_screens/bribe_screen.h"
#include "app/text_utils.h"
#include "club/life.h"
#include "club/money.h"
#include "tests/app/drawn_texts.h"
#include "tests/app/hub_fixture.h"

namespace {

// Drives the bribe screen through clicks and the confirmation dialog, then compares the recorded
// texts, the toast and the career's money and bribe fields. SetUp gives each test a career with
// bribes allowed, a clean PlayerLife and 50000 in the manager's cash. A test pends a fixture first
// and calls open() after, because the screen decides on its first frame whether to stay. Texts are
// recorded from open() onwards, and TearDown stops the recording before the base fixture is taken
// down.
class BribeScreenTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        makeCareer();
        g_career.life = PlayerLife{};
        g_career.opts[OPT_NO_BRIBES] = 0;
        g_career.manager.cash = 50000;
    }
    void TearDown() override {
        drawn_texts::stop(scratch.file("none"), scratch.file("none.ini"));
        g_career.life = PlayerLife{};
        HubTest::TearDown();
    }
    // The top of the first choice's button.
    static int firstChoiceY() { return 56 + 12 * (int)wrapTextSz(BRIBE_WARNING, 580, 10).size() + 26; }
    // Opens the screen and draws it once, recording what it draws.
    void open() {
        drawn_texts::start(scratch.file("cat"), scratch.file("lang.ini"));
        g_screen = SCR_BRIBE;
        frame();
    }
};

TEST_F(BribeScreenTest, LeavesForTheHubAtOnceWithBribesOffOrNoNextMatch) {
    // Variant 0 has a fixture but bribes off, variant 1 has bribes on but nothing pending, and
    // variant 2 has a pending fixture already played, which counts as no next match.
    for (int variant = 0; variant < 3; ++variant) {
        g_pending = {-1, -1};
        if (variant != 1) pendLeagueMatch();
        g_career.opts[OPT_NO_BRIBES] = variant == 0 ? 1 : 0;
        if (variant == 2) g_career.season.competitions[0].matches[g_pending.second].played = true;
        const int stamp = g_lvlStampCounter;
        open();
        EXPECT_EQ(g_screen, SCR_HUB) << variant;
        // Leaving must raise the stamp exactly once, so a second opening of the hub would show
        // here.
        EXPECT_EQ(g_lvlStampCounter, stamp + 1) << variant;
        EXPECT_FALSE(drawn_texts::drawn("Valise à l'arbitre")) << variant;
        if (variant == 2) g_career.season.competitions[0].matches[g_pending.second].played = false;
    }
}

TEST_F(BribeScreenTest, ASentBribeIsPaidFromItsPurseAndTheChoicesGiveWay) {
    struct Case {
        bool asPlayer;
        const char* purse;
    };
    for (const Case& tc : {Case{false, " (caisse noire du club)"}, Case{true, " (argent personnel)"}}) {
        // Clears the bribe sent in the previous pass; otherwise the second case would open on the
        // notice that one is under way.
        g_career.life = PlayerLife{};
        g_career.life.asPlayer = tc.asPlayer;
        // Both purses are filled in both cases, so the checks after payment also show that the
        // other purse stayed untouched.
        g_career.life.personalMoney = 90'000'000;
        g_career.manager.cash = 50000;
        const auto [c, m] = pendLeagueMatch();
        open();
        ASSERT_EQ(g_screen, SCR_BRIBE);
                EXPECT_TRUE(drawn_texts::drawn("Prochain match"));
        for (int k = 0; k < BRIBE_KINDS; ++k) {
            // The layer cuts the label at " : ".
            EXPECT_TRUE(drawn_texts::drawn(BRIBE_N[k])) << k;
            EXPECT_TRUE(drawn_texts::drawn(money(g_career.bribeCost(c, m, k)) + tc.purse)) << k;
            EXPECT_TRUE(drawn_texts::drawn(BRIBE_LINES[k])) << k;
        }
        const int64_t cost = g_career.bribeCost(c, m, 1);
        // With a cost of zero the purse checks below would pass even if nothing were paid.
        ASSERT_GT(cost, 0);
        // Choices are 40 pixels apart and 9 lands inside the button, so this hits the second one,
        // kind 1.
        clickAt(320, firstChoiceY() + 40 + 9);
        ASSERT_TRUE(g_confirm.active);
        EXPECT_EQ(g_confirm.message, "Acheter un joueur adverse ? Pas de retour en arrière possible.");
        EXPECT_EQ(g_confirm.label1, "Envoyer la valise");
        EXPECT_EQ(g_confirm.label2, "Renoncer");
        answerFirst();
        EXPECT_EQ(g_toast, "La valise est partie...");
        EXPECT_EQ(g_career.life.bribeCompetition, c);
        EXPECT_EQ(g_career.life.bribeMatch, m);
        EXPECT_EQ(g_career.life.bribeKind, 1);
        // The cost is in the unit of the manager's cash, and personal money counts in units a
        // thousand times smaller: a cost of 50 takes 50 from the cash or 50,000 from personal
        // money.
        EXPECT_EQ(g_career.life.personalMoney, tc.asPlayer ? 90'000'000 - cost * 1000 : 90'000'000);
        EXPECT_EQ(g_career.manager.cash, tc.asPlayer ? 50000 : 50000 - cost);
        // The choices were already drawn by open(), so the recording has to start over before
        // their absence can be checked.
        drawn_texts::again();
        frame();
        EXPECT_EQ(g_screen, SCR_BRIBE);
        EXPECT_TRUE(drawn_texts::drawn("Une valise est déjà en route pour ce match."));
        EXPECT_FALSE(drawn_texts::drawn(BRIBE_LINES[0]));
        if (tc.asPlayer) save("bribe_screen");
        tap(KEY_ESCAPE);
        EXPECT_EQ(g_screen, SCR_HUB);
    }
}

TEST_F(BribeScreenTest, RefusalsAreToastedAndNothingIsPaid) {
    // Too little in the slush fund; the fixture played between the click and
    // the confirmation, read again then.
    for (int variant = 0; variant < 2; ++variant) {
        g_career.life = PlayerLife{};
        const auto [c, m] = pendLeagueMatch();
        const int64_t cost = g_career.bribeCost(c, m, 0);
        // One short of the price is the closest failing amount. The dialog still opens, as the
        // refusal comes only with the answer.
        g_career.manager.cash = variant == 0 ? cost - 1 : 50000;
        const int64_t cash = g_career.manager.cash;
        open();
        clickAt(320, firstChoiceY() + 9);
        ASSERT_TRUE(g_confirm.active) << variant;
        if (variant == 1) g_career.season.competitions[c].matches[m].played = true;
        answerFirst();
        EXPECT_EQ(g_toast, variant == 0 ? "Caisse noire insuffisante (" + money(cost) + ")." : "Match ou action invalide.")
            << variant;
        EXPECT_EQ(g_career.manager.cash, cash) << variant;
        EXPECT_EQ(g_career.life.bribeCompetition, -1) << variant;
        EXPECT_EQ(g_career.life.suspicion, 0) << variant;
        // Puts the fixture back to unplayed, since the career is shared by the passes.
        g_career.season.competitions[c].matches[m].played = false;
    }
}

TEST_F(BribeScreenTest, TheSuspicionLineTurnsRedFromFiftyOne) {
    const Color red{255, 110, 100, 255};
    // The line starts 18 pixels above the first choice: 100 when that choice is at 118.
    const int lineY = firstChoiceY() - 26 + 8;
    // 50 and 51 pin the limit as strictly above 50; 100 checks that red holds at a three-digit
    // value.
    for (const auto& [suspicion, isRed] : {std::pair{50, false}, std::pair{51, true}, std::pair{100, true}}) {
        pendLeagueMatch();
        g_career.life.suspicion = (uint8_t)suspicion;
        open();
        EXPECT_TRUE(drawn_texts::drawn("Soupçons actuels"));
        EXPECT_TRUE(drawn_texts::drawn(std::to_string(suspicion))) << suspicion;
        EXPECT_EQ(count(200, lineY - 2, 440, lineY + 14, red) > 0, isRed) << suspicion;
    }
}

}  // namespace
