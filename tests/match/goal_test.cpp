// Goals: who scored (deflections, own goals, penalties), the assist, the
// minute, the counters, the banner and commentary, the golden goal, the
// shoot-out and drills; the spot the scorer runs to; and a whole goal from
// the shot to the other side's kick-off against an expected transcript.
#include "tests/match/play_fixture.h"
#include "tests/support/golden.h"

namespace {

// The tests set up the moment of a goal by hand: the ball over the line, the last touches, the
// clocks. They then call goalScored(side) or setCelebration(kind) directly and read back the match
// state. Options in `setup` are written before open(), which starts the match that uses them,
// while fields of `m` are written after it. The later tests also step the match on, to follow the
// replay and the kick-off.
struct Goal : PlayFixture {
    // The ball in the goal at y = 0, which side 0 attacks.
    void ballInGoal() {
        // A negative y is past the goal line at y = 0, and x = 34 is the middle of the goal.
        m.ballPos = {34, -0.3f};
        m.ballZ = 0.5f;
    }
    // The reference leads into g_world, outside the match, so tests read a counter before the goal
    // and compare the difference, not a total.
    Player& record(int slot) {
        return g_world.teams[m.teamIndex(sideOfSlot(slot))].squad[m.players[slot].squadIndex];
    }
};

}  // namespace

// The cases bracket two time limits for crediting the shooter when an opponent turns the ball in.
// In open play the limit lies between 2 s and 4 s after the shot, and after a penalty between 4 s
// and 7 s. Beyond it the goal becomes an own goal of the last man to touch the ball.
TEST_F(Goal, WhoScored) {
    struct Case {
        const char* what;
        int lastTouch;
        float shotAge;
        bool penalty;       // the last set piece was a penalty kicked moments ago
        MatchEventKind kind;
        int scorer;
    };
    // Striker 9 of side 0 shot; defender 14 of side 1 turned it in.
    const Case cases[] = {
        {"the striker's own shot", 9, 0.5f, false, MatchEventKind::Goal, 9},
        {"turned in 2 s later", 14, 2, false, MatchEventKind::Goal, 9},
        {"turned in 4 s later", 14, 4, false, MatchEventKind::OwnGoal, 14},
        {"a penalty turned in 4 s later", 14, 4, true, MatchEventKind::Goal, 9},
        {"a penalty turned in 7 s later", 14, 7, true, MatchEventKind::OwnGoal, 14},
    };
    for (const Case& c : cases) {
        open();
        ballInGoal();
        m.shotBy = 9;
        m.shotAge = c.shotAge;
        m.lastTouch = c.lastTouch;
        m.lastTouchTeam = sideOfSlot(c.lastTouch);
        // This touch would be a candidate for the assist, so the empty assist expected of an own
        // goal is a real check.
        m.lastToucher = 7;   // a team-mate of the striker touched it before
        if (c.penalty) {
            m.spKind = Match::Penalty;
            // The penalty is timed by phaseTime, set here to the same age as the shot.
            m.phaseTime = c.shotAge;
        }
        // Both counters must be read before goalScored, which raises the scorer's.
        const int goals9 = record(9).goals, goals14 = record(14).goals;
        m.goalScored(0);
        ASSERT_EQ(m.events.size(), 1u) << c.what;
        const MatchEvent& e = m.events[0];
        EXPECT_EQ(e.kind, c.kind) << c.what;
        // An own goal is booked for the side that gains it, so the event can name side 0 together
        // with a player of side 1.
        EXPECT_EQ(e.team, 0) << c.what;
        EXPECT_EQ(e.player, m.playerName(c.scorer)) << c.what;
        EXPECT_EQ(e.playerId, record(c.scorer).id) << c.what;
        // The penalty flag follows the final verdict: turned in 7 s after the kick, the goal is an
        // own goal and loses the flag.
        EXPECT_EQ(e.penalty, c.penalty && c.kind == MatchEventKind::Goal) << c.what;
        const bool own = c.kind == MatchEventKind::OwnGoal;
        EXPECT_EQ(record(9).goals, goals9 + (own ? 0 : 1)) << c.what;
        EXPECT_EQ(record(14).goals, goals14) << c.what << ": an own goal is not his";
        EXPECT_EQ(m.score[0], 1) << c.what;
        EXPECT_EQ(m.lastGoalSide, 0);
        EXPECT_EQ(m.bannerTitle, "BUT !");
        EXPECT_EQ(m.bannerSub, e.player + (own ? " (csc)" : "")) << c.what;
        EXPECT_FLOAT_EQ(m.bannerTime, 3.5f);
        // With -1 nobody is sent off to celebrate an own goal.
        EXPECT_EQ(m.celebScorer, own ? -1 : c.scorer) << c.what;
        if (own) {
            EXPECT_TRUE(e.assist.empty()) << c.what;
            EXPECT_EQ(m.commentary, "Contre son camp de " + e.player + " ! Quelle malchance ! Alpha 1 - 0 Beta.");
        }
    }
}

