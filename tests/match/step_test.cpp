// The match step: an idle match from its set-up to the final whistle, the
// clock, added time, the end of each period (extra time, shoot-out, away
// goals), the replay, the medics, weather incidents, the camera and the
// control style's shot key.
#include <gtest/gtest.h>

#include "match/match_internal.h"
#include "tests/match/match_support.h"
#include "tests/support/golden.h"

namespace {

// GoogleTest builds a new fixture object for each test, so the two clubs are registered afresh and
// no test sees squads changed by another. Player slots are shared by both sides: 0 to 10 belong to
// the first club and 11 to 21 to the second, which is why the tests below use 3, 4 or 5 for Alpha
// and 11, 13 or 14 for Beta.
struct MatchStep : ::testing::Test {
    // Must stay declared before home and away: members are initialised in declaration order, and
    // both initialisers call addClub on it.
    MatchWorld world;
    int home = world.addClub("Alpha Football Club", "Alpha", 18);
    int away = world.addClub("Beta Sporting", "Beta", 18);

    // A prepared match past its ceremony, in the given phase.
    Match inPhase(int phase, MatchSetup s) {
        Match m;
        // EXPECT rather than ASSERT, because a failing ASSERT returns without a value and does not
        // compile in a function that returns a Match.
        EXPECT_TRUE(initSeeded(m, s, 5));
        m.ceremony = false;
        m.phase = phase;
        // Half a second into the phase. Tests that time a phase from its beginning set this back
        // to 0 themselves.
        m.phaseTime = 0.5f;
        return m;
    }
    Match inPhase(int phase) { return inPhase(phase, setupFor(home, away)); }
};

}  // namespace

TEST_F(MatchStep, IdleMatchRunsToTheFinalWhistle) {
    Match m;
    ASSERT_TRUE(initSeeded(m, watchedSetup(home, away), 7));
    const MatchTranscript t = runMatch(m);
    EXPECT_TRUE(m.over);
    EXPECT_EQ(m.phase, Match::Finished);
    EXPECT_FALSE(m.afterExtraTime);
    // -1 marks that no shoot-out was held, as distinct from a shoot-out score of 0.
    EXPECT_EQ(m.finalShootout[0], -1);
    // FIN DU MATCH is expected twice when play itself ends the match, but once after a shoot-out,
    // as the knock-out test below shows. Passing true to bannerTitles leaves out titles such as
    // the opening one with the club names, which is read from the unfiltered list two lines
    // further down.
    const std::vector<std::string> expected = {"MI-TEMPS", "RETOUR DES VESTIAIRES", "FIN DU MATCH", "FIN DU MATCH"};
    EXPECT_EQ(bannerTitles(t.text, true), expected) << t.text;
    EXPECT_EQ(bannerTitles(t.text)[0], "Alpha Football Club - Beta Sporting");
    expectGolden("match/expected/idle_friendly.txt", t.text);
}

TEST_F(MatchStep, SameSeedSameMatch) {
    MatchSetup s = watchedSetup(home, away);
    s.needWinner = true;
    // 20 seconds is the shortest half the clock accepts, so this keeps a match with possible extra
    // time quick to run.
    s.halfSeconds = 20;
    s.weather = 4;   // thunder draws from the match generator
    std::string first;
    for (int run = 0; run < 2; ++run) {
        g_rng = Rng(99);            // whatever ran before
        // The match generator starts from 99 in the first run and 100 in the second, so the texts
        // can only agree if initSeeded with 11 replaces whatever state it finds.
        seedMatchRng(99 + run);
        Match m;
        ASSERT_TRUE(initSeeded(m, s, 11));
        const std::string text = runMatch(m).text;
        if (run == 0) first = text;
        else EXPECT_EQ(text, first);
    }
    EXPECT_NE(first.find("cue 11"), std::string::npos);
}

TEST(MatchStepWorld, IdleMatchOfTwoRealTeams) {
    WorldFixture guard;
    g_world.build();
    const int home = g_world.firstClub, away = g_world.firstClub + 1;
    Match m;
    ASSERT_TRUE(initSeeded(m, watchedSetup(home, away), 1));
    EXPECT_EQ(m.teamPlayersCount(0), 11);
    EXPECT_EQ(m.teamPlayersCount(1), 11);
    const MatchTranscript t = runMatch(m);
    ASSERT_TRUE(m.over) << t.text;
    const std::vector<std::string> expected = {"MI-TEMPS", "RETOUR DES VESTIAIRES", "FIN DU MATCH", "FIN DU MATCH"};
    EXPECT_EQ(bannerTitles(t.text, true), expected) << t.text;
    EXPECT_EQ(bannerTitles(t.text)[0], g_world.teams[home].name + " - " + g_world.teams[away].name);
    EXPECT_GE(m.clock, 90 + m.addedMinutes);   // the period ends once its time is up, at most 4 minutes late
    // The extra 0.1 minute leaves room for the step that crosses the limit, since the clock moves
    // in whole steps.
    EXPECT_LE(m.clock, 94.1f + m.addedMinutes);
}

