// Kicks: the kick's direction, wobble, sounds and statistics; passes with
// their pace, give-and-go and hand-over; the choice of a pass target; the
// ballooned shot; the lob key; volleys and overhead kicks.
#include "tests/match/play_fixture.h"

namespace {

// Puts slot 9 on the ball and checks what one kick, pass, lob or volley leaves in the match: ball
// velocity and lift, counters, cues, rumble and pending marks. The tests call one entry point such
// as kickBall, passTo or tryVolley directly, without stepping the match, so the fields show that
// call alone. Tables that read counters or marks reopen the match for a new row, and what a row
// needs in setup is written before open(). Random results are counted over hundreds of tries;
// elsewhere generator states are compared to show whether a number was drawn.
struct Kick : PlayFixture {
    // Player 9 of side 0 (attacking y = 0) on the ball at `at`.
    MPlayer& striker(V2 at, V2 facing = {0, -1}) {
        MPlayer& k = place(9, at, facing);
        m.ballPos = at;
        return k;
    }
    // Zero along +x, so after a kick in direction {1, 0} this angle is the wobble itself, in
    // radians.
    float angleOfBall() const { return std::atan2(m.ballVel.y, m.ballVel.x); }
};

}  // namespace

TEST_F(Kick, ZeroDirectionKicksAlongTheFacing) {
    const V2 facing = normalize(V2{3, -4});
    striker({34, 40}, facing);
    m.kickBall(9, {0, 0}, 10, 0, false, false);
    EXPECT_NEAR(m.ballVel.x, 10 * facing.x, 1e-5f);
    EXPECT_NEAR(m.ballVel.y, 10 * facing.y, 1e-5f);
    EXPECT_EQ(m.ballOwner, -1);
    EXPECT_EQ(m.lastTouch, 9);
    EXPECT_EQ(m.lastTouchTeam, 0);
    EXPECT_FLOAT_EQ(m.ballZ, 0.05f) << "just off the ground";
    EXPECT_EQ(m.players[9].action, 8);
    EXPECT_FLOAT_EQ(m.players[9].cooldown, 0.3f);
}

TEST_F(Kick, BadWeatherWobble) {
    struct Case { int weather, drill; float bound; };
    // The bound is the greatest deviation in radians. For snow it is scaled by 1.4 minus composure
    // / 100, and composure 40 makes that factor exactly 1.
    const Case cases[] = {
        {5, 0, 0.045f},      // snow, composure 40: (1.4 - 0.4) x 0.045
        {3, 0, 0.035f},      // rain
        {4, 0, 0.06f},       // storm
        {5, 3, 0},           // never in a drill
        {2, 0, 0},
        {0, 0, 0},
    };
    for (const Case& c : cases) {
        setup.weather = c.weather;
        setup.drill = c.drill;
        open();
        MPlayer& k = striker({34, 60});
        k.composure = 40;
        const uint64_t before = g_matchRng.R.state;
        float widest = 0;
        for (int i = 0; i < 2000; ++i) {
            m.ballPos = k.pos;
            m.kickBall(9, {1, 0}, 10, 0, false, false);
            widest = std::max(widest, std::fabs(angleOfBall()));
        }
        EXPECT_LE(widest, c.bound + 1e-5f) << c.weather;
        // A ceiling alone would pass with no wobble at all. At least one of the 2000 kicks must
        // also come within 5 % of it: for snow the widest angle has to lie between 0.04275 and
        // 0.045.
        EXPECT_GE(widest, c.bound * 0.95f) << c.weather;
        // In fair weather and in drills the generator must stay where it was, because a draw
        // thrown away would still shift the numbers that later decisions get.
        if (c.bound == 0) {
            EXPECT_EQ(g_matchRng.R.state, before) << "no draw";
        }
    }
}

TEST_F(Kick, SoundAndRumbleByPace) {
    struct Case { float speed; int cue, pattern; };
    const Case cases[] = {{22, CUE_STRIKE, RUMBLE_KICK}, {20, CUE_PASS, 0}, {21, CUE_PASS, 0}};
    for (const Case& c : cases) {
        open();
        MPlayer& k = striker({34, 60});
        k.controller = 3;
        m.kickBall(9, {1, 0}, c.speed, 0, false, false);
        ASSERT_EQ(m.cueCount, 1);
        EXPECT_EQ(m.cues[0], c.cue) << c.speed;
        ASSERT_EQ(m.rumbleCount, 1);
        EXPECT_EQ(m.rumble[0], std::make_pair(3, c.pattern)) << c.speed;
    }
    open();
    striker({34, 60});
    m.kickBall(9, {1, 0}, 25, 0, false, false);
    EXPECT_EQ(m.rumbleCount, 0) << "a computer kicker shakes no pad";
}

