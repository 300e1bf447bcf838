// Tempers, scuffles, brawls and the fighting mini-game; a side left below
// seven players: the match stops and is awarded.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "tests/match/restart_fixture.h"

// Sets tempers, positions and controllers by hand, then steps the match and checks how a
// confrontation starts, runs and is punished, and how a side reduced to six loses. Control goes
// from addAnger() and escalate(), which judge tempers, to a fight that update() carries on until
// fightTimer is back at zero; cards follow, and a red card can end the match. Tests that call
// startFight() directly for the mini-game set fightKind first, because they skip the temper check
// that would choose it. Slots 0 to 10 are side 0 and 11 to 21 side 1, and a fight's result is read
// from fields of the shared match.
TEST(Abandon, SideStartingBelowSevenIsBeatenAtKickOff) {
    MatchWorld world;
    const int full = world.addClub("Alpha Football Club", "Alpha", 18);
    // Six players is one short of the seven needed, so ordinary stepping must stop the match
    // without anyone being sent off.
    const int few = world.addClub("Gamma Olympique", "Gamma", 6);
    Match m;
    ASSERT_TRUE(initSeeded(m, watchedSetup(full, few), 4));
    for (int step = 0; step < 3000 && !m.over; ++step) m.update(STEP);
    EXPECT_TRUE(m.over);
    EXPECT_TRUE(m.abandoned);
    EXPECT_EQ(m.abandonedSide, 1);
    EXPECT_EQ(m.score[0], 3);
    EXPECT_EQ(m.score[1], 0);
    EXPECT_EQ(m.bannerTitle, "MATCH ARRÊTÉ");
    EXPECT_EQ(m.bannerSub, "Gamma à 6 : défaite 3-0 sur tapis vert");
}

TEST_F(RestartTest, AbandonKeepsEventsAndALargerOpposingScore) {
    MatchEvent e;
    e.team = 0;
    e.player = "Alpha 10";
    m.events.push_back(e);
    m.score[0] = 1;
    m.score[1] = 5;
    m.checkAbandon();
    // The check is called by hand, and with full sides it must change nothing.
    EXPECT_FALSE(m.abandoned);   // eleven a side
    // Slots 1 to 5 leave the pitch: 11 - 5 = 6 players, below the limit.
    for (int s = 1; s <= 5; ++s) m.players[s].onPitch = false;
    m.checkAbandon();
    ASSERT_TRUE(m.abandoned);
    EXPECT_EQ(m.abandonedSide, 0);
    // The beaten side's goal is wiped, while the opponents keep their 5 because it is more than
    // the 3 awarded.
    EXPECT_EQ(m.score[0], 0);
    EXPECT_EQ(m.score[1], 5);
    // The event stays in the list although the score of its side went back to 0.
    EXPECT_EQ(m.events.size(), 1u);
    EXPECT_NE(m.commentary.find("n'a plus que 6 joueurs"), std::string::npos);
}

namespace {

// Slots of the fixture: side 0 attacks the goal at y = 105, side 1 defends it.
constexpr int HOME_MID = 6;
// Slot 17 is 11 + 6, the same place in side 1 as slot 6 in side 0. Slots count from 0, so the
// texts call both players number 7.
constexpr int AWAY_MID = 17;

// Helpers for staging a fight and playing it out. A test that calls start() again must place the
// players, bind the controllers and set the tempers after it, as the loops over cases do.
struct Fights : RestartTest {
    // Puts the two players face to face at the centre spot.
    void faceOff(int a, int b) {
        m.players[a].pos = CENTRE_SPOT - V2{0.5f, 0};
        m.players[b].pos = CENTRE_SPOT + V2{0.5f, 0};
    }

    // Binds controller k to `side`; every other controller is unbound.
    void bindOnly(std::initializer_list<std::pair<int, int>> bindings) {
        // All bindings are dropped first, so a controller bound by the fixture can't turn a
        // computer's fighter into a human one.
        for (int32_t& c : m.setup.control) c = -1;
        for (const auto& [k, side] : bindings) m.setup.control[k] = side;
    }