TEST_F(MatchStep, ClockRateHalvedInSetPieces) {
    // perSecond is in match minutes per second of real time: halfMinutes divided by halfSeconds,
    // so 45 / 180 = 0.25, and half of that, 0.125, while a set piece waits. The 10-second row
    // gives 45 / 20 = 2.25 rather than 4.5.
    struct Case { float halfSeconds; int halfMinutes; int drill; int phase; float perSecond; };
    const Case cases[] = {
        {180, 45, 0, Match::Play, 0.25f},
        {180, 45, 0, Match::SetPiece, 0.125f},
        {60, 45, 0, Match::Play, 0.75f},
        {10, 45, 0, Match::Play, 2.25f},      // halves shorter than 20 s run as 20 s
        {180, 20, 0, Match::Play, 20.0f / 180},
        {180, 45, 0, Match::Stoppage, 0},
        {180, 45, 0, Match::Break, 0},
        {180, 45, 3, Match::Play, 0},         // a drill has no clock
    };
    for (const Case& c : cases) {
        MatchSetup s = setupFor(home, away);
        s.halfSeconds = c.halfSeconds;
        s.halfMinutes = c.halfMinutes;
        s.drill = c.drill;
        Match m = inPhase(c.phase, s);
        m.spTime = 0;
        // Minute 10 is far from the end of the half, so neither the added-time board nor the end
        // of the period can interfere with the one step measured.
        m.clock = 10;
        m.update(STEP);
        // One step at 0.25 moves the clock by about 0.0042 minutes. A float near 10 resolves about
        // 0.000001, so the tolerance has to allow for the rounding of the subtraction.
        EXPECT_NEAR(m.clock - 10, c.perSecond * STEP, 1e-5f) << c.halfSeconds << " " << c.phase;
    }
}

TEST_F(MatchStep, CareerRulesCountMinutesByPosition) {
    MatchSetup s = setupFor(home, away);
    s.ruleSet = 1;
    Match m = inPhase(Match::Play, s);
    for (int i = 0; i < 60; ++i) m.update(STEP);
    const Player* p = m.squadPlayer(13);
    ASSERT_NE(p, nullptr);
    // The key pairs the player's id with the detailed position he holds, so a player moved during
    // the match would gather his minutes under separate entries.
    const auto it = m.positionMinutes.find({p->id, m.players[13].detailedPos});
    ASSERT_NE(it, m.positionMinutes.end());
    // Slot 13 has been on the field in one position since the clock started from zero, so his
    // minutes must equal the clock itself.
    EXPECT_NEAR(it->second, m.clock, 1e-4f);
    // One entry for each of the 22 starters: nobody is replaced or moved within this single second
    // of play.
    EXPECT_EQ((int)m.positionMinutes.size(), 22);
    EXPECT_TRUE(inPhase(Match::Play).positionMinutes.empty());
}

TEST_F(MatchStep, AddedTimeFromTheEventsOfThePeriod) {
    // With R seeded 3 the draw adds 1.2 x 0.1135 = 0.136 minutes.
    struct Case { int period; int goals, others, outside, subs; bool fight; int expected; };
    // The trailing notes give the sum before it is rounded to the nearest minute: 1.14 shows 1 and
    // 4.79 shows 5. The limits then apply, at least 1 and at most 8 in normal time or 3 in extra
    // time.
    const Case cases[] = {
        {0, 0, 0, 0, 0, false, 1},    // 1.14
        {0, 0, 0, 0, 0, true, 2},     // a fight adds a minute
        {1, 2, 3, 0, 2, false, 5},    // 1 + 0.14 + 0.6 + 1.05 + 1 + 1 = 4.79
        {1, 0, 0, 6, 0, false, 2},    // events of the first half do not count
        {1, 0, 20, 0, 0, false, 8},   // at most 8
        {2, 0, 0, 0, 0, false, 1},    // 0.64, at least 1 after the first half
        {3, 5, 0, 0, 0, false, 3},    // at most 3 in extra time
    };
    for (const Case& c : cases) {
        Match m = inPhase(Match::Play);
        m.period = c.period;
        // Periods 0 and 1 end at 45 and 90, the extra-time halves 2 and 3 at 105 and 120. For
        // period 3 that is 90 + 15 x 2 = 120, and the start computed below is 120 - 15 = 105.
        m.periodEnd = c.period < 2 ? 45.0f * (c.period + 1) : 90.0f + 15 * (c.period - 1);
        m.clock = m.periodEnd - 1;
        m.periodSubs = c.subs;
        m.fightDelay = c.fight;
        m.commentaryHold = 0;   // the greeting is over
        const float start = m.periodEnd - (c.period < 2 ? 45 : 15);
        auto add = [&](MatchEventKind kind, float minute) {
            MatchEvent e;
            e.kind = kind;
            e.minute = minute;
            m.events.push_back(e);
        };
        // Own goals and goals alternate so that a row with several goals covers both kinds; they
        // are placed two minutes into the period to count as its events.
        for (int i = 0; i < c.goals; ++i) add(i % 2 ? MatchEventKind::OwnGoal : MatchEventKind::Goal, start + 2);
        for (int i = 0; i < c.others; ++i) add(MatchEventKind::Yellow, m.periodEnd - 2);
        // Three minutes before the period starts, so minute 42 for the second half: these goals
        // are in the same event list and must be told apart by their minute alone.
        for (int i = 0; i < c.outside; ++i) add(MatchEventKind::Goal, start - 3);
        // Reseeded after the set-up, so that the draw made by stepAddedTime is the first one from
        // seed 3 whatever the preparation drew.
        g_matchRng.R = Rng(3);
        stepAddedTime(m);
        EXPECT_EQ(m.addedShown, c.expected) << "period " << c.period;
        EXPECT_FLOAT_EQ(m.addedMinutes, (float)c.expected);
        EXPECT_TRUE(m.addedAnnounced);
        EXPECT_FLOAT_EQ(m.addedBoardTime, 5);
        const std::string line = fmt("Le quatrième arbitre annonce %d minute%s de temps additionnel.", c.expected,
                                     c.expected > 1 ? "s" : "");
        EXPECT_EQ(m.commentary, line);
        // 99 is above the limit of 8, so it cannot come out of the calculation. It survives the
        // second call only if addedAnnounced stops the sum from being made again.
        m.addedMinutes = 99;
        stepAddedTime(m);   // once per period
        EXPECT_EQ(m.addedMinutes, 99);
    }
}

