// The trophy presentation: its start, each phase's script, the phase changes
// and their time-outs, the captain rule, the commentary by ceremony tier, the
// skip, and a cup final played by the computer and then presented.
#include <gtest/gtest.h>

#include <vector>

#include "tests/match/after_match_fixture.h"
#include "tests/support/golden.h"
#include "world/text.h"

using Trophy = AfterMatch;

namespace {

// Half the length of a 105 m pitch. Expected spots are written as offsets from it, so the captain
// stands at {10.4, P} and the others mirror each other at P - 2 and P + 2, P - 4 and P + 4.
constexpr float P = 52.5f;

// Steps the presentation until it reaches `phase` (or ends); false when it never did.
bool runToPhase(Match& m, int phase, float limit = 120) {
    // The limit is simulated time, not steps. The loop also stops once the presentation has ended,
    // because trPhase would then never reach a later phase.
    for (float t = 0; t < limit && m.trophy; t += SCENE_STEP) {
        // Tested before the update, so a phase already reached costs no step and asking for phase
        // 0 right after startTrophy returns at once.
        if (m.trPhase == phase) return true;
        m.update(SCENE_STEP);
    }
    // The last update of the loop may have just reached the phase, so it is tested once more.
    return m.trophy && m.trPhase == phase;
}

// The slot must have a path: back() on an empty one is undefined, and a player off the pitch gets
// none.
V2 lastWaypoint(const Match& m, int slot) {
    const Match::TrStep& s = m.trPath[slot].back();
    return {s.x, s.y};
}

}  // namespace

// The first word alone does not settle the article: "Ligue des champions" takes "la", but "Ligue
// 1" becomes "le trophée de Ligue 1". "Gold Cup" is feminine through its last word, names starting
// with a vowel take "l'", and an empty name still gets the fallback prefix.
TEST(TrophyArticle, FrenchArticleByName) {
    struct Case { const char* name; const char* expected; };
    const Case cases[] = {
        {"Coupe de France", "la Coupe de France"},
        {"Ligue des champions", "la Ligue des champions"},
        {"Supercoupe d'Europe", "la Supercoupe d'Europe"},
        {"Copa Libertadores", "la Copa Libertadores"},
        {"Gold Cup", "la Gold Cup"},
        {"Trophée des Champions", "le Trophée des Champions"},
        {"Championnat National", "le Championnat National"},
        {"Mondial des clubs", "le Mondial des clubs"},
        {"Europa League", "l'Europa League"},
        {"Intertoto", "l'Intertoto"},
        {"Ligue 1", "le trophée de Ligue 1"},
        {"", "le trophée de "},
    };
    for (const Case& c : cases) EXPECT_EQ(trArticle(c.name), c.expected) << c.name;
}

TEST_F(Trophy, StartClearsThePitch) {
    // Everything a match can leave pending is filled in first (change, walker, card, board,
    // banner, ball, movement), so each check below proves that startTrophy cleared it.
    m.pendingSubs.push_back({0, 3, 14});
    m.walkers.push_back(Walker());
    m.cardSlot = 4;
    m.cardKind = 1;
    m.boardTime = 2;
    m.setBanner("REMPLACEMENT", "x", 3);
    m.refHasBall = true;
    m.ballOwner = 5;
    m.players[3].vel = {2, 2};
    // The tier must be set before startTrophy, which picks the opening line during the call. Tier
    // 2 with a cup gives the stadium line expected below, while tier 2 with a league title gives
    // the "C'est officiel" one.
    m.trTier = 2;
    m.startTrophy(1, 0, 1, "Coupe de France");
    EXPECT_TRUE(m.trophy);
    EXPECT_EQ(m.trWinner, 1);
    EXPECT_EQ(m.trStyle, 1);
    EXPECT_EQ(m.trKind, 1) << "the trophy the view draws on the stand";
    EXPECT_EQ(m.trName, "Coupe de France");
    EXPECT_EQ(m.trPhase, 0);
    EXPECT_EQ(m.trLifter, -1);
    EXPECT_TRUE(m.trOnStand);
    EXPECT_TRUE(m.pendingSubs.empty());
    EXPECT_TRUE(m.walkers.empty());
    EXPECT_EQ(m.cardSlot, -1);
    EXPECT_EQ(m.boardTime, 0);
    EXPECT_EQ(m.bannerTime, 0);
    EXPECT_EQ(m.players[3].vel, V2{});
    // Far outside the pitch, so that no ball lies in the middle of the ceremony.
    EXPECT_EQ(m.ballPos, (V2{-30, -30}));
    EXPECT_EQ(m.ballOwner, -1);
    EXPECT_FALSE(m.refHasBall);
    EXPECT_EQ(m.refPos, (V2{4.6f, 63}));
    EXPECT_EQ(m.refFacing, (V2{1, 0}));
    EXPECT_EQ(m.commentary, "Place à la remise des trophées au Stade de Alpha ! Beta Sporting va recevoir la Coupe de "
                            "France.");
    EXPECT_FLOAT_EQ(m.commentaryTime, 5);
    // Phase 0 of a cup: the beaten side in a row, the winners in a block, captain last.
    for (int k = 0; k < 11; ++k) {
        // Side 1 won, so slots 0 to 10 are the beaten side. The row runs from x = 12.4 for k = 0
        // to 25.4 for k = 10, all at y = 61.9, each player leaving 0.1 after the one before.
        expectNear(lastWaypoint(m, k), {12.4f + 1.3f * k, P + 9.4f});
        EXPECT_FLOAT_EQ(m.trDelay[k], 0.1f * k);
        EXPECT_FLOAT_EQ(m.trSpeed[k], 2.2f);
    }
    EXPECT_FLOAT_EQ(m.trSpeed[11], 4);
}

