// A ball that goes into a goal straight from a restart, touched by nobody but
// its taker, played through the match step: a goal, a corner or a goal kick
// by the laws of the game; once anybody else has touched it, a goal.
#include "tests/match/restart_fixture.h"

namespace {

using RestartGoal = RestartTest;

// What follows the ball crossing the line: a goal for a side, or a restart.
struct Outcome {
    int goalFor = -1;          // side credited with a goal, -1 none
    int restartKind = -1;      // with no goal
    int restartTeam = -1;
};

constexpr Outcome goalFor(int side) { return {side, -1, -1}; }
constexpr Outcome restart(int kind, int side) { return {-1, kind, side}; }

// Side 0 takes the restart, then (when `touched`) a team-mate touches the ball,
// which then crosses the line under the bar into the goal side 0 attacks
// (y = 105) or into its own (y = 0). Everybody else stands far away.
Outcome crossFromRestart(Match& m, int kind, bool ownGoal, bool touched) {
    m.beginSetPiece(kind, 0, CENTRE_SPOT);
    for (int i = 0; i < NUM_SLOTS; ++i) {
        m.players[i].pos = m.players[i].target = {6.0f + 2.5f * (i % 11), i < 11 ? 48.0f : 57.0f};
        m.players[i].vel = {};
    }
    m.phase = Match::Play;
    m.phaseTime = 0;
    m.lastTouch = m.spTaker;
    m.lastTouchTeam = 0;
    if (touched) m.lastTouch = m.spTaker == 5 ? 6 : 5;
    const float line = ownGoal ? 0.0f : PITCH_LENGTH;
    const float toward = ownGoal ? -1.0f : 1.0f;
    m.ballPos = {34, line - 0.4f * toward};
    m.ballZ = 0.5f;
    m.ballVel = {0, 24 * toward};
    m.ballVz = 0;
    for (int step = 0; step < 30 && m.phase == Match::Play; ++step) m.update(STEP);
    if (m.score[0] + m.score[1] > 0) return goalFor(m.score[0] > 0 ? 0 : 1);
    if (m.phase != Match::Stoppage) return {};
    return restart(m.restartKind, m.restartTeam);
}

}  // namespace

TEST_F(RestartGoal, StraightFromARestartByTheLawsTouchedByAnotherAGoal) {
    struct Case {
        const char* what;
        int kind;
        Outcome intoTheirs, intoOwn;     // straight from the restart
    };
    const Case cases[] = {
        {"kick-off", Match::KickOff, goalFor(0), restart(Match::Corner, 1)},
        {"throw-in", Match::ThrowIn, restart(Match::GoalKick, 1), restart(Match::Corner, 1)},
        {"corner", Match::Corner, goalFor(0), restart(Match::Corner, 1)},
        {"goal kick", Match::GoalKick, goalFor(0), restart(Match::Corner, 1)},
        {"direct free kick", Match::FreeKick, goalFor(0), restart(Match::Corner, 1)},
        {"indirect free kick", Match::OffsideFreeKick, restart(Match::GoalKick, 1), restart(Match::Corner, 1)},
        {"penalty", Match::Penalty, goalFor(0), goalFor(1)},
    };
    for (const Case& c : cases)
        for (bool ownGoal : {false, true})
            for (bool touched : {false, true}) {
                start(watchedSetup(home, away));
                const Outcome want = touched ? goalFor(ownGoal ? 1 : 0) : ownGoal ? c.intoOwn : c.intoTheirs;
                const Outcome got = crossFromRestart(m, c.kind, ownGoal, touched);
                const std::string what = std::string(c.what) + (ownGoal ? " into its own goal" : " into theirs") +
                                         (touched ? ", touched by a team-mate" : ", straight");
                EXPECT_EQ(got.goalFor, want.goalFor) << what;
                EXPECT_EQ(got.restartKind, want.restartKind) << what;
                EXPECT_EQ(got.restartTeam, want.restartTeam) << what;
                if (want.goalFor >= 0 && got.goalFor == want.goalFor) {
                    ASSERT_FALSE(m.events.empty()) << what;
                    const bool ownGoalEvent = m.events.back().kind == MatchEventKind::OwnGoal;
                    EXPECT_EQ(ownGoalEvent, ownGoal) << what;
                }
            }
}
