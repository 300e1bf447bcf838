// The pre-match ceremony and the coin toss: the order of the stages by
// set-up, the anthem requests to the match screen, the skip and cut keys, who
// decides on the toss board, the toss navigation, the silent human side, the
// results of a computer winner, the ends, the kick-off line and the mini toss.
#include <gtest/gtest.h>

#include <functional>

#include "club/referees.h"
#include "match/match_internal.h"
#include "tests/match/match_support.h"

namespace {

// What the ceremony did, step by step, as the match screen saw it.
struct CeremonyLog {
    std::vector<int> stages;             // each stage once, in order
    std::vector<int> requests;           // anthem requests: 0/1 a side's anthem, -2 stop
    std::vector<std::string> anthemSubs; // banner subs shown under "HYMNE NATIONAL"
    // Runs parallel to stages: entry i is the length of stages[i]. A stage still running when the
    // steps run out has no entry.
    std::vector<float> stageSeconds;     // seconds spent in each stage
    float cameraXAtAnthemEnd[2] = {0, 0};   // camera x in the last step of stages 10 and 11
    int steps = 0;
};

// The match screen's side of the anthem protocol: an anthem of `length`
// seconds titled `title`, or (length <= 0) a screen without sound that never
// answers a request.
struct AnthemScreen {
    float length = 0;
    std::string title;

    void answer(Match& m) const {
        // A silent screen leaves the request standing, so the ceremony has to go on without an
        // answer.
        if (length <= 0 || m.anthemRequest == -1) return;
        if (m.anthemRequest >= 0) {
            // Half a second of margin, then held between 8 and 90 s: a 14 s anthem gives 14.5.
            m.anthemLength = std::clamp(length + 0.5f, 8.0f, 90.0f);
            m.anthemTitle = title;
        }
        // Going back to -1 is the acknowledgement. A stop request needs nothing more, so it leaves
        // length and title alone.
        m.anthemRequest = -1;
    }
};

// Steps the ceremony until the kick-off (or maxSteps); `before` sets the
// controls of a step.
CeremonyLog runCeremony(Match& m, const AnthemScreen& screen = {},
                        const std::function<void(Match&, int)>& before = {}, int maxSteps = 20000) {
    CeremonyLog log;
    // The last request seen, so that one left standing over many steps is logged only once.
    int request = -1;
    for (int step = 0; step < maxSteps && m.ceremony; ++step) {
        // Every controller is released first, which makes a key set by the hook last a single
        // step.
        for (Controls& c : m.input) c = Controls();
        if (before) before(m, step);
        // Stage, clock and camera are read before the update, because the update may already move
        // on to the next stage and restart its clock.
        const int stage = m.ceremonyState;
        const float stageTime = m.ceremonyTime;
        if (log.stages.empty() || log.stages.back() != stage) log.stages.push_back(stage);
        const V2 camera = m.camera;
        m.update(STEP);
        // The stage's full length is its clock before the last step plus that step. The end of the
        // ceremony closes the last stage, which has no successor.
        if (m.ceremonyState != stage || !m.ceremony) log.stageSeconds.push_back(stageTime + STEP);
        if (stage == 10 || stage == 11) log.cameraXAtAnthemEnd[stage - 10] = camera.x;
        if (m.anthemRequest != request && m.anthemRequest != -1) log.requests.push_back(m.anthemRequest);
        request = m.anthemRequest;
        if (m.bannerTitle == "HYMNE NATIONAL" &&
            (log.anthemSubs.empty() || log.anthemSubs.back() != m.bannerSub))
            log.anthemSubs.push_back(m.bannerSub);
        screen.answer(m);
        // The screen has acknowledged the request, so the same number appearing again would be a
        // new one and must be logged.
        if (screen.length > 0) request = -1;
        // Nothing else empties the queues here, and a run can last thousands of steps.
        m.cueCount = m.rumbleCount = 0;
        log.steps = step + 1;
    }
    return log;
}

// The world must be declared before the two clubs: members are initialised in that order, and both
// clubs are added to it.
struct Ceremony : ::testing::Test {
    MatchWorld world;
    int home = world.addClub("Alpha Football Club", "Alpha", 18);
    int away = world.addClub("Beta Sporting", "Beta", 18);

