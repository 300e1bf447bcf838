// Who gets the ball: tackles on a dribbler, a keeper smothering at his feet,
// catches and parries, the back-pass rule, headers, slides, miscontrols and
// rebounds, and the positions where a direction has no length.
#include "tests/match/play_fixture.h"

namespace {

struct Control : PlayFixture {
    // The share of `tries` runs of `attempt` for which `won` holds.
    template <class Attempt, class Won>
    float rate(int tries, Attempt attempt, Won won) {
        int n = 0;
        for (int i = 0; i < tries; ++i) {
            attempt();
            n += won() ? 1 : 0;
            clearQueues();
        }
        return static_cast<float>(n) / tries;
    }
};

constexpr int TRIES = 4000;   // a measured chance is within 0.03 of the true one (4 standard deviations)

}  // namespace

TEST_F(Control, TackleChance) {
    // Dribbler (slot 9, side 0) at (34, 50) facing his goal at y = 0; the ball
    // 0.45 m ahead. Tackling 60 against dribbling 60 and 8 m/s: 60 / 125 x 2.6
    // = 1.248 per second, over a quarter-second step 0.312 before the factors.
    struct Case {
        const char* what;
        V2 tackler;
        bool humanTackler, humanDribbler;
        int difficulty;
        float chance;
    };
    const Case cases[] = {
        {"in front", {34, 49}, false, false, 1, 0.312f * 1.6f * 1.05f},
        {"from behind", {34, 50.3f}, false, false, 1, 0.312f * 0.7f * 1.05f},
        {"from the side", {34.7f, 50}, false, false, 1, 0.312f * 1.05f},
        {"a human tackler", {34, 49}, true, false, 1, 0.312f * 1.3f},
        {"against a human, hard", {34, 49}, false, true, 2, 0.312f * 1.6f * 1.05f * 1.35f},
        {"against a human, easy", {34, 49}, false, true, 0, 0.312f * 1.6f * 1.05f * 0.7f},
        {"against a human, normal", {34, 49}, false, true, 1, 0.312f * 1.6f * 1.05f},
    };
    for (const Case& c : cases) {
        setup.difficulty = c.difficulty;
        open();
        MPlayer& o = place(9, {34, 50});
        MPlayer& p = place(13, c.tackler);
        o.dribbling = 60;
        o.topSpeed = 8;
        o.controller = c.humanDribbler ? 0 : -1;
        p.tackling = 60;
        p.positioning = 66;   // x 1.05 for a computer tackler
        p.controller = c.humanTackler ? 1 : -1;
        const float measured = rate(
            TRIES,
            [&] {
                m.ballOwner = 9;
                m.lastTouch = 9;
                o.cooldown = p.cooldown = 0;
                m.updateBall(0.25f);
            },
            [&] { return m.ballOwner == -1 && m.lastTouch == 13; });
        EXPECT_NEAR(measured, c.chance, 0.03f) << c.what;
    }
    // The tackle itself: the ball knocked away from the tackler, the dribbler
    // stopped a moment, the sound and the pads.
    setup.difficulty = 1;
    open();
    MPlayer& o = place(9, {34, 50});
    MPlayer& p = place(13, {34, 49});
    o.controller = 0;
    p.controller = 2;
    p.tackling = 99;
    m.ballOwner = 9;
    m.updateBall(5.0f);   // a chance above 1
    EXPECT_EQ(m.ballOwner, -1);
    EXPECT_EQ(m.lastTouchTeam, 1);
    EXPECT_FLOAT_EQ(o.cooldown, 0.45f);
    EXPECT_NEAR(length(m.ballVel), 3.5f, 1e-4f);
    EXPECT_GT(m.ballVel.y, 0) << "away from the tackler";
    EXPECT_TRUE(cued(CUE_TACKLE));
    EXPECT_TRUE(rumbled(2, RUMBLE_TACKLER));
    EXPECT_TRUE(rumbled(0, RUMBLE_LOST_BALL));
}