    void clearCommentary() {
        m.commentary.clear();
        // A held line is not overwritten, so the hold has to go with the text or the next line
        // could be lost.
        m.commentaryHold = 0;
    }

    // Counts the recorded events and not the players' flags, so it also proves that each card
    // reached the match's list.
    int redCards() const {
        int n = 0;
        for (const MatchEvent& e : m.events) n += e.kind == MatchEventKind::Red;
        return n;
    }

    // Steps until the fight is over (at most `maxSteps`); the steps taken.
    int stepFight(int maxSteps, const std::function<void(int)>& script = nullptr) {
        int steps = 0;
        while (m.fightTimer > 0 && steps < maxSteps) {
            // The script runs before the step, so a key it presses is seen in that same step.
            if (script) script(steps);
            m.update(STEP);
            // Input is wiped after each step, so a press lasts for one step unless the script
            // repeats it.
            for (Controls& c : m.input) c = Controls();
            ++steps;
        }
        return steps;
    }
};

}  // namespace

TEST_F(Fights, TemperDecidesWhatAConfrontationBecomes) {
    // The hotter temper, plus 0.35 when provoked: a scuffle from 0.6, a brawl from 1.
    struct Case { float angerA, angerB; bool provoked; int kind; const char* what; };
    // Several rows sit exactly on a limit: 0.25 + 0.35 = 0.6 is a scuffle and 0.65 + 0.35 = 1 a
    // brawl, while 0.24 + 0.35 = 0.59 is nothing. Both limits therefore belong to the higher
    // outcome.
    const Case cases[] = {
        {0.24f, 0.2f, true, 0, "two calm players, provoked"},
        {0.25f, 0.0f, true, 1, "0.25 provoked reaches a scuffle"},
        {0.0f, 0.59f, false, 0, "0.59 unprovoked"},
        {0.0f, 0.6f, false, 1, "the fouler's temper counts too"},
        {0.65f, 0.1f, true, 2, "0.65 provoked is a brawl"},
        {1.0f, 0.0f, false, 2, "furious"},
    };
    for (const Case& c : cases) {
        // Each case needs a new match, because a fight still running would block the next one.
        start(watchedSetup(home, away));
        faceOff(HOME_MID, AWAY_MID);
        m.players[HOME_MID].anger = c.angerA;
        m.players[AWAY_MID].anger = c.angerB;
        m.escalate(HOME_MID, AWAY_MID, c.provoked);
        EXPECT_EQ(m.fightKind, c.kind) << c.what;
        if (c.kind == 0) {
            EXPECT_EQ(m.fightTimer, 0) << c.what;
            continue;
        }
        EXPECT_FLOAT_EQ(m.fightTimer, c.kind == 1 ? 1.6f : 2.6f) << c.what;
        EXPECT_FALSE(m.duel) << c.what << ": nobody holds a controller";
        EXPECT_EQ(m.phase, Match::Stoppage) << c.what;
        EXPECT_EQ(m.bannerTitle, c.kind == 1 ? "ÉCHAUFFOURÉE !" : "BAGARRE !") << c.what;
        EXPECT_EQ(m.bannerSub, "Alpha 7 (Alpha) / Beta 7 (Beta)") << c.what;
        EXPECT_EQ(m.commentary, c.kind == 1
                                    ? "Bousculade entre Alpha 7 et Beta 7 ! Les esprits s'échauffent..."
                                    : "Ça dégénère entre Alpha 7 et Beta 7 ! Ils en viennent aux mains !")
            << c.what;
        const MPlayer &a = m.players[HOME_MID], &b = m.players[AWAY_MID];
        EXPECT_EQ(a.action, 11);
        EXPECT_EQ(b.action, 11);
        // faceOff() leaves them 1 m apart; the fight draws them to 0.8 m on the same line across
        // the pitch.
        EXPECT_NEAR(b.pos.x - a.pos.x, 0.8f, 1e-4f);
        EXPECT_NEAR(a.pos.y, CENTRE_SPOT.y, 1e-4f);
        // Comparing whole lists checks the order and the number of cues: a brawl puts the boos
        // before the gasp and nothing else may be added.
        std::vector<int> cues(m.cues, m.cues + m.cueCount);
        const std::vector<int> expected =
            c.kind == 1 ? std::vector<int>{CUE_OOH} : std::vector<int>{CUE_BOOS, CUE_OOH};
        EXPECT_EQ(cues, expected) << c.what;
    }
}

