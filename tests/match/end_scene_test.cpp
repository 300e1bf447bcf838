// The end scene after the final whistle: the referee and the match ball, the
// handshakes with their shirt exchanges, the walk into the tunnel (also taken
// at half-time) and the camera.
#include <gtest/gtest.h>

#include <map>

#include "tests/match/after_match_fixture.h"

using EndScene = AfterMatch;

namespace {

// How many times each slot takes part in a wave of handshakes.
std::map<int, int> partsInWave(const Match& m, int wave) {
    std::map<int, int> count;
    for (const Match::EndPair& p : m.endPairs)
        if (p.wave == wave) ++count[p.home], ++count[p.away];
    return count;
}

}  // namespace

TEST_F(EndScene, PairsDrawnOnceByWaveWhateverTheNumbers) {
    struct Case {
        int homeOff, awayOff;   // players taken off each side (from slot 10 down)
        size_t pairs;
        int awayTwice, awayNever;   // side-1 players in two pairs of a wave, in none
    };
    const Case cases[] = {
        {0, 0, 22, 0, 0},
        {0, 1, 22, 1, 0},    // 11 against 10: one of the ten shakes two hands in each wave
        {1, 0, 20, 0, 1},    // 10 against 11: one of the eleven is left out of each wave
        {0, 11, 0, 0, 0},    // nobody left on side 1: no pairs
    };
    for (const Case& c : cases) {
        open();
        for (int k = 0; k < c.homeOff; ++k) takeOff(10 - k);
        for (int k = 0; k < c.awayOff; ++k) takeOff(21 - k);
        run(0.55f);
        EXPECT_TRUE(m.endPairs.empty()) << "drawn only after 0.6 s";
        run(0.15f);
        ASSERT_EQ(m.endPairs.size(), c.pairs) << c.homeOff << " " << c.awayOff;
        const std::vector<Match::EndPair> drawn = m.endPairs;
        for (int wave = 0; wave < 2 && c.pairs > 0; ++wave) {
            const std::map<int, int> parts = partsInWave(m, wave);
            int twice = 0, never = 0;
            for (int slot = 0; slot < NUM_SLOTS; ++slot) {
                if (!m.players[slot].onPitch) {
                    EXPECT_EQ(parts.count(slot), 0u) << slot;
                    continue;
                }
                const auto it = parts.find(slot);
                const int n = it == parts.end() ? 0 : it->second;
                if (slot < 11) EXPECT_EQ(n, 1) << "every side-0 player once per wave, slot " << slot;
                else twice += n == 2, never += n == 0;
                EXPECT_LE(n, 2);
            }
            EXPECT_EQ(twice, c.awayTwice) << wave;
            EXPECT_EQ(never, c.awayNever) << wave;
        }
        for (size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_EQ(drawn[i].wave, i < drawn.size() / 2 ? 0 : 1);
            EXPECT_EQ(drawn[i].home, m.endPairs[i].home) << "pairs are never redrawn";
            EXPECT_EQ(drawn[i].away, m.endPairs[i].away);
        }
    }
}

TEST_F(EndScene, OnlyOutfieldPlayersOfTheFirstWaveExchangeShirts) {
    int exchanges = 0;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        open(seed);
        run(0.7f);
        ASSERT_EQ(m.endPairs.size(), 22u);
        for (const Match::EndPair& p : m.endPairs) {
            if (!p.swapShirts) continue;
            ++exchanges;
            EXPECT_EQ(p.wave, 0);
            EXPECT_FALSE(m.players[p.home].isKeeper);
            EXPECT_FALSE(m.players[p.away].isKeeper);
        }
    }
    // About one first-wave pair in five of those without a keeper.
    EXPECT_GT(exchanges, 40);
    EXPECT_LT(exchanges, 120);
}

TEST_F(EndScene, PairsWorkedInOrderOnePartnerAtATime) {
    m.sceneTime = 1;
    m.players[1].pos = {20, 40};
    m.players[12].pos = {24, 40};
    m.players[2].pos = {40, 40};
    m.players[13].pos = {44, 60};
    Match::EndPair first, second, third;
    first.home = 1, first.away = 12;
    second.home = 2, second.away = 12;   // waits: slot 12 is busy with slot 1
    third.home = 2, third.away = 13;     // slot 2 is free this step: this pair goes on
    m.endPairs = {first, second, third};
    m.players[12].vel = {1, 0};
    m.update(SCENE_STEP);
    EXPECT_TRUE(m.endPairs[0].placed);
    expectNear(m.endPairs[0].meet, {22, 40});
    EXPECT_FALSE(m.endPairs[1].placed) << "kept waiting for the whole step";
    EXPECT_TRUE(m.endPairs[2].placed);
    expectNear(m.endPairs[2].meet, {42, 50});
    EXPECT_GT(m.players[2].pos.y, 40) << "slot 2 walks to his second partner";

    // The first handshake: both walk to their spots, shake hands for 1.2 s and are done.
    run(3);
    EXPECT_TRUE(m.endPairs[0].done);
    EXPECT_TRUE(m.endPairs[1].placed) << "slot 12 goes on to his next partner";
}