// The fourth official's board is up for its five seconds whatever stops play.
TEST_F(MatchStep, TheAddedTimeBoardRunsDownInEveryPhase) {
    for (int phase : {Match::Play, Match::SetPiece, Match::Stoppage, Match::Celebration, Match::Replay}) {
        Match m = inPhase(phase);
        m.addedBoardTime = 5;
        // Sixty steps make one second, which takes the board from 5 to 4.
        for (int i = 0; i < 60; ++i) m.update(STEP);
        EXPECT_NEAR(m.addedBoardTime, 4, 0.01f) << "phase " << phase;
    }
}

TEST_F(MatchStep, EndOfEachPeriod) {
    // restartKind tells what follows the break: 1 the second half, 2 extra time, 3 its second
    // half, 4 the shoot-out and -1 nothing, the match being finished.
    struct Case {
        const char* what;
        int period, score0, score1;
        bool needWinner, straightPens, drawAfterExtra, secondLeg, awayGoals;
        // Both counts belong to today's sides, not to the hosts of the first leg. In the row "away
        // goals decide", Alpha wins 1-0 after 1-2, so the aggregate is 1 + 1 = 2 against 0 + 2 =
        // 2. Alpha's goal in the first leg was scored away and Beta has none away today, so Alpha
        // goes through. Without the rule the same figures lead to extra time.
        int firstLegHome, firstLegAway;
        const char* title;
        int restartKind;
        bool afterExtra;
    };
    const Case cases[] = {
        {"half-time", 0, 1, 0, true, false, false, false, false, 0, 0, "MI-TEMPS", 1, false},
        {"full time", 1, 1, 1, false, false, false, false, false, 0, 0, "FIN DU MATCH", -1, false},
        {"level knock-out", 1, 0, 0, true, false, false, false, false, 0, 0, "PROLONGATIONS", 2, false},
        {"straight to penalties", 1, 2, 2, true, true, false, false, false, 0, 0, "TIRS AU BUT", 4, false},
        {"winner found", 1, 2, 1, true, false, false, false, false, 0, 0, "FIN DU MATCH", -1, false},
        {"away goals decide", 1, 1, 0, true, false, false, true, true, 1, 2, "FIN DU MATCH", -1, false},
        {"away goals level", 1, 1, 1, true, false, false, true, true, 1, 1, "PROLONGATIONS", 2, false},
        {"aggregate without the rule", 1, 1, 0, true, false, false, true, false, 1, 2, "PROLONGATIONS", 2, false},
        {"aggregate won", 1, 0, 1, true, false, false, true, true, 3, 0, "FIN DU MATCH", -1, false},
        {"extra-time half", 2, 0, 0, true, false, false, false, false, 0, 0, "MI-TEMPS DES PROLONGATIONS", 3, false},
        {"level after extra time", 3, 0, 0, true, false, false, false, false, 0, 0, "TIRS AU BUT", 4, true},
        {"draw stands", 3, 1, 1, true, false, true, false, false, 0, 0, "FIN DU MATCH", -1, true},
        {"won in extra time", 3, 2, 1, true, false, false, false, false, 0, 0, "FIN DU MATCH", -1, true},
    };
    for (const Case& c : cases) {
        MatchSetup s = setupFor(home, away);
        s.needWinner = c.needWinner;
        s.straightPens = c.straightPens;
        s.drawAfterExtra = c.drawAfterExtra;
        s.secondLeg = c.secondLeg;
        s.awayGoals = c.awayGoals;
        s.firstLegHome = c.firstLegHome;
        s.firstLegAway = c.firstLegAway;
        Match m = inPhase(Match::Play, s);
        m.period = c.period;
        m.score[0] = c.score0;
        m.score[1] = c.score1;
        // Somebody owns the ball beforehand, so the -1 checked below proves that endPeriod
        // released it.
        m.ballOwner = 4;
        // Drops the cues queued during the set-up, so that the whistle is the only one left to
        // find.
        m.cueCount = 0;
        m.endPeriod();
        EXPECT_EQ(m.bannerTitle, c.title) << c.what;
        EXPECT_EQ(m.bannerSub, fmt("Alpha %d - %d Beta", c.score0, c.score1)) << c.what;
        EXPECT_EQ(m.restartKind, c.restartKind) << c.what;
        EXPECT_EQ(m.afterExtraTime, c.afterExtra) << c.what;
        EXPECT_EQ(m.phase, Match::Break);
        EXPECT_EQ(m.ballOwner, -1);
        ASSERT_EQ(m.cueCount, 1);
        // The two whistles are exclusive: the final one sounds only when nothing follows, and the
        // two rumble entries checked next go with it.
        EXPECT_EQ(m.cues[0], c.restartKind == -1 ? CUE_FINAL_WHISTLE : CUE_LONG_WHISTLE) << c.what;
        EXPECT_EQ(m.rumbleCount, c.restartKind == -1 ? 2 : 0) << c.what;
    }
}