TEST_F(Fights, CalmProvocationOnlyWindsTheFoulerUp) {
    faceOff(HOME_MID, AWAY_MID);
    m.players[HOME_MID].anger = 0.2f;
    m.players[AWAY_MID].anger = 0.1f;
    // 0.2 + 0.35 = 0.55 stays under 0.6, so there is no fight, but the fouler's temper goes up by
    // 0.15, from 0.1 to 0.25.
    m.escalate(HOME_MID, AWAY_MID, true);
    EXPECT_EQ(m.fightTimer, 0);
    EXPECT_NEAR(m.players[AWAY_MID].anger, 0.25f, 1e-6f);
    EXPECT_EQ(m.commentary, "Alpha 7 va au contact de Beta 7, l'arbitre calme le jeu.");
    // Without provocation nothing is said.
    clearCommentary();
    m.escalate(HOME_MID, AWAY_MID, false);
    EXPECT_EQ(m.commentary, "");
}

TEST_F(Fights, KeepersAndSecondFightsNeverStart) {
    for (int keeper : {0, 11}) {
        start(watchedSetup(home, away));
        const int other = keeper == 0 ? AWAY_MID : HOME_MID;
        faceOff(keeper, other);
        // Both tempers are at the maximum and both argument orders are tried, so only the keeper
        // rule can prevent the fight.
        m.players[keeper].anger = m.players[other].anger = 1;
        m.escalate(keeper, other, true);
        m.escalate(other, keeper, true);
        EXPECT_EQ(m.fightTimer, 0) << "keeper " << keeper;
    }
    start(watchedSetup(home, away));
    m.startFight(HOME_MID, AWAY_MID);
    ASSERT_GT(m.fightTimer, 0);
    m.players[3].anger = m.players[14].anger = 1;
    // Two furious players and a direct start both fail while a fight is on, and the first pair
    // stays recorded as the fighters.
    m.escalate(3, 14, true);
    m.startFight(4, 15);
    EXPECT_EQ(m.fighterA, HOME_MID);
    EXPECT_EQ(m.fighterB, AWAY_MID);
    // Nor with oneself, in a training drill or off the pitch.
    start(watchedSetup(home, away));
    m.players[HOME_MID].anger = 1;
    m.escalate(HOME_MID, HOME_MID, false);
    EXPECT_EQ(m.fightTimer, 0);
    EXPECT_EQ(m.fightKind, 0);
    m.players[AWAY_MID].onPitch = false;
    m.startFight(HOME_MID, AWAY_MID);
    EXPECT_EQ(m.fightTimer, 0);
    // He comes back before the drill is set, so the last refusal can only be due to the drill.
    m.players[AWAY_MID].onPitch = true;
    m.setup.drill = 1;
    m.startFight(HOME_MID, AWAY_MID);
    EXPECT_EQ(m.fightTimer, 0);
}