TEST_F(EndScene, HandshakeThenShirtExchange) {
    m.sceneTime = 1;
    m.players[1].pos = {29.55f, 40};
    m.players[12].pos = {30.45f, 40};
    Match::EndPair pair;
    pair.home = 1, pair.away = 12;
    pair.swapShirts = true;
    m.endPairs = {pair};
    m.commentaryHold = 100;   // a held line is not overwritten
    m.commentary = "ligne tenue";
    m.update(SCENE_STEP);
    expectNear(m.endPairs[0].meet, {30, 40});
    EXPECT_EQ(m.players[1].action, 12);
    EXPECT_EQ(m.players[12].action, 12);
    expectNear(m.players[1].facing, {1, 0});
    expectNear(m.players[12].facing, {-1, 0});
    run(1.3f);
    EXPECT_EQ(m.players[1].action, 6) << "celebrating pose while the shirts change hands";
    EXPECT_EQ(m.players[1].shirtSide, -1);
    run(0.4f);
    EXPECT_EQ(m.players[1].shirtSide, 1);
    EXPECT_EQ(m.players[12].shirtSide, 0);
    EXPECT_EQ(m.commentary, "ligne tenue");
    EXPECT_FALSE(m.endPairs[0].done);
    run(1);
    EXPECT_TRUE(m.endPairs[0].done);
    EXPECT_LT(m.players[1].pos.x, 29.4f) << "all done: off to the tunnel";
}

TEST_F(EndScene, ExchangeLineNamesBothPlayers) {
    int lines = 0;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        open(seed);
        m.sceneTime = 1;
        m.players[1].pos = {29.55f, 40};
        m.players[12].pos = {30.45f, 40};
        m.players[12].squadIndex = -1;
        Match::EndPair pair;
        pair.home = 1, pair.away = 12;
        pair.swapShirts = true;
        m.endPairs = {pair};
        run(2);
        if (m.commentaryTime <= 0) continue;
        ++lines;
        EXPECT_EQ(m.commentary, "Alpha 2 et ? échangent leur maillot.");
    }
    EXPECT_GT(lines, 2);    // with a chance of 0.6 each
    EXPECT_LT(lines, 12);
}

TEST_F(EndScene, ASideOnePlayerPairedTwiceMayExchangeTwice) {
    m.sceneTime = 1;
    m.players[1].pos = {29.55f, 40};
    m.players[12].pos = {30.45f, 40};
    m.players[2].pos = {29.55f, 44};
    Match::EndPair a, b;
    a.home = 1, a.away = 12, a.swapShirts = true;
    b.home = 2, b.away = 12, b.swapShirts = true;
    m.endPairs = {a, b};
    run(12);
    EXPECT_TRUE(m.endPairs[0].done);
    EXPECT_TRUE(m.endPairs[1].done);
    EXPECT_EQ(m.players[1].shirtSide, 1);
    EXPECT_EQ(m.players[2].shirtSide, 1) << "only the side-0 player's shirt must still be his own";
    EXPECT_EQ(m.players[12].shirtSide, 0);
}

TEST_F(EndScene, RefereeFetchesTheBallFromTheNetAndCarriesIt) {
    for (int i = 0; i < NUM_SLOTS; ++i) takeOff(i);
    m.ballPos = {34, -1};
    m.ballInNet = true;
    m.refPos = {34, 10};
    float closest = 99;
    for (int s = 0; s < 600 && !m.refHasBall; ++s) {
        m.update(SCENE_STEP);
        closest = std::min(closest, m.refPos.y);
    }
    ASSERT_TRUE(m.refHasBall);
    EXPECT_FALSE(m.ballInNet);
    EXPECT_GE(closest, 0.5f) << "collected from just inside the goal line";
    EXPECT_LE(distance(m.refPos, {34, 0.5f}), 0.7f + 3.2f * SCENE_STEP) << "then a step toward the tunnel";
    EXPECT_EQ(m.ballOwner, -1);
    EXPECT_FLOAT_EQ(m.ballZ, 1.0f);

    // He holds it on the side he faces, 1 m up, all the way to the tunnel.
    struct Case { V2 facing; float dx; };
    for (const Case& c : {Case{{1, 0}, 0.35f}, Case{{0, 1}, 0.35f}, Case{{-1, 0}, -0.35f}}) {
        m.refPos = {-3, 52.5f};
        m.refFacing = c.facing;
        m.update(SCENE_STEP);
        expectNear(m.ballPos, {-3 + c.dx, 52.55f});
        EXPECT_FLOAT_EQ(m.ballZ, 1.0f);
    }
}

