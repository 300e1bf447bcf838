// Match statistics: touches (passes, interceptions, saves, blocks), player
// ratings and the man of the match.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "tests/match/restart_fixture.h"

namespace {

struct StatsTest : RestartTest {
    void SetUp() override {
        RestartTest::SetUp();
        m.events.clear();
        m.stats[0].clear();
        m.stats[1].clear();
        m.score[0] = m.score[1] = 0;
    }

    int squadIndex(int slot) const { return m.players[slot].squadIndex; }
    int32_t id(int slot) const { return m.squadPlayer(slot)->id; }

    // The fixed per-player jitter the rating adds.
    float jitter(int slot) const {
        uint32_t h = (static_cast<uint32_t>(m.setup.away) * 0x61u + static_cast<uint32_t>(m.setup.home) * 0x9E37u) ^
                     (static_cast<uint32_t>(id(slot)) * 0x9E3779B1u);
        h = (h ^ (h >> 15)) * 0x2C1B3C6Du;
        return (static_cast<float>((h ^ (h >> 12)) % 1000u) / 1000.0f - 0.5f) * 0.5f;
    }

    void event(MatchEventKind kind, int team, int slot, bool penalty = false, int assistSlot = -1) {
        MatchEvent e;
        e.kind = kind;
        e.team = team;
        e.playerId = id(slot);
        e.penalty = penalty;
        if (assistSlot >= 0) e.assistId = id(assistSlot);
        m.events.push_back(e);
    }

    float rating(int slot) const { return m.playerRating(m.players[slot].team, squadIndex(slot)); }
};

}  // namespace

TEST_F(StatsTest, KeeperCleanSheetWithThreeSaves) {
    m.score[0] = 1;
    PStat& s = m.ps(0);
    s.saves = 3;
    ASSERT_TRUE(s.isKeeper);
    EXPECT_NEAR(rating(0) - jitter(0), 8.25f, 1e-4);
    // A goal conceded: no clean sheet, 0.25 off, and a draw.
    m.score[1] = 1;
    EXPECT_NEAR(rating(0) - jitter(0), 6 + 1.05f - 0.25f, 1e-4);
}

TEST_F(StatsTest, GoalsPenaltyBookingAssistAndOwnGoal) {
    event(MatchEventKind::Goal, 0, 9);
    event(MatchEventKind::Goal, 0, 9, true, 10);
    event(MatchEventKind::Yellow, 0, 9);
    m.score[0] = 2;
    m.score[1] = 2;   // a draw: no result bonus
    EXPECT_NEAR(rating(9) - jitter(9), 6 + 1.1f + 0.8f - 0.3f, 1e-4);
    EXPECT_NEAR(rating(10) - jitter(10), 6 + 0.7f, 1e-4);
    // An own goal costs 0.9 whichever side it is credited to.
    event(MatchEventKind::OwnGoal, 1, 10);
    EXPECT_NEAR(rating(10) - jitter(10), 6 + 0.7f - 0.9f, 1e-4);
    event(MatchEventKind::OwnGoal, 0, 10);
    EXPECT_NEAR(rating(10) - jitter(10), 6 + 0.7f - 1.8f, 1e-4);
    event(MatchEventKind::Red, 0, 8);
    EXPECT_NEAR(rating(8) - jitter(8), 6 - 1.6f, 1e-4);
}

TEST_F(StatsTest, RatingsStayInRangeAndRepeat) {
    for (int k = 0; k < 12; ++k) event(MatchEventKind::Goal, 0, 9);
    for (int k = 0; k < 6; ++k) event(MatchEventKind::Red, 0, 3);
    m.score[0] = 12;
    EXPECT_EQ(rating(9), 10.0f);
    EXPECT_EQ(rating(3), 3.0f);
    EXPECT_EQ(rating(5), rating(5));
    EXPECT_EQ(m.playerRating(0, -1), m.playerRating(0, -1));
    EXPECT_GE(m.playerRating(1, 999), 3.0f);
}

