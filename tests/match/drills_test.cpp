// Training drills: ten attempts of each of the seven drills from a training
// set-up (the same team on both sides), where each attempt starts, when it
// is over, what counts as a success, and the scoreboard.
#include <gtest/gtest.h>

#include <cmath>

#include "match/match_internal.h"
#include "tests/match/match_support.h"

namespace {

// Plays drills with one club on both sides, either letting update() run from attempt to attempt or
// placing the match at a chosen moment and stepping it from there. A test calls start() first,
// because inPlay() only overwrites the phase, the clocks, the ball and the banner title and leaves
// the players as the drill set them. Side 0 is the side being trained: score[0] follows its
// successes and score[1] its misses. The tests read the score after the attempt number has moved
// on, since a result reaches the board with the next attempt.
struct Drills : ::testing::Test {
    MatchWorld world;
    int club = world.addClub("Alpha Football Club", "Alpha", 18);
    Match m;

    // The training centre's set-up: the same team on both sides; watched, so
    // the computer takes every kick.
    void start(int drill, uint64_t seed = 4) {
        MatchSetup s = watchedSetup(club, club);
        s.drill = drill;
        // A failed ASSERT returns from this helper only, so the calling test goes on with the
        // match as it stands.
        ASSERT_TRUE(initSeeded(m, s, seed));
    }
    // Open play in the current attempt, `seconds` into it, the ball free.
    void inPlay(float seconds, V2 ball, V2 velocity) {
        m.phase = Match::Play;
        // Both clocks get the same value, so a case is timed alike whichever of the two a rule
        // reads.
        m.phaseTime = seconds;
        m.attemptTime = seconds;
        m.ballPos = ball;
        m.ballVel = velocity;
        m.ballZ = 0;
        // -1 means nobody holds the ball; a test that needs a holder sets ballOwner after this
        // call.
        m.ballOwner = -1;
        // Cleared so that a title found later was written by the steps under test and not left
        // from the attempt's start.
        m.bannerTitle.clear();
    }
    // The condition is tested before each step, so one that already holds costs no step. The cap,
    // about 67 s at 60 steps a second, turns a stuck drill into a failure instead of an endless
    // loop.
    void stepUntil(const std::function<bool()>& done, int maxSteps = 4000) {
        for (int i = 0; i < maxSteps && !done(); ++i) m.update(STEP);
        ASSERT_TRUE(done());
    }
};

}  // namespace

