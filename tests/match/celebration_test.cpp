// The celebration's motion: the scorer's run and his kind's behaviour once
// there, the team-mates' group, line and row, the other side walking back
// and the keepers standing.
#include "tests/match/play_fixture.h"

namespace {

struct Celebrate : PlayFixture {
    // Side 0's players 1..9 around (30, 30); the scorer is slot 10.
    void startWith(int kind, V2 scorerAt) {
        m.phase = Match::Celebration;
        m.phaseTime = 0;
        for (int i = 1; i < 10; ++i) place(i, {20.0f + 2 * i, 30});
        place(10, scorerAt);
        m.celebScorer = 10;
        m.setCelebration(kind);
    }
    void run(float seconds) {
        for (int i = 0; i < std::lround(seconds * 60); ++i) {
            m.phaseTime += STEP;
            m.updateCelebration(STEP);
        }
    }
};

}  // namespace

TEST_F(Celebrate, ScorerRunsToHisSpot) {
    startWith(0, {30, 30});   // to the near touchline: (2, 30 - 12)
    const V2 target = m.celebTarget;
    run(0.5f);
    const MPlayer& s = m.players[10];
    EXPECT_EQ(s.action, 6);
    EXPECT_NEAR(length(s.vel), 6.5f, 0.4f);
    EXPECT_NEAR(dot(normalize(s.vel), normalize(target - s.pos)), 1, 1e-3f);
    run(6);
    EXPECT_LT(distance(s.pos, target), 0.8f);
    EXPECT_LT(length(s.vel), 0.1f) << "kind 0 stands once there";
}

TEST_F(Celebrate, ScorerOnTheGroundKeepsHisKindsArrivedBehaviour) {
    struct Case { int kind; int action; };
    const Case cases[] = {{0, 2}, {5, 2}, {10, 2}};
    for (const Case& c : cases) {
        open();
        startWith(c.kind, {30, 30});
        MPlayer& s = m.players[10];
        s.action = 2;   // brought down as he scored
        run(2);
        EXPECT_EQ(s.action, c.action) << c.kind;
        EXPECT_LT(distance(s.pos, {30, 30}), 0.01f) << c.kind << ": he does not get up to run";
        EXPECT_GT(distance(s.pos, m.celebTarget), 5) << c.kind;
    }
}

TEST_F(Celebrate, ArrivedBehaviours) {
    // The scorer placed on his spot; what he does there.
    struct Case { int kind; float after; int action; float z; bool moving; };
    const Case cases[] = {
        {1, 0.3f, 1, 0, true},      // knee slide
        {1, 3.0f, 6, 0, false},     // the slide is over, he walked back and stands
        {4, 0.3f, 6, 0.7f, false},  // one jump
        {5, 0.5f, 2, 0, false},     // lies down
        {6, 0.25f, 6, 0, true},     // dances
        {8, 0.5f, 6, 0, true},      // runs in a circle
        {9, 0.3f, 6, 0.8f, false},  // a big jump
        {10, 0.5f, 6, 0, false},
    };
    for (const Case& c : cases) {
        open();
        startWith(c.kind, {30, 30});
        MPlayer& s = m.players[10];
        s.pos = m.celebTarget;
        run(c.after);
        EXPECT_EQ(s.action, c.action) << c.kind;
        if (c.z > 0) EXPECT_GT(s.z, c.z) << c.kind;
        else EXPECT_EQ(s.z, 0) << c.kind;
        EXPECT_EQ(length(s.vel) > 0.5f, c.moving) << c.kind << " speed " << length(s.vel);
    }
    open();
    startWith(11, {30, 30});   // side 0 attacks y = 0: becomes kind 12
    EXPECT_EQ(m.celebKind, 12);
    m.attackDir[0] = 1;
    m.attackDir[1] = -1;
    place(10, {20, 90});
    m.setCelebration(11);
    m.players[10].pos = m.celebTarget;
    run(0.5f);
    EXPECT_TRUE(m.celebCuePlayed);
    EXPECT_TRUE(cued(CUE_BOOS));
    EXPECT_EQ(m.players[10].facing, (V2{0, 1})) << "toward the stand behind that goal";
    m.cueCount = 0;
    run(0.5f);
    EXPECT_FALSE(cued(CUE_BOOS)) << "once";
}