// Once the announced added time has run out, the first half ends at the next
// stoppage or while a restart waits, except before a penalty or a card still
// to be shown; before that, or before the board went up, play goes on.
TEST_F(MatchStep, AddedTimeRunOutEndsThePeriodAtTheNextStoppage) {
    struct Case {
        const char* what;
        int phase;              // Stoppage (a restart to come) or SetPiece (a restart waiting)
        int restart;            // its kind
        float clock;            // the period ends at 45 with 2 minutes announced
        bool announced;
        bool cardToShow;
        bool ends;
    };
    // The limit is periodEnd plus the announced time, 45 + 2 = 47, and it is inclusive: 47.0 ends
    // the half while 46.9 does not. The last row is well past 45 but has no announcement, and so
    // plays on.
    const Case cases[] = {
        {"throw-in to come", Match::Stoppage, Match::ThrowIn, 47.1f, true, false, true},
        {"corner to come", Match::Stoppage, Match::Corner, 48.0f, true, false, true},
        {"free kick waiting", Match::SetPiece, Match::FreeKick, 47.3f, true, false, true},
        {"kick-off after a goal", Match::SetPiece, Match::KickOff, 47.0f, true, false, true},
        {"penalty to come", Match::Stoppage, Match::Penalty, 47.5f, true, false, false},
        {"penalty waiting", Match::SetPiece, Match::Penalty, 47.5f, true, false, false},
        {"a card to show first", Match::Stoppage, Match::FreeKick, 47.5f, true, true, false},
        {"added time still running", Match::Stoppage, Match::ThrowIn, 46.9f, true, false, false},
        {"no board yet", Match::SetPiece, Match::GoalKick, 47.5f, false, false, false},
    };
    for (const Case& c : cases) {
        Match m = inPhase(Match::Play);
        m.period = 0;
        m.periodEnd = 45;
        m.addedMinutes = c.announced ? 2.0f : 0.0f;
        m.addedAnnounced = c.announced;
        m.clock = c.clock;
        if (c.phase == Match::SetPiece) {
            // A waiting restart goes through beginSetPiece so that the set piece's own state is
            // filled in. The other branch writes the restart fields by hand, as a stoppage keeps
            // them until it hands over to the set piece.
            m.beginSetPiece(c.restart, 0, {30, 40});
        } else {
            m.phase = Match::Stoppage;
            // The stoppage has only just begun, so the half must end in its very first step rather
            // than after the usual pause before a restart.
            m.phaseTime = 0;
            m.restartKind = c.restart;
            m.restartTeam = 0;
            m.restartSpot = {30, 40};
        }
        if (c.cardToShow) {
            // A slot and a kind together describe a card not yet shown. The half may not end over
            // it, or the break would begin with the booking still pending.
            m.cardSlot = 5;
            m.cardKind = 1;
        }
        m.update(STEP);
        EXPECT_EQ(m.phase == Match::Break, c.ends) << c.what;
        if (c.ends) { EXPECT_EQ(m.restartKind, Match::BreakHalfTime) << c.what; }
    }
}

TEST_F(MatchStep, LevelKnockOutThroughExtraTimeToTheShootout) {
    struct Case { bool straightPens, drawAfterExtra; std::vector<std::string> titles; };
    // The second row ends level after extra time, so its last period closes the match and FIN DU
    // MATCH appears twice. The rows with a shoot-out have it once, when the kicks are decided.
    const Case cases[] = {
        {false, false, {"MI-TEMPS", "RETOUR DES VESTIAIRES", "PROLONGATIONS", "MI-TEMPS DES PROLONGATIONS",
                        "CHANGEMENT DE CÔTÉ", "TIRS AU BUT", "FIN DU MATCH"}},
        {false, true, {"MI-TEMPS", "RETOUR DES VESTIAIRES", "PROLONGATIONS", "MI-TEMPS DES PROLONGATIONS",
                       "CHANGEMENT DE CÔTÉ", "FIN DU MATCH", "FIN DU MATCH"}},
        {true, false, {"MI-TEMPS", "RETOUR DES VESTIAIRES", "TIRS AU BUT", "FIN DU MATCH"}},
    };
    for (const Case& c : cases) {
        MatchSetup s = watchedSetup(home, away);
        s.needWinner = true;
        s.halfSeconds = 20;
        s.straightPens = c.straightPens;
        s.drawAfterExtra = c.drawAfterExtra;
        Match m;
        ASSERT_TRUE(initSeeded(m, s, 21));
        int attack2 = 0, attack3 = 0;
        MatchScript script;
        script.everyStep = [&](Match& mm, int) {
            // The score is left alone once the shoot-out starts, as the match must then be able to
            // find its winner.
            if (!mm.shootout) mm.score[0] = mm.score[1] = 0;   // level whatever happens in play
            // Both directions are overwritten at each call and keep the last value seen in their
            // period. With straightPens neither period is played and they stay 0, hence the
            // condition around the check below.
            if (mm.period == 2) attack2 = mm.attackDir[0];
            if (mm.period == 3) attack3 = mm.attackDir[0];
        };
        const MatchTranscript t = runMatch(m, script);
        ASSERT_TRUE(m.over) << t.text;
        EXPECT_EQ(bannerTitles(t.text, true), c.titles) << t.text;
        EXPECT_EQ(m.afterExtraTime, !c.straightPens);
        EXPECT_EQ(m.shootout, !c.drawAfterExtra);
        if (!c.straightPens) {
            EXPECT_EQ(attack3, -attack2) << "ends swapped for the second extra-time half";
            EXPECT_GE(m.clock, 120 + m.addedMinutes);
            EXPECT_LE(m.clock, 124.1f + m.addedMinutes);
        }
        // Only the first row passes through both extra-time halves and the kicks, so its
        // transcript is the one kept as a reference.
        if (!c.straightPens && !c.drawAfterExtra) expectGolden("match/expected/knockout_shootout.txt", t.text);
    }
}