    Match start(const MatchSetup& s, uint64_t seed = 5) {
        Match m;
        EXPECT_TRUE(initSeeded(m, s, seed));
        return m;
    }
    // Steps with no key pressed until `done` holds (at most 60 s).
    static void stepUntil(Match& m, const std::function<bool(const Match&)>& done) {
        for (int i = 0; i < 3600 && !done(m); ++i) {
            for (Controls& c : m.input) c = Controls();
            m.update(STEP);
            m.cueCount = 0;
        }
        ASSERT_TRUE(done(m));
    }
    // Plays one step with a single controller active. The key stays set in the input until the
    // next helper clears it, so a test calling update itself must allow for that.
    static void press(Match& m, int controller, void (*set)(Controls&)) {
        for (Controls& c : m.input) c = Controls();
        set(m.input[controller]);
        m.update(STEP);
    }
};

void confirmKey(Controls& c) { c.passPressed = true; }
void pauseKey(Controls& c) { c.pausePressed = true; }
void stickRight(Controls& c) { c.x = 1; }

}  // namespace

// Each set-up runs with a screen that answers and with a silent one, and the stages and requests
// must be the same in both. The away anthem comes first, one shared anthem replaces both and drops
// stage 11, and neither a head of state nor an anthem code adds anything unless anthems are on.
TEST_F(Ceremony, StagesBySetUp) {
    struct Case {
        const char* what;
        bool anthems, cupMatch, headOfState;
        const char* code;
        std::vector<int> stages;
        std::vector<int> requests;
    };
    const Case cases[] = {
        {"nothing", false, false, false, "", {-1, 1, 2, 3, 4, 5}, {}},
        {"cup photo", false, true, false, "", {-1, 0, 1, 2, 3, 4, 5}, {}},
        {"head of state alone", false, false, true, "", {-1, 1, 2, 3, 4, 5}, {}},
        {"code without anthems", false, false, false, "FRA", {-1, 1, 2, 3, 4, 5}, {}},
        {"two anthems", true, false, false, "", {-1, 10, 11, 1, 2, 3, 4, 5}, {1, 0, -2}},
        {"one shared anthem", true, false, false, "FRA", {-1, 10, 1, 2, 3, 4, 5}, {0, -2}},
        {"anthems, head of state", true, false, true, "", {-1, 10, 11, 12, 1, 2, 3, 4, 5}, {1, 0, -2}},
        {"everything", true, true, true, "FRA", {-1, 10, 12, 0, 1, 2, 3, 4, 5}, {0, -2}},
    };
    for (const Case& c : cases) {
        for (const bool answered : {false, true}) {
            MatchSetup s = watchedSetup(home, away);
            s.anthems = c.anthems;
            s.cupMatch = c.cupMatch;
            s.headOfState = c.headOfState;
            s.anthemCode = c.code;
            Match m = start(s);
            const CeremonyLog log = runCeremony(m, answered ? AnthemScreen{14.0f, "Hymne"} : AnthemScreen{});
            EXPECT_FALSE(m.ceremony) << c.what;
            EXPECT_EQ(log.stages, c.stages) << c.what;
            EXPECT_EQ(log.requests, c.requests) << c.what << (answered ? " answered" : " unanswered");
            EXPECT_LE(log.stageSeconds[0], 16.0f + STEP) << c.what << ": the walk-out times out";
            for (size_t i = 0; i < log.stages.size(); ++i) {
                // Only the anthem stages depend on the screen's answer, so the other lengths are
                // not compared.
                if (log.stages[i] != 10 && log.stages[i] != 11) continue;
                // An unanswered request lasts the 10.5 s default; an answered one the anthem + 0.5 s.
                EXPECT_NEAR(log.stageSeconds[i], answered ? 14.5f : 10.5f, 2 * STEP) << c.what;
            }
            EXPECT_EQ(m.phase, Match::SetPiece) << c.what;
            EXPECT_EQ(m.spKind, Match::KickOff) << c.what;
            EXPECT_FALSE(m.presidentVisible) << c.what;
        }
    }
}