TEST_F(Fights, AngerStaysInRangeAndEachLevelIsAnnouncedOncePerClimb) {
    MPlayer& p = m.players[HOME_MID];
    struct Step { float amount; float anger; int level; const char* line; };
    // The rows run in order on one player, each starting from the anger the last one left. Anger
    // is kept between 0 and 1, so +5 ends at 1 and -9 at 0. The level doesn't drop at 0.45, which
    // keeps the first line from being repeated, and falling to 0 arms both again. A jump from 0 to
    // 0.9 speaks only the higher line.
    const Step steps[] = {
        {0.45f, 0.45f, 0, ""},
        {0.05f, 0.5f, 1, "Alpha 7 commence à perdre son calme..."},
        {0.1f, 0.6f, 1, ""},
        {-0.15f, 0.45f, 1, ""},   // still above 0.4: no new announcement on the way back up
        {0.1f, 0.55f, 1, ""},
        {0.3f, 0.85f, 2, "Alpha 7 est très nerveux, il pourrait craquer !"},
        {5.0f, 1.0f, 2, ""},
        {-9.0f, 0.0f, 0, ""},
        {0.9f, 0.9f, 2, "Alpha 7 est très nerveux, il pourrait craquer !"},   // both levels in one climb
    };
    for (const Step& s : steps) {
        // With the old text gone, an empty line in the table proves that the step said nothing.
        clearCommentary();
        m.addAnger(HOME_MID, s.amount);
        EXPECT_FLOAT_EQ(p.anger, s.anger) << s.amount;
        EXPECT_EQ(p.angerState, s.level) << s.amount;
        EXPECT_EQ(m.commentary, s.line) << s.amount;
    }
    // A player off the pitch, a slot out of range and a training drill are left alone.
    m.players[3].onPitch = false;
    m.addAnger(3, 0.5f);
    // -1 and 22 lie just outside the slots 0 to 21; these calls have no value to check and must
    // simply return.
    m.addAnger(-1, 0.5f);
    m.addAnger(22, 0.5f);
    EXPECT_EQ(m.players[3].anger, 0);
    m.setup.drill = 1;
    m.addAnger(4, 0.5f);
    EXPECT_EQ(m.players[4].anger, 0);
}

TEST_F(Fights, ScuffleIsBrokenUpAndTempersFall) {
    m.setup.refSeverity = 0;   // bookings at 0.25 and 0.2
    // Each side has a captain on the pitch who isn't fighting, so his calming effect reaches his
    // team.
    m.captain[0] = 1;
    m.captain[1] = 12;
    faceOff(HOME_MID, AWAY_MID);
    m.players[HOME_MID].anger = 0.7f;
    m.players[AWAY_MID].anger = 0.5f;
    m.players[2].anger = 0.3f;
    // Every run starts from this copy. The booking rates only mean something if the random draws
    // are not restored with it, or each run would repeat the first.
    const Match before = m;
    int bookedA = 0, bookedB = 0;
    const int runs = 400;
    for (int run = 0; run < runs; ++run) {
        m = before;
        m.escalate(HOME_MID, AWAY_MID, false);
        ASSERT_EQ(m.fightKind, 1);
        const int steps = stepFight(600);
        // 1.6 s at 60 steps a second is 96 steps, give or take one for rounding.
        EXPECT_NEAR(steps, 96, 1);   // 1.6 s
        EXPECT_TRUE(m.fightDelay);
        EXPECT_EQ(m.phase, Match::Stoppage);
        EXPECT_EQ(m.fightKind, 0);
        EXPECT_NE(m.players[HOME_MID].action, 11);
        bookedA += m.players[HOME_MID].yellowCards;
        bookedB += m.players[AWAY_MID].yellowCards;
        // A card puts up a banner of its own, so the referee's banner is checked only in runs
        // without one.
        if (m.players[HOME_MID].yellowCards + m.players[AWAY_MID].yellowCards == 0) {
            EXPECT_EQ(m.bannerTitle, "L'ARBITRE SÉPARE LES JOUEURS");
        }
        // Less 0.3 for the fight, 0.12 for the captain; a card's protest adds some back.
        if (m.players[HOME_MID].yellowCards == 0) {
            EXPECT_NEAR(m.players[HOME_MID].anger, 0.7f - 0.3f - 0.12f, 1e-5f);
        }
        // This bound also holds for a booked player, whose protest leaves him somewhat above 0.28.
        EXPECT_LE(m.players[HOME_MID].anger, 0.35f);
        EXPECT_EQ(m.players[HOME_MID].angerState, 0);
        // Slot 2 took no part in the fight, so he loses only the captain's share: 0.3 - 0.12 =
        // 0.18.
        EXPECT_NEAR(m.players[2].anger, 0.18f, 1e-5f);
    }
    // Over 400 runs a rate of 0.25 has a standard deviation of about 0.022, so the margin is
    // nearly three of them.
    EXPECT_NEAR(bookedA / double(runs), 0.25, 0.06);
    EXPECT_NEAR(bookedB / double(runs), 0.2, 0.06);
}