TEST_F(MatchStep, ShootoutKickResolved) {
    struct Case {
        const char* what;
        bool inNet;
        int lastTouch;
        V2 ball;
        V2 vel;
        float peak, phaseTime;
        const char* title;   // null: the kick is still on its way
        int result;
    };
    // The goal line is y = 0, with the goal centred on x = 34 and the field on the positive side.
    // Near the line, x = 37.5 is close enough to the upright to be called the post, even with a
    // peak of 2.5 that means "over" at x = 35; x = 39 is wide. Result 0 is a goal, 1 a save, 2
    // over the bar and 3 the remaining misses.
    const Case cases[] = {
        {"goal", true, 4, {34, -1}, {0, 0}, 0, 0.6f, "BUT !", 0},
        {"saved", false, 11, {36, 2}, {0, 0}, 0, 3.0f, "ARRÊT DU GARDIEN !", 1},
        {"post", false, 4, {37.5f, 0.2f}, {0, 0}, 2.5f, 3.0f, "SUR LE POTEAU !", 3},
        {"over", false, 4, {35, 0.2f}, {0, 0}, 2.5f, 3.0f, "AU-DESSUS !", 2},
        {"wide", false, 4, {39, 0.2f}, {0, 0}, 0.5f, 3.0f, "À CÔTÉ !", 3},
        {"missed", false, 4, {35, 3}, {0, 0}, 0, 3.0f, "RATÉ !", 3},
        {"out of the pitch", false, 4, {37.63f, -1.5f}, {0, -20}, 0, 0.2f, "RATÉ !", 3},   // past the goal mouth
        {"on its way", false, 4, {34, 6}, {0, -20}, 0, 0.3f, nullptr, 0},
        {"rolling back", false, 4, {34, 6}, {0, 5}, 0, 0.4f, nullptr, 0},
    };
    for (const Case& c : cases) {
        Match m = inPhase(Match::Play);
        m.shootout = true;
        m.shootEnd = 0;
        m.spTaker = 4;
        m.ballInNet = c.inNet;
        // Slot 11 belongs to the defending side, so a last touch there turns a kick that did not
        // go in into a save. Slot 4 is the taker himself.
        m.lastTouch = c.lastTouch;
        m.ballPos = c.ball;
        m.ballVel = c.vel;
        m.kickPeakZ = c.peak;
        // A ball that has come to rest is judged here at 3 seconds, but one already behind the
        // goal line is settled at 0.2, with no need to wait.
        m.phaseTime = c.phaseTime;
        m.cueCount = 0;
        // Cleared so that a title left by the set-up cannot be mistaken for the verdict.
        m.bannerTitle.clear();
        m.update(STEP);
        if (!c.title) {
            EXPECT_EQ(m.phase, Match::Play) << c.what;
            EXPECT_EQ(m.shootKicks[0], 0) << c.what;
            continue;
        }
        EXPECT_EQ(m.bannerTitle, c.title) << c.what;
        // The taker's name followed by his club's short name. Slots count from 0 and the names
        // from 1, so slot 4 is "Alpha 5".
        EXPECT_EQ(m.bannerSub, "Alpha 5 (Alpha)") << c.what;
        EXPECT_EQ(m.lastKickResult, c.result) << c.what;
        EXPECT_EQ(m.shootKicks[0], 1) << c.what;
        EXPECT_EQ(m.shootGoals[0], c.inNet ? 1 : 0) << c.what;
        EXPECT_EQ(m.kickHistory[0], std::vector<int32_t>{c.inNet ? 1 : 0}) << c.what;
        EXPECT_EQ(m.phase, Match::Stoppage) << c.what;
        // The same kind of restart is queued after a goal and after a miss, so the next kick is
        // reached through the ordinary stoppage.
        EXPECT_EQ(m.restartKind, Match::ShootoutKick) << c.what;
        ASSERT_GE(m.cueCount, 1) << c.what;
        // The crowd's reaction is looked for at the end of the queue, since other cues of the same
        // step may come before it.
        EXPECT_EQ(m.cues[m.cueCount - 1], c.inNet ? CUE_GOAL_ROAR : CUE_OOH) << c.what;
    }
}

