// The players' step: fatigue and the sprint reserve, sliding-tackle contact
// (one victim, a won slide, the chances of winning, fouling and missing), the
// keeper's room and the separation of overlapping players.
#include <gtest/gtest.h>

#include "tests/match/play_fixture.h"

namespace {

struct PlayersStep : PlayFixture {
    // Only the listed slots stay on the pitch; the rest leave it.
    void only(std::initializer_list<int> slots) {
        for (MPlayer& p : m.players) p.onPitch = false;
        for (int s : slots) m.players[s].onPitch = true;
    }
};

}  // namespace

TEST_F(PlayersStep, StandingStillTiresAtTheSlowRate) {
    struct Case {
        int weather;
        float stamina;
        float halfSeconds;
        int pressing;
        float perSecond;   // energy lost per second standing still
    };
    const Case cases[] = {
        {2, 0.5f, 180, 1, 0.0006f * 1.0f * 1.0f * 1.0f},
        {0, 0.5f, 180, 1, 0.0006f * 1.45f * 1.0f * 1.0f},        // heatwave
        {5, 0.0f, 180, 1, 0.0006f * 1.1f * 1.3f * 1.0f},         // snow, no stamina
        {2, 0.5f, 90, 1, 0.0006f * 2.0f * 1.0f},                 // a half of 90 real seconds
        {2, 0.5f, 20, 1, 0.0006f * 3.0f * 1.0f},                 // halves shorter than 60 s count as 60
        {2, 0.5f, 180, 0, 0.0006f * 0.92f},
        {2, 0.5f, 180, 2, 0.0006f * 1.15f},
    };
    for (const Case& c : cases) {
        m.setup.weather = c.weather;
        m.setup.halfSeconds = c.halfSeconds;
        m.setup.instructions[0][TACTIC_PRESSING] = static_cast<uint8_t>(c.pressing);
        only({3});
        MPlayer& p = place(3, {30, 50});
        p.staminaRating = c.stamina;
        p.energy = 0.9f;
        m.phase = Match::Stoppage;   // nobody steers him
        for (int i = 0; i < 60; ++i) m.updatePlayers(STEP);
        EXPECT_NEAR(0.9f - p.energy, c.perSecond, c.perSecond * 0.01f) << "weather " << c.weather;
    }
    // Never below 0.25, however long he stands.
    MPlayer& p = m.players[3];
    p.energy = 0.2501f;
    for (int i = 0; i < 600; ++i) m.updatePlayers(STEP);
    EXPECT_FLOAT_EQ(p.energy, 0.25f);
}

TEST_F(PlayersStep, SprintEmptiesTheReserveAndWalkingRefillsItFastest) {
    only({4});
    m.phase = Match::Stoppage;
    MPlayer& p = place(4, {34, 20});
    p.topSpeed = 7;
    p.vel = {0, 0.81f * 7};   // just above 80 % of top speed
    for (int i = 0; i < 60 * 60 && p.sprintReserve > 0; ++i) {
        p.pos = {34, 20};
        m.updatePlayers(STEP);
    }
    EXPECT_EQ(p.sprintReserve, 0.0f);

    auto refill = [&](float speed) {
        p.sprintReserve = 0.2f;
        p.energy = 1;
        p.vel = {speed, 0};
        p.pos = {34, 20};
        m.updatePlayers(STEP);
        return p.sprintReserve - 0.2f;
    };
    const float walking = refill(1.0f), jogging = refill(3.0f), running = refill(0.79f * 7);
    EXPECT_NEAR(walking / jogging, 0.11f / 0.06f, 0.01f);
    EXPECT_GT(running, 0);   // at 79 % the reserve still fills
    EXPECT_LT(refill(0.85f * 7), 0);
}

TEST_F(PlayersStep, AWonSlideFloorsOnlyTheFirstOpponentWithoutADraw) {
    only({5, 13, 15});
    MPlayer& t = place(5, {34, 50});
    t.action = 1;
    t.actionTime = 0.1f;
    t.tackleDir = {0, 1};
    t.vel = {};
    t.tackleWon = true;
    place(13, {34.3f, 50.4f});
    place(15, {33.7f, 50.4f});
    m.ballPos = {34, 50.8f};
    m.ballOwner = 13;
    const uint64_t before = g_matchRng.R.state;
    m.phase = Match::Play;
    m.players[13].controller = m.players[15].controller = 0;   // steered by a human who does nothing
    m.setup.control[0] = 1;
    m.updatePlayers(STEP);
    EXPECT_EQ(g_matchRng.R.state, before);   // no chance taken
    EXPECT_TRUE(t.tackleHit);
    EXPECT_EQ(m.players[13].action, 2);
    EXPECT_NEAR(m.players[13].actionTime, 0.4f + STEP, 1e-6f);   // then his own step
    EXPECT_EQ(m.players[15].action, 0);       // the second one is not touched
    EXPECT_EQ(m.ballOwner, -1);
    EXPECT_EQ(m.lastTouch, 5);
    EXPECT_NEAR(m.ballVel.y, 5.0f, 1e-5f);
}

