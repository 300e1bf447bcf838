// The national-team call-ups (screen 57) on a coach career of France on the
// real world: the limits by category and the Olympic over-age rule, the
// complete list and its validation, the filter, the order of the calls, a
// lost player, and Enter against the lists' OK. Picture:
// build/test-output/callup.png.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/confirm.h"
#include "app/mode_screens/callup.h"
#include "app/openers.h"
#include "app/screens.h"
#include "app/shell.h"
#include "app/test_blocks.h"
#include "career/career.h"
#include "tests/app/real_world_fixture.h"
#include "world/player.h"
#include "world/world.h"

namespace {

// The hub opened: shown, or already gone on to the draw it shows first.

class CallupTest : public RealWorldShellTest {
protected:
    void SetUp() override {
        RealWorldShellTest::SetUp();
        g_world.build();
        g_career.coachCat = 0;
        g_career.newCoachCareer(requireNation("FRA"));
        g_careerActive = true;
        g_callFilter = 0;
        openCallup();
        g_career.coachCalls.clear();
    }
    void TearDown() override {
        g_career.coachCalls.clear();
        g_careerActive = false;
        g_poolCache.clear();
        RealWorldShellTest::TearDown();
    }
    // Pool entries matching `keep`, in pool order.
    template <class F>
    static std::vector<int> entries(F keep) {
        std::vector<int> out;
        for (int i = 0; i < (int)g_poolCache.size(); ++i)
            if (keep(*g_poolCache[i].player)) out.push_back(i);
        return out;
    }
    static bool calledEntry(int entry) {
        for (const CoachCall& c : g_career.coachCalls)
            if (c.playerKey == g_poolCache[entry].player->id) return true;
        return false;
    }
    // A list of `total` calls holding `keepers` goalkeepers.
    static void fill(int keepers, int total) {
        g_career.coachCalls.clear();
        const std::vector<int> gk = entries([](const Player& p) { return p.pos == 0; });
        const std::vector<int> field = entries([](const Player& p) { return p.pos != 0; });
        ASSERT_GE((int)gk.size(), keepers);
        for (int i = 0; i < keepers; ++i) ASSERT_EQ(callupToggle(gk[i]), "");
        for (int i = 0; (int)g_career.coachCalls.size() < total; ++i) ASSERT_EQ(callupToggle(field[i]), "");
    }
    // The row of the pool list showing `entry` (filter "Tous").
    static int poolRow(int entry) { return entry; }
};

TEST_F(CallupTest, LimitsByCategoryAndTheOlympicOverAgeRule) {
    struct Case {
        const char* what;
        int cat, intlType, limit;
    };
    const Case cases[] = {
        {"senior", 0, 0, 26}, {"U21", 1, 8, 23}, {"U19", 2, 9, 23}, {"U17", 3, 10, 23}, {"Olympic", 1, 7, 23},
    };
    const std::vector<int> young = entries([](const Player& p) { return p.age < OLYMPIC_OVERAGE; });
    ASSERT_GT((int)young.size(), 27);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_career.coachCat = c.cat;
        g_career.intlType = c.intlType;
        EXPECT_EQ(callupLimit(), c.limit);
        g_career.coachCalls.clear();
        for (int i = 0; i < c.limit; ++i) ASSERT_EQ(callupToggle(young[i]), "");
        const std::vector<CoachCall> full = g_career.coachCalls;
        EXPECT_EQ(callupToggle(young[c.limit]), std::to_string(c.limit) + " joueurs maximum : retirez d'abord un joueur");
        EXPECT_EQ(g_career.coachCalls.size(), full.size());
        EXPECT_EQ(callupToggle(young[0]), "") << "a called player leaves at the limit";
        EXPECT_EQ((int)g_career.coachCalls.size(), c.limit - 1);
        EXPECT_FALSE(calledEntry(young[0]));
    }

    // The Olympic team: three players of 24 or more, never a refusal at 23.
    g_career.coachCat = 1;
    g_career.intlType = 7;
    ASSERT_EQ(g_career.coachTeamCat(), 4);
    g_career.coachCalls.clear();
    const std::vector<int> old = entries([](const Player& p) { return p.age >= OLYMPIC_OVERAGE; });
    const std::vector<int> at23 = entries([](const Player& p) { return p.age == OLYMPIC_OVERAGE - 1; });
    ASSERT_GE(old.size(), 4u);
    ASSERT_GE(at23.size(), 2u);
    for (int i = 0; i < 3; ++i) ASSERT_EQ(callupToggle(old[i]), "");
    EXPECT_EQ(callupToggle(old[3]), "Tournoi olympique : 3 joueurs de plus de 23 ans au maximum");
    EXPECT_FALSE(calledEntry(old[3]));
    for (int i = 0; i < 2; ++i) EXPECT_EQ(callupToggle(at23[i]), "");
    EXPECT_EQ(g_career.coachCalls.size(), 5u);
    g_career.coachCat = 0;
    g_career.intlType = 0;
    g_career.coachCalls.clear();
    const std::vector<int> senior = entries([](const Player& p) { return p.age >= OLYMPIC_OVERAGE; });
    for (int i = 0; i < 4; ++i) EXPECT_EQ(callupToggle(senior[i]), "") << "no over-age rule for the senior team";
}