TEST_F(Control, SmotherChance) {
    // Keeper 11 (side 1) dives at the feet of dribbler 9 (side 0) inside his box.
    // c = keeping / 280 + 0.5 - (0.6 dribbling + 0.4 top speed) / 380, 0.25..0.9.
    struct Case {
        const char* what;
        float keeping, dribbling, topSpeed;
        bool humanDribbler, humanKeeper;
        int difficulty;
        float claim;
    };
    const float base = 70 / 280.0f + 0.5f - (36 + 3.2f) / 380;   // 0.6468
    const Case cases[] = {
        {"computer against computer", 70, 60, 8, false, false, 1, base},
        {"against a human, normal", 70, 60, 8, true, false, 1, base + 0.05f},
        {"against a human, hard", 70, 60, 8, true, false, 2, base + 0.12f + 0.08f},
        {"human keeper, hard", 70, 60, 8, true, true, 2, base + 0.08f},
        {"against a human, easy", 70, 60, 8, true, false, 0, base - 0.1f},
        {"weak keeper, quick dribbler", 20, 90, 10, false, false, 1, 20 / 280.0f + 0.5f - (54 + 4) / 380.0f},
        {"at most 0.9", 99, 60, 8, true, false, 2, 0.9f},
        {"at least 0.25", 0, 99, 10, true, false, 0, 0.25f},
    };
    for (const Case& c : cases) {
        setup.difficulty = c.difficulty;
        open();
        MPlayer& o = place(9, {34, 12});
        MPlayer& k = place(11, {34, 10.8f});
        o.dribbling = c.dribbling;
        o.topSpeed = c.topSpeed;
        o.controller = c.humanDribbler ? 0 : -1;
        k.keeping = c.keeping;
        k.controller = c.humanKeeper ? 1 : -1;
        int claims = 0, fouls = 0, parries = 0;
        for (int i = 0; i < TRIES; ++i) {
            m.phase = Match::Play;   // a foul stops play: each try starts in open play again
            o.action = 0;
            m.ballOwner = 9;
            k.action = 3;
            k.shortDive = true;
            k.pos = {34, 10.8f};
            m.updateBall(STEP);
            if (m.ballOwner == 11) claims++;
            else if (k.action == 2) fouls++;
            else if (m.ballOwner == -1) parries++;
            EXPECT_FALSE(k.shortDive);
            clearQueues();
        }
        const float claim = claims / float(TRIES);
        EXPECT_NEAR(claim, c.claim, 0.03f) << c.what;
        EXPECT_NEAR(fouls / float(TRIES), std::min(0.07f, 1 - c.claim), 0.03f) << c.what;
        EXPECT_NEAR(parries / float(TRIES), std::max(0.0f, std::min(1.0f, c.claim + 0.35f) - c.claim - 0.07f), 0.03f)
            << c.what;
    }
    // The claim: ball in the keeper's hands, the line and the crowd.
    open();
    MPlayer& o = place(9, {34, 12});
    MPlayer& k = place(11, {34, 10.8f});
    k.keeping = 99;
    o.dribbling = 0;
    o.topSpeed = 0;
    while (m.ballOwner != 11) {
        m.ballOwner = 9;
        k.action = 3;
        k.shortDive = true;
        clearQueues();
        m.updateBall(STEP);
    }
    EXPECT_EQ(k.action, 4);
    EXPECT_EQ(m.possessionTeam, 1);
    EXPECT_FLOAT_EQ(o.cooldown, 0.6f);
    EXPECT_EQ(m.commentary, "Superbe sortie de " + m.playerName(11) + " dans les pieds de " + m.playerName(9) + " !");
    EXPECT_TRUE(cued(CUE_OOH));
    m.updateBall(STEP);
    EXPECT_FLOAT_EQ(m.ballZ, 1.0f) << "held in his hands";
    EXPECT_EQ(m.ballPos, k.pos);
}