TEST_F(Fights, BrawlBetweenComputerSidesEndsInCards) {
    m.setup.refSeverity = 100;   // A: red 0.55, else yellow; B: red 0.25, yellow 0.4, nothing 0.35
    faceOff(HOME_MID, AWAY_MID);
    // Team-mates close by to join in; a player far away stays where he is.
    m.players[7].pos = CENTRE_SPOT + V2{-3, 2};
    m.players[18].pos = CENTRE_SPOT + V2{3, -2};
    // More than 40 m from the centre spot, well beyond the 18 m within which players react.
    const V2 far = m.players[9].pos = {34, 95};
    const Match before = m;
    int redA = 0, redB = 0, yellowB = 0, joined = 0;
    const int runs = 400;
    for (int run = 0; run < runs; ++run) {
        m = before;
        m.players[HOME_MID].anger = 1;
        m.escalate(HOME_MID, AWAY_MID, false);
        ASSERT_EQ(m.fightKind, 2);
        ASSERT_FALSE(m.duel);
        // Kept in locals because both fields are back at -1 once the fight ends, while the checks
        // below still need the slots.
        const int joinerA = m.joinerA, joinerB = m.joinerB;
        if (joinerA >= 0) {
            ++joined;
            EXPECT_EQ(joinerA, 7);
            EXPECT_EQ(joinerB, 18);
        }
        const V2 mid = CENTRE_SPOT;
        // 120 steps are 2 s of the brawl's 2.6 s, so the fight is still on while positions are
        // checked.
        EXPECT_EQ(stepFight(120), 120);
        EXPECT_NEAR(distance(m.refPos, mid - V2{0, 1.3f}), 0, 0.2f) << "the referee stands by the fight";
        EXPECT_EQ(m.players[9].pos, far);
        if (joinerA >= 0) {
            EXPECT_EQ(m.players[joinerA].action, 11) << "the joiner reached the opposing fighter";
            EXPECT_NEAR(distance(m.players[joinerA].pos, m.players[AWAY_MID].pos), 0.9f, 0.3f);
        }
        for (int i = 0; i < NUM_SLOTS; ++i) {
            // Fighters and joiners stand inside the ring and keepers are left out of the check, so
            // only the onlookers are measured.
            if (i == HOME_MID || i == AWAY_MID || i == joinerA || i == joinerB || m.players[i].isKeeper) continue;
            // Those within 18 m gather round, on a ring at most 3.6 m from the fight.
            const float was = distance(before.players[i].pos, mid), now = distance(m.players[i].pos, mid);
            // Anyone within 10 m has had time to reach the ring. Between 10 and 18 m he may still
            // be running, so he only has to be over 5 m nearer.
            if (was <= 10) {
                EXPECT_LE(now, 4.0f) << "slot " << i << " gathers round";
            } else if (was <= 18) {
                EXPECT_LT(now, was - 5) << "slot " << i << " runs toward the fight";
            } else {
                EXPECT_EQ(m.players[i].pos, before.players[i].pos) << "slot " << i << " is too far to care";
            }
        }
        // About 36 steps remain, and the loop stops by itself when the timer runs out.
        stepFight(60);
        ASSERT_EQ(m.fightTimer, 0);
        EXPECT_EQ(m.joinerA, -1);
        for (int i = 0; i < NUM_SLOTS; ++i) EXPECT_NE(m.players[i].action, 11) << "slot " << i;
        const MPlayer &a = m.players[HOME_MID], &b = m.players[AWAY_MID];
        // Fighter A never goes unpunished: without a red card he has exactly one yellow.
        EXPECT_TRUE(a.sentOff || a.yellowCards == 1);
        redA += a.sentOff;
        redB += b.sentOff;
        yellowB += b.yellowCards;
        if (!a.sentOff) {
            EXPECT_LE(a.anger, 0.35f);
        }
    }
    EXPECT_NEAR(redA / double(runs), 0.55, 0.07);
    EXPECT_NEAR(redB / double(runs), 0.25, 0.06);
    EXPECT_NEAR(yellowB / double(runs), 0.4, 0.07);
    EXPECT_NEAR(joined / double(runs), 0.35, 0.07);
}