TEST_F(Drills, TenAttemptsOfEachDrill) {
    const char* const TITLES[] = {"PENALTY", "COUP FRANC", "CORNER", "ATTAQUE", "ARRÊTEZ LE PENALTY",
                                  "FACE-À-FACE", "FRAPPE DE LOIN"};
    for (int drill = 1; drill <= 7; ++drill) {
        start(drill);
        EXPECT_EQ(m.attempt, 1);
        EXPECT_FALSE(m.ceremony);
        EXPECT_EQ(m.attackDir[0], -1) << "side 0 attacks the goal at y = 0";
        // Starting from 0 makes the first attempt count as new, so its start is checked before any
        // step is played.
        int attempt = 0, steps = 0;
        // The loop ends when the counter passes 10, or after 400 s of play if a drill never gets
        // there.
        while (m.attempt <= 10 && steps++ < 60 * 400) {
            if (m.attempt != attempt) {   // a new attempt: where and how it starts
                attempt = m.attempt;
                const std::string what = std::string(TITLES[drill - 1]) + " attempt " + std::to_string(attempt);
                EXPECT_EQ(m.bannerTitle, TITLES[drill - 1]) << what;
                EXPECT_EQ(m.bannerSub, "Essai " + std::to_string(attempt)) << what;
                // When attempt n starts, n - 1 results are on the board: attempt 4 opens with
                // three.
                EXPECT_EQ(m.score[0] + m.score[1], attempt - 1) << what;
                EXPECT_EQ(m.score[0], m.successes) << what;
                // Set pieces are measured at their spot; the drills that begin in open play have
                // none, so the ball's own place is used.
                const V2 at = m.phase == Match::SetPiece ? m.spSpot : m.ballPos;
                switch (drill) {
                    case 1: EXPECT_EQ(at, (V2{34, 11})) << what; break;
                    case 2: {
                        EXPECT_EQ(m.spKind, Match::FreeKick) << what;
                        const float d = distance(at, {34, 0});
                        EXPECT_GE(d, 18 - 1e-3f) << what;
                        EXPECT_LE(d, 30 + 1e-3f) << what;
                        // atan2(x, y) gives the angle away from the line straight out of the goal,
                        // at most 0.7 rad to either side. A ball at (44, 20) gives atan2(10, 20) =
                        // 0.46 and passes. The small margins absorb float rounding.
                        EXPECT_LE(std::fabs(std::atan2(at.x - 34, at.y)), 0.7f + 1e-4f) << what;
                        break;
                    }
                    case 3:
                        EXPECT_EQ(m.spKind, Match::Corner) << what;
                        EXPECT_TRUE(std::fabs(at.x - 0.3f) < 1e-4f || std::fabs(at.x - 67.7f) < 1e-4f) << what;
                        EXPECT_EQ(at.y, 0.3f) << what;
                        break;
                    case 4:
                        EXPECT_EQ(m.spKind, Match::OffsideFreeKick) << what;
                        EXPECT_TRUE(at.x >= 22 && at.x <= 46 && at.y >= 36 && at.y <= 48) << what;
                        break;
                    case 5:
                        EXPECT_EQ(m.spKind, Match::Penalty) << what;
                        EXPECT_EQ(m.spTeam, 1) << what;
                        // Side 1 shoots here, 11 m from the goal at y = 105, the mirror of the
                        // spot in drill 1.
                        EXPECT_EQ(at, (V2{34, 94})) << what;
                        break;
                    // Drills 6 and 7 start in open play with two players: slot 9 on the ball and
                    // the opposing keeper, slot 11, 1 m off his line.
                    default: {
                        EXPECT_EQ(m.phase, Match::Play) << what;
                        EXPECT_EQ(m.ballOwner, 9) << what;
                        EXPECT_EQ(m.teamPlayersCount(0) + m.teamPlayersCount(1), 2) << what;
                        EXPECT_EQ(m.players[11].pos, (V2{34, 1})) << what;
                        const float lo = drill == 6 ? 24 : 22, hi = drill == 6 ? 28 : 30;
                        EXPECT_TRUE(at.x >= 22 && at.x <= 46 && at.y >= lo && at.y <= hi) << what;
                        break;
                    }
                }
            }
            m.update(STEP);
            m.cueCount = m.rumbleCount = 0;
        }
        EXPECT_EQ(m.attempt, 11) << TITLES[drill - 1] << ": ten attempts played";
        EXPECT_EQ(m.score[0] + m.score[1], 10);
        EXPECT_EQ(m.clock, 0.0f) << "no clock in training";
        EXPECT_FALSE(m.over);
    }
}