TEST_F(EndScene, WalkToTunnel) {
    struct Case { int slot; V2 from; V2 heading; };
    const Case cases[] = {
        {1, {20, 70}, {-3, 51.5f}},    // more than 20 m from the mouth: straight inside
        {2, {5, 52}, {1.2f, 51.5f}},   // near: to the mouth first
        {13, {5, 60}, {1.2f, 53.5f}},  // side 1 has its own lane
        {3, {0.5f, 51}, {-3, 51.5f}},  // at the mouth already: on inside
    };
    for (const Case& c : cases) {
        MPlayer& p = m.players[c.slot];
        p.pos = c.from;
        p.action = 12;
        m.walkToTunnel(SCENE_STEP, 3.2f);
        expectNear(normalize(p.vel), normalize(c.heading - c.from));
        EXPECT_NEAR(length(p.vel), (0.8f + 0.08f * (c.slot % 5)) * 3.2f, 1e-4f);
        EXPECT_EQ(p.action, 0);
    }
    MPlayer& p = m.players[2];
    p.pos = {5, 52};
    m.refPos = {8, 52.5f};
    bool putAtTheLine = false;
    for (int s = 0; s < 600; ++s) {
        m.walkToTunnel(SCENE_STEP, 3.2f);
        putAtTheLine = putAtTheLine || (p.pos == V2{0, 51.5f});
    }
    EXPECT_TRUE(putAtTheLine);
    expectNear(p.pos, {-3, 51.5f}, 0.2f);
    EXPECT_EQ(length(p.vel), 0);
    expectNear(m.refPos, {-3, 52.5f}, 0.2f);
}

TEST_F(EndScene, NobodyLeftOnOneSideEveryoneWalksOff) {
    for (int i = 11; i < NUM_SLOTS; ++i) takeOff(i);
    run(30);
    EXPECT_TRUE(m.endPairs.empty());
    for (int i = 0; i < 11; ++i) EXPECT_LT(m.players[i].pos.x, -1.4f) << i;
}

TEST_F(EndScene, AfterSixteenSecondsEveryoneLeaves) {
    // Ten players off side 1: its last one has 22 hands to shake, one at a
    // time, more than 16 s of handshakes.
    for (int i = 12; i < NUM_SLOTS; ++i) takeOff(i);
    run(15.9f);
    EXPECT_EQ(m.endPairs.size(), 22u);
    EXPECT_GT(m.zoom, 1.5f) << "close on the handshakes";
    int waiting = 0;
    for (const Match::EndPair& p : m.endPairs) waiting += !p.done;
    EXPECT_GT(waiting, 0);
    run(30);
    for (int i = 0; i < 12; ++i) EXPECT_LT(m.players[i].pos.x, -1.4f) << "handshakes finished or not, slot " << i;
    EXPECT_LT(m.zoom, 1.3f);
    expectNear(m.camera, {14, 52.5f}, 1);
}

TEST_F(EndScene, TimersRunDownAfterTheWhistle) {
    m.bannerTime = 1;
    m.commentary = "Fin";
    m.commentaryTime = 1;
    m.commentaryHold = 1.2f;
    m.refCardSlot = 5;   // a booking just before the whistle: its caption goes too
    m.refCardColour = 1;
    m.refCardTime = 1.2f;
    run(1.5f);
    EXPECT_FLOAT_EQ(m.bannerTime, 0);
    EXPECT_LE(m.commentaryTime, 0);
    EXPECT_LE(m.commentaryHold, 0);
    EXPECT_FLOAT_EQ(m.refCardTime, 0);
    EXPECT_NEAR(m.sceneTime, 1.5f, 1e-3f);
}

TEST_F(EndScene, NoEndSceneInADrillNorDuringAnInvasion) {
    m.invasion = true;
    run(1);
    EXPECT_TRUE(m.endPairs.empty());
    EXPECT_FLOAT_EQ(m.sceneTime, 0);
}

TEST(HalfTimeTunnel, SidesWalkInAndTheSecondHalfStartsEarly) {
    MatchWorld world;
    const int home = world.addClub("Alpha Football Club", "Alpha", 18);
    const int away = world.addClub("Beta Sporting", "Beta", 18);
    Match m;
    ASSERT_TRUE(initSeeded(m, watchedSetup(home, away), 5));
    m.ceremony = false;
    m.phase = Match::Break;
    m.phaseTime = 0;
    m.restartKind = Match::BreakHalfTime;
    m.period = 0;
    int steps = 0;
    for (; steps < 20 * 60 && m.phase == Match::Break; ++steps) m.update(SCENE_STEP);
    EXPECT_EQ(m.phase, Match::TunnelReturn);
    EXPECT_LT(steps, 17 * 60) << "everybody was in before the 18 s limit";
}