TEST_F(Goal, Assists) {
    struct Case {
        const char* what;
        int before, scorer;   // the last two touches
        bool penalty;
        int assist;           // -1 none
    };
    const Case cases[] = {
        {"a team-mate's pass", 7, 9, false, 7},
        {"an opponent's touch before", 14, 9, false, -1},
        {"a penalty", 7, 9, true, -1},
        {"the scorer himself", 9, 9, false, -1},
    };
    for (const Case& c : cases) {
        open();
        ballInGoal();
        m.lastTouch = c.before;
        // trackTouch notes the earlier touch before lastTouch is overwritten. The scorer's touch
        // gets no call of its own, so goalScored has to pair the two itself.
        m.trackTouch();
        m.lastTouch = c.scorer;
        m.lastTouchTeam = 0;
        m.shotBy = c.scorer;
        m.shotAge = 0.3f;
        if (c.penalty) {
            m.spKind = Match::Penalty;
            m.phaseTime = 0.3f;
        }
        const int assists = record(7).assists;
        m.goalScored(0);
        const MatchEvent& e = m.events.at(0);
        EXPECT_EQ(e.assist, c.assist >= 0 ? m.playerName(c.assist) : "") << c.what;
        // An id of 0 stands for no assist, matching the empty name.
        EXPECT_EQ(e.assistId, c.assist >= 0 ? record(c.assist).id : 0) << c.what;
        EXPECT_EQ(record(7).assists, assists + (c.assist == 7 ? 1 : 0)) << c.what;
        const std::string tail = c.assist >= 0 ? " Sur une passe de " + e.assist + ". Alpha 1 - 0 Beta."
                                               : " Alpha 1 - 0 Beta.";
        // Just the end of the line is compared, because its opening is drawn from several
        // phrasings.
        EXPECT_EQ(m.commentary.substr(m.commentary.size() - tail.size()), tail) << c.what;
        EXPECT_NE(m.commentary.find(e.player), std::string::npos) << c.what;
        // The memory of touches is wiped, or a pass before this goal could count as the assist for
        // the next one.
        EXPECT_EQ(m.lastToucher, -1);
        EXPECT_EQ(m.assistFrom, -1);
    }
}

// The last set piece is still the penalty, but at 40 s it no longer counts: the flag stays off and
// the assist, which a penalty goal is denied, is given again.
TEST_F(Goal, AGoalLongAfterAPenaltyIsNoPenaltyGoal) {
    ballInGoal();
    m.spKind = Match::Penalty;
    m.phaseTime = 40;   // open play went on after the penalty
    m.lastTouch = 7;
    m.trackTouch();
    m.lastTouch = 9;
    m.lastTouchTeam = 0;
    m.goalScored(0);
    EXPECT_FALSE(m.events.at(0).penalty);
    EXPECT_EQ(m.events.at(0).assist, m.playerName(7));
}

TEST_F(Goal, MinuteWithinAddedTime) {
    struct Case { int period; float periodEnd, added, clock, minute; };
    const Case cases[] = {
        {0, 45, 2, 48, 47},    // 3 minutes into 2 added ones: counted at the end of them
        {0, 45, 2, 46.5f, 46.5f},
        {1, 90, 4, 60, 60},
    };
    for (const Case& c : cases) {
        open();
        ballInGoal();
        m.period = c.period;
        m.periodEnd = c.periodEnd;
        m.addedMinutes = c.added;
        m.clock = c.clock;
        m.lastTouch = 9;
        m.lastTouchTeam = 0;
        m.goalScored(0);
        EXPECT_FLOAT_EQ(m.events.at(0).minute, c.minute);
    }
}

