// Offside: the hash and the assistant's call, the photograph at a pass, the
// involvement, the whistle with its replay, refused goals, the assistants of
// a fixture and the debug log.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "tests/match/restart_fixture.h"

namespace {

// Side 0 attacks toward y = 105. The away side's second-last defender stands
// at y = 80 (the offside line), its keeper at y = 103, the rest at y = 60;
// the home passer (slot 6) has the ball at (34, 60).
struct OffsideTest : RestartTest {
    // Slots 0 to 10 are the home side and 11 to 21 the away side, so slot 12 is the away player
    // next after the keeper in slot 11.
    static constexpr int PASSER = 6;
    static constexpr int DEFENDER = 12;

    // Also called in the middle of some tests to start again from a fresh match. It wipes every
    // placement and rating set before it, so those have to be repeated afterwards.
    void SetUp() override {
        RestartTest::SetUp();
        for (int i = 0; i < NUM_SLOTS; ++i) {
            MPlayer& p = m.players[i];
            p.vel = {};
            p.action = 0;
            // Both sides form a row 3 m apart from x = 4 to x = 34, the home side at y = 30 and
            // the away side at y = 60. Nobody is beyond the line until a test places him there.
            p.pos = i < 11 ? V2{4.0f + 3 * i, 30} : V2{4.0f + 3 * (i - 11), 60};
        }
        m.players[11].pos = {34, 103};
        // With the keeper at y = 103 and the other nine at y = 60, this defender alone fixes the
        // line at 80.
        m.players[DEFENDER].pos = {10, 80};
        m.players[PASSER].pos = {34, 60};
        m.ballPos = {34, 60};
        m.ballOwner = -1;
        // Gives the match half a second of recorded frames, so that a pass has a frame to refer to
        // and a replay has something to show.
        for (int k = 0; k < 30; ++k) m.record();
    }

    // Puts home player `slot` `margin` metres beyond the line at x.
    void place(int slot, float margin, float x = 30) { m.players[slot].pos = {x, 80 + margin}; }

    // The pointer leads into the match's own candidate list, so it must not be used after the next
    // armOffside. Null means the slot was not photographed as a candidate.
    const OffsideCand* cand(int slot) const {
        for (const OffsideCand& c : m.offsideCands)
            if (c.slot == slot) return &c;
        return nullptr;
    }

    // Steps open play until the whistle (or `limit` steps); the steps taken.
    int untilWhistle(int limit = 120) {
        int steps = 0;
        // Drives offsideUpdate alone rather than the whole match, so the placed players and ball
        // stay put while the delay runs down. With nothing pending it returns 0 at once.
        while (m.offsidePending >= 0 && steps < limit) {
            m.offsideUpdate(STEP);
            ++steps;
        }
        return steps;
    }
};

// A file that cannot be opened reads as an empty string, so a missing log fails the searches made
// in it.
std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string scratchFolder() {
    // mkdtemp writes the final name into this buffer, so it must be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/zv_offside_XXXXXX";
    const char* dir = mkdtemp(pattern);
    // The slash is part of the result because callers append file names directly. Empty means the
    // folder could not be made, which each caller asserts against.
    return dir ? std::string(dir) + "/" : std::string();
}

}  // namespace

// Pins the hash to fixed numbers. The decision test below recomputes its draws from the same
// function and could not notice a change in it.
TEST(OffsideHash, KnownValues) {
    EXPECT_EQ(offsideHash(0, 0), 0xE87DAB95037866DDull);
    EXPECT_EQ(offsideHash(1, 2), 0xC440B58D1A95A7E1ull);
}

