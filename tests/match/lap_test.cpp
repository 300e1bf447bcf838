// The lap of honour and the pitch invasion.
#include <gtest/gtest.h>

#include <set>

#include "tests/match/after_match_fixture.h"

using Lap = AfterMatch;
using Invasion = AfterMatch;

// Steps the two celebration scenes, the lap and the invasion, through a shared after-match fixture
// and checks where people stand as the timers run. A scene begins with startLap or startInvasion;
// from then on update moves the runners, the supporters and the side that leaves, until the match
// clears its lap or invasion flag by itself. The tests therefore run to just short of an event, or
// loop on the flag. Players missing from a side are removed with takeOff before the start call.
TEST_F(Lap, TrackPoints) {
    struct Case { float s; V2 point; };
    // The track is a rectangle of 63.6 by 100.6 m, 328.4 m round, starting at the halfway line on
    // the near side and running toward y = 0. The corners follow at 50.3, 113.9, 214.5 and 278.1.
    // A negative distance wraps backwards, and 700 is two laps plus 43.2 m, so y = 9.3.
    const Case cases[] = {
        {0, {2.2f, 52.5f}},       {328.4f, {2.2f, 52.5f}}, {-10, {2.2f, 62.5f}},
        {50.3f, {2.2f, 2.2f}},    {113.9f, {65.8f, 2.2f}}, {214.5f, {65.8f, 102.8f}},
        {278.1f, {2.2f, 102.8f}}, {700, {2.2f, 52.5f - (700 - 2 * 328.4f)}},
    };
    for (const Case& c : cases) expectNear(m.lapPoint(c.s), c.point, 2e-3f);
}

TEST_F(Lap, StartsWithItsBannerLineAndCue) {
    m.startLap(1);
    EXPECT_TRUE(m.lap);
    EXPECT_EQ(m.lapSide, 1);
    for (int k = 0; k < 11; ++k) EXPECT_FLOAT_EQ(m.lapPos[11 + k], -2.0f * k);
    EXPECT_EQ(m.bannerTitle, "TOUR D'HONNEUR");
    EXPECT_EQ(m.bannerSub, "Beta Sporting est qualifié !");
    EXPECT_FLOAT_EQ(m.bannerTime, 4);
    EXPECT_EQ(m.commentary, "Beta Sporting fête sa qualification avec ses supporters !");
    EXPECT_FLOAT_EQ(m.commentaryTime, 4);
    EXPECT_TRUE(cued(CUE_GOAL_ROAR));
}

TEST_F(Lap, LaterRunnersWaitAtTheStart) {
    m.startLap(0);
    m.players[10].pos = m.lapPoint(0);
    // Runner 10 begins 10 x 2 = 20 m behind the start and at 3.4 m/s needs 5.9 s to reach it.
    const float wait = 20 / 3.4f;
    run(wait - 0.1f);
    expectNear(m.players[10].pos, m.lapPoint(0));
    run(0.5f);
    EXPECT_LT(m.players[10].pos.y, 52.3f) << "off along the near touchline";
    EXPECT_GT(m.lapPos[0], m.lapPos[10]);
}

TEST_F(Lap, ASideOfNineRunsWithNine) {
    takeOff(3);
    takeOff(7);
    m.startLap(0);
    const V2 parked = m.players[3].pos;
    // In 10 s a runner covers 34 m, so even the last, from -20, is past 0 while the two missing
    // ones stay negative; the count below relies on that.
    run(10);
    EXPECT_FLOAT_EQ(m.lapPos[3], -6) << "a missing runner keeps his distance";
    EXPECT_FLOAT_EQ(m.lapPos[7], -14);
    EXPECT_EQ(m.players[3].pos, parked);
    EXPECT_FALSE(m.players[3].onPitch);
    int running = 0;
    for (int i = 0; i < 11; ++i) running += m.lapPos[i] > 0;
    EXPECT_EQ(running, 9);
    // The leader is followed; the other side is on its way to the tunnel.
    EXPECT_LT(distance(m.camera, m.players[0].pos), 5);
    for (int i = 11; i < NUM_SLOTS; ++i) EXPECT_LT(m.players[i].pos.x, 10.0f + 5.0f * (i % 11)) << i;
}

TEST_F(Lap, RunnersJumpInTurnAndTheLapEndsAfterEighteenSeconds) {
    m.startLap(0);
    int jumping = 0;
    for (int s = 0; s < 60; ++s) {
        m.update(SCENE_STEP);
        for (int i = 0; i < 11; ++i) jumping += m.players[i].action == 6;
        // The count adds up over the steps, so this limits the average to three a step, not any
        // single step.
        EXPECT_LE(jumping, 3 * (s + 1)) << "about one runner in four at a time";
    }
    EXPECT_GT(jumping, 0);
    // The 60 steps above are counted as one second.
    run(17.9f - 1);
    EXPECT_TRUE(m.lap);
    EXPECT_LE(m.commentaryTime, 0) << "the line shows its 4 s";
    while (m.lap) m.update(SCENE_STEP);
    EXPECT_NEAR(m.lapTime, 18, 0.02f);
    for (const MPlayer& p : m.players) EXPECT_NE(p.action, 6);
    // The other side walked off at 3 m/s toward its lane in the tunnel.
    for (int i = 11; i < NUM_SLOTS; ++i) {
        // At 3 m/s for 18 s a player covers 54 m. From x = 60 the way is 66.6 m, leaving 12.6;
        // from x = 10 it is 25.1 m, so he has arrived and stands 0.3 m short.
        const float from = distance({10.0f + 5.0f * (i % 11), 75}, {-3, 53.5f});
        EXPECT_NEAR(distance(m.players[i].pos, {-3, 53.5f}), std::max(0.3f, from - 3 * 18), 0.1f) << i;
    }
}

