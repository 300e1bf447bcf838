// The training screen through the shell's frame on hand-made careers: the
// programme's buttons and keys, the team talk's boost, failure, clamps and
// monthly memory, the squad's bars, the way to the player card, and the
// return to the hub where the screen is not offered.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/club_screens/player_card.h"
#include "app/club_screens/training.h"
#include "career/career.h"
#include "competition/condition.h"
#include "platform/localization.h"
#include "render/text.h"
#include "tests/app/drawn_texts.h"
#include "tests/app/hub_fixture.h"
#include "world/rng.h"
#include "world/world.h"

namespace {

// A seed whose first uniform draw is below 0.12 (a failed talk) or not.
uint64_t seedFor(bool failure) {
    // Tries seeds from 1 upward, each with a fresh generator, and returns the first whose opening
    // draw falls on the wanted side of 0.12. Only that first draw is vouched for, so the talk must
    // be the next to use the generator.
    for (uint64_t s = 1;; ++s) {
        Rng r(s);
        if ((r.uniform() < 0.12f) == failure) return s;
    }
}

class Training : public HubTest {
protected:
    // Copied when the fixture is constructed, before a test replaces the shared generator, and put
    // back in TearDown.
    Rng savedRng = g_rng;
    void TearDown() override {
        drawn_texts::stop(scratch.file("none"), scratch.file("none.ini"));
        g_rng = savedRng;
        g_trnLW = ListW{};
        g_rolePlayerTab = 0;
        HubTest::TearDown();
    }
    // The live squad in the world, so changes to it reach the screen at the next frame.
    std::vector<Player>& squad() { return g_world.teams[clubs[0]].squad; }
    // The screen on a career of that year (each year gives the talk afresh).
    void openTraining(int year = 2030, double date = 1.0) {
        makeCareer(0, date);
        // The year is set on both the career and its season so that the two agree.
        g_career.year = g_career.season.year = year;
        g_screen = SCR_TRAINING;
        frame();
    }
    // Cuts the squad down to the given players, so the average comes from these values alone. The
    // squad must hold at least that many, as the index is not checked.
    void setMorale(std::initializer_list<int> values) {
        std::vector<Player>& s = squad();
        int i = 0;
        for (int m : values) s[i++].morale = (uint8_t)m;
        s.resize(values.size());
    }
    void talk() { clickAt(545, 75); }
};

// The average picks the boost: 8 at 49, 5 at 60 and 2 at 75. 49 and 50 average 49.5, which counts
// as 49. Results stay within 10 and 100: 95 + 8 stops at 100, and after a failure 11 - 3 is raised
// to 10, as is a player who began at 5. An empty squad must not divide by zero.
TEST_F(Training, TeamTalkBoostFailureAndClamps) {
    struct Case {
        std::vector<int> morale;
        bool failure;
        std::vector<int> after;
        const char* toast;
    } cases[] = {
        {{40, 40, 40}, false, {48, 48, 48}, "Le groupe est remotivé : moral +8"},
        {{60, 60}, false, {65, 65}, "Le groupe est remotivé : moral +5"},
        {{75, 75}, false, {77, 77}, "Le groupe est remotivé : moral +2"},
        {{49, 50}, false, {57, 58}, "Le groupe est remotivé : moral +8"},   // average 49
        {{95, 5, 5}, false, {100, 13, 13}, "Le groupe est remotivé : moral +8"},
        {{11, 5, 60}, true, {10, 10, 57}, "Le discours passe mal... moral -3"},
        {{}, false, {}, "Le groupe est remotivé : moral +8"},
    };
    for (const Case& c : cases) {
        std::vector<Player> players(c.morale.size());
        for (size_t i = 0; i < players.size(); ++i) players[i].morale = (uint8_t)c.morale[i];
        // The draw is passed in, which tests the edge exactly: 0.1199 fails and 0.12 succeeds.
        EXPECT_EQ(teamTalk(players, c.failure ? 0.1199f : 0.12f), c.toast);
        for (size_t i = 0; i < players.size(); ++i) EXPECT_EQ(players[i].morale, c.after[i]) << i;
    }
}

// Each step makes a new career, yet the second is refused, so the memory of the last talk outlives
// a career. The years 2101 and 2102 are used by no other test here, which keeps that memory from
// interfering.
TEST_F(Training, OneTalkPerMonthIndexAndYearWithTheSharedGenerator) {
    struct Step {
        int year;
        double date;
        bool failure;
        int moraleAfter;       // of every player, from 40
    } steps[] = {
        {2101, 4.1, false, 48},
        {2101, 4.19, false, 40},   // the same month index 0: nothing
        {2101, 4.2, true, 37},     // month index 1
        {2102, 4.2, false, 48},    // the same index in another year
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(::testing::Message() << s.year << " week " << s.date);
        openTraining(s.year, s.date);
        setMorale({40, 40, 40});
        // Seeded after the screen has opened, so that draws made while building the career cannot
        // use up the chosen one.
        g_rng = Rng(seedFor(s.failure));
        g_toast.clear();
        talk();
        for (const Player& p : squad()) EXPECT_EQ(p.morale, s.moraleAfter);
        // No toast is expected in just the step where the talk is refused and morale stays at 40.
        EXPECT_EQ(g_toast.empty(), s.moraleAfter == 40);
        if (!g_toast.empty()) { EXPECT_NEAR(g_toastT, 2.5f, 0.02f); }
    }
}

TEST_F(Training, ButtonsAndKeysSetTheProgramme) {
    openTraining();
    ManagerState& m = g_career.manager;
    // Buttons are 90 apart from x = 90, and 43 lands inside one: focus 4 is clicked at x = 493,
    // intensity 2 at x = 313 on the row below.
    clickAt(90 + 90 * 4 + 43, 39);
    EXPECT_EQ(m.trainingFocus, 4);
    clickAt(90 + 90 * 2 + 43, 57);
    EXPECT_EQ(m.trainingIntensity, 2);
    tap(KEY_RIGHT);
    EXPECT_EQ(m.trainingIntensity, 2) << "not above intense";
    tap(KEY_LEFT);
    tap(KEY_LEFT);
    tap(KEY_LEFT);
    EXPECT_EQ(m.trainingIntensity, 0) << "not below light";
    // The focus wraps, from 5 back to 0, unlike the intensity, which stops at both ends.
    tap(KEY_TAB);
    EXPECT_EQ(m.trainingFocus, 5);
    tap(KEY_TAB);
    EXPECT_EQ(m.trainingFocus, 0);
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_CLUB_MENU);
}