TEST_F(MatchStep, RetaliationAfterAFoul) {
    struct Case { bool pressed; int boundSide; float gap; bool retaliates; };
    // The victim in slot 3 plays for side 0 and the offender in slot 14 for side 1. The key counts
    // only for a controller bound to the victim's side, with the two players 4 metres apart but
    // not 7.
    const Case cases[] = {
        {true, 0, 4, true},
        {true, 0, 7, false},    // too far from the offender
        {false, 0, 4, false},
        {true, 1, 4, false},    // the controller plays for the offender's side
    };
    for (const Case& c : cases) {
        MatchSetup s = setupFor(home, away);
        s.control[0] = c.boundSide;
        Match m = inPhase(Match::Stoppage, s);
        m.foulVictim = 3;
        m.foulOffender = 14;
        m.sinceFoul = 0.5f;
        m.players[3].pos = {30, 30};
        m.players[14].pos = {30 + c.gap, 30};
        m.input[0].shootPressed = c.pressed;
        m.bannerTime = 2;
        m.update(STEP);
        // The counter starts at 0.5 and one step adds a sixtieth of a second, so 99 can only have
        // been written by the retaliation.
        EXPECT_EQ(m.sinceFoul == 99, c.retaliates) << c.pressed << " " << c.boundSide << " " << c.gap;
        // In the other rows the step runs its full course and the banner time has already begun to
        // fall from 2.
        EXPECT_EQ(m.bannerTime == 2, c.retaliates);   // the confrontation owns the step
    }
}

TEST_F(MatchStep, ReplayStartsSevenSecondsBack) {
    struct Case { int recorded; int back; };
    // Seven seconds at 60 frames each are 420 frames. A shorter recording starts from its oldest
    // frame: after 100 frames recIndex is 100, going back 100 gives frame 0.
    const Case cases[] = {{500, 420}, {420, 420}, {100, 100}, {1, 1}};
    for (const Case& c : cases) {
        Match m = inPhase(Match::Celebration);
        for (int i = 0; i < c.recorded; ++i) m.record();
        EXPECT_EQ(m.recCount, std::min(c.recorded, REPLAY_FRAMES));
        EXPECT_EQ(m.recIndex, c.recorded % REPLAY_FRAMES);
        m.startReplay();
        EXPECT_EQ(m.phase, Match::Replay);
        // The buffer is a ring and recIndex is the next slot to write. REPLAY_FRAMES is added
        // before the remainder because in C++ the remainder of a negative number is negative,
        // which would be no valid index once writing has wrapped round.
        EXPECT_EQ(m.replayCursor, (m.recIndex - c.back + REPLAY_FRAMES) % REPLAY_FRAMES) << c.recorded;
    }
}

TEST_F(MatchStep, ReplayEndsWithAKickOffOrAGoldenGoal) {
    struct Case { bool goldenGoal; int period; bool over; };
    // A golden goal ends the match only in extra time, from period 2 on. The same goal in period
    // 1, or in period 3 without the rule, is followed by a kick-off.
    const Case cases[] = {{false, 1, false}, {true, 1, false}, {true, 2, true}, {false, 3, false}};
    for (const Case& c : cases) {
        MatchSetup s = setupFor(home, away);
        s.goldenGoal = c.goldenGoal;
        Match m = inPhase(Match::Celebration, s);
        m.period = c.period;
        m.kickOffTeam = 1;
        // A pose left over from the celebration: leaving the replay must put it back to 0, or the
        // player would carry it into the kick-off or the end of the match.
        m.players[4].action = 6;
        for (int i = 0; i < 200; ++i) m.record();
        m.startReplay();
        int steps = 0;
        while (m.phase == Match::Replay && steps < 2000) m.update(STEP), ++steps;
        // 200 frames are fewer than 420, so the whole recording is shown: 199 moves to the newest
        // frame and 66 steps of waiting on it, about 265 in all.
        EXPECT_NEAR(steps, 200 - 1 + 1.1f * 60, 3);   // to the newest frame, then 1.1 s on it
        EXPECT_EQ(m.over, c.over);
        EXPECT_EQ(m.afterExtraTime, c.over);
        EXPECT_EQ(m.players[4].action, 0);
        if (!c.over) {
            EXPECT_EQ(m.phase, Match::SetPiece);
            EXPECT_EQ(m.spKind, Match::KickOff);
            EXPECT_EQ(m.spTeam, 1);
        }
    }
}

TEST_F(MatchStep, OffsideReviewRunsAtHalfSpeedAndHolds) {
    Match m = inPhase(Match::Replay);
    for (int i = 0; i < 300; ++i) m.record();
    m.offsideReplay = true;
    m.offsideFrame = 100;
    // The cursor is placed by hand ten frames before the photograph at 100; startReplay is not
    // used, as it would choose its own starting frame.
    m.replayCursor = 90;
    m.phaseTime = 0;
    // The half-speed toggle lives in a global and outlasts a single match. Left over from an
    // earlier test, it could shift the frame reached at step 10.
    g_matchRng.offsideHalfStep = 0;
    int steps = 0;
    while (m.phase == Match::Replay && steps < 2000) {
        m.update(STEP);
        ++steps;
        if (steps == 10) { EXPECT_EQ(m.replayCursor, 95); }   // one frame every second step
    }
    EXPECT_EQ(m.phase, Match::Stoppage);
    EXPECT_FALSE(m.offsideReplay);
    EXPECT_NEAR(m.offsideReplayHold, 2.2f, STEP);
    EXPECT_EQ(m.replayCursor, 171);   // 71 frames past the photograph
    // From frame 90 to 100 at two steps a frame takes 20 steps, the hold of 2.2 s takes 132, and
    // the 71 frames after it take 142, which makes 294.
    EXPECT_NEAR(steps, 20 + 132 + 142, 3);
}