TEST_F(CallupTest, CompletenessValidationFilterOrderAndEnterAgainstOk) {
    // 18 calls with one goalkeeper: the button stays disabled, Enter does nothing.
    fill(1, CALLUP_MIN);
    EXPECT_FALSE(callupComplete());
    g_screen = SCR_CALLUP;
    frame();
    tap(KEY_ENTER);
    EXPECT_EQ(g_screen, SCR_CALLUP);
    click(532, 334);
    EXPECT_EQ(g_screen, SCR_CALLUP) << "the disabled button";

    // The filter resets the pool list only.
    g_callPoolLW.sel = 5;
    g_callSelLW.sel = 3;
    tap(KEY_PAGE_DOWN);
    EXPECT_EQ(g_callFilter, 1);
    EXPECT_EQ(g_callPoolLW.sel, 0);
    EXPECT_EQ(g_callSelLW.sel, 3);
    for (int e : callupFiltered()) EXPECT_EQ(g_poolCache[e].player->pos, 0);
    tap(KEY_PAGE_UP);
    tap(KEY_PAGE_UP);
    EXPECT_EQ(g_callFilter, 4);
    tap(KEY_PAGE_DOWN);
    EXPECT_EQ(g_callFilter, 0);

    // Goalkeepers first, then by position, best first; a lost player last.
    std::vector<CoachCall> calls = g_career.coachCalls;
    std::reverse(calls.begin(), calls.end());
    CoachCall lost;
    lost.playerKey = 0x7FFFFF00;
    lost.team = -1;
    calls.insert(calls.begin(), lost);
    g_career.coachCalls = calls;
    const std::vector<int> order = callupOrder();
    ASSERT_EQ(order.size(), calls.size());
    EXPECT_EQ(coachFind(calls[order[0]])->pos, 0);
    EXPECT_EQ(order.back(), 0) << "the lost player";
    for (size_t i = 1; i + 1 < order.size(); ++i) {
        const Player* a = coachFind(calls[order[i - 1]]);
        const Player* b = coachFind(calls[order[i]]);
        ASSERT_TRUE(a && b);
        EXPECT_TRUE(std::min<int>(a->pos, 3) < std::min<int>(b->pos, 3) ||
                    (std::min<int>(a->pos, 3) == std::min<int>(b->pos, 3) && a->overall() >= b->overall()));
    }
    frame();
    save("callup");
    // The lost player's row, removed from the selection list with Space.
    g_callCol = 1;
    g_callSelLW = ListW{(int)order.size() - 1, 0, -1.0f};
    tap(KEY_SPACE);
    EXPECT_EQ(g_career.coachCalls.size(), calls.size() - 1);
    for (const CoachCall& c : g_career.coachCalls) EXPECT_NE(c.playerKey, lost.playerKey);

    // A complete list: Enter on a pool row validates and calls nobody; Space
    // on the row calls him and stays.
    fill(2, CALLUP_MIN);
    ASSERT_TRUE(callupComplete());
    const std::vector<int> free = entries([](const Player&) { return true; });
    int row = 0;
    while (calledEntry(free[row])) ++row;
    g_callCol = 0;
    g_callPoolLW = ListW{poolRow(row), 0, -1.0f};
    g_screen = SCR_CALLUP;
    frame();
    tap(KEY_SPACE);
    EXPECT_EQ(g_screen, SCR_CALLUP);
    EXPECT_EQ((int)g_career.coachCalls.size(), CALLUP_MIN + 1);
    EXPECT_TRUE(calledEntry(free[row]));
    tap(KEY_SPACE);
    ASSERT_EQ((int)g_career.coachCalls.size(), CALLUP_MIN);
    tap(KEY_ENTER);
    EXPECT_TRUE(atHub());
    EXPECT_EQ((int)g_career.coachCalls.size(), CALLUP_MIN) << "Enter called nobody";
    EXPECT_EQ(g_toast, "Liste validée");

    // The button validates too and the squad is the list.
    g_screen = SCR_CALLUP;
    frame();
    click(532, 334);
    ASSERT_TRUE(atHub());
    const Team& team = g_world.teams[g_career.coachTeam()];
    for (const CoachCall& c : g_career.coachCalls) {
        bool inSquad = false;
        for (const Player& p : team.squad) inSquad = inSquad || p.id == nationalCopyId(c.playerKey);
        EXPECT_TRUE(inSquad);
    }
}

}  // namespace
