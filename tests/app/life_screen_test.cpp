// The private life (screen 65) on a hand-made career: the amounts and the
// stake, who may open it, the tabs, the purchases and the break-up question,
// and the betting list with a bet placed through the screen.
// Pictures: build/test-output/life_screen_<tab>.png.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>

#include "app/mode_screens/life_screen.h"
#include "career/career.h"
#include "club/life.h"
#include "competition/competition.h"
#include "tests/app/drawn_texts.h"
#include "tests/app/hub_fixture.h"
#include "world/text.h"

namespace {

// Tests the screen by setting up globals, drawing frames and reading back what they left. The
// fixture resets the tab, the bet selection and stake, and g_career.life, and each fixture test
// builds its career with makeCareer. It then edits the life record and calls open(), which draws
// the first frame. Input goes in through tap and clickAt, and results are read from g_screen,
// g_confirm, g_toast, the life record and the recorded texts.
class LifeScreenTest : public HubTest {
protected:
    // Copied when the fixture is constructed, so before SetUp, because the betting test overwrites
    // the whole cache and TearDown puts this copy back.
    std::vector<int16_t> savedLevels = g_levelCache;
    void SetUp() override {
        HubTest::SetUp();
        g_lifeTab = 0;
        g_betSel = 0;
        g_betPick = 0;
        g_betStake = 50;
        g_betLW = ListW{};
        g_career.life = PlayerLife{};
        g_career.opts[OPT_NO_MANAGER_LIFE] = 0;
    }
    void TearDown() override {
        drawn_texts::stop(scratch.file("none"), scratch.file("none.ini"));
        g_career.life = PlayerLife{};
        g_levelCache = savedLevels;
        g_betStake = 50;
        HubTest::TearDown();
    }
    // Recording starts before the frame is drawn, so the texts of the very first frame can be
    // checked. The screen is entered directly, without going through the hub.
    void open() {
        drawn_texts::start(scratch.file("cat"), scratch.file("lang.ini"));
        g_screen = SCR_LIFE;
        frame();
    }
};

TEST(LifeAmounts, EurosGroupTheMagnitudeAndTheStakeHalvesAndDoubles) {
    // Digits group in threes from the right and the sign is no digit: -500 gets no space, -1234
    // gets one. The smallest int64_t has a magnitude of 9 223 372 036 854 775 808, one more than
    // the type can hold, so a plain negation before formatting would overflow.
    const std::pair<int64_t, const char*> amounts[] = {
        {0, "0 EUR"},
        {-1234, "-1 234 EUR"},
        {999, "999 EUR"},
        {-500, "-500 EUR"},
        {1000, "1 000 EUR"},
        {1234567, "1 234 567 EUR"},
        {std::numeric_limits<int64_t>::min(), "-9 223 372 036 854 775 808 EUR"},
        {std::numeric_limits<int64_t>::max(), "9 223 372 036 854 775 807 EUR"},
    };
    for (const auto& [amount, text] : amounts) EXPECT_EQ(euros(amount), text) << amount;

    int stake = 50;
    // Integer halves with a floor of 10: 50, 25, 12, then 6 is raised to 10, where the stake
    // stays.
    for (int want : {25, 12, 10, 10}) EXPECT_EQ(stake = betStakeDown(stake), want);
    EXPECT_EQ(betStakeDown(21), 10);
    stake = 50;
    int last = stake;
    // Fourteen doublings take 50 to 819 200, the fifteenth would pass the ceiling and gives 1 000
    // 000, and the remaining steps show that it holds there.
    for (int i = 0; i < 30; ++i) {
        stake = betStakeUp(stake);
        EXPECT_TRUE(stake == last * 2 || stake == 1000000) << stake;
        last = stake;
    }
    EXPECT_EQ(stake, 1000000);
    EXPECT_EQ(betStakeUp(1000000), 1000000);
}

TEST_F(LifeScreenTest, AManagerWithoutPrivateLifeLeavesAtOnceAFootballerNever) {
    makeCareer();
    struct Case {
        bool asPlayer, lifeOff, stays;
        const char* title;
    };
    // The option that turns private life off counts only for a manager: the third case has it set
    // too, yet the footballer's screen stays open.
    for (const Case& tc : {Case{false, true, false, ""}, Case{false, false, true, "Vie privée du manager"},
                           Case{true, true, true, "Vie du joueur"}}) {
        g_career.life.asPlayer = tc.asPlayer;
        g_career.opts[OPT_NO_MANAGER_LIFE] = tc.lifeOff;
        // Taken before opening, so the count covers the whole visit: leaving adds exactly one,
        // whether the first frame sends the manager back or Escape does.
        const int stamp = g_lvlStampCounter;
        open();
        EXPECT_EQ(g_screen, tc.stays ? SCR_LIFE : SCR_HUB) << tc.title;
        if (!tc.stays) {
            EXPECT_EQ(g_lvlStampCounter, stamp + 1);
            continue;
        }
        EXPECT_TRUE(drawn_texts::drawn(tc.title));
        tap(KEY_ESCAPE);
        EXPECT_EQ(g_screen, SCR_HUB);
        EXPECT_EQ(g_lvlStampCounter, stamp + 1);
    }
}

TEST_F(LifeScreenTest, TabsWrapAndTheSituationReadsTheRecord) {
    makeCareer();
    g_career.managerName = "Anatole Brisquet";
    PlayerLife& life = g_career.life;
    life.personalMoney = -1234;
    life.relationship = 3;
    life.affection = 77;
    std::strcpy(life.partnerName, "Solène");
    life.betsWon = 3;
    life.betsLost = 5;
    life.betNet = -2500;
    life.suspicion = 51;
    life.suspensionMonths = 2;
    open();
    // The layer cuts the lines at " : ".
    for (const char* text : {"Anatole Brisquet", "-1 234 EUR", "Moral", "Couple", "77", "SITUATION",
                             "marié(e) avec Solène", "3 gagnés, 5 perdus (bilan -2 500 EUR)", "Soupçons de corruption",
                             "51", "encore 2 mois"})
        EXPECT_TRUE(drawn_texts::drawn(text)) << text;
    save("life_screen_situation");
    // Starts from tab 0: Page Up wraps to 3, walks down to 0 and wraps again. The loop after it
    // therefore starts on tab 3, and its first Page Down checks the wrap the other way.
    for (int want : {3, 2, 1, 0, 3}) {
        tap(KEY_PAGE_UP);
        EXPECT_EQ(g_lifeTab, want);
    }
    for (int want : {0, 1}) {
        tap(KEY_PAGE_DOWN);
        EXPECT_EQ(g_lifeTab, want);
    }
}

TEST_F(LifeScreenTest, TheCurrentHomeCannotBeBoughtAPurchaseOrItsRefusalIsToasted) {
    makeCareer();
    PlayerLife& life = g_career.life;
    life.house = 1;
    life.car = 0;
    g_lifeTab = 1;
    // Rows of the homes from y 126, of the cars from y 219, 15 apart.
    struct Case {
        int64_t money;
        int rowY;
        const char* toast;
        int house, car;
    };
    // The first click lands on home 1, already owned. The second asks for car 2 with only 100, so
    // car 0 is kept; the third buys car 1 with 500 000. The house must stay 1 throughout.
    for (const Case& tc : {Case{0, 126 + 15, "", 1, 0}, Case{100, 219 + 15 * 2, "Pas assez d'argent : il manque ", 1, 0},
                           Case{500000, 219 + 15, "Achat effectué", 1, 1}}) {
        life.personalMoney = tc.money;
        // Cleared for each case, so a toast left by the previous purchase cannot satisfy the check
        // below.
        g_toast.clear();
        open();
        clickAt(300, tc.rowY + 2);
        if (*tc.toast == 0) {
            EXPECT_FALSE(g_confirm.active) << "the current home is disabled";
        } else {
            // The question comes up even when the money is short; the refusal is looked for only
            // after the answer.
            ASSERT_TRUE(g_confirm.active) << tc.toast;
            EXPECT_NE(g_confirm.message.find("Changer pour : "), std::string::npos);
            EXPECT_EQ(g_confirm.label1, "Acheter");
            answerFirst();
            // A search from the end limited to position 0 can match only at the start, so this is
            // a prefix test: the missing amount after the text is not pinned.
            EXPECT_EQ(g_toast.rfind(tc.toast, 0), 0u) << g_toast;
        }
        EXPECT_EQ(life.house, tc.house);
        EXPECT_EQ(life.car, tc.car);
    }
    save("life_screen_home");
}

TEST_F(LifeScreenTest, TheBreakUpMentionsTheDivorceOnlyWhenMarried) {
    makeCareer();
    g_lifeTab = 2;
    std::strcpy(g_career.life.partnerName, "Maëlle");
    for (int state : {1, 2, 3}) {
        g_career.life.relationship = (uint8_t)state;
        open();
        clickAt(530, 170);
        ASSERT_TRUE(g_confirm.active) << state;
        EXPECT_EQ(g_confirm.message, state == 3 ? "Mettre fin à votre relation ? (divorce : partage des biens)"
                                                : "Mettre fin à votre relation ?");
        if (state == 3) save("life_screen_couple");
        // Drops the question unanswered, so the relationship is not ended and the next state opens
        // without a dialog over it.
        g_confirm = Confirm{};
    }
}

TEST_F(LifeScreenTest, TheBetListKeepsTheSixtyBestPlacedLeagueFixturesAndAPendingBetHidesIt) {
    makeCareer(0, 1.0, 70);
    // Every team first gets 99, then the career's clubs get 0, 1, 2 in turn, so only these clubs
    // can be at level 0, the one expected at the top of the list.
    g_levelCache.assign(g_world.teams.size(), 99);
    for (int i = 0; i < (int)clubs.size(); ++i) g_levelCache[clubs[i]] = (int16_t)(i % 3);
    // A cup of the same clubs on the same dates, listed first: never offered.
    Competition cup = g_career.season.competitions[0];
    cup.kind = 2;
    cup.format = FMT_CUP;
    // The copy goes in front, which moves the league from index 0 to 1. That is why the expected
    // pairs below carry competition 1.
    g_career.season.competitions.insert(g_career.season.competitions.begin(), cup);

    const std::vector<std::pair<int, int>> list = lifeBetMatches();
    ASSERT_EQ(list.size(), 60u);
    int looked = 0;
    std::vector<std::pair<int, int>> bestFirst;
    const Competition& league = g_career.season.competitions[1];
    // Builds the expected list independently: league matches in calendar order, dated 1.0 to 5.5
    // inclusive, home side at level 0, at most 60 of them among the first 400 looked at.
    for (const Round& round : league.stages[0].rounds) {
        if (round.date < 1.0 || round.date > 5.5) continue;
        for (int m : round.matches) {
            // The break leaves only the current round, and each later round in the window adds one
            // more to the count before breaking too. The count can pass 400 only if a 401st match
            // exists, which the check after the loop uses to prove that the limit really came into
            // play.
            if (looked++ >= 400) break;
            if (teamLevel(league.matches[m].home) == 0 && bestFirst.size() < 60) bestFirst.push_back({1, m});
        }
    }
    EXPECT_GT(looked, 400);
    EXPECT_EQ(list, bestFirst);

    g_career.life.personalMoney = 10000;
    g_lifeTab = 3;
    open();
    EXPECT_TRUE(drawn_texts::drawn("PARIER"));
    save("life_screen_bets");
    clickAt(560, 280);
    // The fixture left the selection on row 0, so the bet must be on the first fixture of the
    // list, with the stake of 50 set in SetUp.
    const auto [c, m] = list[0];
    EXPECT_EQ(g_career.life.betCompetition, c);
    EXPECT_EQ(g_career.life.betMatch, m);
    EXPECT_EQ(g_career.life.stake, 50);
    // The odds are read back from the record: the test pins that the toast agrees with them, not
    // their value.
    EXPECT_EQ(g_toast, fmt("Pari enregistré (cote %.2f)", g_career.life.odds));
    // Starts the record of texts afresh; "PARIER" from the earlier frame would otherwise make the
    // last check fail.
    drawn_texts::again();
    frame();
    EXPECT_TRUE(drawn_texts::drawn("Le pari est réglé dès que le match est joué."));
    EXPECT_FALSE(drawn_texts::drawn("PARIER"));
}

}  // namespace