TEST_F(Control, CatchChance) {
    // p = keeping / 215 + 0.26 - max(0, w - 8) / 20, within 0.12..0.97; 1 when
    // his own side played it.
    struct Case {
        float keeping, w;
        int lastTouchTeam;
        float chance;
    };
    const Case cases[] = {
        {70, 8, 0, 70 / 215.0f + 0.26f},
        {70, 16, 0, 70 / 215.0f + 0.26f - 0.4f},
        {99, 5, 0, 99 / 215.0f + 0.26f},
        {200, 5, 0, 0.97f},           // never surer than 0.97
        {10, 30, 0, 0.12f},           // never hopeless
        {10, 30, 1, 1.0f},            // his own side's ball
    };
    for (const Case& c : cases) {
        open();
        MPlayer& k = place(11, {34, 3});
        k.keeping = c.keeping;
        const float measured = rate(
            TRIES,
            [&] {
                k.action = 0;
                k.cooldown = 0;
                k.pos = {34, 3};
                m.ballOwner = -1;
                m.ballPos = {34, 3 + c.w * STEP + 0.2f};
                m.ballZ = 0.5f;
                m.ballVz = 0;
                m.ballVel = {0, -c.w};
                m.lastTouch = c.lastTouchTeam == 0 ? 9 : 14;
                m.lastTouchTeam = c.lastTouchTeam;
                m.handBan = false;
                m.updateBall(STEP);
            },
            [&] { return m.ballOwner == 11; });
        EXPECT_NEAR(measured, c.chance, 0.03f) << c.keeping << " " << c.w;
    }
}

TEST_F(Control, CatchAndParry) {
    MPlayer& k = place(11, {34, 3});
    k.keeping = 200;   // catches 97 times in 100
    const auto shot = [&](float speed) {
        k.action = 0;
        k.cooldown = 0;
        k.pos = {34, 3};
        m.ballOwner = -1;
        m.ballPos = {34.1f, 3.3f};
        m.ballZ = 0.5f;
        m.ballVz = 0;
        m.ballVel = {0, -speed};
        m.lastTouch = 9;
        m.lastTouchTeam = 0;
        clearQueues();
        m.updateBall(STEP);
    };
    do shot(20); while (m.ballOwner != 11);
    EXPECT_EQ(k.action, 4);
    EXPECT_EQ(k.facing, (V2{0, 1})) << "turned toward the goal he attacks";
    EXPECT_TRUE(cued(CUE_KEEPER_CATCH));
    EXPECT_TRUE(rumbled(-2, RUMBLE_KEEPER));
    EXPECT_EQ(m.commentary, "Belle prise de balle de " + m.playerName(11) + " !");

    k.keeping = 0;     // parries 88 times in 100
    do shot(20); while (m.ballOwner == 11);
    EXPECT_EQ(m.lastTouch, 11);
    EXPECT_EQ(m.lastTouchTeam, 1);
    EXPECT_NEAR(length(m.ballVel), 0.45f * 20 * (1 - 0.08f * STEP), 1e-3f) << "0.45 of the shot";
    EXPECT_FLOAT_EQ(k.cooldown, 0.5f);
    EXPECT_TRUE(cued(CUE_KEEPER_SAVE) && cued(CUE_OOH));
    EXPECT_FALSE(cued(CUE_APPLAUSE)) << "the away keeper";

    open();
    MPlayer& home = place(0, {34, 102});
    home.keeping = 0;
    do {
        home.action = 0;
        home.cooldown = 0;
        m.ballOwner = -1;
        m.ballPos = {34, 101.7f};
        m.ballZ = 0.5f;
        m.ballVz = 0;
        m.ballVel = {0, 2};
        m.lastTouch = 14;
        m.lastTouchTeam = 1;
        clearQueues();
        m.updateBall(STEP);
    } while (m.ballOwner == 0);
    EXPECT_GE(length(m.ballVel), 4) << "a parry leaves at 4 m/s at least";
    EXPECT_TRUE(cued(CUE_APPLAUSE)) << "the home crowd";
}