TEST(OffsideDecision, ClearTightAndCorrectedCalls) {
    AssistantReferee poor;
    poor.accuracy = poor.positioning = poor.focus = 25;
    int wrongTight = 0, wrongMiddle = 0;
    for (uint64_t seed = 0; seed < 4000; ++seed) {
        float seen = 0;
        // Beyond 0.4 m the call is always right and perceived exactly.
        EXPECT_TRUE(offsideDecision(poor, 0.5f, 3, 80, seed, &seen));
        // Exact equality is meant: any noise added to the margin at this distance would show.
        EXPECT_EQ(seen, 0.5f);
        EXPECT_FALSE(offsideDecision(poor, -0.5f, 3, 80, seed, &seen));
        // Within 0.15 m the noisy call stands, right or wrong.
        const bool tight = offsideDecision(poor, 0.1f, 3, 80, seed, &seen);
        // A perceived margin of exactly zero counts as onside.
        EXPECT_EQ(tight, seen > 0);
        // The true margin is 0.1 m beyond the line, so a flag that stays down is the wrong call.
        wrongTight += tight ? 0 : 1;
        // At 0.3 m a wrong call is corrected when the second value exceeds 0.25.
        const bool middle = offsideDecision(poor, 0.3f, 3, 80, seed, &seen);
        const uint64_t h = offsideHash(seed, 31);
        // Repeats the engine's second draw. The top 20 bits are mixed with 24 lower ones, giving a
        // value below 2^24, and the division brings it into 0 to 1. A wrong call therefore
        // survives for about one seed in four.
        const float v = static_cast<float>((h >> 44) ^ ((h >> 11) & 0xFFFFFF)) / 16777216.0f;
        if (seen <= 0) {
            EXPECT_EQ(middle, v > 0.25f) << seed;
            wrongMiddle += middle ? 0 : 1;
        } else {
            EXPECT_TRUE(middle);
        }
    }
    // Without at least one wrong call of each sort, the checks in the loop would have passed
    // without exercising the error paths.
    EXPECT_GT(wrongTight, 0);
    EXPECT_GT(wrongMiddle, 0);
}

TEST_F(OffsideTest, CandidatesAtThePass) {
    place(9, 0.5f);
    place(10, 0.0f, 40);
    // 1.9 mm beyond the line is still expected to count as level, so the true verdict carries a
    // small tolerance.
    place(8, 0.0019f, 50);
    place(7, -0.3f, 20);
    place(5, -1.0f, 25);   // well behind the line: no candidate
    m.players[4].pos = {60, 50};   // beyond the ball but in his own half
    m.players[PASSER].pos = {34, 82};   // the passer himself beyond the line
    m.armOffside(PASSER);
    ASSERT_TRUE(m.offsideActive);
    EXPECT_EQ(m.offsideTeam, 0);
    // The line is stored as a fraction of the pitch length, here 80 / 105 or about 0.762, and is
    // turned back into metres.
    EXPECT_NEAR(m.offsideLineAt * 105, 80, 1e-3);
    ASSERT_NE(cand(9), nullptr);
    EXPECT_TRUE(cand(9)->truth);
    // The flag is checked for slot 9 only: 0.5 m is outside the noisy range, while the assistant
    // may misjudge the three closer players.
    EXPECT_TRUE(cand(9)->flagged);
    ASSERT_NE(cand(10), nullptr);
    EXPECT_FALSE(cand(10)->truth);
    ASSERT_NE(cand(8), nullptr);
    EXPECT_FALSE(cand(8)->truth);
    EXPECT_NE(cand(7), nullptr);
    EXPECT_EQ(cand(5), nullptr);
    EXPECT_EQ(cand(4), nullptr);
    EXPECT_EQ(cand(PASSER), nullptr);
    // Slots 9, 10 and 8, level or beyond, plus slot 7, just behind the line. The exact count also
    // shows that no other player slipped in.
    EXPECT_EQ(m.offsideCands.size(), 3u + 1u);
}

TEST_F(OffsideTest, NoPhotographAfterThrowInCornerOrGoalKick) {
    place(9, 3.0f);
    for (int kind : {Match::ThrowIn, Match::Corner, Match::GoalKick}) {
        // Armed afresh for each kind, since the photograph call below clears it and the next round
        // needs something to clear.
        m.armOffside(PASSER);
        ASSERT_TRUE(m.offsideActive);
        m.offsidePhotograph(PASSER, kind);
        EXPECT_FALSE(m.offsideActive) << kind;
        m.checkOffsideTouch(9, true);
        EXPECT_EQ(m.offsidePending, -1);
    }
    // The loop leaves offside inactive, so the true result here comes from this free kick itself.
    m.offsidePhotograph(PASSER, Match::FreeKick);
    EXPECT_TRUE(m.offsideActive);
}