TEST_F(Goal, AfterTheGoal) {
    ballInGoal();
    m.lastTouch = 9;
    m.lastTouchTeam = 0;
    // The pending shot and pass, the kick-off side and the speeds below start at values the goal
    // must change, so a step left out of goalScored shows up.
    m.pendingShot = 9;
    m.pendingPass = 7;
    m.kickOffTeam = 0;
    for (int i = 1; i < 11; ++i) {
        place(i, {30.0f + i, 40});
        m.players[i].vel = {3, 3};
    }
    m.addedBoardTime = 4;   // the fourth official's board just up
    m.goalScored(0);
    EXPECT_EQ(m.addedBoardTime, 0) << "the goal takes the board down";
    // The shot still pending is settled as one on target before pendingShot is cleared.
    EXPECT_EQ(m.shotsOnTarget[0], 1);
    EXPECT_EQ(m.pendingShot, -1);
    EXPECT_EQ(m.pendingPass, -1);
    EXPECT_TRUE(m.ballInNet);
    EXPECT_EQ(m.phase, Match::Celebration);
    EXPECT_EQ(m.phaseTime, 0);
    // The side that conceded restarts, so the 0 set above has to turn into 1.
    EXPECT_EQ(m.kickOffTeam, 1);
    ASSERT_EQ(m.cueCount, 2);
    EXPECT_EQ(m.cues[0], CUE_NET);
    EXPECT_EQ(m.cues[1], CUE_GOAL_ROAR);
    EXPECT_TRUE(rumbled(-1, RUMBLE_GOAL_FOR));
    EXPECT_TRUE(rumbled(-2, RUMBLE_GOAL_AGAINST));
    EXPECT_EQ(m.players[9].action, 6) << "the scorer celebrates";
    for (int i = 1; i < 11; ++i)
        if (i != 9) {
            EXPECT_EQ(m.players[i].vel, V2{}) << i;
        }
    EXPECT_EQ(m.players[9].vel, (V2{3, 3})) << "the scorer runs on";
    // The four ways of saying it, chosen by the generator.
    bool seen[4] = {};
    const char* starts[4] = {"BUUUUT ! ", "Et c'est le but ! ", "", "Quel but de "};
    // Forty seeds give the generator room to produce all four phrasings; a single match shows one
    // of them.
    for (int seed = 0; seed < 40; ++seed) {
        open(seed);
        ballInGoal();
        m.lastTouch = 9;
        m.lastTouchTeam = 0;
        m.goalScored(0);
        for (int k = 0; k < 4; ++k) {
            const std::string name = m.playerName(9);
            // The third phrasing opens with the player's name, so its entry in `starts` is empty
            // and the whole sentence is built here. An empty prefix would match any commentary.
            const std::string line = k == 2 ? name + " fait trembler les filets ! Le stade explose !"
                                            : std::string(starts[k]);
            // rfind with position 0 can match at the very start alone, which makes this a prefix
            // test.
            if (m.commentary.rfind(line, 0) == 0) seen[k] = true;
        }
    }
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(seen[k]) << k;
}

TEST_F(Goal, GoldenGoalEndsTheMatchAfterTheReplay) {
    struct Case { bool goldenGoal; int period; bool ends; };
    const Case cases[] = {
        {true, 3, true},
        {true, 2, true},
        {true, 1, false},    // only in extra time
        {false, 3, false},
    };
    for (const Case& c : cases) {
        setup.goldenGoal = c.goldenGoal;
        // A winner is needed in all four cases, so the golden goal option and the period alone
        // decide the outcome.
        setup.needWinner = true;
        open();
        m.period = c.period;
        ballInGoal();
        m.lastTouch = 20;
        m.lastTouchTeam = 1;
        m.goalScored(1);
        EXPECT_EQ(m.bannerTitle, c.ends ? "BUT EN OR !" : "BUT !") << c.period;
        EXPECT_EQ(m.afterExtraTime, c.ends) << c.period;
        if (c.ends) {
            EXPECT_EQ(m.commentary, "But en or ! Beta Sporting l'emporte en prolongation !");
        }
        bool replayed = false;
        // The loop stops at the end of the match or at the next set piece, with 20 s of play as a
        // cap so that a stuck match fails instead of hanging.
        for (int i = 0; i < 60 * 20 && !m.over && m.phase != Match::SetPiece; ++i) {
            m.update(STEP);
            // The replay is over by the time the loop stops, so it has to be noticed on the way.
            replayed = replayed || m.phase == Match::Replay;
        }
        EXPECT_TRUE(replayed) << c.period;
        EXPECT_EQ(m.over, c.ends) << c.period;
        EXPECT_EQ(m.phase, c.ends ? Match::Finished : Match::SetPiece) << c.period;
        EXPECT_EQ(m.score[1], 1);
    }
}