TEST_F(Control, BackPassRule) {
    // Side 1 defends the goal at y = 0; its keeper stands in his box.
    struct Case {
        const char* what;
        bool played;   // a foot (played) or a header
        bool caught;
    };
    const Case cases[] = {{"foot", true, false}, {"header", false, true}};
    for (const Case& c : cases) {
        open();
        MPlayer& k = place(11, {34, 5});
        place(14, {34, 15}, {0, -1});
        m.ballPos = {34, 14.5f};
        m.kickBall(14, {0, -1}, 10, 0, false, c.played);
        EXPECT_EQ(m.handBan, c.played) << c.what;
        for (int i = 0; i < 120 && m.ballOwner < 0; ++i) m.updateBall(STEP);
        EXPECT_EQ(m.ballOwner, 11) << c.what;
        EXPECT_EQ(k.action == 4, c.caught) << c.what;
        const std::string line =
            "Passe en retrait : " + m.playerName(11) + " n'a pas le droit de la prendre à la main, il joue au pied.";
        EXPECT_EQ(m.commentary == line, !c.caught) << c.what;
    }
}

TEST_F(Control, HeaderEndsTheScanAtOnce) {
    // The keeper is nearer and could catch it, but a later slot heads it first.
    MPlayer& k2 = place(11, {34, 10});
    MPlayer& h2 = place(14, {34.6f, 10.4f});
    m.ballPos = {34, 10.3f};
    m.ballZ = 1.5f;
    m.ballVel = {0, 6};
    m.lastTouch = 9;
    m.lastTouchTeam = 0;
    m.updateBall(STEP);
    EXPECT_EQ(m.lastTouch, 14);
    EXPECT_EQ(m.ballOwner, -1);
    EXPECT_NE(k2.action, 4);
    EXPECT_EQ(h2.action, 9);
    EXPECT_FLOAT_EQ(h2.z, 0.3f);
    EXPECT_GT(m.ballVel.y, 0) << "a defender's clearance heads away from his goal";
}

TEST_F(Control, HeaderGoesToTheNearestOfEitherSide) {
    // A home and an away player both reach a ball in the air; the nearer heads
    // it, whatever his slot; at the same distance the lower slot does.
    struct Case { const char* what; float homeGap, awayGap; int header; };
    const Case cases[] = {
        {"the away player nearer", 0.6f, 0.3f, 14},
        {"the home player nearer", 0.3f, 0.6f, 6},
        {"level: the lower slot", 0.45f, 0.45f, 6},
    };
    for (const Case& c : cases) {
        open();
        const V2 ball = {34, 60};
        MPlayer& home = place(6, ball - V2{c.homeGap, 0});
        MPlayer& away = place(14, ball + V2{c.awayGap, 0});
        m.ballPos = ball;
        m.ballZ = 1.5f;
        m.ballVel = {0, 6};
        m.lastTouch = 9;
        m.lastTouchTeam = 0;
        m.updateBall(STEP);
        EXPECT_EQ(m.lastTouch, c.header) << c.what;
        EXPECT_EQ(home.action, c.header == 6 ? 9 : 0) << c.what;
        EXPECT_EQ(away.action, c.header == 14 ? 9 : 0) << c.what;
    }
}