TEST_F(Celebrate, CongaLineBehindTheScorer) {
    // The k-th team-mate's spot is k x 1.05 m behind the scorer along his run:
    // one standing on it has arrived, one half a metre out runs to it.
    startWith(8, {30, 50});
    MPlayer& s = m.players[10];
    s.vel = {0, -4.6f};
    const V2 back = {0, 1};
    for (int k = 1; k <= 9; ++k) {
        MPlayer& p = m.players[k];   // rank k - 1 (the keeper does not join)
        p.pos = s.pos + (k * 1.05f) * back;
        if (k == 5) p.pos += V2{0.5f, 0};
        p.action = 0;
    }
    m.phaseTime = 0.1f;
    m.updateCelebration(STEP);
    for (int k = 1; k <= 9; ++k) {
        const MPlayer& p = m.players[k];
        if (k == 5) {
            EXPECT_EQ(p.action, 0) << k;
            EXPECT_LT(p.vel.x, 0) << "back into the line";
        } else {
            EXPECT_EQ(p.action, 6) << k;
            EXPECT_EQ(p.vel, V2{}) << k;
        }
    }
}

TEST_F(Celebrate, GroupAndRow) {
    // After the group time everybody has stopped near his spot around the scorer.
    startWith(7, {5, 30});   // the bench: (-0.2, 46.5)
    for (int k = 1; k <= 9; ++k) m.players[k].pos = m.celebTarget + V2{2.0f + k, 3};
    run(6);
    const MPlayer& s = m.players[10];
    for (int k = 1; k <= 9; ++k) {
        const MPlayer& p = m.players[k];
        EXPECT_LT(distance(p.pos, s.pos), 3.5f) << k;
        EXPECT_EQ(p.action, 6) << k;
    }
    // The row: alternately left and right, 1.1 m apart.
    open();
    startWith(10, {30, 50});
    MPlayer& scorer = m.players[10];
    scorer.pos = m.celebTarget;
    for (int k = 1; k <= 9; ++k) {
        const int rank = k - 1;
        const float side = rank % 2 == 0 ? -1.0f : 1.0f;
        m.players[k].pos = scorer.pos + V2{side * ((rank / 2) * 1.1f + 1.1f), 0};
    }
    m.phaseTime = 0.1f;
    m.updateCelebration(STEP);
    for (int k = 1; k <= 9; ++k) {
        EXPECT_EQ(m.players[k].vel, V2{}) << k;
        EXPECT_EQ(m.players[k].facing, (V2{0, 1})) << k;
    }
}

TEST_F(Celebrate, OtherSideWalksBackAndKeepersStand) {
    startWith(0, {30, 20});
    for (int i = 12; i < 22; ++i) place(i, {10.0f + 4 * (i - 12), 15});   // side 1 attacks y = 105
    place(0, {34, 104});
    place(11, {34, 1});
    run(0.9f);
    for (int i = 12; i < 22; ++i) EXPECT_LT(length(m.players[i].vel), 1e-4f) << "the first second: " << i;
    run(2);
    for (int i = 12; i < 22; ++i) {
        const MPlayer& p = m.players[i];
        EXPECT_NEAR(length(p.vel), 1.6f, 0.05f) << i;
        EXPECT_GT(dot(p.vel, V2{34, 36.75f} - p.pos), 0) << i;
    }
    EXPECT_EQ(m.players[0].pos, (V2{34, 104}));
    EXPECT_EQ(m.players[11].pos, (V2{34, 1}));
}

TEST_F(Celebrate, WithoutAScorerEveryoneWalksBack) {
    m.phase = Match::Celebration;
    m.phaseTime = 0;
    for (int i = 0; i < NUM_SLOTS; ++i) place(i, {4.0f + 3 * (i % 11), i < 11 ? 95.0f : 10.0f});
    m.celebScorer = -1;
    m.setCelebration(3);
    run(3);
    for (int i = 0; i < NUM_SLOTS; ++i) {
        const MPlayer& p = m.players[i];
        if (p.isKeeper) {
            EXPECT_EQ(p.vel, V2{}) << i;
            continue;
        }
        const V2 spot = {34, i < 11 ? 68.25f : 36.75f};   // side 0 attacks y = 0
        if (distance(p.pos, spot) > 8.5f) {
            EXPECT_NEAR(length(p.vel), 1.6f, 0.05f) << i;
        }
        EXPECT_NE(p.action, 6) << i;
    }
}