// In a shoot-out just the net flag and its sound mark the goal. Score, events and shots on target
// stay as they were, play is not interrupted, and the pending shot is dropped without being
// counted.
TEST_F(Goal, ShootoutGoalIsOnlyMarked) {
    m.shootout = true;
    ballInGoal();
    m.lastTouch = 9;
    m.lastTouchTeam = 0;
    m.pendingShot = 9;
    m.goalScored(0);
    EXPECT_TRUE(m.ballInNet);
    ASSERT_EQ(m.cueCount, 1);
    EXPECT_EQ(m.cues[0], CUE_NET);
    EXPECT_EQ(m.score[0], 0);
    EXPECT_TRUE(m.events.empty());
    EXPECT_EQ(m.phase, Match::Play);
    EXPECT_EQ(m.pendingShot, -1);
    EXPECT_EQ(m.shotsOnTarget[0], 0);
}

// A drill goal shows a banner and starts the celebration phase but adds no event and no score. Of
// these cases, the one scored by side 0 counts as a success; the goals of side 1 end on the
// disappointed cue.
TEST_F(Goal, DrillGoals) {
    struct Case { int drill, side; const char* banner; int successes; int lastCue; };
    const Case cases[] = {
        {1, 0, "BUT !", 1, CUE_GOAL_ROAR},
        {5, 1, "BUT...", 0, CUE_OOH},   // the keeper in training was beaten
        {3, 1, "BUT !", 0, CUE_OOH},
    };
    for (const Case& c : cases) {
        setup.drill = c.drill;
        open();
        ballInGoal();
        // Slot 9 stands about 10 m from the ball and slot 7 about 40 m, on either side of the 25 m
        // limit for joining the celebration.
        place(9, {34, 10});
        place(7, {34, 40});
        m.lastTouch = 9;
        m.lastTouchTeam = 0;
        m.successes = 0;
        m.goalScored(c.side);
        EXPECT_EQ(m.bannerTitle, c.banner) << c.drill;
        EXPECT_FLOAT_EQ(m.bannerTime, 1.5f);
        EXPECT_EQ(m.successes, c.successes) << c.drill;
        EXPECT_EQ(m.phase, Match::Celebration);
        EXPECT_TRUE(m.events.empty());
        EXPECT_EQ(m.score[0] + m.score[1], 0);
        EXPECT_EQ(m.cues[0], CUE_NET);
        EXPECT_EQ(m.cues[m.cueCount - 1], c.lastCue) << c.drill;
        EXPECT_EQ(m.players[9].action == 6, c.successes == 1) << "within 25 m celebrates";
        EXPECT_EQ(m.players[7].action, 0) << "40 m away does not";
    }
}