TEST_F(Invasion, NinetySupportersWhateverThePlayersOnThePitch) {
    for (int off : {0, 6, 11}) {
        open();
        for (int k = 0; k < off; ++k) takeOff(k);
        const uint64_t r = g_matchRng.R.state, r2 = g_matchRng.R2.state;
        m.startInvasion(0);
        EXPECT_EQ(m.fans.size(), 90u) << off;
        EXPECT_EQ(g_matchRng.R.state, r) << "the invasion draws from R2 only";
        EXPECT_NE(g_matchRng.R2.state, r2);
    }
}

TEST_F(Invasion, SupportersComeFromTheEndsAndTheSidesInTheirColours) {
    m.kits[1].shirt = 0x1D428A;
    m.kits[1].second = 0;
    m.startInvasion(1);
    EXPECT_TRUE(m.invasion);
    EXPECT_EQ(m.invSide, 1);
    const std::set<int32_t> colours = {0x1D428A, 0xF2F2F2, 0xE8E8E8, 0x222222};
    int flags = 0;
    for (const Match::Fan& f : m.fans) {
        const bool behindGoal = f.pos.y == -7 || f.pos.y == 112;
        const bool farSide = f.pos.x == 75 && f.pos.y >= 5 && f.pos.y <= 100;
        // The near side leaves a gap of 28 m around y = 52.5, the spot the other side walks off
        // toward.
        const bool nearSide = f.pos.x == -7 && ((f.pos.y >= 5 && f.pos.y <= 38.5f) || (f.pos.y >= 66.5f && f.pos.y <= 100));
        EXPECT_TRUE(behindGoal || farSide || nearSide) << f.pos.x << " " << f.pos.y;
        EXPECT_EQ(colours.count(f.colour), 1u) << std::hex << f.colour;
        EXPECT_EQ(f.colour2, f.colour);
        EXPECT_LT(f.skin, 3);
        EXPECT_LT(f.hair, 7);
        EXPECT_GE(f.delay, 0);
        EXPECT_LT(f.delay, 3);
        EXPECT_EQ(f.anim, 0);
        flags += f.flag;
    }
    EXPECT_LT(flags, 30);
    for (int i = 11; i < NUM_SLOTS; ++i) EXPECT_EQ(m.players[i].action, 6);
    EXPECT_EQ(m.bannerTitle, "ENVAHISSEMENT DE TERRAIN !");
    EXPECT_EQ(m.bannerSub, "La fête de la montée");
    EXPECT_EQ(m.commentary, "Envahissement de terrain ! Les supporters de Beta Sporting déferlent sur la pelouse pour "
                            "fêter la montée avec leurs joueurs !");
    EXPECT_FLOAT_EQ(m.commentaryTime, 6);
    EXPECT_TRUE(cued(CUE_GOAL_ROAR));
}

TEST_F(Invasion, SupportersSetOffAfterTheirDelayAndTheSceneEndsAfterFourteenSeconds) {
    m.startInvasion(0);
    Match::Fan& late = m.fans[0];
    late.delay = 2.5f;
    late.target = late.pos + V2{0, 30};
    const V2 start = late.pos;
    run(2.45f);
    EXPECT_EQ(m.fans[0].pos, start);
    run(0.2f);
    EXPECT_NE(m.fans[0].pos, start);
    EXPECT_GT(m.fans[0].anim, 0);
    // The runs add up to 13.95 s, just short of the 14 at which the scene ends.
    run(11.3f);
    EXPECT_TRUE(m.invasion);
    while (m.invasion) m.update(SCENE_STEP);
    EXPECT_NEAR(m.invTime, 14, 0.02f);
    EXPECT_EQ(m.fans.size(), 90u) << "they stay until the next start";
    for (int i = 11; i < NUM_SLOTS; ++i) {
        const float from = distance({10.0f + 5.0f * (i % 11), 75}, {-3, 52.5f});
        EXPECT_NEAR(distance(m.players[i].pos, {-3, 52.5f}), std::max(0.5f, from - 3 * 14), 0.1f) << i;
    }
    // Unlike the lap, the end of the invasion leaves the celebrating side in action 6.
    for (int i = 0; i < 11; ++i) EXPECT_EQ(m.players[i].action, 6);
}

TEST_F(Invasion, ResultUntouchedByTheScenes) {
    m.score[0] = 2;
    m.score[1] = 1;
    MatchEvent e;
    e.player = "Alpha 9";
    m.events.push_back(e);
    m.shots[0] = 7;
    // Runs of 15 s and 19 s outlast the 14 s and 18 s scenes, so their endings are covered as
    // well.
    m.startInvasion(0);
    run(15);
    m.startLap(0);
    run(19);
    EXPECT_EQ(m.score[0], 2);
    EXPECT_EQ(m.score[1], 1);
    EXPECT_EQ(m.events.size(), 1u);
    EXPECT_EQ(m.shots[0], 7);
}