TEST_F(MatchStep, InjuredPlayerTreatedWhileTheRestartWaits) {
    Match m = inPhase(Match::Stoppage);
    m.phaseTime = 0;
    m.restartKind = Match::ThrowIn;
    m.restartTeam = 1;
    m.restartSpot = {0, 40};
    m.players[5].pos = {20, 40};
    m.players[5].injured = true;
    m.autoSubsDone = true;   // no change is made in this stoppage: only the medics hold the restart
    int steps = 0, lying = 0;
    while (m.phase == Match::Stoppage && steps < 3000) {
        m.update(STEP);
        ++steps;
        if (steps == 1) {
            EXPECT_EQ(m.medicPatient, 5);
            EXPECT_EQ(m.commentary, "Les soigneurs entrent sur la pelouse pour s'occuper de " + m.playerName(5) + ".");
        }
        lying += m.players[5].action == 2;
    }
    // The slower medic ran some 25 m, they treated him 3.2 s, and the restart
    // came 1.3 s after they left him.
    const float runIn = (distance(V2{-3.2f, 47.1f}, V2{20.7f, 40.3f}) - 0.3f) / 5.2f;
    EXPECT_NEAR(steps / 60.0f, runIn + 3.2f + 1.3f, 0.1f);
    // The player lies from the first step until the treatment ends, so his time on the ground
    // leaves out the final 1.3 s.
    EXPECT_NEAR(lying / 60.0f, runIn + 3.2f, 0.1f);
    EXPECT_EQ(m.phase, Match::SetPiece);
    EXPECT_EQ(m.spKind, Match::ThrowIn);
    EXPECT_TRUE(m.treated[5]);
    EXPECT_EQ(m.players[5].action, 0);
    // Treated once only: the next stoppage waits for nobody.
    m.phase = Match::Stoppage;
    m.phaseTime = 0;
    for (int i = 0; i < 20 * 60; ++i) m.update(STEP);
    EXPECT_EQ(m.medicPatient, -1);
}

TEST_F(MatchStep, WeatherIncidents) {
    MatchSetup s = setupFor(home, away);
    s.weather = 0;   // heatwave: a drinks break at the first restart after the 30th minute
    s.control[0] = -1;   // the computer takes the throw-in, 0.9 s after the walk-in
    Match m = inPhase(Match::Play, s);
    m.clock = 30.5f;
    // Each player is put slightly below his own starting energy, so that the refill during the
    // break has something to restore.
    for (MPlayer& p : m.players) p.energy = p.startEnergy - 0.05f;
    m.beginSetPiece(Match::ThrowIn, 0, {0, 30});
    m.cueCount = 0;
    m.update(STEP);
    EXPECT_EQ(m.bannerTitle, "PAUSE FRAÎCHEUR");
    EXPECT_EQ(m.bannerSub, "Les joueurs se désaltèrent");
    // The break is made by setting the phase time below zero. It counts up through 0, and the set
    // piece's normal timing then follows unchanged.
    EXPECT_NEAR(m.phaseTime, -2.5f, 0.01f);
    EXPECT_NEAR(m.players[7].energy, m.players[7].startEnergy, 1e-5f);
    ASSERT_GE(m.cueCount, 1);
    EXPECT_EQ(m.cues[0], CUE_WHISTLE);
    int steps = 1;
    while (m.phase == Match::SetPiece && steps < 1000) m.update(STEP), ++steps;
    // 2.5 s of break, 1.1 s of walk-in and 0.9 s before the computer throws make 4.5 s, or about
    // 270 steps.
    EXPECT_NEAR(steps / 60.0f, 2.5f + 1.1f + 0.9f, 0.05f);   // the set piece's walk-in waited too
    m.beginSetPiece(Match::ThrowIn, 0, {0, 30});
    m.update(STEP);
    EXPECT_GT(m.phaseTime, 0);   // once per half

    s.weather = 4;   // storm: thunder after 20 s, then every 14 to 34 s
    m = inPhase(Match::Stoppage, s);
    int thunder = 0;
    for (int i = 0; i < 60 * 60; ++i) {
        // Nothing empties the queue in this test and a full queue refuses new cues, so it is
        // cleared before each step to count the thunder of that step alone.
        m.cueCount = 0;
        m.update(STEP);
        for (int k = 0; k < m.cueCount; ++k) thunder += m.cues[k] == CUE_THUNDER;
        if (i == 20 * 60 + 1) { EXPECT_GT(m.flashTime, 0); }
    }
    // In 60 s the first clap comes at 20 and the second between 34 and 54. A third can come from
    // 48 on, but a fourth not before 62, so the count is 2 or 3.
    EXPECT_GE(thunder, 2);
    EXPECT_LE(thunder, 3);
}

TEST_F(MatchStep, CameraClosesInOnACard) {
    struct Case { bool highlights; int phase; float zoom; };
    const Case cases[] = {{false, Match::Stoppage, 2}, {true, Match::Stoppage, 1}, {false, Match::Play, 1}};
    for (const Case& c : cases) {
        MatchSetup s = setupFor(home, away);
        s.highlights = c.highlights;
        Match m = inPhase(c.phase, s);
        m.phaseTime = 0;
        m.refPos = {30, 30};
        m.players[3].pos = {32, 34};
        m.cardSlot = 3;
        m.cardTime = 1.0f;
        // Open play is watched only while it lasts (an offside may stop it).
        float zoom = m.zoom;
        for (int i = 0; i < 150; ++i) {
            m.update(STEP);
            if (c.phase == Match::Play && m.phase != Match::Play) break;
            // Keeps the last zoom seen during open play, so a stoppage that closes in on the card
            // cannot spoil the third row.
            zoom = m.zoom;
        }
        EXPECT_NEAR(zoom, c.zoom, 0.01f) << c.highlights << " " << c.phase;
        // The referee has walked up to the player and shows the card.
        const V2 between = (m.refPos + m.players[3].pos) * 0.5f;
        // Computed after the loop because the referee moves during it; his starting place would
        // give a different midpoint.
        if (c.zoom == 2) { EXPECT_LT(distance(m.camera, between), 0.05f); }
    }
}