TEST_F(Ceremony, AnthemBannersAndCamera) {
    MatchSetup s = watchedSetup(home, away);
    s.anthems = true;
    Match two = start(s);
    CeremonyLog log = runCeremony(two, AnthemScreen{12.0f, "Hymne test"});
    // The away side comes first. Each sub starts as the club's name and gains the title once the
    // screen has answered.
    const std::vector<std::string> subs = {"Beta Sporting", "Beta Sporting - Hymne test", "Alpha Football Club",
                                           "Alpha Football Club - Hymne test"};
    EXPECT_EQ(log.anthemSubs, subs);
    // The camera travels along the line while the anthem plays, so by the last step it must be
    // near the far end without passing it.
    EXPECT_GT(log.cameraXAtAnthemEnd[0], 50.0f);   // along the away line (35.8 .. 57.8)
    EXPECT_LE(log.cameraXAtAnthemEnd[0], 57.81f);
    EXPECT_GT(log.cameraXAtAnthemEnd[1], 25.0f);   // then along the home line (10.2 .. 32.2)
    EXPECT_LE(log.cameraXAtAnthemEnd[1], 32.21f);

    s.anthemCode = "FRA";
    Match shared = start(s);
    // With a shared anthem the title is known without the screen, and the camera follows the home
    // line instead of the away one.
    log = runCeremony(shared);   // a screen without sound: the sub stays as set on entry
    EXPECT_EQ(log.anthemSubs, std::vector<std::string>{"La Marseillaise"});
    EXPECT_GT(log.cameraXAtAnthemEnd[0], 25.0f);   // along side 0's line
    EXPECT_LE(log.cameraXAtAnthemEnd[0], 32.21f);
}

TEST_F(Ceremony, WalkOutFetchesTheBallAndLinesUp) {
    MatchSetup s = watchedSetup(home, away);
    s.anthems = true;
    Match m = start(s);
    EXPECT_EQ(m.ceremonyBall, 1);
    // Slot 14 is index 3 of side 1: x = -3.9 - 2.7 = -6.6, so he waits outside the touchline in a
    // file spaced 0.9 m apart.
    EXPECT_EQ(m.players[14].pos, (V2{-3.9f - 0.9f * 3, 53.5f}));
    stepUntil(m, [](const Match& x) { return x.ceremonyBall == 2; });
    EXPECT_EQ(m.commentary, "L'arbitre récupère le ballon du match sur son présentoir.");
    // One more step, since the ball is checked at the referee's hands only after he has taken it.
    m.update(STEP);
    EXPECT_NEAR(m.ballPos.x, m.refPos.x + 0.4f, 0.1f);   // in his hands
    EXPECT_FLOAT_EQ(m.ballZ, 0.5f);
    stepUntil(m, [](const Match& x) { return x.ceremonyState == 1; });   // on the line by the end of the anthems
    for (int i = 0; i < NUM_SLOTS; ++i)
        EXPECT_LT(distance(m.players[i].pos, anthemSpot(i / 11, i % 11)), 0.3f) << "slot " << i;
    // The outer ends lie 23.8 m either side of the middle, x = 34, so the two lines mirror each
    // other.
    EXPECT_FLOAT_EQ(anthemSpot(0, 0).x, 10.2f);
    EXPECT_FLOAT_EQ(anthemSpot(1, 10).x, 57.8f);
}

// Skipping draws the whole toss afresh, even in stage 4 when the winner has already chosen. The
// test predicts the result by making the same draws itself.
TEST_F(Ceremony, PauseKeyDrawsTheTossAndKicksOffAtOnce) {
    for (const int stage : {-1, 2, 3, 4}) {
        Match m = start(watchedSetup(home, away));
        stepUntil(m, [stage](const Match& x) {
            // Half a second in, the stage is old enough to accept keys.
            return x.ceremonyState == stage && (stage != 4 || x.winnerChoice >= 0) && x.ceremonyTime > 0.5f;
        });
        // A copy of the generator, so looking ahead does not advance the match's own sequence.
        Rng r = g_matchRng.R;
        // The order of the draws matters: winner first, then his choice. Another draw placed
        // before them in the skip would break the prediction.
        const int winner = static_cast<int>(r.next() & 1), choice = static_cast<int>(r.next() & 1);
        // Only a winner who takes the side (1) draws for the ends; otherwise the value from before
        // the press stands, so it is read before the key goes down.
        const bool reversed = choice == 1 ? r.uniform() < 0.5f : m.endsReversed;
        press(m, 3, pauseKey);   // a gamepad bound to no side may skip
        EXPECT_FALSE(m.ceremony) << stage;
        EXPECT_EQ(m.phase, Match::SetPiece) << stage;
        EXPECT_EQ(m.winnerSide, winner) << stage;
        EXPECT_EQ(m.winnerChoice, choice) << stage;
        // Taking the ball (0) means kicking off, taking the side hands the kick-off over: winner 1
        // with choice 1 lets side 0 start.
        EXPECT_EQ(m.firstKickOff, choice == 0 ? winner : 1 - winner) << stage;
        EXPECT_EQ(m.kickOffTeam, m.firstKickOff) << stage;
        EXPECT_EQ(m.attackDir[0], reversed ? 1 : -1) << stage;
        EXPECT_EQ(m.tossUI, 0) << stage;
        EXPECT_EQ(m.ceremonyBall, 0) << stage;
    }
}

