// The national coach's calendar and hosts (screen 58), record (screen 59)
// and job offers (screen 60) on a coach career of France on the real world.
// Pictures: build/test-output/coach_hosts.png, coach_log.png, coach_jobs.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "app/career_screens/tournament_end.h"
#include "app/mode_screens/coach_pages.h"
#include "app/screens.h"
#include "app/shell.h"
#include "app/test_blocks.h"
#include "career/career.h"
#include "career/international/intl.h"
#include "career/modes/coach.h"
#include "tests/app/real_world_fixture.h"
#include "world/world.h"
#include "world/world_tables.h"

namespace {

// The hub opened: shown, or already gone on to the draw it shows first.

class CoachPagesTest : public RealWorldShellTest {
protected:
    // The world is built first because requireNation looks France up in it. Both tests of pages
    // that leave for the hub rely on the career being marked active here.
    void SetUp() override {
        RealWorldShellTest::SetUp();
        g_world.build();
        g_career.coachCat = 0;
        g_career.newCoachCareer(requireNation("FRA"));
        g_careerActive = true;
    }
    // The messages, the offers and the list's selection are globals that outlive a test, so they
    // are emptied before the base class tears the world down; otherwise the next test would start
    // on this one's offers.
    void TearDown() override {
        g_careerActive = false;
        g_coachMsgs.clear();
        g_coachOffers.clear();
        g_coachJobLW = ListW{};
        RealWorldShellTest::TearDown();
    }
    static CoachCall callOf(int32_t key, int caps, int goals) {
        CoachCall c;
        c.playerKey = key;
        c.team = -1;
        // Both totals share one integer: caps in the low 16 bits, goals from bit 16 up. 20 caps
        // and 3 goals give 3 * 65536 + 20 = 196628.
        c.stats = (caps & 0xFFFF) | (goals << 16);
        return c;
    }
};

TEST_F(CoachPagesTest, CalendarRowsAndTheNextCampaignsHosts) {
    const std::vector<CoachCampaign> plan = g_career.coachPlan();
    struct Case {
        int counter, first, rows;
    };
    // The window starts one campaign before the current one when there is one and runs to the
    // third after it. Counter 0 gives campaigns 0 to 3, four rows; counter 1 gives 0 to 4; counter
    // 4 gives 3 to 7.
    const Case cases[] = {{0, 0, 4}, {1, 0, 5}, {4, 3, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter);
        g_career.coachCampaignCount = c.counter;
        const std::vector<CalendarRow> rows = calendarRows();
        ASSERT_EQ((int)rows.size(), c.rows);
        EXPECT_EQ(rows.front().campaign, c.first);
        for (const CalendarRow& row : rows) {
            // The status depends only on the row's distance from the counter. With counter 1,
            // campaign 0 is over, 1 is running, 2 has its host and 3 and 4 still wait for theirs.
            const char* want = row.campaign < c.counter        ? "terminée"
                               : row.campaign == c.counter     ? "EN COURS"
                               : row.campaign == c.counter + 1 ? "organisateur désigné"
                                                               : "attribution à venir";
            EXPECT_EQ(row.status, want);
            const CoachCampaign cp = g_career.coachPlan()[row.campaign];
            EXPECT_EQ(row.title, std::string(INTL_NAMES[cp.type]) + " " + std::to_string(cp.year));
        }
    }

    // Back to the first campaign, so that the next one, whose hosts the screen chooses, is
    // plan[1].
    g_career.coachCampaignCount = 0;
    ASSERT_GT(plan.size(), 1u);
    const std::vector<int> cands = hostCandidates(plan[1].type);
    // Four candidates at least, so that the last one differs from the first three that the cases
    // below name.
    ASSERT_GT(cands.size(), 3u);
    g_career.coachNextHosts.clear();
    g_screen = SCR_HOSTS;
    // Drawing the screen with no host chosen is enough to fill in a default; no key is pressed.
    frame();
    EXPECT_EQ(g_career.coachNextHosts, std::vector<int32_t>{cands[0]}) << "the first candidate by name";

    struct HostCase {
        const char* what;
        std::vector<int32_t> before;
        int key;           // KEY_LEFT / KEY_RIGHT, or 0 for a button
        const char* button;
        std::vector<int32_t> after;
    };
    // The smallest team index that is no candidate: if 0 and 1 were candidates and 2 were not,
    // this stops at 2. The screen takes such a host for position 0, so KEY_RIGHT leads to position
    // 1.
    int outside = 0;
    while (std::find(cands.begin(), cands.end(), outside) != cands.end()) ++outside;
    // The arrows change the main host, "+" appends the first candidate not yet a host, and "-"
    // removes the last entry of the list. The order 0, 2, 1 shows that "-" goes by the place in
    // the list and not by candidate order.
    const HostCase hostCases[] = {
        {"right wraps", {cands.back()}, KEY_RIGHT, nullptr, {cands[0]}},
        {"left wraps", {cands[0]}, KEY_LEFT, nullptr, {cands.back()}},
        {"outside counts as 0", {outside}, KEY_RIGHT, nullptr, {cands[1]}},
        {"co-host skips hosts", {cands[0], cands[1]}, 0, "+", {cands[0], cands[1], cands[2]}},
        {"three at most", {cands[0], cands[2], cands[1]}, 0, "+", {cands[0], cands[2], cands[1]}},
        {"minus drops the last", {cands[0], cands[2], cands[1]}, 0, "-", {cands[0], cands[2]}},
        {"the main host stays", {cands[1]}, 0, "-", {cands[1]}},
    };
    // The host buttons sit below the calendar and move down 12 pixels per row. Four rows at
    // counter 0 give h = 46 + 48 = 94, so the clicks land at y = 132.
    const int h = 46 + 12 * (int)calendarRows().size();
    for (const HostCase& c : hostCases) {
        SCOPED_TRACE(c.what);
        // Each case sets its own list, so none depends on the result of the one before.
        g_career.coachNextHosts = c.before;
        frame();
        if (c.key)
            tap(c.key);
        else
            click(std::string(c.button) == "+" ? 395 : 549, h + 38);
        EXPECT_EQ(g_career.coachNextHosts, c.after);
        EXPECT_EQ(g_screen, SCR_HOSTS);
    }
    g_career.coachNextHosts = {cands[0], cands[1]};
    frame();
    save("coach_hosts");
    tap(KEY_ESCAPE);
    EXPECT_TRUE(atHub());
}

TEST_F(CoachPagesTest, RecordByCapsThenGoals) {
    std::vector<int32_t> keys;
    // Keys of real players from the nation's pool, so that coachFind can give back their names.
    for (const PoolPlayer& p : coachPool(g_career.coachNation, 0, 0)) {
        if ((int)keys.size() == 13) break;
        keys.push_back(p.player->id);
    }
    ASSERT_EQ(keys.size(), 13u);
    // Caps 1, 2, 3, 4, 2, 6 ... 13; the later of the two with 2 caps has more
    // goals; a lost player with the most caps.
    const int caps[13] = {1, 2, 3, 4, 2, 6, 7, 8, 9, 10, 11, 12, 13};
    std::vector<CoachCall> calls;
    // The fifth call has 2 caps like the second but also 2 goals. It comes later in the list, so
    // keeping the order of the calls on equal caps would put the wrong one first.
    for (int i = 0; i < 13; ++i) calls.push_back(callOf(keys[i], caps[i], i == 4 ? 2 : 0));
    // No player has this key. The row must stay, with "?" for a name, and its 20 caps put it on
    // top.
    calls.push_back(callOf(0x7FFFFF00, 20, 3));
    g_career.coachCalls = calls;
    const std::vector<RecordRow> rows = recordRows();
    // Fourteen calls, twelve rows: the player with 1 cap and the one with 2 caps and no goal drop
    // out, which leaves the 2 caps with 2 goals in the last row.
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows[0].name, "?");
    EXPECT_EQ(rows[0].stats, "20 sélections, 3 buts");
    EXPECT_EQ(rows[1].stats, "13 sélections, 0 but");
    EXPECT_EQ(rows[10].stats, "3 sélections, 0 but");
    EXPECT_EQ(rows[11].stats, "2 sélections, 2 buts") << "equal caps: more goals first";
    EXPECT_EQ(rows[11].name, coachFind(calls[4])->name);
    // One cap takes the singular, and so does a count of zero goals.
    g_career.coachCalls = {callOf(keys[0], 1, 0)};
    EXPECT_EQ(recordRows()[0].stats, "1 sélection, 0 but");
    g_career.coachCalls = calls;
    g_career.coachLog = {"Coupe du Monde 2026 : quart de finale", "Euro 2028 : vainqueur"};
    g_screen = SCR_COACH_LOG;
    frame();
    save("coach_log");
    tap(KEY_ESCAPE);
    EXPECT_TRUE(atHub());
}