TEST_F(Kick, ShotOrPass) {
    // A shot is a kick meant as one (the shooting decision, a penalty, a direct
    // free kick) at goal, or a header or volley at goal from inside the box;
    // the keepers read any hard ball at their goal as a shot all the same.
    struct Case {
        const char* what;
        float distance, cosine, speed;
        bool played, passKick, shootout;
        KickAim aim;
        bool shot, pass, keeperReads;
    };
    const KickAim SHOT = KickAim::Shot, FIRST = KickAim::FirstTime, OTHER = KickAim::Other;
    // Neighbouring rows bracket the limits: 35 m counts and 41 does not, cosine 0.71 counts and
    // 0.7 does not, a volley counts from 16 m and not from 17. A kick that misses the shot test
    // becomes a pass when it is played and slow enough, as at 22 m/s but not at 24. The keepers'
    // reading goes by pace, angle and distance, so a 12 m/s chip is a shot they do not read, while
    // a 24 m/s clearance is read without being a shot.
    const Case cases[] = {
        {"a shot, 35 m, straight", 35, 1, 22, true, false, false, SHOT, true, false, true},
        {"a shot from 41 m", 41, 1, 22, true, false, false, SHOT, false, true, false},
        {"a shot from 41 m, not played", 41, 1, 22, false, false, false, SHOT, false, false, false},
        {"a shot at cosine 0.7", 20, 0.7f, 22, true, false, false, SHOT, false, true, false},
        {"a shot at cosine 0.71", 20, 0.71f, 22, true, false, false, SHOT, true, false, true},
        {"a chip at 12 m/s", 20, 1, 12, true, false, false, SHOT, true, false, false},
        {"a shot wide and fast", 30, 0.5f, 25, true, false, false, SHOT, false, false, false},
        {"a cross at goal, 22 m/s", 30, 0.9f, 22, true, false, false, OTHER, false, true, true},
        {"a corner cross, 24 m/s", 30, 0.8f, 24, true, false, false, OTHER, false, false, true},
        {"a clearance at goal", 38, 1, 24, false, false, false, OTHER, false, false, true},
        {"a header at goal, 10 m", 10, 1, 14, false, false, false, FIRST, true, false, false},
        {"a header toward goal from 30 m", 30, 0.9f, 17, false, false, false, FIRST, false, false, true},
        {"a volley at goal, 16 m", 16, 0.9f, 30, true, false, false, FIRST, true, false, true},
        {"a volley at goal, 17 m", 17, 0.9f, 30, true, false, false, FIRST, false, false, true},
        {"a header wide from the box", 10, 0.6f, 14, false, false, false, FIRST, false, false, false},
        {"a pass toward goal", 20, 1, 20, true, true, false, OTHER, false, true, false},
        {"a shoot-out kick", 11, 1, 25, true, false, true, SHOT, false, false, false},
    };
    for (const Case& c : cases) {
        open();
        m.shootout = c.shootout;
        const V2 at = {34, c.distance};   // side 0 attacks (34, 0)
        striker(at);
        // Has to be set before the kick: at 20 m/s straight at goal, this mark is what keeps the
        // keepers from reading a shot.
        m.passKick = c.passKick;
        m.shotBy = -1;
        const V2 dir = {std::sqrt(1 - c.cosine * c.cosine), -c.cosine};
        m.kickBall(9, dir, c.speed, 0, false, c.played, c.aim);
        const PStat& s = m.ps(9);
        EXPECT_EQ(m.shots[0], c.shot ? 1 : 0) << c.what;
        EXPECT_EQ(s.shots, c.shot ? 1 : 0) << c.what;
        EXPECT_EQ(m.pendingShot, c.shot ? 9 : -1) << c.what;
        EXPECT_EQ(m.shotBy, c.keeperReads ? 9 : -1) << c.what;
        if (c.keeperReads) {
            EXPECT_FLOAT_EQ(m.shotDistance, c.distance) << c.what;
        }
        EXPECT_EQ(m.passes[0], c.pass ? 1 : 0) << c.what;
        EXPECT_EQ(m.pendingPass, c.pass ? 9 : -1) << c.what;
    }
}