TEST_F(OffsideTest, ClearOffsideWhistledAfterTheReactionDelay) {
    place(9, 0.5f);
    for (int reaction : {50, 60, 90}) {
        // The whistle of the round before changed the phase, the banner and the offside count.
        // Without a fresh match the count of 1 below would fail from the second round on.
        SetUp();
        place(9, 0.5f);
        // Set before the touch, because the delay checked below depends on this rating.
        m.assistants[m.offsideAssistantFor(0)].reaction = reaction;
        m.armOffside(PASSER);
        m.ballPos = m.players[9].pos;
        m.checkOffsideTouch(9, true);
        ASSERT_EQ(m.offsidePending, 9);
        EXPECT_GT(m.flagTime, 0);
        // Reaction 50 gives 0.10 s, 60 gives 0.08 s, and 90 would give 0.02 s but is held at the
        // 0.05 s floor.
        const float delay = std::max(0.05f, 0.10f - 0.002f * (reaction - 50));
        EXPECT_NEAR(m.offsideDelay, delay, 1e-5);
        const int steps = untilWhistle();
        // The whistle falls on a whole step: 0.08 s is 4.8 steps, for instance, hence the
        // tolerance of just over one.
        EXPECT_NEAR(steps, delay * 60, 1.01) << reaction;
        EXPECT_EQ(m.offsidePending, -1);
        EXPECT_EQ(m.bannerTitle, "HORS-JEU");
        EXPECT_EQ(m.offsides[0], 1);
        EXPECT_EQ(m.restartKind, Match::OffsideFreeKick);
        EXPECT_EQ(m.restartTeam, 1);
        EXPECT_FALSE(m.offsideActive);
    }
}

TEST_F(OffsideTest, CloseCallsWaitLonger) {
    place(9, 0.3f);
    m.assistants[m.offsideAssistantFor(0)].reaction = 50;
    m.armOffside(PASSER);
    // Inside 0.4 m the assistant may leave the flag down, and then there is no delay to measure.
    // The same reaction of 50 waits only 0.10 s for a clear call.
    if (cand(9)->flagged) {
        m.checkOffsideTouch(9, true);
        EXPECT_NEAR(m.offsideDelay, 0.32f, 1e-5);
    }
    SetUp();
    place(9, 0.1f);
    m.assistants[m.offsideAssistantFor(0)].reaction = 50;
    m.armOffside(PASSER);
    if (cand(9)->flagged) {
        m.checkOffsideTouch(9, true);
        EXPECT_NEAR(m.offsideDelay, 0.44f, 1e-5);
    }
}

TEST_F(OffsideTest, ReboundIsNamedInTheCommentary) {
    place(9, 0.5f);
    m.armOffside(PASSER);
    // A deflection off the defender keeps the photograph alive and only marks it, unlike the
    // controlled touch two tests further down, which ends it.
    m.offsideOpponentTouch(DEFENDER, 0);
    EXPECT_TRUE(m.offsideDeflected);
    m.checkOffsideTouch(9, true);
    EXPECT_EQ(m.offsideReason, 5);
    untilWhistle();
    EXPECT_NE(m.commentary.find("Hors-jeu de Alpha 10 (il profite du rebond)."), std::string::npos) << m.commentary;
}

TEST_F(OffsideTest, OnsideTouchOrOpponentControlEndsThePhotograph) {
    place(9, -0.3f);
    m.armOffside(PASSER);
    const OffsideCand* c = cand(9);
    ASSERT_NE(c, nullptr);
    // At 0.3 m behind the line the noise can still raise the flag wrongly, so the onside path is
    // checked only when it did not.
    if (!c->flagged) {
        m.checkOffsideTouch(9, true);
        EXPECT_FALSE(m.offsideActive);
        EXPECT_EQ(m.offsidePending, -1);
    }
    // A new photograph is needed because the touch above may have closed the first one.
    m.armOffside(PASSER);
    m.checkOffsideTouch(DEFENDER, true);
    EXPECT_FALSE(m.offsideActive);
}

TEST_F(OffsideTest, ChallengingForTheBallIsInvolvement) {
    place(9, 0.5f);
    m.armOffside(PASSER);
    // Slot 9 is beyond the line but some 20 m from the ball: the position alone is not an offence.
    m.offsideUpdate(STEP);
    EXPECT_EQ(m.offsidePending, -1);   // not involved yet
    m.ballPos = m.players[9].pos + V2{0, 0.5f};
    // Moving the defender now does not alter the verdict, which was taken when the pass was armed.
    // He only supplies an opponent 1 m from the ball to challenge.
    m.players[DEFENDER].pos = m.ballPos + V2{1, 0};
    m.offsideUpdate(STEP);
    EXPECT_EQ(m.offsidePending, 9);
    EXPECT_EQ(m.offsideReason, 2);
}