TEST_F(CoachPagesTest, AnOfferStartsTheNewPostAndTheSabbaticalEndsTheCareer) {
    const int bel = requireNation("BEL");
    g_coachMsgs = {"La fédération met fin à votre contrat.", "Deux sélections vous proposent un poste."};
    g_coachOffers = {bel, requireNation("SUI")};
    g_career.coachNextHosts = {1, 2};
    // A save left by an earlier run would satisfy the check below, so it is removed before the new
    // post has to write one.
    std::remove("saves/auto.sav");
    g_coachJobLW = ListW{};
    g_screen = SCR_COACH_JOBS;
    frame();
    save("coach_jobs");
    // The list was reset, so Enter takes its first row, the Belgian offer.
    tap(KEY_ENTER);
    ASSERT_TRUE(atHub());
    EXPECT_EQ(g_career.coachNation, bel);
    EXPECT_FALSE(g_career.coachCalls.empty()) << "the automatic selection";
    // Each call made by the automatic selection must lead back to a player who exists.
    for (const CoachCall& c : g_career.coachCalls) EXPECT_NE(coachFind(c), nullptr);
    ASSERT_FALSE(g_career.coachLog.empty());
    EXPECT_EQ(g_career.coachLog.back(), "Nouveau poste : sélectionneur de la " + g_world.teams[bel].name);
    EXPECT_EQ(g_hubNotice, g_career.coachLog.back());
    EXPECT_TRUE(g_needAdvance);
    EXPECT_TRUE(std::ifstream("saves/auto.sav").good());

    // Removed again, so that its absence at the end shows that the sabbatical wrote no save.
    std::remove("saves/auto.sav");
    g_coachJobLW = ListW{};
    g_screen = SCR_COACH_JOBS;
    frame();
    // Up from the reset selection reaches the sabbatical; Enter there closes the career and goes
    // to the main menu instead of the hub.
    tap(KEY_UP);
    tap(KEY_ENTER);
    EXPECT_EQ(g_screen, SCR_MAIN);
    EXPECT_FALSE(g_careerActive);
    EXPECT_FALSE(std::ifstream("saves/auto.sav").good());
}

}  // namespace