// For the touchline and wide runs, y moves half the way to e, by 12 m at most. From y = 20 with e
// = 1.5 that is 18.5 / 2 = 9.25, giving 10.75; from y = 40 with e = 103.5 half would be 31.75, so
// the cap gives 52. The x follows the half of the pitch he is in: 2 or 66 at the touchline, 7 or
// 61 when wide.
TEST_F(Goal, WhereTheScorerRuns) {
    struct Case {
        const char* what;
        int slot;
        V2 at;
        int kind;
        int finalKind;
        V2 target;   // x < -50: not checked (a draw)
    };
    // Side 0 attacks y = 0 (e = 1.5), side 1 attacks y = 105 (e = 103.5).
    const Case cases[] = {
        {"near touchline", 9, {30, 20}, 0, 0, {2, 20 - 9.25f}},
        {"far touchline", 9, {40, 10}, 3, 3, {66, 10 - 4.25f}},
        {"at most 12 m on", 20, {50, 40}, 5, 5, {66, 52}},
        {"bench within 32 m", 9, {10, 40}, 7, 7, {-0.2f, 46.5f}},
        {"bench 40 m away", 9, {40, 46.5f}, 7, 0, {66, 46.5f - 12}},
        {"away bench", 20, {20, 70}, 7, 7, {-0.2f, 58.5f}},
        {"supporters of side 1", 9, {20, 10}, 11, 12, {7, 10 - 4.25f}},
        {"supporters of side 0", 20, {20, 90}, 11, 12, {7, 96.75f}},
        {"wide", 20, {50, 90}, 12, 12, {61, 96.75f}},
        {"behind the goal", 9, {30, 20}, 2, 2, {-100, 1.5f}},
    };
    for (const Case& c : cases) {
        open();
        place(c.slot, c.at);
        // setCelebration works on celebScorer, so the slot must be set before the call.
        m.celebScorer = c.slot;
        m.setCelebration(c.kind);
        // The kind can change on the way: a bench 40 m off falls back to kind 0, and the
        // supporters' run, 11, becomes the wide run, 12, when the attacked end belongs to the
        // other side's supporters.
        EXPECT_EQ(m.celebKind, c.finalKind) << c.what;
        if (c.target.x > -50) EXPECT_NEAR(m.celebTarget.x, c.target.x, 1e-4f) << c.what;
        else EXPECT_NEAR(m.celebTarget.x, 34, 8) << c.what;
        EXPECT_NEAR(m.celebTarget.y, c.target.y, 1e-4f) << c.what;
        EXPECT_EQ(m.players[c.slot].action, 6) << c.what;
        EXPECT_FALSE(m.celebCuePlayed);
    }
    // The supporters' end: side 0 attacking y = 105, side 1 attacking y = 0.
    open();
    // Both directions are turned together, since the sides must attack opposite ends. Each now
    // scores in front of its own supporters, so kind 11 is kept.
    m.attackDir[0] = 1;
    m.attackDir[1] = -1;
    place(9, {20, 90});
    m.celebScorer = 9;
    m.setCelebration(11);
    EXPECT_EQ(m.celebKind, 11);
    EXPECT_EQ(m.celebTarget, (V2{59, 104}));
    place(20, {20, 10});
    m.celebScorer = 20;
    m.setCelebration(11);
    EXPECT_EQ(m.celebKind, 11);
    EXPECT_FLOAT_EQ(m.celebTarget.y, 1.0f);
    EXPECT_NEAR(m.celebTarget.x, 34, 6);
    // Without a scorer only the kind is kept.
    m.celebScorer = -1;
    // A target unlike any real one shows that the call leaves it alone.
    m.celebTarget = {1, 2};
    m.setCelebration(4);
    EXPECT_EQ(m.celebKind, 4);
    EXPECT_EQ(m.celebTarget, (V2{1, 2}));
}

// A striker placed 16 m out shoots into the corner; the goal is scored,
// celebrated and replayed, and the other side kicks off.
TEST_F(Goal, ShotToKickOffScenario) {
    MPlayer& s = place(9, {34, 16});
    s.controller = 0;
    // The keeper stands at x = 39 and the shot goes to x = 31.8, so he would have to cover over 7
    // m.
    place(11, {39, 1}, {0, 1});   // caught at the far post, the keeper cannot reach the corner
    m.ballPos = {34, 15.6f};
    m.ballOwner = 9;
    m.clock = 23;
    // The direction is the aimed point minus the ball's position, not the striker's, so the ball
    // heads exactly for x = 31.8 on the goal line.
    m.kickBall(9, V2{31.8f, 0} - m.ballPos, 26, 0.8f, false, true);
    MatchScript script;
    script.maxSteps = 60 * 20;
    bool kickedOff = false;
    // The run may go on after the kick-off is taken, so the phase is watched at each step and not
    // read at the end.
    script.everyStep = [&](Match& mm, int) {
        if (mm.phase == Match::SetPiece && mm.spKind == Match::KickOff) kickedOff = true;
    };
    const MatchTranscript t = runMatch(m, script);
    EXPECT_TRUE(kickedOff) << t.text;
    EXPECT_EQ(m.spTeam, 1) << "the side that conceded kicks off";
    EXPECT_EQ(m.score[0], 1);
    // The transcript guards the order and course of the whole sequence, which the separate checks
    // above do not cover.
    expectGolden("match/expected/goal_kick_off.txt", t.text);
}