TEST_F(StatsTest, TouchesCountPassesInterceptionsSavesAndBlocks) {
    // A pass received by a team-mate, then one intercepted.
    m.pendingPass = 6;
    m.statsTouch(9);
    EXPECT_EQ(m.passesDone[0], 1);
    EXPECT_EQ(m.stats[0][squadIndex(6)].passesDone, 1);
    EXPECT_EQ(m.stats[0][squadIndex(9)].touches, 1);
    EXPECT_EQ(m.pendingPass, -1);
    m.pendingPass = 6;
    m.statsTouch(14);
    EXPECT_EQ(m.stats[1][squadIndex(14)].interceptions, 1);

    struct Case { int toucher; V2 ballVel; float ballVz; int saves; int blocks; int onTarget; };
    const Case cases[] = {
        {10, {0, 20}, 0, 0, 0, 0},    // a team-mate's deflection: no save, no block
        {11, {0, 20}, 0, 1, 0, 1},    // the keeper, shot heading under the bar
        {11, {8, 20}, 0, 0, 0, 0},    // the keeper, shot going wide
        {11, {0, 20}, 8, 0, 0, 0},    // the keeper, shot going over
        {14, {0, 20}, 0, 0, 1, 0},    // an outfield opponent
    };
    for (const Case& c : cases) {
        m.saves[1] = m.blocks[1] = m.shotsOnTarget[0] = 0;
        m.stats[1].clear();
        m.ballPos = {34, 80};
        m.ballZ = 0.5f;
        m.ballVel = c.ballVel;
        m.ballVz = c.ballVz;
        m.pendingShot = 9;
        m.statsTouch(c.toucher);
        EXPECT_EQ(m.pendingShot, -1) << c.toucher;
        EXPECT_EQ(m.saves[1], c.saves) << c.toucher;
        EXPECT_EQ(m.blocks[1], c.blocks) << c.toucher;
        EXPECT_EQ(m.shotsOnTarget[0], c.onTarget) << c.toucher;
        const PStat& s = m.stats[1][squadIndex(c.toucher)];
        EXPECT_EQ(s.saves, c.saves);
        EXPECT_EQ(s.blocks, c.blocks);
    }
    // The shooter's own touch keeps the shot pending; nothing counts in a shoot-out.
    m.pendingShot = 9;
    m.statsTouch(9);
    EXPECT_EQ(m.pendingShot, 9);
    m.shootout = true;
    m.statsTouch(14);
    EXPECT_EQ(m.pendingShot, 9);
}

// Scripted sequences from a shot of side 0 (slot 9) at the goal of side 1
// (keeper 11), through the touches the match tracks, to a goal or the ball
// out: what they count. A goal from a shot an opponent touched is a shot on
// target, and that touch is neither a save nor a block; a save or a block
// stands once the shooter's side has the ball again or the ball goes out.
TEST_F(StatsTest, ShotsSavesAndBlocksAddUp) {
    enum Step { SHOT, KEEPER_ON_TARGET, KEEPER_WIDE, BLOCK, MATE, GOAL, OUT };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        int onTarget, saves, blocks, goals;
        int goalsFromShots;
    };
    const Case cases[] = {
        {"straight in", {SHOT, GOAL}, 1, 0, 0, 1, 1},
        {"saved and out", {SHOT, KEEPER_ON_TARGET, OUT}, 1, 1, 0, 0, 0},
        {"blocked and out", {SHOT, BLOCK, OUT}, 0, 0, 1, 0, 0},
        {"deflected in", {SHOT, BLOCK, GOAL}, 1, 0, 0, 1, 1},
        {"through the keeper's hands", {SHOT, KEEPER_ON_TARGET, GOAL}, 1, 0, 0, 1, 1},
        {"a wide shot the keeper turns in", {SHOT, KEEPER_WIDE, GOAL}, 1, 0, 0, 1, 1},
        {"blocked, then the keeper's touch, in", {SHOT, BLOCK, KEEPER_ON_TARGET, GOAL}, 1, 0, 0, 1, 1},
        {"saved, then a team-mate turns it in", {SHOT, KEEPER_ON_TARGET, MATE, GOAL}, 1, 1, 0, 1, 0},
        {"blocked, then a team-mate turns it in", {SHOT, BLOCK, MATE, GOAL}, 0, 0, 1, 1, 0},
        {"saved, then a shot turned in", {SHOT, KEEPER_ON_TARGET, SHOT, BLOCK, GOAL}, 2, 1, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SetUp();
        m.phase = Match::Play;
        for (Step step : c.steps) {
            switch (step) {
                case SHOT:
                    m.ballOwner = -1;
                    m.ballPos = {34, 88};
                    m.ballZ = 0;
                    m.kickBall(9, {0, 1}, 25, 0.5f, false, true, KickAim::Shot);
                    m.trackTouch();
                    break;
                case KEEPER_ON_TARGET:
                case KEEPER_WIDE:
                case BLOCK:
                case MATE:
                    m.ballPos = {34, 96};
                    m.ballZ = 0.5f;
                    m.ballVel = step == KEEPER_WIDE ? V2{8, 20} : V2{0, 20};
                    m.ballVz = 0;
                    m.lastTouch = step == BLOCK ? 14 : step == MATE ? 10 : 11;
                    m.lastTouchTeam = m.players[m.lastTouch].team;
                    m.trackTouch();   // as the next step of the match starts
                    break;
                case GOAL:
                    m.ballPos = {34, 105.3f};
                    m.ballZ = 0.5f;
                    m.checkOut();
                    break;
                case OUT:
                    m.ballPos = {50, 105.3f};
                    m.ballZ = 0.5f;
                    m.checkOut();
                    break;
            }
        }
        EXPECT_EQ(m.shots[0], std::count(c.steps.begin(), c.steps.end(), SHOT)) << c.what;
        EXPECT_EQ(m.shotsOnTarget[0], c.onTarget) << c.what;
        EXPECT_EQ(m.saves[1], c.saves) << c.what;
        EXPECT_EQ(m.blocks[1], c.blocks) << c.what;
        EXPECT_EQ(m.score[0], c.goals) << c.what;
        EXPECT_EQ(m.stats[1][squadIndex(11)].saves, c.saves) << c.what;
        EXPECT_EQ(m.stats[1][squadIndex(14)].blocks, c.blocks) << c.what;
        // What a side's shots on target hold: the other side's saves and its goals from shots.
        EXPECT_GE(m.shotsOnTarget[0], m.saves[1] + c.goalsFromShots) << c.what;
    }
}