TEST_F(Training, BarsFillByConditionAndMorale) {
    openTraining();
    struct Case {
        int morale, moralePx;
        Color moraleInk;
    } cases[] = {{100, 40, C_GOOD}, {59, 23, C_HI}, {44, 17, C_BAD}, {70, 28, C_GOOD}};
    for (const Case& c : cases) {
        squad()[1].morale = (uint8_t)c.morale;
        squad()[1].injury = 0;
        frame();
        const int y = 119 + 12 + 3;   // the second row's bars
        // The morale bar is 40 pixels wide at 100 and fractions are cut: 59 * 40 / 100 = 23.6
        // fills 23. One row of pixels is counted, so the count is the bar's length.
        EXPECT_EQ(count(574, y, 614, y + 1, c.moraleInk), c.moralePx) << c.morale;
        // The condition is computed for the player, not set, so its colour and length are derived
        // here: half a pixel per point, 50 at most.
        const int cond = playerCond(clubs[0], squad()[1]);
        const Color ink = cond < 60 ? C_BAD : cond < 80 ? C_HI : C_GOOD;
        EXPECT_EQ(count(494, y, 544, y + 1, ink), cond / 2);
    }
    save("training_screen");
}

TEST_F(Training, TheCardButtonOpensTheSelectedPlayerOnHisPositions) {
    // -1 leaves the list at its initial selection, which must give player 0; 40 lies past the
    // squad's end and must give its last player.
    for (int selected : {-1, 4, 40}) {
        openTraining();
        g_trnLW = ListW{};
        if (selected >= 0) g_trnLW.sel = selected;
        // The tab and the archive flag start at the opposite of what is expected, so the checks
        // show that the button sets them.
        g_rolePlayerTab = 0;
        g_psychArchive = true;
        clickAt(496, 24);
        EXPECT_EQ(g_screen, SCR_TRAINING) << "nothing of the screen under the title bar";
        clickAt(496, 56);  // on the intensity row, right of its three buttons
        const int expected = selected < 0 ? 0 : std::min(selected, (int)squad().size() - 1);
        ASSERT_EQ(g_screen, SCR_PLAYER) << selected;
        EXPECT_EQ(g_plTeam, clubs[0]);
        EXPECT_EQ(g_plIdx, expected);
        EXPECT_EQ(g_plBack, SCR_TRAINING);
        EXPECT_EQ(g_rolePlayerTab, 1);
        EXPECT_FALSE(g_psychArchive);
        frame();
        tap(KEY_ESCAPE);
        EXPECT_EQ(g_screen, SCR_TRAINING);
    }
}

TEST_F(Training, WithoutCareerRulesOrAUserClubTheHubReturnsWithoutDrawing) {
    // Each variant breaks one condition on an otherwise valid career, so each must be enough by
    // itself to send the screen back to the hub.
    for (int variant = 0; variant < 3; ++variant) {
        makeCareer();
        if (variant == 0) g_career.careerRulesOff = true;
        if (variant == 1) g_career.userTeam = -1;
        if (variant == 2) g_career.mode = MODE_CUSTOM;
        drawn_texts::start(scratch.file("cat"), scratch.file("lang.ini"));
        const int stamp = g_lvlStampCounter;
        g_screen = SCR_TRAINING;
        frame();
        EXPECT_EQ(g_screen, SCR_HUB) << variant;
        // The level stamp must move by exactly one on the way back.
        EXPECT_EQ(g_lvlStampCounter, stamp + 1) << variant;
        EXPECT_FALSE(drawn_texts::drawn("Entraînement")) << variant;
        // Removes the text hook before the next round builds its career.
        i18n::setMissHook(nullptr);
    }
}

}  // namespace