TEST_F(Kick, HandBanAfterAPlayedKick) {
    struct Case { int slot; bool played; bool ban; };
    // The ban needs both an outfield kicker and a played kick: slot 9 with played false and slot
    // 0, the keeper, each leave it off.
    const Case cases[] = {{9, true, true}, {9, false, false}, {0, true, false}};
    for (const Case& c : cases) {
        open();
        place(c.slot, {34, 60});
        m.ballPos = {34, 60};
        m.kickBall(c.slot, {1, 0}, 10, 0, false, c.played);
        EXPECT_EQ(m.handBan, c.ban) << c.slot << " " << c.played;
    }
}

TEST_F(Kick, PassPaceAndLift) {
    struct Case { float distance; bool lofted; float speed, lift; };
    // A ground pass leaves at 3 + sqrt(8.4 x distance), held between 8 and 25: 2 m would give 7.1
    // and 80 m 28.9. A lofted one leaves at 0.62 x distance + 6, held between 10 and 24, so 30 m
    // gives 24.6, cut to 24. Its lift is 5.4 x distance / pace, here 5.4 x 30 / 24 = 6.75, which
    // brings the ball down at the receiver, since height over time is lift x t - 5.4 x t x t.
    const Case cases[] = {
        {20, false, 3 + std::sqrt(168.0f), 0},   // 15.96
        {2, false, 8, 0},                         // at least 8
        {80, false, 25, 0},                       // at most 25
        {30, true, 24, 6.75f},
        {5, true, 10, 2.7f},
    };
    for (const Case& c : cases) {
        open();
        m.ballRoll = 1;
        MPlayer& p = place(9, {34, 60});
        p.passing = 100;   // no error
        place(7, {34 + c.distance, 60});
        m.ballPos = {34, 60};
        m.passTo(9, 7, c.lofted);
        EXPECT_NEAR(length(m.ballVel), c.speed, 1e-3f) << c.distance;
        EXPECT_NEAR(m.ballVel.y, 0, 1e-4f) << c.distance;
        EXPECT_NEAR(m.ballVz, c.lift, 1e-3f) << c.distance;
        // The mark must not outlive the pass, or the keepers would fail to read the next hard ball
        // at goal.
        EXPECT_FALSE(m.passKick);
        EXPECT_EQ(m.passes[0], 1) << "always a pass, even at 25 m/s";
    }
}

TEST_F(Kick, PassLeadsTheReceiver) {
    MPlayer& p = place(9, {34, 60});
    p.passing = 100;
    MPlayer& q = place(7, {44, 60});
    q.vel = {0, -4};
    m.ballPos = {34, 60};
    m.passTo(9, 7, false);
    // The pass is aimed where the receiver will be 0.45 s later: running at 4 m/s he gains 1.8 m,
    // so the aim is (10, -1.8) rather than (10, 0).
    const V2 aim = normalize(V2{10, -4 * 0.45f});
    EXPECT_NEAR(m.ballVel.x / length(m.ballVel), aim.x, 1e-4f);
    EXPECT_NEAR(m.ballVel.y / length(m.ballVel), aim.y, 1e-4f);
}

TEST_F(Kick, GiveAndGo) {
    struct Case { const char* what; V2 passer; float distance; bool lofted; int slot; bool possible; };
    const Case cases[] = {
        {"short, opponents' half", {30, 40}, 10, false, 9, true},
        {"own half", {30, 60}, 10, false, 9, false},
        {"long", {30, 40}, 19, false, 9, false},
        {"lofted", {30, 40}, 10, true, 9, false},
        {"keeper", {30, 40}, 10, false, 0, false},
    };
    for (const Case& c : cases) {
        open();
        int runs = 0;
        for (int i = 0; i < 400; ++i) {
            MPlayer& p = place(c.slot, c.passer);
            MPlayer& q = place(7, c.passer + V2{c.distance, 0});
            // Both marks are cleared before a pass, so a non-zero run afterwards was started by
            // this pass and not by an earlier one.
            p.oneTwoRun = 0;
            q.oneTwoFrom = -1;
            m.ballPos = p.pos;
            m.passTo(c.slot, 7, c.lofted);
            if (p.oneTwoRun == 0) continue;
            ++runs;
            EXPECT_FLOAT_EQ(p.oneTwoRun, 1.4f);
            // From (30, 40) the target is (28, 29): 11 m on and 2 m sideways, away from the
            // receiver at x = 40.
            EXPECT_EQ(p.oneTwoTarget, (V2{c.passer.x - 2, c.passer.y - 11})) << "on toward the goal at y = 0";
            EXPECT_EQ(q.oneTwoFrom, c.slot);
            EXPECT_FLOAT_EQ(q.oneTwoWindow, 1.6f);
        }
        if (c.possible) EXPECT_NEAR(runs / 400.0f, 0.35f, 0.08f) << c.what;
        else EXPECT_EQ(runs, 0) << c.what;
    }
    // The run is kept on the pitch.
    MPlayer& p = place(9, {67, 5});
    place(7, {60, 5});
    do {
        p.oneTwoRun = 0;
        m.ballPos = p.pos;
        m.passTo(9, 7, false);
    } while (p.oneTwoRun == 0);
    // Without the limit the target would be (69, -6), so both coordinates are pulled in to 2 m
    // inside the lines.
    EXPECT_EQ(p.oneTwoTarget, (V2{66, 2}));
}