TEST_F(StatsTest, ManOfTheMatch) {
    event(MatchEventKind::Goal, 1, 20);
    event(MatchEventKind::Goal, 1, 20);
    m.score[1] = 2;
    int side = -5;
    EXPECT_EQ(m.manOfMatch(side), squadIndex(20));
    EXPECT_EQ(side, 1);
    // Nobody who played: none.
    for (MPlayer& p : m.players) p.onPitch = p.sentOff = false;
    m.events.clear();
    EXPECT_EQ(m.manOfMatch(side), -1);
    EXPECT_EQ(side, -1);
}

TEST_F(StatsTest, PlayerTag) {
    EXPECT_EQ(m.playerTag(9), m.playerName(9) + " (Alpha)");
    EXPECT_EQ(m.playerTag(-1), "?");
    EXPECT_EQ(m.playerTag(22), "?");
}

// Possession: every step of open play belongs to the side last in control, a
// pass in flight and a loose ball included; a restart counts for nobody.
TEST_F(StatsTest, PossessionFollowsTheSideLastInControl) {
    enum Action { Own, Pass, Loose, Restart };
    struct Segment {
        Action action;
        int slot;   // the player (Own, Pass) or a slot of the side taking the restart
        int steps;
    };
    struct Case {
        const char* what;
        std::vector<Segment> script;
        int homeShare;   // percent
    } cases[] = {
        {"a passing side against a dribbling one: the passes in flight count",
         {{Own, 6, 2}, {Pass, 6, 40}, {Own, 14, 18}}, 70},
        {"a loose ball after a touch stays with the side that touched it",
         {{Own, 6, 30}, {Loose, 6, 30}, {Own, 14, 60}}, 50},
        {"a restart counts for nobody", {{Own, 6, 30}, {Restart, 14, 200}, {Own, 14, 30}}, 50},
        {"a long spell, then a short one", {{Own, 9, 90}, {Pass, 9, 30}, {Own, 19, 40}}, 75},
    };
    const float dt = 1.0f / 60;
    for (const Case& c : cases) {
        m.possessionTime[0] = m.possessionTime[1] = 0;
        m.possessionTeam = -1;
        for (const Segment& s : c.script) {
            m.phase = Match::Play;
            m.phaseTime = 0;
            switch (s.action) {
                case Own: m.takePossession(s.slot); break;
                case Pass:
                    m.takePossession(s.slot);
                    m.kickBall(s.slot, V2{0, 1}, 18, 0, false, true);
                    break;
                case Loose: m.ballOwner = -1; break;
                case Restart: m.beginSetPiece(Match::ThrowIn, m.players[s.slot].team, V2{0, 50}); break;
            }
            for (int k = 0; k < s.steps; ++k) m.countPossession(dt);
        }
        const float held = m.possessionTime[0] + m.possessionTime[1];
        ASSERT_GT(held, 0) << c.what;
        EXPECT_EQ(static_cast<int>(std::lround(100 * m.possessionTime[0] / held)), c.homeShare) << c.what;
    }
}

// Two clubs of one town with one code: the scoreboard and the tags of the
// side drawn second carry a code of its own; the stored code is left alone.
TEST_F(StatsTest, TwoSidesWithOneCodeAreToldApart) {
    g_world.teams[home].shortName = g_world.teams[away].shortName = "PAR";
    g_world.teams[home].name = "Paris 12";
    g_world.teams[away].name = "Paris 16";
    EXPECT_EQ(m.sideCode(0), "PAR");
    EXPECT_EQ(m.sideCode(1), "P16");
    EXPECT_EQ(m.playerTag(14), m.playerName(14) + " (P16)");
    EXPECT_EQ(m.playerTag(9), m.playerName(9) + " (PAR)");
    EXPECT_EQ(g_world.teams[away].shortName, "PAR");
}