// The pause key is ignored in these stages while the confirm key works, from any controller.
// During an anthem it goes straight to the toss, past the visit; during the visit it only ends the
// visit.
TEST_F(Ceremony, KeysDuringAnthemsAndTheVisit) {
    MatchSetup s = watchedSetup(home, away);
    s.anthems = true;
    s.headOfState = true;
    for (const int stage : {10, 11, 12}) {
        Match m = start(s);
        stepUntil(m, [stage](const Match& x) { return x.ceremonyState == stage && x.ceremonyTime > 0.5f; });
        press(m, 2, pauseKey);
        EXPECT_TRUE(m.ceremony) << stage;
        EXPECT_EQ(m.ceremonyState, stage) << "the pause key does nothing in stage " << stage;
        press(m, 2, confirmKey);
        if (stage == 12) {
            EXPECT_EQ(m.ceremonyState, 1) << "the confirm key ends the visit";
            EXPECT_FALSE(m.presidentVisible);
            continue;
        }
        // The stop request has to go out with the jump, or the screen would play on over the toss.
        EXPECT_EQ(m.anthemRequest, -2) << "the anthem is stopped in stage " << stage;
        EXPECT_EQ(m.ceremonyState, 3);
        for (int i = 0; i < NUM_SLOTS; ++i) {
            const MPlayer& p = m.players[i];
            // The players are put in place at once, without walking: the two rows face each other
            // 2.6 m either side of the halfway line, y = 52.5.
            const V2 line = i < 11 ? V2{21 + 2.4f * i, 49.9f} : V2{51 + 2.4f * (i - 11), 55.1f};
            EXPECT_LT(distance(p.pos, line), 0.1f) << "slot " << i;
            EXPECT_EQ(p.facing.y, i < 11 ? 1.0f : -1.0f);
            EXPECT_EQ(p.action, 0);
        }
    }
}

// Up to stage 2 the key jumps to the toss at stage 3. From there on it must not move the ceremony,
// even in a match with no human side.
TEST_F(Ceremony, ConfirmKeyCutsTheShowShort) {
    MatchSetup s = watchedSetup(home, away);
    s.cupMatch = true;
    for (const int stage : {-1, 0, 1, 2, 3, 4}) {
        Match m = start(s);
        stepUntil(m, [stage](const Match& x) { return x.ceremonyState == stage && x.ceremonyTime > 0.5f; });
        const int before = m.ceremonyState;
        press(m, 0, confirmKey);
        if (before <= 2) EXPECT_EQ(m.ceremonyState, 3) << stage;
        else EXPECT_EQ(m.ceremonyState, before) << "the toss board takes the keys in stage " << stage;
    }
    Match early = start(s);
    // The first step of the ceremony is far inside that limit, so the key is ignored and the
    // walk-out goes on.
    press(early, 0, confirmKey);   // not in the first 0.3 s of a stage
    EXPECT_EQ(early.ceremonyState, -1);
}

