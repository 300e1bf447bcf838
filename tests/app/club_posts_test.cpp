// The job offers after a sacking and the regional status choice, reached
// from the hub of a hand-made career through the shell's frame: which clubs
// offer a post and in what order, the offers kept from frame to frame, taking
// one or quitting the career; the status preselected, chosen or kept. The
// pictures build/test-output/{jobs,status}_{fr,en}.png come from a French and
// an English run, where nothing drawn may stay in French.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/career_screens/club_posts.h"
#include "platform/localization.h"
#include "render/text.h"
#include "tests/app/english_check.h"
#include "tests/app/hub_fixture.h"
#include "world/rng.h"

namespace {

using namespace english_check;

int noForcedStatus(int) { return -1; }

class ClubPosts : public HubTest {
protected:
    RngGuard rng;
    void TearDown() override {
        g_jobs.clear();
        g_jobsLW = ListW{};
        g_toast.clear();
        HubTest::TearDown();
    }
    // clubs[0], strength 50, in tier 2 with clubs[1..3] of `strength`; the
    // tier above holds `above` clubs of strength 50 and a reserve side of
    // clubs[1] of strength 50; the top tier two clubs of strength 50.
    void sackedCareer(float strength, int above) {
        makeCareer(2, 1.0, 4);
        g_career.manager = ManagerState{};
        for (int i = 1; i < 4; ++i) g_world.teams[clubs[i]].strength = strength;
        Pyramid& p = g_career.pyramids[0];
        std::vector<int32_t> middle = addClubs(world, above);
        const int reserve = world.addTeam("FRA");
        g_world.teams[reserve].parent = clubs[1];
        g_world.teams[reserve].strength = 50;
        middle.push_back(reserve);
        addPool(p, 1, 0, {middle});
        addPool(p, 0, 0, {addClubs(world, 2)});
        for (int t : middle) g_world.teams[t].name = "Voisin " + std::to_string(t);
        g_career.manager.sacked = 1;
    }
    // clubs[0], managed, in a division where the status is free, with a
    // choice pending.
    void statusCareer(int status) {
        makeCareer(6);
        g_career.manager = ManagerState{};
        g_world.teams[clubs[0]].status = status;
        g_career.manager.managerMode = 1;
        g_career.manager.statusChoiceOpen = 1;
        g_hubHooks.forcedStatus = noForcedStatus;
    }
};

TEST_F(ClubPosts, OffersAreSimilarFirstTeamsOneTierAroundShuffledAndCappedAtSix) {
    struct Case {
        float strength;   // of the user's three league rivals
        int above;        // clubs of strength 50 one tier up
        size_t offers;
    } cases[] = {{60, 0, 0}, {42.5f, 0, 3}, {57.5f, 7, 6}};
    for (const Case& c : cases) {
        sackedCareer(c.strength, c.above);
        g_rng = Rng(0x10B5);
        std::vector<int> expected = jobCandidates();
        for (int t : expected) EXPECT_LT(g_world.teams[t].parent, 0) << "a reserve side offered";
        Rng order(0x10B5);
        if (expected.size() >= 2) order.shuffle(expected);
        expected.resize(std::min<size_t>(expected.size(), 6));
        frame();
        ASSERT_EQ(g_screen, SCR_JOBS);
        EXPECT_TRUE(g_jobs.empty());
        frame();
        ASSERT_EQ(g_jobs.size(), c.offers) << c.strength << " " << c.above;
        EXPECT_EQ(g_jobs, expected);
        for (int i = 0; i < 5; ++i) frame();
        EXPECT_EQ(g_jobs, expected) << "the offers changed between frames";
        TearDown();
        SetUp();
    }
}

TEST_F(ClubPosts, TakingAnOfferMovesTheManagerAndReturnsToTheHub) {
    sackedCareer(50, 0);
    frame();
    frame();
    ASSERT_EQ(g_jobs.size(), 3u);
    tap(KEY_DOWN);
    const int club = g_jobs[1];
    tap(KEY_ENTER);
    EXPECT_EQ(g_screen, SCR_HUB);
    EXPECT_TRUE(g_jobs.empty());
    EXPECT_EQ(g_career.userTeam, club);
    EXPECT_EQ(g_career.season.controlledTeams, std::vector<int32_t>{club});
    EXPECT_EQ(g_career.manager.sacked, 0);
    EXPECT_EQ(g_hubNotice, "Nouveau défi : " + g_world.teams[club].name + " !");
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(g_screen, SCR_HUB) << "the hub sends a hired manager back to the offers";
}

TEST_F(ClubPosts, QuittingLeavesForTheMainMenuUnsaved) {
    for (float strength : {60.0f, 50.0f}) {   // the quit row alone, and after three offers
        sackedCareer(strength, 0);
        frame();
        tap(KEY_UP);   // the list wraps to its last row
        tap(KEY_ENTER);
        EXPECT_EQ(g_screen, SCR_MAIN) << strength;
        EXPECT_FALSE(g_careerActive);
        EXPECT_TRUE(g_jobs.empty());
        EXPECT_FALSE(FileExists("saves/auto.sav"));
        TearDown();
        SetUp();
    }
}

TEST_F(ClubPosts, TheHubPreselectsTheCurrentStatusWithItsLinesBright) {
    struct Case {
        int status;
        int row;
        int brightY, dimY;   // an explanation line drawn in body text, one dimmed
    } cases[] = {{2, 1, 166, 124}, {1, 0, 124, 166}};
    for (const Case& c : cases) {
        statusCareer(c.status);
        frame();
        ASSERT_EQ(g_screen, SCR_STATUS);
        frame();
        frame();
        EXPECT_EQ(g_statusLW.sel, c.row);
        EXPECT_GT(count(0, c.brightY, 640, c.brightY + 10, C_TXT), 0) << c.status;
        EXPECT_EQ(count(0, c.brightY, 640, c.brightY + 10, C_DIM), 0) << c.status;
        EXPECT_GT(count(0, c.dimY, 640, c.dimY + 10, C_DIM), 0) << c.status;
        EXPECT_EQ(count(0, c.dimY, 640, c.dimY + 10, C_TXT), 0) << c.status;
    }
}

TEST_F(ClubPosts, AChosenStatusAppliesAndToastsEvenWhenUnchanged) {
    struct Case {
        int status;
        int key;   // 0: confirm the preselected row
        int after;
        const char* toast;
    } cases[] = {{2, 0, 2, "Statut AMATEUR choisi pour la saison"},
                 {2, KEY_UP, 1, "Statut SEMI-PRO choisi pour la saison"},
                 {1, KEY_DOWN, 2, "Statut AMATEUR choisi pour la saison"}};
    for (const Case& c : cases) {
        statusCareer(c.status);
        frame();
        ASSERT_EQ(g_screen, SCR_STATUS);
        if (c.key) tap(c.key);
        tap(KEY_ENTER);
        EXPECT_EQ(g_screen, SCR_HUB) << c.status << " " << c.key;
        EXPECT_EQ(g_world.teams[clubs[0]].status, c.after);
        EXPECT_EQ(g_career.manager.chosenStatus, c.after);
        EXPECT_EQ(g_career.manager.statusChoiceOpen, 0);
        EXPECT_EQ(g_toast, c.toast);
        TearDown();
        SetUp();
    }
}

TEST_F(ClubPosts, BackKeepsTheStatusAndTheHubDoesNotAskAgain) {
    statusCareer(2);
    frame();
    ASSERT_EQ(g_screen, SCR_STATUS);
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_HUB);
    EXPECT_EQ(g_world.teams[clubs[0]].status, 2);
    EXPECT_EQ(g_career.manager.chosenStatus, -1);
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(g_screen, SCR_HUB);
}

class ClubPostsPictures : public InBothLanguages<ClubPosts> {
protected:
    void picture(const std::string& name) {
        frame();
        save((name + "_" + GetParam()).c_str());
    }
};

TEST_P(ClubPostsPictures, JobsAndStatusDrawnWithoutFrench) {
    sackedCareer(50, 4);
    frame();
    ASSERT_EQ(g_screen, SCR_JOBS);
    picture("jobs");
    statusCareer(1);
    frame();
    ASSERT_EQ(g_screen, SCR_STATUS);
    picture("status");
    learnNames();
    g_nameWords.insert("Division");   // the hand-made pyramid's level names
    const std::string list = frenchMisses();
    EXPECT_TRUE(list.empty()) << "drawn in French in the English run:" << list;
}

INSTANTIATE_TEST_SUITE_P(Languages, ClubPostsPictures, ::testing::Values("fr", "en"));

}  // namespace