TEST_F(Fights, MiniGameGuardByStickStrikesByKeys) {
    bindOnly({{0, 0}, {1, 1}});
    faceOff(HOME_MID, AWAY_MID);
    m.fightKind = 2;
    m.startFight(HOME_MID, AWAY_MID);
    ASSERT_TRUE(m.duel);
    // The timer is parked at 99 during the mini-game, which ends by its own clock or by health and
    // then sets it to 0.
    EXPECT_EQ(m.fightTimer, 99);
    // The index is the fighter, 0 for A and 1 for B, and the value is the controller that moves
    // him.
    EXPECT_EQ(m.duelDevice[0], 0);
    EXPECT_EQ(m.duelDevice[1], 1);
    EXPECT_EQ(m.duelResult, -1);

    // Guard from the stick: up is 1, down is 2, level none.
    const float sticks[] = {-0.6f, 0.6f, 0.0f};
    const int guards[] = {1, 2, 0};
    for (int k = 0; k < 3; ++k) {
        m.input[1].y = sticks[k];
        // The guard follows the stick at every step, so it lasts only as long as the stick is
        // held.
        m.update(STEP);
        EXPECT_EQ(m.duelGuard[1], guards[k]);
    }
    // Keys do nothing while the opening cooldown (0.6 s) runs.
    m.input[0].passPressed = true;
    m.update(STEP);
    EXPECT_EQ(m.duelMove[0], 0);
    EXPECT_EQ(m.duelHealth[1], 100);
    // The test steps the match itself here, so it must also release the key itself.
    m.input[0] = Controls();
    // 40 steps are about 0.67 s, just past the opening cooldown.
    for (int k = 0; k < 40; ++k) m.update(STEP);

    // A high strike against a high guard is blocked: 2 points. Fighter A moves
    // first in a step, so B raises his guard a step before.
    m.input[1].y = -0.8f;
    m.update(STEP);
    m.input[0].passPressed = true;
    m.input[1].y = -0.8f;
    // Emptied before the blow, so a count of 0 afterwards shows that a blocked strike makes no
    // sound.
    m.cueCount = 0;
    m.update(STEP);
    EXPECT_EQ(m.duelMove[0], 1);
    EXPECT_FLOAT_EQ(m.duelHealth[1], 98);
    EXPECT_EQ(m.duelFlash[1], 0);
    EXPECT_EQ(m.cueCount, 0);
    // Too soon for another blow.
    m.input[0].passPressed = true;
    m.input[1].y = 0;
    m.update(STEP);
    // Health is still 98, so the second press was refused and cost not even the 2 points of a
    // blocked blow.
    EXPECT_FLOAT_EQ(m.duelHealth[1], 98);
    m.input[0] = Controls();
    m.input[1].y = -0.8f;
    // Half a second lets the pose end and the next strike be accepted, with the high guard held
    // throughout.
    for (int k = 0; k < 30; ++k) m.update(STEP);
    EXPECT_EQ(m.duelMove[0], 0) << "the strike pose is over";

    // A low strike (shot key) against the high guard lands.
    const MPlayer& a = m.players[HOME_MID];
    m.input[0] = Controls();
    m.input[0].shootPressed = true;
    m.input[1].y = -0.8f;
    m.update(STEP);
    EXPECT_EQ(m.duelMove[0], 2);
    // The least damage of a clean hit. With tackling 50 and energy 1 it is 8 + 3 + 3 = 14, and
    // chance adds up to 4 more.
    const float least = 8 + 0.06f * a.tackling + 3 * a.energy;
    EXPECT_GE(98 - m.duelHealth[1], least - 1e-4f);
    EXPECT_LE(98 - m.duelHealth[1], least + 4);
    EXPECT_GT(m.duelFlash[1], 0);
    ASSERT_GE(m.cueCount, 1);
    EXPECT_EQ(m.cues[m.cueCount - 1], CUE_PUNCH);
    // The lob key strikes low too, for fighter B.
    const float healthA = m.duelHealth[0];
    m.input[1] = Controls();
    m.input[1].lobPressed = true;
    m.update(STEP);
    EXPECT_EQ(m.duelMove[1], 2);
    EXPECT_LT(m.duelHealth[0], healthA);
}

