// The best-player award ceremony run through the shell's frame on a
// hand-made career: the podium's places in turn and the reveal, an award with
// no or two nominees, the endings of a first showing with and without a
// pending match, the award switched, the editions browsed in a replay and the
// page without edition. Time is stepped through the ceremony's clock. The
// pictures build/test-output/best_player_<award>_<before|after>_{fr,en}.png
// come from a French and an English run, where nothing drawn may stay in
// French.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "app/career_screens/ballon_ceremony.h"
#include "platform/localization.h"
#include "render/text.h"
#include "tests/app/english_check.h"
#include "tests/app/hub_fixture.h"
#include "world/text.h"

namespace {

using namespace english_check;

// Checks the award ceremony by counting pixels of one colour inside fixed rectangles and by
// reading the shell's globals after a frame, key or click. ceremony() builds the career, appends
// the editions and points the globals at the last one; frameAt() then sets the clock and draws,
// and the name helpers read that picture. The globals outlive a test, so TearDown resets them
// before the base fixture's own cleanup. Tests that build a ceremony per case call TearDown and
// SetUp by hand, so that no edition carries over into the next pass.
class BallonTest : public HubTest {
protected:
    void TearDown() override {
        g_career.ballonEditions.clear();
        g_ballonEdition = -1;
        g_ballonGender = 0;
        g_ballonTime = 0;
        g_ballonReplay = false;
        HubTest::TearDown();
    }
    // `editions` editions from 2027 with `men` men's nominees (players 0.. of
    // clubs 0..) and two women's; the ceremony opens on the last, unshown.
    void ceremony(int men, int editions = 1, bool replay = false) {
        makeCareer();
        for (int e = 0; e < editions; ++e) {
            BallonEdition b;
            b.year = 2027 + e;
            b.menCount = men;
            b.womenCount = 2;
            // All three slots of both awards are filled whatever the counts say. With men = 2 the
            // third slot still holds a name, so a screen that ignored menCount would draw it and
            // fail the test.
            for (int i = 0; i < 3; ++i) {
                const Team& t = g_world.teams[clubs[i]];
                for (BallonNominee* n : {&b.men[i], &b.women[i]}) {
                    // snprintf cuts a name too long for the field and still terminates it. The
                    // "Mme " prefix keeps the two awards apart, since both take the same squad
                    // player.
                    std::snprintf(n->name, sizeof n->name, "%s%s", n == &b.women[i] ? "Mme " : "",
                                  t.squad[i + 1].name.c_str());
                    n->team = clubs[i];
                    n->playerId = t.squad[i + 1].id;
                    n->goals = 30 - i;
                    n->assists = 10 + i;
                    n->matches = 40;
                }
            }
            g_career.ballonEditions.push_back(b);
        }
        g_ballonReplay = replay;
        // The index follows the order of insertion: with three editions it is 2, the one of 2029.
        g_ballonEdition = editions - 1;
        g_ballonGender = 0;
        g_ballonTime = 0;
        g_screen = SCR_BALLON;
    }
    // One frame with the ceremony's clock at `seconds` once the frame's time
    // is added.
    void frameAt(float seconds) {
        // The frame adds its own duration to the clock, so that is taken off beforehand. The
        // result is only close to `seconds`, which is why the cases stay 0.05 s away from the
        // reveal at 4 s.
        g_ballonTime = seconds - GetFrameTime();
        frame();
    }
    // Nominee names drawn above the steps: first (unrevealed), second, third.
    bool firstName() { return count(230, 146, 410, 156, C_HI) > 0; }
    bool secondName() { return count(121, 162, 271, 172, C_TXT) > 0; }
    bool thirdName() { return count(369, 172, 519, 182, C_TXT) > 0; }
};

TEST_F(BallonTest, PlacesShowThirdSecondThenTheLaureateAtTheReveal) {
    ceremony(3);
    // Neighbouring times bracket each change: the third's name appears between 1.10 and 1.20 s,
    // the second's by 2.35 s, the laureate's between 3.95 and 4.05 s.
    struct Case {
        float at;
        bool third, second, laureate;
    } cases[] = {{1.10f, false, false, false},
                 {1.20f, true, false, false},
                 {2.35f, true, true, false},
                 {3.95f, true, true, false},
                 {4.05f, true, true, true}};
    for (const Case& c : cases) {
        frameAt(c.at);
        EXPECT_EQ(thirdName(), c.third) << c.at;
        EXPECT_EQ(secondName(), c.second) << c.at;
        // This holds at 4.05 s too, because the revealed name is drawn 16 pixels higher, in the
        // rectangle checked next.
        EXPECT_FALSE(firstName()) << c.at << ": the first step waits for the reveal";
        EXPECT_EQ(count(230, 130, 410, 140, C_HI) > 0, c.laureate) << c.at << ": the laureate's name";
        EXPECT_EQ(count(200, 310, 440, 320, C_DIM) > 0, c.laureate) << c.at << ": his figures";
    }
}

TEST_F(BallonTest, NomineesDecideTheStepsAndTheTitleBlock) {
    struct Case {
        int men;
        bool third, laureate;
    } cases[] = {{0, false, false}, {2, false, true}, {3, true, true}};
    for (const Case& c : cases) {
        ceremony(c.men);
        frameAt(5);
        EXPECT_EQ(thirdName(), c.third) << c.men;
        // "LAURÉAT" over the laureate's name, else the title block.
        EXPECT_EQ(count(200, 63, 440, 72, C_TXT) > 0, c.laureate) << c.men;
        EXPECT_EQ(count(310, 216, 330, 244, Color{30, 30, 40, 255}) > 0, !c.laureate) << c.men << ": the pedestal";
        // The same rows hold the laureate's figures in C_DIM after a reveal, so here the colour
        // tells the two contents apart.
        EXPECT_EQ(count(200, 310, 440, 320, C_TXT) > 0, !c.laureate) << c.men << ": the jury's line";
        TearDown();
        SetUp();
    }
}

TEST_F(BallonTest, ConfirmRevealsThenLeavesMarkingTheEditionShown) {
    struct Case {
        bool pending;
        int key;
        int presses;   // to leave
    } cases[] = {{false, KEY_ENTER, 2}, {true, KEY_ENTER, 2}, {false, KEY_ESCAPE, 1}};
    for (const Case& c : cases) {
        ceremony(3);
        // An autosave left by an earlier pass would satisfy the FileExists check below, so it goes
        // first.
        std::remove("saves/auto.sav");
        if (c.pending) pendLeagueMatch();
        frame();
        // Runs for all presses but the last. Enter needs two, one to reveal and one to leave;
        // Escape needs one, so the loop is skipped and the edition is marked without a reveal.
        for (int i = 1; i < c.presses; ++i) {
            tap(c.key);
            ASSERT_EQ(g_screen, SCR_BALLON);
            EXPECT_GE(g_ballonTime, 4.0f) << "the podium revealed at once";
            EXPECT_EQ(g_career.ballonEditions[0].shown, 0);
        }
        tap(c.key);
        EXPECT_EQ(g_screen, SCR_HUB);
        EXPECT_EQ(g_career.ballonEditions[0].shown, 1);
        EXPECT_TRUE(FileExists("saves/auto.sav"));
        EXPECT_EQ(g_needAdvance, !c.pending) << "the calendar moves on only when it stopped for the ceremony";
        TearDown();
        SetUp();
    }
}

TEST_F(BallonTest, TabSwitchesTheAwardAndRestartsTheReveal) {
    ceremony(3);
    // Starting at 3 s makes a restarted clock distinguishable from one that merely ran on.
    frameAt(3.0f);
    tap(KEY_TAB);
    EXPECT_EQ(g_ballonGender, 1);
    EXPECT_LT(g_ballonTime, 0.1f);
    clickAt(100, 41);
    EXPECT_EQ(g_ballonGender, 0) << "the men's button";
    EXPECT_LT(g_ballonTime, 0.1f);
}

TEST_F(BallonTest, ReplayBrowsesEditionsBothWaysAndChangesNone) {
    ceremony(3, 3, true);
    g_ballonEdition = 0;
    frame();
    // The clock was set to 0, so the figures can only be there because a replay skips the wait.
    EXPECT_GT(count(200, 310, 440, 320, C_DIM), 0) << "a replay is revealed at once";
    clickAt(34, 43);
    EXPECT_EQ(g_ballonEdition, 2) << "'<' on the oldest goes to the newest";
    // From index 2, the newest, the right arrow wraps round to 0.
    tap(KEY_RIGHT);
    EXPECT_EQ(g_ballonEdition, 0);
    tap(KEY_ENTER);
    EXPECT_EQ(g_screen, SCR_HUB);
    EXPECT_FALSE(g_needAdvance);
    for (const BallonEdition& b : g_career.ballonEditions) EXPECT_EQ(b.shown, 0);
}

TEST_F(BallonTest, WithoutAnEditionTheAnnouncementReturnsToTheHub) {
    // With a single edition only index 0 exists, so -1 and 1 fall just outside on either side.
    for (int edition : {-1, 1}) {
        ceremony(3);
        g_ballonEdition = edition;
        frame();
        EXPECT_GT(count(0, 100, 640, 111, C_HI), 0);
        EXPECT_GT(count(0, 122, 640, 133, C_TXT), 0);
        tap(KEY_ENTER);
        EXPECT_EQ(g_screen, SCR_HUB) << edition;
        EXPECT_EQ(g_career.ballonEditions[0].shown, 0);
        TearDown();
        SetUp();
    }
}

using BallonPictures = InBothLanguages<BallonTest>;

TEST_P(BallonPictures, BothAwardsBeforeAndAfterTheRevealWithoutFrench) {
    ceremony(3, 2, false);
    const char* const awards[2] = {"men", "women"};
    for (int gender = 0; gender < 2; ++gender) {
        g_ballonGender = gender;
        frameAt(2.5f);
        save(fmt("best_player_%s_before_%s", awards[gender], GetParam()).c_str());
        frameAt(5.0f);
        save(fmt("best_player_%s_after_%s", awards[gender], GetParam()).c_str());
    }
    // Index 1 is the edition on show, as ceremony() opened the last of two.
    g_career.ballonEditions[1].menCount = 0;
    g_ballonGender = 0;
    g_ballonReplay = true;
    frame();
    save((std::string("best_player_none_") + GetParam()).c_str());
    g_ballonEdition = -1;
    frame();
    save((std::string("best_player_later_") + GetParam()).c_str());
    learnNames();
    // The women's names carry this prefix, which learnNames() is not relied on to cover; it must
    // be known before the misses are listed.
    g_nameWords.insert("Mme");
    const std::string list = frenchMisses();
    EXPECT_TRUE(list.empty()) << "drawn in French in the English run:" << list;
}

INSTANTIATE_TEST_SUITE_P(Languages, BallonPictures, ::testing::Values("fr", "en"));

}  // namespace