TEST_F(Trophy, OpeningLineByTier) {
    struct Case { int tier; int league; const char* line; };
    const Case cases[] = {
        {0, 1, "Champion et promu ! Le délégué du district remet la coupe à Alpha Football Club, au bord du terrain, "
               "entre amis et bénévoles."},
        {1, 0, "Alpha Football Club est sacré au niveau régional ! La ligue a installé une petite estrade pour la "
               "remise de la Coupe Tolmière."},
        {2, 1, "C'est officiel, Alpha Football Club est champion ! Place à la remise du trophée de Coupe Tolmière."},
        {3, 0, "Place à la remise des trophées au Stade de Alpha ! Alpha Football Club va recevoir la Coupe Tolmière."},
        {4, 0, "Nuit européenne au Stade de Alpha ! Les projecteurs s'éteignent, place à la cérémonie : Alpha Football "
               "Club va soulever la Coupe Tolmière !"},
    };
    // The line is read straight after startTrophy, with no update between, so it must be set by
    // the call itself.
    for (const Case& c : cases) {
        open();
        m.trTier = c.tier;
        m.startTrophy(0, c.league, 0, "Coupe Tolmière");
        EXPECT_EQ(m.commentary, c.line) << c.tier;
    }
}

TEST_F(Trophy, CupPresentationRunsEveryPhaseInOrder) {
    m.captain[0] = 4;
    m.startTrophy(0, 0, 0, "Coupe de France");
    std::vector<int> phases = {0};
    bool cueAtTheStop = false;
    float liftedAt = -1;
    // The step cap turns a presentation that never ends into a failed check instead of a hang.
    for (int s = 0; s < 200 * 60 && m.trophy; ++s) {
        // Cleared before each update so that a cue found afterwards belongs to this very step. The
        // roar check below depends on it.
        m.cueCount = 0;
        m.update(SCENE_STEP);
        // Only changes are recorded, so the list shows a skipped, repeated or reordered phase.
        // Once the presentation is over trPhase is no longer looked at.
        if (m.trophy && m.trPhase != phases.back()) phases.push_back(m.trPhase);
        if (m.trLifter == 4 && m.trPhase == 2 && cued(CUE_GOAL_ROAR)) cueAtTheStop = true;
        // trTime counts from the start of the current phase, so this is the moment of the lift
        // within phase 3.
        if (m.trLifted && liftedAt < 0) liftedAt = m.trTime;
        // The lift comes at about 1.4, so the stretch from 1.3 to 1.5 is left unchecked and a step
        // either way does not matter.
        if (m.trophy && m.trPhase == 3 && m.trTime > 0.1f) {
            // Jumping for joy with the others until he lifts the trophy high.
            if (m.trTime < 1.3f) {
                EXPECT_EQ(m.players[4].action, 6);
            } else if (m.trTime > 1.5f) {
                EXPECT_EQ(m.players[4].action, 5);
            }
        }
    }
    EXPECT_EQ(phases, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_FALSE(m.trophy);
    EXPECT_TRUE(cueAtTheStop) << "the captain takes the trophy at his stop";
    EXPECT_NEAR(liftedAt, 1.4f, 0.02f);
    // The lifter is still known after the end; the final's transcript below reads his name at that
    // point too.
    EXPECT_EQ(m.trLifter, 4);
    EXPECT_FALSE(m.trOnStand);
    for (int i = 0; i < NUM_SLOTS; ++i) EXPECT_TRUE(m.trReached[i]) << "everybody got a medal, slot " << i;
}

TEST_F(Trophy, LeagueTitleSkipsTheBeatenSidesMedals) {
    m.startTrophy(1, 1, 2, "Ligue 1");
    // The beaten side stands in a block four wide here, not in a row. For k = 5 that is column 1
    // of row 1: x = 21.9, y = 44.1.
    for (int k = 0; k < 11; ++k) expectNear(lastWaypoint(m, k), {20 + 1.9f * (k % 4), P - 6.5f - 1.9f * (k / 4)});
    std::vector<int> phases = {0};
    // There is no step cap here, so the test relies on the presentation ending by itself.
    while (m.trophy) {
        m.update(SCENE_STEP);
        if (m.trophy && m.trPhase != phases.back()) phases.push_back(m.trPhase);
        for (int i = 0; i < 11; ++i) ASSERT_FALSE(m.trReached[i]) << "no medal for the beaten side";
    }
    EXPECT_EQ(phases, (std::vector<int>{0, 2, 3, 4, 5}));
}

TEST_F(Trophy, ReducedSideTakesTheFirstPodiumSpots) {
    takeOff(3);
    takeOff(7);
    m.captain[0] = 4;
    m.startTrophy(0, 0, 0, "Coupe de France");
    // Enters the podium phase directly, which lays out paths and delays without playing the
    // earlier phases.
    m.trBegin(2);
    // In order, captain last: 0 1 2 5 6 8 9 10, then 4.
    struct Spot { int slot; V2 at; float delay; };
    // Spots go by place in the walking order, not by slot number. With 3 and 7 off, slot 5 is
    // fourth and takes P + 4 with a delay of 3 * 0.5 = 1.5; the captain is ninth and leaves at 8 *
    // 0.5 = 4. The centre spot is kept for him whatever the number of players.
    const Spot spots[] = {
        {0, {10.4f, P - 2}, 0}, {1, {10.4f, P + 2}, 0.5f}, {2, {10.4f, P - 4}, 1},
        {5, {10.4f, P + 4}, 1.5f}, {6, {8.9f, P - 5}, 2}, {8, {8.9f, P + 5}, 2.5f},
        {9, {8.9f, P - 3}, 3}, {10, {8.9f, P + 3}, 3.5f}, {4, {10.4f, P}, 4},
    };
    for (const Spot& s : spots) {
        ASSERT_EQ(m.trPath[s.slot].size(), 3u) << s.slot;
        expectNear(lastWaypoint(m, s.slot), s.at);
        // The middle waypoint is the stop on the way to the podium: kind 2 for the captain, who
        // takes the trophy there, and kind 1 for the others.
        EXPECT_EQ(m.trPath[s.slot][1].stop, s.slot == 4 ? 2 : 1);
        EXPECT_FLOAT_EQ(m.trDelay[s.slot], s.delay);
    }
    EXPECT_TRUE(m.trPath[3].empty());
    EXPECT_TRUE(m.trPath[7].empty());
}

TEST_F(Trophy, CaptainRule) {
    m.captain[0] = 5;
    EXPECT_EQ(m.trCaptain(0), 5);
    takeOff(5);   // the recorded captain has left the pitch
    // The fallback is the first outfield slot still on the pitch. The keeper is considered only
    // when none is left.
    EXPECT_EQ(m.trCaptain(0), 1);
    for (int i = 1; i < 11; ++i) takeOff(i);
    EXPECT_EQ(m.trCaptain(0), 0) << "only the keeper left";
    takeOff(0);
    EXPECT_EQ(m.trCaptain(0), 0) << "nobody: the side's first slot";
    m.captain[1] = -1;
    // With no captain recorded the same rule applies to side 1, whose slots start at 11: the
    // keeper, 11, is passed over for 12.
    EXPECT_EQ(m.trCaptain(1), 12);
}

TEST_F(Trophy, SubstitutedCaptainLeavesTheTrophyToTheFirstOutfieldPlayer) {
    m.captain[0] = 6;
    takeOff(6);
    m.startTrophy(0, 0, 0, "Coupe de France");
    ASSERT_TRUE(runToPhase(m, 2));
    EXPECT_EQ(m.trPath[1][1].stop, 2);
    EXPECT_FLOAT_EQ(m.trDelay[1], 0.5f * 9) << "walks last of ten";
    ASSERT_TRUE(runToPhase(m, 3));
    while (!m.trLifted) m.update(SCENE_STEP);
    EXPECT_EQ(m.trLifter, 1);
    EXPECT_EQ(m.commentary, "Alpha 2 soulève le trophée ! Alpha Football Club remporte la Coupe de France !");
}

TEST_F(Trophy, PhasesEndInTimeWhenSomeoneNeverArrives) {
    struct Case { int phase; int stuck; float limit; };
    const Case cases[] = {
        {1, 12, 30},   // a beaten player never reaches his medal stop
        {2, 3, 32},    // a winner never climbs the podium
        {4, 3, 30},    // a winner never gets through the guard of honour
    };
    for (const Case& c : cases) {
        open();
        m.startTrophy(0, 0, 0, "Coupe de France");
        ASSERT_TRUE(runToPhase(m, c.phase));
        float inPhase = 0;
        while (m.trophy && m.trPhase == c.phase) {
            // Set again before every update, because the phase gives its walkers their speed and a
            // single zero could be overwritten.
            m.trSpeed[c.stuck] = 0;
            // Read before the update, since the step that ends the phase also moves on to the next
            // one. The value is therefore the last time seen inside the phase, within a step of
            // the limit.
            inPhase = m.trTime;
            m.update(SCENE_STEP);
        }
        EXPECT_NEAR(inPhase, c.limit, 0.02f) << c.phase;
        EXPECT_EQ(m.trPhase, c.phase + 1);
    }
}

TEST_F(Trophy, GuardOfHonourThenTheWinnersLap) {
    m.captain[0] = 9;
    m.startTrophy(0, 0, 0, "Coupe de France");
    ASSERT_TRUE(runToPhase(m, 4));
    for (int k = 0; k < 11; ++k) {
        const int slot = 11 + k;
        const bool even = k % 2 == 0;
        // Two facing lines: k / 2 is the place along the line and parity picks the side. For k = 4
        // and k = 5, x is 18.6, at y = 50.1 and 54.9.
        expectNear(lastWaypoint(m, slot), {15 + 1.8f * (k / 2), even ? P - 2.4f : P + 2.4f});
        expectNear(m.trFacing[slot], even ? V2{0, 1} : V2{0, -1});
    }
    EXPECT_EQ(m.commentary, "Beau geste de Beta Sporting qui forme une haie d'honneur pour saluer le vainqueur.");
    while (!m.launched) m.update(SCENE_STEP);
    // Captain first, then the others in slot order.
    EXPECT_FLOAT_EQ(m.trDelay[9], 0);
    // Captain 9 leaves first, so slots 0 to 8 take places 1 to 9 and slot 10 takes place 10, each
    // place adding 0.45.
    EXPECT_FLOAT_EQ(m.trDelay[0], 0.45f);
    EXPECT_FLOAT_EQ(m.trDelay[10], 0.45f * 10);
    expectNear(lastWaypoint(m, 9), {28, P - 2.5f});
    ASSERT_TRUE(runToPhase(m, 5));
    expectNear(lastWaypoint(m, 9), {3 - 2.1f, 101});
    EXPECT_FLOAT_EQ(m.trSpeed[9], 3.6f);
    for (int s = 0; s < 120; ++s) m.update(SCENE_STEP);
    EXPECT_EQ(m.players[9].action, 5) << "the lifter runs with the trophy held high";
    EXPECT_LT(distance(m.camera, m.players[9].pos), 3);
}

TEST_F(Trophy, SkippingLeavesEveryoneWhereTheyStand) {
    for (int phase = 0; phase <= 5; ++phase) {
        open();
        m.startTrophy(0, 0, 0, "Coupe de France");
        ASSERT_TRUE(runToPhase(m, phase)) << phase;
        // Some more steps put players in the middle of a walk, where a skip that moved them to
        // their goals would show.
        for (int s = 0; s < 60; ++s) m.update(SCENE_STEP);
        std::vector<V2> before;
        for (const MPlayer& p : m.players) before.push_back(p.pos);
        m.endTrophy();
        EXPECT_FALSE(m.trophy);
        EXPECT_FALSE(m.trLifted);
        EXPECT_EQ(m.phaseTime, 0);
        EXPECT_EQ(m.commentaryTime, 0);
        // Exact equality is meant: endTrophy must not touch positions at all.
        for (int i = 0; i < NUM_SLOTS; ++i) EXPECT_EQ(m.players[i].pos, before[i]) << phase << " " << i;
    }
}

// A cup final between two clubs of the world, played by the computer to the
// end, then presented: the transcript of the presentation's phases and lines.
namespace {

// The side that won the final: on goals, else on the shoot-out; -1 none.
int finalWinner(const Match& m) {
    // Goals decide first; the shoot-out counts only when they are level.
    if (m.score[0] != m.score[1]) return m.score[0] > m.score[1] ? 0 : 1;
    if (m.finalShootout[0] != m.finalShootout[1]) return m.finalShootout[0] > m.finalShootout[1] ? 0 : 1;
    return -1;
}

// Plays the final from the first seed at or after `seed` that gives it a
// winner, then presents the trophy; returns the transcript.
std::string playFinalAndPresent(uint64_t seed) {
    const int home = g_world.firstClub, away = g_world.firstClub + 1;
    MatchSetup setup = watchedSetup(home, away);
    setup.needWinner = true;
    setup.stageText = "Coupe de France - Finale";
    Match m;
    int winner = -1;
    for (int tries = 0; tries < 10 && winner < 0; ++tries, ++seed) {
        // A fresh match for each try, so nothing of a drawn one carries over into the next.
        m = Match();
        EXPECT_TRUE(initSeeded(m, setup, seed));
        runMatch(m);
        EXPECT_TRUE(m.over);
        winner = finalWinner(m);
    }
    EXPECT_GE(winner, 0);
    // EXPECT does not leave the function, and gtest's ASSERT cannot be used in one that returns a
    // value, hence the explicit return.
    if (winner < 0) return std::string();
    // The loop header advances the seed even after the try that found a winner. If seed 3
    // succeeds, the loop ends with 4, so seed - 1 is the one played.
    std::string text = fmt("seed %d: %s %d - %d %s", static_cast<int>(seed - 1), g_world.teams[home].name.c_str(),
                           m.score[0], m.score[1], g_world.teams[away].name.c_str());
    // A negative tally means there was no shoot-out.
    if (m.finalShootout[0] >= 0) text += fmt(" (tab %d-%d)", m.finalShootout[0], m.finalShootout[1]);
    text += "\n";

    // Taken after the final and compared after the ceremony: the presentation must not add events
    // or alter the score or the statistics.
    const size_t events = m.events.size();
    const int score[2] = {m.score[0], m.score[1]};
    const int shots[2] = {m.shots[0], m.shots[1]};
    const int passes[2] = {m.passes[0], m.passes[1]};
    const size_t statEntries = m.stats[0].size() + m.stats[1].size();

    m.trTier = 2;
    m.startTrophy(winner, 0, 0, "Coupe de France");
    int phase = -1;
    std::string line;
    while (m.trophy) {
        // The assignment inside the argument remembers the phase just written, so each change
        // gives one line. The next statement does the same with the commentary.
        if (m.trPhase != phase) text += fmt("%6.2f phase %d\n", m.trTotal, phase = m.trPhase);
        if (m.commentary != line) text += fmt("%6.2f say \"%s\"\n", m.trTotal, (line = m.commentary).c_str());
        for (int i = 0; i < m.cueCount; ++i) text += fmt("%6.2f cue %d\n", m.trTotal, m.cues[i]);
        // Cleared once written, so that each cue appears in the transcript only once.
        m.cueCount = 0;
        m.update(SCENE_STEP);
    }
    text += fmt("%6.2f end, lifted by %s\n", m.trTotal, m.playerName(m.trLifter).c_str());
    EXPECT_EQ(m.events.size(), events);
    EXPECT_EQ(m.score[0], score[0]);
    EXPECT_EQ(m.score[1], score[1]);
    EXPECT_EQ(m.shots[0], shots[0]);
    EXPECT_EQ(m.shots[1], shots[1]);
    EXPECT_EQ(m.passes[0], passes[0]);
    EXPECT_EQ(m.passes[1], passes[1]);
    EXPECT_EQ(m.stats[0].size() + m.stats[1].size(), statEntries);
    return text;
}

}  // namespace

TEST(TrophyWorld, CupFinalPlayedThenPresented) {
    WorldFixture guard;
    g_world.build();
    // A played match writes its season counters and bans into the squads:
    // the second run starts from the same world.
    const World built = g_world;
    const std::string first = playFinalAndPresent(3);
    // The transcript carries times to two decimals, so a change in pacing alters the expected text
    // as much as a change in wording.
    expectGolden("match/expected/cup_final_trophy.txt", first);
    g_world = built;
    EXPECT_EQ(playFinalAndPresent(3), first) << "the same seed gives the same presentation";
}