TEST_F(Fights, MiniGameEndsOnHealthOrAfterFifteenSeconds) {
    struct Case { float healthA, healthB; bool knockout; int result; const char* what; };
    const Case cases[] = {
        {100, 100, false, 1, "a tie after 15 s: fighter A wins"},
        {50, 60, false, 0, "B ahead after 15 s"},
        {100, 1, true, 1, "B knocked out"},
    };
    for (const Case& c : cases) {
        start(watchedSetup(home, away));
        bindOnly({{0, 0}, {1, 1}});
        faceOff(HOME_MID, AWAY_MID);
        m.fightKind = 2;
        m.startFight(HOME_MID, AWAY_MID);
        ASSERT_TRUE(m.duel);
        // Health is set after startFight(), which gives both fighters 100.
        m.duelHealth[0] = c.healthA;
        m.duelHealth[1] = c.healthB;
        // Read before the duel, since its end takes energy from both fighters.
        const float energy[2] = {m.players[HOME_MID].energy, m.players[AWAY_MID].energy};
        const int steps = stepFight(2000, [&](int step) {
            // Step 40 is past the opening cooldown of 36 steps. B has 1 point left, so even a
            // blocked blow would finish him, and the fight ends in that step, the 41st counting
            // from 0.
            if (c.knockout && step == 40) m.input[0].passPressed = true;
        });
        EXPECT_EQ(m.duelResult, c.result) << c.what;
        if (c.knockout) {
            EXPECT_EQ(steps, 41) << c.what;
        } else {
            EXPECT_NEAR(steps, 15 * 60, 2) << c.what;
        }
        EXPECT_FALSE(m.duel);
        EXPECT_EQ(m.fightTimer, 0);
        // Winning doesn't help: both fighters are sent off whatever the result.
        EXPECT_TRUE(m.players[HOME_MID].sentOff) << c.what;
        EXPECT_TRUE(m.players[AWAY_MID].sentOff) << c.what;
        EXPECT_EQ(redCards(), 2) << c.what;
        EXPECT_EQ(m.phase, Match::Stoppage);
        const int loser = c.result == 1 ? 1 : 0;
        const MPlayer* fighters[2] = {&m.players[HOME_MID], &m.players[AWAY_MID]};
        // The loser pays 0.35 of energy and the winner 0.1, neither falling below 0.25. From 0.5
        // the loser would reach 0.15 and is held at 0.25, while the winner keeps 0.4.
        EXPECT_FLOAT_EQ(fighters[loser]->energy, std::max(0.25f, energy[loser] - 0.35f)) << c.what;
        EXPECT_FLOAT_EQ(fighters[1 - loser]->energy, std::max(0.25f, energy[1 - loser] - 0.1f)) << c.what;
    }
}

TEST_F(Fights, ComputerFighterStrikesBackAndTheDuelSendsBothOff) {
    bindOnly({{0, 0}});
    faceOff(HOME_MID, AWAY_MID);
    m.fightKind = 2;
    m.startFight(HOME_MID, AWAY_MID);
    ASSERT_TRUE(m.duel);
    // -1 marks the fighter without a controller, whom the computer plays.
    EXPECT_EQ(m.duelDevice[1], -1);
    // No script is passed, so fighter A neither strikes nor guards for the whole duel.
    stepFight(2000);
    EXPECT_EQ(m.duelResult, 0) << "the human never struck, the computer did";
    EXPECT_GT(m.duelHealth[1 - m.duelResult], m.duelHealth[m.duelResult]) << "the winner's health is the higher";
    EXPECT_TRUE(m.players[HOME_MID].sentOff);
    EXPECT_TRUE(m.players[AWAY_MID].sentOff);
}