TEST(MatchControls, ShotKeyFollowsTheControlStyle) {
    struct Case { bool altControls; int controller; bool pressOnly; Controls c; bool expected; };
    auto keys = [](bool passHeld, bool passPressed, bool shootHeld, bool shootPressed) {
        Controls c;
        c.passHeld = passHeld;
        c.passPressed = passPressed;
        c.shootHeld = shootHeld;
        c.shootPressed = shootPressed;
        return c;
    };
    const Case cases[] = {
        {true, 2, false, keys(false, false, true, false), true},    // four buttons: the shot key, held
        {true, 2, true, keys(false, false, true, false), false},    // ... a press only counts when asked
        {true, 2, true, keys(false, false, true, true), true},
        {true, 2, false, keys(true, true, false, false), false},    // the pass key is not the shot key
        {false, 2, false, keys(true, false, false, false), true},   // classic: button 1 shoots
        {false, 2, true, keys(false, true, false, false), true},
        {false, 2, false, keys(false, false, true, true), false},
        {false, -1, false, keys(true, true, true, true), false},    // no controller
        {true, 6, false, keys(true, true, true, true), false},
    };
    for (const Case& k : cases) {
        Match m;
        m.setup.altControls = k.altControls;
        // Only a controller that exists has an input slot. For -1 and 6 nothing is stored, and
        // shootBtn itself must answer false for such an index.
        if (k.controller >= 0 && k.controller < NUM_CONTROLLERS) m.input[k.controller] = k.c;
        EXPECT_EQ(m.shootBtn(k.controller, k.pressOnly), k.expected)
            << k.altControls << " " << k.controller << " " << k.pressOnly;
    }
}

TEST(MatchQueries, HotPhasesAndWalkers) {
    struct Case { int phase; V2 ball; float z; bool hot; };
    // In open play the ball is hot near either end of the 105 m pitch: y = 35 and y = 70 are both
    // 35 m from a goal line. At 38 m it has to be in the air as well, 0.5 but not 0.2. A set piece
    // needs a shorter distance, 29 but not 35, and a stoppage is not hot even 2 m from the line.
    const Case cases[] = {
        {Match::Play, {34, 52}, 0, false},  {Match::Play, {34, 35}, 0, true},   {Match::Play, {34, 70}, 0, true},
        {Match::Play, {34, 38}, 0.5f, true}, {Match::Play, {34, 38}, 0.2f, false},
        {Match::SetPiece, {34, 29}, 0, true}, {Match::SetPiece, {34, 35}, 0, false},
        {Match::Celebration, {34, 52}, 0, true}, {Match::Replay, {34, 52}, 0, true},
        {Match::Finished, {34, 52}, 0, true}, {Match::Stoppage, {34, 2}, 0, false},
    };
    for (const Case& c : cases) {
        Match m;
        m.phase = c.phase;
        m.ballPos = c.ball;
        m.ballZ = c.z;
        EXPECT_EQ(m.hotPhase(), c.hot) << c.phase << " " << c.ball.y << " " << c.z;
    }
    Match m;
    Walker off, red;
    off.subOut = true;
    // The touchline is at x = 68. A replaced player is still waited for at 68.2 and has left by
    // 68.4, so he must be a little beyond the line before play stops waiting.
    off.pos = {68.2f, 30};
    red.sentOff = true;
    red.pos = {10, 30};
    red.timer = 9.5f;   // walking for too long: no longer waited for
    m.walkers = {off, red};
    EXPECT_TRUE(m.subOutWalking());
    EXPECT_FALSE(m.redWalking());
    m.walkers[0].pos.x = 68.4f;
    // Back at 8 seconds the dismissed player is still waited for, while 9.5 was too long; the
    // limit lies between the two.
    m.walkers[1].timer = 8;
    EXPECT_FALSE(m.subOutWalking());
    EXPECT_TRUE(m.redWalking());
}

TEST(MatchQueues, FullQueuesDropThePush) {
    Match m;
    // Four pushes more than the queue holds. The earliest entries are kept and the late ones
    // refused, so the last slot must hold QUEUE_SIZE - 1 and not the newest value.
    for (int i = 0; i < QUEUE_SIZE + 4; ++i) {
        m.pushCue(i);
        m.pushRumble(i, 1);
    }
    EXPECT_EQ(m.cueCount, QUEUE_SIZE);
    EXPECT_EQ(m.rumbleCount, QUEUE_SIZE);
    EXPECT_EQ(m.cues[QUEUE_SIZE - 1], QUEUE_SIZE - 1);
    EXPECT_EQ(m.rumble[QUEUE_SIZE - 1].first, QUEUE_SIZE - 1);
    m.say("première", 3, false);
    m.say("seconde", 3, false);   // the first is held 1.2 s
    EXPECT_EQ(m.commentary, "première");
    // The last argument forces the line through although the first is still being held. The hold
    // then starts again at its full 1.2 s, so the forced line is protected in its turn.
    m.say("forcée", 2, true);
    EXPECT_EQ(m.commentary, "forcée");
    EXPECT_FLOAT_EQ(m.commentaryHold, 1.2f);
}