TEST_F(OffsideTest, ScreeningTheKeeperDuringAShotRefusesTheGoal) {
    place(9, 0.5f, 34);
    m.armOffside(PASSER);
    // Moved after the photograph, which keeps him offside from y = 80.5. He now stands on the
    // straight line between the ball at y = 90 and the keeper at y = 103.
    m.players[9].pos = {34, 99};
    m.ballPos = {34, 90};
    m.shotBy = PASSER;
    m.shotAge = 0.2f;
    m.lastTouch = PASSER;
    EXPECT_TRUE(m.interferesWithGoalkeeper(9));
    EXPECT_EQ(m.offsideInvolvement(9, false), 4);
    // This call does more than answer: it refuses the goal there and then, with the banner, the
    // count and the restart, and without the flag's delay.
    EXPECT_TRUE(m.offsideGoalCheck(0));
    EXPECT_EQ(m.bannerTitle, "BUT REFUSÉ");
    EXPECT_EQ(m.bannerSub, "Hors-jeu : " + m.playerTag(9) + " gêne le gardien");
    EXPECT_EQ(m.offsides[0], 1);
    EXPECT_EQ(m.phase, Match::Stoppage);
    EXPECT_EQ(m.restartTeam, 1);
    EXPECT_FALSE(m.offsideGoalCheck(0));   // the photograph is over: nothing more to refuse
}

TEST_F(OffsideTest, OnsidePlayersNeverRefuseAGoal) {
    // One metre behind the line is too far to be a candidate, so the result does not hang on the
    // assistant's noise. The rest matches the screening test above.
    place(9, -1.0f, 34);
    m.armOffside(PASSER);
    m.players[9].pos = {34, 99};
    m.ballPos = {34, 90};
    m.shotBy = PASSER;
    m.lastTouch = PASSER;
    EXPECT_FALSE(m.offsideGoalCheck(0));
}

TEST_F(OffsideTest, ReplayHoldsOnThePhotographedFrame) {
    place(9, 0.5f);
    m.armOffside(PASSER);
    const int frame = m.offsideFrame;
    // These frames come after the photographed one, so a hold on it cannot be confused with a hold
    // on the newest frame.
    for (int k = 0; k < 20; ++k) m.record();
    m.checkOffsideTouch(9, true);
    untilWhistle();
    ASSERT_EQ(m.phase, Match::Replay);
    ASSERT_TRUE(m.offsideReplay);
    int held = 0, steps = 0;
    // The cap of 1200 steps, 20 s of play, keeps a replay that never ends from hanging the test.
    while (m.phase == Match::Replay && steps < 1200) {
        m.update(STEP);
        ++steps;
        if (m.phase == Match::Replay && m.replayCursor == frame) ++held;
    }
    EXPECT_EQ(m.phase, Match::Stoppage);
    // 2.2 s is 132 steps, with three steps of leeway either way.
    EXPECT_NEAR(held * STEP, 2.2f, 3 * STEP);
}

TEST_F(OffsideTest, NoReplayInHighlights) {
    m.setup.highlights = true;
    place(9, 0.5f);
    m.armOffside(PASSER);
    m.checkOffsideTouch(9, true);
    untilWhistle();
    // The whistle leads straight to the stoppage, where the test above finds the replay first.
    EXPECT_EQ(m.phase, Match::Stoppage);
    EXPECT_FALSE(m.offsideReplay);
}

TEST_F(OffsideTest, SameFixtureSameAssistants) {
    Match other;
    MatchSetup s = watchedSetup(home, away);
    s.kickoffTime = "20h45";
    s.stageText = "Championnat - Journée 3";
    ASSERT_TRUE(initSeeded(m, s, 1));
    // The generator seeds differ on purpose: equal seeds would give equal assistants even if they
    // were drawn at random.
    ASSERT_TRUE(initSeeded(other, s, 99));
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(m.assistants[k].name, other.assistants[k].name);
        EXPECT_EQ(m.assistants[k].id, other.assistants[k].id);
        EXPECT_EQ(m.assistants[k].accuracy, other.assistants[k].accuracy);
        EXPECT_EQ(m.assistants[k].reaction, other.assistants[k].reaction);
        EXPECT_FALSE(m.assistants[k].name.empty());
        for (int r : {m.assistants[k].accuracy, m.assistants[k].positioning, m.assistants[k].fitness,
                      m.assistants[k].focus, m.assistants[k].reaction}) {
            EXPECT_GE(r, 25);
            EXPECT_LE(r, 99);
        }
    }
    s.stageText = "Championnat - Journée 4";
    // Seeded like the first match, so only the changed stage text can account for a different
    // offside seed.
    ASSERT_TRUE(initSeeded(other, s, 1));
    EXPECT_NE(m.offsideSeed, other.offsideSeed);
}