TEST_F(Control, OnePokePerSlide) {
    // A slider stays beside the loose ball for half a second: his slide pokes
    // it once, and not at all when it has already won the ball from a man.
    struct Case { const char* what; bool wonAlready; int slides; int tackles; };
    const Case cases[] = {
        {"one slide beside the ball", false, 1, 1},
        {"a slide that has won the ball", true, 1, 0},
        {"two slides", false, 2, 2},
    };
    for (const Case& c : cases) {
        open();
        MPlayer& s = place(3, {34, 60});
        int cues = 0;
        for (int slide = 0; slide < c.slides; ++slide) {
            startSlide(s, {1, 0}, 0, 0);
            s.tackleWon = c.wonAlready;
            for (int step = 0; step < 30; ++step) {
                m.ballOwner = -1;
                m.ballPos = s.pos + V2{0.5f, 0};
                m.ballZ = m.ballVz = 0;
                m.ballVel = {0, 1};
                m.lastTouch = 14;
                m.lastTouchTeam = 1;
                clearQueues();
                m.updateBall(STEP);
                cues += cued(CUE_TACKLE) ? 1 : 0;
            }
        }
        EXPECT_EQ(m.ps(3).tackles, c.tackles) << c.what;
        EXPECT_EQ(cues, c.tackles) << c.what << ": one tackle sound per poke";
    }
}

TEST_F(Control, SlideMiscontrolAndRebound) {
    // A slide pokes the ball along the tackle.
    MPlayer& s = place(3, {34, 60});
    s.action = 1;
    s.tackleDir = {1, 0};
    m.ballPos = {34.5f, 60};
    m.ballVel = {0, 3};
    m.lastTouch = 14;
    m.lastTouchTeam = 1;
    m.updateBall(STEP);
    EXPECT_TRUE(s.tackleWon);
    EXPECT_EQ(m.lastTouch, 3);
    EXPECT_GT(m.ballVel.x, 8.5f - 1.5f - 0.01f);
    EXPECT_TRUE(cued(CUE_TACKLE));

    // A ball faster than 17 m/s against him bounces off.
    open();
    MPlayer& x = place(3, {34, 60});
    m.ballPos = {34, 60.6f + 25 * STEP};
    m.ballVel = {0, -25};
    m.lastTouch = 14;
    m.lastTouchTeam = 1;
    m.updateBall(STEP);
    EXPECT_EQ(m.ballOwner, -1);
    EXPECT_EQ(m.lastTouch, 3);
    EXPECT_FLOAT_EQ(x.cooldown, 0.3f);
    EXPECT_GT(m.ballVel.y, 0) << "a quarter of it back, plus a little";

    // Between 9 and 17 m/s a poor first touch can let it get away.
    open();
    MPlayer& y = place(3, {34, 60});
    y.dribbling = y.passing = 0;
    m.ballRoll = 1;
    int lost = 0;
    for (int i = 0; i < TRIES; ++i) {
        y.cooldown = 0;
        y.action = 0;
        m.ballOwner = -1;
        m.ballPos = {34, 60.5f + 15 * STEP};
        m.ballZ = 0;
        m.ballVz = 0;
        m.ballVel = {0, -15};
        m.lastTouch = 14;
        m.lastTouchTeam = 1;
        m.updateBall(STEP);
        lost += m.ballOwner == -1 ? 1 : 0;
    }
    // p = 0.045 (w - 9) + 0.03, w being 15 less the roll of one step
    EXPECT_NEAR(lost / float(TRIES), 0.045f * (15 - 8.25f * STEP - 9) + 0.03f, 0.03f);
}