TEST_F(Drills, WhenAnAttemptIsOver) {
    struct Case {
        const char* what;
        int drill;
        float seconds;     // of open play before the step
        float speed;       // of the free ball
        int owner;         // slot holding the ball, -1 none
        float ownerY;      // where the owner stands
        bool over;
    };
    // Most rows come in pairs around a limit. A step lasts about 0.017 s, so 24.99 s plus one step
    // passes 25 s while 24.9 s stays at 24.92. Slots 0 to 10 are side 0 and 11 to 21 side 1, with
    // the keepers in 0 and 11. The two long shot rows with an owner differ only in where he
    // stands, so his distance decides and not the ball's.
    const Case cases[] = {
        {"a parried penalty rolling on", 1, 1.5f, 0.7f, -1, 0, false},
        {"a parried penalty dead within the first second", 1, 0.95f, 0.3f, -1, 0, false},
        {"a parried penalty dead after a second", 1, 1.0f, 0.3f, -1, 0, true},
        {"a dead ball in a free kick drill plays on", 2, 1.5f, 0.3f, -1, 0, false},
        {"the keeper holds at once", 1, 0.2f, 0, 11, 1, false},
        {"the keeper holds after 0.3 s", 1, 0.35f, 0, 11, 1, true},
        {"a team-mate holds it", 4, 3.0f, 0, 7, 40, false},
        {"a defender holds it", 4, 3.0f, 0, 15, 40, true},
        {"the attack runs out of time", 4, 24.99f, 3, -1, 0, true},
        {"the attack still has time", 4, 24.9f, 3, -1, 0, false},
        {"one on one out of time", 6, 9.0f, 3, 9, 20, true},
        {"a long shot dribbled too close", 7, 2.0f, 0, 9, 17.0f, true},
        {"a long shot still far enough", 7, 2.0f, 0, 9, 19.0f, false},
        {"a long shot struck close in", 7, 2.0f, 8, -1, 0, false},
        {"a penalty saved and held", 5, 0.4f, 0, 0, 104, true},
        {"a penalty kicker holds it again", 5, 0.4f, 0, 20, 95, false},
        {"a penalty saved and dead", 5, 1.2f, 0.2f, -1, 0, true},
    };
    for (const Case& c : cases) {
        start(c.drill);
        inPlay(c.seconds, {34, 8}, {c.speed, 0});
        if (c.owner >= 0) {
            // The owner may have been left out by the drill, so he is put on the pitch before he
            // gets the ball.
            m.players[c.owner].onPitch = true;
            m.players[c.owner].pos = {34, c.ownerY};
            m.ballOwner = c.owner;
        }
        const int before = m.successes;
        // The result is false in every row, ended or not; the end of an attempt shows in the
        // phase.
        EXPECT_FALSE(m.trainingUpdate(STEP)) << c.what;
        EXPECT_EQ(m.phase == Match::Stoppage, c.over) << c.what;
        if (!c.over) continue;
        EXPECT_EQ(m.restartKind, -2) << c.what;
        // 0.8 s is 48 steps, so the 60 steps allowed below are enough to reach attempt 2.
        EXPECT_FLOAT_EQ(m.phaseTime, 0.8f) << c.what;
        EXPECT_EQ(m.bannerTitle, c.drill == 5 ? "ARRÊT !" : "RATÉ") << c.what;
        // The comparison adds 1 in drill 5 only, where side 0 defends and an attempt without a
        // goal is a success.
        EXPECT_EQ(m.successes, before + (c.drill == 5)) << c.what;
        EXPECT_EQ(m.cues[m.cueCount - 1], CUE_WHISTLE) << c.what;
        // The next attempt 0.8 s later, with the miss (or save) on the board.
        for (int i = 0; i < 60 && m.attempt == 1; ++i) m.update(STEP);
        EXPECT_EQ(m.attempt, 2) << c.what;
        EXPECT_EQ(m.score[0], c.drill == 5 ? 1 : 0) << c.what;
        EXPECT_EQ(m.score[1], c.drill == 5 ? 0 : 1) << c.what;
    }
}

TEST_F(Drills, SavingPenaltiesCountsSavesAndMissesAsSuccesses) {
    // Wide: the ball goes out for a goal kick, and the keeper kept it out.
    start(5);
    inPlay(0.5f, {45, 105.5f}, {0, 20});
    // The last touch goes to an attacker of side 1; a defender's touch behind his own line would
    // mean a corner instead of a goal kick.
    m.lastTouch = 20;
    m.lastTouchTeam = 1;
    m.update(STEP);
    m.update(STEP);
    EXPECT_EQ(m.successes, 1);
    EXPECT_EQ(m.bannerTitle, "ARRÊT !");
    stepUntil([&] { return m.attempt == 2; });
    EXPECT_EQ(m.score[0], 1);
    EXPECT_EQ(m.score[1], 0);
    // A goal is a miss.
    inPlay(0.5f, {34, 104}, {0, 10});
    // The goal is reported directly, so the result doesn't depend on the ball's flight.
    m.goalScored(1);
    EXPECT_EQ(m.bannerTitle, "BUT...");
    EXPECT_EQ(m.successes, 1);
    stepUntil([&] { return m.attempt == 3; });
    EXPECT_EQ(m.score[0], 1);
    EXPECT_EQ(m.score[1], 1);
}

TEST_F(Drills, ScoreboardCountsGoalsAgainstMisses) {
    start(1);
    inPlay(0.5f, {34, 1}, {0, -10});
    m.goalScored(0);   // attempt 1: a goal
    EXPECT_EQ(m.bannerTitle, "BUT !");
    stepUntil([&] { return m.attempt == 2; });
    for (const int next : {3, 4}) {   // attempts 2 and 3: saved and held
        inPlay(0.5f, {34, 2}, {});
        // Set after inPlay(), which frees the ball. The 0.5 s already played is past the 0.3 s the
        // keeper must hold it.
        m.ballOwner = 11;
        stepUntil([&] { return m.attempt == next; });
    }
    EXPECT_EQ(m.score[0], 1);
    EXPECT_EQ(m.score[1], 2);
    // One more step inside attempt 4 shows that the board stays put while an attempt is running.
    m.update(STEP);
    EXPECT_EQ(m.score[0], 1) << "1 - 2 during the fourth attempt";
    EXPECT_EQ(m.score[1], 2);
}