// Over many slides into a carrier from the side: the ball is won with chance
// q, else a foul (which ends the step of all players) with chance 0.55 of the
// rest, else a clean miss.
TEST_F(PlayersStep, SlideOutcomesFollowTheirChances) {
    only({5, 13, 20});
    m.setup.control[0] = 1;
    int won = 0, fouls = 0, misses = 0;
    const int N = 6000;
    for (int n = 0; n < N; ++n) {
        MPlayer& t = place(5, {34, 50});
        t.action = 1;
        t.actionTime = 0.1f;
        t.tackleDir = {1, 0};
        t.tackleHit = t.tackleWon = false;
        t.tackling = 60;
        MPlayer& v = place(13, {34.5f, 50}, {0, 1});   // running across the slide
        v.dribbling = 50;
        v.topSpeed = 7;
        v.cooldown = 1;
        v.controller = 0;
        MPlayer& later = place(20, {10, 10});
        later.controller = 0;
        later.actionTime = 0;
        m.ballOwner = 13;
        m.ballPos = {34.6f, 50};
        m.phase = Match::Play;
        m.updatePlayers(STEP);
        if (t.tackleWon) ++won;
        else if (later.actionTime == 0) ++fouls;
        else if (v.cooldown == 0) ++misses;
    }
    const float q = 0.08f + (60 - (0.6f * 50 + 0.4f * 7)) / 110 + 0.28f;
    EXPECT_EQ(won + fouls + misses, N);
    EXPECT_NEAR(won / float(N), q, 0.025f);
    EXPECT_NEAR(fouls / float(N), (1 - q) * 0.55f, 0.025f);
}

TEST_F(PlayersStep, OpponentsLeaveTheRoomOfAKeeperHoldingTheBall) {
    only({0, 13, 14, 15});
    m.phase = Match::Stoppage;
    MPlayer& k = place(0, {34, 100});
    k.action = 4;
    m.ballOwner = 0;
    place(13, {34, 97});          // 3 m in front
    place(14, {34, 100.005f});    // on top of him: pushed away from his goal
    place(15, {40.5f, 100});      // already outside the room
    m.players[14].controller = 0;
    m.setup.control[0] = 1;
    m.updatePlayers(STEP);
    EXPECT_NEAR(m.players[13].pos.y, 97 - 9 * STEP, 1e-4f);
    EXPECT_NEAR(m.players[13].vel.y, -4, 1e-5f);      // a computer player is sent off at 4 m/s
    EXPECT_LT(m.players[14].pos.y, 100);   // toward y = 0: the keeper's goal is at 105
    EXPECT_EQ(m.players[14].pos.x, 34);
    EXPECT_EQ(m.players[14].vel.y, 0);     // a human keeps his own speed
    EXPECT_EQ(m.players[15].pos.x, 40.5f);
    for (int i = 0; i < 120; ++i) m.updatePlayers(STEP);
    EXPECT_GE(distance(m.players[13].pos, k.pos), 6 - 1e-3f);
    EXPECT_GE(distance(m.players[14].pos, k.pos), 6 - 1e-3f);
}

TEST_F(PlayersStep, OverlappingPlayersStepApartUnlessOnTheSameSpot) {
    only({2, 3, 16, 17});
    m.phase = Match::Stoppage;
    place(2, {20, 20});
    place(3, {20.3f, 20});
    place(16, {40, 40});
    place(17, {40.0005f, 40});
    m.updatePlayers(STEP);
    EXPECT_NEAR(distance(m.players[2].pos, m.players[3].pos), 0.55f, 1e-4f);
    EXPECT_NEAR(m.players[2].pos.x, 20 - 0.125f, 1e-4f);
    EXPECT_NEAR(distance(m.players[16].pos, m.players[17].pos), 0.0005f, 1e-5f);
}