// Follows one toss through its boards: the away side calls, the winner picks ball or side, then
// the ends. At each board a controller without the right to decide tries first and must change
// nothing.
TEST_F(Ceremony, BothSidesHumanDecideOnTheirBoards) {
    MatchSetup s = setupFor(home, away);
    s.control[0] = 0;   // keyboard 1: home
    s.control[1] = 1;   // keyboard 2: away
    s.control[2] = -1;  // a gamepad bound to no side
    Match m = start(s);
    stepUntil(m, [](const Match& x) { return x.ceremonyState == 3 && x.ceremonyTime > 2; });
    EXPECT_EQ(m.tossUI, 1);
    EXPECT_EQ(m.commentary, "Choisissez pile ou face avec les flèches, puis validez.");
    press(m, 0, confirmKey);   // the home side cannot call
    press(m, 2, confirmKey);   // nor a controller bound to no side
    EXPECT_EQ(m.tossCall, -1);
    press(m, 1, stickRight);
    EXPECT_EQ(m.tossSelection, 1);
    press(m, 1, confirmKey);
    EXPECT_EQ(m.tossCall, 1);
    EXPECT_EQ(m.ceremonyState, 4);
    EXPECT_EQ(m.commentary, m.playerName(m.captain[1]) + " annonce FACE.");

    stepUntil(m, [](const Match& x) { return x.tossUI == 3; });
    const int w = m.winnerSide, l = 1 - w;
    // Side 1 made the call, so it wins when the coin shows the face it named, here 1, and side 0
    // wins otherwise.
    EXPECT_EQ(w, m.tossCoin == 1 ? 1 : 0);
    for (int i = 0; i < 30; ++i) press(m, 2, confirmKey);
    press(m, l, confirmKey);   // the loser's controller does not choose
    EXPECT_EQ(m.winnerChoice, -1);
    // The side number serves as the controller number here, which holds only because controllers 0
    // and 1 are bound to sides 0 and 1.
    press(m, w, stickRight);
    for (int i = 0; i < 30; ++i) press(m, w, [](Controls&) {});
    press(m, w, confirmKey);
    EXPECT_EQ(m.winnerChoice, 1);   // the side: he chooses the ends himself
    EXPECT_EQ(m.endsChooser, w);
    EXPECT_EQ(m.firstKickOff, l);
    EXPECT_EQ(m.tossUI, 4);
    press(m, 2, confirmKey);
    press(m, l, confirmKey);
    EXPECT_EQ(m.endsChoice, -1);
    // Confirmed without touching the stick: the ends board starts on its first option although the
    // previous board was left on the second.
    press(m, w, confirmKey);
    EXPECT_EQ(m.endsChoice, 0);
    EXPECT_EQ(m.tossUI, 5);
    EXPECT_EQ(m.ceremonyState, 5);
    // Side 0 attacks toward y = 0 by default, so the ends are reversed only when side 1 makes this
    // choice.
    EXPECT_EQ(m.endsReversed, w == 1);   // the chooser attacks toward y = 0 first
}

TEST_F(Ceremony, TossNavigation) {
    Match m = start(setupFor(home, away));   // controller 0 on side 0
    int selection = 0;
    // Calls tossNav directly, one step at a time and without update, so that its timer can be
    // measured apart from the ceremony's clock.
    auto nav = [&](float x, float y, int count = 2, int controller = 0) {
        for (Controls& c : m.input) c = Controls();
        m.input[controller].x = x;
        m.input[controller].y = y;
        m.cueCount = 0;
        return m.tossNav(0, selection, count, STEP);
    };
    nav(0.45f, 0);
    EXPECT_EQ(selection, 0) << "a push of 0.5 or less moves nothing";
    nav(0.6f, 0);
    EXPECT_EQ(selection, 1);
    EXPECT_EQ(m.cueCount, 1);
    EXPECT_EQ(m.cues[0], CUE_BOUNCE);
    // Held: the next moves come every 0.25 s.
    std::vector<int> moves;
    // The stick stays pushed for a second; the step numbers of the moves give the repeat interval,
    // about 15 steps.
    for (int step = 1; step <= 60; ++step) {
        const int before = selection;
        nav(0.9f, 0);
        if (selection != before) moves.push_back(step);
    }
    ASSERT_GE(moves.size(), 3u);
    EXPECT_NEAR(moves[0] * STEP, 0.25f, 1.5f * STEP);
    EXPECT_NEAR((moves[1] - moves[0]) * STEP, 0.25f, 1.5f * STEP);
    // Released just after a move, then pushed again: 0.12 s later.
    for (const int before = selection; selection == before;) nav(0.9f, 0);
    // A single neutral step is enough to cut the remaining wait from 0.25 to 0.12 s, which makes
    // quick taps faster than holding.
    nav(0, 0);
    int step = 0;
    for (const int before = selection; selection == before && step < 60; ++step) nav(0, 0.8f);
    EXPECT_NEAR(step * STEP, 0.12f, 1.5f * STEP);
    // The larger component decides; a push back goes the other way round.
    m.tossNavTimer = 0;
    selection = 0;
    // The vertical push is the larger and points back, so among three options the selection wraps
    // from 0 to 2.
    nav(0.3f, -0.7f, 3);
    EXPECT_EQ(selection, 2);
    // A controller not bound to the side neither moves nor confirms.
    m.tossNavTimer = 0;
    for (Controls& c : m.input) c = Controls();
    m.input[1].x = 1;
    m.input[1].passPressed = true;
    EXPECT_FALSE(m.tossNav(0, selection, 2, STEP));
    EXPECT_EQ(selection, 2);
    // Any of the three kick keys confirms, with a click.
    for (Controls& c : m.input) c = Controls();
    m.input[0].lobPressed = true;
    m.cueCount = 0;
    EXPECT_TRUE(m.tossNav(0, selection, 2, STEP));
    EXPECT_EQ(m.cues[m.cueCount - 1], CUE_PASS);
}