TEST_F(Fights, RedCardLeavingSixEndsTheMatchThreeNil) {
    // Side 0 is down to seven: the fight's first red card stops the match, and
    // no card is shown once it is over.
    for (int s = 1; s <= 4; ++s) {
        // Four players gone leaves 11 - 4 = 7, the smallest side that may go on.
        m.players[s].onPitch = false;
        m.players[s].sentOff = true;
    }
    m.score[0] = 1;
    m.score[1] = 5;
    bindOnly({{0, 0}});
    faceOff(HOME_MID, AWAY_MID);
    m.fightKind = 2;
    m.startFight(HOME_MID, AWAY_MID);
    // Only 0.1 s of the 15 s is left, about six steps, so the duel ends on time well within the 60
    // allowed.
    m.duelClock = 14.9f;
    stepFight(60);
    EXPECT_TRUE(m.over);
    EXPECT_TRUE(m.abandoned);
    EXPECT_EQ(m.abandonedSide, 0);
    EXPECT_EQ(m.phase, Match::Finished);
    EXPECT_EQ(m.score[0], 0);
    EXPECT_EQ(m.score[1], 5);
    EXPECT_EQ(m.bannerTitle, "MATCH ARRÊTÉ");
    EXPECT_EQ(m.bannerSub, "Alpha à 6 : défaite 3-0 sur tapis vert");
    EXPECT_TRUE(m.players[HOME_MID].sentOff);
    // A's card came first and finished the match, so B keeps his place and a single red card is
    // recorded.
    EXPECT_FALSE(m.players[AWAY_MID].sentOff);
    EXPECT_EQ(redCards(), 1);
}

TEST_F(Fights, RetaliationByTheShotKeyWithinASecondAndAHalfOfAFoul) {
    // The fouled player's controller presses the shot key near the fouler.
    struct Case { float anger; int wait; bool lob; float gap; bool fight; const char* what; };
    // 95 steps are 1.58 s, just over the limit, while 10 and 30 are well inside it. A temper of
    // 0.7 plus 0.35 for the foul passes 1, enough for a brawl; a temper of 0 gives 0.35 and only
    // the contact.
    const Case cases[] = {
        {0.7f, 10, false, 1.0f, true, "a hot head hits back: the mini-game"},
        {0.7f, 30, true, 1.0f, true, "the lob key too"},
        {0.7f, 95, false, 1.0f, false, "too late after 1.5 s"},
        {0.7f, 10, false, 7.0f, false, "too far from the fouler"},
        {0.0f, 10, false, 1.0f, false, "a calm player only goes to the contact"},
    };
    for (const Case& c : cases) {
        start(watchedSetup(home, away));
        bindOnly({{0, 0}});
        m.ballOwner = -1;
        m.players[HOME_MID].pos = {30, 40};
        m.players[AWAY_MID].pos = {30 + c.gap, 41};
        m.players[HOME_MID].anger = c.anger;
        // The fouler comes first and the fouled player second, so the human's player is the one
        // with something to avenge.
        m.foul(AWAY_MID, HOME_MID, false);
        ASSERT_EQ(m.phase, Match::Stoppage) << c.what;
        m.controlled[0] = HOME_MID;
        for (int k = 0; k < c.wait; ++k) m.update(STEP);
        // Players move during the wait, so the gap is set again right before the key is pressed.
        m.players[AWAY_MID].pos = m.players[HOME_MID].pos + V2{c.gap, 1};
        clearCommentary();
        // Read after the foul and the wait, so the difference measured later comes from the key
        // press alone.
        const float angerB = m.players[AWAY_MID].anger;
        (c.lob ? m.input[0].lobPressed : m.input[0].shootPressed) = true;
        m.update(STEP);
        m.input[0] = Controls();
        EXPECT_EQ(m.fightTimer > 0, c.fight) << c.what;
        EXPECT_EQ(m.duel, c.fight) << c.what;
        if (c.fight) {
            // 99 is far beyond the 1.5 s limit, so the same foul can't be answered twice.
            EXPECT_EQ(m.sinceFoul, 99) << c.what;
        }
        // The calm player's approach still adds 0.15 to the fouler's temper, as any provoked
        // contact that stays short of a fight does.
        if (c.anger == 0) {
            EXPECT_EQ(m.commentary, "Alpha 7 va au contact de Beta 7, l'arbitre calme le jeu.");
            EXPECT_NEAR(m.players[AWAY_MID].anger, angerB + 0.15f, 1e-5f);
        }
    }
}