TEST_F(Kick, HandOverToTheReceiver) {
    struct Case { const char* what; int receiver; int lifePlayer; bool handOver; };
    const Case cases[] = {
        {"team-mate", 7, -1, true},
        {"keeper", 0, -1, false},
        {"one player only", 7, 3, false},
    };
    for (const Case& c : cases) {
        setup.lifePlayer[0] = c.lifePlayer;
        open();
        MPlayer& p = place(9, {34, 60});
        p.controller = 1;
        place(c.receiver, {34, 81});
        m.ballPos = p.pos;
        m.passTo(9, c.receiver, false);
        EXPECT_EQ(m.passReceiver[1], c.handOver ? c.receiver : -1) << c.what;
        if (c.handOver) {
            // 21 m at 14 m/s is 1.5 s, plus 0.6 s: a wait of 2.1 s.
            EXPECT_NEAR(m.receiverWait[1], 21 / 14.0f + 0.6f, 1e-4f);
        }
        EXPECT_EQ(m.curlController, 1) << "a human's pass has after-touch";
    }
}

TEST_F(Kick, BestPassTarget) {
    place(9, {34, 60}, {0, -1});
    // The lowest score wins: 12 per radian off the direction plus 0.12 per metre. Slot 7 gets 0.12
    // x 20 = 2.4, slot 8 gets 12 x 0.2 + 0.12 x 5 = 3.0.
    place(7, {34, 40});                                                        // straight ahead, 20 m: 2.4
    place(8, V2{34, 60} + 5 * V2{std::sin(0.2f), -std::cos(0.2f)});            // 0.2 rad off, 5 m: 3.0
    EXPECT_EQ(m.bestPassTarget(9, {0, -1}, false, 50), 7);
    EXPECT_EQ(m.bestPassTarget(9, {0, -1}, false, 19), 8) << "beyond the distance";
    place(14, {34.5f, 50});                                                    // in the lane to 7: + 6
    // The opponent adds 6 to the 2.4 of slot 7, and 8.4 loses to 3.0.
    EXPECT_EQ(m.bestPassTarget(9, {0, -1}, false, 50), 8);
    // A lofted ball passes over the lane, so the third argument drops the 6 and slot 7 wins again.
    EXPECT_EQ(m.bestPassTarget(9, {0, -1}, true, 50), 7);
    EXPECT_EQ(m.bestPassTarget(9, {1, 0}, true, 50), -1) << "nobody in the cone";
    EXPECT_EQ(m.bestPassTarget(9, {0, 0}, true, 50), 7) << "no stick: along the facing";

    // A keeper needs a score 8 better.
    open();
    place(9, {34, 60}, {0, 1});
    place(0, {34, 64});        // 4 m: 0.48 + 8
    place(7, {34, 100});       // 40 m: 4.8
    EXPECT_EQ(m.bestPassTarget(9, {0, 1}, true, 50), 7);
    place(7, V2{34, 60} + 20 * V2{std::sin(0.6f), std::cos(0.6f)});   // 7.2 + 2.4 = 9.6 > 8.48
    EXPECT_EQ(m.bestPassTarget(9, {0, 1}, true, 50), 0);
    place(7, {34, 62});        // nearer than 3 m
    m.players[0].action = 7;   // off the pitch
    EXPECT_EQ(m.bestPassTarget(9, {0, 1}, true, 50), -1);
}