TEST_F(Control, NoDirectionWithoutLength) {
    // A tackler standing exactly on the ball.
    MPlayer& o = place(9, {34, 50});
    MPlayer& p = place(13, {34, 49.55f});
    p.tackling = 99;
    p.vel = {1, 0};
    m.ballOwner = 9;
    m.updateBall(5.0f);
    EXPECT_EQ(m.ballOwner, -1);
    EXPECT_TRUE(ballFinite());
    EXPECT_NEAR(m.ballVel.x, 0.7f, 1e-4f);

    // The ball exactly on a post's centre goes back the way it came.
    open();
    m.ballPos = {34 - GOAL_HALF_WIDTH, 0};
    m.ballZ = 0.5f;
    m.ballVel = {0, -10};
    m.phase = Match::Stoppage;
    m.updateBall(0);
    EXPECT_TRUE(ballFinite());
    EXPECT_NEAR(m.ballVel.y, 6, 1e-4f);
    EXPECT_NEAR(m.ballPos.y, 0.2f, 1e-5f);

    // A keeper standing on the ball parries it somewhere.
    for (int i = 0; i < 40; ++i) {
        open(100 + i);
        MPlayer& k = place(11, {34, 3});
        k.keeping = 0;
        m.ballPos = {34, 3};
        m.ballZ = 0.5f;
        m.ballVel = {0, 0};
        m.lastTouch = 9;
        m.lastTouchTeam = 0;
        m.updateBall(0);
        ASSERT_TRUE(ballFinite());
        if (m.ballOwner < 0) {
            EXPECT_GE(length(m.ballVel), 4 - 1e-4f);
        }
    }
    // A keeper smothering exactly on the ball.
    open();
    place(9, {34, 12});
    MPlayer& k = place(11, {34, 11.55f});
    k.keeping = 0;
    for (int i = 0; i < 200; ++i) {
        m.ballOwner = 9;
        k.action = 3;
        k.shortDive = true;
        m.updateBall(0);
        ASSERT_TRUE(ballFinite());
    }
    (void)o;
}

TEST_F(Control, ShotsThatBeatTheKeeper) {
    // A fresh shot from the other side reaching keeper 11 in his goal at y = 0.
    struct Case {
        const char* what;
        float x, z, speed, shotDistance;
        int weather;
        bool diving;
        float chance;
        const char* line;   // the start of the commentary when it beats him
    };
    const Case cases[] = {
        // Under his body: max(0.35, 1.3 - keeping/100) x (0.1 standing, 0.2 diving), + 0.08 when wet.
        {"low, standing", 35.8f, 0.1f, 10, 14, 2, false, 0.8f * 0.1f, "Frappe à ras de terre"},
        {"low, diving, rain", 35.8f, 0.1f, 10, 14, 3, true, 0.8f * 0.2f + 0.08f, "Frappe à ras de terre"},
        {"low but central", 34.5f, 0.1f, 10, 14, 2, false, 0, nullptr},
        // Too strong from far out: max(0.3, 1.25 - keeping/100) x min(1, (w - 13)/10) x 0.17.
        {"from 25 m at 28 m/s", 34.5f, 0.5f, 28, 25, 2, false, 0.75f * 1 * 0.17f, "La frappe de loin"},
        {"from 25 m at 18 m/s", 34.5f, 0.5f, 18, 25, 2, false, 0.75f * 0.5f * 0.17f, "La frappe de loin"},
        {"from 5 m at 23 m/s", 34.5f, 0.5f, 23, 5, 2, false, 0.75f * 1 * 0.24f, "À bout portant"},
        {"from 14 m", 34.5f, 0.5f, 28, 14, 2, false, 0, nullptr},
    };
    for (const Case& c : cases) {
        setup.weather = c.weather;
        open();
        const V2 spot = {c.x - (c.z < 0.25f ? 0.6f : 0.5f), 2};   // within his reach
        MPlayer& k = place(11, spot);
        k.keeping = 50;
        int beaten = 0;
        std::string said;
        for (int i = 0; i < TRIES; ++i) {
            k.pos = spot;
            k.vel = {};
            k.action = c.diving ? 3 : 0;
            k.cooldown = 0;
            m.ballOwner = -1;
            m.ballPos = {c.x, 2.3f + c.speed * STEP};
            m.ballZ = c.z;
            m.ballVz = 0;
            m.ballVel = {0, -c.speed};
            m.lastTouch = m.shotBy = 9;
            m.lastTouchTeam = 0;
            m.shotAge = 0.5f;
            m.shotDistance = c.shotDistance;
            m.commentaryHold = 0;
            m.updateBall(STEP);
            if (k.cooldown == 0.6f && m.ballOwner == -1 && m.lastTouch == 9) {
                ++beaten;
                said = m.commentary;
            }
        }
        EXPECT_NEAR(beaten / float(TRIES), c.chance, 0.03f) << c.what;
        if (c.line) {
            EXPECT_EQ(said.rfind(c.line, 0), 0u) << c.what << ": " << said;
        }
    }
}