TEST_F(OffsideTest, DebugLogLines) {
    const std::string dir = scratchFolder();
    ASSERT_FALSE(dir.empty());
    g_offsideLogDir = dir;
    // State 1 turns the log on without consulting the environment. It must be set before the pass
    // is armed, as the photo line is written then.
    g_offsideLogState = 1;
    place(9, 0.5f);
    m.armOffside(PASSER);
    m.checkOffsideTouch(9, true);
    untilWhistle();
    // Put back before the checks, so that a failure among them does not leave later tests logging.
    g_offsideLogState = -1;
    g_offsideLogDir.clear();
    const std::string log = readFile(dir + "offside_debug.log");
    const std::string ar = m.assistants[m.offsideAssistant].name;
    EXPECT_NE(log.find("[ 10.0'] seq=1 photo team=0 source=6 player=9 ball=(34.0,60.0) line=80.000 margin=+0.500 "
                       "truth=1 perceived=+0.500 flagged=1 speed=0.0 AR"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find(" touch team=0 source=6 player=9"), std::string::npos);
    EXPECT_NE(log.find(" involvement team=0 source=6 player=9 ball=(34.0,60.0) line=80.000 AR"), std::string::npos);
    EXPECT_NE(log.find("=" + ar + " acc="), std::string::npos);
    EXPECT_NE(log.find(" whistle team=0 source=6 player=9"), std::string::npos);
    EXPECT_NE(log.find(" reset team=0 source=6 player=9 ball=(34.0,60.0) line=80.000 AR"), std::string::npos);
    EXPECT_NE(log.find("reason=8\n"), std::string::npos);
    unlink((dir + "offside_debug.log").c_str());
    // rmdir removes only an empty folder, so the log has to be unlinked first.
    rmdir(dir.c_str());
}

TEST(OffsideLog, RefusesLinksAndStopsAtTheCap) {
    const std::string dir = scratchFolder();
    ASSERT_FALSE(dir.empty());
    const std::string target = dir + "target.txt";
    const std::string name = dir + "offside_debug.log";
    { std::ofstream(target) << "keep\n"; }
    // The log's name is now a link to another file. The append must fail and leave that file's
    // contents as they were.
    ASSERT_EQ(symlink(target.c_str(), name.c_str()), 0);
    EXPECT_FALSE(appendOffsideLogLine(dir, "line\n"));
    EXPECT_EQ(readFile(target), "keep\n");
    unlink(name.c_str());

    // Just below the cap one line says the log is full; then nothing more.
    ASSERT_EQ(truncate(target.c_str(), 0), 0);
    { std::ofstream(name) << ""; }
    // Stretches the empty file to 10 bytes short of 10 MiB without writing the data, so the next
    // line of 29 bytes would cross the cap.
    ASSERT_EQ(truncate(name.c_str(), 10 * 1024 * 1024 - 10), 0);
    EXPECT_TRUE(appendOffsideLogLine(dir, "a line longer than ten bytes\n"));
    struct stat st;
    ASSERT_EQ(stat(name.c_str(), &st), 0);
    const off_t full = st.st_size;
    // The notice that the log is full is itself allowed to pass the cap, so the final size lies a
    // little above it.
    EXPECT_GT(full, 10 * 1024 * 1024);
    EXPECT_FALSE(appendOffsideLogLine(dir, "more\n"));
    ASSERT_EQ(stat(name.c_str(), &st), 0);
    EXPECT_EQ(st.st_size, full);
    unlink(name.c_str());
    unlink(target.c_str());
    rmdir(dir.c_str());
}

TEST_F(OffsideTest, NoLogWithoutTheVariable) {
    const std::string dir = scratchFolder();
    ASSERT_FALSE(dir.empty());
    g_offsideLogDir = dir;
    // State -1 means undecided: the next use reads the environment variable and keeps the answer.
    g_offsideLogState = -1;
    unsetenv("VRLX_OFFSIDE_DEBUG");
    place(9, 0.5f);
    m.armOffside(PASSER);
    m.checkOffsideTouch(9, true);
    untilWhistle();
    struct stat st;
    EXPECT_NE(stat((dir + "offside_debug.log").c_str(), &st), 0);
    setenv("VRLX_OFFSIDE_DEBUG", "", 1);   // set, even empty: on
    // The earlier answer, off, is still remembered, so the new variable would go unnoticed without
    // this reset.
    g_offsideLogState = -1;
    // Arming alone is enough, since the photo line creates the file.
    m.armOffside(PASSER);
    EXPECT_EQ(stat((dir + "offside_debug.log").c_str(), &st), 0);
    unsetenv("VRLX_OFFSIDE_DEBUG");
    // Leaves the log undecided and the variable unset for whatever test runs next in this process.
    g_offsideLogState = -1;
    g_offsideLogDir.clear();
    unlink((dir + "offside_debug.log").c_str());
    rmdir(dir.c_str());
}