TEST_F(Kick, ShotLift) {
    // A poor shooter hitting it full from 10 m balloons it over the bar now and then.
    MPlayer& s = striker({34, 10});
    s.shooting = s.composure = 20;
    int ballooned = 0;
    for (int i = 0; i < 400; ++i) {
        const float lift = m.shotLift(9, {0, -1}, 25, 1.0f, 1.0f);
        ASSERT_GE(lift, 1.0f);
        if (lift == 1.0f) continue;
        ++ballooned;
        // Over the bar, by 0.15 to 2.8 m, when it reaches the line.
        const float t = 10 / 25.0f;
        // 10 m at 25 m/s takes 0.4 s, and the fall in that time is 5.4 x 0.16 = 0.86 m. Clearing
        // 2.59 m therefore needs a lift of at least 8.6.
        const float height = lift * t - 5.4f * t * t;
        EXPECT_GT(height, 2.44f + 0.15f - 1e-3f);
        EXPECT_LT(height, 2.44f + 0.15f + 1.45f + 1.2f + 1e-3f);
    }
    // The product is 1.11, well above the cap, so the test pins the cap of 0.6 and not the
    // product.
    EXPECT_NEAR(ballooned / 400.0f, 0.6f, 0.1f) << "p = (1.3 - 0.2) x 0.28 x 3.6 x 1, at most 0.6";

    struct Case { const char* what; V2 at; V2 dir; float power; };
    const Case unchanged[] = {
        {"2.5 m out", {34, 2.5f}, {0, -1}, 1},
        {"beyond 24 m", {34, 24.5f}, {0, -1}, 1},
        {"power below 0.72", {34, 10}, {0, -1}, 0.71f},
        {"not at goal", {34, 10}, {1, -1}, 1},
    };
    for (const Case& c : unchanged) {
        m.ballPos = c.at;
        const uint64_t before = g_matchRng.R.state;
        EXPECT_EQ(m.shotLift(9, c.dir, 25, c.power, 1.5f), 1.5f) << c.what;
        // The conditions are checked before the draw, so a shot that cannot balloon leaves the
        // generator alone.
        EXPECT_EQ(g_matchRng.R.state, before) << c.what;
    }
    m.ballPos = {34, 10};
    // 30 is above what ballooning gives here, at most about 15.3, so the higher lift passed in has
    // to survive.
    for (int i = 0; i < 200; ++i) EXPECT_GE(m.shotLift(9, {0, -1}, 25, 1, 30), 30) << "never lower";
}

TEST_F(Kick, LobKey) {
    // A tap with nobody in the cone: a lofted ball along the direction.
    MPlayer& l = striker({34, 60});
    m.doLobPlay(9, {1, 0}, 0.1f);
    EXPECT_NEAR(m.ballVel.x, 15, 1e-4f);
    EXPECT_NEAR(m.ballVel.y, 0, 1e-4f);
    EXPECT_FLOAT_EQ(m.ballVz, 6.5f);
    EXPECT_TRUE(m.handBan);

    // A tap with a team-mate in the cone: a lofted pass to him.
    open();
    MPlayer& l2 = striker({34, 60});
    l2.passing = 100;
    place(7, {54, 60});
    m.doLobPlay(9, {1, 0}, 0.1f);
    EXPECT_NEAR(length(m.ballVel), clampf(0.62f * 20 + 6, 10, 24), 1e-3f);
    EXPECT_EQ(m.passes[0], 1);

    // Held: a lob at goal from 20 m, or a lofted kick elsewhere.
    struct Case { V2 dir; float charge; bool atGoal; };
    const Case cases[] = {{{0, -1}, 0.6f, true}, {{0, -1}, 0.3f, true}, {{1, 0}, 0.6f, false}};
    for (const Case& c : cases) {
        open();
        MPlayer& p = striker({34, 20});
        p.shooting = 100;   // no error
        m.doLobPlay(9, c.dir, c.charge);
        // Power is full at 0.6, so a charge of 0.3 gives k = 0.5: at goal that is 10 + 4 + 2.4 =
        // 16.4 m/s with a lift of 6.75. The 2.4 is 0.12 for each of the 20 m.
        const float k = std::min(1.0f, c.charge / 0.6f);
        EXPECT_NEAR(length(m.ballVel), c.atGoal ? 10 + 8 * k + 0.12f * 20 : 12 + 12 * k, 1e-3f);
        EXPECT_NEAR(m.ballVz, c.atGoal ? 5 + 3.5f * k : 4.5f + 5 * k, 1e-4f);
        EXPECT_EQ(m.commentary == "Lob tenté par " + m.playerName(9) + " !", c.atGoal);
        EXPECT_FLOAT_EQ(m.curlTime, 0.5f);
    }
    (void)l;
}