// Nobody presses a key, and each board must decide by itself with its first option: the call after
// 20 s, the ball or side after 30 s, the ends 25 s after that decision.
TEST_F(Ceremony, SilentHumanSidesAreDecidedFor) {
    MatchSetup s = setupFor(home, away);
    s.control[0] = 0;
    s.control[1] = 1;
    Match m = start(s);
    float callAt = 0, choiceAt = 0, endsAt = 0;
    // The hook overwrites each time as long as the decision is open, so the value left at the end
    // belongs to the step that made it.
    runCeremony(m, {}, [&](Match& x, int) {
        const float t = x.ceremonyTime + STEP;   // the stage's clock during the coming step
        if (x.ceremonyState == 3 && x.tossCall < 0) callAt = t;
        if (x.ceremonyState == 4 && x.winnerChoice < 0) choiceAt = t;
        // Counted from decisionTime, not from the start of the stage. Values taken before the
        // winner has chosen are overwritten later.
        if (x.ceremonyState == 4 && x.endsChoice < 0) endsAt = t - x.decisionTime;
    });
    EXPECT_NEAR(callAt, 20.0f, 1.5f * STEP);
    EXPECT_NEAR(choiceAt, 30.0f, 1.5f * STEP);
    EXPECT_NEAR(endsAt, 25.0f, 1.5f * STEP);
    EXPECT_EQ(m.tossCall, 0);       // the highlighted face
    EXPECT_EQ(m.winnerChoice, 0);   // the ball
    EXPECT_EQ(m.endsChoice, 0);
    EXPECT_FALSE(m.ceremony);
}

TEST_F(Ceremony, ComputerWinnerTakesBallOrSideEvenly) {
    int side = 0, ballLines = 0;
    constexpr int RUNS = 600;
    for (int seed = 1; seed <= RUNS; ++seed) {
        Match m = start(watchedSetup(home, away), seed);
        m.ceremonyState = 4;
        m.ceremonyTime = 0;
        m.tossCall = 0;
        // The call is 0, so an odd seed makes it wrong and side 0 wins, while an even seed lets
        // side 1 win. Both sides get half of the runs.
        m.tossCoin = seed & 1;
        for (int i = 0; i < 400 && m.ceremonyState == 4; ++i) {
            m.update(STEP);
            if (m.commentary.find(" prend le ballon : ") != std::string::npos) ++ballLines;
            // Wiped once counted, so a line that stays on screen counts once and one written again
            // would show up as an extra.
            if (m.winnerChoice == 0) m.commentary.clear();
        }
        ASSERT_EQ(m.ceremonyState, 5);
        const int w = m.winnerSide, l = 1 - w;
        EXPECT_EQ(w, (seed & 1) == 0 ? 1 : 0);
        // The choice is 0 for the ball and 1 for the side, so the sum counts the winners who took
        // the side.
        side += m.winnerChoice;
        EXPECT_EQ(m.endsChooser, m.winnerChoice == 0 ? l : w);
        EXPECT_EQ(m.firstKickOff, m.winnerChoice == 0 ? w : l);
        EXPECT_EQ(m.tossUI, 5);
        // Choice 0 attacks toward y = 0 first. Side 0 choosing 0 or side 1 choosing 1 keeps the
        // usual ends; the two other pairs reverse them.
        EXPECT_EQ(m.endsReversed, (m.endsChooser == 0) != (m.endsChoice == 0));
    }
    // For 600 even draws the spread is about 0.02, so 0.07 is more than three times that; the
    // fixed seeds make the result repeatable.
    EXPECT_NEAR(side / double(RUNS), 0.5, 0.07);
    EXPECT_EQ(ballLines, RUNS - side) << "the line shows exactly when the winner takes the ball";
}