TEST_F(Control, Headers) {
    struct Case {
        const char* what;
        int controller;      // -1 the computer
        bool shootKey;
        V2 stick;
        V2 at;               // the header's position; side 0 attacks y = 0
        float z;
        int lastTouchTeam;
        int action;          // 3 diving header, 9 header, -1 none
    };
    const Case cases[] = {
        // Diving headers reach 1.1 m, beyond a volley's 1 m.
        {"diving header, key held", 0, true, {0, 0}, {34, 12}, 0.6f, 0, 3},
        {"diving header without the key", 0, false, {0, 0}, {34, 12}, 0.6f, 0, -1},
        {"diving header, opponents' ball", 0, true, {0, 0}, {34, 12}, 0.6f, 1, -1},
        {"diving header too far out", 0, true, {0, 0}, {34, 30}, 0.6f, 0, -1},
        {"header along the stick", 0, false, {1, 0}, {34, 60}, 1.5f, 1, 9},
        {"computer header at goal", -1, false, {0, 0}, {34, 12}, 1.5f, 1, 9},
        {"computer clearance", -1, false, {0, 0}, {50, 95}, 1.5f, 1, 9},
        {"too high", -1, false, {0, 0}, {34, 60}, 2.2f + 0.007f * 60 + 0.01f, 1, -1},
    };
    for (const Case& c : cases) {
        open();
        MPlayer& h = place(9, c.at, {0, -1});
        h.heading = 60;
        h.controller = c.controller;
        if (c.controller >= 0) {
            m.input[c.controller].shootHeld = c.shootKey;
            m.input[c.controller].x = c.stick.x;
            m.input[c.controller].y = c.stick.y;
        }
        m.ballPos = c.at + V2{c.z < 0.95f ? 1.05f : 0.5f, 0};
        m.ballZ = c.z;
        m.ballVz = 0;
        m.ballVel = {-8, 0};
        m.lastTouch = c.lastTouchTeam == 0 ? 7 : 14;
        m.lastTouchTeam = c.lastTouchTeam;
        m.ballPos.x += 8 * STEP;   // where it will be after this step's move
        m.updateBall(STEP);
        if (c.action < 0) {
            EXPECT_NE(m.lastTouch, 9) << c.what;
            continue;
        }
        EXPECT_EQ(m.lastTouch, 9) << c.what;
        EXPECT_EQ(h.action, c.action) << c.what;
        EXPECT_EQ(m.curlTime, 0) << c.what;
        EXPECT_FALSE(m.handBan) << c.what << ": a header is no played ball";
        const float power = (0.35f * h.shooting + 0.65f * 60) / 11 + 9;
        if (c.action == 3) {
            EXPECT_NEAR(length(m.ballVel), power + 3, 1e-3f) << c.what;
            EXPECT_EQ(m.commentary, "Tête plongeante de " + m.playerName(9) + " !");
            EXPECT_NEAR(length(h.vel), 4, 1e-4f);
        } else {
            EXPECT_FLOAT_EQ(h.z, 0.3f);
        }
        if (c.stick.x > 0) {
            EXPECT_NEAR(m.ballVel.y, 0, 1e-4f) << c.what;
        }
        if (std::string(c.what) == "computer header at goal") {
            const float t = -m.ballPos.y / m.ballVel.y;   // to the goal line
            EXPECT_NEAR(m.ballPos.x + t * m.ballVel.x, 34, 3.0f + 3 * (1.6f - 60 / 90.0f)) << c.what;
        }
        if (std::string(c.what) == "computer clearance") {
            EXPECT_LT(m.ballVel.y, 0) << "away from his own goal";
            EXPECT_NEAR(length(m.ballVel), power + 3, 1e-3f);
        }
    }
}