TEST_F(Kick, Volleys) {
    struct Case {
        const char* what;
        V2 at;         // the volleyer; side 0 attacks y = 0
        V2 facing;
        float z, speed;
        int action;    // -1 no volley, 8 volley, 13 overhead
    };
    // Heights from 0.3 to just under 1.05 give a volley; from 1.05 to below 2.0 it is an overhead
    // kick, which needs the back to goal. The range is 28 % of 105 m = 29.4 m, which 29.3 meets
    // and 29.5 does not. Across, 51.9 is 17.9 m from the middle at x = 34 and 52.5 is 18.5 m.
    const Case cases[] = {
        {"too low", {34, 20}, {0, -1}, 0.29f, 10, -1},
        {"volley", {34, 20}, {0, -1}, 0.3f, 10, 8},
        {"high volley", {34, 20}, {0, -1}, 1.04f, 10, 8},
        {"overhead, back to goal", {34, 20}, {0, 1}, 1.05f, 10, 13},
        {"overhead facing goal", {34, 20}, {0, -1}, 1.05f, 10, -1},
        {"too high", {34, 20}, {0, 1}, 2.0f, 10, -1},
        {"too slow", {34, 20}, {0, -1}, 0.6f, 3.9f, -1},
        {"too far out", {34, 29.5f}, {0, -1}, 0.6f, 10, -1},
        {"last 28 %", {34, 29.3f}, {0, -1}, 0.6f, 10, 8},
        {"too wide", {52.5f, 20}, {0, -1}, 0.6f, 10, -1},
        {"within 18 m across", {51.9f, 20}, {0, -1}, 0.6f, 10, 8},
    };
    for (const Case& c : cases) {
        open();
        MPlayer& v = place(9, c.at, c.facing);
        v.controller = 0;
        m.input[0].shootHeld = true;   // a human volleyer who wants it: no draw
        m.ballPos = c.at + V2{0.5f, 0};
        m.ballZ = c.z;
        m.ballVel = {-c.speed, 0};
        m.lastTouchTeam = 1;
        const uint64_t r = g_matchRng.R.state, r2 = g_matchRng.R2.state;
        const bool struck = m.tryVolley(9);
        EXPECT_EQ(struck, c.action >= 0) << c.what;
        if (!struck) {
            EXPECT_EQ(v.action, 0) << c.what;
            EXPECT_EQ(g_matchRng.R2.state, r2) << c.what;
            continue;
        }
        EXPECT_EQ(v.action, c.action) << c.what;
        EXPECT_EQ(m.lastTouch, 9) << c.what;
        EXPECT_EQ(m.curlTime, 0) << c.what;
        EXPECT_LT(m.ballVel.y, -20) << c.what << ": at goal";
        EXPECT_EQ(g_matchRng.R.state, r) << c.what << ": volleys draw from the second generator";
        EXPECT_NE(g_matchRng.R2.state, r2) << c.what;
    }
    // Without the key a human does not volley; a computer sometimes does.
    open();
    MPlayer& v = place(9, {34, 20});
    v.controller = 0;
    m.ballPos = {34.5f, 20};
    m.ballZ = 0.6f;
    m.ballVel = {-10, 0};
    EXPECT_FALSE(m.tryVolley(9));
    v.controller = -1;
    m.lastTouchTeam = 0;
    int struck = 0;
    for (int i = 0; i < 400; ++i) {
        // A volley that was struck leaves an action and moves the ball, so the whole situation is
        // put back for every try; otherwise later tries could be refused and the rate would come
        // out too low.
        v.action = 0;
        v.cooldown = 0;
        m.ballPos = {34.5f, 20};
        m.ballZ = 0.6f;
        m.ballVel = {-10, 0};
        m.ballOwner = -1;
        struck += m.tryVolley(9) ? 1 : 0;
    }
    EXPECT_NEAR(struck / 400.0f, 0.6f, 0.1f);
}