TEST_F(Ceremony, WinnerTakingTheBallLeavesTheEndsToTheLoser) {
    Match m = start(setupFor(home, away));   // controller 0 on the home side
    m.ceremonyState = 4;
    m.ceremonyTime = 0;
    m.tossCall = 0;
    m.tossCoin = 1;   // the call is wrong: the home side wins
    stepUntil(m, [](const Match& x) { return x.tossUI == 3; });
    EXPECT_EQ(m.commentary, "FACE ! Alpha Football Club remporte le tirage au sort.");
    press(m, 0, confirmKey);
    EXPECT_EQ(m.winnerChoice, 0);
    EXPECT_EQ(m.commentary, "Alpha prend le ballon : Beta choisit son côté.");
    EXPECT_EQ(m.endsChooser, 1);
    EXPECT_EQ(m.tossUI, 6);   // a computer side chooses the ends
    float waited = 0;
    // The wait is worked out before the update, for the step about to run, so the last value
    // belongs to the step that decided. The limit of 5 s keeps the loop from running forever.
    while (m.endsChoice < 0 && waited < 5) {
        waited = m.ceremonyTime + STEP - m.decisionTime;
        m.update(STEP);
    }
    EXPECT_NEAR(waited, 1.2f, 1.5f * STEP) << "after 1.2 s";
    EXPECT_EQ(m.commentary, "Beta choisit son côté ; Alpha donnera le coup d'envoi.");
}

TEST_F(Ceremony, EndsChosenBySide1ReverseTheFirstHalf) {
    MatchSetup s = setupFor(home, away);
    s.control[0] = 1;   // keyboard 1 plays the away side
    s.referee = 0;
    Match m = start(s);
    m.ceremonyState = 4;
    m.ceremonyTime = 0;
    m.tossCall = 1;
    m.tossCoin = 1;   // the away side wins
    stepUntil(m, [](const Match& x) { return x.tossUI == 3; });
    press(m, 0, stickRight);
    // A step with the stick released separates the move from the confirmation, and the selection
    // must survive it.
    press(m, 0, [](Controls&) {});
    press(m, 0, confirmKey);   // takes the side
    ASSERT_EQ(m.endsChooser, 1);
    press(m, 0, confirmKey);   // and attacks toward y = 0 in the first half
    ASSERT_EQ(m.endsChoice, 0);
    EXPECT_TRUE(m.endsReversed);
    stepUntil(m, [](const Match& x) { return !x.ceremony; });
    EXPECT_EQ(m.attackDir[0], 1) << "side 0 attacks toward y = 105 in the first half";
    EXPECT_EQ(m.attackDir[1], -1);
    // Side 1 took the side and not the ball, so the kick-off falls to side 0.
    EXPECT_EQ(m.kickOffTeam, 0);
    EXPECT_EQ(m.period, 0);
    EXPECT_EQ(m.clock, 0.0f);
    const std::string line = std::string("Coup d'envoi ! L'arbitre de la rencontre : ") + REFEREES[0].name +
                             ", assisté de " + m.assistants[0].name + " et " + m.assistants[1].name + ".";
    EXPECT_EQ(m.commentary, line);
}

TEST_F(Ceremony, KickOffWithoutARefereeKeepsEmptySlotsOff) {
    const int small = world.addClub("Gamma", "Gamma", 9);
    MatchSetup s = watchedSetup(small, away);
    s.referee = -1;
    Match m = start(s);
    runCeremony(m);
    // Searching backward from position 0 can match only at the very start, so this checks how the
    // line begins and leaves the assistants' names open.
    EXPECT_EQ(m.commentary.rfind("Coup d'envoi ! L'arbitre de la rencontre : , assisté de ", 0), 0u) << m.commentary;
    // Nine players fill slots 0 to 8. The kick-off must not bring slots 9 and 10 onto the pitch
    // when it places the sides.
    EXPECT_EQ(m.players[9].action, 7);
    EXPECT_EQ(m.players[10].action, 7);
    EXPECT_FALSE(m.players[10].onPitch);
}

TEST_F(Ceremony, MiniTossBeforeExtraTimeAndShootout) {
    int kickFirst = 0;
    constexpr int RUNS = 500;
    for (int seed = 1; seed <= RUNS; ++seed) {
        for (const int kind : {1, 2}) {
            Match m = start(watchedSetup(home, away), seed);
            m.ceremony = false;
            m.phase = Match::Break;
            m.miniToss = kind;
            m.ceremonyTime = 0;
            // The two lowest bits of the seed give all four pairs of call and coin: seed 1 is call
            // 1, coin 0, won by side 0; seed 3 is 1 and 1, won by side 1.
            m.tossCall = seed & 1;
            m.tossCoin = (seed >> 1) & 1;
            m.tossUI = 2;
            int steps = 0;
            while (m.updateMiniToss(STEP)) ++steps;
            // The toss returns true while it runs, 6.1 s or about 366 steps; the call that ends it
            // is not counted.
            EXPECT_NEAR(steps * STEP, 3.7f + 2.4f, 2 * STEP);
            EXPECT_EQ(m.miniToss, 0);
            EXPECT_EQ(m.tossUI, 0);
            const int w = m.winnerSide, l = 1 - w;
            EXPECT_EQ(w, m.tossCall == m.tossCoin ? 1 : 0);
            const std::string name = sideShortName(m, w);
            if (kind == 1) {
                EXPECT_EQ(m.etKickOff, m.winnerChoice == 0 ? w : l);
                EXPECT_EQ(m.endsChooser, m.winnerChoice == 1 ? w : l);
                // etEnds carries the chosen ends over to the start of extra time, so it must agree
                // with the choice shown.
                EXPECT_EQ(m.endsChoice, m.etEnds);
                EXPECT_EQ(m.commentary.rfind(name, 0), 0u);
                EXPECT_NE(m.commentary.find(" Coup d'envoi : " + sideShortName(m, m.etKickOff) + "."),
                          std::string::npos);
            } else {
                // Adds one when the winner chose to kick first; before a shoot-out, choice 0 means
                // that.
                kickFirst += m.winnerChoice == 0;
                EXPECT_EQ(m.shootFirst, m.winnerChoice == 0 ? w : l);
                EXPECT_NE(m.commentary.find(m.shootEnd == 0 ? "dans le but du haut." : "dans le but du bas."),
                          std::string::npos);
            }
        }
    }
    // Over 500 runs the spread is about 0.018, so the tolerance is a little over three times that.
    EXPECT_NEAR(kickFirst / double(RUNS), 0.8, 0.06) << "a computer winner kicks first four times in five";
}

// etEnds 1 sends side 0 toward y = 105 in period 2, and 0 sends it toward y = 0. Period 3 swaps
// both the ends and the kick-off, so side 1 starts the first and side 0 the second.
TEST_F(Ceremony, ExtraTimeFollowsTheMiniToss) {
    Match m = start(watchedSetup(home, away));
    m.ceremony = false;
    m.endsReversed = false;
    for (const int ends : {0, 1}) {
        m.etEnds = ends;
        m.etKickOff = 1;
        m.startPeriod(2);
        EXPECT_EQ(m.attackDir[0], ends == 1 ? 1 : -1);
        EXPECT_EQ(m.kickOffTeam, 1);
        m.startPeriod(3);
        EXPECT_EQ(m.attackDir[0], ends == 1 ? -1 : 1);
        EXPECT_EQ(m.kickOffTeam, 0);
    }
}
